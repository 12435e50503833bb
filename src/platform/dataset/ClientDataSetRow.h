#pragma once

// The stored form of a row, shared by the table's own sources (not for
// other modules).

#include "platform/dataset/ClientDataSet.h"

struct ClientDataSet::Row {
    std::vector<DbValue> values;
    std::vector<DbValue> original; // as read, while the row is modified or deleted
    UpdateStatus status = UpdateStatus::Unmodified;
    std::uint64_t sequence = 0;    // when the row entered the change log
    size_t storedAt = 0;           // storage position a deleted row had
};

#include <QHash>

// Exact look-ups on the same fields repeat (a log checked before every
// append): their rows are kept by key, and the map follows posts and
// deletes; anything else throws it away.
struct ClientDataSet::LocateCache {
    std::vector<int> fields;
    bool noCase = false;
    QHash<QString, std::vector<Row*>> rows;
};
