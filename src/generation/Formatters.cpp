#include "generation/Formatters.h"

#include "platform/services/Errors.h"
#include "platform/text/Win1252.h"

#include <QHash>

#include <algorithm>

namespace funcoes_tce {

namespace {

// Characters of code 32 or less removed from both ends.
QString trimControls(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

// The lowest character the fold table maps (ª, º, ° and ´ lie just above it).
constexpr char16_t kFirstFolded = 0x00A0;

const QHash<char16_t, QString>& foldTable()
{
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        auto add = [&t](const char16_t* from, const char16_t* to) {
            for (const char16_t* p = from; *p; ++p)
                t.insert(*p, QString::fromUtf16(to));
        };
        add(u"áâãàäå", u"a");
        add(u"ÁÂÃÀÄÅ", u"A");
        add(u"éêèë", u"e");
        add(u"ÉÊÈË", u"E");
        add(u"íîìï", u"i");
        add(u"ÍÎÌÏ", u"I");
        add(u"óôõòö", u"o");
        add(u"ÓÔÕÒÖ", u"O");
        add(u"úûùü", u"u");
        add(u"ÚÛÙÜ", u"U");
        add(u"ç", u"c");
        add(u"Ç", u"C");
        add(u"ñ", u"n");
        add(u"Ñ", u"N");
        add(u"ýÿ", u"y");
        add(u"Ý", u"Y");
        add(u"ªº°", u" ");
        add(u"´", u"");
        for (auto it = t.cbegin(); it != t.cend(); ++it)
            Q_ASSERT(it.key() >= kFirstFolded);
        return t;
    }();
    return table;
}

// The text as the file holds it, one character a byte: a character outside
// the code page becomes what the file gets for it (its closest letters, which
// may be several, or "?"), so that every field keeps its width in bytes.
QString oneUnitPerCharacter(const QString& s)
{
    return Win1252::fold(s);
}

QString removeBlanks(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

} // namespace

QString RetiraAcentos(const QString& texto)
{
    const auto& table = foldTable();
    // Every folded character lies above the ASCII range: a text without any
    // is returned as it stands, with no copy (the common case on every field).
    qsizetype first = 0;
    while (first < texto.size() && texto.at(first).unicode() < kFirstFolded)
        ++first;
    if (first == texto.size())
        return texto;
    QString out;
    out.reserve(texto.size());
    out.append(QStringView(texto).left(first));
    for (QChar c : QStringView(texto).mid(first)) {
        if (c.unicode() < kFirstFolded) {
            out.append(c);
            continue;
        }
        const auto it = table.constFind(c.unicode());
        if (it == table.constEnd())
            out.append(c);
        else
            out.append(*it);
    }
    return out;
}

QString LimpaTexto(const QString& texto)
{
    // Most texts (numbers, codes) hold nothing that the steps below change:
    // then only the blanks at the ends go, with no copy of the text.
    bool untouched = true;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == 10 || u == 13 || u == 9 || u == '\'' || u == '"' || u == '\\' || u == '/' || u == '-'
            || u == '%' || u >= kFirstFolded || (u >= 'a' && u <= 'z')) {
            untouched = false;
            break;
        }
    }
    if (untouched)
        return trimControls(texto);
    QString s = texto;
    s.replace(QChar(10), QLatin1Char(' '));
    s.replace(QChar(13), QLatin1Char(' '));
    s.replace(QChar(9), QLatin1Char(' '));
    s.replace(QLatin1Char('\''), QLatin1Char(' '));
    s.replace(QLatin1Char('"'), QLatin1Char(' '));
    s.replace(QLatin1Char('\\'), QLatin1Char(' '));
    s.replace(QLatin1Char('/'), QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    s.replace(QLatin1Char('%'), QStringLiteral(" PORCENTO "));
    s.replace(QChar(0x00B2), QStringLiteral(" QUADRADO "));
    s = RetiraAcentos(s);
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return trimControls(s);
}

QString AlinhaEsquerda(int tamanho, const QString& texto)
{
    if (tamanho <= 0)
        return QString();
    return oneUnitPerCharacter(texto).left(tamanho).leftJustified(tamanho, QLatin1Char(' '));
}

QString AlinhaDireita(int tamanho, const QString& texto)
{
    if (tamanho <= 0)
        return QString();
    return oneUnitPerCharacter(texto).left(tamanho).rightJustified(tamanho, QLatin1Char(' '));
}

QString ZerosEsquerda(int tamanho, const QString& texto)
{
    if (tamanho <= 0)
        return QString();
    return oneUnitPerCharacter(texto).left(tamanho).rightJustified(tamanho, QLatin1Char('0'));
}

QString PreencheZeros(const QString& texto, int tamanho)
{
    if (texto.size() >= tamanho)
        return texto;
    QString out(tamanho, QLatin1Char('0'));
    std::copy(texto.cbegin(), texto.cend(), out.begin() + (tamanho - texto.size()));
    return out;
}

namespace {

// A character that none of FormataNumero's cleaning steps removes or
// changes (no point, blank, control, quote, slash, dash, percent sign,
// small letter or accented letter).
bool keptAsItStands(QChar c)
{
    const char16_t u = c.unicode();
    return u > 32 && u < 0x7F && u != '.' && u != '\'' && u != '"' && u != '\\' && u != '/' && u != '-'
           && u != '%' && !(u >= 'a' && u <= 'z');
}

} // namespace

QString FormataNumero(const QString& texto, int tamanho)
{
    // Digits (and amounts "1234,56"), the usual input, go through the
    // cleaning unchanged: only the zeros are added.
    if (std::all_of(texto.cbegin(), texto.cend(), keptAsItStands))
        return PreencheZeros(texto, tamanho);
    QString s = texto;
    s.remove(QLatin1Char('.'));
    s = removeBlanks(trimControls(LimpaTexto(s)));
    return PreencheZeros(s, tamanho);
}

QString FormataNumeroComSinal(const QString& texto, int tamanho)
{
    QString s = texto;
    s.remove(QLatin1Char('.'));
    if (!s.contains(QLatin1Char('-')))
        return PreencheZeros(removeBlanks(trimControls(LimpaTexto(s))), tamanho);
    s = removeBlanks(trimControls(LimpaTexto(s)));
    return QLatin1Char('-') + PreencheZeros(s, tamanho - 1);
}

QString FormataDecimal(const Decimal& valor, int decimais)
{
    return valor.toString(decimais, QLatin1Char(','));
}

QString FormataDecimal(double valor, int decimais)
{
    return FormataDecimal(Decimal::fromDouble(valor, decimais), decimais);
}

QString ValorEmReais(const Decimal& valor)
{
    const QString plain = valor.toString(2, QLatin1Char(','));
    const bool negative = plain.startsWith(u'-');
    const QString digits = plain.mid(negative ? 1 : 0);
    const qsizetype comma = digits.indexOf(u',');
    QString whole = digits.left(comma);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u'.');
    return QStringLiteral("R$ ") + (negative ? QStringLiteral("-") : QString()) + whole + digits.mid(comma);
}

Decimal Arredonda(const Decimal& valor, int decimais)
{
    return valor.rescaled(decimais);
}

double Arredonda(double valor, int decimais)
{
    return Decimal::fromDouble(valor, decimais).toDouble();
}

QString FormataData(const QDate& data)
{
    if (!data.isValid())
        return QStringLiteral("30121899");
    return data.toString(QStringLiteral("ddMMyyyy"));
}

bool ValidaData(const QDate& data)
{
    if (!data.isValid() || data == QDate(1899, 12, 30))
        return false;
    return data.year() >= 1 && data.year() <= 9999;
}

QString RetiraQuebraLinha(const QString& texto)
{
    QString s = texto;
    s.remove(QChar(13));
    s.remove(QChar(10));
    return s;
}

QString ControlesEmBranco(const QString& texto)
{
    auto control = [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; };
    // Texts almost never hold one: then no copy is made.
    const auto first = std::find_if(texto.cbegin(), texto.cend(), control);
    if (first == texto.cend())
        return texto;
    QString s = texto;
    for (auto it = s.begin() + (first - texto.cbegin()); it != s.end(); ++it)
        if (control(*it))
            *it = QLatin1Char(' ');
    return s;
}

QString SomenteNumeros(const QString& texto)
{
    QString out;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    return out;
}

int Retorna_ultimo_dia_mes(unsigned mes, unsigned ano)
{
    unsigned m = mes + 1;
    unsigned y = ano;
    if (m > 12) {
        m = 1;
        y = ano + 1;
    }
    if (y < 1 || y > 9999 || m < 1)
        throw ConversionError(QStringLiteral("Data inválida: mês %1 do ano %2.").arg(mes).arg(ano));
    return QDate(static_cast<int>(y), static_cast<int>(m), 1).addDays(-1).day();
}

} // namespace funcoes_tce
