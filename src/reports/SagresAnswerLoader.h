#pragma once

#include "reports/SagresListingCatalogue.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class ClientDataSet;

// The hidden field that ties each sub-record to its main row (both tables
// carry it; grids and reports never show it).
extern const QString kSagresLinkField;

// Defines a listing table's fields: one per member (texts are never cut,
// every integer is 64-bit, money is exact), nested members excepted, and
// the hidden link field.
void defineSagresFields(ClientDataSet& table, const std::vector<SagresField>& fields);

// Fills a listing's main table and its nested tables from the body of the
// service's answer, all or nothing: on any failure the tables are left as
// they were and AppError says why (the body is not JSON, is not a list of
// records, or a member does not convert to its field).
//
// Each element of the answer's array is one main row (arrays inside it
// are walked the same way); every field takes the member of its name (the
// court's spelling first where it differs, then the field's own, then
// either without regard to case); a missing member or a JSON null leaves
// it empty; members without a field are ignored. A nested member that is
// an object is one sub-record, an array is a list of them.
class SagresAnswerLoader {
public:
    SagresAnswerLoader(const SagresListing& listing, ClientDataSet& main, const std::vector<ClientDataSet*>& nested);

    // Called every few hundred rows with the rows done and the total; it may
    // throw (Abort) to stop the load, which then changes nothing.
    using Tick = std::function<void(qint64 done, qint64 total)>;
    void load(const QByteArray& body, const Tick& tick = {});

private:
    const SagresListing& m_listing;
    ClientDataSet& m_main;
    std::vector<ClientDataSet*> m_nested;
};
