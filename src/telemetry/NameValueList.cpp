#include "telemetry/NameValueList.h"

qsizetype NameValueList::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < m_pairs.size(); ++i)
        if (m_pairs[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void NameValueList::setValue(const QString& name, const QString& value)
{
    const qsizetype i = indexOf(name);
    if (value.isEmpty()) {
        if (i >= 0)
            m_pairs.removeAt(i);
    } else if (i >= 0) {
        m_pairs[i].second = value;
    } else {
        m_pairs.append({name, value});
    }
}

void NameValueList::add(const QString& name, const QString& value)
{
    m_pairs.append({name, value});
}

QString NameValueList::value(const QString& name) const
{
    const qsizetype i = indexOf(name);
    return i >= 0 ? m_pairs[i].second : QString();
}

bool NameValueList::contains(const QString& name) const
{
    return indexOf(name) >= 0;
}
