/*
 * Works the relationship screens as a user does, with keys and clicks sent to live windows, and
 * then compares the database, the grid and the messages with what was typed. Tests seed the tables
 * they use, since the database keeps what earlier tests left. Messages are mostly captured by a
 * scripted service; one test lets the real boxes open, and so sends the keys that may raise them
 * through the event loop. The search dialog is modal: its driver must be set up before exec(),
 * which returns once the driver has closed the dialog.
 */
#include "RelationshipsTestSupport.h"
#include "controls/RealMessageBoxes.h"

#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "relationships/PesquisaEntidade.h"
#include "relationships/TDMFarmacia.h"
#include "relationships/TDM_AlteracaoLOA.h"
#include "relationships/gui/TFrmPesqUnidadeOrc.h"
#include "relationships/gui/TfrmAlteracaoLOA.h"
#include "relationships/gui/TfrmFarmacia.h"
#include "support/DesktopFonts.h"
#include "support/TextsWhole.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace reltest;

namespace {

// Reads past the screen's dataset, straight from the database. A null comes back as an empty
// string, so a test that must tell the two apart asks the scalar itself.
QString value(const QString& sql)
{
    return host().scalar(sql).asString();
}

// Walks the whole dataset and leaves it past its last record, so the caller's position is lost.
// Values are trimmed, so blanks around them do not affect the comparison.
QStringList column(ClientDataSet& ds, const char* field)
{
    QStringList list;
    for (ds.first(); !ds.eof(); ds.next())
        list << ds.fieldByName(QString::fromLatin1(field)).asString().trimmed();
    return list;
}

} // namespace

// The protocol cell takes six digits, "/" and two; a part of it is refused
// as it is left; the law's number, name and date cannot be typed in.
TEST(LoaWindow, ProtocolTypedWithTheMask)
{
    ScopedScriptedMessages msgs;
    host().execute(QStringLiteral("DELETE FROM AUTORCAM"));
    host().execute(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, NOME, DTLEI, TIPOLEI) VALUES "
                                  "(1, '12/2026', 'CRÉDITO SUPLEMENTAR', '2026-02-01 00:00:00', 'LOA')"));
    TfrmAlteracaoLOA w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    auto* model = w.DBGrid1->model();
    // The stored 2026-02-01 is shown with the day first and without its time.
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("01/02/2026"));
    // Columns 0 to 2 are the law's number, name and date; column 3 is the protocol.
    for (int c = 0; c < 3; ++c)
        EXPECT_FALSE(model->flags(model->index(0, c)) & Qt::ItemIsEditable) << c;
    EXPECT_TRUE(w.btnOK->isEnabled()); // browse mode leaves both buttons usable
    EXPECT_TRUE(w.btncancelar->isEnabled());

    w.DBGrid1->setFocus();
    // The current cell is already the protocol, the first one that can be edited, so the keys
    // below go there without any moving about.
    EXPECT_EQ(w.DBGrid1->currentIndex().column(), 3);
    // Four digits of the eight: Enter must bring one message and leave the editor open with what
    // was typed.
    typeHere(QStringLiteral("1234"));
    key(Qt::Key_Return);
    EXPECT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(w.DBGrid1->isEditingCell());
    // Typing goes on where it stopped: 1234 and 5624 make 12345624, stored as 123456/24. The mask
    // supplies the slash.
    typeHere(QStringLiteral("5624"));
    // The cell is still being edited at this point, so the save has to take in the editor's text
    // first.
    w.btnOK->click();
    EXPECT_EQ(value(QStringLiteral("SELECT CODTCE FROM AUTORCAM WHERE PK_AUTORCAM = 1")), QStringLiteral("123456/24"));
    EXPECT_EQ(msgs->texts().last(), QStringLiteral("Salvo com sucesso!!!"));

    // An emptied protocol is stored as no protocol.
    w.DBGrid1->setFocus();
    // Any key opens the editor; the blank is merely a way in, and is wiped with the rest.
    typeHere(QStringLiteral(" "));
    // With no editor open, the select-all and delete keys below would go to the grid itself.
    ASSERT_TRUE(w.DBGrid1->isEditingCell());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    key(Qt::Key_Return);
    w.btnOK->click();
    // Asks for null directly, because value() would give an empty string in either case.
    EXPECT_TRUE(host().scalar(QStringLiteral("SELECT CODTCE FROM AUTORCAM WHERE PK_AUTORCAM = 1")).isNull());
}

// Screen 9 in the program's style, in the usual and a larger desktop font:
// every title and value of its grid reads whole ("Data Lei" and its dates,
// a long law name, the protocol).
TEST(LoaWindow, TitlesAndValuesReadWhole)
{
    ScopedScriptedMessages msgs;
    host().execute(QStringLiteral("DELETE FROM AUTORCAM"));
    host().execute(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, NOME, DTLEI, TIPOLEI, CODTCE) VALUES "
                                  "(1, '1234/2026', 'ABRE CRÉDITO SUPLEMENTAR AO ORÇAMENTO DA SECRETARIA DE SAÚDE', "
                                  "'2026-12-28 00:00:00', 'LOA', '123456/26')"));
    // Set once, outside the loop, so the style outlives every window built below.
    const ScopedProgramStyle style;
    for (const DesktopFont& c : desktopFonts()) {
        SCOPED_TRACE(c.name);
        // The font comes before the window, so the window is built with it. Both end with the
        // pass, the window first, and the next font starts on a fresh screen.
        const ScopedApplicationFont font(c.font);
        TfrmAlteracaoLOA w(host());
        w.abrir();
        ASSERT_TRUE(activate(&w));
        // Lets pending layout and painting finish, so that the picture and the measuring see the
        // final widths.
        QApplication::processEvents();
        keepPicture(w, QStringLiteral("tela9-%1").arg(c.name));
        // On failure the same list is printed, to show which texts were cut.
        EXPECT_TRUE(cutInTable(*w.DBGrid1).empty()) << ::testing::PrintToString(cutInTable(*w.DBGrid1));
    }
}

// The same with the program's real message boxes, answered with Enter: an
// incomplete protocol and Enter bring the message once; the screen, its
// cell and what was typed are all there after it, and the protocol
// completed is saved. (The box's focus change used to free the cell's
// editor under the grid's feet, and answering it ended the program.)
TEST(LoaWindow, AnIncompleteProtocolSurvivesTheRealMessageBox)
{
    host().execute(QStringLiteral("DELETE FROM AUTORCAM"));
    host().execute(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, NOME, DTLEI, TIPOLEI) VALUES "
                                  "(1, '12/2026', 'CRÉDITO SUPLEMENTAR', '2026-02-01 00:00:00', 'LOA')"));
    host().execute(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, LEI, NOME, DTLEI, TIPOLEI) VALUES "
                                  "(2, '13/2026', 'CRÉDITO ESPECIAL', '2026-03-01 00:00:00', 'LOA')"));
    // Declared before the window and therefore destroyed after it, so it is still in place while
    // the screen closes.
    RealMessageBoxes boxes;
    TfrmAlteracaoLOA w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    // An edit of the first row, written; then the second row's protocol.
    w.DBGrid1->setFocus();
    // Eight digits fill the mask, 11111125 becoming 111111/25, so Enter accepts this cell without
    // a message.
    typeHere(QStringLiteral("11111125"));
    fromTheEventLoop([] { key(Qt::Key_Return); });
    fromTheEventLoop([] { key(Qt::Key_Down); });
    // The rest is about the second row; on the first one the typing would overwrite a good
    // protocol.
    ASSERT_EQ(w.DBGrid1->currentIndex().row(), 1);
    typeHere(QStringLiteral("1234"));
    fromTheEventLoop([] { key(Qt::Key_Return); });
    // Exactly one text is expected: a second would mean that the box, by taking the focus, had set
    // off the check again.
    EXPECT_EQ(boxes.texts(), QStringList{invalidInputMessage()});
    ASSERT_TRUE(w.isVisible());
    ASSERT_TRUE(w.DBGrid1->isEditingCell());
    // The focus must have come back to the cell's editor; the cast gives null if it went anywhere
    // else.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // displayText() includes the mask's empty places, drawn as underscores, which text() would
    // leave out.
    EXPECT_EQ(editor->displayText(), QStringLiteral("1234__/__"));
    // Nothing has been saved so far, not even the finished first row, so the screen must still
    // report changes.
    EXPECT_TRUE(w.temAlteracoes());

    typeHere(QStringLiteral("5624"));
    fromTheEventLoop([&] { w.btnOK->click(); });
    // Joins both protocols into one string, so a single comparison covers the edit made before the
    // box and the one completed after it.
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(CODTCE, ' ') FROM (SELECT CODTCE FROM AUTORCAM ORDER BY PK_AUTORCAM)")),
              QStringLiteral("111111/25 123456/24"));
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("Salvo com sucesso!!!"));
}

namespace {

// Cost centres: 10 requisitions a pharmacy item; 20 only office supplies;
// 30 both; 40 an item with the stock account alone.
void seedPharmacies()
{
    // Goes from the requisition items back to the cost centres, so that no row is deleted while
    // another still refers to it.
    for (const char* t : {"ICADREQ", "REQUI", "CADEST", "CENTROCUSTO"})
        host().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    // An item reaches its cost centre through REQUI, and its accounts in CADEST through DB and
    // CADPRO. MED has both pharmacy accounts, PAPEL neither, and SORO shares MED's BALCO_TCE but
    // not its BALCO_TCE_SAIDA.
    const char* rows[] = {
        "INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (1, 10, 'FARMÁCIA BÁSICA')",
        "INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (2, 20, 'ADMINISTRAÇÃO')",
        "INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (3, 30, 'HOSPITAL')",
        "INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, CODCCUSTO, DESCR) VALUES (4, 40, 'ALMOXARIFADO')",
        "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, BALCO_TCE, BALCO_TCE_SAIDA) VALUES (1, 1, 'MED', '115610501', '331110801')",
        "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, BALCO_TCE, BALCO_TCE_SAIDA) VALUES (2, 1, 'PAPEL', '115610201', '331110201')",
        "INSERT INTO CADEST (PK_CADEST, DB, CADPRO, BALCO_TCE, BALCO_TCE_SAIDA) VALUES (3, 1, 'SORO', '115610501', '331110201')",
        "INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO) VALUES (1, 1)",
        "INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO) VALUES (2, 2)",
        "INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO) VALUES (3, 3)",
        "INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO) VALUES (4, 4)",
        "INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO) VALUES (1, 1, 1, 'MED')",
        "INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO) VALUES (2, 2, 1, 'PAPEL')",
        "INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO) VALUES (3, 3, 1, 'PAPEL')",
        "INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO) VALUES (4, 3, 1, 'MED')",
        "INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO) VALUES (5, 4, 1, 'SORO')",
    };
    for (const char* r : rows)
        host().execute(QString::fromUtf8(r));
}

} // namespace

// One qualifying item is enough: centre 30 is listed, once, though it also requisitions PAPEL.
// Centre 40 stays out because SORO matches on one account of the two.
TEST(Pharmacies, OnlyCostCentresWithPharmacyStock)
{
    ScopedScriptedMessages msgs;
    seedPharmacies();
    TDMFarmacia dm(host());
    dm._Show();
    EXPECT_EQ(column(dm.cdsFarmacia, "CODCCUSTO"), (QStringList{"10", "30"}));
    EXPECT_TRUE(msgs->shown().empty());

    // Takes away the very items that qualified centres 10 and 30; the second _Show must read the
    // table again to notice.
    host().execute(QStringLiteral("DELETE FROM ICADREQ WHERE CADPRO = 'MED'"));
    dm._Show();
    EXPECT_TRUE(dm.cdsFarmacia.isEmpty());
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Nenhuma Farmácia foi Encontrada Nessa Base de Dados!")});
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Warning);
}

TEST(Pharmacies, CpfTypedWithItsMask)
{
    ScopedScriptedMessages msgs;
    seedPharmacies();
    TfrmFarmacia w(host());
    w.abrir();
    ASSERT_TRUE(activate(&w));
    auto* model = w.DBGrid1->model();
    // Columns 0 and 1 describe the cost centre and are read-only; typing starts at column 2, the
    // CPF.
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    w.DBGrid1->setFocus();
    EXPECT_EQ(w.DBGrid1->currentIndex().column(), 2);
    // Eleven digits without punctuation; the mask makes 123.456.789-09 of them.
    typeHere(QStringLiteral("12345678909"));
    // Tab accepts the CPF and moves to the next column, which takes free text.
    key(Qt::Key_Tab);
    typeHere(QStringLiteral("CRF-PB 1234"));
    key(Qt::Key_Down); // the next pharmacy: a CPF typed in part is kept as typed
    // Down keeps the column, which is now that of the document, so the cell is set to the CPF of
    // the second pharmacy, centre 30.
    w.DBGrid1->setCurrentIndex(model->index(1, 2));
    typeHere(QStringLiteral("98765"));
    // "98765" is still in the open editor, and the click on the button has to bring it into the
    // save.
    w.btnOK->click();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Salvo com sucesso!!!")});
    EXPECT_EQ(value(QStringLiteral("SELECT RESPONSA_CPF FROM CENTROCUSTO WHERE PK_CENTROCUSTO = 1")),
              QStringLiteral("123.456.789-09"));
    EXPECT_EQ(value(QStringLiteral("SELECT RESPONSA_DOC FROM CENTROCUSTO WHERE PK_CENTROCUSTO = 1")),
              QStringLiteral("CRF-PB 1234"));
    // The mask's empty places are stored as blanks and its punctuation stays: 987, then 65 and a
    // blank, then three blanks, then the hyphen. Unlike the law's protocol, a part of a CPF raises
    // no message.
    EXPECT_EQ(value(QStringLiteral("SELECT RESPONSA_CPF FROM CENTROCUSTO WHERE PK_CENTROCUSTO = 3")),
              QStringLiteral("987.65 .   -"));
}

namespace {

// The names are picked to tell the searches apart: "MUNICIPAL" occurs in three of them but begins
// none, and the fourth has both an accent and an apostrophe, doubled here as SQL requires.
void seedEntities()
{
    host().execute(QStringLiteral("DELETE FROM TABEMPRESA"));
    const char* rows[] = {
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'FUNDO MUNICIPAL DE SAÚDE')",
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (4, 'INSTITUTO D''ÁVILA DE PREVIDÊNCIA')",
    };
    for (const char* r : rows)
        host().execute(QString::fromUtf8(r));
}

} // namespace

TEST(EntitySearch, ByCodeBeginningOrPartOfTheName)
{
    seedEntities();
    PesquisaEntidade p(host());
    // An empty beginning lists everyone. Blanks around a code are ignored, and so is letter case:
    // "pref" finds PREFEITURA. A semicolon separates parts that must all occur in the name, so
    // "fundo;saúde" leaves entity 3 alone.
    struct Case {
        int opcao;
        const char* texto;
        QStringList expected;
    } cases[] = {
        {PesquisaEntidade::ComecaCom, "", {"1", "2", "3", "4"}},
        {PesquisaEntidade::Codigo, " 3 ", {"3"}},
        {PesquisaEntidade::ComecaCom, "pref", {"1"}},
        {PesquisaEntidade::ComecaCom, "municipal", {}},
        {PesquisaEntidade::Contem, "municipal", {"1", "2", "3"}},
        {PesquisaEntidade::Contem, "fundo;saúde", {"3"}},
        {PesquisaEntidade::Contem, "d'ávila", {"4"}}, // the quote is bound, not a breach of the query
    };
    // The same search object serves every case, so each call must replace the list of the one
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        p.pesquisa(c.opcao, QString::fromUtf8(c.texto));
        EXPECT_EQ(column(p.cdsEmpresa, "EMPRESA"), c.expected);
    }
    // A code that is no whole number is refused before any query; the list stays.
    p.pesquisa(PesquisaEntidade::Codigo, QStringLiteral("2"));
    EXPECT_THROW(p.pesquisa(PesquisaEntidade::Codigo, QStringLiteral("2 OR 1=1")), ConversionError);
    EXPECT_EQ(column(p.cdsEmpresa, "EMPRESA"), QStringList{QStringLiteral("2")});
    // Builds the query without running it. The term "x" must not appear in the SQL text, which
    // shows that it travels as a parameter.
    const auto q = PesquisaEntidade::monta(PesquisaEntidade::Contem, QStringLiteral("x"));
    EXPECT_FALSE(q.sql.contains(u'x'));
}

// One dialog object is opened twice, accepted the first time and given up the second, so the test
// also covers loading the list again after a close.
TEST(EntitySearch, DialogChoosesWithEnterAndGivesUpWithEsc)
{
    ScopedScriptedMessages msgs;
    seedEntities();
    TFrmPesqUnidadeOrc d(host());
    d.abrir();
    EXPECT_TRUE(d.opcao(1)->isChecked());
    // The watch has to exist before exec() blocks, since its timer fires inside the dialog's own
    // loop. It is kept in a variable because a temporary would stop the timer at the end of this
    // statement.
    const auto watch207 = whenShown<TFrmPesqUnidadeOrc>([](TFrmPesqUnidadeOrc* w) {
        EXPECT_EQ(QApplication::focusWidget(), w->MaskEdit1);
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 4);
        // Choosing another kind of search puts the focus back in the text box, so the user can go
        // on typing without a click.
        w->opcao(2)->click();
        EXPECT_EQ(QApplication::focusWidget(), w->MaskEdit1);
        typeHere(QStringLiteral("câmara"));
        // The first Enter runs the search and moves the focus to the grid; the second, below,
        // accepts the current row and ends exec().
        key(Qt::Key_Return);
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 1);
        EXPECT_EQ(QApplication::focusWidget(), w->DBGrid1);
        key(Qt::Key_Return);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.EmpresaSelecionada, QStringLiteral("2"));
    EXPECT_EQ(d.NomeSelecionado, QStringLiteral("CÂMARA MUNICIPAL"));
    EXPECT_FALSE(d.pesquisa().cdsEmpresa.isActive()); // closing closes the list

    // The list was closed along with the dialog, so it must be loaded again before the second
    // exec().
    d.abrir();
    const auto watch224 = whenShown<TFrmPesqUnidadeOrc>([](TFrmPesqUnidadeOrc* w) {
        w->BitBtn8->click(); // the last row
        // The selection follows the grid's current row at once, before anything is accepted.
        EXPECT_EQ(w->EmpresaSelecionada, QStringLiteral("4"));
        w->opcao(0)->click();
        // Option 0 searches by code, and "abc" is not one: the message is shown and the four rows
        // stay as they were.
        typeHere(QStringLiteral("abc"));
        key(Qt::Key_Return);
        EXPECT_EQ(w->DBGrid1->model()->rowCount(), 4);
        key(Qt::Key_Escape);
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    // The capture runs across both openings, so a count of 1 also means that the first one raised
    // no message.
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->last()->text.contains(QStringLiteral("o código da entidade deve ser um número inteiro")))
        << msgs->last()->text.toStdString();
}
