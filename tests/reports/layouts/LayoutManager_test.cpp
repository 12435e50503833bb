// The report-layout manager on a fixture RB_RELATORIOS: add, rename, copy,
// delete, default marks, design, write to and read from files; protected
// rows; another designer's layouts listed but never opened or changed; and
// its window.

#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/report/ReportElements.h"
#include "platform/report/gui/ReportViewer.h"
#include "platform/services/MessageService.h"
#include "reports/ReportLayoutManager.h"
#include "reports/ReportsTestSupport.h"
#include "reports/gui/TFRelatorio.h"

#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <deque>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace reptest;

namespace {

const QString kForm = QStringLiteral("TfrmTeste");

class ScriptedDialogs : public ReportLayoutDialogs {
public:
    std::deque<std::optional<QString>> nomes;   // nullopt: the box is cancelled
    QStringList prompts;
    QString arquivoSalvar;
    QString proposto;
    QString arquivoAbrir;
    std::function<void(Report&)> desenho;
    int desenhos = 0;

    bool inputText(const QString&, const QString& prompt, QString& value) override
    {
        prompts << prompt + QStringLiteral(" [") + value + QStringLiteral("]");
        if (nomes.empty())
            return false;
        const auto n = nomes.front();
        nomes.pop_front();
        if (!n)
            return false;
        value = *n;
        return true;
    }
    QString saveFileName(const QString& proposedName) override
    {
        proposto = proposedName;
        return arquivoSalvar;
    }
    QString openFileName() override { return arquivoAbrir; }
    void design(Report& r) override
    {
        ++desenhos;
        if (desenho)
            desenho(r);
    }
};

ReportTemplate layoutTitulo(const QString& titulo)
{
    ReportTemplate t;
    t.name = titulo;
    t.body.title.height = 8;
    t.body.title.elements.push_back(ReportElements::text(0, 0, 100, 6, titulo, 10, true));
    t.body.detail.height = 5;
    t.body.detail.elements.push_back(ReportElements::field(0, 0, 60, 5, QStringLiteral("NOME")));
    return t;
}

struct Linha {
    qint64 pk;
    int codigo;
    QString nome;
    QString padrao;
    QByteArray layout;
    bool protegido;
    int db;
};

std::vector<Linha> linhasDoBanco(const QString& where = QStringLiteral("FORMULARIO = 'TFRMTESTE'"))
{
    std::vector<Linha> out;
    Query q(host(), QStringLiteral("SELECT PK_RB_RELATORIOS, CODIGO, NOME, PADRAO, LAYOUT, CHAVE_TORMALEN, DB, PASTA, TIPO,"
                                   " FORMULARIO, COMPONENTE FROM RB_RELATORIOS WHERE ")
                        + where + QStringLiteral(" ORDER BY NOME, PK_RB_RELATORIOS"));
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.value(0).asInt(), static_cast<int>(q.value(1).asInt()), q.value(2).asString(),
                       q.value(3).asString().trimmed(), q.value(4).asBytes(), !q.value(5).isNull(),
                       static_cast<int>(q.value(6).asInt())});
    return out;
}

void inserir(qint64 pk, const QString& nome, const QByteArray& layout, const QString& form = QStringLiteral("TFRMTESTE"),
             const QString& comp = QStringLiteral("RELATORIO_X"), int codigo = 1, bool protegido = false,
             const QString& padrao = QStringLiteral("N"), int pasta = 0, int db = 1)
{
    exec(QStringLiteral("INSERT INTO RB_RELATORIOS (PK_RB_RELATORIOS, DB, PASTA, CODIGO, NOME, TIPO, MODIFICADO, LAYOUT,"
                        " FORMULARIO, PADRAO, COMPONENTE, CHAVE_TORMALEN)"
                        " VALUES (:PK, :DB, :PASTA, :COD, :NOME, 1, '2026-02-02 09:30:00', :L, :F, :P, :C, :CH)"),
         // Keys far from the ones the database gives new rows.
         {{QStringLiteral("PK"), DbValue(static_cast<long long>(pk + 1000))}, {QStringLiteral("DB"), DbValue(db)},
          {QStringLiteral("PASTA"), DbValue(pasta)}, {QStringLiteral("COD"), DbValue(codigo)},
          {QStringLiteral("NOME"), DbValue(nome)}, {QStringLiteral("L"), DbValue(layout)},
          {QStringLiteral("F"), DbValue(form)}, {QStringLiteral("P"), DbValue(padrao)},
          {QStringLiteral("C"), DbValue(comp)}, {QStringLiteral("CH"), protegido ? DbValue(7) : DbValue()}});
}

const QByteArray kEstrangeiro("TPF0\x09TppReport\x09Relatorio\x0b" "AutoStop\x08", 34);

class LayoutManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearRows();
        ClientDataSet::setClientDbSource([] { return std::int64_t(1); });
        dados.setPlain(true);
        dados.setFieldDefs({FieldDef::text(QStringLiteral("NOME"), 40)});
        dados.createDataSet();
        dados.appendRecord({DbValue(QStringLiteral("PRIMEIRA LINHA"))});
        relatorio.name = QStringLiteral("Relatorio_X");
        relatorio.setData(&dados);
        gerenciador = std::make_unique<ReportLayoutManager>(host(), kForm, relatorio, dialogs);
    }
    void TearDown() override { ClientDataSet::setClientDbSource(nullptr); }

    // Selects the listed row of a name (the n-th of that name).
    void escolher(const QString& nome, int n = 0)
    {
        gerenciador->PreencheRelatorios();
        for (int i = 0; i < gerenciador->count(); ++i)
            if (gerenciador->row(i).nome == nome && n-- == 0) {
                gerenciador->selecionar(i);
                return;
            }
        FAIL() << "sem " << nome.toStdString();
    }

    ScopedScriptedMessages msgs;
    ScriptedDialogs dialogs;
    ClientDataSet dados{QStringLiteral("cdsDados")};
    Report relatorio{layoutTitulo(QStringLiteral("ORIGINAL"))};
    std::unique_ptr<ReportLayoutManager> gerenciador;
};

} // namespace

TEST_F(LayoutManagerTest, AddRenameCopyDefaultAndDelete)
{
    // A row of another screen: the code of a new row follows the whole table.
    inserir(900, QStringLiteral("Outra tela"), layoutTitulo(QStringLiteral("OUTRA")).toBytes(), QStringLiteral("TFRMOUTRA"),
            QStringLiteral("RELATORIO"), 41);
    gerenciador->PreencheRelatorios();
    EXPECT_EQ(gerenciador->count(), 0);
    // With nothing listed, the buttons that need a row do nothing.
    gerenciador->Padrao();
    gerenciador->Original();
    gerenciador->Alterar();
    gerenciador->Excluir();
    gerenciador->Renomear();
    gerenciador->Copiar();
    EXPECT_TRUE(msgs->texts().isEmpty());
    gerenciador->SalvarEmArquivo();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Selecione um Relatório")});
    msgs->clear();

    // Add: a blank name is refused and asked again.
    dialogs.nomes = {QStringLiteral("   "), QStringLiteral("Modelo A ")};
    gerenciador->Incluir();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Nome de Relatório Inválido")});
    EXPECT_EQ(dialogs.prompts, (QStringList{"Nome do Relatório []", "Nome do Relatório []"}));
    auto rows = linhasDoBanco();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].nome, QStringLiteral("Modelo A "));   // as typed
    EXPECT_EQ(rows[0].codigo, 42);
    EXPECT_GT(rows[0].pk, 0);                             // the database's key
    EXPECT_EQ(rows[0].padrao, QStringLiteral("N"));
    EXPECT_EQ(rows[0].db, 1);
    EXPECT_EQ(ReportTemplate::fromBytes(rows[0].layout).name, QStringLiteral("ORIGINAL"));
    {
        Query q(host(), QStringLiteral("SELECT FORMULARIO, COMPONENTE, PASTA, TIPO FROM RB_RELATORIOS WHERE CODIGO = 42"));
        q.open();
        EXPECT_EQ(q.value(0).asString(), QStringLiteral("TFRMTESTE"));
        EXPECT_EQ(q.value(1).asString(), QStringLiteral("RELATORIO_X"));
        EXPECT_EQ(q.value(2).asInt(), 0);
        EXPECT_EQ(q.value(3).asInt(), 1);
    }
    // Cancelling the name box saves nothing.
    msgs->clear();
    dialogs.nomes = {std::nullopt};
    gerenciador->Incluir();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo")});
    EXPECT_EQ(linhasDoBanco().size(), 1u);

    // Rename the selected row; a blank name changes nothing.
    escolher(QStringLiteral("Modelo A "));
    dialogs.nomes = {QStringLiteral("Modelo B")};
    gerenciador->Renomear();
    EXPECT_EQ(dialogs.prompts.last(), QStringLiteral("Novo nome do Relatório [Modelo A ]"));
    EXPECT_EQ(linhasDoBanco()[0].nome, QStringLiteral("Modelo B"));
    msgs->clear();
    dialogs.nomes = {QString()};
    gerenciador->Renomear();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Nome de Relatório Inválido")});
    EXPECT_EQ(linhasDoBanco()[0].nome, QStringLiteral("Modelo B"));

    // Copy: the same layout under a new name, with the next code.
    escolher(QStringLiteral("Modelo B"));
    dialogs.nomes = {QStringLiteral("Cópia")};
    gerenciador->Copiar();
    rows = linhasDoBanco();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nome, QStringLiteral("Cópia"));
    EXPECT_EQ(rows[0].codigo, 43);
    EXPECT_EQ(rows[0].layout, rows[1].layout);

    // Default marks: one row marked; "Original" clears them all after asking.
    escolher(QStringLiteral("Cópia"));
    gerenciador->Padrao();
    escolher(QStringLiteral("Modelo B"));
    gerenciador->Padrao();
    rows = linhasDoBanco();
    EXPECT_EQ(rows[0].padrao, QStringLiteral("S"));
    EXPECT_EQ(rows[1].padrao, QStringLiteral("S"));
    msgs->clear();
    msgs->queueAnswer(BtnYes);
    gerenciador->Original();
    EXPECT_EQ(msgs->texts().last(),
              QStringLiteral("Layout Padrão Restaurado Com Sucesso! será Necessário Fechar a Tela Anterior..."));
    for (const Linha& l : linhasDoBanco())
        EXPECT_EQ(l.padrao, QStringLiteral("N"));

    // Delete asks; No keeps the row, Yes removes only the selected one.
    escolher(QStringLiteral("Cópia"));
    msgs->queueAnswer(BtnNo);
    gerenciador->Excluir();
    EXPECT_EQ(linhasDoBanco().size(), 2u);
    msgs->queueAnswer(BtnYes);
    gerenciador->Excluir();
    rows = linhasDoBanco();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].nome, QStringLiteral("Modelo B"));
    EXPECT_EQ(linhasDoBanco(QStringLiteral("FORMULARIO = 'TFRMOUTRA'")).size(), 1u);
}

TEST_F(LayoutManagerTest, OnlyThisScreensReportRowsOfThisDatabaseAreListedInNameOrder)
{
    const QByteArray l = layoutTitulo(QStringLiteral("X")).toBytes();
    inserir(1, QStringLiteral("b"), l);
    inserir(2, QStringLiteral("a"), l);
    inserir(3, QStringLiteral("outro componente"), l, QStringLiteral("TFRMTESTE"), QStringLiteral("OUTRO"));
    inserir(4, QStringLiteral("outra pasta"), l, QStringLiteral("TFRMTESTE"), QStringLiteral("RELATORIO_X"), 1, false,
            QStringLiteral("N"), 3);
    inserir(5, QStringLiteral("outro banco"), l, QStringLiteral("TFRMTESTE"), QStringLiteral("RELATORIO_X"), 1, false,
            QStringLiteral("N"), 0, 2);
    gerenciador->PreencheRelatorios();
    ASSERT_EQ(gerenciador->count(), 2);
    EXPECT_EQ(gerenciador->row(0).nome, QStringLiteral("a"));
    EXPECT_EQ(gerenciador->row(1).nome, QStringLiteral("b"));
}

TEST_F(LayoutManagerTest, RowsOfOneNameAreEachReachedByTheirOwnSelection)
{
    const QByteArray l = layoutTitulo(QStringLiteral("X")).toBytes();
    inserir(1, QStringLiteral("Mesmo"), l);
    inserir(2, QStringLiteral("Mesmo"), layoutTitulo(QStringLiteral("SEGUNDO")).toBytes());
    escolher(QStringLiteral("Mesmo"), 1);
    EXPECT_EQ(relatorio.layout().name, QStringLiteral("SEGUNDO"));
    dialogs.nomes = {QStringLiteral("Renomeado")};
    gerenciador->Renomear();
    const auto rows = linhasDoBanco();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nome, QStringLiteral("Mesmo"));
    EXPECT_EQ(rows[0].pk, 1001);
    EXPECT_EQ(rows[1].nome, QStringLiteral("Renomeado"));
}

TEST_F(LayoutManagerTest, ProtectedRowsCanBeCopiedButNotChanged)
{
    inserir(1, QStringLiteral("Protegido"), layoutTitulo(QStringLiteral("PROTEGIDO")).toBytes(), QStringLiteral("TFRMTESTE"),
            QStringLiteral("RELATORIO_X"), 1, true);
    escolher(QStringLiteral("Protegido"));
    EXPECT_EQ(relatorio.layout().name, QStringLiteral("PROTEGIDO"));   // previewed
    gerenciador->Alterar();
    gerenciador->Excluir();
    dialogs.nomes = {QStringLiteral("Novo nome")};
    gerenciador->Renomear();
    EXPECT_EQ(msgs->texts(),
              (QStringList{
                  "Esse Relatório não Pode Sofrer Alteração\rSe Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\" e "
                  "Salve com outro nome!",
                  "Esse Relatório não Pode ser Excluído\rSe Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\"",
                  "Esse Relatório não Pode Sofre Alteração\rSe Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\""}));
    EXPECT_EQ(dialogs.desenhos, 0);
    // The copy is not protected and can be designed.
    dialogs.nomes = {QStringLiteral("Minha versão")};
    gerenciador->Copiar();
    auto rows = linhasDoBanco();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nome, QStringLiteral("Minha versão"));
    EXPECT_FALSE(rows[0].protegido);
    EXPECT_TRUE(rows[1].protegido);
    escolher(QStringLiteral("Minha versão"));
    msgs->queueAnswer(BtnNo);
    gerenciador->Alterar();
    EXPECT_EQ(dialogs.desenhos, 1);
}

TEST_F(LayoutManagerTest, DesignedLayoutIsStoredOnYesAndKeptInTheReportOnNo)
{
    inserir(1, QStringLiteral("Editável"), layoutTitulo(QStringLiteral("ANTES")).toBytes());
    dialogs.desenho = [](Report& r) {
        ReportTemplate t = r.layout();
        t.name = QStringLiteral("DEPOIS");
        t.page.orientation = QPageLayout::Landscape;
        r.setLayout(t);
    };
    escolher(QStringLiteral("Editável"));
    msgs->queueAnswer(BtnNo);
    gerenciador->Alterar();
    EXPECT_EQ(msgs->texts(), QStringList{QStringLiteral("Deseja Salvar as Alterações feitas no Relatório Selecionado?")});
    EXPECT_EQ(relatorio.layout().name, QStringLiteral("DEPOIS"));   // the screen prints with it
    EXPECT_EQ(ReportTemplate::fromBytes(linhasDoBanco()[0].layout).name, QStringLiteral("ANTES"));
    msgs->queueAnswer(BtnYes);
    gerenciador->Alterar();
    const ReportTemplate salvo = ReportTemplate::fromBytes(linhasDoBanco()[0].layout);
    EXPECT_EQ(salvo.name, QStringLiteral("DEPOIS"));
    EXPECT_EQ(salvo.page.orientation, QPageLayout::Landscape);
}

TEST_F(LayoutManagerTest, WritesAndReadsLayoutFilesAndRefusesOthers)
{
    QTemporaryDir dir;
    inserir(1, QStringLiteral("Anexo (1)/2026.v2 - [final]"), layoutTitulo(QStringLiteral("EXPORTADO")).toBytes());
    escolher(QStringLiteral("Anexo (1)/2026.v2 - [final]"));
    dialogs.arquivoSalvar = dir.filePath(QStringLiteral("saida.RTM"));
    gerenciador->SalvarEmArquivo();
    EXPECT_EQ(dialogs.proposto, QStringLiteral("Anexo 12026v2  final.RTM"));
    QFile f(dialogs.arquivoSalvar);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray escrito = f.readAll();
    EXPECT_EQ(ReportTemplate::fromBytes(escrito).name, QStringLiteral("EXPORTADO"));

    // Read back under a new name.
    relatorio.setLayout(layoutTitulo(QStringLiteral("OUTRO")));
    dialogs.arquivoAbrir = dialogs.arquivoSalvar;
    dialogs.nomes = {QStringLiteral("Importado")};
    gerenciador->CarregarDeArquivo();
    EXPECT_EQ(relatorio.layout().name, QStringLiteral("EXPORTADO"));
    auto rows = linhasDoBanco();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].nome, QStringLiteral("Importado"));
    EXPECT_EQ(rows[1].layout, escrito);

    // A file of the old designer: refused, nothing stored, the report as it was.
    const QString velho = dir.filePath(QStringLiteral("velho.RTM"));
    QFile v(velho);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write(kEstrangeiro);
    v.close();
    relatorio.setLayout(layoutTitulo(QStringLiteral("ATUAL")));
    dialogs.arquivoAbrir = velho;
    dialogs.nomes = {QStringLiteral("Velho")};
    msgs->clear();
    gerenciador->CarregarDeArquivo();
    ASSERT_EQ(msgs->texts().size(), 1);
    EXPECT_TRUE(msgs->texts().first().contains(QStringLiteral("sistema original")));
    EXPECT_EQ(linhasDoBanco().size(), 2u);
    EXPECT_EQ(relatorio.layout().name, QStringLiteral("ATUAL"));
}

TEST_F(LayoutManagerTest, AnotherDesignersLayoutIsListedButNeverOpenedOrChanged)
{
    inserir(1, QStringLiteral("Antigo"), kEstrangeiro, QStringLiteral("TFRMTESTE"), QStringLiteral("RELATORIO_X"), 5, false,
            QStringLiteral("S"));
    gerenciador->PreencheRelatorios();
    ASSERT_EQ(gerenciador->count(), 1);
    EXPECT_FALSE(gerenciador->row(0).ownFormat);
    EXPECT_FALSE(gerenciador->selecionar(0));
    EXPECT_EQ(relatorio.layout().name, QStringLiteral("ORIGINAL"));
    ASSERT_EQ(msgs->texts().size(), 1);
    EXPECT_TRUE(msgs->texts().first().contains(QStringLiteral("Ele foi mantido como está")));
    msgs->clear();
    msgs->queueAnswer(BtnYes);
    msgs->queueAnswer(BtnYes);
    dialogs.nomes = {QStringLiteral("n1"), QStringLiteral("n2")};
    dialogs.arquivoSalvar = QStringLiteral("/tmp/nao-deve-existir.RTM");
    gerenciador->Alterar();
    gerenciador->Excluir();
    gerenciador->Renomear();
    gerenciador->Copiar();
    gerenciador->SalvarEmArquivo();
    gerenciador->Padrao();
    gerenciador->Original();
    EXPECT_EQ(dialogs.desenhos, 0);
    EXPECT_FALSE(QFile::exists(dialogs.arquivoSalvar));
    const auto rows = linhasDoBanco();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].nome, QStringLiteral("Antigo"));
    EXPECT_EQ(rows[0].layout, kEstrangeiro);
    EXPECT_EQ(rows[0].padrao, QStringLiteral("S"));
}

TEST(RetiraSimbolos, RemovesTheFifteenSymbolsAndKeepsTheRest)
{
    EXPECT_EQ(RetiraSimbolos(QStringLiteral(",.:/*-´\"()[]{}|")), QString());
    EXPECT_EQ(RetiraSimbolos(QStringLiteral("Relação 1/2 (final) ção; x_y")), QStringLiteral("Relação 12 final ção; x_y"));
}

TEST_F(LayoutManagerTest, WindowListsTheLayoutsAndPreviewsTheSelectedOne)
{
    inserir(1, QStringLiteral("Segundo"), layoutTitulo(QStringLiteral("PRÉVIA DO SEGUNDO")).toBytes(), QStringLiteral("TFRMTESTE"),
            QStringLiteral("RELATORIO_X"), 1, false, QStringLiteral("S"));
    inserir(2, QStringLiteral("Antigo"), kEstrangeiro);
    TFRelatorio janela(host(), kForm, relatorio, nullptr, &dialogs);
    janela.show();
    QTreeWidget* lista = janela.lvRelatorios();
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    EXPECT_EQ(lista->topLevelItem(0)->text(0), QStringLiteral("Antigo"));
    EXPECT_EQ(lista->topLevelItem(1)->text(0), QStringLiteral("Segundo"));
    EXPECT_EQ(lista->topLevelItem(1)->text(1), QStringLiteral("02/02/2026 09:30"));
    EXPECT_EQ(lista->topLevelItem(1)->text(2), QStringLiteral("S"));
    EXPECT_FALSE(janela.ppVisualizar()->hasDocument());
    lista->setCurrentItem(lista->topLevelItem(1));
    ASSERT_TRUE(janela.ppVisualizar()->hasDocument());
    EXPECT_TRUE(janela.ppVisualizar()->document().pages[0].contains(QStringLiteral("PRÉVIA DO SEGUNDO")));
    EXPECT_TRUE(janela.ppVisualizar()->document().pages[0].contains(QStringLiteral("PRIMEIRA LINHA")));
    // Selecting the other designer's row shows why and previews nothing.
    lista->setCurrentItem(lista->topLevelItem(0));
    EXPECT_FALSE(janela.ppVisualizar()->hasDocument());
    EXPECT_TRUE(msgs->texts().last().contains(QStringLiteral("sistema original")));
    EXPECT_TRUE(janela.ppStatus()->text().contains(QStringLiteral("não pode ser aberto")));
    // Refilled after an operation, the list keeps that row selected and the
    // preview does not show the layout the report still holds.
    janela.PreencheRelatorios();
    ASSERT_EQ(lista->currentItem(), lista->topLevelItem(0));
    EXPECT_FALSE(janela.ppVisualizar()->hasDocument());
    EXPECT_TRUE(janela.ppStatus()->text().contains(QStringLiteral("não pode ser aberto")));
    janela.close();
}

// A row of this program's format whose font size is out of range (a shared
// row another workstation may have damaged) is refused when selected, with
// the row's name and the size; the report keeps the layout it had.
TEST_F(LayoutManagerTest, AStoredLayoutWithAnAbsurdFontSizeIsRefusedNamingIt)
{
    QString json = QString::fromUtf8(layoutTitulo(QStringLiteral("Enorme")).toBytes());
    const QRegularExpression size(QStringLiteral("\"size\"\\s*:\\s*10\\b"));
    ASSERT_TRUE(json.contains(size)) << json.toStdString();
    json.replace(size, QStringLiteral("\"size\": 1e300"));
    const QByteArray bytes = json.toUtf8();
    inserir(1, QStringLiteral("Fonte Enorme"), bytes);
    gerenciador->PreencheRelatorios();
    ASSERT_EQ(gerenciador->count(), 1);
    EXPECT_TRUE(gerenciador->row(0).ownFormat);
    EXPECT_FALSE(gerenciador->selecionar(0));
    EXPECT_EQ(relatorio.layout().name, QStringLiteral("ORIGINAL"));
    ASSERT_EQ(msgs->texts().size(), 1);
    const QString text = msgs->texts().first();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Fonte Enorme\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1e+300"))) << text.toStdString();
}
