#include "shell/ShellDataModule.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/db/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"

namespace {

QString hostDatabasePath()
{
    IniFile ini(AppPaths::programFolder() + QStringLiteral("ZOBE.INI"));
    const QString year = ini.readString(QStringLiteral("ZOBE"), QStringLiteral("ano"));
    QString base = ini.readString(QStringLiteral("ZOBE"), QStringLiteral("Caminho_Base_Dados"));
    if (!base.isEmpty() && !base.endsWith(u'/') && !base.endsWith(u'\\'))
        base += u'/';
    return base + QStringLiteral("ARQ") + year + u'/' + QStringLiteral("ZOBE") + year + QStringLiteral(".FDB");
}

} // namespace

std::unique_ptr<ShellDataModule> ShellDataModule::create()
{
    const ConnectionParams params = DatabaseSettings::load().paramsFor(hostDatabasePath());
    if (!Connection::test(params)) {
        messages().show({QStringLiteral("Erro na Base de Dados"),
                         QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."),
                         MsgIcon::Error, BtnOk, BtnOk});
        messages().endProgram(1);
        return nullptr;
    }
    std::unique_ptr<ShellDataModule> dm(new ShellDataModule);
    dm->m_connection.setParams(params);
    dm->m_connection.open();
    return dm;
}

void ShellDataModule::readClientRow()
{
    Query q(m_connection, QStringLiteral("select * from cadcli"));
    q.open();
    if (!q.eof()) {
        m_exercise = q.value(QStringLiteral("MEXER")).asString().trimmed();
        const QString nameColumn = q.hasColumn(QStringLiteral("CLNT1")) ? QStringLiteral("CLNT1") : QStringLiteral("NOME");
        m_name = q.value(nameColumn).asString().trimmed();
    }
    q.close();
    m_clientRead = true;
}

QString ShellDataModule::clientExercise()
{
    if (!m_clientRead)
        readClientRow();
    return m_exercise;
}

QString ShellDataModule::clientName()
{
    if (!m_clientRead)
        readClientRow();
    return m_name;
}
