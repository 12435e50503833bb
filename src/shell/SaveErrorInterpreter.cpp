#include "shell/SaveErrorInterpreter.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseSettings.h"
#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"

#include <QCoreApplication>
#include <optional>

namespace {

const QString CR = QStringLiteral("\r");

SaveErrorEnvironment& installedEnvironment()
{
    static SaveErrorEnvironment env;
    return env;
}

void show(const QString& title, const QString& text, MsgIcon icon)
{
    // Lets the windows repaint before the box comes up.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    messages().show({title, text, icon, BtnOk, BtnOk});
}

void showWarning(const QString& text)
{
    show(QStringLiteral("Atenção"), text, MsgIcon::Warning);
}

void showError(const QString& text)
{
    show(QStringLiteral("Erro"), text, MsgIcon::Error);
}

bool contains(const QString& text, const QString& part)
{
    // Case-insensitive on the text itself, so that positions found here are
    // positions in the text shown.
    return text.contains(part, Qt::CaseInsensitive);
}

// A private connection to the exercise's database, open for the life of the
// object; throws when the database cannot be reached.
class PrivateConnection {
public:
    explicit PrivateConnection(const SaveErrorEnvironment& env)
    {
        const QString path = env.databasePath ? env.databasePath() : QString();
        if (path.trimmed().isEmpty())
            throw AppError(QStringLiteral("Base de dados do exercício não configurada."));
        m_conn.setParams(DatabaseSettings::load().paramsFor(path));
        m_conn.open();
    }
    ~PrivateConnection()
    {
        try {
            m_conn.close();
        } catch (...) {
        }
    }
    Connection& get() { return m_conn; }

private:
    Connection m_conn;
};

QString filtro(const SaveErrorEnvironment& env, const QString& alias, const QString& keyword)
{
    return env.filtroDB ? env.filtroDB(alias, keyword) : QString();
}

QString moduleParameter(Connection& conn, const SaveErrorEnvironment& env, const QString& parameter)
{
    Query q(conn, QStringLiteral("SELECT A.* FROM CONFIG_ZOBE A WHERE A.modulo = :MODULO AND A.parametro = :PARAMETRO ")
                      + filtro(env, QStringLiteral("A"), QStringLiteral("AND")));
    q.setParam(QStringLiteral("MODULO"), QStringLiteral("LAVRIS"));
    q.setParam(QStringLiteral("PARAMETRO"), parameter);
    q.open();
    const QString value = q.eof() ? QString() : q.value(QStringLiteral("VALOR")).asString().trimmed();
    q.close();
    return value;
}

// Check 1: a unique-key violation of the payment-discount detail, explained
// by how the suite is set to control the discount's balance. Returns whether
// its message was shown; any failure of the database access counts as not.
bool discountDetail(const QString& text, const SaveErrorEnvironment& env)
{
    try {
        PrivateConnection pc(env);
        const QString receitaDetalhe = moduleParameter(pc.get(), env, QStringLiteral("RECEITA_DETALHE"));
        const QString ctaPagDesco = moduleParameter(pc.get(), env, QStringLiteral("CTA_PAG_DESCO"));
        if (receitaDetalhe == QLatin1String("N") || receitaDetalhe == QLatin1String("ME")
            || ctaPagDesco == QLatin1String("N")) {
            showWarning(QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!")
                        + CR + CR
                        + QStringLiteral("Conforme parametrizado, o sistema está controlando o saldo financeiro do "
                                         "desconto pelo Detalhamento da Ficha de Receita. ")
                        + CR + CR
                        + QStringLiteral("Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento "
                                         "da Ficha de Receita. ")
                        + CR + CR
                        + QStringLiteral("OBS: Esta verificação ocorre independente do Detalhamento da Conta "
                                         "Corrente possuir data de encerramento. ")
                        + CR + CR + QStringLiteral("Descrição do problema: ") + CR + text);
            return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

struct Lock {
    QString flag;
    QString user;
    QString message;
};

std::optional<Lock> readLock(const SaveErrorEnvironment& env)
{
    try {
        PrivateConnection pc(env);
        Query q(pc.get(), QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        q.open();
        Lock lock;
        if (!q.eof()) {
            lock.flag = q.value(QStringLiteral("BLOQBANCO")).asString();
            lock.user = q.value(QStringLiteral("BLOQNOME")).asString();
            lock.message = q.value(QStringLiteral("BLOQMSG")).asString();
        }
        q.close();
        return lock;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

void setSaveErrorEnvironment(SaveErrorEnvironment environment)
{
    installedEnvironment() = std::move(environment);
}

const SaveErrorEnvironment& saveErrorEnvironment()
{
    return installedEnvironment();
}

QString ExtraiNomeRestricao(const QString& text, qsizetype position)
{
    if (position < 0 || position >= text.size())
        return QStringLiteral("\n");
    const qsizetype quote = text.indexOf(u'"', position);
    const qsizetype end = quote < 0 ? text.size() : quote + 1;
    return QStringLiteral("\n") + text.mid(position, end - position);
}

bool TrataErroGravacao(const QString& errorText)
{
    return TrataErroGravacao(errorText, installedEnvironment());
}

bool TrataErroGravacao(const QString& text, const SaveErrorEnvironment& env)
{
    bool handled = false;
    try {
        if (contains(text, QStringLiteral("UNQ1_DESCON_DETALHE"))
            && contains(text, QStringLiteral("_RECEIT_DESCON_DETALHE"))
            && contains(text, QStringLiteral("_DESCSUB")) && contains(text, QStringLiteral("_SUBORD")))
            handled = discountDetail(text, env);

        if (contains(text, QStringLiteral("DEADLOCK"))) {
            showWarning(QStringLiteral("Ocorreram Problemas com conflito de transação! ") + CR + CR
                        + QStringLiteral("Tente novamente! Se persistir o problema entre em contato com seu "
                                         "representante ou suporte técnico, informando o problema abaixo.")
                        + CR + CR + QStringLiteral("Descrição do problema: ") + CR + text);
            handled = true;
        }

        if (const qsizetype p = text.indexOf(QStringLiteral("VALOR_MENOR_ANULADO"), 0, Qt::CaseInsensitive); p >= 0) {
            showError(QStringLiteral("Atenção!!! ") + CR + CR
                      + QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido "
                                       "já existir uma anulação! ")
                      + CR + QStringLiteral("A Operação será cancelada.") + CR + CR + QStringLiteral(" Checagem:")
                      + ExtraiNomeRestricao(text, p));
            handled = true;
        }

        if (const qsizetype p = text.indexOf(QStringLiteral("FK_"), 0, Qt::CaseInsensitive); p >= 0) {
            showError(QStringLiteral("Atenção!!! ") + CR + CR
                      + QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar "
                                       "ou excluir...")
                      + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
                      + QStringLiteral(" Erro de chave estrangeira:") + ExtraiNomeRestricao(text, p));
            handled = true;
        }

        if (contains(text, QStringLiteral("UNIQUE INDEX")) || contains(text, QStringLiteral("PK_"))) {
            showError(QStringLiteral("Atenção!!! ") + CR + CR
                      + QStringLiteral("Violação de Chave Primária! Registro já Existe...") + CR + CR
                      + QStringLiteral("A Operação será cancelada.") + CR + text.toUpper());
            handled = true;
        }

        if (contains(text, QStringLiteral("MUST HAVE A VALUE"))) {
            showError(QStringLiteral("Atenção!!! ") + CR + CR + QStringLiteral("Campo de Preenchimento Obrigatório!!!")
                      + CR + CR + QStringLiteral("Favor Informar um Valor"));
            handled = true;
        }

        if (contains(text, QStringLiteral("COLUMN UNKNOWN"))) {
            showError(QStringLiteral("Atenção!!! ") + CR + CR
                      + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...") + CR
                      + QStringLiteral("Efetuar Atualização do MORVEX...") + CR + CR
                      + QStringLiteral("Pode ser Necessário Atualizar o Banco do Exercicio Anterior") + CR + CR
                      + QStringLiteral("Erro Campo Não Encontrado:") + text.toUpper());
            handled = true;
        }

        if (contains(text, QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))
            || contains(text, QStringLiteral("FALHA CATASTRÓFICA"))) {
            if (auto lock = readLock(env)) {
                if (lock->flag == QLatin1String("S"))
                    showError(QStringLiteral("Atenção!!! ") + CR + CR
                              + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!")
                              + CR + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
                              + QStringLiteral("Usuário responsável pelo bloqueio: ") + lock->user + CR
                              + QStringLiteral("Mensagem do usuário: ") + lock->message + CR + CR
                              + QStringLiteral("Erro:") + text);
                else
                    showError(text);
                handled = true;
            } else {
                handled = false;
            }
        }

        if (!handled)
            showError(QStringLiteral("Ocorreram Problemas...") + CR + text);
    } catch (...) {
        // A failure of the message service itself: nothing more to show.
    }
    return true;
}
