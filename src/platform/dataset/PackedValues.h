#pragma once

// A row's values packed in one heap block (the table's own storage form, not
// for other modules). A loaded row costs a fraction of its values held one
// by one: numbers and dates as variable-length integers, texts of 8-bit
// characters as their bytes, others as their UTF-16 units, each behind a
// one-byte tag. Unpacking gives back values equal in every respect (type,
// NULL, a null text apart from an empty one, each character).

#include "platform/db/DbValue.h"

#include <cstddef>
#include <memory>
#include <vector>

class PackedValues {
public:
    PackedValues() = default;
    PackedValues(PackedValues&&) noexcept = default;
    PackedValues& operator=(PackedValues&&) noexcept = default;

    // Packs `values`; returns nothing packed (isEmpty) when one of them has
    // no exact packed form (a date and time outside local time, an invalid
    // non-NULL date or time), so the caller keeps them as they are.
    static PackedValues pack(const std::vector<DbValue>& values);

    bool isEmpty() const { return !m_data; }
    size_t count() const;
    std::vector<DbValue> unpack() const;
    // One value, without unpacking the others.
    DbValue at(size_t index) const;
    // Bytes of the block (for measurements and tests).
    size_t byteSize() const;

private:
    std::unique_ptr<unsigned char[]> m_data;
};
