#pragma once

#include <QList>
#include <QString>
#include <utility>

// An ordered list of name=value pairs, as the usage-statistics hits carry
// their parameters. Names are compared without regard to case. Setting a
// name to an empty value removes it, so an empty parameter is never sent;
// a name keeps the place where it was first set.
class NameValueList {
public:
    using Pair = std::pair<QString, QString>;

    // Sets (or, with an empty value, removes) one name.
    void setValue(const QString& name, const QString& value);
    // Appends a pair as given, even when the name is already there or the
    // value is empty (the event parameters a caller hands over).
    void add(const QString& name, const QString& value);
    QString value(const QString& name) const;
    bool contains(const QString& name) const;

    const QList<Pair>& pairs() const { return m_pairs; }
    bool isEmpty() const { return m_pairs.isEmpty(); }
    qsizetype size() const { return m_pairs.size(); }
    void clear() { m_pairs.clear(); }

private:
    qsizetype indexOf(const QString& name) const;
    QList<Pair> m_pairs;
};
