// The tests' helper that drives a modal window: its watch never outlives
// the test that set it.

#include "RelationshipsTestSupport.h"

#include <QDialog>
#include <gtest/gtest-spi.h>

using namespace reltest;

// A watch whose window never came ends with its scope, as a failure of its
// test; a window opened afterwards (later in the test, or in the next test)
// is not driven by it.
TEST(WhenShown, TheWatchEndsWithItsScope)
{
    bool driven = false;
    EXPECT_NONFATAL_FAILURE({ const auto watch = whenShown<QDialog>([&driven](QDialog*) { driven = true; }); },
                            "was never shown");
    QDialog later;
    const auto closer = whenShown<QDialog>([](QDialog* d) { d->reject(); });
    later.exec();
    EXPECT_FALSE(driven);
}
