#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CourtFileWriter;
class GeneratorDataModule;

// A file writer: writes one court file for the data module's layout year.
using WriterFn = std::function<void(GeneratorDataModule&)>;
// Makes a writer's object for the data module's run without running it, so
// that a tool can read its query and record table (the benchmark drains
// every writer's query; tests run every query of every year).
using WriterMaker = std::function<std::unique_ptr<CourtFileWriter>(GeneratorDataModule&)>;

// The writers by layout year and writer id (the id each year's layout table
// names for a box, e.g. "GerarPagamentos"). The driver looks a box's writer
// up here; a box whose writer is not registered is not written. Writers of
// the one shape register with registerCourtFile (CourtFileWriter.h).
class WriterRegistry {
public:
    struct Entry {
        WriterFn run;
        WriterMaker make;   // empty for a writer that is only a function
    };

    static WriterRegistry& instance();

    void add(int year, const QString& writer, Entry entry);
    void add(int year, const QString& writer, WriterFn fn);
    void add(std::initializer_list<int> years, const QString& writer, const WriterFn& fn);
    // The same writer for every year from..to.
    void addRange(int fromYear, int toYear, const QString& writer, const WriterFn& fn);
    void remove(int year, const QString& writer);
    const Entry* entry(int year, const QString& writer) const;
    const WriterFn* find(int year, const QString& writer) const;
    bool contains(int year, const QString& writer) const { return find(year, writer) != nullptr; }
    // The writer's object for the data module's run; nullptr when the
    // writer is not registered for the module's year or is only a function.
    std::unique_ptr<CourtFileWriter> make(GeneratorDataModule& dm, const QString& writer) const;
    // The writer ids registered for a year, sorted.
    std::vector<QString> writers(int year) const;

private:
    std::map<std::pair<int, QString>, Entry> m_writers;
};

// Registers every family's writers once (idempotent). The driver calls it
// before its first run; each family of writers has its own registration
// function (generation/files/WriterFamilies.h).
void registerAllWriters();
