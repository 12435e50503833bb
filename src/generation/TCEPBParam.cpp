/*
 * Reads and writes a few settings in one INI file, whose path is fixed at construction. The
 * settings are not cached: each call goes through a new IniFile on m_path, so a read follows what
 * is in the file at that moment. recusaGravacao only tests and explains, so it has to be called
 * before gravarCaminhoUnidade, which does no check itself.
 */
#include "generation/TCEPBParam.h"

#include "platform/ini/IniFile.h"
#include "platform/text/Cited.h"

#include <QDir>

namespace {

const QString kPCEPB = QStringLiteral("PCEPB");
const QString kSplitterSection = QStringLiteral("ZUDAZ_2014");
const QString kSplitterKey = QStringLiteral("PNLERRO");

} // namespace

TCEPBParam::TCEPBParam(const QString& dataFolder)
{
    // "C:/dados" and "C:/dados/" both give "C:/dados/TCEPBPARAM.INI". An empty folder gets no
    // slash, which would point at the root; the bare file name is then relative to the current
    // directory.
    QString f = dataFolder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')) && !f.endsWith(QDir::separator()))
        f += QLatin1Char('/');
    m_path = f + fileName();
}

QString TCEPBParam::caminho() const
{
    return IniFile(m_path).readString(kPCEPB, QStringLiteral("CAMINHO"));
}

QString TCEPBParam::unidade() const
{
    return IniFile(m_path).readString(kPCEPB, QStringLiteral("UNIDADE"));
}

QString TCEPBParam::blocoNotas() const
{
    return IniFile(m_path).readString(kPCEPB, QStringLiteral("BLOCO_NOTAS"));
}

void TCEPBParam::gravarCaminhoUnidade(const QString& caminho, const QString& unidade)
{
    IniFile ini(m_path);
    ini.writeString(kPCEPB, QStringLiteral("CAMINHO"), caminho);
    ini.writeString(kPCEPB, QStringLiteral("UNIDADE"), unidade);
}

QString TCEPBParam::recusaGravacao(const QString& caminho) const
{
    // The folder name is tested first, and only a name that fits goes on to the test of the file
    // itself. The three texts go into a single arg call, so a "%2" inside the folder name is not
    // taken for a placeholder.
    if (const QStringList fora = IniFile::outsideCodePage(caminho); !fora.isEmpty())
        return QStringLiteral("O nome da pasta \"%1\" tem caracteres que o arquivo de parâmetros %2 não pode guardar "
                              "(%3): ele é gravado no padrão de caracteres do Windows (Windows-1252), que os "
                              "programas do sistema de contabilidade leem, e a pasta voltaria com outro nome.\r"
                              "Escolha ou crie uma pasta cujo nome não tenha esses caracteres.")
            .arg(cited(caminho, 260), m_path, fora.join(QStringLiteral(" ")));
    return IniFile(m_path).writeRefusal();
}

void TCEPBParam::gravarBlocoNotas(const QString& editor)
{
    IniFile(m_path).writeString(kPCEPB, QStringLiteral("BLOCO_NOTAS"), editor);
}

void TCEPBParam::gravarPosicaoDivisor(int percent)
{
    IniFile(m_path).writeInt(kSplitterSection, kSplitterKey, percent);
}

int TCEPBParam::posicaoDivisorErros() const
{
    const QString v = IniFile(m_path).readString(kSplitterSection, kSplitterKey).trimmed();
    bool ok = false;
    const int n = v.toInt(&ok);
    // "45" gives 45, while "100" parses but falls outside the range and gives 70.
    if (!ok || n < 1 || n > 98)
        return PosicaoPadrao;
    return n;
}
