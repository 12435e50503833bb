#pragma once

#include "generation/FileWriter.h"
#include "generation/RecordLayout.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"

#include <QString>
#include <initializer_list>
#include <vector>

class GeneratorDataModule;
class Query;
struct RunVariables;

// What the revenue, transfer and extra-budget writers share: the way they
// run (a writer object per run, its year's edition, hooks before the
// query, per row and after it) and the rules more than one of them uses.
namespace revenue {

// What differs between layout years, one row per group of years.
template <class T>
struct Editions {
    struct Group {
        int from;
        int to;
        T value;
    };
    std::vector<Group> groups;

    Editions(std::initializer_list<Group> g) : groups(g) {}
    const T& at(int year) const;
    std::vector<int> years() const
    {
        std::vector<int> out;
        for (int y = 2020; y <= 2026; ++y)
            for (const Group& g : groups)
                if (y >= g.from && y <= g.to) {
                    out.push_back(y);
                    break;
                }
        return out;
    }
};

// A query text with its bound values. "{NAME}" marks a piece of text the
// writer chooses (fill); values are always bound (:NAME).
struct SqlSource {
    QString sql;
    SqlParams params;

    SqlSource() = default;
    explicit SqlSource(const char* text) : sql(QString::fromUtf8(text)) {}
    SqlSource& fill(const QString& slot, const QString& piece);
    SqlSource& bind(const QString& name, const DbValue& value);
    // :DATAINICIAL and :DATAFINAL, the period's first and last day.
    SqlSource& bindPeriod(const RunVariables& run);
    // The run's entity condition on <alias>.EMPRESA in place of "{slot}".
    SqlSource& fillEntities(const QString& slot, const QString& alias, const RunVariables& run);
};

// What a writer's rules work out for one row.
class RowResult {
public:
    void set(const QString& name, const DbValue& value);
    const DbValue* find(const QString& name) const;
    void fail(const QString& id, const QString& erro, const QString& solucao);
    void skip() { m_skipped = true; }
    bool skipped() const { return m_skipped; }
    struct Error {
        QString id, erro, solucao;
    };
    const std::vector<Error>& errors() const { return m_errors; }
    void clear();

private:
    std::vector<std::pair<QString, DbValue>> m_values;
    std::vector<Error> m_errors;
    bool m_skipped = false;
};

// The progress label, the error rows' sequence and type, and the caption of
// the status row when it differs from the file's name.
struct FileEdition {
    const char* label = "";
    int seq = 0;
    const char* tipo = "";
    const char* caption = "";
};

class Writer {
public:
    virtual ~Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    virtual WriterFile frame() const;
    virtual const RecordLayout& record() const = 0;
    virtual SqlSource recordSource() const = 0;
    virtual bool begin() { return true; }
    virtual void prepare() {}
    virtual void checkRow(const Query&, RowResult&) {}
    virtual void end() {}

protected:
    Writer(GeneratorDataModule& dm, const FileEdition& edition) : m_dm(dm), m_edition(edition) {}
    GeneratorDataModule& dm() const { return m_dm; }
    const RunVariables& run() const;
    int year() const;
    Connection& host() const;
    FileWriter& output() const { return *m_output; }

private:
    friend void runFile(GeneratorDataModule&, const QString&, Writer&);
    GeneratorDataModule& m_dm;
    const FileEdition& m_edition;
    FileWriter* m_output = nullptr;
};

void runFile(GeneratorDataModule& dm, const QString& writerId, Writer& writer);

template <class W, class... Args>
void registerFile(WriterRegistry& registry, const QString& writerId, Args... args)
{
    for (int year : W::years())
        registry.add(year, writerId, [writerId, args...](GeneratorDataModule& dm) {
            W w(dm, args...);
            runFile(dm, writerId, w);
        });
}

template <class T>
const T& Editions<T>::at(int year) const
{
    for (const Group& g : groups)
        if (year >= g.from && year <= g.to)
            return g.value;
    throw std::out_of_range("layout year without an edition");
}

} // namespace revenue
