#pragma once

#include "generation/files/expenditure/ExpenditureRecord.h"
#include "generation/files/expenditure/ExpenditureTables.h"

#include <QString>
#include <memory>

class GeneratorDataModule;
class Query;

class FileWriter;

// Logs a record the court would reject, through the file's writer frame
// (which marks the file as failed).
class RecordChecks {
public:
    RecordChecks(FileWriter& writer, int seq) : m_writer(writer), m_seq(seq) {}
    // With the file's own sequence and type.
    void fail(const QString& id, const QString& erro, const QString& solucao);
    void fail(int seq, const QString& tipo, const QString& id, const QString& erro,
              const QString& solucao);
    int seq() const { return m_seq; }

private:
    FileWriter& m_writer;
    int m_seq;
};

// What a file does with each row beyond its record table: checks, derived
// values, per-record queries.
class RowRules {
public:
    virtual ~RowRules() = default;
    // Called once, after the record-source query returned its first row.
    virtual void start(GeneratorDataModule& dm, const Query& rows);
    // Works out the row's derived values and runs its checks; false when the
    // row writes no record.
    virtual bool apply(const Query& row, DerivedValues& derived, RecordChecks& checks) = 0;
};

// The rules of a file in a layout year (never null).
std::unique_ptr<RowRules> makeRowRules(ExpenditureFile file, int year);

// Small text helpers of the host suite that the rules use.
namespace ExpenditureText {
// The digits of the text, zeros on the left up to n, the last n kept.
QString CompletaZeros(const QString& texto, int n);
// The last n characters (the whole text when it is not longer).
QString Direita(const QString& texto, int n);
// True when the text is empty or only blanks.
bool EmBranco(const QString& texto);
} // namespace ExpenditureText
