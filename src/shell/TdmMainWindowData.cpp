#include "shell/TdmMainWindowData.h"

#include "shell/BaseDados.h"
#include "shell/CadCli.h"

Connection& TdmMainWindowData::hostConnection()
{
    return m_dm.Conexao;
}

QString TdmMainWindowData::clientField(const char* name)
{
    // The client row is opened when closed and closed again after reading,
    // so that the value read is the row as it is now.
    if (!m_dm.CdsCliente.isActive())
        m_dm.CdsCliente.open();
    const QString value = m_dm.CdsCliente.fieldByName(QString::fromLatin1(name)).asString();
    m_dm.CdsCliente.close();
    return value;
}

QString TdmMainWindowData::clientExercise()
{
    return clientField("mexer").trimmed();
}

QString TdmMainWindowData::clientName()
{
    return clientField("clnt1").trimmed();
}

QString TdmMainWindowData::registerExercise()
{
    return m_dm.CadCli ? m_dm.CadCli->Exercicio() : QString();
}
