#pragma once

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "platform/services/MessageService.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// One exercise of a layout year with the revenue, transfer and
// extra-budget movements of March (tests/fixtures/seed/revenue), the court's
// code tables of that year, and a generator data module set up for court
// unit 201001 (entity 1), the month of March, without the consolidated
// export. Tests change rows with exec() before running a writer.
class RevenueRun {
public:
    explicit RevenueRun(int year);
    ~RevenueRun();

    ExerciseFixture& fx() { return m_fx; }
    GeneratorDataModule& dm() { return *m_dm; }
    int year() const { return m_year; }
    void exec(const QString& sql) { m_fx.exec(sql); }

    // The period: the month of March by default; a single day in daily mode.
    void setPeriod(const QDate& first, const QDate& last, bool daily = false);
    void setConsolidated(bool on) { m_dm->vars().wConsolidado = on; }

    // A row of the court's plan of accounts.
    struct PlanRow {
        QString codigo;
        QString retencao;
        QString extra;
    };
    static std::vector<PlanRow> defaultPlan();
    // The plan-of-accounts file the layout year reads ("" before 2022).
    static QString planFile(int year);
    // Writes the extra-budget revenue and expense code tables and the year's
    // plan of accounts into the code-table folder.
    void writeCodeTables(const QStringList& revenueCodes = {QStringLiteral("21881010"), QStringLiteral("21881030")},
                         const QStringList& expenseCodes = {QStringLiteral("21881011"), QStringLiteral("21881012")},
                         const std::vector<PlanRow>& plan = defaultPlan());
    void removeCodeTable(const QString& fileName);

    // Runs one writer by its id, as the driver would for its box, and
    // returns its file's lines (without CR LF); empty when there is no file.
    QStringList run(const QString& writer);
    // Runs the boxes of these writers through the data module's run loop.
    GeneratorDataModule::RunOutcome runBoxes(const QStringList& writers);

    QString fileName(const QString& writer) const;   // the layout's name of the file
    QString path(const QString& writer) const;       // wCaminhoPrefixo + name
    bool fileExists(const QString& writer) const;
    QByteArray bytes(const QString& writer) const;
    QStringList lines(const QString& writer) const;

    // The status row of a file (by the start of its caption), nullptr when
    // the run has none.
    const StatusRow* statusRow(const QString& writer) const;
    const std::vector<ErrorLogRow>& errors() { return m_dm->errorLog().rows(); }
    // Every message shown during the run.
    QStringList messages() const;
    // The status labels the writers showed, in order.
    const QStringList& labels() const;

private:
    int m_year;
    ExerciseFixture m_fx;
    QTemporaryDir m_out;
    ScopedScriptedMessages m_messages;
    std::unique_ptr<GeneratorView> m_view;
    std::unique_ptr<GeneratorDataModule> m_dm;
};

// The value padded with blanks on the right to n characters.
QString pad(const QString& value, int n);
// The value with blanks on the left to n characters (right-aligned).
QString right(const QString& value, int n);
QString blanks(int n);
