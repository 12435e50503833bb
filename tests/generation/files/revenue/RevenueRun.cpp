/*
 * Builds the code-table files that a revenue test run reads, as XML data packets written into the
 * run's table folder. The constructor hands the year and the seed folder to the base run and then
 * writes the default tables, so a test starts with a complete set. A test that needs other codes
 * calls writeCodeTables again, which replaces the files, or takes one away with removeCodeTable.
 * The layout year decides whether a plan of accounts is written and under which name.
 */
#include "RevenueRun.h"

#include <QFile>
#include <stdexcept>

namespace {

// Values are matched to fields by position, so each row must list them in the order of the fields.
// A shorter row leaves out its last attributes, and values beyond the last field are dropped.
QByteArray packet(const QList<QPair<QString, int>>& fields, const std::vector<QStringList>& rows)
{
    QByteArray s = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (const auto& f : fields)
        s += "<FIELD attrname=\"" + f.first.toUtf8() + "\" fieldtype=\"string\" WIDTH=\""
             + QByteArray::number(f.second) + "\"/>";
    s += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const QStringList& r : rows) {
        s += "<ROW";
        for (int i = 0; i < r.size() && i < fields.size(); ++i)
            s += " " + fields[i].first.toUtf8() + "=\"" + r[i].toUtf8() + "\"";
        s += "/>";
    }
    s += "</ROWDATA></DATAPACKET>\n";
    return s;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncating lets a second call replace a longer table without leaving its tail behind.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("cannot write " + path).toStdString());
    f.write(bytes);
}

} // namespace

RevenueRun::RevenueRun(int year) : FileWriterRun(year, QStringLiteral("seed/revenue"), {1})
{
    writeCodeTables();
}

std::vector<RevenueRun::PlanRow> RevenueRun::defaultPlan()
{
    return {{QStringLiteral("111115001"), QStringLiteral("N"), QStringLiteral("N")},
            {QStringLiteral("211110101"), QStringLiteral("N"), QStringLiteral("N")},
            {QStringLiteral("218810101"), QStringLiteral("S"), QStringLiteral("S")},
            {QStringLiteral("218820101"), QStringLiteral("N"), QStringLiteral("N")}};
}

QString RevenueRun::planFile(int year)
{
    if (year < 2022)
        return QString();
    // Years after 2025 share the 2025 plan: 2026 gives ZUDAZ_PLANOCONTAS_2025.XML.
    return QStringLiteral("ZUDAZ_PLANOCONTAS_%1.XML").arg(std::min(year, 2025));
}

void RevenueRun::writeCodeTables(const QStringList& revenueCodes, const QStringList& expenseCodes,
                                 const std::vector<PlanRow>& plan)
{
    const QList<QPair<QString, int>> code{{QStringLiteral("CODIGO"), 256}, {QStringLiteral("DESCRICAO"), 256}};
    std::vector<QStringList> rev, exp, pl;
    for (const QString& c : revenueCodes)
        rev.push_back({c, QStringLiteral("RECEITA EXTRA ") + c});
    for (const QString& c : expenseCodes)
        exp.push_back({c, QStringLiteral("DESPESA EXTRA ") + c});
    for (const PlanRow& r : plan)
        pl.push_back({r.codigo, QStringLiteral("CONTA ") + r.codigo, r.retencao, r.extra});
    const QString folder = fx().tablesFolder();
    writeFile(folder + QStringLiteral("ZUDAZ_RECEITAEXT_2014.XML"), packet(code, rev));
    writeFile(folder + QStringLiteral("ZUDAZ_DESPESAEXT_2014.XML"), packet(code, exp));
    // For 2020 and 2021 the name is empty and the plan argument goes unused.
    if (!planFile(year()).isEmpty())
        writeFile(folder + planFile(year()),
                  packet({{QStringLiteral("Codigo"), 30}, {QStringLiteral("Descricao"), 300},
                          {QStringLiteral("Retencao"), 10}, {QStringLiteral("Extra"), 10}},
                         pl));
}

void RevenueRun::removeCodeTable(const QString& fileName)
{
    // The result is ignored, so removing a table that is not there is no error.
    QFile::remove(fx().tablesFolder() + fileName);
}
