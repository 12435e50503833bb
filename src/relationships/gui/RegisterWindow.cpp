/*
 * Builds and drives an editing window over one dataset: labelled fields in a form, a list bound to
 * the same data source, and buttons that insert, alter, delete, cancel and save through the data
 * module. The constructor makes the shared parts; a subclass then calls the building methods, and
 * those that add a field or button to the form take its next row. Control alternates between
 * browse and edit through modoConsulta and modoEdicao, which keep m_editando in step with the
 * grid. Both linhaEntidade and lista must run before abrir, because modoConsulta uses the label
 * and the grid they create without testing them.
 */
#include "relationships/gui/RegisterWindow.h"

#include "controls/DataSource.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "controls/TextFit.h"
#include "controls/TEvDBDateEdit.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "relationships/RegisterDataModule.h"
#include "relationships/gui/TFrmPesqUnidadeOrc.h"
#include "shell/Funcoes.h"
#include "shell/gui/FuncoesTela.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The button gets pai as its parent, but the caller still has to place it in a layout.
QPushButton* botaoComIcone(QWidget* pai, const char* nome, const QString& texto, QStyle::StandardPixmap icone)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(pai->style()->standardIcon(icone));
    // An auto-default button can be clicked by Enter inside a dialog, and here Enter is the key
    // that moves between fields.
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    return b;
}

} // namespace

RegisterWindow::RegisterWindow(RegisterDataModule* dm, QWidget* parent) : ScreenWindow(parent), m_dm(dm)
{
    // The parent link makes the window own the data module, so a subclass passes a bare new and
    // must not delete it.
    m_dm->setParent(this);
    dsLista = new DataSource(&m_dm->lista(), this);
    vigiaAlteracoes(m_dm->lista());
    // Editing is meant to start through inserir and alterar, which also switch the window's mode.
    dsLista->setAutoEdit(false);

    auto* topo = new QHBoxLayout;
    BitInserir = botaoComIcone(this, "BitInserir", QStringLiteral("&Inserir"), QStyle::SP_FileDialogNewFolder);
    BitAlterar = botaoComIcone(this, "BitAlterar", QStringLiteral("&Alterar"), QStyle::SP_FileDialogDetailedView);
    BitExcluir = botaoComIcone(this, "BitExcluir", QStringLiteral("&Excluir"), QStyle::SP_TrashIcon);
    for (QPushButton* b : {BitInserir, BitAlterar, BitExcluir})
        topo->addWidget(b);
    topo->addStretch(1);
    corpo()->addLayout(topo);

    auto* form = new QWidget(this);
    m_form = new QGridLayout(form);
    m_form->setContentsMargins(0, 4, 0, 4);
    m_form->setColumnStretch(1, 1);
    corpo()->addWidget(form);

    // The bottom bar: "&Ok" saves, "&Cancelar" drops the row being typed,
    // "&Voltar" closes.
    btnOK->setObjectName(QStringLiteral("BitOk"));
    btnOK->setText(QStringLiteral("&Ok"));
    btncancelar->setObjectName(QStringLiteral("BitSair"));
    BitCancelar = botaoComIcone(this, "BitCancelar", QStringLiteral("&Cancelar"), QStyle::SP_DialogCancelButton);
    // Inserting at the index of btncancelar puts the new button just before it.
    barraInferior()->insertWidget(barraInferior()->indexOf(btncancelar), BitCancelar);

    connect(BitInserir, &QPushButton::clicked, this, [this] { protegido([this] { inserir(); }); });
    connect(BitAlterar, &QPushButton::clicked, this, [this] { protegido([this] { alterar(); }); });
    connect(BitExcluir, &QPushButton::clicked, this, [this] { protegido([this] { excluir(); }); });
    connect(BitCancelar, &QPushButton::clicked, this, [this] { protegido([this] { cancelar(); }); });
}

// Adds a label and an edit on the next form row. The order of the calls matters twice: it sets the
// row on screen and the place in m_campos, which is the path Enter and the arrows follow. With
// maximo zero or negative the edit keeps its own limit.
TDBEdit* RegisterWindow::campoTexto(const QString& nome, const QString& rotulo, const QString& campo, int maximo)
{
    auto* e = new TDBEdit(this);
    e->setObjectName(nome);
    e->setDataSource(dsLista);
    e->setDataField(campo);
    if (maximo > 0)
        e->setMaxLength(maximo);
    m_form->addWidget(new QLabel(rotulo, this), m_linha, 0);
    // The label used m_linha as it stood; advancing it only here keeps both on one row and gives
    // the next field a new one.
    m_form->addWidget(e, m_linha++, 1);
    e->installEventFilter(this);
    m_campos << e;
    return e;
}

TEvDBDateEdit* RegisterWindow::campoData(const QString& nome, const QString& rotulo, const QString& campo)
{
    auto* d = new TEvDBDateEdit(this);
    d->setObjectName(nome);
    d->setDataSource(dsLista);
    d->setDataField(campo);
    m_form->addWidget(new QLabel(rotulo, this), m_linha, 0);
    // Left alignment keeps the date edit at its own width instead of stretching it over the
    // column.
    m_form->addWidget(d, m_linha++, 1, Qt::AlignLeft);
    d->installEventFilter(this);
    m_campos << d;
    return d;
}

// Only the edit joins m_campos, so keyboard movement passes over the search button. The label is
// not bound to a field: mostraEntidade fills it from the dataset.
void RegisterWindow::linhaEntidade()
{
    const RegisterDataModule::Definition& def = m_dm->definicao();
    auto* linha = new QHBoxLayout;
    DBEdit2 = new TDBEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataSource(dsLista);
    DBEdit2->setDataField(def.entityField);
    DBEdit2->setMaxLength(5);
    DBEdit2->setMaximumWidth(80);
    soDigitos(DBEdit2);
    DBEdit2->installEventFilter(this);
    m_campos << DBEdit2;
    btnPasta1 = new QPushButton(this);
    btnPasta1->setObjectName(QStringLiteral("btnPasta1"));
    btnPasta1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    btnPasta1->setToolTip(QStringLiteral("Pesquisar Entidade"));
    btnPasta1->setAutoDefault(false);
    lblEntidade = new QLabel(this);
    lblEntidade->setObjectName(QStringLiteral("lblEntidade"));
    lblEntidade->setStyleSheet(QStringLiteral("color: #1d5a80; font-weight: bold;"));
    linha->addWidget(DBEdit2);
    linha->addWidget(btnPasta1);
    linha->addWidget(lblEntidade, 1);
    m_form->addWidget(new QLabel(QStringLiteral("Selecione a Entidade:"), this), m_linha, 0);
    m_form->addLayout(linha, m_linha++, 1);
    connect(btnPasta1, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaEntidade(); }); });
    // Four signals lead to the same refresh, so mostraEntidade must only read the dataset; a write
    // there could raise them again.
    connect(dsLista, &DataSource::dataChanged, this, &RegisterWindow::mostraEntidade);
    connect(dsLista, &DataSource::fieldChanged, this, &RegisterWindow::mostraEntidade);
    connect(dsLista, &DataSource::stateChanged, this, &RegisterWindow::mostraEntidade);
    connect(m_dm, &RegisterDataModule::entidadeMudou, this, &RegisterWindow::mostraEntidade);
}

void RegisterWindow::botaoReplicar(const QString& texto)
{
    btnPasta2 = botaoComIcone(this, "btnPasta2", texto, QStyle::SP_DialogYesToAllButton);
    m_form->addWidget(btnPasta2, m_linha++, 1, Qt::AlignLeft);
    connect(btnPasta2, &QPushButton::clicked, this, [this] {
        protegido([this] {
            // A false result ends the action before anything is replicated, as it does in
            // confirmar.
            if (!gravaPendentes())
                return;
            replicar();
        });
    });
}

void RegisterWindow::lista(const QString& titulo, const QList<QPair<QString, QString>>& colunas, const QList<int>& larguras)
{
    auto* rotulo = new QLabel(titulo, this);
    rotulo->setStyleSheet(QStringLiteral("font-weight: bold; color: #1d7a80;"));
    corpo()->addWidget(rotulo);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setScheme(TDBGrid::Scheme::Khaki);
    QList<TDBGrid::Column> cols;
    // The titulo bound here is the column's title and hides the parameter with the list's title.
    for (const auto& [campo, titulo] : colunas) {
        TDBGrid::Column c;
        c.field = campo;
        c.title = titulo;
        c.readOnly = true;
        // The column is not yet in cols, so the size is its index. Past the end of larguras,
        // value() gives 0: with widths 100, 250, 90, 70 and five columns, the fifth gets 0.
        c.width = larguras.value(cols.size());
        // Every value whole (the CPF punctuated or not, the entity's
        // name): one cut short reads as another.
        c.fitValues = true;
        cols << c;
    }
    DBGrid1->setColumns(cols);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setTitleSort(true);
    DBGrid1->setDataSource(dsLista);
    // The last column fills the room left; none is ever narrower than its
    // texts (the list scrolls sideways instead).
    TextFit::keepColumnsWhole(*DBGrid1);
    corpo()->addWidget(DBGrid1, 1);
}

void RegisterWindow::excluirTodos(const QString& pergunta)
{
    BitExcluirTodos = botaoComIcone(this, "BitExcluirTodos", QStringLiteral("&Excluir Todos"), QStyle::SP_DialogDiscardButton);
    // The button bar is taken as the first item of corpo(). Its positions 0 to 2 hold the standard
    // buttons and 3 the stretch, so inserting at 3 lands between them. A change to the
    // constructor's layout order must be matched here.
    auto* topo = qobject_cast<QHBoxLayout*>(corpo()->itemAt(0)->layout());
    topo->insertWidget(3, BitExcluirTodos);
    // The question is captured by copy because the click comes after this method has returned; the
    // inner lambda borrows that copy.
    connect(BitExcluirTodos, &QPushButton::clicked, this, [this, pergunta] {
        protegido([this, &pergunta] {
            if (!messages().confirm(pergunta, QStringLiteral("TCE-PB"), BtnNo))
                return;
            const int n = m_dm->Excluir_todos();
            modoConsulta();
            MensagemOK(QStringLiteral("Operação Realizada com Sucesso!\r\rRegistros excluídos: %1").arg(n),
                       MsgIcon::Information);
        });
    });
}

// The validator matches the whole text and accepts an empty one, so the field can still be
// cleared. It belongs to the edit and goes with it.
void RegisterWindow::soDigitos(TDBEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

// Only records the edits that eventFilter watches: edit for the CPF check, proximo for the
// required text. The digits-only form set here holds until abrir knows the column's width.
void RegisterWindow::validaCpfAoSair(TDBEdit* edit, TDBEdit* proximo)
{
    m_cpf = edit;
    m_depoisCpf = proximo;
    formaCpf(11);
}

// abrir calls this for every register, so a window that never named a CPF edit returns at once.
void RegisterWindow::formaCpf(int coluna)
{
    if (!m_cpf)
        return;
    // The digits, with or without the full stops and the hyphen where the
    // column has room for them: a CPF stored punctuated is shown and kept
    // whole, not cut to its first eleven characters.
    const bool pontuado = coluna >= 14;
    m_cpf->setValidator(new QRegularExpressionValidator(
        QRegularExpression(pontuado ? QStringLiteral("[0-9.\\- ]*") : QStringLiteral("[0-9]*")), m_cpf));
    // This replaces the limit given to campoTexto. Fourteen is eleven digits, two full stops and a
    // hyphen; a column of 12 or 13 still gets eleven digits, as it could not hold the punctuated
    // form.
    m_cpf->setMaxLength(pontuado ? 14 : 11);
}

void RegisterWindow::abrir()
{
    // The limit is set before the list opens; otherwise the first row's CPF could be loaded into
    // an edit still limited to eleven characters.
    formaCpf(m_dm->larguraCpf());
    m_dm->abre();
    modoConsulta();
}

void RegisterWindow::modoConsulta()
{
    ModoConsulta(this);
    DBGrid1->setEnabled(true);
    // With the flag down, the checks on leaving a field stop. It is lowered before the entity's
    // name is refreshed for the current row.
    m_editando = false;
    mostraEntidade();
}

void RegisterWindow::modoEdicao()
{
    ModoEdicao(this);
    // A disabled grid keeps the user from moving to another row while this one is being typed.
    DBGrid1->setEnabled(false);
    m_editando = true;
}

void RegisterWindow::inserir()
{
    modoEdicao();
    m_dm->Inserir();
    if (QWidget* w = primeiroCampo())
        w->setFocus();
}

void RegisterWindow::alterar()
{
    // The data module can refuse, so the mode changes only after it agrees; a refusal leaves the
    // window browsing.
    if (!m_dm->Alterar())
        return;
    modoEdicao();
    if (QWidget* w = primeiroCampo())
        w->setFocus();
}

void RegisterWindow::excluir()
{
    // An open row has to be saved or cancelled first; until then the request is ignored.
    if (m_editando)
        return;
    m_dm->Excluir();
    modoConsulta();
}

void RegisterWindow::cancelar()
{
    // The cancel comes first because modoConsulta rereads the entity's name from whatever row is
    // current afterwards.
    m_dm->Cancelar();
    modoConsulta();
}

bool RegisterWindow::gravar()
{
    // Every outcome other than Saved returns false, which makes confirmar stay in edit mode.
    return m_dm->Gravar() == SaveOutcome::Saved;
}

void RegisterWindow::confirmar()
{
    if (!gravaPendentes())
        return;
    // A save that stopped on a check or a refusal leaves the row being
    // typed open, so the user can mend it.
    if (gravar())
        modoConsulta();
}

void RegisterWindow::voltar()
{
    m_dm->Cancelar();
}

void RegisterWindow::pesquisaEntidade()
{
    TFrmPesqUnidadeOrc dialogo(m_dm->conexao(), this);
    dialogo.abrir();
    // Closing the search without a choice still calls defineEntidade, with empty strings, rather
    // than skipping the call.
    if (dialogo.exec() == QDialog::Accepted && !dialogo.EmpresaSelecionada.isEmpty())
        m_dm->defineEntidade(dialogo.EmpresaSelecionada, dialogo.NomeSelecionado);
    else
        m_dm->defineEntidade(QString(), QString());
    if (QWidget* w = primeiroCampo())
        w->setFocus();
}

void RegisterWindow::mostraEntidade()
{
    ClientDataSet& ds = m_dm->lista();
    const QString campo = m_dm->definicao().entityNameField;
    // An insert into an empty list may not count as a stored row yet, so a dataset being edited is
    // taken as having one.
    const bool temLinha = ds.isActive() && (ds.isEditing() || !ds.isEmpty());
    // Without a row or the name field the label is blanked, so the previous entity's name does not
    // linger.
    lblEntidade->setText(temLinha && ds.hasField(campo) ? ds.value(campo).asString().trimmed() : QString());
}

// Gives the field passo places away in m_campos. With four fields, index 3 plus 1 gives 4, past
// the end, so the answer is btnOK; index 0 minus 1 gives nullptr, as does a widget that is not in
// the list.
QWidget* RegisterWindow::vizinho(QWidget* w, int passo) const
{
    const qsizetype i = m_campos.indexOf(w);
    if (i < 0)
        return nullptr;
    const qsizetype j = i + passo;
    if (j < 0)
        return nullptr;
    if (j >= m_campos.size())
        return btnOK;
    return m_campos.at(j);
}

bool RegisterWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && m_campos.contains(w)) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        const int passo = (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) ? 1
                          : k == Qt::Key_Up                                                 ? -1
                                                                                            : 0;
        if (passo != 0) {
            if (QWidget* alvo = vizinho(w, passo))
                alvo->setFocus(Qt::TabFocusReason);
            // The key is consumed even when there is no neighbour, so Up in the first field does
            // nothing and Enter never goes on to the field itself.
            return true;
        }
    }
    // A message shown by a check takes the focus and can raise another FocusOut; m_validando keeps
    // that one from starting the checks again.
    if (event->type() == QEvent::FocusOut && m_editando && !m_validando && m_dm->lista().isEditing()) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        // Qt records the new focus widget before it delivers FocusOut, so this is where the focus
        // is going; it may be null.
        QWidget* destino = QApplication::focusWidget();
        // Going to Cancelar or Voltar, switching windows or opening a popup does not count as
        // finishing the field. Without this the user would have to satisfy the checks just to give
        // up the row.
        const bool abandono = destino == BitCancelar || destino == btncancelar || motivo == Qt::ActiveWindowFocusReason
            || motivo == Qt::PopupFocusReason;
        if (!abandono && (w == m_cpf || w == DBEdit2)) {
            m_validando = true;
            protegido([&] {
                auto* edit = static_cast<TDBEdit*>(w);
                // The typed text has to reach the dataset before it is judged. On Abort the return
                // leaves only the lambda, so m_validando is still reset below.
                try {
                    edit->updateData();
                } catch (const Abort&) {
                    return;
                }
                if (w == DBEdit2) {
                    m_dm->Valida_entidade(edit->text());
                    return;
                }
                const QString campo = m_dm->definicao().cpfField;
                // A short CPF stays in the edit to be completed, while an invalid one is cleared
                // from the row. Both bring the focus back.
                switch (RegisterDataModule::classificaCpf(edit->text())) {
                case RegisterDataModule::Cpf::Curto:
                    MensagemOK(QStringLiteral("CPF incorreto. Verifique!"), MsgIcon::Warning);
                    // The focus is still changing while this event runs, so the return to the edit
                    // waits for the event loop. With edit as context, the call is dropped if the
                    // edit is destroyed first.
                    QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
                    break;
                case RegisterDataModule::Cpf::Invalido:
                    MensagemOK(QStringLiteral("CPF inválido!"), MsgIcon::Warning);
                    m_dm->lista().fieldByName(campo).clear();
                    QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
                    break;
                case RegisterDataModule::Cpf::Valido:
                    break;
                }
            });
            m_validando = false;
        }
        // Going back to the CPF is allowed with this field empty, so the CPF can be corrected
        // first. The text comes from the property mensagemNome, and a window that leaves it unset
        // has no such check. The null test comes before m_depoisCpf is read, since both it and w
        // can be null.
        if (!abandono && w == m_depoisCpf && destino != m_cpf && m_depoisCpf && m_depoisCpf->text().trimmed().isEmpty()
            && !property("mensagemNome").toString().isEmpty()) {
            m_validando = true;
            MensagemOK(property("mensagemNome").toString(), MsgIcon::Warning);
            TDBEdit* edit = m_depoisCpf;
            QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
            m_validando = false;
        }
    }
    // The checks do not hold the focus event back; it goes on to the base, and the timers restore
    // the focus later.
    return ScreenWindow::eventFilter(watched, event);
}
