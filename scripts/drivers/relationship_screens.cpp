// Opens every relationship screen and pick list on a demo exercise through
// the main window, drives each with keys as a user would, and saves a
// picture of every step into a folder (with the messages shown, in
// messages.txt), for a person to look at. Not a test: it checks nothing.
//
//   relationship_screens <demo folder> <output folder>

#include "ScreenDriver.h"
#include "controls/DataSource.h"
#include "controls/LookAndFeel.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "platform/db/FbApi.h"
#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"
#include "relationships/CourtCodeTables.h"
#include "relationships/gui/PickList.h"
#include "relationships/gui/RegisterWindow.h"
#include "relationships/gui/ScreenWindow.h"
#include "relationships/gui/TFLista.h"
#include "relationships/gui/TFListaCATEC.h"
#include "relationships/gui/TFListaOrc.h"
#include "relationships/gui/TFListaRetencao.h"
#include "relationships/gui/TFrmPesqUnidadeOrc.h"
#include "relationships/gui/TfrmAcerto.h"
#include "relationships/gui/TfrmCosulta.h"
#include "relationships/gui/TfrmPsqFornecedor.h"
#include "shell/AppException.h"
#include "shell/BaseDados.h"
#include "shell/CadCli.h"
#include "shell/TdmMainWindowData.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TFrmPrincipalPB9.h"
#include "shell/gui/ZobeApplication.h"

#include <QAction>
#include <QDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <functional>

using namespace screendriver;

namespace {

// Clicks the centre of a cell through the viewport, because item views take their mouse events
// there and visualRect answers in viewport coordinates. Row and column count from zero and are the
// model's. The cell has to be in view, since one scrolled away has its rectangle outside the
// viewport. Pending events run before the return, so the keys a caller sends next meet the grid as
// the click left it.
void clickCell(TDBGrid* grid, int row, int column)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QApplication::processEvents();
}

} // namespace

// Runs the steps in order over one main window and one database, so what an early step saves is
// still there for the later ones. Each step leaves a handler waiting for a kind of window, sets
// off the action that opens it, and lets the handler press the keys and leave. Steps 4 to 6 also
// share the dataset alvo. Apart from the argument check the exit code is 0, whatever the pictures
// show.
int main(int argc, char** argv)
{
    // argc counts the program's own name, so two arguments make 3. With only the demo folder given
    // it is 2, and the run ends here before a window is made.
    if (argc < 3) {
        std::fprintf(stderr, "uso: relationship_screens <pasta do exercício> <pasta das imagens>\n");
        return 2;
    }
    // Holds the main window and the data module that the two references below point into, so it
    // has to live until the end of main.
    DemoMainWindow demo(argc, argv);
    TFrmPrincipalPB9& window = demo.window;
    Tdm& tdm = demo.tdm;
    shot(&window, QStringLiteral("00_principal"));
    note(QStringLiteral("janela principal"));

    // 1. Entities: the court code of the chamber typed and saved.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("01_entidades"));
        // Asked for without a name, findChild returns whichever grid it meets first. Other steps
        // pass a name such as wwDBGrid2, which a screen with several grids needs.
        auto* grid = d->findChild<TDBGrid*>();
        // A click on the chamber's court code, then the new code typed over it.
        clickCell(grid, 1, 2);
        typeInto(grid, QStringLiteral("201099"));
        // Return goes to whatever holds the focus after the typing, not to the grid by name,
        // because an open cell editor is a widget of its own.
        QTest::keyClick(focused(), Qt::Key_Return);
        QApplication::processEvents();
        shot(d, QStringLiteral("01_entidades_editada"));
        d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        note(QStringLiteral("entidades: gravar"));
        shot(d, QStringLiteral("01_entidades_gravada"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // The handler is set before the action that opens the screen, here and in the later steps, so
    // that it is already waiting when the window appears.
    window.EntidadesZOBEparaUnidadeJurisdicionadadoSagres1->trigger();
    note(QStringLiteral("entidades"));

    // 2. Budget-law amendments: a protocol typed in part is refused, then completed.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("02_alteracoes_loa"));
        auto* grid = d->findChild<TDBGrid*>();
        grid->setFocus();
        // Reaches the second row's fourth column by index, both counted from zero, with no mouse
        // click, so this step works the cell by keyboard alone.
        grid->setCurrentIndex(grid->model()->index(1, 3));
        QTest::keyClick(grid, Qt::Key_Space);
        // Selects what the cell already holds, so that the typed digits replace it and are not
        // added to it.
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        typeInto(focused(), QStringLiteral("0001"));
        shot(d, QStringLiteral("02_alteracoes_loa_digitando"));
        QTest::keyClick(focused(), Qt::Key_Return);
        note(QStringLiteral("alterações da LOA: protocolo incompleto"));
        // Only the rest is typed, without Ctrl+A this time: 0001 followed by 2326 makes 00012326.
        // This counts on the refused text, the caret and the focus staying where they were.
        typeInto(focused(), QStringLiteral("2326"));
        QTest::keyClick(focused(), Qt::Key_Return);
        d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        note(QStringLiteral("alterações da LOA: gravar"));
        shot(d, QStringLiteral("02_alteracoes_loa_gravada"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.N9RelacionamentoAlteraesdaLOA1->trigger();
    note(QStringLiteral("alterações da LOA"));

    // 3. Pharmacies.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("03_farmacias"));
        auto* grid = d->findChild<TDBGrid*>();
        // Another pharmacist: the CPF typed as digits only, then the CRF.
        clickCell(grid, 0, 2);
        // The number has to keep valid check digits if it is changed. For 123456789 the weights 10
        // down to 2 give 210, which leaves 1 over 11, so the first digit is 0; the weights 11 down
        // to 2 then give 255, which leaves 2, so the second is 11 - 2 = 9.
        typeInto(grid, QStringLiteral("12345678909"));
        shot(d, QStringLiteral("03_farmacias_digitando"));
        // The CPF is confirmed and its events run before the click on the next column, so the two
        // entries do not overlap.
        QTest::keyClick(focused(), Qt::Key_Return);
        QApplication::processEvents();
        clickCell(grid, 0, 3);
        typeInto(grid, QStringLiteral("CRF-PB 991"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QApplication::processEvents();
        d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        note(QStringLiteral("farmácias: gravar"));
        shot(d, QStringLiteral("03_farmacias_gravada"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.Farmcias1->trigger();
    note(QStringLiteral("farmácias"));

    // 3a. Vehicles: the lessor searched with F3 and saved.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("03a_veiculos"));
        auto* grid = d->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        clickCell(grid, 1, 4);
        // Set from inside the vehicles handler, before F3 is pressed, because the search window
        // comes up while that handler is still at work.
        whenShown<TfrmPsqFornecedor>([](TfrmPsqFornecedor* s) {
            s->Editnome->setFocus();
            typeInto(s->Editnome, QStringLiteral("loca"));
            QTest::keyClick(s->Editnome, Qt::Key_Return);
            QApplication::processEvents();
            shot(s, QStringLiteral("03a_veiculos_fornecedor"));
            // Accepts the row that is current after the search for "loca"; no row is picked by
            // hand, so the result depends on the order of the suppliers found.
            s->BtnOk->click();
        });
        QTest::keyClick(grid, Qt::Key_F3);
        QApplication::processEvents();
        d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        note(QStringLiteral("veículos: gravar"));
        shot(d, QStringLiteral("03a_veiculos_gravada"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.N10Veculos1->trigger();
    note(QStringLiteral("veículos"));

    // 3b. Machines.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("03b_maquinas"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.N11Mquinas1->trigger();
    note(QStringLiteral("máquinas"));

    // 3c. Sub-elements: the categories in use, the pick list (F2), the
    // automatic classification and the save.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("03c_subelementos"));
        auto* grid = d->findChild<TDBGrid*>(QStringLiteral("DBGrid1"));
        clickCell(grid, 2, 4);
        whenShown<TFListaCATEC>([](TFListaCATEC* l) {
            shot(l, QStringLiteral("03c_subelementos_lista"));
            // The list is left without a choice, so the changes in the later picture come from the
            // automatic classification and not from a pick by hand.
            QTest::keyClick(l, Qt::Key_Escape);
        });
        QTest::keyClick(grid, Qt::Key_F2);
        QApplication::processEvents();
        d->findChild<QPushButton*>(QStringLiteral("BitClassificar"))->click();
        note(QStringLiteral("subelementos: classificação automática"));
        shot(d, QStringLiteral("03c_subelementos_classificada"));
        d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        note(QStringLiteral("subelementos: gravar"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.RelacionamentodosSubElementosdeDespesa2->trigger();
    note(QStringLiteral("subelementos"));

    // 3d. The multi-tab screen: deductions, extra revenue, extra expense.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("03d_deducoes"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.RelacionamentodasDespesasExtra1->trigger();
    note(QStringLiteral("deduções"));
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("03e_receita_extra"));
        auto* grid = d->findChild<TDBGrid*>(QStringLiteral("wwDBGrid1"));
        // The column is looked up by field name, so a change in the order of the columns does not
        // move the click to another field.
        clickCell(grid, 0, grid->columnOfField(QStringLiteral("EXP_TCE")));
        shot(d, QStringLiteral("03e_receita_extra_marca"));
        whenShown<TFListaRetencao>([](TFListaRetencao* l) {
            shot(l, QStringLiteral("03e_receita_extra_retencao"));
            // No retention is chosen here, so the save that follows carries the click on the mark
            // and nothing from this list.
            QTest::keyClick(l, Qt::Key_Escape);
        });
        QTest::keyClick(grid, Qt::Key_F3);
        QApplication::processEvents();
        d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        note(QStringLiteral("receita extra: gravar"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.RelacionamentoReceitaExtra1->trigger();
    note(QStringLiteral("receita extra"));
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("03f_despesa_extra"));
        auto* combo = d->findChild<QComboBox*>(QStringLiteral("cboEnt"));
        // Choosing the second entry is followed by a click on BitAplicar, and the loop below walks
        // the rows that are in the grid after that.
        combo->setCurrentIndex(1);
        d->findChild<QPushButton*>(QStringLiteral("BitAplicar"))->click();
        shot(d, QStringLiteral("03f_despesa_extra_filtrada"));
        // A click on each row's box switches its mark (an empty mark is
        // ticked as "N" is); a click on a court code leaves the mark alone.
        auto* grid = d->findChild<TDBGrid*>(QStringLiteral("wwDBGrid2"));
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            clickCell(grid, row, grid->columnOfField(QStringLiteral("EXP_TCE")));
        clickCell(grid, 0, grid->columnOfField(QStringLiteral("COD_TCE")));
        shot(d, QStringLiteral("03f_despesa_extra_marcadas"));
        // Leaving asks first; the marks are not kept.
        msgs->queueAnswer(BtnNo);
        // The answer had to be queued before this key, because the question comes up while Escape
        // is being handled and nobody is there to reply.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.RelacionamentoDespesaExtra1->trigger();
    note(QStringLiteral("despesa extra"));

    // 4. The pick lists, over the exercise's code tables.
    const QString pasta = CourtCodeTables::pasta();
    // Stands in for a screen's dataset: one text field and one appended record with a null code,
    // so the lists have a current record to write their choice into. It is not cleared between
    // lists, so a list left without a choice can leave the previous code in it.
    ClientDataSet alvo(QStringLiteral("alvo"));
    alvo.addField(FieldDef::text(QStringLiteral("CODTCE"), 20));
    alvo.createDataSet();
    alvo.appendRecord({DbValue()});
    struct Lista {
        const char* numero;
        const char* titulo;
        const char* busca;
    };
    for (const Lista& l : {Lista{"01", "Fontes de Recursos", "fundo"}, Lista{"09", "Receitas Extraorçamentárias", "iss"},
                           Lista{"10", "Despesas Extraorçamentárias", "depósitos"}, Lista{"24", "Modelos de Veículos", "cam"},
                           Lista{"37", "Objetivos do Milênio", "saúde"}}) {
        // A new window for each list, destroyed at the end of the pass and so before its parent.
        // LISTA is set before the window is shown, since it tells which list to open.
        TFLista lista(pasta, &window);
        lista.LISTA = QString::fromLatin1(l.numero);
        const QString name = QStringLiteral("04_lista_%1").arg(QString::fromLatin1(l.numero));
        // The search words and titles hold accented UTF-8 text. Read as Latin-1, the two bytes of
        // the "ó" in "depósitos" would become two characters and another word would be searched.
        // The list numbers are plain ASCII, so Latin-1 is enough for them.
        const QString busca = QString::fromUtf8(l.busca);
        whenShown<TFLista>([name, busca](TFLista* w) {
            shot(w, name);
            w->edPesquisa->setFocus();
            typeInto(w->edPesquisa, busca);
            QTest::keyClick(w->edPesquisa, Qt::Key_Return);
            shot(w, name + QStringLiteral("_pesquisa"));
            QTest::keyClick(w->edPesquisa, Qt::Key_Down);
            // Sent to the widget that has the focus after Down and not to edPesquisa by name,
            // where Return has just been used to run the search.
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        // An exception from one list goes to the application's handler instead of ending main, so
        // the remaining lists are still opened.
        try {
            escolheDaLista(lista, QString::fromUtf8(l.titulo), QStringLiteral("000 - Nenhum"), alvo,
                           QStringLiteral("CODTCE"));
        } catch (...) {
            handleApplicationException(std::current_exception());
        }
        // Reads the choice back from alvo. After an exception this may be the code left by the
        // list before.
        note(QStringLiteral("lista %1, escolhido: %2")
                 .arg(QString::fromLatin1(l.numero), alvo.fieldByName(QStringLiteral("CODTCE")).asString()));
    }

    {
        TFListaOrc orc(pasta, &window);
        whenShown<TFListaOrc>([](TFListaOrc* w) {
            shot(w, QStringLiteral("05_lista_receita"));
            w->edCodigo->setText(QStringLiteral("9"));
            QTest::keyClick(w->edCodigo, Qt::Key_Return);
            shot(w, QStringLiteral("05_lista_receita_deducoes"));
            w->btncancelar->click(); // on a synthetic account: refused
            note(QStringLiteral("lista de receitas: voltar numa conta sintética"));
            // The refused "Voltar" leaves the window open, so the same handler goes on: Down moves
            // to the next account, and Return then chooses it.
            w->DBGrid1->setFocus();
            QTest::keyClick(w->DBGrid1, Qt::Key_Down);
            shot(w, QStringLiteral("05_lista_receita_analitica"));
            QTest::keyClick(w->DBGrid1, Qt::Key_Return);
        });
        escolheDaLista(orc, QStringLiteral("Receitas Orçamentárias"), QString(), alvo, QStringLiteral("CODTCE"));
        note(QStringLiteral("lista de receitas, escolhido: ") + alvo.fieldByName(QStringLiteral("CODTCE")).asString());
    }

    {
        TFListaRetencao ret(2026, &window);
        whenShown<TFListaRetencao>([](TFListaRetencao* w) {
            shot(w, QStringLiteral("06_lista_retencao"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        // The handler escapes from this list, so alvo may still hold the revenue code of the step
        // before; the note that follows therefore prints no code.
        escolheDaLista(ret, QStringLiteral("Tipos de Retenção"), QStringLiteral("TIPO DE RETENÇÃO"), alvo,
                       QStringLiteral("CODTCE"));
        note(QStringLiteral("lista de retenções"));
    }

    {
        TFrmPesqUnidadeOrc pesquisa(tdm.Conexao, &window);
        pesquisa.abrir();
        whenShown<TFrmPesqUnidadeOrc>([](TFrmPesqUnidadeOrc* w) {
            shot(w, QStringLiteral("07_pesquisa_entidade"));
            w->opcao(2)->click();
            typeInto(w->MaskEdit1, QStringLiteral("câmara"));
            QTest::keyClick(w->MaskEdit1, Qt::Key_Return);
            shot(w, QStringLiteral("07_pesquisa_entidade_contem"));
            w->opcao(0)->click();
            // Sets the whole text at once, so nothing of the earlier "câmara" remains in the box
            // when the search by code is tried.
            w->MaskEdit1->setText(QStringLiteral("abc"));
            QTest::keyClick(w->MaskEdit1, Qt::Key_Return);
            note(QStringLiteral("pesquisa de entidade por código não numérico"));
            // The refused search leaves the window open, and Return in the grid takes the row that
            // is current there.
            QTest::keyClick(w->DBGrid1, Qt::Key_Return);
        });
        pesquisa.exec();
        // The choice is read from the window's own fields once exec has returned, so pesquisa has
        // to outlive its event loop.
        note(QStringLiteral("pesquisa: ") + pesquisa.EmpresaSelecionada + QStringLiteral(" - ") + pesquisa.NomeSelecionado);
    }
    // 8. The registers kept per entity: the list, then a row being typed.
    auto registro = [&](const QString& nome, const std::function<void()>& abre, const QString& cpf) {
        // Common to the three registers. nome starts the picture names, and cpf is both the text
        // to type and the switch: when empty, the code 15 is typed and the refused save is played
        // first. So 08_agrupamento_folha also gets the pictures _recusada and _corrigida, which
        // 09_ordenadores does not. Both strings are copied into the handler.
        whenShown<ScreenWindow>([nome, cpf](ScreenWindow* d) {
            shot(d, nome);
            auto* r = qobject_cast<RegisterWindow*>(d);
            r->BitInserir->click();
            QApplication::processEvents();
            if (!cpf.isEmpty()) {
                typeInto(focused(), cpf);
                QTest::keyClick(focused(), Qt::Key_Return);
            } else {
                typeInto(focused(), QStringLiteral("15"));
                QTest::keyClick(focused(), Qt::Key_Return);
            }
            // The payroll grouping is first typed with a character the
            // database's code page lacks: the save is refused and the row
            // stays open to be corrected in place.
            const bool recusa = cpf.isEmpty();
            // Kept now because the focus moves on to DBEdit2 and btnPasta1 before the text has to
            // be corrected. It is null if the focus is not on a line edit, and then the refusal
            // part below is skipped.
            auto* descricao = qobject_cast<QLineEdit*>(focused());
            typeInto(focused(), recusa ? QStringLiteral("Nome digitado ✓") : QStringLiteral("Nome digitado"));
            r->DBEdit2->setFocus();
            typeInto(r->DBEdit2, QStringLiteral("1"));
            // Takes the focus out of DBEdit2, so that whatever the field does on losing it is done
            // before the picture and the save.
            r->btnPasta1->setFocus();
            QApplication::processEvents();
            shot(d, nome + QStringLiteral("_digitando"));
            if (recusa && descricao) {
                r->btnOK->click();
                note(nome + QStringLiteral(": gravar com um caractere que a base não guarda"));
                shot(d, nome + QStringLiteral("_recusada"));
                descricao->setFocus();
                // The whole refused text is selected so that typing replaces it; otherwise the
                // character that caused the refusal would stay in the field.
                descricao->selectAll();
                typeInto(descricao, QStringLiteral("Nome digitado"));
                shot(d, nome + QStringLiteral("_corrigida"));
            }
            // The second save for the payroll grouping, now with text the database can hold, and
            // the only one for the other two registers.
            r->btnOK->click();
            note(nome + QStringLiteral(": gravar"));
            shot(d, nome + QStringLiteral("_gravada"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        abre();
        note(nome);
    };
    registro(QStringLiteral("08_agrupamento_folha"), [&] { window.SpeedButton3->click(); }, QString());
    // This number also carries valid check digits: 390533447 gives 221, which leaves 1 and so 0,
    // then 259, which leaves 6 and so 11 - 6 = 5.
    registro(QStringLiteral("09_ordenadores"), [&] { window.spOrdenadores->click(); }, QStringLiteral("39053344705"));
    registro(QStringLiteral("10_responsaveis_siafic"), [&] { window.SIAFIC1->trigger(); },
             QStringLiteral("39053344705"));

    // 11. Bank-account configuration: every account dated to the 1st of April.
    whenShown<ScreenWindow>([](ScreenWindow* d) {
        shot(d, QStringLiteral("11_contas_correntes"));
        auto* alterar = d->findChild<QPushButton*>(QStringLiteral("BitAlterar"));
        // Pressed once with the date still empty, to record the answer to that, and again below
        // once the date is typed.
        alterar->click();
        note(QStringLiteral("contas correntes: alterar todas sem data"));
        auto* data = d->findChild<QWidget*>(QStringLiteral("EvDateEdit1"));
        data->setFocus();
        // Day, month and year as digits only, 01 04 2026, without typing the separators.
        typeInto(data, QStringLiteral("01042026"));
        alterar->click();
        shot(d, QStringLiteral("11_contas_correntes_alteradas"));
        d->btnOK->click();
        note(QStringLiteral("contas correntes: salvar"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.AcertarEnviodasContasCorrentes1->trigger();
    note(QStringLiteral("contas correntes"));

    // 12. General-information fix-up: the action found in its lookup ("manut"
    // typed in lower case, the second row chosen with Enter in the grid),
    // then put in April.
    whenShown<TfrmAcerto>([](TfrmAcerto* d) {
        shot(d, QStringLiteral("12_acerto"));
        whenShown<TfrmCosulta>([](TfrmCosulta* c) {
            shot(c, QStringLiteral("12_acerto_consulta_acao"));
            c->EdDescricao->setFocus();
            typeInto(c->EdDescricao, QStringLiteral("manut"));
            QTest::keyClick(focused(), Qt::Key_Return);
            shot(c, QStringLiteral("12_acerto_consulta_acao_manut"));
            c->DBGrid1->setFocus();
            QTest::keyClick(c->DBGrid1, Qt::Key_Down);
            shot(c, QStringLiteral("12_acerto_consulta_acao_escolhida"));
            QTest::keyClick(c->DBGrid1, Qt::Key_Return);
        });
        d->BtnConsultaAcao->click();
        // With the lookup closed, the fix-up window is made active again and the events get 50 ms
        // to arrive, so that the next steps and the picture find it in front.
        d->activateWindow();
        QApplication::setActiveWindow(d);
        QTest::qWait(50);
        // The index counts from zero, so with January at 0, April is 3.
        d->cboAno2->setCurrentIndex(3);
        shot(d, QStringLiteral("12_acerto_acao_escolhida"));
        d->BitBtn2->click();
        note(QStringLiteral("acerto: ação pela consulta, abril"));
        // The unit lookup, cancelled: the edit keeps what it had.
        d->Edit3->setText(QStringLiteral("02001"));
        whenShown<TfrmCosulta>([](TfrmCosulta* c) {
            shot(c, QStringLiteral("12_acerto_consulta_unidade"));
            // A quote and a percent sign both have a meaning of their own in SQL; the next picture
            // shows what the lookup does with them as typed text.
            typeInto(c->EdCodigo, QStringLiteral("'%"));
            QTest::keyClick(focused(), Qt::Key_Return);
            shot(c, QStringLiteral("12_acerto_consulta_unidade_aspas"));
            c->btncancelar->click();
        });
        d->BtnConsultaUnidade->click();
        // Taken after the cancelled lookup, to show the 02001 that was put in the edit before it
        // opened.
        shot(d, QStringLiteral("12_acerto_unidade_cancelada"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window.MenuItem8->trigger();
    note(QStringLiteral("acerto de informações gerais"));
    return 0;
}
