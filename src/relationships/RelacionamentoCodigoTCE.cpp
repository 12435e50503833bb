/*
 * Edits host rows that carry a court code and checks each code against a table read from a file.
 * Opening reads the rows and then fills m_tce, a hash from code to description; the marks and the
 * panel text are answered from that hash, with m_temTabela telling whether it was ever loaded.
 * Saving and cancelling go through ScreenDataModule's shared routines.
 */
#include "relationships/RelacionamentoCodigoTCE.h"

#include "relationships/CourtCodeTables.h"
#include "shell/Funcoes.h"

#include <QFile>

// tabela is declared before m_def, so it reads the name and the SQL before the definition is moved
// away; the body must use m_def.
RelacionamentoCodigoTCE::RelacionamentoCodigoTCE(Connection& connection, const QString& pasta, Definition definition,
                                                 QObject* parent)
    : ScreenDataModule(connection, parent),
      tabela(connection, definition.tableName, definition.sql, UpdateMode::WhereKeyOnly),
      m_pasta(pasta),
      m_def(std::move(definition))
{
    tabela.provider.setTableName(m_def.hostTable);
    tabela.setFieldLooks(m_def.looks);
}

void RelacionamentoCodigoTCE::_Show()
{
    reabre(tabela.dataSet);
    carregaTabelaTCE();
}

void RelacionamentoCodigoTCE::carregaTabelaTCE()
{
    const QString path = m_pasta + m_def.courtFile;
    // A missing file leaves a table loaded earlier in use.
    if (!QFile::exists(path))
        return;
    ClientDataSet xml(QStringLiteral("cdsXML"));
    CourtCodeTables::carrega(xml, path, QString());
    CourtCodeTables::exigeCampos(xml, path, {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    QHash<QString, QString> tce;
    for (xml.first(); !xml.eof(); xml.next())
        tce.insert(xml.fieldByName(QStringLiteral("CODIGO")).asString().trimmed(),
                   xml.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed());
    // Replaced only once fully read, so a file that raises midway leaves the previous table
    // intact.
    m_tce = std::move(tce);
    m_temTabela = true;
}

QString RelacionamentoCodigoTCE::descricaoTCE(const QString& codigo) const
{
    const QString digitos = SomenteNumeros(codigo);
    return digitos.isEmpty() ? QString() : m_tce.value(digitos);
}

bool RelacionamentoCodigoTCE::codigoInvalido(const RecordView& row) const
{
    return codigoInvalido(row[m_def.codeField].asString());
}

bool RelacionamentoCodigoTCE::codigoInvalido(const QString& codigo) const
{
    if (codigo.trimmed().isEmpty())
        return true;
    // Without the m_temTabela test, the empty hash would mark every code.
    return m_temTabela && !m_tce.contains(SomenteNumeros(codigo));
}

bool RelacionamentoCodigoTCE::codigoAtualInvalido()
{
    ClientDataSet& ds = tabela.dataSet;
    return ds.isActive() && !ds.isEmpty() && codigoInvalido(ds.fieldByName(m_def.codeField).asString());
}

std::optional<QString> RelacionamentoCodigoTCE::textoPainel()
{
    if (!m_temTabela)
        return std::nullopt;
    ClientDataSet& ds = tabela.dataSet;
    if (!ds.isActive() || ds.isEmpty())
        return QString();
    return descricaoTCE(ds.fieldByName(m_def.codeField).asString());
}

SaveOutcome RelacionamentoCodigoTCE::_Salvar()
{
    SaveOptions o;
    o.describeRow = m_def.describeRow;
    // With no failureMessage set, an exception leaves salvar and the success box is skipped.
    const SaveOutcome r = salvar(tabela.dataSet, o);
    // The suite's message box of a warning, as the other screens of its kind.
    if (r == SaveOutcome::Saved)
        MensagemOK(QStringLiteral("Informações Salvas Com Sucesso!"), MsgIcon::Information);
    return r;
}

void RelacionamentoCodigoTCE::_Cancelar()
{
    cancelar(tabela.dataSet);
    tabela.dataSet.close();
}
