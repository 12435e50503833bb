#include "generation/TCEPBParam.h"

#include "platform/ini/IniFile.h"

#include <QDir>

namespace {

const QString kPCEPB = QStringLiteral("PCEPB");
const QString kSplitterSection = QStringLiteral("ZUDAZ_2014");
const QString kSplitterKey = QStringLiteral("PNLERRO");

} // namespace

TCEPBParam::TCEPBParam(const QString& dataFolder)
{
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
    if (!ok || n < 1 || n > 98)
        return PosicaoPadrao;
    return n;
}
