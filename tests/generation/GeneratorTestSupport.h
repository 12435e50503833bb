#pragma once

// Shared by the generator's test programs: one fixture exercise per
// program, scripted modal windows, stand-in writers and the host columns
// that the generator reads on tables other modules' scripts declare.

#include "fixtures/ExerciseFixture.h"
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

    std::optional<EmpresaEscolhida> choice;
    int searches = 0;
    int waitOpened = 0;
    int waitReleased = 0;
    std::vector<QStringList> verifications;
};

// Stand-in writers for some boxes of a layout year: each writes one record
// into its file through the writers' frame, runs an optional action first,
// and the registry gets its previous writers back afterwards.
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

inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace gentest
