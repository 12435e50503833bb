#include "platform/ini/IniFile.h"
#include "platform/os/SafeSave.h"

#include "platform/services/Errors.h"
#include "platform/text/Cited.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

struct IniFile::Impl {
    CSimpleIniA ini{false, false, false};
    int damagedLine = 0;
    int unclosedSectionLine = 0;
    int strayLine = 0;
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

// The file is Windows-1252, as the host suite's programs read it: a
// character outside it would be stored as another ("ő" as "o", "文" as
// "?"), and what was written would not come back.
void refuseOutsideCodePage(const QString& path, const QString& section, const QString& key, const QString& value)
{
    const QStringList fora = IniFile::outsideCodePage(section + key + value);
    if (fora.isEmpty())
        return;
    throw AppError(QStringLiteral("O valor \"%1\" não pode ser gravado em %2 (%3/%4): os caracteres %5 não existem "
                                  "no padrão de caracteres do arquivo (Windows-1252) e seriam gravados como outros.\r"
                                  "Use um valor sem esses caracteres.")
                       .arg(cited(value), path, cited(section, 60), cited(key, 60), fora.join(QStringLiteral(" "))));
}

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// The lines the reader skips, the first of each kind by its number (0 for
// none): `unclosed`, a "[" without its "]" (the keys after it fall to the
// section before); `stray`, a line that is no section, NAME=value or
// comment.
void findSkippedLines(QByteArrayView data, int& unclosed, int& stray)
{
    unclosed = stray = 0;
    int line = 0;
    qsizetype i = 0;
    const qsizetype n = data.size();
    while (i < n && data[i] != '\0' && (unclosed == 0 || stray == 0)) {
        ++line;
        qsizetype end = i;
        while (end < n && data[end] != '\n' && data[end] != '\r' && data[end] != '\0')
            ++end;
        qsizetype p = i;
        while (p < end && blank(data[p]))
            ++p;
        if (p < end && data[p] != ';' && data[p] != '#') {
            if (data[p] == '[') {
                if (unclosed == 0 && !data.sliced(p, end - p).contains(']'))
                    unclosed = line;
            } else {
                const qsizetype eq = data.sliced(p, end - p).indexOf('=');
                if (stray == 0 && eq <= 0)
                    stray = line;
            }
        }
        i = end;
        if (i < n && data[i] == '\r')
            ++i;
        if (i < n && data[i] == '\n')
            ++i;
    }
}
} // namespace

QStringList IniFile::outsideCodePage(const QString& text)
{
    QStringList out;
    if (Win1252::canEncode(text))
        return out;
    for (char32_t cp : text.toUcs4()) {
        const QString c = QString::fromUcs4(&cp, 1);
        if (!Win1252::canEncode(c) && !out.contains(c))
            out << c;
    }
    return out;
}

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
    d->unclosedSectionLine = 0;
    d->strayLine = 0;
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
    // As much room as the file holds (and a byte more, to see it has not
    // grown since), never the largest size allowed.
    QByteArray data(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == data.size()) {
            if (got > kMaxBytes)
                break;
            data.resize(std::min<qsizetype>(data.size() * 2, kMaxBytes + 1));
        }
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    data.truncate(got);
    if (data.size() > kMaxBytes) {
        d->unreadable = Unreadable::TooLarge;
        return;
    }
    // The reader stops at a NUL byte.
    if (const qsizetype nul = data.indexOf('\0'); nul >= 0)
        d->damagedLine = static_cast<int>(QByteArrayView(data).first(nul).count('\n')) + 1;
    findSkippedLines(data, d->unclosedSectionLine, d->strayLine);
    d->ini.LoadData(data.constData(), static_cast<size_t>(data.size()));
}

int IniFile::damagedLine() const
{
    return d->damagedLine;
}

int IniFile::unclosedSectionLine() const
{
    return d->unclosedSectionLine;
}

int IniFile::strayLine() const
{
    return d->strayLine;
}

QString IniFile::damageMessage() const
{
    const QString inicio = QStringLiteral("O arquivo de configuração %1 está danificado: a linha %2 ");
    if (d->damagedLine > 0)
        return (inicio + QStringLiteral("traz um caractere nulo, e o que vem depois dele não pode ser lido."))
            .arg(cited(m_path, 260))
            .arg(d->damagedLine);
    if (d->unclosedSectionLine > 0)
        return (inicio + QStringLiteral("abre uma seção com \"[\" e não a fecha com \"]\", e as chaves que vêm "
                                        "depois dela seriam lidas como de outra seção."))
            .arg(cited(m_path, 260))
            .arg(d->unclosedSectionLine);
    if (d->strayLine > 0)
        return (inicio + QStringLiteral("não é uma seção ([NOME]), uma chave (NOME=valor) nem um comentário "
                                        "(começado por \";\")."))
            .arg(cited(m_path, 260))
            .arg(d->strayLine);
    return QString();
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

// What could not be read, or was read in part, is not replaced by what the
// reader made of it and the one key written.
QString IniFile::writeRefusal() const
{
    if (d->unreadable != Unreadable::No)
        return unreadableMessage() + QStringLiteral("\rNada foi gravado nele.");
    if (const QString dano = damageMessage(); !dano.isEmpty())
        return dano + QStringLiteral("\rNada foi gravado nele: corrija-o num editor de texto ou restaure uma cópia.");
    return SafeSave::refusal(m_path);
}

void IniFile::refuseToWrite() const
{
    if (const QString m = writeRefusal(); !m.isEmpty())
        throw std::runtime_error(m.toStdString());
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    refuseLineBreaks(m_path, section, key, value);
    refuseOutsideCodePage(m_path, section, key, value);
    reload();
    refuseToWrite();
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
    refuseToWrite();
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
