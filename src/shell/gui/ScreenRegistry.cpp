#include "shell/gui/ScreenRegistry.h"

#include <QHash>

namespace {
QHash<QString, ScreenRegistry::Factory>& table()
{
    static QHash<QString, ScreenRegistry::Factory> t;
    return t;
}
} // namespace

namespace ScreenRegistry {

void add(const QString& className, Factory factory)
{
    table().insert(className, std::move(factory));
}

void remove(const QString& className)
{
    table().remove(className);
}

Factory find(const QString& className)
{
    return table().value(className);
}

} // namespace ScreenRegistry
