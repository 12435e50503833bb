#include "controls/TEvDateEdit.h"
#include "generation/ErrorLog.h"
#include "generation/GeneratorTestSupport.h"
#include "generation/GeneratorWindowTest.h"
#include "generation/TCEPBParam.h"
#include "generation/gui/TfrmGeraArquivoTXT.h"
#include "platform/ini/IniFile.h"
#include "platform/services/MessageService.h"
#include "shell/LayoutYears.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace gentest;

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in the namespace of
// QString; the Qt macros open that namespace when Qt is built with one and expand to nothing
// otherwise. UserRunSupport.h defines the same inline function, and the two bodies must stay
// identical if both end up in one program.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Star counts of the verification report: 39 end the V004 heading, 49 end the V006 heading, and
// 112 make the line that closes a section. The report is compared line by line, so one star more
// or less fails the test.
const QString kStars39 = QString(39, QLatin1Char('*'));
const QString kStars49 = QString(49, QLatin1Char('*'));
const QString kStars112 = QString(112, QLatin1Char('*'));

// The window tests share the fixture of every generator window test.
using Generator = GeneratorWindowTest;

// An error log as a run with one refused record leaves it; its bytes.
QByteArray writeLastRunLog(const QString& path)
{
    // Builds the log with ErrorLog directly, without a window or a run. The path may be the log's
    // usual place or the target of a link to it.
    ErrorLog last;
    last.setFilePath(path);
    last.reset();
    last.add(8, QStringLiteral("EMPENHO"), QStringLiteral("2026/000123"), QStringLiteral("Credor sem CPF/CNPJ"),
             QStringLiteral("Informe o CPF ou o CNPJ do credor"));
    last.save();
    // The bytes are read back from disk instead of being composed here, so callers can compare
    // them later without knowing the log's format.
    return fileBytes(path);
}

} // namespace

// ------------------------------------------------------------- factory

TEST_F(Generator, FactoryGivesAWindowForEveryLayoutYearAndNoOther)
{
    // boxes is the number of file check boxes and references the number of entries in
    // Tela.fields(). In these rows the second is the first plus 42, for example 53 + 42 = 95 for
    // 2026, so a year that gains a box needs both numbers raised.
    struct Case {
        int year;
        int boxes;
        int references;
    };
    for (const Case& c : {Case{2020, 44, 86}, Case{2021, 44, 86}, Case{2022, 45, 87}, Case{2023, 46, 88},
                          Case{2024, 52, 94}, Case{2025, 53, 95}, Case{2026, 53, 95}}) {
        SCOPED_TRACE(c.year);
        auto w = open(c.year);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->layout().year, c.year);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("S A G R E S  -  %1").arg(c.year));
        const auto fields = w->driver().Tela.fields();
        EXPECT_EQ(static_cast<int>(fields.size()), c.references);
        // Counts the entries that are set. Each year leaves 18 of them empty, so 2026 must give 95
        // - 18 = 77 and 2020 must give 86 - 18 = 68.
        int filled = 0;
        for (const auto& f : fields)
            filled += f.second ? 1 : 0;
        EXPECT_EQ(filled, c.references - 18);
        EXPECT_EQ(w->driver().Tela.ch.size(), static_cast<size_t>(c.boxes));
        EXPECT_EQ(qobject_cast<QLabel*>(w->control(QStringLiteral("pTitulo"))->findChild<QLabel*>())->text(),
                  QStringLiteral("S A G R E S  -  %1").arg(c.year));
    }
    // The years just outside the range come from the layout constants and move with them, while
    // the table above has to be extended by hand. The context is complete, so the null result can
    // only be due to the year.
    for (int year : {kFirstLayoutYear - 1, kLastLayoutYear + 1}) {
        GeneratorContext ctx{&fixture().host(), data, tables, prog, QStringLiteral("ZOBETCEPB"), QString(), nullptr};
        EXPECT_EQ(TDmGeracaoFactory::GetInstanciaFrmGeracao(year, nullptr, ctx, &dialogs), nullptr) << year;
    }
}

TEST_F(Generator, ControlRecordOf2026)
{
    // The number in a caption is not the box index plus one throughout: box 37 reads "38.", but
    // box 51 reads "58.". Code must address boxes by index or by writer, not by the number the
    // user sees.
    auto w = open(2026);
    const TTela& t = w->driver().Tela;
    EXPECT_EQ(static_cast<QCheckBox*>(w->control("Ch37"))->text(), QStringLiteral("38. Rel. Empenho/Licitação"));
    EXPECT_EQ(t.box(37)->text(), QStringLiteral("38. Rel. Empenho/Licitação"));
    EXPECT_EQ(t.box(51)->text(), QStringLiteral("58. Rel. Liquidação/Pagto"));
    // These references are null in the 2026 window, so code shared between the years has to test
    // them before use.
    EXPECT_EQ(t.pgLog, nullptr);
    EXPECT_EQ(t.lstArqs, nullptr);
    EXPECT_EQ(t.pnGerando, nullptr);
    EXPECT_EQ(t.label1, nullptr);
    EXPECT_EQ(t.btnabrir, nullptr);
    // "HABILITAR" hides a button; "ATIVAR" disables it.
    const ComandoTela& cmd = w->driver().cmd();
    // The false flag hides the button here; the call two lines below shows it again, so that the
    // ATIVAR check starts from a visible button and can prove that disabling does not hide it.
    cmd.ComandoBotao(QStringLiteral("HABILITAR"), t.btngeraarq, false);
    EXPECT_TRUE(button(*w, "btnGeraArq")->isHidden());
    cmd.ComandoBotao(QStringLiteral("HABILITAR"), t.btngeraarq, true);
    cmd.ComandoBotao(QStringLiteral("ATIVAR"), t.btngeraarq, false);
    EXPECT_FALSE(button(*w, "btnGeraArq")->isHidden());
    EXPECT_FALSE(button(*w, "btnGeraArq")->isEnabled());
    // Edits: any word but the two reading ones sets the text.
    cmd.ComandoEdit(QStringLiteral("QUALQUER"), t.edunidade, QStringLiteral("  77  "));
    // The text was set with two blanks on each side and comes back as "77", so a caller of
    // PEGAR_TEXTO gets the value without outer blanks.
    EXPECT_EQ(cmd.ComandoEdit(QStringLiteral("PEGAR_TEXTO"), t.edunidade).toString(), QStringLiteral("77"));
    // Combos: nothing selected is -1; an unknown word gives empty text.
    EXPECT_EQ(cmd.ComandoCombo(QStringLiteral("PEGA_INDEX"), t.cboMesSAGRES).toInt(), -1);
    EXPECT_EQ(cmd.ComandoCombo(QStringLiteral("XYZ"), t.cboMesSAGRES).toString(), QString());
    // The edit of the entity takes digits only.
    QLineEdit* emp = edit(*w, "edEmpresa");
    // Typed keys pass the digit filter, which drops the "a" of "1a2". setText goes round it, which
    // is how the preconditions test gets "1 OR 1=1" into this edit and why the run has to check
    // the code again.
    emp->setFocus();
    QTest::keyClicks(emp, QStringLiteral("1a2"));
    EXPECT_EQ(emp->text(), QStringLiteral("12"));
}

// ------------------------------------------------------------- presets

TEST_F(Generator, PresetsOfEveryYearDrivenThroughTheWindow)
{
    // Period picks a combo entry. DailyOn sets the 5th of a month and ticks the daily box, and
    // DailyOffAfterDay then unticks it again. MarcarTodos picks a month and presses BtnMarcar. The
    // trace prints these as 0 to 3 in this order.
    enum Action { Period, DailyOn, DailyOffAfterDay, MarcarTodos };
    struct Case {
        int year;
        Action action;
        int arg;             // period index, or the month of the day
        // The exact number of ticked boxes. The two lists after it are only samples of boxes that
        // must be ticked and must not be, so a preset that swaps one unlisted box for another
        // would pass.
        int count;
        std::vector<int> with;
        std::vector<int> without;
    };
    // Presets depend on the month. In 2026 index 3 (February) ticks 19 boxes, index 2 (January)
    // ticks 22 with 6, 24 and 41 among them, and index 13 ticks 20 with 39. BtnMarcar leaves out
    // 0, 10 and 30, so it ticks 53 - 3 = 50 boxes in 2026, 52 - 3 = 49 in 2024 and 44 - 3 = 41 in
    // 2021.
    const Case cases[] = {
        {2026, Period, 0, 5, {0, 1, 2, 3, 6}, {4}},
        {2026, Period, 3, 19, {0, 25, 51}, {6, 24, 39, 41}},
        {2026, Period, 2, 22, {6, 24, 41}, {39}},
        {2026, Period, 13, 20, {39}, {6, 24, 41}},
        {2026, DailyOn, 3, 34, {0, 5, 7, 23, 27, 35, 42, 52}, {6, 24, 25, 26, 36, 41, 43, 51}},
        {2026, DailyOffAfterDay, 3, 19, {25}, {7}},
        {2026, MarcarTodos, 3, 50, {1, 52}, {0, 10, 30}},
        {2025, Period, 6, 34, {16, 27, 42, 52}, {4, 7, 22, 34}},
        {2025, Period, 2, 37, {6, 24, 41}, {}},
        {2025, Period, 13, 35, {39}, {}},
        {2025, DailyOn, 3, 19, {35}, {6, 16}},
        {2025, DailyOffAfterDay, 3, 34, {}, {}},
        {2024, Period, 6, 24, {39, 43}, {40, 44, 51}},
        {2024, Period, 2, 27, {6, 24, 42}, {}},
        {2024, Period, 8, 26, {40, 41}, {}},
        {2024, DailyOn, 3, 19, {}, {}},
        {2024, DailyOffAfterDay, 3, 24, {}, {6}},
        {2024, DailyOffAfterDay, 1, 28, {40, 41}, {6}},
        {2024, MarcarTodos, 3, 49, {51}, {0, 10, 30}},
        {2023, Period, 0, 5, {0, 1, 2, 3, 8}, {}},
        {2023, Period, 1, 4, {0, 1, 2, 3}, {8}},
        {2023, Period, 6, 32, {6, 30, 34, 44, 45}, {0, 9, 31, 43}},
        {2023, Period, 2, 34, {8, 28}, {}},
        {2023, Period, 7, 33, {43}, {}},
        {2023, Period, 13, 33, {42}, {}},
        {2023, DailyOn, 3, 20, {4, 18, 32, 40}, {0, 19}},
        {2023, DailyOffAfterDay, 3, 33, {31}, {8, 43}},
        {2022, Period, 6, 31, {}, {42}},
        {2022, Period, 2, 34, {8, 28, 42}, {}},
        {2021, Period, 6, 31, {}, {43}},
        {2021, Period, 2, 34, {8, 28, 42}, {}},
        {2021, Period, 7, 32, {43}, {}},
        {2021, DailyOn, 3, 20, {}, {}},
        {2021, MarcarTodos, 3, 41, {}, {0, 10, 30}},
        {2020, Period, 0, 5, {8}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 action %2 arg %3").arg(c.year).arg(c.action).arg(c.arg).toStdString());
        // Each case gets a new window, so no tick, date or combo position carries over from the
        // case before.
        auto w = open(c.year);
        auto* diario = qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")));
        // Inside this loop data is the date edit and hides the fixture's data, which is the path
        // of the data folder.
        auto* data = qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA")));
        switch (c.action) {
        case Period:
            // A new window has nothing selected (-1), so choosing index 0 is also a change and the
            // combo signals it.
            combo(*w)->setCurrentIndex(c.arg);
            break;
        case DailyOn:
            // The day is set before the box is ticked, because ticking takes the day as both the
            // first and the last date of the run. A later change of day moves the dates but does
            // not tick the preset again.
            data->setDate(QDate(c.year, c.arg, 5));
            diario->setChecked(true);
            EXPECT_FALSE(combo(*w)->isEnabled());
            // Daily mode and a month exclude each other: the combo is disabled and also loses its
            // selection, so no stale month remains behind the day.
            EXPECT_EQ(combo(*w)->currentIndex(), -1);
            EXPECT_TRUE(data->isEnabled());
            EXPECT_EQ(w->driver().vars().dataInicial, QDate(c.year, c.arg, 5));
            EXPECT_EQ(w->driver().vars().dataFinal, w->driver().vars().dataInicial);
            break;
        case DailyOffAfterDay:
            data->setDate(QDate(c.year, c.arg, 5));
            diario->setChecked(true);
            // Leaving daily mode does not bring a month back to the combo, yet boxes are ticked
            // again according to the month of the day just left. In 2024 a day of March gives 24
            // boxes and a day of January gives 28.
            diario->setChecked(false);
            EXPECT_TRUE(combo(*w)->isEnabled());
            EXPECT_EQ(combo(*w)->currentIndex(), -1);
            break;
        case MarcarTodos:
            // The combo has entries ahead of the months, so month m sits at index m + 1: March,
            // month 3, is index 4, the one that puts 03 in the file names.
            combo(*w)->setCurrentIndex(c.arg + 1);
            button(*w, "BtnMarcar")->click();
            break;
        }
        // Read from the check boxes themselves and then compared with the driver's own count,
        // _CHECKBOX(0). A preset that changed the boxes without the driver knowing, or the
        // reverse, would show here.
        const std::set<int> t = ticked(*w);
        EXPECT_EQ(static_cast<int>(t.size()), c.count);
        EXPECT_EQ(w->driver()._CHECKBOX(0), c.count);
        for (int b : c.with)
            EXPECT_TRUE(t.count(b)) << "box " << b;
        for (int b : c.without)
            EXPECT_FALSE(t.count(b)) << "box " << b;
    }
}

TEST_F(Generator, PeriodDatesAndDayChanges)
{
    // Index 0 covers the whole of January, and index 3 ends on 28 February since 2026 is not a
    // leap year.
    auto w = open(2026);
    combo(*w)->setCurrentIndex(0);
    EXPECT_EQ(w->driver().vars().dataInicial, QDate(2026, 1, 1));
    EXPECT_EQ(w->driver().vars().dataFinal, QDate(2026, 1, 31));
    combo(*w)->setCurrentIndex(3);
    EXPECT_EQ(w->driver().vars().dataFinal, QDate(2026, 2, 28));
    auto* diario = qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")));
    auto* data = qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA")));
    data->setDate(QDate(2026, 3, 5));
    diario->setChecked(true);
    // Clearing the boxes first is what gives the last checks their meaning: if the new day applied
    // the daily preset again, boxes would come back ticked.
    button(*w, "BtnDesmarcar")->click();
    data->setDate(QDate(2026, 3, 6));
    EXPECT_EQ(w->driver().vars().dataInicial, QDate(2026, 3, 6));
    EXPECT_EQ(w->driver().vars().dataFinal, QDate(2026, 3, 6));
    EXPECT_TRUE(ticked(*w).empty());   // a new day leaves the boxes alone
    EXPECT_EQ(w->driver()._CHECKBOX(5), 0);
}

// ------------------------------------------------------ preconditions

TEST_F(Generator, PreconditionsInOrderEachWithItsMessageAndNothingWritten)
{
    // The rows below are laid so that several checks fail at once. The run stops at the first
    // failing one, so each repair in the steps uncovers the next message, and the order of the
    // steps is the order of the checks. A new check needs its own failing row here and a step at
    // its place in the list.
    seedEntity();
    auto w = open(2026);
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
    // A payment of 10 March with no row in RATEIO_PAGAMENTO. It lies inside the month chosen at
    // index 4, so the payment check can only complain once a month has been selected.
    fixture().exec(QStringLiteral("INSERT INTO ORDPAG (ORDPG, COMP, DTPAG) VALUES (1, 'S', '2026-03-10')"));
    // The budget unit has no CODAUDESP, and the DESDIS row below uses the same CODLO '01', so the
    // relation of the budget units is incomplete until a step sets the code.
    fixture().exec(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, CODAUDESP) VALUES ('01', NULL)"));
    fixture().exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA) VALUES (1, 1, '01', 'N')"));
    fixture().exec(QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, BALCO) VALUES (1, 1, '323210')"));
    fixture().exec(QStringLiteral("INSERT INTO AUTORCAM (PK_AUTORCAM, TIPOLEI, LEI_ORCAMENTO) VALUES (1, 'LOA', 'N')"));
    // Vehicle 1 lacks VINCULO_TCE and trips the fleet check. Vehicle 2 has it but is rented,
    // counts hours and lacks CODIF_TERCEIRO, so it trips the machines check. Two rows keep the two
    // messages apart.
    fixture().exec(QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, TIPO_MARCADOR) VALUES (1, 'KM')"));
    fixture().exec(QStringLiteral("INSERT INTO VEICULO (PK_VEICULO, TIPO_MARCADOR, VINCULO_TCE, VINCULO) VALUES (2, 'HORIMETRO', '1', 'LOCADO')"));
    // Cost centre 1 has a document number but no CPF. The requisition, its item and the stock
    // product P1 inserted below tie it to the pharmacy check. Centre 2 has no CPF either and is
    // not repaired by a later step, which proves that a centre without such a requisition is
    // ignored.
    fixture().exec(QStringLiteral("INSERT INTO CENTROCUSTO (PK_CENTROCUSTO, RESPONSA_CPF, RESPONSA_DOC) VALUES (1, NULL, '123')"));
    fixture().exec(QStringLiteral("INSERT INTO CENTROCUSTO (PK_CENTROCUSTO) VALUES (2)"));   // no pharmacy requisition
    fixture().exec(QStringLiteral("INSERT INTO REQUI (PK_REQUI, FK_CENTROCUSTO) VALUES (1, 1)"));
    fixture().exec(QStringLiteral("INSERT INTO ICADREQ (PK_ICADREQ, FK_REQUI, DB, CADPRO) VALUES (1, 1, 1, 'P1')"));
    fixture().exec(QStringLiteral("INSERT INTO CADEST (PK_CADEST, DB, CADPRO, BALCO_TCE, BALCO_TCE_SAIDA) VALUES (1, 1, 'P1', '11561050100', '33111080100')"));
    const QString missingTable = tables + QStringLiteral("ZUDAZ_FONTE_RECURSO_2025.XML");
    // The steps put this table back with installCodeTables, after the check that reports its full
    // path.
    QFile::remove(missingTable);
    // The last run's error log: no refused run touches it.
    const QString log = data + QStringLiteral("LOG_ERROS.XML");
    const QByteArray lastLog = writeLastRunLog(log);

    struct Step {
        std::function<void()> fix;   // makes the previous check pass
        QString message;
        MsgIcon icon;
    };
    // Turns an SQL literal into a repair that runs later. Only the pointer is captured, so the
    // argument must be a string that outlives the loop, as literals do.
    auto exec = [](const char* sql) { return [sql] { fixture().exec(QString::fromUtf8(sql)); }; };
    // The first step repairs nothing, because a new window has no output folder. A step may also
    // spoil something on purpose to reach the next check, as those do that type an invalid entity,
    // an invalid unit or a short exercise; the step after it puts the value right.
    const Step steps[] = {
        {[] {}, "Caminho da pasta onde os arquivos serão salvos é inválido! Verifique!", MsgIcon::Warning},
        {[&] { edit(*w, "edCaminho")->setText(out); }, "Escolha o Mês de Referência !", MsgIcon::Warning},
        {[&] { combo(*w)->setCurrentIndex(4); },
         "Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo lavris, no menu \"Conta "
         "Corrente\" - \"6-Ordem de pagamento\" - \"8-Efetuar Rateio dos cheques p/ empenhos\"",
         MsgIcon::Warning},
        {[&] {
             // The split row settles the payment check, and the exercise is cut to "202" in the
             // same step, since the window offers a valid one and the exercise check would
             // otherwise not be reached.
             fixture().exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG) VALUES (1, 1, 1)"));
             w->driver().vars().wExercicio = QStringLiteral("202");
         },
         "O Exercício (202) não é Válido!", MsgIcon::Warning},
        {[&] { w->driver().vars().wExercicio = QStringLiteral("2026"); }, "Entidade Contábil,\rNão Pode Ficar Vázio!",
         MsgIcon::Warning},
        {[&] { edit(*w, "edEmpresa")->setText(QStringLiteral("1 OR 1=1")); },
         "Entidade Contábil \"1 OR 1=1\" Inválida!\rInforme o código da entidade, somente números.", MsgIcon::Warning},
        {[&] { edit(*w, "edEmpresa")->setText(QStringLiteral("1")); },
         "O Relacionamento de Undiades Orçamentárias Não Está Completo!\rAcesse o Menu \"RELACIONAMENTO SAGRES\" > "
         "\"Relacionamento das Unidades Orçamentárias (ZOBE - SAGRES)\"",
         MsgIcon::Warning},
        {exec("UPDATE TABUNIDADE SET CODAUDESP = 1"),
         "O Relacionamento de Tipo de Retenção das Receitas Extras Não Está Completo!\rAcesse o Menu \"RELACIONAMENTO "
         "SAGRES\" > \"Relacionamento Receita Extra (ZOBE - SAGRES)\"",
         MsgIcon::Warning},
        {exec("UPDATE RECDIS SET TIPO_RET_PB = '1'"),
         "O Relacionamento das Alterações da LOA Não Está Completo!\rAcesse o Menu \"RELACIONAMENTO SAGRES\" > "
         "\"Relacionamento Alterações LOA\"",
         MsgIcon::Warning},
        {exec("UPDATE AUTORCAM SET CODTCE = '12'"),
         "O Relacionamento dos Dados da Frota Não Está Completo!\rAcesse o Menu \"RELACIONAMENTO SAGRES\" > "
         "\"Relacionamento Frota\"",
         MsgIcon::Warning},
        {exec("UPDATE VEICULO SET VINCULO_TCE = '1' WHERE PK_VEICULO = 1"),
         "O Relacionamento dos Dados das Máquinas Não Está Completo!\rAcesse o Menu \"RELACIONAMENTO SAGRES\" > "
         "\"Relacionamento Máquinas\"",
         MsgIcon::Warning},
        {exec("UPDATE VEICULO SET CODIF_TERCEIRO = 5 WHERE PK_VEICULO = 2"),
         "O Relacionamento dos Dados das Farmácias Não Está Completo!\rAcesse o Menu \"RELACIONAMENTO SAGRES\" > "
         "\"Relacionamento Farmácias\"",
         MsgIcon::Warning},
        {exec("UPDATE CENTROCUSTO SET RESPONSA_CPF = '12345678909' WHERE PK_CENTROCUSTO = 1"),
         "Para essa versão do Sagres é necessário um arquivo de parâmetros que não foi encontrado!\r"
             + QDir::toNativeSeparators(tables)
             + "ZUDAZ_FONTE_RECURSO_2025.XML\rAtualize o sistema baixando o módulo: \"ZOBE - Auxiliares (Morvex)\" ou "
               "configure corretamente o caminho",
         MsgIcon::Information},
        {[&] { installCodeTables(tables, w->layout()); }, "Unidade Gestora,\rNão Pode Ficar Vázio!", MsgIcon::Warning},
        {[&] { edit(*w, "edUnidade")->setText(QStringLiteral("1234567")); },
         "Unidade Gestora \"1234567\" Inválida!\rInforme o código do SAGRES, somente números, com no máximo seis "
         "dígitos.",
         MsgIcon::Warning},
        {[&] {
             // Six digits is the longest unit accepted. Unticking the boxes is needed as well,
             // because the month chosen earlier ticked its preset and the run would go ahead.
             edit(*w, "edUnidade")->setText(QStringLiteral("123456"));
             button(*w, "BtnDesmarcar")->click();
         },
         "Selecione pelo menos um Arquivo para Gerar!", MsgIcon::Information},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message.toStdString());
        s.fix();
        // Messages of the previous step are dropped, so the count of exactly one below speaks for
        // this run alone.
        msgs->clear();
        gerar(*w);
        // Has to be an ASSERT, because the next lines read element 0 of the list. On failure the
        // joined texts show which further check spoke up.
        ASSERT_EQ(msgs->shown().size(), 1u) << msgs->texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(msgs->shown()[0].text, s.message);
        EXPECT_EQ(msgs->shown()[0].icon, s.icon);
        EXPECT_TRUE(filesIn(out).isEmpty());
        // TRAVA is the date a completed monthly run stores for the entity. It must stay null here,
        // or a refused run would mark the period as done.
        EXPECT_TRUE(scalar(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
        // A refused run must also give the window back: the run button visible and the inputs
        // enabled, so that the user can correct the value and try again.
        EXPECT_FALSE(button(*w, "btnGeraArq")->isHidden());
        EXPECT_TRUE(edit(*w, "edCaminho")->isEnabled());
        EXPECT_EQ(fileBytes(log), lastLog);
    }
    // With every check passing, the run writes and ends with its message.
    w->fileBox(0)->setChecked(true);
    msgs->clear();
    gerar(*w);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
    EXPECT_EQ(msgs->last()->icon, MsgIcon::Information);   // a success, not a warning
    // The name is built from the unit, the month, the year and the name of the file: 123456, 03,
    // 2026, UnidadeOrcamentaria.
    EXPECT_EQ(filesIn(out), QStringList{QStringLiteral("123456032026UnidadeOrcamentaria.txt")});
    // A run that passes the checks replaces the log even when it has no errors, so old errors do
    // not outlive a good run.
    EXPECT_NE(fileBytes(log), lastLog);
}

// The error log is saved like every other file. A log that cannot be
// replaced (made read-only, in a data folder marked read-only) stops the
// run at its first check, naming what stops it, with nothing written and
// the last run's log as it was. Saved, the log keeps its permissions and
// its link. A log the disk does not take at the end loses neither the
// run's message nor the errors: the message after it says where they are
// and what the file holds.
TEST_F(Generator, TheErrorLogIsSavedLikeEveryOtherFile)
{
    seedEntity();
    ScopedWriters writers(2026);
    // Captured by reference by the writer below and switched on for the last run only, so one
    // registration serves all the runs of the test.
    bool logTurnsReadOnly = false;
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"), [&](GeneratorDataModule& dm) {
        // Each run that gets as far as the writer logs one error, so the log has content whose
        // presence or absence can be tested.
        dm.RegistrarErro(1, QStringLiteral("DOTACAO"), QStringLiteral("FICHA: 1"), QStringLiteral("SEM FONTE"),
                         QStringLiteral("Informe a fonte"));
        // Done from inside the writer, when the check at the start of the run has already passed.
        // That leaves the save at the end as the one that fails.
        if (logTurnsReadOnly)
            QFile::setPermissions(dm.errorLog().filePath(), QFile::ReadOwner | QFile::ReadGroup);
    });
    auto w = open(2026);
    // The log lives elsewhere, through the user's own link, group-readable.
    const QString log = data + QStringLiteral("LOG_ERROS.XML");
    const QString real = tmp.path() + QStringLiteral("/logs/LOG_ERROS.XML");
    ASSERT_TRUE(QDir().mkpath(tmp.path() + QStringLiteral("/logs")));
    // The log is written at its real place before the link is made. From here on log is the path
    // the program uses and real is the file it leads to.
    const QByteArray lastLog = writeLastRunLog(real);
    ASSERT_TRUE(QFile::link(real, log));
    // Mode 0640, which is neither the read-only mode of the fault nor a mode left to chance. The
    // successful run is held to it further down.
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QString logsFolder = tmp.path() + QStringLiteral("/logs");

    struct Case {
        const char* name;
        // fault breaks one thing after the window is filled, and mend undoes it before the next
        // case, so each message has a single cause.
        std::function<void()> fault;
        std::function<void()> mend;
        QString message;
    };
    // Both messages name the log by its file name, but the second names the folder the link leads
    // to and not the data folder. The folder matters although the file itself is writable, because
    // saving puts a new file in place of the old one.
    const Case cases[] = {
        {"log made read-only",
         [&] { QFile::setPermissions(real, QFile::ReadOwner | QFile::ReadGroup); },
         [&] { QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup); },
         QStringLiteral("Não foi possível gravar o arquivo \"LOG_ERROS.XML\": o arquivo está marcado como somente "
                        "leitura (retire essa marca para gravá-lo). O arquivo anterior foi mantido.")},
        {"log's folder marked read-only",
         [&] { QFile::setPermissions(logsFolder, QFile::ReadOwner | QFile::ExeOwner); },
         [&] { QFile::setPermissions(logsFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); },
         QStringLiteral("Não foi possível gravar o arquivo \"LOG_ERROS.XML\": a pasta \"%1\" está marcada como "
                        "somente leitura (retire essa marca para gravar nela). O arquivo anterior foi mantido.")
             .arg(logsFolder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled again for each case, as each one is a full run of its own. The month chosen here
        // ticks its preset, so tickOnly has to come after it.
        fill(*w, 4);
        tickOnly(*w, {0});
        c.fault();
        msgs->clear();
        gerar(*w);
        EXPECT_EQ(msgs->texts(), QStringList{c.message});
        EXPECT_TRUE(filesIn(out).isEmpty());
        c.mend();
        EXPECT_EQ(fileBytes(log), lastLog);
    }

    // Saved, the log is still the user's link, and the file keeps its mode.
    fill(*w, 4);
    tickOnly(*w, {0});
    msgs->clear();
    gerar(*w);
    // value(0) gives an empty string when there is no message, so the test fails with a readable
    // difference instead of reading past the end. The size is checked after it.
    EXPECT_EQ(msgs->texts().value(0), QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    EXPECT_EQ(msgs->texts().size(), 1);
    EXPECT_TRUE(QFileInfo(log).isSymLink());
    struct stat st {};
    // stat follows links, so it would describe the target by either path. The mask 07777 drops the
    // file type and keeps the permission bits: 0640 is read and write for the owner and read for
    // the group, as set before the runs.
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(fileBytes(real).contains("SEM FONTE"));

    // The log cannot be saved once the files are written: the run's message
    // comes, then where the errors are; the file holds the run's start.
    logTurnsReadOnly = true;
    fill(*w, 4);
    tickOnly(*w, {0});
    msgs->clear();
    gerar(*w);
    // Two messages in this order: the usual result first, then the notice about the log. The
    // notice shows the path of the link, which is the one the user knows, and not the real place.
    EXPECT_EQ(msgs->texts(),
              (QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"),
                           QStringLiteral("O erro desta geração não foi gravado no arquivo %1: o arquivo está marcado "
                                          "como somente leitura (retire essa marca para gravá-lo).\rO arquivo ficou "
                                          "como no início da geração, sem erros. Confira-os em \"Visualizar Erros\", "
                                          "onde também podem ser impressos, e gere os arquivos novamente para "
                                          "gravá-los.")
                               .arg(log)}));
    EXPECT_FALSE(fileBytes(real).contains("SEM FONTE"));
    // The error is still held in memory although the file lacks it. The count is 1 and not 2 even
    // though the run before it in the same window also logged one, so the list starts afresh with
    // each run.
    EXPECT_EQ(w->dataModule().errorLog().count(), 1);
    QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

// The configuration chose one exercise and the database opened is of
// another (a copy put in the wrong folder): nothing is written, and the
// message says which is which.
TEST_F(Generator, ADatabaseOfAnotherExerciseThanTheChosenOneWritesNothing)
{
    seedEntity();
    const QString log = data + QStringLiteral("LOG_ERROS.XML");
    const QByteArray lastLog = writeLastRunLog(log);
    // The second argument is the exercise chosen in the configuration, while the database stays on
    // 2026. The window opens all the same; the difference is reported only when a run is started.
    auto w = open(2026, QStringLiteral("2025"));
    fill(*w, 4);
    // Period, folder, unit and a ticked box are all in place, so no other precondition can account
    // for the message.
    w->fileBox(0)->setChecked(true);
    gerar(*w);
    EXPECT_EQ(msgs->texts(),
              QStringList{QStringLiteral("A Base de Dados aberta é do exercício 2026 (cadastro do cliente), mas o "
                                         "exercício escolhido no arquivo de configuração ZOBE.INI é 2025.\rAbra a "
                                         "Base de Dados do exercício 2025 antes de gerar os arquivos.")});
    EXPECT_TRUE(filesIn(out).isEmpty());
    // The last run's error log stays as it was, also once the window is closed.
    EXPECT_EQ(fileBytes(log), lastLog);
    // Destroying the window must not save the log either, because the refused run left nothing
    // worth keeping in it.
    w.reset();
    EXPECT_EQ(fileBytes(log), lastLog);
}

TEST_F(Generator, RunWithoutBoxesIn2024WarnsAndShowsTheSelectionPage)
{
    seedEntity();
    auto w = open(2024);
    fill(*w, 4);
    button(*w, "BtnDesmarcar")->click();
    gerar(*w);
    // The text is the one used in 2026, but here the icon is a warning where 2026 shows
    // information, and the window turns to page 1, where the boxes are. The years must not be
    // merged on the strength of the text alone.
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->shown()[0].text, QStringLiteral("Selecione pelo menos um Arquivo para Gerar!"));
    EXPECT_EQ(msgs->shown()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(qobject_cast<QTabWidget*>(w->control(QStringLiteral("PgGerar")))->currentIndex(), 1);
}

TEST_F(Generator, Layout2021ListsThePaymentsWithoutSplit)
{
    // ORDPG and ORDPGSEQ differ on purpose (1 and 11, 2 and 12): the list in the message has to
    // show the second. EMPENHO comes out blank because the rows name none.
    seedEntity();
    fixture().exec(QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG) VALUES (1, 11, 1, 'S', '2026-03-10')"));
    fixture().exec(QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG) VALUES (2, 12, 1, 'S', '2026-03-11')"));
    auto w = open(2021);
    // The payments are of March 2026, so the window of layout 2021 is moved to that exercise
    // before period 4 is chosen. The expected text also differs from 2026 in the menu entry,
    // "6-Efetuar" instead of "8-Efetuar".
    w->driver().vars().wExercicio = QStringLiteral("2026");
    fill(*w, 4);
    gerar(*w);
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_EQ(msgs->shown()[0].text,
              QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\rEntre no módulo "
                             "lavris, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos "
                             "cheques p/ empenhos\" \rUG:1 ORDPG:11 EMPENHO: DATA PG:10/03/2026\rUG:1 ORDPG:12 "
                             "EMPENHO: DATA PG:11/03/2026\r"));
}

// ------------------------------------------------- names and periods

TEST_F(Generator, FileNamesAndPeriodCodes)
{
    struct Case {
        int year;
        int period;          // -1: daily mode on the 15th of March
        QString writer;
        QString expected;
    };
    // The name is unit, period code, year, file name. A month gives two digits (03) and a day four
    // (1503). Period 0 gives no month in 2026 but 01 in 2020, and it puts "Ploa" before some
    // names: Dotacao gets it, AtualizacaoOrcamentaria does not. In 2020 periods 0 and 1 share the
    // code 01, and the prefix alone tells the two files apart.
    const Case cases[] = {
        {2026, 0, "GerarDotacao", "1234562026PloaDotacao.txt"},
        {2026, 0, "GerarAtualizacaoOrcamentaria", "1234562026AtualizacaoOrcamentaria.txt"},
        {2026, 1, "GerarDotacao", "123456012026Dotacao.txt"},
        {2026, 4, "GerarDotacao", "123456032026Dotacao.txt"},
        {2026, -1, "GerarEmpenhos", "12345615032026Empenhos.txt"},
        {2020, 0, "GerarProgramas", "123456012020PloaPrograma.txt"},
        {2020, 1, "GerarProgramas", "123456012020Programa.txt"},
        {2020, 4, "GerarEstorno", "123456032020Estornos.txt"},
        {2020, -1, "GerarEmpenhos", "12345615032020Empenhos.txt"},
    };
    seedEntity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The folder is compared as a whole after each run, so files from the case before have to
        // go first.
        for (const QString& f : filesIn(out))
            QFile::remove(out + QLatin1Char('/') + f);
        auto w = open(c.year);
        ScopedWriters writers(c.year);
        writers.add(c.writer);
        // A daily case is filled with March as well, and the day and the daily box then take its
        // place.
        fill(*w, c.period < 0 ? 4 : c.period);
        if (c.period < 0) {
            qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA")))->setDate(QDate(c.year, 3, 15));
            qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")))->setChecked(true);
        }
        button(*w, "BtnDesmarcar")->click();
        // The box is looked up by its writer, because the same file can sit at a different index
        // in another layout year.
        w->fileBox(w->layout().boxOfWriter(c.writer))->setChecked(true);
        msgs->clear();
        gerar(*w);
        // A file of the commitments' family ticked alone: the run says it
        // could not account for the family.
        const bool commitments = c.writer == QLatin1String("GerarEmpenhos") || c.writer == QLatin1String("GerarEstorno");
        EXPECT_EQ(msgs->texts(),
                  QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")
                              + (commitments ? gentest::notAccountedNote(QStringLiteral("EMPENHOS E ANULAÇÕES")) : QString())});
        // The folder was typed without its separator: the files land inside it.
        EXPECT_EQ(filesIn(out), QStringList{c.expected});
        // The status list holds one line for the one file, under the caption of the finished name.
        // ASSERT guards the reading of element 0.
        ASSERT_EQ(w->dataModule().statusList().count(), 1);
        EXPECT_EQ(w->dataModule().statusList().at(0).caption, c.expected);
    }
}

// ------------------------------------------------ database updates

TEST_F(Generator, JanuaryRunsSetTheInsertionDates)
{
    // These three rows start without an insertion date. The accounts after them add dates on both
    // sides of the limit that a January run uses.
    seedEntity();
    fixture().exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'S')"));
    fixture().exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA) VALUES ('C1', 1)"));
    fixture().exec(QStringLiteral("INSERT INTO CONPLA_ZOBE (PK_CONPLA_ZOBE) VALUES (1)"));
    // Accounts entered in the previous exercise, on 31/01 and on 15/03 (the
    // day's account of a run made later in the year).
    fixture().exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DT_INSERIR) VALUES ('C2', 1, '2025-12-20')"));
    fixture().exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DT_INSERIR) VALUES ('C3', 1, '2026-01-31')"));
    fixture().exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, DT_INSERIR) VALUES ('C4', 1, '2026-03-15')"));
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarDotacao"));
    // March has to come first. It must leave the dates as they are, and that could not be seen
    // once a January run had filled them in.
    for (int period : {4, 2, 0}) {
        SCOPED_TRACE(period);
        auto w = open(2026);
        fill(*w, period);
        gerar(*w);
        const bool january = period != 4;
        // Each of these tables holds a single row, so a query without a condition gives the value
        // that matters.
        for (const char* t : {"DESDIS", "CONPLA_ZOBE"}) {
            const DbValue d = scalar(QStringLiteral("SELECT DT_INSERIR FROM ") + QString::fromLatin1(t));
            if (january)
                EXPECT_EQ(d.asDate(), QDate(2026, 1, 1)) << t;
            else
                EXPECT_TRUE(d.isNull()) << t;
        }
        const QDate first(2026, 1, 1);
        // A January run moves to 1 January what has no date (C1), a date of the previous exercise
        // (C2) and one up to 31 January (C3: 31/01 becomes 01/01). C4, entered on 15 March, keeps
        // its date in all three runs.
        const std::pair<const char*, QDate> accounts[] = {{"C1", january ? first : QDate()},
                                                          {"C2", january ? first : QDate(2025, 12, 20)},
                                                          {"C3", january ? first : QDate(2026, 1, 31)},
                                                          {"C4", QDate(2026, 3, 15)}};
        for (const auto& [conta, expected] : accounts) {
            const DbValue d = scalar(QStringLiteral("SELECT DT_INSERIR FROM DESCON WHERE CONTA = '%1'")
                                         .arg(QLatin1String(conta)));
            // A null date is turned into an invalid QDate, which equals the empty QDate()
            // expected, so one comparison serves both outcomes.
            EXPECT_EQ(d.isNull() ? QDate() : d.asDate(), expected) << conta;
        }
    }
}

TEST_F(Generator, AfterRunUpdatesFollowTheCommitmentsAndLiquidationsBoxes)
{
    struct Case {
        int year;
        bool daily;
    };
    for (const Case& c : {Case{2026, false}, Case{2023, false}, Case{2026, true}}) {
        SCOPED_TRACE(c.year);
        // The cases insert the same keys, and the stored TRAVA would carry over as well, so the
        // host tables are emptied for each case.
        clearHostRows();
        seedEntity();
        fixture().exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA) VALUES (1, 1, 'N')"));
        fixture().exec(QStringLiteral("INSERT INTO DESFOR (CODIF) VALUES (1)"));
        fixture().exec(QStringLiteral("INSERT INTO TABCATEC (CATEC) VALUES ('X')"));
        // The last day of the run: the day itself in daily mode, the end of March otherwise.
        const QDate last = c.daily ? QDate(2026, 3, 15) : QDate(2026, 3, 31);
        // Two commitments already marked 'S', number 1 dated on the last day of the run and number
        // 2 on the day before. The liquidations below follow the same pattern, so a wrong date
        // condition shows in either table.
        for (int pk : {1, 2})
            fixture().exec(QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, CODIF, CATEC, VADEM, DATAE, ENVIOU_TCE)"
                                          " VALUES (:P, 1, 1, 'X', 10, :D, 'S')"),
                           {{QStringLiteral("P"), pk}, {QStringLiteral("D"), pk == 1 ? last : last.addDays(-1)}});
        for (int n : {1, 2})
            fixture().exec(QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, ENVIOU_TCE) VALUES (1, :N, :D, 'S')"),
                           {{QStringLiteral("N"), n}, {QStringLiteral("D"), n == 1 ? last : last.addDays(-1)}});
        auto w = open(c.year);
        // The rows are of 2026, so the window of layout 2023 is set to that exercise as well.
        w->driver().vars().wExercicio = QStringLiteral("2026");
        ScopedWriters writers(c.year);
        writers.add(QStringLiteral("GerarEmpenhos"));
        writers.add(QStringLiteral("GerarLiquidacao"));
        fill(*w, 4);
        if (c.daily) {
            qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA")))->setDate(last);
            qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")))->setChecked(true);
        }
        button(*w, "BtnDesmarcar")->click();
        w->fileBox(w->layout().boxOfWriter("GerarEmpenhos"))->setChecked(true);
        w->fileBox(w->layout().boxOfWriter("GerarLiquidacao"))->setChecked(true);
        gerar(*w);
        // Two families ticked in part: the run says so.
        EXPECT_EQ(msgs->texts().last(), QStringLiteral("Arquivos Gerados Com Sucesso!")
                                            + gentest::notAccountedNote(QStringLiteral("LIQUIDAÇÕES, EMPENHOS E ANULAÇÕES")));
        // A monthly run turns the mark of the rows dated on its last day back to 'N' and leaves
        // those of the day before at 'S'. A daily run leaves them all alone.
        const QString cleared = c.daily ? QStringLiteral("S") : QStringLiteral("N");
        EXPECT_EQ(scalar("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 1").asString(), cleared);
        EXPECT_EQ(scalar("SELECT ENVIOU_TCE FROM DESPES WHERE PKEMP = 2").asString(), QStringLiteral("S"));
        EXPECT_EQ(scalar("SELECT ENVIOU_TCE FROM DESSUB WHERE NUMSUB = 1").asString(), cleared);
        EXPECT_EQ(scalar("SELECT ENVIOU_TCE FROM DESSUB WHERE NUMSUB = 2").asString(), QStringLiteral("S"));
        // Only the monthly runs store the last day of the period as TRAVA. A day is part of a
        // month still open, so it stores none.
        const DbValue trava = scalar(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1"));
        if (c.daily)
            EXPECT_TRUE(trava.isNull());
        else
            EXPECT_EQ(trava.asDate(), last);
        msgs->clear();
    }
}

// ------------------------------------------------------ cancellation

TEST_F(Generator, CancelStopsBetweenFilesAndTheAfterRunUpdatesStillRun)
{
    seedEntity();
    ScopedWriters writers(2026);
    // Declared before the writers' callbacks, which capture it by reference, and filled further
    // down. That works because the callbacks run only inside gerar, when the window exists.
    std::unique_ptr<TfrmGeraArquivoTXT> w;
    // The starting values are the opposite of what is expected, so the test also fails if the
    // writer that sets them is not called.
    bool closedDuringRun = true;
    bool inputsDisabled = false;
    bool cancelUsable = false;
    int cancels = 0;
    writers.add(QStringLiteral("GerarUnidadeOrcamentaria"));
    writers.add(QStringLiteral("GerarProgramas"), [&](GeneratorDataModule&) {
        // close() returns false when the window refuses, as it must here: the run is still using
        // it.
        closedDuringRun = w->close();
        inputsDisabled = !edit(*w, "edCaminho")->isEnabled() && !combo(*w)->isEnabled()
                         && !button(*w, "btnGeraArq")->isEnabled() && !w->fileBox(0)->isEnabled();
        cancelUsable = button(*w, "BitParar")->isEnabled() && !button(*w, "BitParar")->isHidden();
    });
    writers.add(QStringLiteral("GerarAcao"), [&](GeneratorDataModule&) {
        // Only the first call presses cancel. The second run at the end calls this writer again
        // and has to get through.
        if (cancels++ == 0)
            button(*w, "BitParar")->click();
    });
    writers.add(QStringLiteral("GerarDotacao"));
    writers.add(QStringLiteral("GerarAtualizacaoOrcamentaria"));
    w = open(2026);
    fill(*w, 4);
    button(*w, "BtnDesmarcar")->click();
    for (int b : {0, 1, 2, 3, 4})
        w->fileBox(b)->setChecked(true);
    gerar(*w);
    EXPECT_FALSE(closedDuringRun);
    EXPECT_TRUE(inputsDisabled);
    EXPECT_TRUE(cancelUsable);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Operação Cancelada pelo Usuário!")});
    // The cancel was pressed inside GerarAcao, and that file is still finished. The run stops
    // before the next one, so Dotacao and AtualizacaoOrcamentaria are missing.
    EXPECT_EQ(filesIn(out), (QStringList{"123456032026Acao.txt", "123456032026Programas.txt",
                                          "123456032026UnidadeOrcamentaria.txt"}));
    // The cancelled run still stores the last day of the period, so the updates after a run do not
    // depend on its being complete.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1")).asDate(), QDate(2026, 3, 31));
    EXPECT_TRUE(edit(*w, "edCaminho")->isEnabled());
    EXPECT_FALSE(button(*w, "btnGeraArq")->isHidden());
    // A box whose writer does not exist yet stays disabled.
    for (int b = 0; b < w->layout().boxCount(); ++b) {
        // When the inputs are released after a run, boxes must not all be enabled alike: those
        // whose writer is not registered for 2026 have to stay off.
        const QString& writer = w->layout().box(b)->writer;
        EXPECT_EQ(w->fileBox(b)->isEnabled(), WriterRegistry::instance().contains(2026, writer)) << b;
    }
    // The next run clears the request before it starts.
    msgs->clear();
    gerar(*w);
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});
}

// ------------------------------------------------ daily verifications

TEST_F(Generator, DailyVerificationsReportPaymentSourcesAndReconciliation)
{
    // The commitment draws on source 1.500 through its FICHA, and the payment leaves account C1 /
    // 1, whose source is 2.501. The RATEIO_PAGAMENTO row joins the two on 15 March, and the
    // difference is what V004 reports.
    seedEntity();
    fixture().exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONINDUSO, FONGRUPO) VALUES (1, 1, 'N', '1', '500')"));
    fixture().exec(QStringLiteral("INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE) VALUES (1, '00012026', 1, '2026-03-10')"));
    fixture().exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, FONINDUSO, FONGRUPO) VALUES ('C1', '1', '2', '501')"));
    fixture().exec(QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ITEM, ID, ORDPG, ORDPGSEQ, PKEMP, EMPRESA, DTLAN, CONTA, CONTAD)"
                                  " VALUES (1, 1, 1, 7, 1, 1, '2026-03-15', 'C1', '1')"));
    // Both accounts are needed, one to be reported and one to be passed over: C2 gives 1000 + 150
    // - 50 - 1100 = 0. In the rows below group 0 is the bank statement, 5 the books, 1 what is
    // added and 4 what is deducted. The opening bracket of each row is skipped because the date
    // goes in front of it.
    fixture().exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('C1', 1, '111')"));
    fixture().exec(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('C2', 1, '111')"));
    // C1 does not balance (1000 + 150 - 50 - 900 = 200); C2 does.
    for (const char* row : {"('C1', 0, 1000, 0, 0)", "('C1', 5, 900, 0, 0)", "('C1', 1, 0, 0, 150)",
                            "('C1', 4, 0, 0, 50)", "('C2', 0, 1000, 0, 0)", "('C2', 5, 1100, 0, 0)",
                            "('C2', 1, 0, 0, 150)", "('C2', 4, 0, 0, 50)"})
        fixture().exec(QStringLiteral("INSERT INTO STUB_CONCILIA (DATA, CONTA, GRUPO, SALDO, DEBIT, CREDI) VALUES ('2026-03-15', ")
                       + QString::fromLatin1(row + 1));
    auto w = open(2026);
    fill(*w, 4);
    qobject_cast<TEvDateEdit*>(w->control(QStringLiteral("DATA")))->setDate(QDate(2026, 3, 15));
    qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")))->setChecked(true);
    // With the daily preset's boxes the verifications are skipped.
    gerar(*w);
    EXPECT_TRUE(dialogs.verifications.empty());
    EXPECT_EQ(dialogs.waitOpened, 1);
    EXPECT_EQ(dialogs.waitReleased, 1);
    // Departing from the preset is enough for the verifications to run. Nothing else changes
    // between the two runs.
    w->fileBox(1)->setChecked(false);
    w->fileBox(2)->setChecked(false);
    gerar(*w);
    ASSERT_EQ(dialogs.verifications.size(), 1u);
    // The whole report, blank lines included. C2 does not appear, amounts use a point for
    // thousands and a comma for decimals, and sources are written as FONINDUSO, a point and
    // FONGRUPO.
    const QStringList expected = {
        "V004: Os Pagamentos abaixo estão com a Fonte Pagadora diferente da Fonte de Empenho " + kStars39,
        "OP: 7 -- Empenho: 00012026/2026 -- Ficha: 1 -- Entidade: 1\r -- Fonte Empenho: 1.500\r -- Fonte Pagadora: 2.501",
        kStars112,
        "V006: As Contas Bancárias abaixo estão com diferença na Conciliação Bancária " + kStars49,
        "Conta: C1",
        "Vlr. Extrato Bancário: 1.000,00",
        "Vlr. Compensação (Adicionar): 150,00",
        "Vlr. Compensação (Deduzir): 50,00",
        "Vlr. Contabilidade: 900,00",
        "Diferença: 200,00",
        "",
        kStars112,
        "",
        "",
        "",
    };
    EXPECT_EQ(dialogs.verifications[0], expected);
    // One release for each run, so the wait notice does not stay open whether or not there was
    // something to report.
    EXPECT_EQ(dialogs.waitReleased, 2);
}

// ------------------------------------------------- entity and unit

TEST_F(Generator, EntityCodeFillsNameAndCourtUnitOrOpensTheSearch)
{
    fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (7, 'CAMARA MUNICIPAL', 1234)"));
    fixture().exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (8, 'FUNDO', NULL)"));
    auto w = open(2026);
    auto* nome = qobject_cast<QLabel*>(w->control(QStringLiteral("lblNome")));
    // The handler is called directly with the code, which keeps focus out of these checks. The
    // last part of the test goes through the focus change itself.
    w->driver()._EmpresaExit(QStringLiteral("7"));
    EXPECT_EQ(nome->text(), QStringLiteral("CAMARA MUNICIPAL"));
    EXPECT_EQ(edit(*w, "edUnidade")->text(), QStringLiteral("1234"));   // shown without leading zeros
    EXPECT_EQ(dialogs.searches, 0);

    // Entity 8 has no unit. Its name is shown, but the unit of the entity before it stays in the
    // edit, and the message is what tells the user to check it.
    w->driver()._EmpresaExit(QStringLiteral("8"));
    EXPECT_EQ(nome->text(), QStringLiteral("FUNDO"));
    EXPECT_EQ(edit(*w, "edUnidade")->text(), QStringLiteral("1234"));
    ASSERT_EQ(msgs->shown().size(), 1u);
    EXPECT_TRUE(msgs->shown()[0].text.startsWith(QStringLiteral("Antes de Gerar os Arquivos Certifique-se")));

    // The answer the search will give. The unit is cleared next, since it already reads 1234 and
    // the check would pass without the search filling it.
    dialogs.choice = EmpresaEscolhida{7, QStringLiteral("CAMARA MUNICIPAL"), QStringLiteral("1234")};
    edit(*w, "edUnidade")->clear();
    // Code 99 is not in the table, so the search opens and its choice fills the code as well as
    // the unit.
    w->driver()._EmpresaExit(QStringLiteral("99"));
    EXPECT_EQ(dialogs.searches, 1);
    EXPECT_EQ(edit(*w, "edEmpresa")->text(), QStringLiteral("7"));
    EXPECT_EQ(edit(*w, "edUnidade")->text(), QStringLiteral("1234"));

    w->driver()._EmpresaExit(QStringLiteral("  "));
    EXPECT_EQ(nome->text(), QString());

    // Leaving the code for another control of the window looks it up.
    QApplication::setActiveWindow(w.get());
    edit(*w, "edEmpresa")->setFocus();
    edit(*w, "edEmpresa")->setText(QStringLiteral("7"));
    // Moving the focus away is what starts the lookup. The name was blanked above, so finding it
    // again proves that the lookup took place.
    edit(*w, "edUnidade")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(nome->text(), QStringLiteral("CAMARA MUNICIPAL"));
}

// ----------------------------------------------------- parameter file

TEST_F(Generator, ParameterFileRoundTrip)
{
    seedEntity();
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarDotacao"));
    {
        auto w = open(2026);
        EXPECT_EQ(edit(*w, "edCaminho")->text(), QString());
        // The unit is typed with blanks around it and must be stored without them.
        fill(*w, 4, QStringLiteral(" 123456 "));
        gerar(*w);
        // 400 of 1000 is 40 percent, which is what PNLERRO must hold once the window is closed.
        qobject_cast<QSplitter*>(w->control(QStringLiteral("RzSplitter1")))->setSizes({400, 600});
        EXPECT_TRUE(w->close());
    }
    const TCEPBParam param(data);
    EXPECT_EQ(param.caminho(), out);
    EXPECT_EQ(param.unidade(), QStringLiteral("123456"));
    EXPECT_EQ(IniFile(param.path()).readString("ZUDAZ_2014", "PNLERRO"), QStringLiteral("40"));
    EXPECT_TRUE(QFile::exists(prog + QStringLiteral("ZOBETCEPB_DBGridLog.GRD")));
    {
        auto w = open(2025);   // every layout year reads the same file
        EXPECT_EQ(edit(*w, "edCaminho")->text(), out);
        EXPECT_EQ(edit(*w, "edUnidade")->text(), QStringLiteral("123456"));
        w->close();
    }
    // A saved folder that no longer exists is blanked when the window opens.
    QDir(out).removeRecursively();
    {
        // Only the folder is dropped when it is gone. The unit does not depend on it and is kept.
        auto w = open(2026);
        EXPECT_EQ(edit(*w, "edCaminho")->text(), QString());
        EXPECT_EQ(edit(*w, "edUnidade")->text(), QStringLiteral("123456"));
    }
    // The splitter position read when an error is logged.
    struct Case {
        const char* stored;
        int read;
    };
    // A usable percentage is returned as stored (40). Text, an empty value, a fraction and numbers
    // that are too large give 70; 99 is already too large.
    IniFile ini(param.path());
    for (const Case& c : {Case{"40", 40}, Case{"99", 70}, Case{"", 70}, Case{"abc", 70}, Case{"100", 70},
                          Case{"4.5", 70}}) {
        ini.writeString(QStringLiteral("ZUDAZ_2014"), QStringLiteral("PNLERRO"), QString::fromLatin1(c.stored));
        EXPECT_EQ(param.posicaoDivisorErros(), c.read) << c.stored;
    }
    // The text editor.
    TCEPBParam(data).gravarBlocoNotas(QStringLiteral("/usr/bin/editor"));
    // Read through a new object, so the value has to come from the file and not from the memory of
    // the object that wrote it.
    EXPECT_EQ(TCEPBParam(data).blocoNotas(), QStringLiteral("/usr/bin/editor"));
}

// The run keeps its folder in the parameter file. A folder whose name the
// file (Windows-1252, as the host suite reads it) cannot hold would come
// back as another; a damaged file would lose or move what it holds; a file
// made read-only is the user's to keep. Each stops the run before anything
// is done, saying why, and the file stays as it was.
TEST_F(Generator, AFolderOrParameterFileThatCannotBeKeptStopsTheRunFirst)
{
    seedEntity();
    ScopedWriters writers(2026);
    writers.add(QStringLiteral("GerarDotacao"));
    auto w = open(2026);
    const QString param = TCEPBParam(data).path();
    // The í can be stored in Windows-1252, the other four letters cannot. The message must list
    // just those four, in the order in which they appear.
    const QString foreign = tmp.path() + QStringLiteral("/saída-ő-文档-ł");
    ASSERT_TRUE(QDir().mkpath(foreign));
    // The mode of the data folder is kept because the last case takes away its write permission,
    // and put restores it.
    struct stat dataFolder {};
    ASSERT_EQ(::stat(QFile::encodeName(data).constData(), &dataFolder), 0);
    // Gives back the write permission of folder and file before writing, so a case can follow any
    // other. An ASSERT inside a lambda leaves only the lambda, not the test.
    auto put = [&](const QByteArray& bytes) {
        ::chmod(QFile::encodeName(data).constData(), dataFolder.st_mode & 07777);
        QFile::setPermissions(param, QFile::ReadOwner | QFile::WriteOwner);
        QFile f(param);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    auto readParam = [&] {
        QFile f(param);
        // The marker differs from an empty file, so a parameter file that vanished cannot be taken
        // for one that was emptied.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    struct Case {
        const char* name;
        std::function<void()> fault;
        QString message;
    };
    const Case cases[] = {
        {"folder outside the code page",
         [&] {
             put("[PCEPB]\r\nCAMINHO=/tmp/\r\n");
             edit(*w, "edCaminho")->setText(foreign);
         },
         QStringLiteral("O nome da pasta \"%1\" tem caracteres que o arquivo de parâmetros %2 não pode guardar (ő 文 档 "
                        "ł): ele é gravado no padrão de caracteres do Windows (Windows-1252), que os programas do "
                        "sistema de contabilidade leem, e a pasta voltaria com outro nome.\rEscolha ou crie uma pasta "
                        "cujo nome não tenha esses caracteres.")
             .arg(foreign, param)},
        {"NUL byte",
         [&] { put(QByteArray("[PCEPB]\r\nCAMINHO=/tmp/\r\nUNI") + QByteArray(1, '\0') + "DADE=1\r\n"); },
         QStringLiteral("O arquivo de configuração %1 está danificado: a linha 3 traz um caractere nulo, e o que vem "
                        "depois dele não pode ser lido.\rNada foi gravado nele: corrija-o num editor de texto ou "
                        "restaure uma cópia.")
             .arg(param)},
        {"section left open",
         [&] { put("[PCEPB]\r\nCAMINHO=/tmp/\r\n[ZUDAZ_2014\r\nPNLERRO=40\r\n"); },
         QStringLiteral("O arquivo de configuração %1 está danificado: a linha 3 abre uma seção com \"[\" e não a fecha "
                        "com \"]\", e as chaves que vêm depois dela seriam lidas como de outra seção.\rNada foi "
                        "gravado nele: corrija-o num editor de texto ou restaure uma cópia.")
             .arg(param)},
        {"read-only",
         [&] {
             put("[PCEPB]\r\nCAMINHO=/tmp/\r\n");
             QFile::setPermissions(param, QFile::ReadOwner | QFile::ReadGroup);
         },
         QStringLiteral("Não foi possível gravar o arquivo \"TCEPBPARAM.INI\": o arquivo está marcado como somente "
                        "leitura (retire essa marca para gravá-lo). O arquivo anterior foi mantido.")},
        // The file may be written, but it is replaced by a new one beside
        // it: a folder that takes no new name stops the run, named.
        {"data folder marked read-only",
         [&] {
             put("[PCEPB]\r\nCAMINHO=/tmp/\r\n");
             ::chmod(QFile::encodeName(data).constData(), 0555);
         },
         QStringLiteral("Não foi possível gravar o arquivo \"TCEPBPARAM.INI\": a pasta \"%1\" está marcada como somente "
                        "leitura (retire essa marca para gravar nela). O arquivo anterior foi mantido.")
             .arg(QDir(data).absolutePath())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(*w, 4);
        // The fault comes after fill, because the first case replaces the folder that fill typed.
        c.fault();
        // Taken after the fault, so that it holds the damaged content the run must leave as it is.
        const QByteArray before = readParam();
        msgs->clear();
        gerar(*w);
        EXPECT_EQ(msgs->texts(), QStringList{c.message});
        EXPECT_EQ(readParam(), before);
        EXPECT_TRUE(filesIn(out).isEmpty());
        EXPECT_TRUE(filesIn(foreign).isEmpty());
    }
    // Another user's link as the file (a member of the shared data folder
    // put it there): said as such, naming the link, not read as a damaged
    // file; what it leads to stays.
    if (::geteuid() == 0) {
        // Giving a link to another user needs administrator rights, hence the condition. lchown
        // changes the owner of the link itself, where chown would change that of the file behind
        // it.
        const QString privado = tmp.path() + QStringLiteral("/privado.txt");
        {
            QFile f(privado);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anotacoes de outro usuario\n");
        }
        QFile::remove(param);
        ASSERT_TRUE(QFile::link(privado, param));
        ASSERT_EQ(::lchown(QFile::encodeName(param).constData(), 4321, 4321), 0);
        fill(*w, 4);
        msgs->clear();
        gerar(*w);
        EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Não foi possível gravar o arquivo \"TCEPBPARAM.INI\": o atalho "
                                                            "(link) \"%1\" é de outro usuário (uid 4321) e não é seguido.")
                                                 .arg(param)});
        EXPECT_EQ(fileBytes(privado), QByteArray("anotacoes de outro usuario\n"));
        EXPECT_TRUE(filesIn(out).isEmpty());
        // Removes the link and not its target. Left in place, the put below would write through it
        // into the other user's file.
        QFile::remove(param);
    }
    // Mended, the run goes and keeps the folder.
    put("[PCEPB]\r\nCAMINHO=/tmp/\r\n");
    fill(*w, 4);
    gerar(*w);
    EXPECT_EQ(TCEPBParam(data).caminho(), out);
    EXPECT_FALSE(filesIn(out).isEmpty());
}

// Every file a run writes is checked before the first is written: another
// user's link under the name of the second ticked file (a member of a
// shared output folder put it there) stops the run naming it, with no file
// written, no writer called, the last run's log and the parameter file as
// they were. So does another user's link on the way, the output folder
// typed being that link.
TEST_F(Generator, EveryFileOfTheRunIsCheckedBeforeTheFirstIsWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the administrator can make another user's link";
    seedEntity();
    ScopedWriters writers(2026);
    int called = 0;
    for (const char* id : {"GerarUnidadeOrcamentaria", "GerarProgramas"})
        writers.add(QLatin1String(id), [&](GeneratorDataModule&) { ++called; });
    auto w = open(2026);
    const QString log = data + QStringLiteral("LOG_ERROS.XML");
    const QByteArray lastLog = writeLastRunLog(log);
    const QString param = TCEPBParam(data).path();
    // Kept to show that the run stops before it stores the folder, although that is among the
    // first things it does.
    const QByteArray paramBefore = fileBytes(param);
    const QString privada = tmp.path() + QStringLiteral("/privada");
    ASSERT_TRUE(QDir().mkpath(privada));
    const QString segredo = privada + QStringLiteral("/segredo.txt");
    {
        QFile f(segredo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SEGREDO\n");
    }
    // 4321 only has to differ from the user running the test. The target stays with its own owner,
    // so the link alone is what the run objects to.
    auto othersLink = [](const QString& to, const QString& link) {
        ASSERT_TRUE(QFile::link(to, link));
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), 4321, 4321), 0);
    };
    const QString viaFolder = tmp.path() + QStringLiteral("/atalho");
    othersLink(privada, viaFolder);
    // This is the name that box 1 will produce for March 2026. The file of box 0 is free to be
    // written, so the test can tell a check made beforehand from one made file by file.
    const QString underName = out + QStringLiteral("/123456032026Programas.txt");
    othersLink(segredo, underName);

    struct Case {
        const char* name;
        QString folder;
        QString message;
    };
    const Case cases[] = {
        {"another user's link under the second file's name", out,
         QStringLiteral("Não foi possível gravar o arquivo \"123456032026Programas.txt\": o atalho (link) \"%1\" é de "
                        "outro usuário (uid 4321) e não é seguido.\rNenhum arquivo foi gerado.")
             .arg(underName)},
        {"another user's link as the output folder", viaFolder,
         QStringLiteral("Não foi possível gravar o arquivo \"123456032026UnidadeOrcamentaria.txt\": o atalho (link) "
                        "\"%1\" é de outro usuário (uid 4321) e não é seguido.\rNenhum arquivo foi gerado.")
             .arg(viaFolder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(*w, 4);
        // Replaces the folder that fill has just typed. The month also ticked its preset, and so
        // tickOnly follows.
        edit(*w, "edCaminho")->setText(c.folder);
        tickOnly(*w, {0, 1});
        msgs->clear();
        gerar(*w);
        EXPECT_EQ(msgs->texts(), QStringList{c.message});
        EXPECT_EQ(called, 0);
        // The one entry is the link planted above and not an output. It is there in both cases.
        EXPECT_EQ(filesIn(out), QStringList{QStringLiteral("123456032026Programas.txt")});
        EXPECT_EQ(filesIn(privada), QStringList{QStringLiteral("segredo.txt")});
        EXPECT_EQ(fileBytes(segredo), QByteArray("SEGREDO\n"));
        EXPECT_EQ(fileBytes(log), lastLog);
        EXPECT_EQ(fileBytes(param), paramBefore);
        EXPECT_TRUE(scalar(QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = 1")).isNull());
    }
    // The link gone, the run writes both files.
    QFile::remove(underName);
    fill(*w, 4);
    tickOnly(*w, {0, 1});
    msgs->clear();
    gerar(*w);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(filesIn(out), (QStringList{"123456032026Programas.txt", "123456032026UnidadeOrcamentaria.txt"}));
    EXPECT_EQ(TCEPBParam(data).caminho(), out);
}

TEST_F(Generator, ErrorGridRevealedByALoggedErrorIn2022)
{
    seedEntity();
    // Stored before the window opens, and different from the fallback of 70, so a 60 at the end
    // must come from the file.
    IniFile(TCEPBParam(data).path()).writeString(QStringLiteral("ZUDAZ_2014"), QStringLiteral("PNLERRO"), QStringLiteral("60"));
    auto w = open(2022);
    w->driver().vars().wExercicio = QStringLiteral("2026");
    // Registered by hand for 2022 with a body that uses FileWriter. The registry is a single
    // shared instance, so the entry has to be removed after the run or later tests would find it.
    WriterRegistry::instance().add(2022, QStringLiteral("GerarDotacao"), [](GeneratorDataModule& dm) {
        FileWriter fw(dm, {QStringLiteral("GerarDotacao"), QStringLiteral("DOTACAO "), 4, QStringLiteral("DOTACAO")});
        fw.beginRows(1);
        fw.logError(QStringLiteral("FICHA 1"), QStringLiteral("ERRO"), QStringLiteral("SOLUCAO"));
        fw.writeRecord(QStringLiteral("X"));
        fw.rowDone();
        fw.finish();
    });
    fill(*w, 4);
    button(*w, "BtnDesmarcar")->click();
    w->fileBox(3)->setChecked(true);
    gerar(*w);
    WriterRegistry::instance().remove(2022, QStringLiteral("GerarDotacao"));
    EXPECT_EQ(msgs->texts().last(), QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    // Logging the error moved the splitter to the stored percentage.
    EXPECT_EQ(w->driver().cmd().ComandoDivisor(QStringLiteral("PEGAR_PORCENTAGEM"), w->driver().Tela.RzSplitter1).toInt(), 60);
    // The writer did write a record, but with an error logged through FileWriter no file is left
    // in the folder.
    EXPECT_TRUE(filesIn(out).isEmpty());
}

// ------------------------------------------------- folder and editor

TEST_F(Generator, FolderChooserAndEditorChoiceGoThroughTheDialogs)
{
    auto w = open(2026);
    auto* abrir = qobject_cast<QAbstractButton*>(w->control(QStringLiteral("btnAbrir")));
    ASSERT_NE(abrir, nullptr);
    // The folder does not exist and has blanks around it. The chooser must still be offered the
    // text, trimmed, as its starting point.
    edit(*w, "edCaminho")->setText(QStringLiteral(" /nao/existe "));
    dialogs.folder = out + u'/';
    abrir->click();
    EXPECT_EQ(dialogs.folderAsked, QStringList{QStringLiteral("/nao/existe")});
    EXPECT_EQ(edit(*w, "edCaminho")->text(), out + u'/');
    // Nothing chosen, or a folder that is no longer there: the path stays.
    for (const QString& answer : {QString(), tmp.path() + QStringLiteral("/sumiu/")}) {
        // Both answers leave the path accepted before, so giving up the dialog does not lose a
        // good folder.
        dialogs.folder = answer;
        abrir->click();
        EXPECT_EQ(edit(*w, "edCaminho")->text(), out + u'/') << answer.toStdString();
    }
    // The status list's "Selecionar Editor de Texto" opens the editor choice
    // for the exercise's data folder.
    auto* editor = w->findChild<QAction*>(QStringLiteral("AcEditor"));
    ASSERT_NE(editor, nullptr);
    editor->trigger();
    EXPECT_EQ(dialogs.editorAsked, QStringList{data});
}

// Tab goes through every control of the window and comes back round, the
// date in daily mode included, on either page; Shift+Tab the other way;
// Enter presses a button reached. (Tab used to stop at "DIÁRIO", or at the
// date: the page control handed the focus to its hidden tab bar.)
TEST_F(Generator, TabReachesEveryControl)
{
    auto w = open(2026);
    QApplication::setActiveWindow(w.get());
    // Focus moves are only reliable in an active window, so the test stops here if it does not
    // become one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QWidget* diario = w->control(QStringLiteral("CHECKDIARIO"));
    // Starts at the daily box and presses the key until the focus is back there, noting the names
    // passed. A name met twice means a circle that does not include the start, and that is marked
    // in the result. The limit of 200 presses ends the walk in any event.
    auto walk = [&](Qt::Key key) {
        QStringList seen;
        diario->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget* f = QApplication::focusWidget();
            if (!f || f == diario)
                break;
            if (seen.contains(f->objectName()))
                return seen << QStringLiteral("(loops at %1)").arg(f->objectName());
            seen << f->objectName();
        }
        return seen;
    };
    struct Case {
        const char* name;
        bool daily;
        int page;
        Qt::Key key;
        // Names that must be met, not the full list. Daily mode expects DATA and no longer lists
        // the month combo, which is disabled then.
        QStringList reached;
    } cases[] = {
        {"monthly", false, 0, Qt::Key_Tab,
         {"edCaminho", "btnAbrir", "edEmpresa", "btnEntidade", "edUnidade", "chConsolidado", "btnselecionaarq",
          "btnGeraArq", "BitParar", "spHelp", "BtnSair", "cboMesSAGRES"}},
        {"daily", true, 0, Qt::Key_Tab,
         {"DATA", "edCaminho", "btnAbrir", "edEmpresa", "btnEntidade", "edUnidade", "chConsolidado",
          "btnselecionaarq", "btnGeraArq", "BitParar", "spHelp", "BtnSair"}},
        {"backwards", false, 0, Qt::Key_Backtab, {"cboMesSAGRES", "BtnSair", "spHelp", "BitParar", "btnGeraArq", "edCaminho"}},
        {"file selection", false, 1, Qt::Key_Tab, {"BtnMarcar", "BtnFecharSelecao", "Ch0", "Ch1", "BtnSair"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set for each case before the walk, since it decides whether the date or the
        // month takes part.
        qobject_cast<QCheckBox*>(w->control(QStringLiteral("CHECKDIARIO")))->setChecked(c.daily);
        qobject_cast<QTabWidget*>(w->control(QStringLiteral("PgGerar")))->setCurrentIndex(c.page);
        const QStringList seen = walk(c.key);
        for (const QString& name : c.reached)
            EXPECT_TRUE(seen.contains(name)) << name.toStdString() << " not in " << seen.join(u' ').toStdString();
        EXPECT_FALSE(seen.join(u' ').contains(QStringLiteral("(loops"))) << seen.join(u' ').toStdString();
        if (c.key == Qt::Key_Tab) {
            // In the order of the window, top to bottom.
            qsizetype last = -1;
            for (const QString& name : c.reached) {
                // Each name must come after the one before it. A missing name has index -1 and
                // fails too, because the comparison starts at -1.
                EXPECT_GT(seen.indexOf(name), last) << name.toStdString();
                last = seen.indexOf(name);
            }
        }
    }
    // Enter on a button reached so presses it, as Space does.
    auto* pages = qobject_cast<QTabWidget*>(w->control(QStringLiteral("PgGerar")));
    pages->setCurrentIndex(0);
    button(*w, "btnselecionaarq")->setFocus(Qt::TabFocusReason);
    // The key goes to whatever has the focus, so the page changes only if the button really took
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(pages->currentIndex(), 1);
    button(*w, "BtnFecharSelecao")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(pages->currentIndex(), 0);
}
