#include "platform/ini/IniFile.h"
#include "platform/os/SafeSave.h"

#include "platform/services/Errors.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

struct IniFile::Impl {
    CSimpleIniA ini{false, false, false};
    int damagedLine = 0;
    IniFile::Unreadable unreadable = IniFile::Unreadable::No;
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
    d->unreadable = Unreadable::No;
    // Opened without waiting (a named pipe would wait for a writer) and read
    // only when it is an ordinary file of a sensible size: a pipe, a device
    // or a link to one (/dev/zero) would hang the reader or fill the memory.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        d->unreadable = Unreadable::NotAFile;
        return;
    }
    if (st.st_size > kMaxBytes) {
        ::close(fd);
        d->unreadable = Unreadable::TooLarge;
        return;
    }
    QByteArray data;
    QFile f;
    if (f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        data = f.read(kMaxBytes + 1);
    else
        ::close(fd);
    if (data.size() > kMaxBytes) {
        d->unreadable = Unreadable::TooLarge;
        return;
    }
    // The reader stops at a NUL byte.
    if (const qsizetype nul = data.indexOf('\0'); nul >= 0)
        d->damagedLine = static_cast<int>(QByteArrayView(data).first(nul).count('\n')) + 1;
    d->ini.LoadData(data.constData(), static_cast<size_t>(data.size()));
}

int IniFile::damagedLine() const
{
    return d->damagedLine;
}

IniFile::Unreadable IniFile::unreadable() const
{
    return d->unreadable;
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

QString IniFile::unreadableMessage() const
{
    switch (d->unreadable) {
    case Unreadable::NotAFile:
        return QStringLiteral("O arquivo de configuração %1 não é um arquivo comum (é uma pasta, um dispositivo ou "
                              "um canal de comunicação) e não pode ser lido.")
            .arg(m_path);
    case Unreadable::TooLarge:
        return QStringLiteral("O arquivo de configuração %1 tem mais de %2 KB, muito mais do que um arquivo de "
                              "configuração tem, e não foi lido: ele está danificado.")
            .arg(m_path)
            .arg(kMaxBytes / 1024);
    case Unreadable::No:
        break;
    }
    return QString();
}

// What could not be read is not replaced by the one key written.
void IniFile::refuseUnreadable() const
{
    if (d->unreadable != Unreadable::No)
        throw std::runtime_error((unreadableMessage() + QStringLiteral("\rNada foi gravado nele.")).toStdString());
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    refuseLineBreaks(m_path, section, key, value);
    reload();
    refuseUnreadable();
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
    refuseUnreadable();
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
    if (const QString failed = SafeSave::write(m_path, data); !failed.isEmpty())
        throw std::runtime_error(failed.toStdString());
}
