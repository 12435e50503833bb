#pragma once

#include "platform/dataset/ClientDataSet.h"

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

// The data module of the court code-table pick list: which file each list
// number reads, the three tables it creates when their file is missing
// (extra-budget revenue, extra-budget expense, millennium goals), and the
// search over the list's rows.
class TDM_Lista : public QObject {
    Q_OBJECT
public:
    struct Lista {
        QString numero;
        QString arquivo;
        // For a file the suite installs: what to tell when it is missing.
        QString mensagemAusente;
        // For a file this list keeps itself: the rows it is created with.
        std::vector<std::pair<QString, QString>> linhas;
    };
    static const std::vector<Lista>& listas();
    // The list of a number, or nullptr.
    static const Lista* lista(const QString& numero);

    // `pasta`: the code tables' folder, ending with a separator.
    explicit TDM_Lista(const QString& pasta, QObject* parent = nullptr);

    ClientDataSet cdsDados{QStringLiteral("cdsDados")};
    QString LISTA;

    // The file of the current list, with its folder.
    QString arquivo() const;
    // Reads the list's file again (creating it first when this list keeps
    // it) and keeps the rows whose code begins with `codigo` and whose
    // description holds `descricao` in any case. A file the suite installs
    // that is missing, or a file that is no data packet, raises AppError
    // naming it; an unknown list number too.
    void _pesquisar(const QString& codigo, const QString& descricao);

    // Writes a list's built-in rows as a data packet of two fixed texts of
    // 256 characters, CODIGO and DESCRICAO, and leaves them in `dataSet`.
    static void criaTabela(ClientDataSet& dataSet, const Lista& lista, const QString& arquivo);

private:
    QString m_pasta;
};
