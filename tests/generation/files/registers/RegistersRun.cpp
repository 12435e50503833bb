/*
 * Seeds a test exercise and drives one file writer through the generator data module, keeping what
 * the run leaves behind. The constructor fills m_fx from a script folder, from the rows below or
 * from the demo; exec and writeSubElementTable add rows and code tables, and must be called before
 * the run that needs them. Each run builds a fresh data module and a temporary output folder over
 * the same m_fx, so seeded rows and code tables carry over from one run to the next.
 */
#include "RegistersRun.h"

#include "generation/GeneratorDataModule.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/GeneratorView.h"
#include "generation/WriterRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace registers {

namespace {

// Keeps the status labels a writer shows.
class RecordingView : public GeneratorView {
public:
    void setStatusLabel(const QString& text) override { labels << text; }
    QStringList labels;
};

// Entities 1 and 2 have the court unit codes 201001 and 201002. Budget unit 02001 and
// appropriation 1 both belong to the first, the one a default Selection asks for.
const char* const kBaseRows[] = {
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC, ENDERECO, DB) "
    "VALUES (1, 'PREFEITURA MUNICIPAL', 201001, '08.765.432/0001-10', 'Rua da Matriz, 100', 1)",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, CGC, ENDERECO, DB) "
    "VALUES (2, 'CÂMARA MUNICIPAL', 201002, '08.765.433/0001-54', 'Praça da Câmara, 1', 1)",
    "INSERT INTO TABUNIDADE (CODLO, CODAUDESP) VALUES ('02001', 201001)",
    "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, FILTROPADRAO) VALUES ('1', '500', NULL)",
    "INSERT INTO DESFOR (CODIF, INSMF, NOME) VALUES (1, '11.222.333/0001-81', 'Fornecedor')",
    "INSERT INTO DESDIS (FICHA, PK_DESDIS, EMPRESA, CODLO, EXTRA, FONCODIGO) VALUES (1, 1, 1, '02001', 'N', '1500')",
    "INSERT INTO DESTINO (COD, EMPRESA) VALUES (1, 1)",
};

} // namespace

RegistersExercise::RegistersExercise(Seed seed, int year) : m_fx(year)
{
    switch (seed) {
    case Seed::Golden:
        ExerciseFixture::runScriptFolder(m_fx.host(), QStringLiteral("seed/registers"));
        break;
    case Seed::Base:
        for (const char* sql : kBaseRows)
            m_fx.exec(QString::fromUtf8(sql));
        break;
    case Seed::Demo:
        m_fx.seedDemo();
        break;
    }
}

void RegistersExercise::exec(std::initializer_list<const char*> statements)
{
    for (const char* sql : statements)
        m_fx.exec(QString::fromUtf8(sql));
}

void RegistersExercise::writeSubElementTable(const QString& fileName, int subWidth, const QStringList& rows)
{
    QString xml = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<DATAPACKET Version=\"2.0\"><METADATA>"
                      "<FIELDS><FIELD attrname=\"ELEMENTO\" fieldtype=\"string\" WIDTH=\"2\"/>"
                      "<FIELD attrname=\"SUB\" fieldtype=\"string\" WIDTH=\"%1\"/>"
                      "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"100\"/></FIELDS><PARAMS/></METADATA><ROWDATA>")
                      .arg(subWidth);
    for (const QString& r : rows) {
        // "30.001" gives ELEMENTO 30 and SUB 001. value() returns an empty string for a missing
        // part, so a row without a dot gets an empty SUB.
        const QStringList parts = r.split(u'.');
        xml += QStringLiteral("<ROW ELEMENTO=\"%1\" SUB=\"%2\" DESCRICAO=\"SUBELEMENTO\"/>").arg(parts.value(0), parts.value(1));
    }
    xml += QStringLiteral("</ROWDATA></DATAPACKET>\n");
    QFile f(m_fx.tablesFolder() + fileName);
    // ASSERT_TRUE leaves only this function, so the calling test carries on after the failure; it
    // also needs the function to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << fileName.toStdString();
    f.write(xml.toUtf8());
}

Result RegistersExercise::run(int layoutYear, const QString& writer, const Period& period, const Selection& selection)
{
    registerAllWriters();
    Result r;
    QTemporaryDir out;
    // The layout year is independent of the exercise year in m_fx: the 2024 layout can run over
    // 2026 rows.
    auto dm = createGeneratorDataModule(layoutYear, m_fx.host());
    dm->setDataFolder(out.path());
    dm->setCodeTablesFolder(m_fx.tablesFolder());
    RecordingView view;
    dm->setView(&view);

    dm->vars() = RunVariables();
    gentest::RunSetup setup;
    setup.folder = out.path() + u'/';
    setup.unit = selection.unidade;
    setup.entities = selection.entities;
    setup.entity = selection.empresa;
    setup.consolidated = selection.consolidated;
    setup.first = period.first;
    setup.last = period.last;
    setup.index = period.index;
    setup.daily = period.index == -1;
    setup.exercise = QString::number(m_fx.year());
    gentest::prepareRun(*dm, setup);
    // Cleared after prepareRun, so r.errors holds only what is logged from here on.
    dm->resetErrorLog();

    const int box = dm->layout().boxOfWriter(writer);
    // A writer the layout lacks gives a test failure and a default Result. view is declared after
    // dm and is destroyed before it, so both exits detach it first.
    if (box < 0) {
        ADD_FAILURE() << writer.toStdString() << " has no box in the " << layoutYear << " layout";
        dm->setView(nullptr);
        return r;
    }
    dm->runWriters({box});

    r.statusRows = dm->statusList().count();
    if (r.statusRows > 0) {
        const StatusRow& row = dm->statusList().at(0);
        r.caption = row.caption;
        r.state = row.state;
        r.linhas = row.linhas;
    }
    // The file on disk has the layout's name (the status caption may spell
    // its extension otherwise).
    QFile f(dm->vars().wCaminhoPrefixo + dm->layout().box(box)->fileName);
    // Kept apart from the records, since an empty file exists yet has no lines. The content is
    // read here because the folder is deleted when out goes out of scope.
    r.exists = f.exists();
    if (f.open(QIODevice::ReadOnly)) {
        r.bytes = f.readAll();
        r.lines = gentest::recordsOf(r.bytes);
    }
    r.errors = dm->errorLog().rows();
    r.labels = view.labels;
    dm->setView(nullptr);
    return r;
}

} // namespace registers
