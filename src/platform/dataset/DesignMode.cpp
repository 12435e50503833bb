#include "platform/dataset/DesignMode.h"

namespace {
bool g_design = false;
bool g_ignorePk = false;
} // namespace

void DesignMode::setArguments(const QStringList& arguments)
{
    const bool design = arguments.size() > 1 && arguments.at(1) == QStringLiteral("design");
    const bool ignore = arguments.size() > 2 && arguments.at(2) == QStringLiteral("ignorapk");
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
