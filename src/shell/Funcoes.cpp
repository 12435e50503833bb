#include "shell/Funcoes.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/os/AppPaths.h"
#include "platform/services/Errors.h"
#include "platform/text/BrazilianFormat.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>

namespace {

HelpViewer& helpViewer()
{
    static HelpViewer viewer = [](const QString& file, const QString&) {
        // The desktop's viewer opens the file at its start page: it takes
        // no topic.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    };
    return viewer;
}

QString checkedFieldName(const QString& field)
{
    const QString f = field.trimmed();
    if (!EhNomeSql(f))
        throw AppError(QStringLiteral("Nome de campo inválido no filtro de pesquisa: ") + field);
    return f;
}

// The search words as patterns: capitals, "%" after the first word and
// around the others. An empty search text gives the single pattern "%".
QStringList likePatterns(const QString& search)
{
    QStringList patterns;
    const QStringList words = search.split(u';');
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString w = words[i].trimmed().toUpper();
        patterns << (i == 0 ? w + u'%' : u'%' + w + u'%');
    }
    return patterns;
}

QString likeTerm(const QString& field, const QString& pattern)
{
    return QStringLiteral(" (Upper(") + field + QStringLiteral(") like ") + pattern + u')';
}

const QString kAnd = QStringLiteral(" AND ");

} // namespace

void Mensagem(const QString& text, MsgIcon kind, unsigned buttons)
{
    messages().show({QString(), text, kind, buttons == BtnNone ? unsigned(BtnOk) : buttons, BtnNone});
}

void MensagemOK(const QString& text, MsgIcon kind)
{
    Mensagem(text, kind, BtnOk);
}

QString RetornaEnter()
{
    return QStringLiteral("\r");
}

QString RemoveAcentos(const QString& text)
{
    static const struct {
        const char16_t* from;
        QChar to;
    } table[] = {
        {u"áâãàäå", u'a'}, {u"ÁÂÃÀÄÅ", u'A'}, {u"éêèë", u'e'}, {u"ÉÊÈË", u'E'},
        {u"íîìï", u'i'},   {u"ÍÎÌÏ", u'I'},   {u"óôõòö", u'o'}, {u"ÓÔÕÒÖ", u'O'},
        {u"úûùü", u'u'},   {u"ÚÛÙÜ", u'U'},   {u"ç", u'c'},     {u"Ç", u'C'},
        {u"ñ", u'n'},      {u"Ñ", u'N'},      {u"ýÿ", u'y'},    {u"Ý", u'Y'},
    };
    QString out = text;
    for (QChar& c : out) {
        for (const auto& row : table) {
            if (QStringView(row.from).contains(c)) {
                c = row.to;
                break;
            }
        }
    }
    return out;
}

QString SomenteNumeros(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString RemovePontos(const QString& text)
{
    QString out = text;
    out.remove(u'.');
    return out;
}

QString Maiusculas(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

QString Direita(const QString& text, int n)
{
    return text.right(std::max(0, n));
}

QString Replica(int n, QChar c)
{
    return n > 0 ? QString(n, c) : QString();
}

QString CompletaEspacos(const QString& text, int width)
{
    return text.size() >= width ? text : Replica(int(width - text.size()), u' ') + text;
}

QString CompletaZeros(const QString& text, int width)
{
    QString digits;
    for (QChar c : text)
        if (EhNumero(QString(c)))
            digits += c;
    if (digits.size() < width)
        digits.prepend(Replica(int(width - digits.size()), u'0'));
    return Direita(digits, width);
}

QString CompletaZerosInteiro(qint64 number, int width)
{
    QString s = QString::number(number);
    if (s.size() < width)
        s.prepend(Replica(int(width - s.size()), u'0'));
    return Direita(s, width);
}

bool EmBranco(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

bool EhNumero(const QString& text)
{
    return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}

QString IIF(bool condition, const QString& whenTrue, const QString& whenFalse)
{
    return condition ? whenTrue : whenFalse;
}

bool DataVazia(const QString& text)
{
    static const QStringList empty = {
        QStringLiteral("/  /"),       QStringLiteral("30.12.1899"), QStringLiteral("12.30.1899"),
        QStringLiteral("30/12/1899"), QStringLiteral("12/30/1899"), QStringLiteral("30121899"),
        QStringLiteral("12301899"),   QStringLiteral("00/00/0000"), QStringLiteral("00.00.0000"),
        QStringLiteral("00000000"),   QStringLiteral("//"),         QString(),
    };
    const QString t = text.trimmed();
    return t.isEmpty() || empty.contains(t);
}

bool ValidaCPF(const QString& text)
{
    if (text.size() < 11)
        return false;
    int d[9];
    for (int i = 0; i < 9; ++i) {
        if (!EhNumero(text.mid(i, 1)))
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text.mid(i, 1)));
        d[i] = text[i].unicode() - u'0';
    }
    int s = 0;
    for (int i = 0; i < 9; ++i)
        s += (10 - i) * d[i];
    int t = 11 - s % 11;
    if (t >= 10)
        t = 0;
    int s2 = 0;
    for (int i = 0; i < 9; ++i)
        s2 += (11 - i) * d[i];
    s2 += 2 * t;
    int u = 11 - s2 % 11;
    if (u >= 10)
        u = 0;
    return QString::number(t) + QString::number(u) == text.mid(9, 2);
}

bool EhNomeSql(const QString& name)
{
    static const QRegularExpression plainName(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    return plainName.match(name).hasMatch();
}

LikeFilter MontaFiltroLike(const QString& field, const QString& search, const QString& paramPrefix)
{
    const QString f = checkedFieldName(field);
    LikeFilter filter;
    QStringList terms;
    const QStringList patterns = likePatterns(search);
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        const QString name = paramPrefix + QString::number(i + 1);
        terms << likeTerm(f, u':' + name);
        filter.params.emplace_back(name, DbValue(patterns[i]));
    }
    filter.sql = terms.join(kAnd);
    return filter;
}

QString MontaFiltroLikeTexto(const QString& field, const QString& search)
{
    const QString f = checkedFieldName(field);
    QStringList terms;
    for (QString pattern : likePatterns(search))
        terms << likeTerm(f, u'\'' + pattern.replace(u'\'', QStringLiteral("''")) + u'\'');
    return terms.join(kAnd);
}

bool VerificaPeriodo(int days, const QString& start, const QString& end, const QString& kind)
{
    auto parse = [](const QString& text) {
        const auto d = BrazilianFormat::parseDate(text.trimmed());
        if (!d || !d->isValid())
            throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(text));
        return *d;
    };
    const qint64 between = std::abs(parse(start).daysTo(parse(end)));
    const QString k = Maiusculas(kind);
    bool ok;
    QString refusal;
    if (k == QLatin1String("MAIOR")) {
        ok = between <= days;
        refusal = QStringLiteral("O Período não pode ser superior a 31 dias!");
    } else if (k == QLatin1String("MENOR")) {
        ok = between >= days;
        refusal = QStringLiteral("O Período não pode ser inferior a 31 dias!");
    } else if (k == QLatin1String("IGUAL")) {
        ok = between == days;
        refusal = QStringLiteral("O Período não pode ser diferente a 31 dias!");
    } else {
        ok = between != days;
        refusal = QStringLiteral("O Período não pode ser igual a 31 dias!");
    }
    if (!ok)
        MensagemOK(refusal, MsgIcon::Warning);
    return ok;
}

void setHelpViewer(HelpViewer viewer)
{
    helpViewer() = std::move(viewer);
}

void ChamaAjuda(const QString& topic)
{
    const QString file = AppPaths::programFolder() + QStringLiteral("ZOBE9.chm");
    if (QFileInfo::exists(file)) {
        helpViewer()(file, topic);
        return;
    }
    messages().show({QStringLiteral("Arquivo de Ajuda"),
                     QStringLiteral("O Arquivo de Ajuda do ZOBE 8.0 (ZOBE9.chm), ") + QStringLiteral("\r\n")
                         + QStringLiteral("Não foi Encontrado, Faça uma Atualização do Item \"Arquivo de Ajuda do "
                                          "ZOBE 8.0\"."),
                     MsgIcon::Warning, BtnOk, BtnOk});
}

QString VersaoExe()
{
    QStringList parts = QStringLiteral(ZOBE_VERSION).split(u'.');
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    QStringList numbers;
    for (int i = 0; i < 4; ++i)
        numbers << QString::number(parts[i].toInt());
    return numbers.join(u'.');
}

