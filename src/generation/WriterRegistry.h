#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

class GeneratorDataModule;

// A file writer: writes one court file for the data module's layout year.
using WriterFn = std::function<void(GeneratorDataModule&)>;

// The writers by layout year and writer id (the id each year's layout table
// names for a box, e.g. "GerarPagamentos"). The driver looks a box's writer
// up here; a box whose writer is not registered is not written.
class WriterRegistry {
public:
    static WriterRegistry& instance();

    void add(int year, const QString& writer, WriterFn fn);
    void add(std::initializer_list<int> years, const QString& writer, const WriterFn& fn);
    // The same writer for every year from..to.
    void addRange(int fromYear, int toYear, const QString& writer, const WriterFn& fn);
    void remove(int year, const QString& writer);
    const WriterFn* find(int year, const QString& writer) const;
    bool contains(int year, const QString& writer) const { return find(year, writer) != nullptr; }

private:
    std::map<std::pair<int, QString>, WriterFn> m_writers;
};

// Registers every family's writers once (idempotent). The driver calls it
// before its first run; each family of writers has its own registration
// function (generation/files/WriterFamilies.h).
void registerAllWriters();
