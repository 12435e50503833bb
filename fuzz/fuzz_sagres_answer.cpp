// Fuzz harness: an answer of the court's capture service (the first byte
// picks one of the seventeen listings, the rest is the body) loaded into
// the listing's tables. Every input must load whole or be refused with a
// Portuguese reason, the tables left as they were.

#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"
#include "reports/SagresAnswerLoader.h"
#include "reports/SagresListingCatalogue.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const SagresListing& listing = *sagresListing(data[0] % 17);
    ClientDataSet main(QStringLiteral("CDS"));
    defineSagresFields(main, listing.fields);
    main.createDataSet();
    std::vector<std::unique_ptr<ClientDataSet>> owned;
    std::vector<ClientDataSet*> nested;
    for (const SagresNested& n : listing.nested) {
        auto t = std::make_unique<ClientDataSet>(n.dataSet);
        defineSagresFields(*t, n.fields);
        t->createDataSet();
        nested.push_back(t.get());
        owned.push_back(std::move(t));
    }
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        SagresAnswerLoader(listing, main, nested).load(body);
    } catch (const AppError& e) {
        // Refused: nothing loaded, and never the library's English.
        if (main.recordCount() != 0 || e.message().contains(QStringLiteral("Decimal")))
            std::abort();
    }
    return 0;
}
