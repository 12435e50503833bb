#pragma once

#include "relationships/ScreenDataModule.h"

#include <QDate>
#include <QStringList>

// The bank-account configuration: lists the bank accounts (DESCON) of one
// entity or of all, and lets the user change each account's insertion date
// (DT_INSERIR), the month the court's bank-account file carries it in, in
// the grid or for every listed account at once. The changes stay in the
// list until the save, which writes them in one transaction.
class TDM_ContaCorrentePI : public ScreenDataModule {
    Q_OBJECT
public:
    explicit TDM_ContaCorrentePI(Connection& connection, QObject* parent = nullptr);

    ScreenTable tabela;
    ClientDataSet& cdsConta() { return tabela.dataSet; }

    // "00 - CONSOLIDADO" then every entity, "01 - Prefeitura" and so on.
    QStringList _CarregarCombo();
    // Lists the accounts of the entity whose code begins the item ("03 -
    // ..."); 0 lists every account. Pending changes are dropped. False (after
    // the message) when the item names no entity.
    bool _Aplicar(const QString& item);
    // Every listed account to that date; false (after the message) without
    // a date.
    bool _Alterar(const QDate& data);
    SaveOutcome _Gravar();
    void _Cancelar();

    // The entity code an item of the combo begins with; -1 when none.
    static int codigoDoItem(const QString& item);
};
