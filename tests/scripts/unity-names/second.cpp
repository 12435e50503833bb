// The other source of the pair UnityNames.Clashes reads (first.cpp says how).
#include <QString>

#define LOCAL_MACRO 1

namespace {

using Edition = int;

QString helper(const QString& s) { return s; }

// kText, in a comment, is not a declaration.
const QString kText = QStringLiteral("{");

template <typename T>
T twice(T v)
{
    return v * 2;
}

int notLocal(int y)
{
    return y;
}

} // namespace

static int counter = 1;
constexpr int kWidth = 4;
inline constexpr int kShared = 8; // inline: one definition for the program
const char* pointerToConst2 = "y";
