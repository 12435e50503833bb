#include "shell/StartupDiagnosis.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/db/DbError.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Cited.h"
#include "shell/ConfigPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

namespace StartupDiagnosis {

namespace {

const QString kFim = QStringLiteral("\r\rO Sistema será finalizado.");

// A path as a message shows it: it is made from the keys of the
// configuration file, which may hold anything.
QString nativo(const QString& caminho)
{
    return cited(QDir::toNativeSeparators(caminho), 260);
}

bool caminhoDeServidor(const QString& caminho)
{
    static const QRegularExpression unidade(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (caminho.startsWith(u'/') || caminho.startsWith(u'\\') || unidade.match(caminho).hasMatch())
        return false;
    return caminho.contains(u':');
}

// A configuration file that is there but cannot be read whole: something
// other than a file, far too large, cut by a NUL byte or with a section
// left open. Empty when it reads.
QString ilegivel(const IniFile& ini, const QString& arquivo)
{
    switch (ini.unreadable()) {
    case IniFile::Unreadable::NotAFile:
        return QStringLiteral("O arquivo de configuração %1 não é um arquivo comum (é uma pasta, um dispositivo ou "
                              "um canal de comunicação) e não pode ser lido.\rColoque no lugar dele o arquivo de "
                              "configuração do sistema.")
            .arg(nativo(arquivo));
    case IniFile::Unreadable::TooLarge:
        return QStringLiteral("O arquivo de configuração %1 tem mais de %2 KB, muito mais do que um arquivo de "
                              "configuração tem, e não foi lido: ele está danificado.\rRestaure uma cópia do "
                              "arquivo ou corrija-o num editor de texto.")
            .arg(nativo(arquivo))
            .arg(IniFile::kMaxBytes / 1024);
    case IniFile::Unreadable::No:
        break;
    }
    // A NUL byte ends what can be read; a section left open without its "]"
    // gives its keys to the section before it.
    if (ini.damagedLine() > 0 || ini.unclosedSectionLine() > 0)
        return ini.damageMessage() + QStringLiteral("\rRestaure uma cópia do arquivo ou corrija-o num editor de texto.");
    return QString();
}

// The longest path a key may name (the longest the operating system opens).
constexpr qsizetype kMaxCaminho = 4096;

} // namespace

QString configuracao()
{
    const QString arquivo = CaminhoZobeIni();
    if (!QFileInfo::exists(arquivo))
        return QStringLiteral("O arquivo de configuração do sistema não foi encontrado:\r") + nativo(arquivo) + kFim;
    const IniFile ini(arquivo);
    if (const QString m = ilegivel(ini, arquivo); !m.isEmpty())
        return m + kFim;
    // The user's own settings (the database account, the printer's
    // margins...) are read all along: a damaged one is said now, not
    // found later as a wrong account or a value cut short.
    const QString usuario = DatabaseSettings::settingsFilePath();
    if (QFileInfo::exists(usuario) || QFileInfo(usuario).isSymLink()) {
        const IniFile proprio(usuario);
        if (const QString m = ilegivel(proprio, usuario); !m.isEmpty())
            return m + kFim;
    }
    const QString ano = ini.readString(QStringLiteral("ZOBE"), QStringLiteral("ano")).trimmed();
    if (ano.isEmpty())
        return QStringLiteral("O arquivo de configuração %1 não informa o exercício (chave \"ano\" da seção [ZOBE]).")
                   .arg(nativo(arquivo))
               + kFim;
    static const QRegularExpression anoValido(QStringLiteral("^[0-9]{4}$"));
    if (!anoValido.match(ano).hasMatch())
        return QStringLiteral("O exercício \"%1\" do arquivo de configuração %2 (chave \"ano\" da seção [ZOBE]) "
                              "não é um ano válido.")
                   .arg(cited(ano, 40), nativo(arquivo))
               + kFim;
    if (ini.readString(QStringLiteral("ZOBE"), QStringLiteral("Caminho_Base_Dados")).trimmed().isEmpty())
        return QStringLiteral("O arquivo de configuração %1 não informa a pasta das bases de dados (chave "
                              "\"Caminho_Base_Dados\" da seção [ZOBE]).")
                   .arg(nativo(arquivo))
               + kFim;
    // A path no system opens would reach the engine and come back as a
    // damaged database.
    for (const QString& chave : {QStringLiteral("Servidor"), QStringLiteral("Caminho_Base_Dados"), QStringLiteral("Diretorio_Servidor")}) {
        const qsizetype tamanho = ini.readString(QStringLiteral("ZOBE"), chave).trimmed().size();
        if (tamanho > kMaxCaminho)
            return QStringLiteral("A chave \"%1\" da seção [ZOBE] do arquivo de configuração %2 tem %3 caracteres, "
                                  "mais do que um caminho pode ter (%4): ela está danificada.\rCorrija-a num editor "
                                  "de texto.")
                       .arg(chave, nativo(arquivo))
                       .arg(tamanho)
                       .arg(kMaxCaminho)
                   + kFim;
    }
    return QString();
}

bool arquivoLocalAusente(const QString& caminho)
{
    return !caminhoDeServidor(caminho) && !QFileInfo::exists(caminho);
}

QString naoEncontrada(const QString& caminho)
{
    return QStringLiteral("Base de Dados do sistema não encontrada %1 !!! O Sistema será finalizado.")
        .arg(nativo(caminho));
}

QString usuarioSemAcesso(const QString& caminho)
{
    return QStringLiteral("A conta de acesso às bases de dados configurada para o sistema não tem permissão sobre a "
                          "Base de Dados %1.\rVerifique a conta em %2 (seção [Database]) ou nas variáveis "
                          "ZOBE_DB_USER e ZOBE_DB_PASSWORD.")
               .arg(nativo(caminho), nativo(DatabaseSettings::settingsFilePath()))
           + kFim;
}

QString baseDeDados(const DbError& erro, const QString& caminho, const QString& naoEncontrada)
{
    const QString c = nativo(caminho);
    const bool local = !caminhoDeServidor(caminho);
    const int os = erro.osError();
    auto danificada = [&](const QString& motivo) {
        return QStringLiteral("A Base de Dados %1 está danificada: %2.\rRestaure uma cópia de segurança ou "
                              "procure o suporte do sistema.")
                   .arg(c, motivo)
               + kFim;
    };

    // A server that cannot open the file it was named: not there, unless
    // it says why otherwise.
    if (os == ENOENT || (local && !QFileInfo::exists(caminho))
        || (!local && os == 0 && erro.hasCode(DbCode::IoOpen)))
        return naoEncontrada;
    if (erro.hasCode(DbCode::AlreadyOpened))
        return QStringLiteral("A Base de Dados %1 está aberta por outro programa (outra cópia do sistema ou um "
                              "programa do sistema de contabilidade).\rFeche-o e abra o sistema novamente.")
                   .arg(c)
               + kFim;
    if (local && QFileInfo(caminho).isDir())
        return QStringLiteral("%1 é uma pasta, e não a Base de Dados do sistema.\rVerifique o arquivo de "
                              "configuração ZOBE.INI.")
                   .arg(c)
               + kFim;
    if (os == EROFS)
        return QStringLiteral("A Base de Dados %1 está num disco protegido contra gravação.\rO sistema precisa "
                              "gravar nela: copie-a para uma pasta que aceite gravação.")
                   .arg(c)
               + kFim;
    if (os == EACCES || os == EPERM)
        return QStringLiteral("Não há permissão para abrir a Base de Dados %1.\rVerifique as permissões do arquivo "
                              "e da sua pasta.")
                   .arg(c)
               + kFim;
    if (erro.hasCode(DbCode::NoPrivileges)) {
        // The engine opens a file it may not write read-only, and then
        // refuses the read-write attachment.
        if (local && !QFileInfo(caminho).isWritable())
            return QStringLiteral("A Base de Dados %1 está protegida contra gravação (somente leitura).\rO sistema "
                                  "precisa gravar nela: verifique as permissões do arquivo.")
                       .arg(c)
                   + kFim;
        return usuarioSemAcesso(caminho);
    }
    if (erro.hasCode(DbCode::Login))
        return QStringLiteral("O servidor recusou a conta de acesso às bases de dados configurada para o sistema "
                              "(Base de Dados %1).\rVerifique a conta em %2 (seção [Database]) ou nas variáveis "
                              "ZOBE_DB_USER e ZOBE_DB_PASSWORD.")
                   .arg(c, nativo(DatabaseSettings::settingsFilePath()))
               + kFim;
    if (erro.hasCode(DbCode::BadDbFormat))
        return danificada(QStringLiteral("o arquivo não é uma base de dados do Firebird"));
    if (erro.hasCode(DbCode::WrongOds))
        return QStringLiteral("A Base de Dados %1 é de outra versão do Firebird e não pode ser aberta por este "
                              "sistema.")
                   .arg(c)
               + kFim;
    if (erro.hasCode(DbCode::Random) || erro.hasCode(DbCode::IoRead) || erro.hasCode(DbCode::Corrupt)
        || erro.hasCode(DbCode::BugCheck))
        return danificada(QStringLiteral("o arquivo está incompleto ou corrompido"));
    if (erro.hasCode(DbCode::NetworkError) || erro.hasCode(DbCode::ConnectionLost))
        return QStringLiteral("O servidor da Base de Dados %1 não respondeu.\rVerifique a rede e se o servidor do "
                              "Firebird está ligado.")
                   .arg(c)
               + kFim;
    if (erro.hasCode(DbCode::SysRequest))
        return QStringLiteral("O sistema operacional recusou um recurso que o Firebird precisa para abrir a Base de "
                              "Dados %1 (erro %2).\rVerifique as permissões da pasta de bloqueio do Firebird.")
                   .arg(c)
                   .arg(os)
               + kFim;
    return QStringLiteral("Não foi possível abrir a Base de Dados %1 (erro %2 do Firebird).")
               .arg(c)
               .arg(erro.primaryCode())
           + kFim;
}

} // namespace StartupDiagnosis
