#pragma once

#include "fixtures/ExerciseFixture.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// An exercise with the expenditure of one commitment of entity 1 (court
// unit 201001) in March of the year: the commitment (123) and a reversal
// (124), a liquidation with an invoice and its reversal, a payment and its
// reversal, two retentions and a retention reversal. Tests change rows with
// exec() before running a writer.
class ExpenditureRun {
public:
    explicit ExpenditureRun(int year);
    ~ExpenditureRun();

    ExerciseFixture& fx() { return m_fx; }
    GeneratorDataModule& dm() { return *m_dm; }
    int year() const { return m_year; }
    void exec(const QString& sql) { m_fx.exec(sql); }

    // The period: the month of March by default; a single day in daily mode.
    void setPeriod(const QDate& first, const QDate& last, bool daily = false);
    void setConsolidated(bool on) { m_dm->vars().wConsolidado = m_setup.consolidated = on; }
    // Runs for another court unit (as typed) and its entities.
    void setCourtUnit(const QString& code, const std::vector<int>& entities)
    {
        m_setup.unit = code;
        m_setup.entities = entities;
        gentest::prepareRun(*m_dm, m_setup);
    }

    // Writes the court's element and sub-element tables of the layout year
    // (elements 30, 39 and 92; the sub-elements given as "EE.SSS").
    void writeCodeTables(const QStringList& subElements = {QStringLiteral("30.001"), QStringLiteral("39.005")});
    void removeCodeTables();

    // Runs one writer ("GerarEmpenhos") and returns the file's lines (without
    // CR LF); an empty list when the file is not there.
    QStringList run(const QString& writer);
    // The file's bytes, as written.
    QByteArray bytes(const QString& fileName) const;
    bool fileExists(const QString& fileName) const;
    QString path(const QString& fileName) const;

private:
    void seed();

    int m_year;
    gentest::RunSetup m_setup;
    ExerciseFixture m_fx;
    QTemporaryDir m_out;
    std::unique_ptr<GeneratorDataModule> m_dm;
};

// A text of exactly n characters: the value padded with blanks (for the
// long text fields of the expected records).
using gentest::pad;
