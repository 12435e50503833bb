// Fuzz harness: a stored report layout (the bytes of a row of the layouts
// table) read and, when it is read, rendered over a small table. Every
// input must end, with pages or with a Portuguese refusal.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"

#include <QGuiApplication>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);   // fonts need a GUI application
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::unique_ptr<ClientDataSet> table = [] {
        auto t = std::make_unique<ClientDataSet>(QStringLiteral("DADOS"));
        t->setPlain(true);
        t->setFieldDefs({FieldDef::text(QStringLiteral("NOME"), 200), FieldDef::decimal(QStringLiteral("VALOR"), 18, 2),
                         FieldDef(QStringLiteral("FLUTUANTE"), FieldType::Float),
                         FieldDef::date(QStringLiteral("DATA"))});
        t->createDataSet();
        t->appendRecord({DbValue(QStringLiteral("PREFEITURA MUNICIPAL DE EXEMPLO")), DbValue(Decimal(123456, 2)),
                         DbValue(9.3e12), DbValue(QDate(2026, 3, 10))});
        t->appendRecord({DbValue(QString(300, u'W')), DbValue(Decimal(-1, 2)), DbValue(-1e19), DbValue()});
        t->appendRecord({DbValue(), DbValue(), DbValue(), DbValue(QDate(2026, 12, 31))});
        return t;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        Report r(ReportTemplate::fromBytes(bytes));
        r.setData(table.get());
        r.setData(QStringLiteral("DADOS"), table.get());
        r.setVariable(QStringLiteral("TITULO"), QStringLiteral("Teste"));
        r.setLimits(ReportLimits{50, 5000});
        (void)r.render();
    } catch (const AppError&) {
        // A refusal with its reason is an answer.
    }
    return 0;
}
