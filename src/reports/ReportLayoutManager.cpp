/*
 * Carries out the commands of the layout manager on the stored layouts and the live report. The
 * selection is kept as a row key and turned into a row number by selected() when a command starts,
 * since reading the list again or renaming can move rows. A command on the selected row first
 * passes the guards it needs, protegido and outroFormato, which tell the user why it stops. The
 * store saves each change at once; a refused layout ends in a message, a failed file access in an
 * AppError.
 */
#include "reports/ReportLayoutManager.h"

#include "platform/os/SafeSave.h"
#include "platform/report/Report.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kTituloNome = QStringLiteral("Gerador de Relatórios");

void aviso(const QString& texto, const QString& titulo, MsgIcon icone = MsgIcon::Warning)
{
    messages().show({titulo, texto, icone, BtnOk, BtnOk});
}

bool pergunta(const QString& texto, const QString& titulo)
{
    return messages().show({titulo, texto, MsgIcon::Question, BtnYes | BtnNo, BtnNo}) == BtnYes;
}

} // namespace

// A report without a name shares the key RELATORIO. The report and the dialogs are held by
// reference, so both must outlive the manager.
ReportLayoutManager::ReportLayoutManager(Connection& host, const QString& formulario, Report& relatorio,
                                         ReportLayoutDialogs& dialogs)
    : m_store(host, formulario, relatorio.name.isEmpty() ? QStringLiteral("RELATORIO") : relatorio.name),
      m_relatorio(relatorio), m_dialogs(dialogs)
{
}

void ReportLayoutManager::PreencheRelatorios()
{
    m_store.refresh();
    // A key whose row is gone is dropped, so that no later command looks for it.
    if (m_store.rowOfKey(m_selectedKey) < 0)
        m_selectedKey = 0;
}

int ReportLayoutManager::selected() const
{
    return m_selectedKey == 0 ? -1 : m_store.rowOfKey(m_selectedKey);
}

// The flag alone does not decide: a row not marked as own format still passes when fromBytes can
// read it. The parsed template is thrown away; only the exception matters.
bool ReportLayoutManager::outroFormato(const StoredLayout& s)
{
    if (s.ownFormat)
        return false;
    try {
        ReportTemplate::fromBytes(s.layout);
    } catch (const ReportLayoutError& e) {
        aviso(e.message(), QStringLiteral("Layout em outro formato"));
        return true;
    }
    return false;
}

bool ReportLayoutManager::carregar(const StoredLayout& s)
{
    try {
        // fromBytes throws before setLayout is reached, so an unreadable layout leaves the report
        // with the one it had.
        m_relatorio.setLayout(ReportTemplate::fromBytes(s.layout));
    } catch (const ReportLayoutError& e) {
        // A layout of this program refused for what it holds (a font size
        // out of range) is named by its row, as the list shows it.
        if (s.ownFormat)
            aviso(QStringLiteral("O layout \"%1\" não foi aberto.\r").arg(s.nome.trimmed()) + e.message(),
                  QStringLiteral("Layout inválido"));
        else
            aviso(e.message(), QStringLiteral("Layout em outro formato"));
        return false;
    }
    return true;
}

bool ReportLayoutManager::selecionar(int row)
{
    if (row < 0 || row >= m_store.count()) {
        m_selectedKey = 0;
        return false;
    }
    const StoredLayout s = m_store.at(row);
    // The key is set before loading, so a row whose layout is refused stays selected and the
    // commands can still say why they leave it alone.
    m_selectedKey = s.key;
    return carregar(s);
}

// `mensagem` indexes the texts directly and must be 0 (change), 1 (delete) or 2 (rename).
bool ReportLayoutManager::protegido(const StoredLayout& s, int mensagem)
{
    if (!s.protegido)
        return false;
    static const char* const textos[] = {
        "Esse Relatório não Pode Sofrer Alteração\rSe Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\" e Salve "
        "com outro nome!",
        "Esse Relatório não Pode ser Excluído\rSe Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\"",
        "Esse Relatório não Pode Sofre Alteração\rSe Desejar Altera-lo Clique em \"Opções\" >> \"Copiar\"",
    };
    aviso(QString::fromUtf8(textos[mensagem]), QString(), MsgIcon::Information);
    return true;
}

bool ReportLayoutManager::pedirNome(QString& nome)
{
    for (;;) {
        // Declared inside the loop, so the box opens empty again after a blank answer.
        QString valor;
        if (!m_dialogs.inputText(kTituloNome, QStringLiteral("Nome do Relatório"), valor)) {
            aviso(QStringLiteral("Você clicou em \"Cancelar\". O Relatório não foi Salvo"), QStringLiteral("Atenção"),
                  MsgIcon::Information);
            return false;
        }
        if (!valor.trimmed().isEmpty()) {
            nome = valor;
            return true;
        }
        aviso(QStringLiteral("Nome de Relatório Inválido"), QStringLiteral("Validação"));
    }
}

void ReportLayoutManager::Incluir()
{
    // The new row receives the layout the report holds now: the last one
    // loaded into it, or the screen's own.
    const QByteArray bytes = m_relatorio.layout().toBytes();
    QString nome;
    if (!pedirNome(nome))
        return;
    incluirLinha(nome, bytes);
}

void ReportLayoutManager::incluirLinha(const QString& nome, const QByteArray& layout)
{
    // add reads the list again, so the row it returns is valid for at(); on -1 the former
    // selection stays.
    const int row = m_store.add(nome, layout);
    if (row >= 0)
        m_selectedKey = m_store.at(row).key;
}

void ReportLayoutManager::Alterar()
{
    const int row = selected();
    if (row < 0)
        return;
    const StoredLayout s = m_store.at(row);
    // The stored layout is loaded first so that the designer opens on it, not on whatever the
    // report last held.
    if (protegido(s, 0) || outroFormato(s) || !carregar(s))
        return;
    m_dialogs.design(m_relatorio);
    // On a No the stored row is untouched, but the live report keeps what was designed. On a Yes
    // the row is searched by key again after the modal windows; if it is gone, setLayout gets -1
    // and throws.
    if (pergunta(QStringLiteral("Deseja Salvar as Alterações feitas no Relatório Selecionado?"),
                 QStringLiteral("Salvar alterações"))) {
        const int again = m_store.rowOfKey(s.key);
        m_store.setLayout(again, m_relatorio.layout().toBytes());
    }
}

void ReportLayoutManager::Excluir()
{
    const int row = selected();
    if (row < 0)
        return;
    const StoredLayout s = m_store.at(row);
    if (protegido(s, 1) || outroFormato(s))
        return;
    if (!pergunta(QStringLiteral("Confirma Exclusão do Relatório Selecionado?"), QStringLiteral("Excluir Relatório")))
        return;
    const int again = m_store.rowOfKey(s.key);
    if (again < 0) {
        aviso(QStringLiteral("Falha ao Tentar Excluir Relatório"), QStringLiteral("Falha Excluir"));
        return;
    }
    m_store.remove(again);
    // Reached only when the deletion was saved, since remove throws otherwise.
    m_selectedKey = 0;
    m_status.clear();
}

void ReportLayoutManager::Renomear()
{
    const int row = selected();
    if (row < 0)
        return;
    const StoredLayout s = m_store.at(row);
    if (protegido(s, 2) || outroFormato(s))
        return;
    QString nome = s.nome;
    if (!m_dialogs.inputText(kTituloNome, QStringLiteral("Novo nome do Relatório"), nome))
        return;
    // Unlike pedirNome, a blank answer ends the command instead of asking again.
    if (nome.trimmed().isEmpty()) {
        aviso(QStringLiteral("Nome de Relatório Inválido"), QStringLiteral("Validação"));
        return;
    }
    m_store.rename(m_store.rowOfKey(s.key), nome);
}

void ReportLayoutManager::Copiar()
{
    const int row = selected();
    if (row < 0)
        return;
    const StoredLayout s = m_store.at(row);
    // protegido is not asked: copying is the way its messages offer for a protected row, and add
    // does not fill CHAVE_TORMALEN in the copy.
    if (outroFormato(s))
        return;
    QString nome;
    if (!pedirNome(nome))
        return;
    incluirLinha(nome, s.layout);
}

void ReportLayoutManager::SalvarEmArquivo()
{
    const int row = selected();
    if (row < 0) {
        aviso(QStringLiteral("Selecione um Relatório"), QStringLiteral("Validação"));
        return;
    }
    const StoredLayout s = m_store.at(row);
    if (outroFormato(s))
        return;
    const QString path = m_dialogs.saveFileName(RetiraSimbolos(s.nome) + QStringLiteral(".RTM"));
    if (path.isEmpty() || !carregar(s))
        return;
    // The file receives the report's layout after carregar, not the stored bytes, so saving also
    // changes what the live report prints. write returns an empty text on success, else the
    // failure to show.
    if (const QString failed = SafeSave::write(path, m_relatorio.layout().toBytes()); !failed.isEmpty())
        throw AppError(failed);
}

void ReportLayoutManager::CarregarDeArquivo()
{
    const QString path = m_dialogs.openFileName();
    if (path.isEmpty())
        return;
    QString nome;
    if (!pedirNome(nome))
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(QFileInfo(path).fileName()));
    const QByteArray bytes = f.readAll();
    ReportTemplate layout;
    try {
        // Parsed before anything changes: a refused file leaves both the report and the list as
        // they were.
        layout = ReportTemplate::fromBytes(bytes);
    } catch (const ReportLayoutError& e) {
        aviso(QStringLiteral("O arquivo \"%1\" não foi carregado.\r").arg(QFileInfo(path).fileName()) + e.message(),
              QStringLiteral("Carregar de Arquivo"));
        return;
    }
    m_relatorio.setLayout(layout);
    incluirLinha(nome, bytes);
}

void ReportLayoutManager::Padrao()
{
    if (m_store.count() == 0)
        return;
    const int row = selected();
    if (row < 0)
        return;
    const StoredLayout s = m_store.at(row);
    if (outroFormato(s))
        return;
    m_store.setDefault(row);
}

void ReportLayoutManager::Original()
{
    if (m_store.count() == 0)
        return;
    if (!pergunta(QStringLiteral("Tem certeza que deseja voltar o Layout Original ?"), QStringLiteral("Atenção")))
        return;
    // Works on the whole list, whatever is selected. A refused save throws Abort here, so the
    // success message below is not shown.
    m_store.clearDefaults();
    aviso(QStringLiteral("Layout Padrão Restaurado Com Sucesso! será Necessário Fechar a Tela Anterior..."), QString(),
          MsgIcon::Information);
}

void ReportLayoutManager::Ok()
{
    // A save the database refuses returns false and gets the general message; an exception passes
    // on to the caller.
    if (m_store.save())
        aviso(QStringLiteral("Informações salvas com sucesso!"), QString(), MsgIcon::Information);
    else
        aviso(QStringLiteral("Ocorreu algum erro! O layout não foi salvo!"), QString());
}
