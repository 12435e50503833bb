// The consultation menu and the listing windows, offscreen, against a local
// server and a fixture exercise (the entity register gives the units).

#include "support/LocalHttpServer.h"
#include "support/DesktopFonts.h"
#include "support/TextsWhole.h"
#include "support/ReportLines.h"

#include "controls/TEvDateEdit.h"
#include "fixtures/ExerciseFixture.h"
#include "platform/services/Errors.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "platform/report/ReportPresenter.h"
#include "platform/services/MessageService.h"
#include "reports/SagresAnswerLoader.h"
#include "reports/SagresListingReport.h"
#include "reports/TDM_SAGRES_Listagem.h"
#include "reports/gui/TDM_ConsultaBaseSAGRES.h"
#include "reports/gui/TFrmConsultaSagres.h"
#include "reports/gui/TFrmSAGRES_Listagem.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/TfrmAguardeVista.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

ExerciseFixture& fixture()
{
    static ExerciseFixture* f = new ExerciseFixture(2026);
    return *f;
}

const char* const kEmpenhos = R"([
    {"codUnidadeGestora": "201001", "anoEmissao": 2019, "numero": 12, "valor": 300.10, "historico": "B",
     "dotacao": {"codFuncao": "04"}, "licitacao": {"numero": "001/2019", "modalidade": 1}},
    {"codUnidadeGestora": "201001", "anoEmissao": 2019, "numero": 11, "valor": 1020, "historico": "A",
     "dotacao": [{"codFuncao": "10"}, {"codFuncao": "08"}]}
])";

class SagresWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture().exec(QStringLiteral("DELETE FROM TABEMPRESA"));
        fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES "
                                      "(1, 'PREFEITURA MUNICIPAL DE TESTE', 201001)"));
        fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES "
                                      "(2, 'CÂMARA MUNICIPAL DE TESTE', 2002)"));
        fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES "
                                      "(3, 'FUNDO SEM CÓDIGO', NULL)"));
        server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) { r.json(200, kEmpenhos); });
    }

    std::unique_ptr<TFrmSAGRES_Listagem> open(int listing)
    {
        SagresServiceSettings s;
        s.baseUrl = server.baseUrl();
        s.authToken = QStringLiteral("T");
        auto w = std::make_unique<TFrmSAGRES_Listagem>(*sagresListing(listing), &fixture().host(), s);
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }

    static void type(TEvDateEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    LocalHttpServer server;
    ScopedScriptedMessages messages;
};

// In the program's style, in the usual and a larger desktop font, as the
// window opens and at the least size it can be given, the unit list shows
// each unit whole (the demo's pension fund the longest), closed and open,
// with its arrow inside its frame.
TEST_F(SagresWindow, TheUnitListReadsWholeClosedAndOpen)
{
    fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES "
                                  "(4, 'FUNDO MUNICIPAL DE PREVIDÊNCIA DE SÃO JOÃO DO EXEMPLO', 201003)"));
    const ScopedProgramStyle style;
    for (const DesktopFont& c : desktopFonts()) {
        const ScopedApplicationFont font(c.font);
        auto w = open(9);
        for (const bool least : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (least ? ", least size" : ", as opened"));
            if (least)
                w->resize(1, 1);   // the window keeps its least size
            QApplication::processEvents();
            QComboBox* unidades = w->CbUnidGe;
            ASSERT_EQ(unidades->count(), 4);
            unidades->setCurrentIndex(unidades->findText(QStringLiteral("201003"), Qt::MatchStartsWith));
            keepPicture(*w, QStringLiteral("listagem-unidades-%1%2").arg(c.name).arg(least ? "-minima" : ""));
            EXPECT_TRUE(cutInClosedCombo(*unidades).empty()) << ::testing::PrintToString(cutInClosedCombo(*unidades));
            EXPECT_TRUE(insideParent(*unidades)) << "the list's arrow leaves its frame";
            EXPECT_GE(w->width(), w->minimumSizeHint().width());
            EXPECT_TRUE(cutInOpenCombo(*unidades).empty()) << ::testing::PrintToString(cutInOpenCombo(*unidades));
        }
    }
}

TEST_F(SagresWindow, TheUnitListComesFromTheEntityRegister)
{
    auto w = open(9);
    EXPECT_EQ(w->objectName(), QStringLiteral("FrmSAGRES_Empenhos"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Consulta a base de dados do SAGRES"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblTitulo"))->text(), QStringLiteral(" Listagem de empenhos"));
    ASSERT_EQ(w->CbUnidGe->count(), 3);
    EXPECT_EQ(w->CbUnidGe->currentIndex(), 0);
    EXPECT_EQ(w->CbUnidGe->itemText(0), QStringLiteral("201001 - PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(w->CbUnidGe->itemText(1), QStringLiteral("002002 - CÂMARA MUNICIPAL DE TESTE"));
    EXPECT_EQ(w->CbUnidGe->itemData(1).toString(), QStringLiteral("002002"));
    EXPECT_EQ(w->CbUnidGe->itemText(2), QStringLiteral("(sem código) - FUNDO SEM CÓDIGO"));
    EXPECT_TRUE(w->EdDtIni->text().isEmpty());
    EXPECT_TRUE(w->EdDtFim->text().isEmpty());
    EXPECT_FALSE(w->BtnImprimir->isEnabled());
    EXPECT_TRUE(w->BitLayoutMail->isEnabled());
    ASSERT_NE(w->grid(QStringLiteral("GridEmp")), nullptr);
    ASSERT_NE(w->grid(QStringLiteral("GridDotac")), nullptr);
    ASSERT_NE(w->grid(QStringLiteral("GridLicit")), nullptr);
    EXPECT_EQ(w->grid(QStringLiteral("GridEmp"))->model()->headerData(7, Qt::Horizontal).toString(),
              QStringLiteral("Valor"));
}

// "De" and "Até" are as wide as a whole date asks, so that 01/03/2026 is
// read whole once typed.
TEST_F(SagresWindow, ThePeriodsDatesGetTheWidthOfAWholeDate)
{
    auto w = open(9);
    QApplication::processEvents();
    for (TEvDateEdit* e : {w->EdDtIni, w->EdDtFim}) {
        SCOPED_TRACE(e->objectName().toStdString());
        type(e, QStringLiteral("01032026"));
        EXPECT_EQ(e->text(), QStringLiteral("01/03/2026"));
        EXPECT_GE(e->width(), e->sizeHint().width());
        EXPECT_GE(e->width() - e->textMargins().right() - e->textMargins().left(),
                  e->fontMetrics().horizontalAdvance(e->text()));
    }
}

TEST_F(SagresWindow, ListarChecksItsInputsBeforeAnyRequest)
{
    struct Case {
        int unit;
        const char* start;
        const char* end;
        const char* says;
        const char* focus;
    };
    const Case cases[] = {
        {2, "01012019", "31012019", "Atenção! Informar Unidade Gestora!", "CbUnidGe"},
        {0, "", "31012019", "Atenção! Informar data inicial!", "EdDtIni"},
        {0, "01012019", "", "Atenção! Informar data Final!", "EdDtFim"},
    };
    // Every listing refuses a unit without its code, the court requires it.
    for (int listing : {0, 3, 9, 12}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(listing) + " " + c.says);
            auto w = open(listing);
            w->CbUnidGe->setCurrentIndex(c.unit);
            type(w->EdDtIni, QString::fromLatin1(c.start));
            type(w->EdDtFim, QString::fromLatin1(c.end));
            messages->clear();
            EXPECT_THROW(w->BTNPROCURARClick(), Abort);
            ASSERT_EQ(messages->shown().size(), 1u);
            EXPECT_EQ(messages->last()->text, QString::fromUtf8(c.says));
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
        }
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SagresWindow, ListarFillsTheGridsAndTheNestedOnesFollowTheSelectedRow)
{
    auto w = open(9);
    w->CbUnidGe->setCurrentIndex(1);
    type(w->EdDtIni, QStringLiteral("01012019"));
    type(w->EdDtFim, QStringLiteral("31012019"));
    w->BTNPROCURAR->click();
    EXPECT_TRUE(messages->shown().empty()) << messages->texts().join('|').toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].target,
              "/api/v1/empenhos?codUnidadeGestora=002002&dataMinima=2019-01-01&dataMaxima=2019-01-31");

    QTableView* emp = w->grid(QStringLiteral("GridEmp"));
    QTableView* dotac = w->grid(QStringLiteral("GridDotac"));
    QTableView* licit = w->grid(QStringLiteral("GridLicit"));
    ASSERT_EQ(emp->model()->rowCount(), 2);
    EXPECT_EQ(emp->model()->index(0, 1).data().toString(), QStringLiteral("2019")); // anoEmissao
    EXPECT_EQ(emp->model()->index(0, 7).data().toString(), QStringLiteral("300,10"));
    EXPECT_EQ(emp->model()->index(1, 7).data().toString(), QStringLiteral("1.020,00"));
    EXPECT_EQ(dotac->model()->rowCount(), 1);
    EXPECT_EQ(licit->model()->rowCount(), 1);
    EXPECT_EQ(w->lblRegistros->text(), QStringLiteral("2 registros"));
    EXPECT_TRUE(w->BtnImprimir->isEnabled());

    emp->setCurrentIndex(emp->model()->index(1, 0));
    EXPECT_EQ(dotac->model()->rowCount(), 2);
    EXPECT_EQ(licit->model()->rowCount(), 0);

    // A title click sorts that grid ascending, again on a second click; the
    // main grid keeps its order.
    dotac->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(dotac->model()->index(0, 0).data().toString(), QStringLiteral("08"));
    dotac->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(dotac->model()->index(0, 0).data().toString(), QStringLiteral("08"));
    EXPECT_EQ(emp->model()->index(0, 3).data().toString(), QStringLiteral("12"));
    emp->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(emp->model()->index(0, 3).data().toString(), QStringLiteral("11"));
    EXPECT_EQ(dotac->model()->rowCount(), 2);
}

TEST_F(SagresWindow, AFlatAnswerFillsItsGridWithTheGridsTitles)
{
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.json(200, R"([{"codUnidadeGestora": "201001", "numRestosInscrito": 7, "numero": 3, "valor": 12409.04,
                         "motivo": "PRESCRIÇÃO DO EMPENHO POR DECURSO DO PRAZO LEGAL DE CINCO ANOS"}])");
    });
    auto w = open(1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Consulta na base de dados o tribunal"));
    type(w->EdDtIni, QStringLiteral("01012019"));
    type(w->EdDtFim, QStringLiteral("31012019"));
    w->BTNPROCURAR->click();
    QTableView* grid = w->grid(QStringLiteral("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel* m = grid->model();
    ASSERT_EQ(m->rowCount(), 1);
    QStringList titles;
    for (int c = 0; c < m->columnCount(); ++c)
        titles << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Unid. Gestora"), QStringLiteral("Ano Empenho"),
                                   QStringLiteral("Unid. Orçamentária"), QStringLiteral("Núm. Restos Inscritos"),
                                   QStringLiteral("Número"), QStringLiteral("Competência"), QStringLiteral("Valor"),
                                   QStringLiteral("Motivo")}));
    EXPECT_EQ(m->index(0, 3).data().toString(), QStringLiteral("7"));
    EXPECT_EQ(m->index(0, 6).data().toString(), QStringLiteral("12.409,04"));
    EXPECT_TRUE(m->index(0, 1).data().toString().isEmpty());
    // A long text is cut by its column but can be read whole.
    EXPECT_EQ(m->index(0, 7).data(Qt::ToolTipRole).toString(),
              QStringLiteral("PRESCRIÇÃO DO EMPENHO POR DECURSO DO PRAZO LEGAL DE CINCO ANOS"));
    EXPECT_EQ(w->lblRegistros->text(), QStringLiteral("1 registro"));
}

TEST_F(SagresWindow, AFailedSearchShowsItsReasonAndLeavesTheListingEmpty)
{
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) { r.json(200, "[]"); });
    auto w = open(9);
    type(w->EdDtIni, QStringLiteral("01012019"));
    type(w->EdDtFim, QStringLiteral("31012019"));
    w->BTNPROCURAR->click();
    EXPECT_EQ(w->lblRegistros->text(), QStringLiteral("Nenhum registro no Tribunal para esta unidade e período."));
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) { r.json(200, kEmpenhos); });
    w->BTNPROCURAR->click();
    ASSERT_EQ(w->grid(QStringLiteral("GridEmp"))->model()->rowCount(), 2);
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.json(500, R"({"mensagem": "Erro interno"})");
    });
    // The wait window is gone before the message shows.
    class WatchesTheWait : public ScriptedMessageService {
    public:
        MsgButton show(const MessageRequest& request) override
        {
            waitShown = frmAguardeVista && frmAguardeVista->isVisible();
            return ScriptedMessageService::show(request);
        }
        bool waitShown = true;
    };
    auto watcher = std::make_shared<WatchesTheWait>();
    auto previous = setMessageService(watcher);
    w->BTNPROCURAR->click();
    setMessageService(previous);
    ASSERT_EQ(watcher->shown().size(), 1u);
    EXPECT_FALSE(watcher->waitShown);
    EXPECT_EQ(frmAguardeVista, nullptr);
    messages->show(watcher->shown()[0]);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_TRUE(messages->last()->text.contains(QStringLiteral("Erro interno")));
    EXPECT_EQ(w->grid(QStringLiteral("GridEmp"))->model()->rowCount(), 0);
    EXPECT_EQ(w->grid(QStringLiteral("GridDotac"))->model()->rowCount(), 0);
    EXPECT_EQ(w->lblRegistros->text(), QStringLiteral("A consulta não foi concluída."));
    EXPECT_FALSE(w->BtnImprimir->isEnabled());
}

TEST_F(SagresWindow, APeriodOfMoreThanThirtyOneDaysIsRefusedWhenTheEndDateIsLeft)
{
    for (int listing : {9, 12}) {
        SCOPED_TRACE(listing);
        auto w = open(listing);
        type(w->EdDtIni, QStringLiteral("01012019"));
        type(w->EdDtFim, QStringLiteral("31012019"));
        w->BTNPROCURAR->setFocus();
        EXPECT_TRUE(messages->shown().empty());
        EXPECT_EQ(w->EdDtFim->date(), QDate(2019, 1, 31));

        w->EdDtFim->setDate(QDate());
        type(w->EdDtFim, QStringLiteral("01022019"));
        w->BTNPROCURAR->setFocus();
        ASSERT_EQ(messages->shown().size(), 1u);
        EXPECT_EQ(messages->last()->text, QStringLiteral("O Período não pode ser superior a 31 dias!"));
        EXPECT_TRUE(w->EdDtFim->text().trimmed().isEmpty() || w->EdDtFim->dateEmpty());
        EXPECT_EQ(QApplication::focusWidget(), w->EdDtFim);
        messages->clear();

        // The withholdings also check when the start date is left.
        w->EdDtFim->setDate(QDate(2019, 1, 20));
        w->EdDtIni->setDate(QDate());
        type(w->EdDtIni, QStringLiteral("01122018"));
        w->BTNPROCURAR->setFocus();
        EXPECT_EQ(messages->shown().size(), listing == 12 ? 1u : 0u);
        messages->clear();
    }
}

TEST_F(SagresWindow, EnterAndTheArrowsMoveBetweenTheInputs)
{
    auto w = open(9);
    w->EdDtIni->setFocus();
    QTest::keyClick(w->EdDtIni, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w->EdDtFim);
    QTest::keyClick(w->EdDtFim, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w->EdDtIni);
    QTest::keyClick(w->EdDtIni, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->EdDtFim);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SagresWindow, TheSendingsListingAsksForTheSendKind)
{
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.json(200, R"([{"codUnidadeGestora": "201001", "situacao": "Concluído", "arquivosEnviados":
                       [{"nome": "Empenhos.txt", "diaCompetencia": 31}]}])");
    });
    auto w = open(3);
    ASSERT_NE(w->CbTipoEnvio, nullptr);
    EXPECT_EQ(w->CbTipoEnvio->currentText(), QStringLiteral("Diário"));
    w->CbTipoEnvio->setCurrentIndex(1);
    type(w->EdDtIni, QStringLiteral("01012019"));
    type(w->EdDtFim, QStringLiteral("31012019"));
    w->BTNPROCURAR->click();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests()[0].target.endsWith("&tipoEnvio=mensal"));
    QTableView* files = w->grid(QStringLiteral("GridArqEnviados"));
    ASSERT_EQ(files->model()->rowCount(), 1);
    EXPECT_EQ(files->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Enviado Em"));
    // The three competence columns are there but hidden.
    EXPECT_EQ(files->model()->columnCount(), 9);
    EXPECT_TRUE(files->isColumnHidden(6));
    EXPECT_TRUE(files->isColumnHidden(8));
    EXPECT_FALSE(files->isColumnHidden(5));
}

TEST_F(SagresWindow, ThePrintRequestCarriesTheLayoutEveryRowAndTheEntity)
{
    fixture().exec(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', "
                                  "ENDERE = 'RUA DA MATRIZ, 1', CGC = '09.012.345/0001-67', MEXER = '2019'"));
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.json(200, R"([{"numero": 1, "notaFiscal": [{"numero": "A"}, {"numero": "B"}]},
                        {"numero": 2, "notaFiscal": {"numero": "C"}}])");
    });
    auto w = open(0);
    type(w->EdDtIni, QStringLiteral("01012019"));
    type(w->EdDtFim, QStringLiteral("31012019"));
    w->BTNPROCURAR->click();
    ASSERT_EQ(w->dataModule().CDS.recordCount(), 2);
    const ListingReportRequest r = w->dataModule().relatorio(fixture().host());
    EXPECT_EQ(r.componentName, QStringLiteral("FrmSagres_Liquidacoes"));
    ASSERT_NE(r.layout, nullptr);
    EXPECT_EQ(r.layout->title, QStringLiteral("LISTAGEM DE LIQUIDAÇÕES"));
    EXPECT_EQ(r.rows, &w->dataModule().CDS);
    // Every invoice, not only those of the row selected on screen.
    ASSERT_TRUE(r.subRows);
    EXPECT_EQ(r.subRows->recordCount(), 3);
    EXPECT_EQ(w->dataModule().nested(0).recordCount(), 2);
    EXPECT_EQ(r.nomeEntidade, QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"));
    EXPECT_EQ(r.enderecoEntidade, QStringLiteral("RUA DA MATRIZ, 1"));
    EXPECT_EQ(r.cnpjEntidade, QStringLiteral("09.012.345/0001-67"));
    EXPECT_EQ(r.exercicio, QStringLiteral("2019"));
}

TEST_F(SagresWindow, ImprimirPrintsEveryRowWithItsInvoicesUnderItAndTheEntityOnTop)
{
    fixture().exec(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', "
                                  "ENDERE = 'RUA DA MATRIZ, 1', CGC = '09.012.345/0001-67', MEXER = '2019'"));
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.json(200, R"([{"codUnidadeGestora": "201001", "codUnidadeOrcamentaria": "02.010", "anoEmissaoEmpenho": 2019,
                         "numEmpenho": 7, "numero": 1, "competencia": "2019-01-15", "valor": 150.5,
                         "notaFiscal": [{"codTipoNotaFiscal": 1, "numero": "NF-A", "numSerie": "1", "valor": 100},
                                        {"codTipoNotaFiscal": 2, "numero": "NF-B", "numSerie": "2", "valor": 50.5}]},
                        {"codUnidadeGestora": "201001", "codUnidadeOrcamentaria": "02.011", "anoEmissaoEmpenho": 2019,
                         "numEmpenho": 8, "numero": 2, "competencia": "2019-01-20", "valor": 1200,
                         "notaFiscal": {"codTipoNotaFiscal": 1, "numero": "NF-C", "numSerie": "3", "valor": 1200}}])");
    });
    ScopedRecordingReports reports;
    auto w = open(0);
    type(w->EdDtIni, QStringLiteral("01012019"));
    type(w->EdDtFim, QStringLiteral("31012019"));
    w->BTNPROCURAR->click();
    ASSERT_TRUE(w->BtnImprimir->isEnabled());
    w->BtnImprimir->click();
    EXPECT_TRUE(messages->shown().empty()) << messages->texts().join('|').toStdString();
    ASSERT_NE(reports->last(), nullptr);
    QStringList lines = reportLines(*reports->last());
    ASSERT_FALSE(lines.isEmpty());
    lines.removeLast(); // the date and time of printing
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Exercício: 2019 | Página 1 de 1"),
                         QStringLiteral("PREFEITURA MUNICIPAL DE TESTE"),
                         QStringLiteral("RUA DA MATRIZ, 1"),
                         QStringLiteral("CNPJ: 09.012.345/0001-67"),
                         QStringLiteral("LISTAGEM DE LIQUIDAÇÕES"),
                         QStringLiteral("Unid. Gestora | Unid. Orç. | Ano Emp. | Num. Emp | Núm. Liq. | Competência | Valor"),
                         QStringLiteral("201001 | 02.010 | 2019 | 7 | 1 | 15/01/2019 | 150,50"),
                         QStringLiteral("Tipo Nota Fiscal | Chave de Acesso | Número | Série | Valor"),
                         QStringLiteral("1 | NF-A | 1 | 100,00"),
                         QStringLiteral("2 | NF-B | 2 | 50,50"),
                         QStringLiteral("201001 | 02.011 | 2019 | 8 | 2 | 20/01/2019 | 1.200,00"),
                         QStringLiteral("Tipo Nota Fiscal | Chave de Acesso | Número | Série | Valor"),
                         QStringLiteral("1 | NF-C | 3 | 1.200,00"),
                     }))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(reports->last()->allTexts().last().startsWith(QStringLiteral("Impresso em ")));
}

TEST_F(SagresWindow, ImprimirTotalsTheValueColumnAndKeepsTheLayoutTheWindowWasGiven)
{
    server.onRequest([](const LocalHttpServer::Request&, LocalHttpServer::Reply& r) {
        r.json(200, R"([{"codUnidadeGestora": "201001", "numEmpenho": 7, "numero": 1, "valor": 300.10},
                        {"codUnidadeGestora": "201001", "numEmpenho": 8, "numero": 2, "valor": 1020}])");
    });
    ScopedRecordingReports reports;
    auto w = open(2);
    type(w->EdDtIni, QStringLiteral("01012019"));
    type(w->EdDtFim, QStringLiteral("31012019"));
    w->BTNPROCURAR->click();
    w->BtnImprimir->click();
    ASSERT_NE(reports->last(), nullptr);
    const QStringList lines = reportLines(*reports->last());
    EXPECT_TRUE(lines.contains(QStringLiteral("LISTAGEM DE PAGAMENTOS")));
    EXPECT_TRUE(lines.contains(QStringLiteral("201001 | 7 | 1 | 300,10"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Total: | 1.320,10"))) << lines.join('\n').toStdString();

    // A layout the manager leaves in the window's report prints from then on.
    ReportTemplate outro;
    outro.name = QStringLiteral("MEU LAYOUT");
    outro.body.title.height = 6;
    outro.body.title.elements.push_back(ReportElements::text(0, 0, 80, 5, QStringLiteral("MEU LAYOUT")));
    outro.body.detail.height = 5;
    outro.body.detail.elements.push_back(ReportElements::field(0, 0, 40, 5, QStringLiteral("numEmpenho")));
    w->RELATORIO().setLayout(outro);
    w->BtnImprimir->click();
    ASSERT_EQ(reports->documents().size(), 2u);
    EXPECT_EQ(reportLines(*reports->last()), (QStringList{QStringLiteral("MEU LAYOUT"), QStringLiteral("7"),
                                                         QStringLiteral("8")}));
}

// A column aligned to the right (years, numbers, amounts) ends well before
// the next column begins, headings and values alike: "Ano Emp." never runs
// into "Ordenador". The commitments' print names the commitment and its
// period.
TEST(SagresListingLayout, RightAlignedColumnsKeepABlankBeforeTheNext)
{
    for (const SagresListing& l : sagresListings()) {
        SCOPED_TRACE(l.windowClass.toStdString());
        const ReportTemplate t = SagresListingReport::layoutPadrao(l);
        for (const ReportBand* band : {&t.body.columnHeader, &t.body.detail}) {
            std::vector<ReportElement> cells;
            for (const ReportElement& e : band->elements)
                if (e.kind != ReportElementKind::Line && e.kind != ReportElementKind::SubReport)
                    cells.push_back(e);
            std::sort(cells.begin(), cells.end(),
                      [](const ReportElement& a, const ReportElement& b) { return a.rect.x() < b.rect.x(); });
            for (size_t i = 0; i + 1 < cells.size(); ++i) {
                if (!(cells[i].align & Qt::AlignRight))
                    continue;
                SCOPED_TRACE((cells[i].text + cells[i].field).toStdString());
                EXPECT_GE(cells[i + 1].rect.left() - cells[i].rect.right(), 2.0);
            }
        }
    }
    const SagresListing& empenhos = *sagresListing(9);
    QStringList headings;
    for (const SagresReportColumn& c : empenhos.report.columns)
        headings << c.heading;
    EXPECT_EQ(headings, (QStringList{QStringLiteral("U. Gest."), QStringLiteral("U. Orç."), QStringLiteral("Ano Emp."),
                                     QStringLiteral("Empenho"), QStringLiteral("Competência"),
                                     QStringLiteral("Ordenador"), QStringLiteral("Histórico"),
                                     QStringLiteral("Valor")}));
}

// Every listing's built-in layout prints codes, numbers, dates and amounts
// whole, however many columns it has (a cut number reads as another one).
TEST(SagresListingLayout, EveryListingPrintsItsNumbersAndAmountsWhole)
{
    for (const SagresListing& l : sagresListings()) {
        SCOPED_TRACE(l.windowClass.toStdString());
        ClientDataSet cds(QStringLiteral("CDS"));
        defineSagresFields(cds, l.fields);
        cds.createDataSet();
        std::vector<DbValue> row;
        row.reserve(l.fields.size() + 1); // every field and the link field
        int esperados = 0;
        for (const SagresField& f : l.fields) {
            if (f.kind == SagresFieldKind::Nested)
                continue;
            row.push_back(f.kind == SagresFieldKind::Integer    ? DbValue(2024000100LL)
                          : f.kind == SagresFieldKind::Currency ? DbValue(Decimal(123456789, 2))
                          : f.kind == SagresFieldKind::Date     ? DbValue(QDate(2026, 1, 31))
                                                                 : DbValue(QStringLiteral("201001")));
        }
        row.emplace_back(1LL); // the link field
        cds.appendRecord(row);
        for (const SagresReportColumn& c : l.report.columns)
            if (c.fields.size() == 1 && l.field(c.fields.front()))
                ++esperados;
        Report r(SagresListingReport::layoutPadrao(l));
        ListingReportRequest req;
        req.rows = &cds;
        SagresListingReport::preparar(r, req);
        const ReportDocument doc = r.render();
        ASSERT_EQ(doc.pageCount(), 1);
        int inteiros = 0;
        for (const QString& t : doc.allTexts())
            if (t == QStringLiteral("201001") || t == QStringLiteral("2024000100")
                || t == QStringLiteral("1.234.567,89") || t == QStringLiteral("31/01/2026"))
                ++inteiros;
        // Every printed column, plus the total of the value column.
        EXPECT_EQ(inteiros, esperados + (l.report.totalField.isEmpty() ? 0 : 1))
            << reportLines(doc).join('\n').toStdString();
        EXPECT_TRUE(doc.pages[0].contains(l.report.title));
    }
}

TEST_F(SagresWindow, TheMenuOpensEachListingAndMarksItInYellow)
{
    SagresServiceSettings s;
    s.baseUrl = server.baseUrl();
    TFrmConsultaSagres menu(&fixture().host(), s);
    menu.show();
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Consulta a base de dados do SAGRES"));
    const QStringList captions = {
        QStringLiteral("Liquidações"),           QStringLiteral("Restos Cancelamentos"),
        QStringLiteral("Pagamentos"),            QStringLiteral("Envios"),
        QStringLiteral("Restos de Liquidações"), QStringLiteral("Estornos de Liquidações"),
        QStringLiteral("Restos de Estornos de Pagamentos"), QStringLiteral("Estornos"),
        QStringLiteral("Restos de Retenções"),   QStringLiteral("Empenhos"),
        QStringLiteral("Restos de Pagamentos"),  QStringLiteral("Restos de Estornos de Retenção"),
        QStringLiteral("Retenções"),             QStringLiteral("Estornos de Retenções"),
        QStringLiteral("Estornos de Pagamentos"), QStringLiteral("Restos Inscritos"),
        QStringLiteral("Restos de Estornos de Liquidações")};
    const QStringList windows = {
        QStringLiteral("FrmSagres_Liquidacoes"),       QStringLiteral("FrmSAGRES_RestosCancelados"),
        QStringLiteral("FrmSAGRES_Pagamentos"),        QStringLiteral("FrmSAGRES_Envio"),
        QStringLiteral("FrmSAGRES_RestosLiquidacoes"), QStringLiteral("FrmSAGRES_EstornosLiquidacoes"),
        QStringLiteral("FrmSAGRES_RestosEstPgtos"),    QStringLiteral("FrmSAGRES_Estornos"),
        QStringLiteral("FrmSAGRES_RestosRetencoes"),   QStringLiteral("FrmSAGRES_Empenhos"),
        QStringLiteral("FrmSAGRES_RestosPagamentos"),  QStringLiteral("FrmSAGRES_RestosEstRetencoes"),
        QStringLiteral("FrmSAGRES_Retencoes"),         QStringLiteral("FrmSAGRES_EstornosRetencoes"),
        QStringLiteral("FrmSAGRES_EstornosPagamentos"), QStringLiteral("FrmSAGRES_RestosInscritos"),
        QStringLiteral("FrmSAGRES_RestosEstornosLiq")};
    QStringList opened;
    menu.dataModule().setExibe([&](QDialog& listing) {
        auto& w = static_cast<TFrmSAGRES_Listagem&>(listing);
        opened << w.objectName();
        // Each window starts empty, even for an option chosen before.
        EXPECT_TRUE(w.EdDtIni->text().isEmpty());
        EXPECT_FALSE(w.dataModule().CDS.isActive());
        w.EdDtIni->setDate(QDate(2019, 1, 1));
    });
    for (int i = 0; i < 17; ++i) {
        ASSERT_NE(menu.opcao(i), nullptr);
        EXPECT_EQ(menu.opcao(i)->text(), captions[i]);
        EXPECT_FALSE(menu.visitada(i));
        QTest::mouseClick(menu.opcao(i), Qt::LeftButton, {}, QPoint(4, menu.opcao(i)->height() / 2));
        EXPECT_TRUE(menu.visitada(i));
        for (int j = 0; j < 17; ++j)
            EXPECT_FALSE(menu.opcao(j)->isChecked());
    }
    EXPECT_EQ(opened, windows);
    // The same option again opens a fresh window at once.
    opened.clear();
    QTest::mouseClick(menu.opcao(9), Qt::LeftButton, {}, QPoint(4, menu.opcao(9)->height() / 2));
    EXPECT_EQ(opened, QStringList{QStringLiteral("FrmSAGRES_Empenhos")});
    // Values outside the options open nothing.
    opened.clear();
    menu.dataModule()._Imprimir(-1);
    menu.dataModule()._Imprimir(17);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(SagresWindow, TheMainWindowReachesTheMenuThroughTheRegistry)
{
    ScreenRegistry::registerScreens();
    ScreenRegistry::Factory factory = ScreenRegistry::find(QStringLiteral("TFrmConsultaSagres"));
    ASSERT_TRUE(factory);
    // Without the shared data module there is no database to list the units from.
    EXPECT_THROW(factory(nullptr, 2026), AppError);
}

} // namespace
