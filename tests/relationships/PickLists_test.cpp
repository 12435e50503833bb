/*
 * Checks the pick lists through which a relationship screen chooses one of the court's codes: the
 * tables behind them, the searches, and the windows worked by keyboard and mouse. A data module
 * reads the list's table from a folder, filters it by code and description and leaves the result
 * in cdsDados, which the window shows in its grid. escolheDaLista opens such a window over a row
 * of the calling screen and writes the chosen code into the named field. Each folder is a
 * temporary directory, so whether a table exists there is decided by the test itself.
 */
#include "RelationshipsTestSupport.h"

#include "controls/TDBGrid.h"
#include "controls/TextFit.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "relationships/ListaRetencao.h"
#include "relationships/TDM_Lista.h"
#include "relationships/TDM_ListaOrc.h"
#include "relationships/gui/PickList.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFListaOrc.h"
#include "relationships/gui/TFListaRetencao.h"
#include "support/DesktopFonts.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

// Walks the whole data set and puts the cursor back afterwards, so a test can compare the codes
// and still check which row the search left current. The codes are trimmed because CODIGO can be a
// fixed-length text padded with blanks.
QStringList codes(ClientDataSet& ds)
{
    QStringList list;
    // A data set that was never opened gives an empty list, which then fails the comparison
    // instead of raising an error in the walk.
    if (!ds.isActive())
        return list;
    const int keep = ds.currentRow();
    for (ds.first(); !ds.eof(); ds.next())
        list << ds.fieldByName(QStringLiteral("CODIGO")).asString().trimmed();
    // A negative index means there was no current row to return to; the cursor then stays where
    // the walk ended.
    if (keep >= 0)
        ds.moveTo(keep);
    return list;
}

QString folderOf(const QTemporaryDir& d)
{
    // The slash at the end is required: the callers append a file name directly, as in
    // folderOf(dir) + "ZUDAZ_VEICULO_2024.XML".
    return d.path() + u'/';
}

// The demo's sample of the court's budget-revenue table: synthetic accounts
// (ESCRITURADA "N") above the analytic ones, the deductions under 9.
void copyRevenueTable(const QString& folder)
{
    // ZOBE_FIXTURES_DIR has to be a string literal, since it is joined to the path at compile
    // time. QFile::copy does not overwrite, so the folder must not hold the table yet.
    QFile::copy(QStringLiteral(ZOBE_FIXTURES_DIR "/seed/demo/tables/ZUDAZ_RECEITAORC_2016.XML"),
                folder + TDM_ListaOrc::nomeArquivo());
}

} // namespace

// The three tables the list keeps itself are written when missing, with
// two fixed texts of 256 characters, and read back in the court's order.
TEST(PickList, CreatesItsThreeTablesWhenMissing)
{
    // One folder serves the three cases; their file names differ, so each case still starts
    // without its own table.
    QTemporaryDir dir;
    struct Case {
        const char* lista;
        const char* file;
        QStringList codes;
        const char* firstDescription;
    } cases[] = {
        {"09", "ZUDAZ_RECEITAEXT_2014.XML", {"10000014", "10000015", "10000016", "10000017"}, "Consignações"},
        {"10", "ZUDAZ_DESPESAEXT_2014.XML", {"20000010", "20000011", "20000012", "20000017", "20000018", "20000019"},
         "Restos a Pagar"},
        {"37", "ZUDAZ_OBJMILENIO_2014.XML", {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         "Acabar com a Fome e a Miséria"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lista);
        const QString file = folderOf(dir) + QString::fromLatin1(c.file);
        // Without this check a file left in the folder would make the existence test after the
        // search meaningless.
        ASSERT_FALSE(QFile::exists(file));
        TDM_Lista dm(folderOf(dir));
        // LISTA selects the table, so it has to be set before the search.
        dm.LISTA = QString::fromLatin1(c.lista);
        dm._pesquisar(QString(), QString());
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(codes(dm.cdsDados), c.codes);
        // The search leaves the first row current, and codes() has put the cursor back there after
        // its walk.
        EXPECT_EQ(dm.cdsDados.recNo(), 1);

        // Read back as any data packet.
        ClientDataSet back;
        // Loading the file into a separate data set checks what was written to disk, not what the
        // data module still has in memory.
        back.loadFromFile(file);
        ASSERT_EQ(back.fieldCount(), 2);
        for (const char* name : {"CODIGO", "DESCRICAO"}) {
            const FieldDef& d = back.fieldDef(QString::fromLatin1(name));
            EXPECT_EQ(d.type, FieldType::FixedString);
            EXPECT_EQ(d.size, 256);
            EXPECT_FALSE(d.required);
        }
        EXPECT_EQ(codes(back), c.codes);
        back.first();
        EXPECT_EQ(back.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed(),
                  QString::fromUtf8(c.firstDescription));
        // The rows are stored as plain data, not as insertions still pending in the change log.
        EXPECT_EQ(back.changeCount(), 0);

        // The next search reads the file as it stands now.
        back.appendRecord({DbValue(QStringLiteral("99999999")), DbValue(QStringLiteral("Incluída pelo teste"))});
        // Merging first makes the added row part of the data, so the file is saved without a
        // change log.
        back.mergeChangeLog();
        back.saveToFile(file);
        dm._pesquisar(QString(), QString());
        // The same data module searches again: list 09 goes from 4 rows to 5, which it could not
        // do if it kept the rows of its first search.
        EXPECT_EQ(codes(dm.cdsDados).size(), c.codes.size() + 1);
    }
}

TEST(PickList, FilesTheSuiteInstallsMustBeThere)
{
    // The folder starts empty, so neither table can be found.
    QTemporaryDir dir;
    struct Case {
        const char* lista;
        const char* text;
    } cases[] = {
        {"01", "Não foi encontrado o arquivo \"ZUDAZ_FONTE_RECURSO_2019.XML\"! Verifique!"},
        {"24", "Arquivo XML não encontrado, faça o Download do Módulo:\r\rArquivos Auxiliares (Morvex)\r\r"
               "Instale a Atualização "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lista);
        TDM_Lista dm(folderOf(dir));
        dm.LISTA = QString::fromLatin1(c.lista);
        try {
            dm._pesquisar(QString(), QString());
            // FAIL returns from the test at once; it does not throw, so the handler below cannot
            // mistake it for the expected error.
            FAIL() << "no error";
        } catch (const AppError& e) {
            // The message ends with the full path that was tried, taken from the data module
            // itself because the temporary folder has a different name on each run.
            EXPECT_EQ(e.message(), QString::fromUtf8(c.text) + QStringLiteral("\r\rArquivo procurado: ") + dm.arquivo());
        }
        EXPECT_FALSE(dm.cdsDados.isActive());
        EXPECT_FALSE(QFile::exists(dm.arquivo())); // never created
    }
    // A file that is no data packet says which file and why.
    QFile bad(folderOf(dir) + QStringLiteral("ZUDAZ_VEICULO_2024.XML"));
    // The name must be the one list 24 looks for; under another name the search would report a
    // missing file, not an unreadable one.
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("<html>not a packet</html>");
    // Closing flushes the text to disk before the search opens the file.
    bad.close();
    TDM_Lista dm(folderOf(dir));
    dm.LISTA = QStringLiteral("24");
    try {
        dm._pesquisar(QString(), QString());
        FAIL() << "no error";
    } catch (const AppError& e) {
        // Only the beginning is compared, up to the colon; what follows is the reader's own
        // reason.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A tabela do TCE \"%1\" não pôde ser lida: ").arg(bad.fileName())))
            << e.message().toStdString();
    }
    // A list number that has no table is refused with an AppError as well.
    dm.LISTA = QStringLiteral("77");
    EXPECT_THROW(dm._pesquisar(QString(), QString()), AppError);
}

TEST(PickList, SearchByCodeAndDescription)
{
    QTemporaryDir dir;
    // One data module runs all the cases, so a search must replace the rows and the filter of the
    // one before, also when LISTA changes between them.
    TDM_Lista dm(folderOf(dir));
    // The code matches from its start and the description anywhere, and both must hold. "2000001"
    // finds the six codes of list 10, which all begin with it; "20000017" with "dep" finds none,
    // although that code exists.
    struct Case {
        const char* lista;
        const char* codigo;
        const char* descricao;
        QStringList expected;
    } cases[] = {
        {"10", "", "", {"20000010", "20000011", "20000012", "20000017", "20000018", "20000019"}},
        {"10", "2000001", "", {"20000010", "20000011", "20000012", "20000017", "20000018", "20000019"}},
        {"10", "", "débitos", {"20000012"}},      // any case
        {"10", "", "o", {"20000010", "20000011", "20000012", "20000017", "20000018", "20000019"}},
        {"10", "20000017", "dep", {}},
        {"09", "9", "", {}},                      // the codes that begin with 9: none
        {"37", "9", "", {"9"}},                   // a goal's code
        {"37", "", "saúde", {"5"}},
        {"37", "", "d'a", {}},                    // a quote is only a character
    };
    for (const Case& c : cases) {
        // The first operand has to be a std::string, because two plain character pointers cannot
        // be added.
        SCOPED_TRACE(std::string(c.lista) + " " + c.codigo + " " + c.descricao);
        dm.LISTA = QString::fromLatin1(c.lista);
        dm._pesquisar(QString::fromUtf8(c.codigo), QString::fromUtf8(c.descricao));
        EXPECT_EQ(codes(dm.cdsDados), c.expected);
    }
    // Nothing deletes a row of a list.
    dm.LISTA = QStringLiteral("10");
    dm._pesquisar(QString(), QString());
    // The deletion is stopped by Abort before the row goes, so the six rows are still there.
    EXPECT_THROW(dm.cdsDados.deleteRecord(), Abort);
    EXPECT_EQ(dm.cdsDados.recordCount(), 6);
}

TEST(RevenuePickList, SearchAndTheSyntheticAccounts)
{
    QTemporaryDir dir;
    TDM_ListaOrc dm(folderOf(dir));
    try {
        dm._Pesquisar(QString(), QString());
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro, Arquivo não Encontrado!\r\rArquivo procurado: ")));
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("ZUDAZ_RECEITAORC_2016.XML")));
    }
    copyRevenueTable(folderOf(dir));

    // The result tells where the focus belongs next: on the code when none was given, on the
    // description once a code has been searched.
    EXPECT_EQ(dm._Pesquisar(QString(), QString()), TDM_ListaOrc::Foco::Codigo);
    EXPECT_EQ(dm.cdsDados.recordCount(), 14);
    EXPECT_EQ(dm._Pesquisar(QStringLiteral("9"), QString()), TDM_ListaOrc::Foco::Descricao);
    // The code is a prefix here too: "9" brings the deductions, with the synthetic 9000000000
    // first.
    EXPECT_EQ(codes(dm.cdsDados), (QStringList{"9000000000", "9171511100", "9172150100"}));
    dm._Pesquisar(QStringLiteral("17"), QString());
    EXPECT_EQ(codes(dm.cdsDados), (QStringList{"1700000000", "1711511100", "1721500100", "1751500100"}));
    // Both filters apply: of the four accounts under 17, only 1751500100 has the word in its
    // description.
    dm._Pesquisar(QStringLiteral("17"), QStringLiteral("fundeb"));
    EXPECT_EQ(codes(dm.cdsDados), (QStringList{"1751500100"}));
    dm._Pesquisar(QString(), QStringLiteral("FUNDEB"));
    EXPECT_EQ(codes(dm.cdsDados), (QStringList{"1751500100", "9171511100", "9172150100"}));

    // A synthetic account cannot be chosen: the list refuses to close on it.
    ScopedScriptedMessages msgs;
    dm._Pesquisar(QStringLiteral("9"), QString());
    // The first row is 9000000000, the synthetic account; the next one, 9171511100, is analytic
    // and lets the list close.
    dm.cdsDados.first();
    EXPECT_FALSE(dm._Close());
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Conta Sintética não pode ser Relacionada!")});
    dm.cdsDados.next();
    EXPECT_TRUE(dm._Close());
}

TEST(RevenuePickList, WindowStaysOpenOnASyntheticAccount)
{
    ScopedScriptedMessages msgs;
    QTemporaryDir dir;
    copyRevenueTable(folderOf(dir));
    // This data set plays the part of the screen's row: one text field and one record with no
    // value, into which the chosen code is written.
    ClientDataSet row(QStringLiteral("QRRECDIS"));
    row.addField(FieldDef::text(QStringLiteral("COD_TCE"), 20));
    row.createDataSet();
    row.appendRecord({DbValue()});

    TFListaOrc lista(folderOf(dir));
    // The steps are registered before escolheDaLista is called, because the list opens and closes
    // inside that call.
    const auto watch228 = whenShown<TFListaOrc>([&msgs](TFListaOrc* w) {
        EXPECT_EQ(w->pNome->text(), QStringLiteral("Receita Orçamentária"));
        w->edCodigo->setFocus();
        typeHere(QStringLiteral("9"));
        key(Qt::Key_Return);
        // Enter ran the search and, since a code was given, moved on to the description box.
        EXPECT_EQ(QApplication::focusWidget(), w->edPesquisa);
        key(Qt::Key_Down); // to the grid, on the synthetic deduction account
        EXPECT_EQ(QApplication::focusWidget(), w->DBGrid1);
        // Escape and Enter both go through the same refusal, hence the window still open after
        // each one and two messages in all.
        key(Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        key(Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(msgs->texts().count(QStringLiteral("Conta Sintética não pode ser Relacionada!")), 2);
        // One row down is 9171511100, which Enter can choose; that code must then be in COD_TCE.
        key(Qt::Key_Down);
        key(Qt::Key_Return);
    });
    EXPECT_TRUE(escolheDaLista(lista, QStringLiteral("Receita Orçamentária"), QString(), row, QStringLiteral("COD_TCE")));
    EXPECT_EQ(row.fieldByName(QStringLiteral("COD_TCE")).asString(), QStringLiteral("9171511100"));
}

TEST(RetentionPickList, FiveTypesThenEightFrom2026)
{
    ClientDataSet ds;
    preencheListaRetencao(ds, 2025);
    EXPECT_EQ(codes(ds), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(ds.recNo(), 5); // the last row appended is the current one
    // Filling the same data set again replaces its rows: the result is 1 to 8, not the five old
    // rows followed by eight new ones.
    preencheListaRetencao(ds, 2026);
    EXPECT_EQ(codes(ds), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    ds.last();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed(),
              QStringLiteral("Consignação em Favor de Regime Próprio de Previdência de outro Ente da Federação"));
    // One character is enough for the codes, which are single digits.
    EXPECT_EQ(ds.fieldDef(QStringLiteral("CODIGO")).size, 1);

    TFListaRetencao lista(2026);
    lista.abrir();
    EXPECT_EQ(lista.DBGrid1->model()->rowCount(), 8);
    // Grid rows count from zero, so index 7 is the eighth row, the last one appended.
    EXPECT_EQ(lista.DBGrid1->currentIndex().row(), 7);
    EXPECT_EQ(lista.lblStatus->text(), QStringLiteral("TIPO DE RETENÇÃO"));
    EXPECT_THROW(lista.cdsDados.deleteRecord(), Abort);
    EXPECT_EQ(lista.cdsDados.recordCount(), 8);
}

// The protocol of the relationship screens: the list shows the title and the
// current value, and the code chosen goes into the screen's row; giving up,
// or a list that cannot be read, changes nothing.
TEST(PickListProtocol, ChosenCodeGoesIntoTheScreensRow)
{
    ScopedScriptedMessages msgs;
    QTemporaryDir dir;
    ClientDataSet row(QStringLiteral("QRRECDIS"));
    row.addField(FieldDef::text(QStringLiteral("CODTCE"), 20));
    row.createDataSet();
    row.appendRecord({DbValue(QStringLiteral("10000014"))});
    // With the starting value merged, the change count read later covers the choice alone.
    row.mergeChangeLog();

    {
        TFLista lista(folderOf(dir));
        lista.LISTA = QStringLiteral("09");
        // Of the four rows the search leaves one, 10000016, and a double click on its description
        // chooses it. visualRect gives viewport coordinates, so the click is sent to the viewport
        // and not to the grid.
        const auto watch286 = whenShown<TFLista>([](TFLista* w) {
            EXPECT_EQ(w->lblStatus->text(), QStringLiteral("10000014 - Consignações"));
            EXPECT_EQ(w->DBGrid1->model()->rowCount(), 4);
            w->edPesquisa->setFocus();
            typeHere(QStringLiteral("depósitos"));
            key(Qt::Key_Return);
            EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);
            key(Qt::Key_Down);
            QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {},
                               w->DBGrid1->visualRect(w->DBGrid1->model()->index(0, 1)).center());
        });
        EXPECT_TRUE(escolheDaLista(lista, QStringLiteral("Receita Extra"), QStringLiteral("10000014 - Consignações"),
                                   row, QStringLiteral("CODTCE")));
    }
    EXPECT_EQ(row.fieldByName(QStringLiteral("CODTCE")).asString(), QStringLiteral("10000016"));
    // The choice is one pending change in the row; nothing has merged it yet.
    EXPECT_EQ(row.changeCount(), 1);

    {
        TFLista lista(folderOf(dir));
        lista.LISTA = QStringLiteral("09");
        const auto watch306 = whenShown<TFLista>([](TFLista* w) {
            // The row is moved before giving up, so a choice written by mistake on Escape would
            // show in CODTCE.
            key(Qt::Key_Down);
            key(Qt::Key_Escape);
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_FALSE(escolheDaLista(lista, QStringLiteral("Receita Extra"), QString(), row, QStringLiteral("CODTCE")));
    }
    EXPECT_EQ(row.fieldByName(QStringLiteral("CODTCE")).asString(), QStringLiteral("10000016"));

    // The sources of funds are not installed: nothing is shown, nothing changes.
    TFLista fontes(folderOf(dir));
    fontes.LISTA = QStringLiteral("01");
    // The error leaves escolheDaLista as an exception before the window is shown, and no message
    // box appears on the way.
    EXPECT_THROW(escolheDaLista(fontes, QStringLiteral("Fontes"), QString(), row, QStringLiteral("CODTCE")), AppError);
    EXPECT_FALSE(fontes.isVisible());
    EXPECT_EQ(row.fieldByName(QStringLiteral("CODTCE")).asString(), QStringLiteral("10000016"));
    EXPECT_TRUE(msgs->shown().empty());

    // The help box of the lists.
    fontes.spHelp->click();
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->last()->title, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(msgs->last()->text, QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\r\r"
                                                 "Arquivos Auxiliares (Morvex)\r\rInstale o Aplicativo "));
}

// The court's codes of a list read whole, in the usual font and in a larger
// desktop font: the demo's extra-budget expense codes differ only in their
// last digits.
TEST(PickList, CodesReadWholeInTheDesktopsFont)
{
    ScopedScriptedMessages msgs;
    QTemporaryDir dir;
    // With this file in place the list does not create its own table: the codes expected below are
    // those of the fixture, not 20000010 and its followers.
    QFile::copy(QStringLiteral(ZOBE_FIXTURES_DIR "/seed/demo/tables/ZUDAZ_DESPESAEXT_2014.XML"),
                folderOf(dir) + QStringLiteral("ZUDAZ_DESPESAEXT_2014.XML"));
    for (const DesktopFont& c : desktopFonts()) {
        SCOPED_TRACE(c.name);
        const ScopedApplicationFont font(c.font);
        // The window is built after the font is set, so its columns are measured with that font.
        TFLista lista(folderOf(dir));
        lista.LISTA = QStringLiteral("10");
        lista.show();
        lista.abrir();
        // Pending layout and resize events have to run before the column widths are read.
        QApplication::processEvents();
        const QStringList todos = codes(lista.dm()->cdsDados);
        ASSERT_EQ(todos, (QStringList{"21881011", "21881012", "21881021", "21881031"}));
        for (const QString& codigo : todos)
            EXPECT_GE(lista.DBGrid1->columnWidth(0), TextFit::cellWidth(*lista.DBGrid1, codigo)) << codigo.toStdString();
        // The header's own title must fit in the column as well, not only the codes.
        EXPECT_GE(lista.DBGrid1->columnWidth(0), lista.DBGrid1->horizontalHeader()->sectionSizeHint(0));
    }
}

// The list is worked from the keyboard at once: it opens with the focus in
// its rows; the arrows move from row to row; typing goes to the rows'
// search (by the start of a code, or of a description) as it is typed;
// Enter on a focused button presses it, Enter in the rows chooses one.
TEST(PickList, WorkedFromTheKeyboardAtOnce)
{
    const PatientTyping typing;
    ScopedScriptedMessages msgs;
    QTemporaryDir dir;
    ClientDataSet row(QStringLiteral("QRDESDIS"));
    row.addField(FieldDef::text(QStringLiteral("CODTCE"), 20));
    row.createDataSet();
    row.appendRecord({DbValue()});
    row.mergeChangeLog();
    // Each case starts on the first row of list 09, whose codes run from 10000014 to 10000017. Two
    // steps down and one up, for instance, end on the second row, 10000015.
    struct Case {
        const char* name;
        std::function<void(TFLista*)> keys;
        const char* chosen; // nothing: the list went back without a choice
    } cases[] = {
        {"down arrows and Enter",
         [](TFLista* l) {
             key(Qt::Key_Down);
             key(Qt::Key_Down);
             EXPECT_EQ(QApplication::focusWidget(), l->DBGrid1);
             key(Qt::Key_Up);
             key(Qt::Key_Return);
         },
         "10000015"},
        {"a description typed", [](TFLista*) { typeHere(QStringLiteral("dep")); key(Qt::Key_Return); }, "10000016"},
        {"a code typed", [](TFLista*) { typeHere(QStringLiteral("10000017")); key(Qt::Key_Return); }, "10000017"},
        {"Enter on OK",
         [](TFLista* l) {
             key(Qt::Key_Down);
             l->btnOK->setFocus(Qt::TabFocusReason);
             key(Qt::Key_Return);
         },
         "10000015"},
        {"Enter on Voltar",
         [](TFLista* l) {
             key(Qt::Key_Down);
             l->btncancelar->setFocus(Qt::TabFocusReason);
             key(Qt::Key_Return);
         },
         ""},
        {"Down in the code box goes to the rows",
         [](TFLista* l) {
             l->edCodigo->setFocus(Qt::TabFocusReason);
             key(Qt::Key_Down);
             EXPECT_EQ(QApplication::focusWidget(), l->DBGrid1);
             // Ctrl+End jumps to the last row, 10000017, which shows that the rows take the keys
             // after Down has left the code box.
             key(Qt::Key_End, Qt::ControlModifier);
             key(Qt::Key_Return);
         },
         "10000017"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is emptied and merged before each case, so a code left by the previous one
        // cannot pass for this one's choice.
        row.first();
        row.edit();
        row.fieldByName(QStringLiteral("CODTCE")).clear();
        row.post();
        row.mergeChangeLog();
        TFLista lista(folderOf(dir));
        lista.LISTA = QStringLiteral("09");
        // The checks inside the callback count only if it ran; this flag makes a list that never
        // opened fail the case.
        bool opened = false;
        const auto watch = whenShown<TFLista>([&](TFLista* l) {
            opened = true;
            EXPECT_EQ(QApplication::focusWidget(), l->DBGrid1);
            EXPECT_EQ(l->DBGrid1->currentIndex().row(), 0);
            c.keys(l);
            EXPECT_FALSE(l->isVisible());
        });
        const bool chosen = escolheDaLista(lista, QStringLiteral("Receita Extra"), QString(), row,
                                           QStringLiteral("CODTCE"));
        EXPECT_TRUE(opened);
        // An empty expected code stands for a list left without a choice: the call returns false
        // and the field stays empty.
        EXPECT_EQ(chosen, *c.chosen != '\0');
        EXPECT_EQ(row.fieldByName(QStringLiteral("CODTCE")).asString(), QString::fromLatin1(c.chosen));
    }
    EXPECT_TRUE(msgs->shown().empty()) << msgs->texts().join(u'|').toStdString();
}
