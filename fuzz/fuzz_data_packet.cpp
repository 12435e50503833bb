// Fuzz harness: an XML data packet (the court's code tables, the error log
// and the relationship screens' saved tables are read with this reader).
// Every input must load, or be refused with a Portuguese reason that never
// carries the XML reader's English; a packet that loads is written again
// and reads back with the same rows.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetError.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ClientDataSet table(QStringLiteral("PACOTE"));
    try {
        table.loadFromXml(bytes);
    } catch (const DataSetError& e) {
        for (const char* english : {"Expected", "Premature", "Unexpected", "but got", "Invalid"})
            if (e.message().contains(QLatin1String(english)))
                std::abort();
        return 0;
    }
    const int rows = table.recordCount();
    ClientDataSet again(QStringLiteral("PACOTE"));
    again.loadFromXml(table.toXml());
    if (again.recordCount() != rows)
        std::abort();
    return 0;
}
