#pragma once

#include "platform/dataset/ClientDataSet.h"

#include <QObject>
#include <QString>

// The data module of the budget-revenue pick list: the court's table of
// budget-revenue accounts, its search, and the rule that a synthetic account
// (ESCRITURADA "N", one that takes no postings) cannot be chosen.
class TDM_ListaOrc : public QObject {
    Q_OBJECT
public:
    static QString nomeArquivo() { return QStringLiteral("ZUDAZ_RECEITAORC_2016.XML"); }

    // `pasta`: the code tables' folder, ending with a separator.
    explicit TDM_ListaOrc(const QString& pasta, QObject* parent = nullptr);

    ClientDataSet cdsDados{QStringLiteral("cdsDados")};

    enum class Foco { Codigo, Descricao };
    // Reads the file again and keeps the rows that match: by code prefix, by
    // description (any case), or both; a code of "9" alone keeps the codes
    // beginning with 9 that have a description. Returns where the focus goes
    // next (the description box after a "9"). A missing file raises AppError
    // naming it.
    Foco _Pesquisar(const QString& codigo, const QString& descricao);

    // Whether the list may close on its current row; on a synthetic account
    // it says so and refuses.
    bool _Close();

    static bool sintetica(const RecordView& row);

private:
    QString m_pasta;
};
