#include "platform/ini/IniFile.h"

#include "platform/services/Errors.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

struct IniFile::Impl {
    CSimpleIniA ini{false, false, false};
    int damagedLine = 0;
};

namespace {
std::string bytes(const QString& s)
{
    return Win1252::encode(s).toStdString();
}
QString text(const char* s)
{
    return Win1252::decode(QByteArray(s));
}

bool hasLineBreak(const QString& s)
{
    return s.contains(u'\r') || s.contains(u'\n');
}

// A line break inside a section, key or value would end the line there and
// turn what follows into sections and keys of its own.
void refuseLineBreaks(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (!hasLineBreak(section) && !hasLineBreak(key) && !hasLineBreak(value))
        return;
    QString nome = section + u'/' + key;
    nome.replace(u'\r', u' ').replace(u'\n', u' ');
    throw AppError(QStringLiteral("Um texto com quebra de linha não pode ser gravado em %1 (%2).\r"
                                  "Informe o valor em uma só linha.")
                       .arg(path, nome.simplified()));
}
} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)), d(std::make_unique<Impl>())
{
    reload();
}

IniFile::~IniFile() = default;

bool IniFile::exists() const
{
    return QFile::exists(m_path);
}

void IniFile::reload()
{
    d->ini.Reset();
    d->damagedLine = 0;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = f.readAll();
    // The reader stops at a NUL byte.
    if (const qsizetype nul = data.indexOf('\0'); nul >= 0)
        d->damagedLine = static_cast<int>(QByteArrayView(data).first(nul).count('\n')) + 1;
    d->ini.LoadData(data.constData(), static_cast<size_t>(data.size()));
}

int IniFile::damagedLine() const
{
    return d->damagedLine;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const char* v = d->ini.GetValue(bytes(section).c_str(), bytes(key).c_str(), nullptr);
    return v ? text(v) : def;
}

int IniFile::readInt(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    const int v = readString(section, key).trimmed().toInt(&ok);
    return ok ? v : def;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return d->ini.GetValue(bytes(section).c_str(), bytes(key).c_str(), nullptr) != nullptr;
}

QStringList IniFile::sections() const
{
    CSimpleIniA::TNamesDepend names;
    d->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList out;
    for (const auto& n : names)
        out << text(n.pItem);
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    CSimpleIniA::TNamesDepend names;
    d->ini.GetAllKeys(bytes(section).c_str(), names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList out;
    for (const auto& n : names)
        out << text(n.pItem);
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    refuseLineBreaks(m_path, section, key, value);
    reload();
    d->ini.SetValue(bytes(section).c_str(), bytes(key).c_str(), bytes(value).c_str());
    save();
}

void IniFile::writeInt(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    refuseLineBreaks(m_path, section, key, QString());
    reload();
    d->ini.Delete(bytes(section).c_str(), bytes(key).c_str(), false);
    save();
}

void IniFile::save()
{
    std::string out;
    if (d->ini.Save(out) < 0)
        throw std::runtime_error("Não foi possível montar o arquivo de configuração.");
    // Windows programs share these files: keep their line ends.
    QByteArray data;
    data.reserve(static_cast<qsizetype>(out.size() + out.size() / 16));
    for (char c : out) {
        if (c == '\n')
            data.append("\r\n");
        else if (c != '\r')
            data.append(c);
    }
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1.").arg(m_path).toStdString());
}
