#pragma once

// Shared by the generator's test programs: one fixture exercise per
// program, scripted modal windows, stand-in writers and the host columns
// that the generator reads on tables other modules' scripts declare.

#include "fixtures/ExerciseFixture.h"
#include "generation/CourtFileWriter.h"
#include "generation/FileWriter.h"
#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorDriver.h"
#include "generation/WriterRegistry.h"
#include "platform/db/Query.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <stdexcept>

namespace gentest {

// Columns the generator reads on tables that the budget and expenditure
// scripts create without them (their scripts run after the generator's),
// and the budget-law amendments (declared by the relationship screens'
// script; kept here for fixtures built without it).
inline void ensureHostColumns(Connection& c)
{
    auto hasColumn = [&c](const char* table, const char* column) {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"
                                       " AND RDB$FIELD_NAME = :C"),
                        {{QStringLiteral("T"), DbValue(table)}, {QStringLiteral("C"), DbValue(column)}})
                   .asInt()
               > 0;
    };
    if (!hasColumn("AUTORCAM", "PK_AUTORCAM"))
        c.executeRaw(QStringLiteral("CREATE TABLE AUTORCAM (PK_AUTORCAM INTEGER NOT NULL PRIMARY KEY, DB INTEGER,"
                                    " LEI VARCHAR(20), TIPOLEI VARCHAR(3), LEI_ORCAMENTO CHAR(1), CODTCE VARCHAR(20))"));
    if (!hasColumn("AUTORCAM", "LEI_ORCAMENTO"))
        c.executeRaw(QStringLiteral("ALTER TABLE AUTORCAM ADD LEI_ORCAMENTO CHAR(1)"));
    if (!hasColumn("AUTORCAM", "CODTCE"))
        c.executeRaw(QStringLiteral("ALTER TABLE AUTORCAM ADD CODTCE VARCHAR(20)"));
}

inline ExerciseFixture& fixture()
{
    static ExerciseFixture* f = [] {
        auto* x = new ExerciseFixture(2026);
        ensureHostColumns(x->host());
        return x;
    }();
    return *f;
}

// Every table a test of the driver may fill, emptied between tests.
inline void clearHostRows()
{
    for (const char* t : {"STUB_CONCILIA", "RATEIO_PAGAMENTO", "ORDPAG", "DESSUB", "DESPES", "DESFOR", "TABCATEC",
                          "DESCON_DETALHE", "DESCON", "CONPLA_ZOBE", "AUTORCAM", "VEICULO", "ICADREQ", "REQUI",
                          "CADEST", "CENTROCUSTO", "DESDIS", "TABUNIDADE", "RECDIS", "VINCODIGO", "TABEMPRESA"})
        fixture().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    fixture().exec(QStringLiteral("UPDATE CADCLI SET MEXER = '2026', FORMATO_EMP = NULL"));
}

// The editions of the court's code tables a layout year's writers read, as
// its layout table names them (the one place that says which edition a
// year reads).
inline const CodeTableEditions& codeTablesOf(int year)
{
    const LayoutTable* l = layoutForYear(year);
    if (!l)
        throw std::invalid_argument("no layout for " + std::to_string(year));
    return l->codeTables;
}

// The court code tables a layout requires, all present.
inline void installCodeTables(const QString& folder, const LayoutTable& layout)
{
    QDir().mkpath(folder);
    for (const QString& t : layout.requiredCodeTables) {
        QFile f(folder + QLatin1Char('/') + t);
        f.open(QIODevice::WriteOnly);
        f.write("<DATAPACKET/>");
    }
}

// Modal windows answered from a script.
class ScriptedDialogs : public GeneratorDialogs {
public:
    bool pesquisarEmpresa(Connection&, EmpresaEscolhida& e) override
    {
        ++searches;
        if (!choice)
            return false;
        e = *choice;
        return true;
    }
    void abrirAguarde() override { ++waitOpened; }
    void liberarAguarde() override { ++waitReleased; }
    void mostrarVerificacoes(const QStringList& lines) override { verifications.push_back(lines); }
    QString escolherPasta(const QString& inicial) override
    {
        folderAsked.push_back(inicial);
        return folder;
    }
    void escolherEditor(const QString& dataFolder) override { editorAsked.push_back(dataFolder); }

    std::optional<EmpresaEscolhida> choice;
    QString folder;                   // the folder chooser's answer (empty: none chosen)
    QStringList folderAsked;          // the folders the chooser was opened on
    QStringList editorAsked;          // the data folders the editor choice was opened for
    int searches = 0;
    int waitOpened = 0;
    int waitReleased = 0;
    std::vector<QStringList> verifications;
};

// Stand-in writers for some boxes of a layout year: each writes one record
// into its file through the writers' frame, runs an optional action first,
// and the registry gets its previous writers back afterwards.
// What the final message adds when some files of a family the run
// accounts for were not ticked (the families by name, as the run says them).
inline QString notAccountedNote(const QString& families)
{
    return QStringLiteral("\r\rNão foi possível conferir se cada movimento lido foi enviado ou recusado em: %1. "
                          "Marque todos os arquivos desses grupos para conferi-los.")
        .arg(families);
}

class ScopedWriters {
public:
    explicit ScopedWriters(int year) : m_year(year) {}
    ~ScopedWriters()
    {
        for (auto& [id, previous] : m_previous) {
            if (previous)
                WriterRegistry::instance().add(m_year, id, *previous);
            else
                WriterRegistry::instance().remove(m_year, id);
        }
    }
    void add(const QString& writer, std::function<void(GeneratorDataModule&)> before = {})
    {
        registerAllWriters();
        if (!m_previous.count(writer)) {
            const WriterFn* old = WriterRegistry::instance().find(m_year, writer);
            m_previous[writer] = old ? std::optional<WriterFn>(*old) : std::nullopt;
        }
        WriterRegistry::instance().add(m_year, writer, [writer, before](GeneratorDataModule& dm) {
            if (before)
                before(dm);
            FileWriter w(dm, {writer, writer + QStringLiteral(" "), 1, QStringLiteral("TESTE")});
            w.beginRows(1);
            w.writeRecord(QStringLiteral("REGISTRO"));
            w.rowDone();
            w.finish();
        });
    }

private:
    int m_year;
    std::map<QString, std::optional<WriterFn>> m_previous;
};

// The records of a court file as written: its lines in Windows-1252, each
// without its CR LF (none for an empty file).
inline QStringList recordsOf(const QByteArray& bytes)
{
    QStringList records;
    if (bytes.isEmpty())
        return records;
    QByteArray body = bytes;
    if (body.endsWith("\r\n"))
        body.chop(2);
    for (const QByteArray& line : body.split('\n'))
        records << Win1252::decode(line.endsWith('\r') ? line.chopped(1) : line);
    return records;
}

// The records of a court file that must end with CR LF (a file that does
// not is a fault of its writer): as recordsOf.
inline QStringList crlfRecordsOf(const QByteArray& bytes)
{
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        throw std::runtime_error("the file does not end with CR LF");
    return recordsOf(bytes);
}

// A file's bytes; empty when it is not there.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Where a writer's amount stands in its records: the field of that name,
// or the one its record table adds up (width 0: no such field).
struct AmountField {
    int offset = 0;
    int width = 0;
};
inline AmountField amountField(GeneratorDataModule& dm, const QString& writer, const QString& field = QString())
{
    const auto w = WriterRegistry::instance().make(dm, writer);
    // Unnamed: the amount the record adds up, or else its one amount.
    for (const unsigned mark : {unsigned(::SumField), unsigned(::AmountField)}) {
        AmountField place;
        for (const RecordField& f : w->record().fields()) {
            if (field.isEmpty() ? (f.marks & mark) != 0 : f.name == field) {
                place.width = f.width;
                return place;
            }
            place.offset += f.width;
        }
    }
    return {};
}

// The name the layout year gives the file of a writer's box.
inline QString fileNameOf(const GeneratorDataModule& dm, const QString& writer)
{
    const FileBox* box = dm.layout().box(dm.layout().boxOfWriter(writer));
    if (!box)
        throw std::runtime_error(("no box for " + writer).toStdString());
    return box->fileName;
}

// Expected records are spelled out by hand with these: the value with
// blanks on the right, or on the left, up to n characters; n blanks.
inline QString pad(const QString& value, int n)
{
    return value + QString(n - value.size(), u' ');
}

inline QString right(const QString& value, int n)
{
    return QString(n - value.size(), u' ') + value;
}

inline QString blanks(int n)
{
    return QString(n, u' ');
}

// A generator view that keeps the status labels the writers show.
class LabelRecorder : public GeneratorView {
public:
    void setStatusLabel(const QString& text) override
    {
        if (!text.isEmpty())
            labels << text;
    }
    QStringList labels;
};

// What a test's run reads "from the window": the output folder, the court
// unit as typed, its entities (the first is the entity of the run), the
// period and the export switches. The court unit's entities are given, not
// looked up: a test's seed may hold entities of other units.
struct RunSetup {
    QString folder;                 // ends with a separator
    QString unit = QStringLiteral("201001");
    std::vector<int> entities{1};
    QString entity;                 // as typed; empty: the first of `entities`
    QDate first;
    QDate last;
    int index = -1;                 // period list index; -1 in daily mode
    bool daily = false;
    bool consolidated = false;
    QString commitmentFormat = QStringLiteral("P");
    QString exercise;               // empty: the layout year
};

// The month of a year as the period list gives it.
inline RunSetup month(RunSetup s, int year, int m)
{
    s.first = QDate(year, m, 1);
    s.last = s.first.addMonths(1).addDays(-1);
    s.index = m + 1;
    s.daily = false;
    return s;
}

// One day in daily mode.
inline RunSetup day(RunSetup s, const QDate& d)
{
    s.first = s.last = d;
    s.index = -1;
    s.daily = true;
    return s;
}

// Prepares the data module's run variables as the driver does once it has
// read the window (prepararExecucao derives the entity list and the file
// names' prefix), with fresh run flags.
inline void prepareRun(GeneratorDataModule& dm, const RunSetup& s)
{
    RunVariables& v = dm.vars();
    v.wCaminho = s.folder;
    v.setUnidadeGestora(s.unit);
    v.wEmpresa = !s.entity.isEmpty() || s.entities.empty() ? s.entity : QString::number(s.entities.front());
    v.wExercicio = s.exercise.isEmpty() ? QString::number(dm.year()) : s.exercise;
    v.wDiario = s.daily;
    v.wConsolidado = s.consolidated;
    v.wFormatoEmpenho = s.commitmentFormat;
    v.setPeriodo(s.first, s.last, s.index);
    v.clearRunFlags();
    v.prepararExecucao(s.entities, dm.layout().ploaPeriodCodeIsMonthYear);
}

// The files in a folder, hidden ones included (a save's temporary file is
// hidden: one left behind is seen).
inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace gentest
