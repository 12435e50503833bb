#pragma once

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "platform/services/MessageService.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// One exercise of a layout year with the bank accounts, balances,
// reconciliations and transfers of tests/fixtures/seed/bank, and a
// generator data module set up for court unit 201001 (entities 1 and 3:
// the city hall and its health fund), the month of March, without the
// consolidated export. Tests change rows with exec() before running a
// writer.
class BankRun {
public:
    explicit BankRun(int year);
    ~BankRun();

    ExerciseFixture& fx() { return m_fx; }
    GeneratorDataModule& dm() { return *m_dm; }
    int year() const { return m_year; }
    void exec(const QString& sql) { m_fx.exec(sql); }

    // The period: the month of March by default; a single day in daily mode.
    void setPeriod(const QDate& first, const QDate& last, bool daily = false);
    void setMonth(int month);
    void setDay(int month, int day);
    void setConsolidated(bool on) { m_dm->vars().wConsolidado = on; }

    // Runs one writer by its id, as the driver would for its box, and
    // returns its file's lines (without CR LF); empty when there is no file.
    QStringList run(const QString& writer);
    // Runs the boxes of these writers through the data module's run loop.
    GeneratorDataModule::RunOutcome runBoxes(const QStringList& writers);

    QString fileName(const QString& writer) const; // the layout's name of the file
    QString path(const QString& writer) const;     // wCaminhoPrefixo + name
    bool fileExists(const QString& writer) const;
    QByteArray bytes(const QString& writer) const;
    QStringList lines(const QString& writer) const;

    // The status row of a file (by its caption), nullptr when the run has
    // none.
    const StatusRow* statusRow(const QString& writer) const;
    const std::vector<ErrorLogRow>& errors() { return m_dm->errorLog().rows(); }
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
