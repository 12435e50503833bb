#include "generation/files/ContractingNature.h"

#include <optional>

namespace {

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

bool contractingNatureRequired(const QString& grupo, const QString& elemento, const QString& sub)
{
    const std::optional<int> elem = wholeNumber(elemento);
    if (!elem)
        return true;
    if ((*elem >= 30 && *elem <= 39) || *elem == 51 || *elem == 52)
        return true;
    const std::optional<int> g = wholeNumber(grupo);
    if (!g)
        return true;
    if ((*g == 3 || *g == 4) && (*elem == 92 || *elem == 93)) {
        const std::optional<int> s = wholeNumber(sub);
        return !s || *s < 106 || *s > 111;
    }
    return false;
}
