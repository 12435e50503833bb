#pragma once

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetProvider.h"

#include <QObject>

class Connection;

// The lookup of the general-information fix-up: a read-only list over a base
// statement (every row at first), searched by a code and a description.
// The caller gives the base statement and the two filters, each ending in
// "LIKE"; the typed texts are bound as parameters, in capitals, with "%" on
// both sides, so they are found anywhere in the column. A quote, "%" or "_"
// typed by the user is looked for as the character itself (escaped with
// '\'), never read as part of the statement or of the pattern.
class TDM_Consulta : public QObject {
    Q_OBJECT
public:
    explicit TDM_Consulta(Connection& connection, QObject* parent = nullptr);

    ClientDataSet cds{QStringLiteral("cds")};

    QString SQL;             // base statement
    QString FiltroCodigo;    // " where UPPER(A.PROGRAMA) LIKE "
    QString FiltroDescricao; // " AND UPPER(A.NOME) LIKE "

    // Every row of the base statement, as it stands now.
    void _Show();
    // The rows whose code and description contain the typed texts, in any
    // case; an empty text matches every row.
    void _Procurar(const QString& codigo, const QString& descricao);

    // The LIKE pattern that finds `texto` anywhere: capitals, the escape
    // character before '\', '%' and '_', and "%" on both sides.
    static QString padraoContem(const QString& texto);

private:
    DataSetProvider dsp;
};
