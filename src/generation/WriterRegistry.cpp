#include "generation/WriterRegistry.h"

#include "generation/CourtFileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/files/WriterFamilies.h"

WriterRegistry& WriterRegistry::instance()
{
    static WriterRegistry registry;
    return registry;
}

void WriterRegistry::add(int year, const QString& writer, Entry entry)
{
    m_writers[{year, writer}] = std::move(entry);
}

void WriterRegistry::add(int year, const QString& writer, WriterFn fn)
{
    add(year, writer, Entry{std::move(fn), {}});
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

const WriterRegistry::Entry* WriterRegistry::entry(int year, const QString& writer) const
{
    const auto it = m_writers.find({year, writer});
    return it == m_writers.end() ? nullptr : &it->second;
}

const WriterFn* WriterRegistry::find(int year, const QString& writer) const
{
    const Entry* e = entry(year, writer);
    return e ? &e->run : nullptr;
}

std::unique_ptr<CourtFileWriter> WriterRegistry::make(GeneratorDataModule& dm, const QString& writer) const
{
    const Entry* e = entry(dm.year(), writer);
    if (!e || !e->make)
        return nullptr;
    return e->make(dm);
}

std::vector<QString> WriterRegistry::writers(int year) const
{
    std::vector<QString> out;
    for (const auto& [key, e] : m_writers)
        if (key.first == year)
            out.push_back(key.second);
    return out;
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
