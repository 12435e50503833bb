/*
 * Opens one table for editing, warning when it is empty, and saves it through
 * ScreenDataModule::salvar with fixed messages.
 */
#include "relationships/SingleTableDataModule.h"

#include "shell/Funcoes.h"

SingleTableDataModule::SingleTableDataModule(Connection& connection, Definition definition, QObject* parent)
    : ScreenDataModule(connection, parent),
      tabela(connection, definition.tableName, definition.sql, UpdateMode::WhereAll),
      m_def(std::move(definition))
{
    tabela.setFieldLooks(m_def.looks);
}

void SingleTableDataModule::_Show()
{
    reabre(tabela.dataSet);
    if (tabela.dataSet.isEmpty())
        MensagemOK(m_def.emptyMessage, MsgIcon::Warning);
}

SaveOutcome SingleTableDataModule::_Salvar()
{
    SaveOptions o;
    o.successMessage = QStringLiteral("Salvo com sucesso!!!");
    // Being set, this also makes salvar report exceptions itself and return Failed instead of
    // letting them through.
    o.failureMessage = QStringLiteral("Erro ao salvar!!!");
    o.describeRow = m_def.describeRow;
    return salvar(tabela.dataSet, o);
}
