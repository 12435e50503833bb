#pragma once

#include "generation/SqlText.h"
#include "platform/db/DbValue.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class FileWriter;
class GeneratorDataModule;
struct RunVariables;

// The run's account of the movements it reads: for every host row a money
// file's record source reads (known by its table and primary key, never by
// how its record writes), what became of it in this run: sent in a file,
// or refused there with its amount. After the files, each family of files
// that shares one movement table (the liquidations and their reversals, of
// the exercise and carried over) lists that table's rows of the period with
// one statement of its own, joined to nothing but what names the row's
// entity and classification; a row that no file of the family sent nor
// refused, or that two files of the family sent, is named in an error row
// with its amount and the files it should have reached, and those files
// end "Dados incorretos". A family whose files were not all ticked cannot
// be accounted for: the run says so (familiesNotAccounted).
//
// One entry per row read: a 64-bit digest of its key and the files that
// sent or refused it, so a large file costs a few bytes a row.
class RunLedger {
public:
    // A family of files that together send each row of one movement table
    // once (the one classification of the movement decides which).
    struct Family {
        const char* name;            // as the run names it to the user
        const char* table;           // the host's table
        QStringList keyColumns;      // its primary key, in order
        QStringList writers;         // the files of the family (writer ids)
        // The period's rows the family answers for: the key columns, the
        // amount as AMOUNT and the row's identity as IDENT (for the error
        // row), with the slots {ENTIDADES} and the period bound as the
        // writers bind them.
        const char* statement;
        // What the statement's slot {RESTOS_DO_ANO} takes in a layout year
        // (the classification the year's layouts differ by); none: no slot.
        QString (*yearPiece)(int year);
        // Where {ENTIDADES} looks for EMPRESA; none: the family's files
        // select by the run's court unit, whatever entities it groups, and
        // so does the statement (:UNIDADE, bound as they bind it).
        const char* entityAlias;
        const char* registerKey;     // the register's key a missing row is told by (with entityAlias)
        const char* idPrefix;        // "LIQUIDACAO"
    };
    static const std::vector<Family>& families();
    // The family that reads `table` in the file of `writer`, if any.
    static const Family* familyOf(const QString& writer);

    // The family's statement for the run's period and entities.
    static SqlText statementOf(const Family& family, GeneratorDataModule& dm);

    // The key of a host row: the table and the values of its key, each as
    // the host holds it (a number as a number, a text without the blanks
    // around it), so that the same row read by two statements is one.
    static quint64 digest(const QString& table, const std::vector<DbValue>& key);

    // A new run: nothing read yet.
    void clear();
    // The file a writer opens in this run (FileWriter just made): its
    // index for note().
    int openFile(const QString& writer, const FileWriter& file, int statusRow);
    // The file of `file` gave up before reading its rows (a register it
    // needs not related): its family cannot be accounted for in this run.
    void gaveUp(int file);
    enum class Fate { Sent, Refused };
    void note(int file, quint64 row, Fate fate);
    // Notes each host row a list of keys names (HostRows::keyList: rows
    // separated by commas, a row's `keyColumns` values by '|'). A list
    // whose item has not as many values as the key is a fault of the
    // record source's text, not of the data.
    static void noteEach(RunLedger& ledger, int file, const QString& table, qsizetype keyColumns,
                         const DbValue& list, Fate fate);

    // After the ticked files: each family whose files all ran is accounted
    // for, its rows without a fate or sent twice named in the error log and
    // its files refused; the families with only some of their files ticked
    // are kept for familiesNotAccounted(), those one of whose files gave up
    // (wrote nothing, as when a register it needs is not related) for
    // familiesGivenUp().
    void settle(GeneratorDataModule& dm, const QSet<QString>& ranWriters, const QSet<QString>& availableWriters);
    // The families the last run could not account for (some of their files
    // not ticked), by name.
    const QStringList& familiesNotAccounted() const { return m_notAccounted; }
    // The families the last run could not account for because one of their
    // files gave up, by name.
    const QStringList& familiesGivenUp() const { return m_givenUp; }

private:
    struct OpenFile {
        QString writer;
        QString fileName;
        QString path;
        int statusRow = -1;
        int seq = 0;
        QString tipo;
        bool refused = false;
        bool gaveUp = false;
    };
    struct Entry {
        quint64 sent = 0;      // bit per file index
        quint64 refused = 0;
    };
    void refuseFile(GeneratorDataModule& dm, OpenFile& f);

    std::vector<OpenFile> m_files;
    QHash<quint64, Entry> m_rows;
    QStringList m_notAccounted;
    QStringList m_givenUp;
};
