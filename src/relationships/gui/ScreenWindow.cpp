/*
 * Builds the frame shared by these dialogs and rules how they are confirmed, left and closed.
 * Button handlers run through protegido(), so a failure is reported instead of leaving a Qt slot.
 * Leaving goes from reject() through podeDescartarAlteracoes() and voltar() to done(), where
 * podeFechar() has the last word; accept() reaches done() directly. The question about unsaved
 * changes rests on the tables given to vigiaAlteracoes() and on text still being typed in the
 * window's grids.
 */
#include "relationships/gui/ScreenWindow.h"

#include "controls/DataSource.h"
#include "controls/TDBGrid.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/AppException.h"
#include "shell/Funcoes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

QString textoAjudaListas()
{
    return QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\r\rArquivos Auxiliares (Morvex)\r\r"
                          "Instale o Aplicativo ");
}

ScreenWindow::ScreenWindow(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    pNome = new QLabel(this);
    pNome->setObjectName(QStringLiteral("pNome"));
    pNome->setMinimumHeight(34);
    pNome->setStyleSheet(QStringLiteral("QLabel#pNome { background: #1d7a80; color: white; font-weight: bold;"
                                        " font-size: 11pt; padding-left: 6px; }"));
    outer->addWidget(pNome);

    auto* bodyFrame = new QWidget(this);
    m_body = new QVBoxLayout(bodyFrame);
    m_body->setContentsMargins(8, 8, 8, 8);
    m_body->setSpacing(6);
    outer->addWidget(bodyFrame, 1);

    auto* bar = new QWidget(this);
    m_bar = bar;
    bar->setObjectName(QStringLiteral("pnlBotoes"));
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral("QWidget#pnlBotoes { background: #dfe6e6; border-top: 1px solid #b9c4c4; }"));
    m_bottom = new QHBoxLayout(bar);
    m_bottom->setContentsMargins(8, 6, 8, 6);
    spHelp = new QToolButton(bar);
    spHelp->setObjectName(QStringLiteral("spHelp"));
    spHelp->setAutoRaise(true);
    spHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    spHelp->setToolTip(QStringLiteral("Ajuda"));
    spHelp->hide();
    btnOK = new QPushButton(QStringLiteral("&OK"), bar);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    btncancelar = new QPushButton(QStringLiteral("&Voltar"), bar);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    // Qt makes push buttons inside a dialog auto-default, so without this Enter would press one of
    // them.
    for (QPushButton* b : {btnOK, btncancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(96);
    }
    m_bottom->addWidget(spHelp);
    m_bottom->addStretch(1);
    m_bottom->addWidget(btnOK);
    m_bottom->addWidget(btncancelar);
    outer->addWidget(bar);

    connect(btnOK, &QPushButton::clicked, this, [this] { protegido([this] { confirmar(); }); });
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
    // m_help is read at the click, so setAjuda() may set or replace the action at any time after
    // construction.
    connect(spHelp, &QToolButton::clicked, this, [this] {
        if (m_help)
            protegido(m_help);
    });
}

void ScreenWindow::showEvent(QShowEvent* event)
{
    if (!m_tabOrderSet) {
        // The bar is built before the screen's own controls: it moves to the
        // end of the tab order, which otherwise opened the screen on "Ajuda"
        // or "OK" (and the arrows went from button to button).
        m_tabOrderSet = true;
        QList<QWidget*> daBarra;
        QWidget* ultimo = nullptr;
        // The focus chain is a ring, so the walk ends on coming back to the window. With the chain
        // help, OK, back, grid, daBarra gets the three buttons and ultimo ends as the grid; the
        // next loop then links grid to help, help to OK and OK to back.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (m_bar->isAncestorOf(w))
                daBarra << w;
            else
                ultimo = w;
        }
        for (QWidget* w : std::as_const(daBarra)) {
            if (!ultimo)
                break;
            QWidget::setTabOrder(ultimo, w);
            ultimo = w;
        }
        // Reordering the chain does not move a focus already given, so one resting on a bar button
        // is dropped here.
        if (QWidget* foco = focusWidget(); foco && m_bar->isAncestorOf(foco))
            foco->clearFocus();
    }
    QDialog::showEvent(event);
}

// The exception is swallowed once reported and the caller simply goes on. A caller that must know
// about the failure keeps its own flag, as reject() does with ok.
void ScreenWindow::protegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (...) {
        handleApplicationException(std::current_exception());
    }
}

void ScreenWindow::setAjuda(int topico)
{
    setAjuda([topico] { ChamaAjuda(QStringLiteral("::/IDH_Topic%1.htm").arg(topico)); });
}

void ScreenWindow::setAjuda(std::function<void()> acao)
{
    m_help = std::move(acao);
    spHelp->setVisible(static_cast<bool>(m_help));
}

// Cell editors are committed before the data sources still in editing are updated. It stops at the
// first refusal, and what was written before that stays in the tables. Only Abort turns into
// false; any other exception goes on to the caller.
bool ScreenWindow::gravaPendentes()
{
    try {
        for (TDBGrid* grid : findChildren<TDBGrid*>())
            if (!grid->commitEditor())
                return false;
        for (DataSource* source : findChildren<DataSource*>())
            if (source->isEditing())
                source->updateRecord();
        return true;
    } catch (const Abort&) {
        return false;
    }
}

// Only the address is kept, so the table must live as long as the window can still ask
// temAlteracoes(). Adding the same table twice has no effect.
void ScreenWindow::vigiaAlteracoes(ClientDataSet& tabela)
{
    if (!m_vigiadas.contains(&tabela))
        m_vigiadas << &tabela;
}

// Closed tables are skipped. An open edit counts even while changeCount() is still 0, and typed
// text counts in any grid of the window, whether or not its table is watched.
bool ScreenWindow::temAlteracoes() const
{
    for (const ClientDataSet* t : m_vigiadas)
        if (t->isActive() && (t->isEditing() || t->changeCount() > 0))
            return true;
    for (const TDBGrid* grid : findChildren<TDBGrid*>())
        if (grid->hasTypedCell())
            return true;
    return false;
}

bool ScreenWindow::podeDescartarAlteracoes()
{
    if (!temAlteracoes())
        return true;
    const MsgButton resposta =
        messages().ask(QStringLiteral("As alterações feitas nesta tela ainda não foram salvas.\r\r"
                                      "Deseja salvá-las?"),
                       BtnYes | BtnNo | BtnCancel, MsgIcon::Question, QString(), BtnYes);
    if (resposta == BtnNo)
        return true;
    if (resposta != BtnYes)
        return false;
    // A save that did not go through has said why; the screen stays, with
    // the changes, for the user to mend them.
    salvaAlteracoes();
    // salvaAlteracoes() returns nothing, so success is judged by the state it leaves: a single
    // remaining change keeps the screen open.
    return !temAlteracoes();
}

void ScreenWindow::confirmar()
{
    accept();
}

void ScreenWindow::reject()
{
    if (m_closing)
        return;
    bool ok = true;
    protegido([this, &ok] {
        // Set to false first and back to true only at the end, so that an exception from the
        // question, the save or voltar() leaves the window open.
        ok = false;
        if (!podeDescartarAlteracoes())
            return;
        voltar();
        ok = true;
    });
    if (ok)
        QDialog::reject();
}

void ScreenWindow::done(int result)
{
    if (m_closing)
        return;
    bool allowed = true;
    protegido([&] { allowed = podeFechar(result); });
    if (!allowed)
        return;
    // While QDialog::done() runs, a nested call to done() or reject() returns at once, so closing
    // is not started twice and voltar() is not run again.
    m_closing = true;
    QDialog::done(result);
    m_closing = false;
}
