/*
 * Sets up three register windows on the shared base: payroll grouping codes, expense orderers and
 * SIAFIC responsible persons. Each constructor passes a new data module to the base, keeps a typed
 * pointer to it and calls the building methods in the order the rows and the keyboard should
 * follow. The grouping window replaces the save and adjusts its code on leaving the field; the
 * other two keep the base's save and supply replicar for its replication button. Fields and
 * columns are bound by name, so a name used here must match the data module's list.
 */
#include "relationships/gui/RegisterWindows.h"

#include "controls/DataSource.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "controls/TEvDBDateEdit.h"
#include "platform/services/Errors.h"
#include "relationships/Registers.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

// ---- payroll grouping codes ---------------------------------------------

TFrmTipoFolha::TFrmTipoFolha(Connection& connection, int db, QWidget* parent)
    : RegisterWindow(new TDM_TipoFolha(connection, db), parent)
{
    // The cast is exact because the base was given a TDM_TipoFolha just above; the two types must
    // change together.
    m_tipo = static_cast<TDM_TipoFolha*>(m_dm);
    setObjectName(QStringLiteral("FrmTipoFolha"));
    setWindowTitle(QStringLiteral("Cadastro do Código do Agrupamento da Folha"));
    pNome->setText(QStringLiteral("  Agrupamento da Folha de Pagamento"));
    // The limit of ten equals the length of the stored code, so the padded text fits the edit.
    DBEdit1 = campoTexto(QStringLiteral("DBEdit1"), QStringLiteral("Código do Agrupamento:"), QStringLiteral("CODIGO"), 10);
    DBEdit1->setMaximumWidth(140);
    DBEdit3 = campoTexto(QStringLiteral("DBEdit3"), QStringLiteral("Descrição do Agrupamento da Folha:"),
                         QStringLiteral("DESCRICAO"), 50);
    EvDBDateEdit1 = campoData(QStringLiteral("EvDBDateEdit1"), QStringLiteral("Data de Inicio Vigência:"),
                              QStringLiteral("DATACAD"));
    // The entity's edit is the last field added, so Enter in it goes on to btnOK.
    linhaEntidade();
    // There are five columns and four widths; the entity's name has no width of its own and, being
    // last, fills the room left.
    lista(QStringLiteral("Lista de Agrupamentos"), {{QStringLiteral("CODIGO"), QStringLiteral(" CÓDIGO")},
                                                    {QStringLiteral("DESCRICAO"), QStringLiteral(" DESCRIÇÃO")},
                                                    {QStringLiteral("DATACAD"), QStringLiteral(" DATA")},
                                                    {QStringLiteral("EMPRESA"), QStringLiteral("Entidade")},
                                                    {QStringLiteral("NOME"), QStringLiteral(" NOME DA ENTIDADE")}},
          {100, 250, 90, 70});
    // Going through click() makes a row's activation follow the button: it does nothing while
    // BitAlterar is disabled and otherwise runs the same handler.
    connect(DBGrid1, &TDBGrid::rowActivated, this, [this] { BitAlterar->click(); });
    resize(760, 560);
}

bool TFrmTipoFolha::eventFilter(QObject* watched, QEvent* event)
{
    // The code is stored with ten characters, zeros on the left.
    if (watched == DBEdit1 && event->type() == QEvent::FocusOut && emEdicao() && m_dm->lista().isEditing()) {
        // For example, 12 becomes 0000000012. Unlike the base's checks, this does not look at
        // where the focus is going, so it also runs on the way to Cancelar.
        const QString codigo = TDM_TipoFolha::codigoArmazenado(DBEdit1->text().trimmed());
        m_dm->lista().fieldByName(QStringLiteral("CODIGO")).setValue(codigo);
        // The edit is updated along with the dataset because gravar reads the code from the edit;
        // the two must not differ.
        DBEdit1->setText(codigo);
    }
    // The base still has to see the event, since it handles the entity's check and the movement
    // keys.
    return RegisterWindow::eventFilter(watched, event);
}

// Passes the trimmed texts of the edits, not the dataset's values: code, description, then the
// entity from the base's DBEdit2. Only Saved counts as success, so any other outcome keeps the row
// open.
bool TFrmTipoFolha::gravar()
{
    return m_tipo->_Gravar(DBEdit1->text().trimmed(), DBEdit3->text().trimmed(), DBEdit2->text().trimmed())
        == SaveOutcome::Saved;
}

// ---- expense orderers -----------------------------------------------------

TFrmAgPoliticoOrdenador::TFrmAgPoliticoOrdenador(Connection& connection, QWidget* parent)
    : RegisterWindow(new Tdm_AgPoliticoOrdenador(connection), parent)
{
    m_ordenador = static_cast<Tdm_AgPoliticoOrdenador*>(m_dm);
    setObjectName(QStringLiteral("FrmAgPoliticoOrdenador"));
    setWindowTitle(QStringLiteral("Cadastro de Ordenador de Despesa"));
    pNome->setText(QStringLiteral("  Cadastro de Ordenadores de Despesa"));
    // This button goes in the top bar, so its place among the building calls does not shift the
    // form's rows.
    excluirTodos(QStringLiteral("Deseja Realmente Excluir Toda a Lista de Ordenadores?"));
    // The fourteen is provisional: validaCpfAoSair lowers it to eleven, and abrir then settles on
    // eleven or fourteen by the column's width.
    DBEdit1 = campoTexto(QStringLiteral("DBEdit1"), QStringLiteral("CPF do Ordenador:"), QStringLiteral("CODIGO"), 14);
    DBEdit1->setMaximumWidth(140);
    DBEdit3 = campoTexto(QStringLiteral("DBEdit3"), QStringLiteral("Nome do Ordenador:"), QStringLiteral("NOME"), 50);
    EvDBDateEdit1 = campoData(QStringLiteral("EvDBDateEdit1"), QStringLiteral("Data de Início:"),
                              QStringLiteral("DTPRESTACAO"));
    EvDBDateEdit2 = campoData(QStringLiteral("EvDBDateEdit2"), QStringLiteral("Data do Fim: "),
                              QStringLiteral("DTPRESTACAO_FIM"));
    linhaEntidade();
    botaoReplicar(QStringLiteral("Cadastrar Ordenador para todas as Entidades Contábeis"));
    // This has to follow both campoTexto calls, because it keeps the pointers they returned.
    validaCpfAoSair(DBEdit1, DBEdit3);
    // The base's eventFilter reads this property when the name is left empty; without it no
    // message would appear.
    setProperty("mensagemNome", QStringLiteral("O campo \"Nome do Ordenador\" é obrigatório!"));
    // Six columns and five widths: the end date, the last one, takes the remaining room.
    lista(QStringLiteral("Lista de Ordenadores de Despesa"),
          {{QStringLiteral("CODIGO"), QStringLiteral(" CPF")},
           {QStringLiteral("NOME"), QStringLiteral(" NOME")},
           {QStringLiteral("UNIDADE"), QStringLiteral(" ENTIDADE")},
           {QStringLiteral("DESCRICAO"), QStringLiteral(" DESCRIÇÃO DA ENTIDADE")},
           {QStringLiteral("DTPRESTACAO"), QStringLiteral(" DATA INÍCIO")},
           {QStringLiteral("DTPRESTACAO_FIM"), QStringLiteral(" DATA FIM")}},
          {110, 200, 75, 230, 90});
    resize(860, 600);
}

void TFrmAgPoliticoOrdenador::replicar()
{
    // The values come from the edits as they stand on screen, after the base has had a true answer
    // from gravaPendentes.
    const auto r = m_ordenador->Replicar_Ordenador(DBEdit1->text().trimmed(), DBEdit3->text().trimmed(),
                                                   EvDBDateEdit1->date(), EvDBDateEdit2->date());
    // Without confirmation the mode is left alone, so a row being typed stays open.
    if (r.confirmado)
        modoConsulta();
}

// ---- SIAFIC responsible persons -------------------------------------------

TfrmResponsavelSiafic::TfrmResponsavelSiafic(Connection& connection, int db, QWidget* parent)
    : RegisterWindow(new TDMResponsavelSiafic(connection, db), parent)
{
    // The base was given a TDMResponsavelSiafic in the initialiser, which is what makes this
    // unchecked cast valid.
    m_responsavel = static_cast<TDMResponsavelSiafic*>(m_dm);
    setObjectName(QStringLiteral("frmResponsavelSiafic"));
    setWindowTitle(QStringLiteral("Responsável - SIAFIC"));
    pNome->setText(QStringLiteral("  Cadastro de Resposável - SIAFIC"));
    excluirTodos(QStringLiteral("Deseja Realmente Excluir Toda a Lista de Responsáveis?"));
    // Eleven is only the starting limit; abrir raises it to fourteen when the column has room for
    // the punctuation.
    DBEdit1 = campoTexto(QStringLiteral("DBEdit1"), QStringLiteral("CPF do Responsável:"), QStringLiteral("CPF"), 11);
    DBEdit1->setMaximumWidth(140);
    DBEdit3 = campoTexto(QStringLiteral("DBEdit3"), QStringLiteral("Nome:"), QStringLiteral("NOME"), 50);
    // The edits take what the columns hold.
    DBEdit4 = campoTexto(QStringLiteral("DBEdit4"), QStringLiteral("Telefone"), QStringLiteral("FONE"), 11);
    DBEdit4->setMaximumWidth(140);
    DBEdit5 = campoTexto(QStringLiteral("DBEdit5"), QStringLiteral("e-mail:"), QStringLiteral("EMAIL"), 30);
    linhaEntidade();
    botaoReplicar(QStringLiteral("Cadastrar Responsável para todas as Entidades Contábeis"));
    // DBEdit3 is named as the field after the CPF, which makes it the one checked for being empty.
    validaCpfAoSair(DBEdit1, DBEdit3);
    setProperty("mensagemNome", QStringLiteral("O campo \"Nome do Responsável\" é obrigatório!"));
    // Four columns and three widths: the entity's description is last and fills the rest.
    lista(QStringLiteral("Lista de Responsáveis pelo SIAFIC"),
          {{QStringLiteral("CPF"), QStringLiteral(" CPF")},
           {QStringLiteral("NOME"), QStringLiteral(" NOME")},
           {QStringLiteral("EMPRESA"), QStringLiteral(" ENTIDADE")},
           {QStringLiteral("DESCRICAO"), QStringLiteral(" DESCRIÇÃO DA ENTIDADE")}},
          {110, 260, 75});
    resize(820, 600);
}

void TfrmResponsavelSiafic::replicar()
{
    // The e-mail in DBEdit5 goes before the telephone in DBEdit4, the reverse of their order on
    // screen. All four arguments are strings, so the compiler would not notice a swap.
    const auto r = m_responsavel->Replicar_Responsavel(DBEdit1->text().trimmed(), DBEdit3->text().trimmed(),
                                                       DBEdit5->text().trimmed(), DBEdit4->text().trimmed());
    if (r.confirmado)
        modoConsulta();
}
