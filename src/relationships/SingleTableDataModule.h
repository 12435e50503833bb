#pragma once

#include "relationships/ScreenDataModule.h"

// The data module of a screen that edits a few columns of one host table in
// a grid (budget-law amendments, pharmacies, vehicles, machines): the table,
// its opening with a warning when it holds no row, and the save that says
// "Salvo com sucesso!!!" or "Erro ao salvar!!!". The update finds a row by
// every column read, so a row another user changed meanwhile is refused.
class SingleTableDataModule : public ScreenDataModule {
    Q_OBJECT
public:
    struct Definition {
        QString tableName;   // the client dataset's name ("cdslei")
        QString sql;
        QList<ScreenTable::FieldLook> looks;
        QString emptyMessage; // warning when the query returns no row
        std::function<QString(const RecordView&)> describeRow;
    };

    SingleTableDataModule(Connection& connection, Definition definition, QObject* parent = nullptr);

    ScreenTable tabela;
    ClientDataSet& dados() { return tabela.dataSet; }

    // Reads the rows; with none, the warning (the window stays open, empty).
    void _Show();
    SaveOutcome _Salvar();
    void _Cancelar() { cancelar(tabela.dataSet); }

private:
    Definition m_def;
};
