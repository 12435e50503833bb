// Speed of the in-memory table on the sizes a generation run meets: an
// error log that checks (TIPO, ID) before every append, a large table
// sorted and searched, and a packet written and read back.

#include "platform/dataset/ClientDataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {
void report(const char* what, QElapsedTimer& t)
{
    std::printf("%-44s %8lld ms\n", what, static_cast<long long>(t.restart()));
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    QElapsedTimer t;
    t.start();

    ClientDataSet log("cdsXML_Erros");
    log.addField(FieldDef::integer("SEQ"));
    log.addField(FieldDef::fixed("TIPO", 60));
    log.addField(FieldDef::fixed("ID", 60));
    log.addField(FieldDef::fixed("ERRO", 256));
    log.createDataSet();
    for (int i = 0; i < n; ++i) {
        const QString tipo = QStringLiteral("PAGAMENTOS");
        const QString id = QStringLiteral("EMPENHO: %1").arg(i % (n / 2 + 1));
        if (!log.locate("TIPO;ID", {tipo, id}, LocateCaseInsensitive))
            log.appendRecord({i, tipo, id, QStringLiteral("erro")});
    }
    std::printf("%d attempts, %d rows\n", n, log.recordCount());
    report("error log with look-up before each append", t);

    ClientDataSet big("big");
    big.addField(FieldDef::integer("CODIGO"));
    big.addField(FieldDef::text("NOME", 80));
    big.addField(FieldDef::decimal("VALOR", 15, 2));
    big.createDataSet();
    for (int i = 0; i < n * 5; ++i)
        big.appendRecord({(i * 7919) % (n * 5), QStringLiteral("Nome número %1").arg(i), Decimal(i, 2)});
    report("append rows (x5)", t);
    big.setIndexFieldNames("NOME");
    report("sort by text", t);
    int found = 0;
    for (int i = 0; i < n; ++i)
        found += big.findKey({QStringLiteral("Nome número %1").arg(i)}) ? 1 : 0;
    std::printf("found %d\n", found);
    report("findKey (x1)", t);
    const QByteArray xml = big.toXml();
    report("write packet", t);
    ClientDataSet back("back");
    back.loadFromXml(xml);
    std::printf("packet %lld bytes, %d rows\n", static_cast<long long>(xml.size()), back.recordCount());
    report("read packet", t);
    return 0;
}
