// Renders the printed error log of the exercise ZOBETCEPB_HOME names (the
// demo's), as a PDF file and PNG pictures of its pages, and takes pictures
// of the report windows (annexes, additional reports, layout manager,
// designer, preview), so that a developer can look at them. The annexes
// and fleet tables themselves are rendered by render_reports.
//
//   build/make_demo DIR
//   ZOBETCEPB_HOME=DIR build/scripts/drivers/report_screenshots <output folder>
//
// Run offscreen (QT_QPA_PLATFORM=offscreen); see report-screenshots.sh.

#include "HomeExercise.h"
#include "controls/TEvDateEdit.h"
#include "generation/GeneratorDataModule.h"
#include "generation/RunVariables.h"
#include "platform/db/FbApi.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPresenter.h"
#include "platform/report/gui/ReportDesigner.h"
#include "platform/report/gui/ReportPreview.h"
#include "platform/services/MessageService.h"
#include "reports/AnnexPrinting.h"
#include "reports/FleetDataModule.h"
#include "reports/gui/TFRelatorio.h"
#include "reports/gui/TFrmRelatoriosAdicionais.h"
#include "reports/gui/TfrmAnexosTCE.h"
#include "shell/gui/ZobeApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

namespace {

QString g_out;

void shot(QWidget& w, const QString& name)
{
    w.show();
    QApplication::processEvents();
    QTest::qWait(50);
    w.grab().save(g_out + name + QStringLiteral(".png"));
    std::printf("%s.png\n", qPrintable(name));
}

void pages(const ReportDocument& doc, const QString& name, int count = 2)
{
    const QString pdf = g_out + name + QStringLiteral(".pdf");
    doc.writePdf(pdf);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QString::number(count), pdf, g_out + name});
    std::printf("%s.pdf (%d páginas)\n", qPrintable(name), doc.pageCount());
}

class Dialogs : public ReportLayoutDialogs {
public:
    bool inputText(const QString&, const QString&, QString&) override { return false; }
    QString saveFileName(const QString&) override { return QString(); }
    QString openFileName() override { return QString(); }
    void design(Report&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: report_screenshots <pasta de saída>\n");
        return 2;
    }
    g_out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    QDir().mkpath(g_out);
    ScopedScriptedMessages messages;
    ScopedRecordingReports reports;

    const std::unique_ptr<Connection> conexao = home_exercise::open(qEnvironmentVariable("ZOBETCEPB_HOME"));
    if (!conexao) {
        std::fprintf(stderr, "defina ZOBETCEPB_HOME com a pasta do ZOBE.INI de um exercício (build/make_demo PASTA)\n");
        return 1;
    }
    Connection& host = *conexao;
    AnnexPrinting logica(host);
    logica.mesAlterado(3);
    const auto entidades = listaEntidades(host);

    // The printed error log of a run of March.
    {
        auto dm = createGeneratorDataModule(2026, host);
        RunVariables& v = dm->vars();
        v.wExercicio = QStringLiteral("2026");
        v.wUnidadeGestora = QStringLiteral("201001");
        v.setPeriodo(QDate(2026, 3, 1), QDate(2026, 3, 31), 4);
        dm->resetErrorLog();
        dm->RegistrarErro(8, QStringLiteral("EMPENHOS"), QStringLiteral("EMPENHO: 801"),
                          QStringLiteral("O CPF/CNPJ do credor não é válido."),
                          QStringLiteral("Corrija o CPF/CNPJ do fornecedor 801 no cadastro de fornecedores e gere o "
                                         "arquivo novamente."));
        dm->RegistrarErro(8, QStringLiteral("EMPENHOS"), QStringLiteral("EMPENHO: 802"),
                          QStringLiteral("A modalidade de licitação não foi informada."),
                          QStringLiteral("Informe a modalidade da licitação no empenho."));
        dm->RegistrarErro(12, QStringLiteral("PAGAMENTOS"), QStringLiteral("EMPENHO: 801 PAGAMENTO: 1"),
                          QStringLiteral("A conta bancária do pagamento não está relacionada a uma fonte de recursos."),
                          QString(QStringLiteral("Relacione a conta bancária 801 às fontes de recursos no cadastro de "
                                                 "contas. ")).repeated(4));
        dm->RegistrarErro(1, QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("UNIDADE: 02003"),
                          QStringLiteral("O código do ato de criação não foi informado."),
                          QStringLiteral("Informe o ato de criação da unidade."));
        dm->_Imprimir();
        if (reports->last())
            pages(*reports->last(), QStringLiteral("erros"), 1);
    }

    // The windows.
    {
        TfrmAnexosTCE w(host);
        w.resize(1100, 600);
        w.show();
        w.CBMES()->setCurrentIndex(2);
        shot(w, QStringLiteral("janela-anexos"));
    }
    {
        TFrmRelatoriosAdicionais w(host);
        shot(w, QStringLiteral("janela-adicionais"));
    }
    {
        auto anexo = AnnexPrinting::criarAnexo(0, host);
        anexo->Tela = *logica.telaSilenciosa(QDate(), QDate(), entidades[0]);
        Report relatorio(anexo->layoutPadrao());
        anexo->preparar(relatorio);
        Dialogs d;
        TFRelatorio w(host, QStringLiteral("TfrmAnexosTCE"), relatorio, nullptr, &d);
        w.show();
        QApplication::processEvents();
        w.lvRelatorios()->setCurrentItem(w.lvRelatorios()->topLevelItem(0));
        shot(w, QStringLiteral("gerenciador"));
        w.lvRelatorios()->setCurrentItem(w.lvRelatorios()->topLevelItem(1));
        shot(w, QStringLiteral("gerenciador-outro-formato"));

        relatorio.setLayout(anexo->layoutPadrao());
        ReportDesigner designer(relatorio);
        designer.resize(1400, 900);
        designer.show();
        ReportDesigner::Selection s;
        s.kind = ReportDesigner::Selection::Kind::Element;
        s.section = const_cast<ReportSection*>(&designer.layout().body);
        s.band = const_cast<ReportBand*>(&designer.layout().body.detail);
        s.element = 0;
        designer.select(s);
        designer.refreshPreview();
        shot(designer, QStringLiteral("desenho"));

        ReportPreview preview(relatorio.render(QStringLiteral("Relação de Empenhos")));
        preview.resize(1100, 800);
        shot(preview, QStringLiteral("visualizacao"));
    }
    for (const QString& t : messages->texts())
        std::printf("mensagem: %s\n", qPrintable(t));
    return 0;
}
