// Runs the generator window of the exercise as the main window opens it,
// on the demo municipality: March of the exercise for court unit 201001,
// every budget and expenditure box ticked, the city hall's own data and
// then the consolidated export, which takes in the pension fund whose court
// unit code was typed with seven digits. Saves the window after each run
// and with the error grid opened, and prints the messages and the error
// log.
//
//   ZOBETCEPB_HOME=<demo> generator_demo_run <folder for the pictures>
//
// The court code tables that the layout requires and the demo does not
// carry are written empty into the demo's table folder (only their
// presence is checked by these files).

#include "controls/TEvDateEdit.h"
#include "generation/GeneratorDriver.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/db/FbApi.h"
#include "platform/services/MessageService.h"
#include "shell/BaseDados.h"
#include "shell/ConfigPaths.h"
#include "shell/gui/ScreenRegistry.h"
#include "shell/gui/ZobeApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    FbApi::prepareEnvironment();
    ZobeApplication app(argc, argv);
    ScopedScriptedMessages msgs;
    if (argc < 2) {
        std::fprintf(stderr, "uso: generator_demo_run <pasta das imagens>\n");
        return 2;
    }
    const QString pictures = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(pictures);
    std::unique_ptr<Tdm> module;
    try {
        module = std::make_unique<Tdm>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const int exercise = 2026;
    const QString tables = RetornaCaminho(QStringLiteral("TD"));
    if (const LayoutTable* layout = layoutForYear(exercise)) {
        for (const QString& t : layout->requiredCodeTables) {
            if (QFile::exists(tables + t))
                continue;
            QFile f(tables + t);
            if (f.open(QIODevice::WriteOnly))
                f.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"CODIGO\" fieldtype=\"string\" "
                        "WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA><ROWDATA/></DATAPACKET>");
            std::printf("tabela vazia criada: %s\n", qPrintable(tables + t));
        }
    }

    ScreenRegistry::registerScreens();
    std::unique_ptr<QWidget> screen(ScreenRegistry::find(QStringLiteral("TDmGeracaoFactory"))(nullptr, exercise));
    auto* w = qobject_cast<TfrmGeraArquivoTXT*>(screen.get());
    if (!w) {
        std::fprintf(stderr, "gerador do exercício %d indisponível\n", exercise);
        return 1;
    }
    w->resize(1280, 860);
    w->show();
    QCoreApplication::processEvents();
    auto edit = [&](const char* name) { return qobject_cast<QLineEdit*>(w->control(QString::fromLatin1(name))); };
    const QString out = pictures + QStringLiteral("/arquivos");
    QDir().mkpath(out);
    edit("edCaminho")->setText(out);
    edit("edEmpresa")->setText(QStringLiteral("1"));
    edit("edUnidade")->setText(QStringLiteral("201001"));
    qobject_cast<QComboBox*>(w->control(QStringLiteral("cboMesSAGRES")))->setCurrentIndex(4);
    qobject_cast<QPushButton*>(w->control(QStringLiteral("BtnDesmarcar")))->click();
    for (const char* writer : {"GerarUnidadeOrcamentaria", "GerarProgramas", "GerarAcao", "GerarDotacao",
                               "GerarAtualizacaoOrcamentaria", "GerarDecretoseOficios", "GerarReceitaPrevista",
                               "GerarEmpenhos", "GerarEstorno", "GerarLiquidacao", "GerarEstornoLiquidacao",
                               "GerarPagamentos", "GerarEstornoPagamento", "GerarRetencao", "GerarEstornoRetencao",
                               "GerarCadastroContaBancaria", "GerarRelacionamentoCCorrenteFontePagadora",
                               "GerarSaldoInicial", "GerarSaldoMensal", "GerarConciliacaoBancaria",
                               "GerarMovimentacaoEntreContasBancarias"}) {
        const int box = w->layout().boxOfWriter(QString::fromLatin1(writer));
        if (QCheckBox* b = box >= 0 ? w->fileBox(box) : nullptr)
            b->setChecked(true);
    }
    auto* consolidado = qobject_cast<QCheckBox*>(w->control(QStringLiteral("chConsolidado")));
    auto gerar = [&](bool consolidated, const char* picture) {
        consolidado->setCheckState(consolidated ? Qt::Checked : Qt::Unchecked);
        qobject_cast<QPushButton*>(w->control(QStringLiteral("btnGeraArq")))->click();
        QCoreApplication::processEvents();
        w->grab().save(pictures + QLatin1Char('/') + QString::fromLatin1(picture));
        std::printf("%s: %s\n", picture, qPrintable(msgs->texts().join(QStringLiteral(" | "))));
        msgs->clear();
    };
    gerar(false, "gerador_marco_prefeitura.png");
    gerar(true, "gerador_marco_consolidado.png");
    // The error grid, as the user opens it by moving the splitter.
    w->driver().cmd().ComandoDivisor(QStringLiteral("MOSTRAR"), w->driver().Tela.RzSplitter1, 55);
    QCoreApplication::processEvents();
    w->grab().save(pictures + QStringLiteral("/gerador_marco_consolidado_erros.png"));
    for (const ErrorLogRow& e : w->dataModule().errorLog().rows())
        std::printf("%d %s | %s | %s | %s\n", e.seq, qPrintable(e.tipo), qPrintable(e.id), qPrintable(e.erro),
                    qPrintable(e.solucao));
    // The day 15/03 of the city hall alone.
    if (auto* data = qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA"))))
        data->setDate(QDate(exercise, 3, 15));
    qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")))->setChecked(true);
    QCoreApplication::processEvents();
    gerar(false, "gerador_dia_15_prefeitura.png");
    for (const ErrorLogRow& e : w->dataModule().errorLog().rows())
        std::printf("dia: %d %s | %s | %s\n", e.seq, qPrintable(e.tipo), qPrintable(e.id), qPrintable(e.erro));
    screen.reset();
    return 0;
}
