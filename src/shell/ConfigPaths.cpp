/*
 * Finds ZOBE.INI and turns short path codes into folders and server paths built from its keys.
 * localiza chooses between the program's folder and, under terminal services, a per-user copy;
 * leZobeIni reads the chosen file anew at each call, so nothing is cached between calls.
 * RetornaCaminho loads the keys into Chaves and hands the code to caminhoServidor, or to
 * caminhoLocal when no server is configured. Some codes also create their folder, so asking for a
 * path can write to the disk or throw.
 */
#include "shell/ConfigPaths.h"

#include "platform/ini/IniFile.h"
#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "platform/text/Cited.h"
#include "shell/ErrorHandlerInstall.h"
#include "shell/ShellSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>
#include <memory>

namespace {

const QString kSecao = QStringLiteral("ZOBE");

// Blanks around the value are ignored but the capital is required: " S " is yes, "s" is no.
bool ehSim(const QString& v)
{
    return v.trimmed() == QStringLiteral("S");
}

QString lastSeparatorAdded(QString p, QChar sep)
{
    if (!p.endsWith(sep))
        p += sep;
    return p;
}

// The part of a path up to and including the first "ZOBE_8" (any case),
// written back in capitals; a path without it is taken whole.
QString raiz(const QString& path)
{
    // "C:\Zobe_8\DADOS\" becomes "C:\ZOBE_8", without a closing separator, which is why callers
    // add one.
    const qsizetype i = path.indexOf(QStringLiteral("ZOBE_8"), 0, Qt::CaseInsensitive);
    if (i < 0)
        return path;
    return path.left(i) + QStringLiteral("ZOBE_8");
}

// Empty text is not a number either, so a missing "ano" throws in the codes that calculate with
// the year.
int inteiro(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(cited(text, 40)));
    return v;
}

// Creates missing parent folders as well, and returns its argument so that a path can be created
// and answered in one expression.
QString criaPasta(const QString& folder)
{
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        throw AppError(QStringLiteral("Não é possível criar o diretório: ") + cited(folder, 260));
    return folder;
}

// The file's extension (".FDB"), trimmed and in capitals.
QString extensao(const QString& path)
{
    const qsizetype sep = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the last separator belongs to a folder name: "C:\a.b\dados" has no extension.
    // Both kinds of separator are looked for, because the path may be written for another system.
    if (dot <= sep)
        return QString();
    return path.mid(dot).trimmed().toUpper();
}

// The keys RetornaCaminho works from, with their defaults.
struct Chaves {
    QString ano, servidor, soServidor, base, dirServidor, servidorFotos, baseFotos, dirFotos,
        servidorMorvex, baseMorvex, dirMorvex;

    // The fallbacks copy from keys read earlier, so Servidor, Caminho_Base_Dados and
    // Diretorio_Servidor must be read before the keys that lean on them.
    static Chaves de(const IniFile& ini)
    {
        auto r = [&](const char* k, const QString& def = QString()) {
            return ini.readString(kSecao, QString::fromLatin1(k), def);
        };
        Chaves c;
        c.ano = r("ano");
        c.servidor = r("Servidor");
        c.soServidor = r("SO_Servidor", QStringLiteral("WINDOWS"));
        c.base = r("Caminho_Base_Dados");
        c.dirServidor = r("Diretorio_Servidor");
        c.servidorFotos = r("ServidorFOTOS");
        c.baseFotos = r("Caminho_Base_Fotos");
        c.dirFotos = r("Diretorio_Servidor_FOTOS");
        if (c.dirFotos.trimmed().isEmpty())
            c.dirFotos = c.dirServidor;
        c.servidorMorvex = r("ServidorMORVEX");
        if (c.servidorMorvex.isEmpty())
            c.servidorMorvex = c.servidor;
        c.baseMorvex = r("Caminho_Base_Dados_MORVEX");
        // The fallback is the ZOBE_8 root of the main base, not the base itself.
        if (c.baseMorvex.isEmpty())
            c.baseMorvex = raiz(c.base);
        c.dirMorvex = r("Diretorio_Servidor_MORVEX");
        if (c.dirMorvex.trimmed().isEmpty())
            c.dirMorvex = c.dirServidor;
        return c;
    }
};

// A code of a family compared by its first characters ("DA", "DA2").
bool familia(const QString& code, const char* prefix)
{
    return code.startsWith(QString::fromLatin1(prefix));
}

// The number after a two-letter family, or `semNumero` when there is none.
int numeroApos(const QString& code, int semNumero)
{
    // "DA2" gives 2 and "DA" gives semNumero; a tail that is not a number, as in "DAX", throws
    // ConversionError.
    const QString rest = code.mid(2);
    return rest.isEmpty() ? semNumero : inteiro(rest);
}

// Two views of the same tree are kept apart here: codes such as D give the path by which this
// workstation reaches the server's folders, codes such as B give server, colon and the path as the
// server sees it. The code must already be in capitals, and tests run from top to bottom, so the
// first match decides.
QString caminhoServidor(const QString& code, const Chaves& k)
{
    const QChar L = separadorLocal();
    // Paths the server itself opens follow the server's system, while L follows this
    // workstation's; the two can differ.
    const QString sep = k.soServidor == QStringLiteral("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const QString S = k.servidor;
    const QString C = k.base;
    // The year folder is joined straight onto W and C, so both configured folders must end in a
    // separator.
    const QString W = comSeparadorLocal(k.dirServidor);
    const QString E = W + QStringLiteral("ARQ") + k.ano + L;
    const QString F = comSeparadorLocal(C) + QStringLiteral("ARQ") + k.ano + L;
    // Converted only when called, so codes that just paste the year as text never fail on its
    // format.
    auto ano = [&] { return inteiro(k.ano); };
    // With server SRV, base "C:\ZOBE_8\" and 2023 this gives "SRV:C:\ZOBE_8\ARQ2023\".
    auto arqServidor = [&](int year) { return S + u':' + C + QStringLiteral("ARQ") + QString::number(year) + sep; };
    auto fotos = [&] {
        // A base that names an .FDB file is taken as the complete path; otherwise it is a folder
        // and the default file name is added.
        if (extensao(k.baseFotos) == QStringLiteral(".FDB"))
            return k.baseFotos;
        return k.baseFotos + QStringLiteral("FOTOS") + sep + QStringLiteral("ZOBEFOTOS.FDB");
    };

    if (code == QStringLiteral("D"))
        return E;
    if (code == QStringLiteral("DF"))
        return comSeparadorLocal(k.dirFotos) + QStringLiteral("FOTOS") + L;
    if (code == QStringLiteral("B"))
        return S + u':' + C + QStringLiteral("ARQ") + k.ano + sep;
    if (code == QStringLiteral("BF"))
        return k.servidorFotos + u':' + fotos();
    // In 2024, "DA" leads to ARQ2023 and "DA2" to ARQ2022.
    if (familia(code, "DA"))
        return W + QStringLiteral("ARQ") + QString::number(ano() - numeroApos(code, 1)) + L;
    if (familia(code, "DS")) {
        const int y = code.size() > 2 ? ano() - numeroApos(code, 0) : ano() + 1;
        return W + QStringLiteral("ARQ") + QString::number(y) + L;
    }
    if (familia(code, "BA"))
        return arqServidor(ano() - numeroApos(code, 1));
    // Counts forward where BA counts back: in 2024, "BP" leads to ARQ2025 and "BP2" to ARQ2026.
    if (familia(code, "BP"))
        return arqServidor(ano() + numeroApos(code, 1));
    if (familia(code, "BS"))
        return arqServidor(code.size() > 2 ? ano() - numeroApos(code, 0) : ano() + 1);
    // Here the number stands inside the code: in 2024, "B3A" leads to ARQ2021.
    for (int n = 2; n <= 5; ++n)
        if (code.startsWith(QStringLiteral("B%1A").arg(n)))
            return arqServidor(ano() - n);
    if (code == QStringLiteral("TD"))
        return criaPasta(lastSeparatorAdded(comSeparadorLocal(raiz(k.dirMorvex)), L) + QStringLiteral("MORVEX") + L);
    if (code == QStringLiteral("TB")) {
        QString b = k.baseMorvex;
        if (!b.endsWith(sep))
            b += sep;
        return k.servidorMorvex + u':' + b + QStringLiteral("MORVEX") + sep;
    }
    if (code == QStringLiteral("BK"))
        return C + QStringLiteral("ARQ") + k.ano + sep;
    if (code == QStringLiteral("BKF"))
        return fotos();
    if (code == QStringLiteral("BKA"))
        return C + QStringLiteral("ARQ") + QString::number(ano() - 1) + sep;
    if (code == QStringLiteral("BKT"))
        return C + QStringLiteral("ARQ") + k.ano + sep + QStringLiteral("TEMP") + sep;
    if (code == QStringLiteral("BKAD"))
        return criaPasta(E + QStringLiteral("BCK") + L);
    if (code == QStringLiteral("BKAB")) {
        // The folder is created through E, the path this workstation can reach, while the answer
        // is built on the server's base path.
        criaPasta(E + QStringLiteral("BCK") + L);
        return F + QStringLiteral("BCK") + L;
    }
    if (code == QStringLiteral("AP"))
        return W;
    if (code == QStringLiteral("TPD"))
        return criaPasta(E + QStringLiteral("TEMP") + L);
    if (code == QStringLiteral("TPB")) {
        criaPasta(E + QStringLiteral("TEMP") + L);
        return F + QStringLiteral("TEMP") + L;
    }
    if (code == QStringLiteral("DE"))
        return criaPasta(E + QStringLiteral("EXPORTA") + L);
    if (code == QStringLiteral("DI"))
        return criaPasta(E + QStringLiteral("IMPORTA") + L);
    if (code == QStringLiteral("RTM"))
        return criaPasta(W + QStringLiteral("RTM") + L);
    if (code == QStringLiteral("EXE"))
        return lastSeparatorAdded(comSeparadorLocal(raiz(k.dirServidor)), L);
    // With a server, an unknown code gives an empty path and no error, so callers have to check
    // for it.
    return QString();
}

// Without a server every path is a file of this workstation.
QString caminhoLocal(const QString& code, const Chaves& k)
{
    const QChar sep = separadorLocal();
    const QString C = comSeparadorLocal(k.base);
    const QString L = C + QStringLiteral("ARQ") + k.ano + sep;
    const QString raizBase = lastSeparatorAdded(comSeparadorLocal(raiz(k.base)), sep);
    auto arq = [&](int year) { return C + QStringLiteral("ARQ") + QString::number(year) + sep; };

    // Without a server there is a single view of the folders, so the server, workstation and
    // backup codes share one answer: base "C:\ZOBE_8\" and 2024 give "C:\ZOBE_8\ARQ2024\".
    if (code == QStringLiteral("B") || code == QStringLiteral("D") || code == QStringLiteral("BK"))
        return L;
    if (familia(code, "BA") || familia(code, "DA"))
        return arq(inteiro(k.ano) - numeroApos(code, 1));
    for (int n = 2; n <= 4; ++n)
        if (code.startsWith(QStringLiteral("B%1A").arg(n)))
            return arq(inteiro(k.ano) - n);
    if (code == QStringLiteral("AP"))
        return C;
    if (code == QStringLiteral("BKAD") || code == QStringLiteral("BKAB"))
        return criaPasta(L + QStringLiteral("BCK") + sep);
    if (code == QStringLiteral("TPB") || code == QStringLiteral("TPD"))
        return criaPasta(L + QStringLiteral("TEMP") + sep);
    if (code == QStringLiteral("DE"))
        return criaPasta(L + QStringLiteral("EXPORTA") + sep);
    if (code == QStringLiteral("DI"))
        return criaPasta(L + QStringLiteral("IMPORTA") + sep);
    if (code == QStringLiteral("RTM"))
        return criaPasta(C + QStringLiteral("RTM") + sep);
    if (code == QStringLiteral("EXE"))
        return raizBase;
    // Codes not matched above end here, TD and TB among them; the folder is only named, not
    // created.
    return raizBase + QStringLiteral("MORVEX") + sep;
}

} // namespace

QChar separadorLocal()
{
#ifdef Q_OS_WIN
    return u'\\';
#else
    return u'/';
#endif
}

// Both kinds are replaced, so a path written for either system comes out uniform; one of the two
// calls changes nothing.
QString comSeparadorLocal(QString path)
{
    const QChar sep = separadorLocal();
    path.replace(u'\\', sep);
    path.replace(u'/', sep);
    return path;
}

QString LeVariavelAmbiente(const QString& nome)
{
    const char* v = std::getenv(nome.toLocal8Bit().constData());
    // An unset variable and an empty one both come back as empty text.
    return v ? QString::fromLocal8Bit(v) : QString();
}

namespace {

// The located configuration file, read once: outside terminal-services
// mode it is the program folder's file the locator has just read.
struct ConfiguracaoLocalizada {
    QString pasta;
    std::unique_ptr<IniFile> ini;   // the file read, when it is the one located
};

ConfiguracaoLocalizada localiza(const QString& arquivo, bool forcaCopia);

} // namespace

// The answer ends in a separator, so a file name can be appended directly. Under terminal services
// the call may create the per-user folder and copy the file into it.
QString RetornaDiretorioINI(const QString& arquivo, bool forcaCopia)
{
    return localiza(arquivo, forcaCopia).pasta;
}

namespace {

// The program's own file decides the mode, so it is read first. Its IniFile is handed back
// whenever the program's folder is the answer, including when the per-user folder or the copy
// cannot be made; a null ini tells the caller to read the file in pasta.
ConfiguracaoLocalizada localiza(const QString& arquivo, bool forcaCopia)
{
    InstalaTratadorExcecao();
    const QChar sep = separadorLocal();
    const QString programa = AppPaths::programFolder();
    auto ini = std::make_unique<IniFile>(programa + arquivo);
    const bool terminal = ehSim(ini->readString(kSecao, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")));
    const bool nivelInstalacao = ehSim(ini->readString(
        kSecao, QStringLiteral("TERMINAL_SERVICES_INSTALL_TORMALEN_CIDADE_ZOBE_EXES"), QStringLiteral("N")));
    if (!terminal)
        return {programa, std::move(ini)};

    // The per-user folder: the user's application-data folder (APPDATA, or
    // the user's configuration folder where that is not set), Tormalen, the
    // installation's folder name when asked for, ZOBE_8.
    QString base = LeVariavelAmbiente(QStringLiteral("APPDATA"));
    if (base.trimmed().isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString usuario = lastSeparatorAdded(comSeparadorLocal(base), sep) + QStringLiteral("Tormalen") + sep;
    if (nivelInstalacao || ShellSettings::userInMakerDomain()) {
        QString p = programa;
        p.replace(u' ', u'_');
        const QStringList pecas = comSeparadorLocal(p).split(sep);
        if (pecas.size() > 2) {
            // The program's folder ends in a separator, so the split leaves an empty last piece.
            // "C:\Apps\City One\EXES\" gives "C:", "Apps", "City_One", "EXES" and "", and the
            // third from the end, "City_One", is the folder above the program's.
            const QString nome = pecas.at(pecas.size() - 3).trimmed();
            if (!nome.isEmpty())
                usuario += nome + sep;
        }
    }
    usuario += QStringLiteral("ZOBE_8") + sep;

    if (!QFile::exists(usuario + arquivo) || forcaCopia) {
        if (!QDir().mkpath(usuario))
            return {programa, std::move(ini)};
        // QFile::copy never overwrites an existing file.
        if (!QFile::exists(usuario + arquivo) && !QFile::copy(programa + arquivo, usuario + arquivo))
            return {programa, std::move(ini)};
    }
    if (QFile::exists(usuario + arquivo))
        return {usuario, nullptr};
    return {programa, std::move(ini)};
}

// ZOBE.INI as located, read once per call of the routines below.
std::unique_ptr<IniFile> leZobeIni()
{
    ConfiguracaoLocalizada c = localiza(QStringLiteral("ZOBE.INI"), false);
    // Reuses the file localiza has already read; only the per-user copy needs a read of its own.
    if (c.ini)
        return std::move(c.ini);
    return std::make_unique<IniFile>(c.pasta + QStringLiteral("ZOBE.INI"));
}

} // namespace

QString CaminhoZobeIni()
{
    return RetornaDiretorioINI(QStringLiteral("ZOBE.INI")) + QStringLiteral("ZOBE.INI");
}

QString LeZobeIni(const QString& chave, const QString& padrao)
{
    return leZobeIni()->readString(kSecao, chave, padrao);
}

bool UsaTerminalServices()
{
    // Asks the program's folder directly, as localiza does when it decides, so a different flag in
    // a user's copy has no effect and no folder is created.
    IniFile ini(AppPaths::programFolder() + QStringLiteral("ZOBE.INI"));
    return ehSim(ini.readString(kSecao, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")));
}

QString RetornaCaminho(const QString& codigo)
{
    const Chaves k = Chaves::de(*leZobeIni());
    // Codes are compared in capitals from here on, so "bka" and "BKA" are the same to the caller.
    const QString code = codigo.toUpper();
    if (k.servidor.isEmpty())
        return caminhoLocal(code, k);
    return caminhoServidor(code, k);
}

QString RetornaNomeModulo()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // Name and suffix are both lowered first so that they match: "Zudaz.EXE" becomes "zudaz.exe"
    // and then "zudaz". A name without a suffix is kept whole.
    QString name = exe.fileName().toLower();
    const QString suffix = exe.suffix().toLower();
    if (!suffix.isEmpty())
        name.remove(u'.' + suffix);
    return name.trimmed();
}

