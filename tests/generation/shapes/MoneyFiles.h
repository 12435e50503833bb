#pragma once

// The money files of every layout year and what each must add up to: a
// total computed from the movement tables alone, by a query of the test's
// own (the file a movement belongs to read from the classification the
// prepared exercise kept, never from a register a shape may have emptied).
//
// The rule a file is held to, whatever shape the exercise has:
// - every amount of its movements of the period is in the file once, or an
//   error row of the run names it with its amount: the file's amounts plus
//   the amounts its error rows keep out add up to the source total, to the
//   cent. The error rows are read as the user gets them: LOG_ERROS.XML as
//   the run saves it, each row's amount read from its text, in the one form
//   the error log writes it (ErrorLog::withAmounts, "VALOR FORA DO
//   ARQUIVO"), never from the program's memory. A file that ends "Gerado com Sucesso" (or
//   "Nenhuma Informação") has no error row, so its amounts alone reach the
//   total; a file refused ("Dados incorretos") is added up as the run wrote
//   it before deleting it (GeneratorDataModule::setRefusedFilesFolder), and
//   must have logged at least one error row.
// - An error row that names no amount (a supplier without CPF, a field the
//   court refuses: the check fails but the record is written all the same)
//   keeps nothing out of the file: it accounts for no money, so a record
//   left out behind such a row breaks the rule. This is stricter than the
//   earlier rule (any error row excused a refused file) and never weaker.
// - The amount an error row names counts as the file counts its records:
//   without sign (a file of reversals adds them up as positive amounts),
//   unless the file adds signed amounts (`signedAmounts`).
// - A movement whose date is NULL is in no period and so in no file: the
//   verification of every run of its entity (of every entity in the
//   consolidated export) names it with its amount
//   (V007, movementsWithoutDate); one dated outside the exercise likewise
//   (V008, movementsOutsideExercise). Its amount counts as named, as an
//   error row's does, only when the verification names that very row (its
//   table and primary key) with that amount; the source total still counts
//   it (its date read as it stood before the shape).
// - A refused file whose error rows name more than its own movements passes
//   only when every amount named beyond them is a movement of the period
//   the source places in another file of the year's set, or in another
//   entity's run (the register that tells the files or the entities apart
//   is the one a shape took away, so the writer refuses the movement in
//   every file it may belong to, naming it with its amount: nothing is
//   lost). Such a row is matched to one movement row (the numbers the row
//   names it by and its amount, each movement row used once), as the
//   undated ones are; what the error rows name for the file's own
//   movements, with its records, still adds up to its total. An amount
//   named beyond that matches no such movement fails (money no movement
//   holds), as does a file that ends "Gerado com Sucesso" with less.
// - No two records of a written file share a court key (the key fields the
//   writer's record table marks, as the court's table keys them), and no key
//   field is written zero-filled or blank (a number, a unit or a year built
//   from a NULL or a missing register row points at nothing).
//
// Where a source total comes from: the movement tables and the
// classification the prepared exercise kept, never a writer's own
// exclusions. A source query names its movement table first (FROM) and its
// parents after (JOIN); before it runs, every table it names is read
// through the copy the prepared exercise kept of it (ZZ_M_<table>, by row):
// a movement is counted when its row still exists, with its amount as it
// stands and every other column (date, links, classification) as it stood
// before the shape; a parent is read from the copy, and a parent row the
// shape added as it is (a commitment stored again with its liquidations
// and payments: those are movements of the host too). So a shape that
// sets a date, a link or a class NULL, or takes a parent row away, does not
// take the movement out of the total the file must reach.

#include "ShapeExercise.h"

#include "generation/MovementsWithoutDate.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace shapes {

// The period a file is checked in: March, as a month's movements are; or
// the period its layout sends it in, where its money is not a month's (the
// budget's initial amounts, the forecast, the register of the commitments
// carried over). :DE and :ATE of the source are the period's first and last
// days, :APOS the day after the last (a date of the period is before it,
// whatever its time of day).
enum class Period {
    March,
    Budget,   // "01 - Orçamento": January's days at the budget's place in the list
    January,  // the month of January
    December, // the month of December
};

// The run a case is checked in: the files of March (Period::March) are
// checked in the month of March, on the day 15/03 (daily mode), in January,
// in December or in the budget period; the others keep their own period.
// Those five run court unit 201001 for its entity, 1; two more run March
// for other entities: court unit 201002 for its entity, 2 (the chamber),
// and the consolidated export (court unit 201001 typed, no entity filter:
// every entity of the database, each record under its own entity's court
// unit). The source totals follow the mode's entities and court unit
// (runEntities). One mode at a time in a program (setRunMode, before the
// case's files).
enum class RunMode { March, Day, January, December, Budget, OtherEntity, Consolidated };
class ShapeRun;
void setRunMode(ShapeRun& run, RunMode mode);
RunMode runMode();
// "day", "January", "December", "budget", "other entity", "consolidated"
// (March: empty), and back.
QString runModeName(RunMode mode);
std::optional<RunMode> runModeNamed(const QString& name);
// Every run mode, March first.
const std::vector<RunMode>& allRunModes();
// What a run mode reads: the court unit typed, its entities (the first is
// the entity typed, whose verifications the run makes) and whether it is
// the consolidated export (no entity filter).
struct RunEntities {
    QString unit;
    std::vector<int> entities;
    bool consolidated = false;
};
RunEntities runEntities(RunMode mode);

struct MoneyFile {
    const char* writer;
    int from;
    int to;
    // The total of the movements of the period (:DE to :APOS) of court unit
    // 201001, in its first column.
    const char* source;
    // The record's amount: the field of this name, or the one its record
    // table adds up (nullptr).
    const char* amount = nullptr;
    // A field that gives the amount's sign ("2": negative), if any.
    const char* sign = nullptr;
    Period period = Period::March;
    // A writer run before this one, whose work this one reads (the journal
    // numbers the entries the accounting entries take), if any.
    const char* first = nullptr;
    // Only the records whose field of this name holds `onlyValue` (a file
    // whose amounts net to nothing, as double entry does, is checked one
    // side at a time: a net total would hide a pair written twice).
    const char* onlyField = nullptr;
    const char* onlyValue = nullptr;
    // The file adds signed amounts (reversals as negative records, or a
    // sign field): an error row's amount counts with its sign.
    bool signedAmounts = false;
    // Checked one side at a time: the sign of the error rows' amounts that
    // belong to the side checked (-1 debit, 1 credit); the others keep
    // money out of the other side. 0: every error row counts.
    int namedSide = 0;
};

const std::vector<MoneyFile>& moneyFiles();
// The money files a layout year writes.
std::vector<const MoneyFile*> moneyFilesOf(int year);

// One movement a source total counts: its table, its primary key, the
// numbers a writer names it by in an error row's id (its commitment's
// number, or its own key and line) and the amount the total counts for it.
struct SourceRow {
    QString table;
    QString key;
    QStringList numbers;
    qint64 cents = 0;
};

// An error row's id and the amount it names.
struct NamedAmount {
    QString id;
    qint64 cents = 0;
};

// Whether a file's amounts add up to its movements (`fileCents`: its
// records and the undated movements the verification names), and how its
// error rows' amounts count: all of them as the file's own (`own`); or, for
// a refused file whose rows name more than that, those that name one of its
// own movements or match no movement at all as its own and those that name
// a movement of another file or entity, each matched to one movement row
// (or to movements of one table its id names together, which add up to its
// amount), set apart (`beyond`). The rows are asked for only then.
struct Tracing {
    bool holds = false;
    qint64 own = 0;
    qint64 beyond = 0;
    QStringList untraced; // the rows that matched no movement, for the failure text
};
Tracing traceNamed(bool refused, qint64 fileCents, qint64 sourceCents, const std::vector<NamedAmount>& named,
                   const std::function<std::vector<SourceRow>()>& ownRows,
                   const std::function<std::vector<SourceRow>()>& otherRows);

// The error rows of one run of several files (one log, the files in the
// order the run writes them), as the files that logged them: a movement
// more than one file refuses is named once in the run (ErrorLog::addShared)
// and the later files' rows point to the file that named it. A pointing row
// names no amount: its file is credited with the movement it refuses (its
// own movement, by the numbers its id names) when the file it points to
// named an amount for the same cause; the file that named it is then held
// to its movements less what the others' rows point to (settlePointers).
struct RunRows {
    struct Named {
        QString file;       // the file's name ("ReceitaOrcamentaria.txt")
        QStringList causes; // the causes its text gives ("A FICHA DA RECEITA 8102 NÃO INFORMA …")
        qint64 cents = 0;
        int log = 0;
    };
    struct Pointer {
        QString from;
        QString to;
        qint64 cents = 0; // the movement's amount, as the pointing file's source holds it
        int log = 0;
    };
    std::vector<Named> named;
    std::vector<Pointer> pointers;
    QSet<QString> writers; // the writers run in the log so far
    int log = 0;           // the log they were run in (one more each time it is emptied)
    int period = -1;       // the period it was run in (Period)
    // The verifications of the movements in no run (V007, V008) of the
    // run's entities, as read after the last writer that wrote to the host
    // (none since: the files of a run read them once).
    std::optional<std::vector<MovementInNoRun>> undated;
    std::optional<std::vector<MovementInNoRun>> outside;
};

// What one file came to after a run.
struct FileCheck {
    QString writer;
    QString only;         // "natureza 1": the side of a file checked one side at a time
    QString period;       // "January", "December": a file checked in a period of its own
    QString status;       // "Gerado com Sucesso", ...
    qint64 fileCents = 0;
    qint64 sourceCents = 0;
    qint64 namedCents = 0;   // the amounts the error rows keep out
    qint64 beyondCents = 0;  // of them, other files' or entities' movements (a refusal only)
    QStringList untraced;    // named rows of a refusal that match no movement
    int errorRows = 0;
    int unnamedRows = 0;     // error rows without an amount
    int pointingRows = 0;    // error rows that point to another file's for their amount
    qint64 pointedCents = 0; // the movements those rows refuse, named by the file they point to
    qint64 claimedCents = 0; // of namedCents, movements other files' rows point here for (settlePointers)
    QString fileName;        // the file's name, as a pointer names it
    int log = 0;             // the log of the run it was checked in (RunRows::log)
    QStringList emptyKeys;   // key fields written zero-filled or blank
    int undatedNamed = 0;    // movements without a date or outside the exercise the verification names (V007, V008)
    QStringList errorSample; // the first error rows, for the failure text
    int records = 0;
    QStringList repeatedKeys;
    QStringList amountTwice; // error rows whose own words name the amount the log's form names
    QString error;        // why the rule does not hold; empty when it does
    QString kind;         // what broke, in short ("sum", "a key twice", "stopped"...)
    QByteArray digest;    // what the writer's record source returned (readDigest)
    // The commitments the written file's records name ("unit|year|budget
    // unit|number", the number without the zeros before it), when it is a
    // file of the exercise's commitments or the register of those carried
    // over (isCommitmentFile); none when the file was refused.
    QStringList commitments;
    // What the records of each of those commitments add up to, in cents.
    std::map<QString, qint64> commitmentCents;
    // The error rows of the file that name an amount, each its id and text
    // with the amount (unsigned), as the log read back gives them: a case
    // holds them to the prepared demo's (refusalKey) and to the movements
    // its shape changed (refusalsOfUnshapedMovements).
    std::vector<NamedAmount> refusals;
    bool holds() const { return error.isEmpty(); }
    // What the file came to, in one line: its status, its amounts, the
    // movements' total and what broke beside the sum.
    QString seen() const;
};

// Runs the file's writer on the run and checks it (see above). With
// `rows`, the file continues the run whose rows it holds (its log is not
// emptied first, unless the file ran in it already or is run in another
// period) and adds its own rows to them.
FileCheck checkFile(ShapeRun& run, const MoneyFile& file, RunRows* rows = nullptr);
// After every file of a run: a file whose error rows name more than its
// movements holds when what they name beyond them is what later files'
// rows point to it for.
void settlePointers(std::vector<FileCheck>& checks, const RunRows& rows);
// The causes an error row's text gives ("<movement>: <cause>, <cause>; O
// REGISTRO NÃO FOI GRAVADO"), without the log's forms.
QStringList causesOf(const QString& erro);

// A commitment is either the exercise's or carried over, by one rule, in
// every run: the files of the exercise's commitments (Empenhos,
// Liquidacao, Pagamentos and their reversals) and the register of the
// commitments carried over (RestosInscritos) never name one commitment
// both, and the register names no commitment of the exercise itself.
// `written` gives, for each of those files a run wrote (by the name
// fileOf gives it: "GerarRestosInscritos in December"), the commitments its
// records name (FileCheck::commitments); the faults found, each with the
// register and the file of the exercise it concerns (none: a commitment of
// the exercise in the register).
bool isCommitmentFile(const QString& writer);
struct CommitmentInBoth {
    QString registerFile;
    QString exerciseFile;
    QString text;
};
std::vector<CommitmentInBoth> commitmentsInBoth(const std::map<QString, QStringList>& written, int year);

// The commitments of the host that share one court key: the court unit of
// their entity (as the entities' register gives it now), their year and
// number (leading zeros and blanks no part of it) and their budget unit,
// each key ("unit|year|number", as FileCheck::commitments writes the three)
// with the host rows (PKEMP) under it. Only the commitments themselves
// (not an annulment nor a reinforcement, which name the commitment they
// change), those that meet `movements` (a condition on the commitment D:
// it has movements of a file's table) when given. Two host rows under one
// court key are two movements: a file that writes a record under such a
// key sent both as one (checkFile).
std::map<QString, QStringList> commitmentsSharingACourtKey(Connection& c, const QString& movements = QString());
// The court key of a FileCheck::commitments entry as that map keys it.
QString courtKeyOf(const QString& writtenCommitment);

// An error row that names an amount, as one text that tells it from every
// other (its id, its text and its amount): the prepared demo's refusals
// of a file are kept so, beside its baseline.
QString refusalKey(const NamedAmount& refusal);

// Of the refusals a case's run made beyond the prepared demo's, those that
// concern no movement row its shape changed or added: a refusal the run on
// the prepared demo does not make must come from the shape. The movements
// the shape reached are the rows of the tables it wrote (`changedTables`)
// that differ from the copies the prepared exercise kept (added, changed,
// or taken away), the rows under such a row (three steps down: a row whose
// column holds what the changed row holds in a column the statements join
// it by, whatever the two are called: an appropriation's commitments by
// their FICHA, an entity's transfers by their origin or destination, an
// account's transfers by their origin account, a law by the client's
// database), and the movements numbered (commitment, liquidation, order,
// appropriation, account: three digits or more) as such a row is (the
// other of two commitments alike). The links are those the equalities of
// the check's source totals and of the writers' record sources tell. A
// refusal concerns them when it names the amount of one of them as a
// file's source counts it, or of several of one table in one source
// together (a record of several movements, a row that names them with
// their sum): never more than they hold, so a refusal of anything else
// fails, however it is worded.
// A source of a host procedure's rows (the register of the commitments
// carried over) counts each row as its commitment: a row is reached when
// the shape reached its commitment or a row that names it (a movement, an
// annulment), or when the procedure gives it otherwise than on the
// prepared demo (a kept run's: what the procedure reads without a key of
// its own is told so, and on a fresh copy such a case is not judged).
// Another file whose source is no sum of one movement table's rows cannot
// tell its movements: its refusals are not judged (`judged` says how many
// were).
// The rows of a table the source totals do not read are told against
// `before` (the prepared demo, read by another attachment while the case's
// transaction is open: a kept run's); without it, a case whose shape wrote
// such a table cannot be told (`told` false, nothing judged), nor one
// whose shape wrote a table no source sums and that is no register judged
// (the appropriations, creditors, decrees, entities, bank accounts, the
// clients' register).
struct UnshapedRefusals {
    std::vector<std::size_t> unshaped; // the places in `refusals` of those the shape does not explain
    int judged = 0;
    bool told = true;
};
UnshapedRefusals refusalsOfUnshapedMovements(ShapeRun& run, Connection* before, const QSet<QString>& changedTables,
                                             const std::vector<std::pair<const MoneyFile*, NamedAmount>>& refusals);

// The run's own account of the movements its files read (RunLedger), as
// the user gets it: after the files of a case, the families of files that
// share one movement table are settled as the run settles them, and the
// error rows that adds to LOG_ERROS.XML (a movement no file sent nor
// refused, or one sent twice) are read back, with the families the run
// could not account for (some of their files not run). `ran` are the
// writers the case ran.
struct RunAccount {
    struct Row {
        QString id;
        QString erro;
        QString solucao;
        qint64 cents = 0;
    };
    std::vector<Row> rows;
    QStringList notAccounted;
};
RunAccount settleRunAccount(ShapeRun& run, const QSet<QString>& ran);
// The writers of the year the run can tick (registered, with a box in the
// layout): the files a family is made of in the run.
QSet<QString> writersOfTheRun(ShapeRun& run);
// Runs a writer of the case's run whose file the check does not hold to
// its movements (a file of a family the run accounts for that is no money
// file of the table).
void runUnchecked(ShapeRun& run, const QString& writer);

// What the writer's record source returns in the file's period (after the
// writer the file runs first, as checkFile reads it: FileCheck::digest), as
// one digest: a mutation that leaves it (and the file's errors) as it was
// changed no row the file reads.
QByteArray readDigest(ShapeRun& run, const MoneyFile& file);
// The writer's record source text in the file's period (empty when the
// writer cannot give it).
QString recordSourceText(ShapeRun& run, const MoneyFile& file);
// Every statement the file's writers (the one run first, then its own)
// prepare while the file is written in its period: its record source, its
// look-ups, its counts and its checks before and after its records.
QStringList statementsOf(ShapeRun& run, const MoneyFile& file);

// The host tables some statements read: every table they name, and every
// table a procedure or view they name reads, through the procedures and
// views it reads in turn (as the database's dependencies tell).
QSet<QString> tablesReadBy(Connection& c, const QStringList& statements);
// What a case changed, as a kept run tells it: the tables its shape wrote
// and, of each, the columns it changed (none: its rows changed, every
// column counts). While set (and until a writer of the case writes to the
// host), the check takes the answer of a statement of its own whose reads
// the case did not change (a source total, a record source's digest, a
// verification) as the prepared demo gave it, instead of asking the engine
// again. Unset (std::nullopt): every statement is asked (a fresh copy, the
// prepared demo's own baseline).
struct CaseChanges {
    QSet<QString> tables;
    std::map<QString, std::optional<QSet<QString>>> columns;
};
void setCaseChanges(std::optional<CaseChanges> changes);

// The words some statements name (columns among them), leaving out what a
// source total reads through the copies the prepared exercise keeps (a row
// that stays is read there as the copy kept it, but for its amounts, which
// the source names again outside): a statement that does not name a column
// reads the same rows whatever that column holds, unless it reads its
// table whole (tablesReadWhole).
QSet<QString> columnsNamedBy(const QStringList& statements);
// The tables some statements read whole, whichever columns they name: those
// a statement selects every column of ("SELECT *", "T.*"), those a
// procedure or view they name reads, and those with a computed column.
QSet<QString> tablesReadWhole(Connection& c, const QStringList& statements);
// What has been written to each table of the database since it was opened
// (rows inserted, updated and deleted, and the version of its columns'
// layout), as the engine counts it: two readings around a change tell the
// tables it changed (changedTables).
QHash<QString, QString> tableWrites(Connection& c);
QSet<QString> changedTables(const QHash<QString, QString>& before, const QHash<QString, QString>& after);

// The rows of the host's tables a file's source counts in a run mode, on
// the prepared exercise as it is (no shape): per table, each row by its
// place in the order of the rows' keys ("#12", as a derived shape names its
// target). The registers are read themselves where the source reads the
// classification's copy of them. The targets the table of cases aims at a
// writer.
std::map<QString, QStringList> rowsReadBy(ShapeRun& run, const MoneyFile& file, RunMode mode);

// The host tables the source totals name (their movement and parent
// tables), and the copies of them the prepared exercise keeps.
QStringList sourceTables(Connection& c);
void snapshotSourceTables(Connection& c);
// The text that decides the copies (part of the prepared exercise's
// version).
QByteArray sourceVersion();

// "R$ 1.234,56" for the failure texts.
QString money(qint64 cents);

} // namespace shapes
