#include "platform/dataset/DesignMode.h"

namespace {
bool g_design = false;
bool g_ignorePk = false;
} // namespace

void DesignMode::setArguments(const QStringList& arguments)
{
    // arguments[0] is the program; the switch is the second and third
    // argument proper, after whatever the suite passes first.
    const bool design = arguments.size() > 2 && arguments.at(2) == QStringLiteral("design");
    const bool ignore = arguments.size() > 3 && arguments.at(3) == QStringLiteral("ignorapk");
    set(design, ignore);
}

void DesignMode::set(bool design, bool ignorePk)
{
    g_design = design;
    g_ignorePk = ignorePk;
}

bool DesignMode::design()
{
    return g_design;
}

bool DesignMode::ignorePk()
{
    return g_ignorePk;
}

bool DesignMode::relaxedKeys()
{
    return !g_design || g_ignorePk;
}

bool DesignMode::isSurrogateKeyName(const QString& name, bool upperCaseFirst)
{
    return (upperCaseFirst ? name.toUpper() : name).startsWith(QStringLiteral("PK_"));
}

bool DesignMode::isClientDbName(const QString& name)
{
    return name.toUpper().trimmed() == QStringLiteral("DB");
}
