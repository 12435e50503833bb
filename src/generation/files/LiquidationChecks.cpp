#include "generation/files/LiquidationChecks.h"

#include "generation/CourtFileWriter.h"
#include "generation/Formatters.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <optional>
#include <span>

using namespace funcoes_tce;

namespace LiquidationChecks {

namespace {

QString text(const Query& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).asString();
}

bool blank(const QString& s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == u' '; });
}

} // namespace

Invoice invoice(const Query& row)
{
    Invoice n;
    const QString digits = SomenteNumeros(text(row, "NOTA")).trimmed();
    if (std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c != u'0'; })) {
        n.numero = FormataNumero(digits, 15);
        n.serie = text(row, "SERIE");
        n.data = FormataData(row.value(QStringLiteral("DTLAN")).asDate());
    }
    return n;
}

bool invoiceRequired(const QString& catec, InvoiceTable table, bool nonNumericRequires)
{
    const QString elem = catec.mid(7, 2);
    const QString sub = catec.mid(10, 2);
    if (table == InvoiceTable::Older) {
        if (elem == QLatin1String("39") || elem == QLatin1String("61"))
            return true;
        if (elem == QLatin1String("36"))
            return sub == QLatin1String("27") || sub == QLatin1String("28") || sub == QLatin1String("38");
        if (elem == QLatin1String("30"))
            return sub == QLatin1String("13");
        return (elem == QLatin1String("32") || elem == QLatin1String("35")) && sub == QLatin1String("99");
    }
    if (elem == QLatin1String("32") || elem == QLatin1String("35") || elem == QLatin1String("51"))
        return sub == QLatin1String("99");
    struct Range {
        int from, to;
    };
    static const Range k30[] = {{1, 5}, {7, 14}, {16, 16}, {19, 19}, {98, 98}};
    static const Range k36[] = {{23, 23}, {27, 31}, {33, 33}, {36, 36}, {38, 38}};
    static const Range k39[] = {{40, 40}, {42, 48}, {51, 56}, {58, 59}, {61, 61}};
    static const Range k52[] = {{62, 80}};
    std::span<const Range> list;
    if (elem == QLatin1String("30"))
        list = k30;
    else if (elem == QLatin1String("36"))
        list = k36;
    else if (elem == QLatin1String("39"))
        list = k39;
    else if (elem == QLatin1String("52"))
        list = k52;
    else
        return false;
    bool ok = false;
    const int s = sub.trimmed().toInt(&ok);
    if (!ok)
        return nonNumericRequires;
    return std::any_of(list.begin(), list.end(), [s](const Range& r) { return s >= r.from && s <= r.to; });
}

bool isPayroll(const QString& catec)
{
    static const char* const kPrefixes[] = {"3.1.90.01", "3.1.90.03", "3.1.90.04", "3.1.90.05",
                                            "3.1.90.11", "3.1.90.16", "3.1.90.34"};
    const QString prefix = catec.left(9);
    for (const char* p : kPrefixes)
        if (prefix == QLatin1String(p))
            return true;
    return catec.mid(4, 2) == QLatin1String("91");
}

void check(const Query& row, const Invoice& nota, const Rules& rules, RowOutcome& out)
{
    const QString nempg = text(row, "NEMPG");
    const QString ficha = text(row, "FICHA");
    const QString catec = text(row, "CATEC");
    const QString tipo = QString::fromUtf8(rules.tipo);
    const QString solucao = QString::fromUtf8(rules.solucao);
    if (!blank(nota.numero) && blank(nota.serie))
        out.fail(rules.seq, tipo, nempg,
                 QStringLiteral("INFORME A SÉRIE DA NOTA FISCAL PARA O EMPENHO/FICHA - [") + nempg + u'/' + ficha
                     + QStringLiteral("] "),
                 solucao);
    if (invoiceRequired(catec, rules.table, rules.nonNumericRequires) && nota.numero.trimmed().isEmpty()) {
        // The commitment, its appropriation and the element of its nature
        // ("c.g.mm.ee.ss"), which the invoice table is read by.
        out.fail(rules.seq, tipo, nempg,
                 QStringLiteral("INFORME O NÚMERO DA NOTA FISCAL PARA O EMPENHO/FICHA/ELEMENTO - [") + nempg + u'/'
                     + ficha + u'/' + catec.mid(7, 2) + QStringLiteral("] "),
                 solucao);
    }
    if (rules.payroll && isPayroll(catec) && text(row, "TCMCE_TIPOFOLHA").trimmed().isEmpty())
        out.fail(rules.seq, tipo, nempg,
                 QStringLiteral("INFORME O AGRUPAMENTO DA FOLHA DE PAGAMENTO PARA O EMPENHO/FICHA - [") + nempg
                     + u'/' + ficha + QStringLiteral("] "),
                 solucao);
}

namespace {

// The invoice as the user typed it (the column holds 20 characters at
// most; a longer one is named by its digits, as the file holds them).
QString invoiceNumber(const Query& row, const Invoice& nota)
{
    const QString typed = text(row, "NOTA").trimmed();
    if (typed.isEmpty())
        return QStringLiteral("SEM NÚMERO");
    return typed.size() <= 20 ? typed : nota.numero;
}

} // namespace

void OneInvoicePerLiquidation::check(const Query& row, const Invoice& nota, const Rules& rules, RowOutcome& out)
{
    QString key;
    for (const char* column : {"PKEMP", "EMPRESA", "UNIDADE", "NEMPG", "NUMSUB", "DATAE", "TCMCE_TIPOFOLHA"}) {
        const QString name = QString::fromLatin1(column);
        if (row.hasColumn(name))
            key += row.value(name).asString() + u'\x1f';
    }
    const QString numero = invoiceNumber(row, nota);
    const auto first = m_first.constFind(key);
    if (first == m_first.constEnd()) {
        m_first.insert(key, numero);
        return;
    }
    // Both invoice numbers are at most 20 characters and the commitment and
    // liquidation numbers fit their fields: the text is never cut.
    const QString nempg = text(row, "NEMPG").trimmed();
    const QString numsub = text(row, "NUMSUB").trimmed();
    out.fail(rules.seq, QString::fromUtf8(rules.tipo), QStringLiteral("LIQUIDAÇÃO: ") + nempg + u'/' + numsub,
             QStringLiteral("A LIQUIDAÇÃO %1 DO EMPENHO %2 TEM MAIS DE UMA NOTA FISCAL (%3 E %4), E O REGISTRO DE "
                            "LIQUIDAÇÃO DO TRIBUNAL LEVA UMA SÓ NOTA")
                 .arg(numsub, nempg, first.value(), numero),
             QStringLiteral("REGISTRE UMA LIQUIDAÇÃO PARA CADA NOTA FISCAL NO MÓDULO LAVRIS MENU \"DESPESA\", "
                            "2-LIQUIDAÇÃO"));
    out.skip();
}

} // namespace LiquidationChecks
