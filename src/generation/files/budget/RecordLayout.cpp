/*
 * Decides from the index of the period list whether a field is written, and adds up the widths of
 * those written: one table, several record lengths.
 */
#include "generation/files/budget/RecordLayout.h"

namespace budget {

bool isWritten(When when, int periodIndex)
{
    switch (when) {
    case When::Always: return true;
    case When::IndexAtLeast1: return periodIndex >= 1;
    case When::IndexIs1: return periodIndex == 1;
    }
    return true;
}

int recordLength(const RecordTable& table, int periodIndex)
{
    int n = 0;
    for (const Field& f : table)
        if (isWritten(f.when, periodIndex))
            n += f.width;
    return n;
}

} // namespace budget
