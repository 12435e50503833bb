#pragma once

#include "reports/AnnexDataModule.h"
#include "reports/EntitySelector.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class Connection;

// What the annex printing window does, without its window: the period a
// month choice gives, the checks before printing, and the annexes of its
// list with the data module of each.
class AnnexPrinting {
public:
    explicit AnnexPrinting(Connection& host);

    // The annex list: first column ("ANEXO I" ...), second column.
    static const std::vector<std::pair<QString, QString>>& anexos();
    // The data module of a row of the list (0 to 7), or nullptr.
    static std::unique_ptr<AnnexDataModule> criarAnexo(int linha, Connection& host);

    // A month was chosen (1 to 12): DtIni is its first day (the 2nd for
    // January), DtFim its last, in the client's exercise.
    void mesAlterado(int mes);
    int mes() const { return m_mes; }
    QDate DtIni;
    QDate DtFim;

    // What an annex is printed with: the period of the two date edits when
    // both hold a date, else the chosen month's. Without either it tells
    // the user "Escolha o Mês de Referência ou Informe um Período !" and
    // gives nothing.
    std::optional<AnnexTela> tela(const QDate& dataIni, const QDate& dataFim, const EntidadeItem& entidade);
    // The same checks without a message (for the layout manager's preview,
    // which can show an annex without data).
    std::optional<AnnexTela> telaSilenciosa(const QDate& dataIni, const QDate& dataFim,
                                            const EntidadeItem& entidade) const;

    Connection& host() { return m_host; }

private:
    Connection& m_host;
    int m_mes = 0;
};
