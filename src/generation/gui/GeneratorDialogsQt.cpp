/*
 * Asks the user for what the generator needs (an entity, a folder, a text editor) and shows its
 * wait window and verification lines. QtGeneratorDialogs puts each modal dialog on the stack,
 * blocks in exec() and takes the answer off the dialog before it is destroyed. The wait window
 * differs: it is shown without blocking and lives in m_aguarde from abrirAguarde until
 * liberarAguarde or the destructor. In the folder chooser the status label holds the current path,
 * and its buttons work from that text rather than from the tree.
 */
#include "generation/gui/GeneratorDialogsQt.h"

#include "generation/TCEPBParam.h"
#include "platform/db/Query.h"
#include "shell/Funcoes.h"
#include "shell/gui/TFrmVerifica.h"

#include <QApplication>
#include <QFontMetrics>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

// ------------------------------------------------------ entity search

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(Connection& host, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPesquisaEmpresa"));
    setWindowTitle(QStringLiteral("Pesquisa de Empresas"));
    auto* lay = new QVBoxLayout(this);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("gridpesquisa"));
    m_grid->setProperty("tag", 99);
    m_grid->setColumnCount(3);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("SAGRES")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->hide();
    // The name takes what the code and the court unit leave: the court
    // unit (six digits) is read whole, with no scrolling to reach it.
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->setColumnWidth(0, 80);
    m_grid->setColumnWidth(1, 346);
    // Sorted by name, so the row selected at the start is the first name in that order. The
    // columns filled here are the ones escolhida reads back by position.
    Query q(host, QStringLiteral("SELECT EMPRESA, NOME, CODAUDESP, TIPO FROM TABEMPRESA ORDER BY NOME"));
    for (q.open(); !q.eof(); q.next()) {
        // The row count before the insertion is the new row's index: with four rows present, the
        // fifth goes in at 4.
        const int r = m_grid->rowCount();
        m_grid->insertRow(r);
        m_grid->setItem(r, 0, new QTableWidgetItem(q.value("EMPRESA").asString()));
        m_grid->setItem(r, 1, new QTableWidgetItem(q.value("NOME").asString()));
        // An entity without a court unit shows a blank cell, and escolhida then hands back an
        // empty codaudesp.
        m_grid->setItem(r, 2, new QTableWidgetItem(
                                  q.value("CODAUDESP").isNull() ? QString() : q.value("CODAUDESP").asString()));
    }
    // Lets Ok work at once. With no entities there is no current row, and escolhida answers false
    // even after Ok.
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(0);
    lay->addWidget(m_grid);
    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(voltar);
    lay->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    // The double click's first press has already made the row current, so accepting is enough;
    // escolhida finds it there.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    resize(600, 400);
}

// Takes the choice from the grid's own texts, with no second query. Without a current row it
// returns false and leaves out untouched.
bool TFrmPesquisaEmpresa::escolhida(EmpresaEscolhida& out) const
{
    const int r = m_grid->currentRow();
    if (r < 0)
        return false;
    out.empresa = m_grid->item(r, 0)->text().toInt();
    out.nome = m_grid->item(r, 1)->text();
    out.codaudesp = m_grid->item(r, 2)->text();
    return true;
}

// ------------------------------------------------------ folder chooser

namespace {

// Ends a path with exactly the separator it lacks: "/home/x" becomes "/home/x/", while "/" stays
// as it is. An empty path becomes "/", which selecionar refuses. novaPasta depends on this ending,
// as it appends the new name directly.
QString comSeparador(const QString& p)
{
    if (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))
        return p;
    return p + QLatin1Char('/');
}

} // namespace

TfrmOpenDiretorio::TfrmOpenDiretorio(QWidget* parent, const QString& inicial) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpenDiretorio"));
    setWindowTitle(QStringLiteral("Selecione o Diretório"));
    auto* lay = new QVBoxLayout(this);
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The model starts loading folders once it has a root path. The view's own root index is left
    // unset, so the tree begins at the top of the file system.
    m_model->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("RzShellTree1"));
    m_tree->setModel(m_model);
    // Leaves just column 0, the folder name, in view.
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_tree->hideColumn(c);
    lay->addWidget(m_tree);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("RzStatusBar1"));
    lay->addWidget(m_status);
    auto* botoes = new QHBoxLayout;
    auto* nova = new QPushButton(QStringLiteral("Nova Pasta"), this);
    auto* deletar = new QPushButton(QStringLiteral("Deletar Pasta"), this);
    auto* ok = new QPushButton(QStringLiteral("Selecionar"), this);
    auto* sair = new QPushButton(QStringLiteral("Sair"), this);
    for (auto* b : {nova, deletar, ok, sair})
        botoes->addWidget(b);
    lay->addLayout(botoes);
    // Connected after setModel, which gives the view a new selection model, and before the initial
    // folder is made current below, so that this first change reaches the label too.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { m_status->setText(comSeparador(m_model->filePath(i))); });
    connect(ok, &QPushButton::clicked, this, &TfrmOpenDiretorio::selecionar);
    connect(sair, &QPushButton::clicked, this, [this] {
        // escolherPasta returns this field without looking at the result of exec(), so leaving
        // without a choice has to show in the field itself, as an empty string.
        DiretorioSelecionado.clear();
        reject();
    });
    connect(nova, &QPushButton::clicked, this, &TfrmOpenDiretorio::novaPasta);
    connect(deletar, &QPushButton::clicked, this, &TfrmOpenDiretorio::deletarPasta);
    // An empty or vanished initial folder is passed over: the label stays blank until some item
    // becomes current, and selecionar refuses a blank path.
    if (!inicial.isEmpty() && QDir(inicial).exists())
        m_tree->setCurrentIndex(m_model->index(inicial));
    resize(480, 460);
}

// Accepts the folder in the label, whose text carries its final separator, so the caller receives
// "/home/x/" and not "/home/x". The bare root, an empty text and a folder gone since it was
// clicked are refused with a message, and the dialog stays open for another choice.
void TfrmOpenDiretorio::selecionar()
{
    const QString p = m_status->text();
    if (p != QLatin1String("/") && p != QLatin1String("\\") && !p.isEmpty() && QDir(p).exists()) {
        DiretorioSelecionado = p;
        accept();
        return;
    }
    MensagemOK(QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!"), MsgIcon::Warning);
}

void TfrmOpenDiretorio::novaPasta()
{
    bool ok = false;
    const QString nome = QInputDialog::getText(this, QStringLiteral("Nova Pasta"), QStringLiteral("Digite o Nome:"),
                                               QLineEdit::Normal, QStringLiteral("Nova Pasta"), &ok);
    // A cancelled prompt creates nothing.
    if (!ok || nome.trimmed().isEmpty())
        return;
    // The label already ends in a separator: "/home/x/" and "Notas" give "/home/x/Notas".
    const QString caminho = m_status->text() + nome;
    if (QDir(caminho).exists())
        MensagemOK(QStringLiteral("Diretório Já Existe!"), MsgIcon::Warning);
    else
        QDir().mkpath(caminho);
}

// Works on the folder in the label, without a confirmation prompt. rmdir removes a folder only
// when it is empty, so one that still has contents stays on disk.
void TfrmOpenDiretorio::deletarPasta()
{
    const QString p = m_status->text();
    if (!p.isEmpty() && QDir(p).exists())
        QDir().rmdir(p);
    else
        MensagemOK(QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!"), MsgIcon::Warning);
}

// ------------------------------------------------------- text editor

TfrmCaminhoNotas::TfrmCaminhoNotas(const QString& dataFolder, QWidget* parent)
    : QDialog(parent), m_dataFolder(dataFolder)
{
    setObjectName(QStringLiteral("frmCaminhoNotas"));
    const QString titulo = QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos");
    setWindowTitle(titulo);
    auto* lay = new QVBoxLayout(this);
    auto* topo = new QLabel(QStringLiteral("  ") + titulo, this);
    topo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lay->addWidget(topo);
    lay->addWidget(new QLabel(QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo "
                                             "Gerado,\npara visualizar o arquivo basta dar um duplo clique no arquivo "
                                             "desejado\n\nEx: /usr/bin/gedit"),
                              this));
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral(" Salvo Arquivos em: "), this));
    m_edCaminho = new QLineEdit(this);
    m_edCaminho->setObjectName(QStringLiteral("edCaminho"));
    // Starts from the editor path stored for this data folder. The parameters are opened anew here
    // and on saving, not held while the dialog is up.
    m_edCaminho->setText(TCEPBParam(m_dataFolder).blocoNotas());
    linha->addWidget(m_edCaminho);
    auto* abrir = new QToolButton(this);
    abrir->setObjectName(QStringLiteral("btnAbrir"));
    abrir->setText(QStringLiteral("..."));
    linha->addWidget(abrir);
    lay->addLayout(linha);
    auto* salvar = new QPushButton(QStringLiteral("&Salvar"), this);
    salvar->setObjectName(QStringLiteral("btnOK"));
    salvar->setMinimumWidth(std::max(salvar->sizeHint().width(), 90));
    lay->addWidget(salvar, 0, Qt::AlignRight);
    // Wide enough for its long title to be read whole in the title bar.
    QFont negrito = font();
    // Measured in bold as an estimate, since the window system draws the title in a font of its
    // own. A title 500 pixels wide gives a minimum width of 640.
    negrito.setBold(true);
    setMinimumWidth(QFontMetrics(negrito).horizontalAdvance(titulo) + 140);
    connect(abrir, &QToolButton::clicked, this, [this] {
        // Cancelling the file dialog returns an empty string, which must not wipe the path already
        // in the field.
        const QString f = QFileDialog::getOpenFileName(this, windowTitle(), m_edCaminho->text(),
                                                       QStringLiteral("Aplicativos (*)"));
        if (!f.isEmpty())
            m_edCaminho->setText(f);
    });
    connect(salvar, &QPushButton::clicked, this, [this] {
        // The one place where the path is stored: browsing changes just the field, so closing the
        // dialog without Salvar keeps the former setting.
        TCEPBParam(m_dataFolder).gravarBlocoNotas(m_edCaminho->text());
        MensagemOK(QStringLiteral("Parâmetro Salvo Com Sucesso!"), MsgIcon::Information);
        accept();
    });
}

// ---------------------------------------------- wait and verification

QtGeneratorDialogs::~QtGeneratorDialogs()
{
    // The owner window may have destroyed the wait window first, as its parent; the pointer is
    // null by then and the delete does nothing.
    delete m_aguarde.data();
}

bool QtGeneratorDialogs::pesquisarEmpresa(Connection& host, EmpresaEscolhida& escolhida)
{
    TFrmPesquisaEmpresa dlg(host, m_owner);
    // The order matters: escolhida is filled only after an accepted dialog, so a cancelled search
    // leaves the caller's value as it was. Accepting an empty grid also returns false.
    return dlg.exec() == QDialog::Accepted && dlg.escolhida(escolhida);
}

QString QtGeneratorDialogs::escolherPasta(const QString& inicial)
{
    TfrmOpenDiretorio dlg(m_owner, inicial);
    dlg.exec();
    return dlg.DiretorioSelecionado;
}

void QtGeneratorDialogs::escolherEditor(const QString& dataFolder)
{
    TfrmCaminhoNotas dlg(dataFolder, m_owner);
    dlg.exec();
}

void QtGeneratorDialogs::abrirAguarde()
{
    // A second call while the window exists shows the same one again instead of stacking another.
    if (!m_aguarde) {
        m_aguarde = new QDialog(m_owner, Qt::Tool | Qt::FramelessWindowHint);
        m_aguarde->setObjectName(QStringLiteral("frmAguardeVista"));
        auto* lay = new QVBoxLayout(m_aguarde);
        lay->addWidget(new QLabel(QStringLiteral("Aguarde..."), m_aguarde));
    }
    m_aguarde->show();
    // show() returns at once and the caller's work may keep the event loop from running, so
    // pending events are handled here to get the window painted. User input is held back, so that
    // no click starts another action in the middle of the run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtGeneratorDialogs::liberarAguarde()
{
    // Deleted at once rather than through the event loop, which may not run soon. The pointer
    // turns null with it, so the next abrirAguarde builds a new window and a repeated release does
    // nothing.
    delete m_aguarde.data();
}

void QtGeneratorDialogs::mostrarVerificacoes(const QStringList& linhas)
{
    TFrmVerifica dlg(m_owner);
    // The lines go in before exec(), which does not return until the user closes the dialog.
    dlg.mostrarLinhas(linhas);
    dlg.exec();
}
