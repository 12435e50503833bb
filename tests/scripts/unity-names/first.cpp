// Two sources of one folder, read by UnityNames.Clashes: each name marked
// "clash" is local to both, each marked "no clash" is not.
#include <QString>

#define LOCAL_MACRO 1        // clash: left defined in both
#define UNDONE_MACRO 2       // no clash: undefined below
#undef UNDONE_MACRO

namespace {

[[maybe_unused]] int helper(int x) // clash (another signature there)
{
    const char* sql = R"SQL(
notLocal(int y)
{)SQL";
    return x + (sql[0] == '{');
}

struct Edition {             // clash
    int member;              // no clash: a member
};

const QString kText = QStringLiteral("}"); // clash

template <class T>
T twice(T v)                 // clash
{
    return v + v;
}

} // namespace

static int counter = 0;      // clash: static
constexpr int kWidth = 8;    // clash: a constant at namespace scope
const char* pointerToConst = "x"; // no clash: an ordinary variable (its own file only)

namespace Shared {
int exported(int);           // no clash: external, one definition
}

int Shared::exported(int v)  // no clash: qualified
{
    return v + counter + kWidth;
}
