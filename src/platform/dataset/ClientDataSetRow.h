#pragma once

// The stored form of a row, shared by the table's own sources (not for
// other modules).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/PackedValues.h"

// A row loaded from a packet keeps its values packed (PackedValues) until
// something asks for them as a whole, by reference: then they are unpacked
// for good, and references stay valid as for any row. Reading one value
// (value()) or the whole row into a scratch vector (valuesInto()) leaves
// it packed.
struct ClientDataSet::Row {
    std::vector<DbValue>& values()
    {
        unpack();
        return m_values;
    }
    const std::vector<DbValue>& values() const
    {
        unpack();
        return m_values;
    }
    DbValue value(size_t index) const { return m_packed.isEmpty() ? m_values[index] : m_packed.at(index); }
    // The values, unpacked into `scratch` when the row is packed.
    const std::vector<DbValue>& valuesInto(std::vector<DbValue>& scratch) const
    {
        if (m_packed.isEmpty())
            return m_values;
        scratch = m_packed.unpack();
        return scratch;
    }
    // Packs the values when each has an exact packed form.
    void pack()
    {
        if (!m_packed.isEmpty())
            return;
        m_packed = PackedValues::pack(m_values);
        if (!m_packed.isEmpty())
            std::vector<DbValue>().swap(m_values);
    }
    bool isPacked() const { return !m_packed.isEmpty(); }

    std::vector<DbValue> original; // as read, while the row is modified or deleted
    std::uint64_t sequence = 0;    // when the row entered the change log
    UpdateStatus status = UpdateStatus::Unmodified;
    std::uint32_t storedAt = 0;    // storage position a deleted row had

private:
    void unpack() const
    {
        if (m_packed.isEmpty())
            return;
        m_values = m_packed.unpack();
        m_packed = PackedValues();
    }

    mutable std::vector<DbValue> m_values;
    mutable PackedValues m_packed;
};

// Every byte of the record counts once per row: kept within the allocator's
// 80-byte block, as before rows could be packed.
static_assert(sizeof(void*) != 8 || sizeof(ClientDataSet::Row) <= 72);

#include <QHash>

// Exact look-ups on the same fields repeat (a log checked before every
// append): their rows are kept by key, and the map follows posts and
// deletes; anything else throws it away.
struct ClientDataSet::LocateCache {
    std::vector<int> fields;
    bool noCase = false;
    QHash<QString, std::vector<Row*>> rows;
};
