#pragma once

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// One exercise of a layout year holding the demo's carried-over commitments
// of its layouts (tests/fixtures/seed/demo/host/930_carryover.sql up to
// 2022, 940_carryover.sql from 2023, run on its own, dated in the
// exercise's year), the court's sub-element and source-of-funds tables,
// and a generator data module set up as a run of court unit 201001
// (entity 1) for the month of March, without the consolidated export.
//
// The seed's rows that the court rejects (commitments 5091 to 5099 or 6091
// to 6099, all after the 15th) are taken away unless the test asks for
// them.
class CarryOverRun {
public:
    enum class Rejects { Removed, Kept };
    explicit CarryOverRun(int year, Rejects rejects = Rejects::Removed);
    ~CarryOverRun();

    ExerciseFixture& fx() { return m_fx; }
    GeneratorDataModule& dm() { return *m_dm; }
    int year() const { return m_year; }
    void exec(const QString& sql) { m_fx.exec(sql); }

    // The period: the month of March (the default), or one day of it in
    // daily mode.
    void setMonth(int month = 3);
    void setDay(int day, int month = 3);
    void setConsolidated(bool on);
    // Runs for another court unit and its entities.
    void setCourtUnit(const QString& code, const std::vector<int>& entities);

    // The court's code tables the register of commitments carried over
    // reads: the sub-elements of the layout year (element and three-digit
    // sub-element, "EE.SSS"; two digits in 2020) and the sources of funds of
    // every layout year.
    static QStringList defaultSubElements();
    static QStringList defaultSources();
    // The first key of the seed's rejected rows.
    static int rejectedKeys(int year);
    void writeSubElements(const QStringList& rows = defaultSubElements());
    void writeSources(const QStringList& codes = defaultSources());
    void removeCodeTable(const QString& fileName);

    // Runs the writer of one box, as the driver would for that box alone
    // (status list and error log emptied first), and returns its file's
    // lines without CR LF; empty when the file is not there.
    QStringList run(const QString& writer);
    // Runs the boxes of these writers in one run, in box order.
    GeneratorDataModule::RunOutcome runBoxes(const QStringList& writers);

    QString fileName(const QString& writer) const; // the layout's name of the file
    QString path(const QString& writer) const;     // wCaminhoPrefixo + name
    bool fileExists(const QString& writer) const;
    QByteArray bytes(const QString& writer) const;
    QStringList lines(const QString& writer) const;
    // The status row of a file, nullptr when the run has none.
    const StatusRow* statusRow(const QString& writer) const;
    const std::vector<ErrorLogRow>& errors() { return m_dm->errorLog().rows(); }
    // The status labels the writers showed, in order.
    const QStringList& labels() const;

private:
    void prepare(const gentest::RunSetup& s);

    int m_year;
    gentest::RunSetup m_setup;
    std::unique_ptr<QTemporaryDir> m_root; // a copy of the exercise seeded once per program
    ExerciseFixture m_fx;
    QTemporaryDir m_out;
    gentest::LabelRecorder m_view;
    std::unique_ptr<GeneratorDataModule> m_dm;
};

using gentest::blanks;
using gentest::pad;
using gentest::right;

// A file's expected records (sorted before comparing unless the query
// orders them completely).
struct Golden {
    const char* writer;
    int width;
    QStringList lines;
    bool ordered = false;
};
// The lines in order.
QStringList sorted(QStringList lines);
// Runs each file and compares its records, its status and a clean error log.
void checkGolden(CarryOverRun& run, const std::vector<Golden>& expected);

// An expected row of the error log.
struct LogRow {
    int seq;
    const char* tipo;
    const char* id;
    const char* erro;
    const char* solucao;
};
void expectRows(const std::vector<ErrorLogRow>& got, const std::vector<LogRow>& want);
// The file was written with this many records, then deleted.
void expectRejected(CarryOverRun& run, const char* writer, int records);
