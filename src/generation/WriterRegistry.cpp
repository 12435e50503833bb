#include "generation/WriterRegistry.h"

#include "generation/files/WriterFamilies.h"

WriterRegistry& WriterRegistry::instance()
{
    static WriterRegistry registry;
    return registry;
}

void WriterRegistry::add(int year, const QString& writer, WriterFn fn)
{
    m_writers[{year, writer}] = std::move(fn);
}

void WriterRegistry::add(std::initializer_list<int> years, const QString& writer,
                         const WriterFn& fn)
{
    for (int y : years)
        add(y, writer, fn);
}

void WriterRegistry::addRange(int fromYear, int toYear, const QString& writer, const WriterFn& fn)
{
    for (int y = fromYear; y <= toYear; ++y)
        add(y, writer, fn);
}

void WriterRegistry::remove(int year, const QString& writer)
{
    m_writers.erase({year, writer});
}

const WriterFn* WriterRegistry::find(int year, const QString& writer) const
{
    const auto it = m_writers.find({year, writer});
    return it == m_writers.end() ? nullptr : &it->second;
}

void registerAllWriters()
{
    static const bool done = [] {
        WriterRegistry& r = WriterRegistry::instance();
        registerBudgetWriters(r);
        registerExpenditureWriters(r);
        registerRevenueWriters(r);
        registerBankWriters(r);
        registerCarryOverWriters(r);
        registerRegisterWriters(r);
        registerJournalWriters(r);
        return true;
    }();
    (void)done;
}
