#include "shell/BaseDados.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/CadCli.h"
#include "shell/ConfigPaths.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include <QDate>
#include <QFile>

Tdm* dm = nullptr;
QString EmpresaAtual;

namespace {

const QString kTituloErro = QStringLiteral("Erro na Base de Dados");

// The database cannot be reached: tell the user, ask for the end of the
// program and stop the connection here; the program closes in order once
// control is back in the event loop.
[[noreturn]] void finalizaSistema(const QString& texto)
{
    messages().show({kTituloErro, texto, MsgIcon::Error, BtnOk, BtnOk});
    messages().endProgram(1);
    throw Abort();
}

} // namespace

bool TestaConexao(const QString& arquivo, const QString& codigo)
{
    try {
        QString code = codigo;
        const qsizetype i = code.indexOf(u'D');
        if (i >= 0)
            code[i] = u'B';
        const QString path = RetornaCaminho(code) + arquivo;
        return Connection::test(DatabaseSettings::load().paramsFor(path));
    } catch (const std::exception&) {
        return false;
    }
}

void Tdm::ConexaoBeforeConnect(Connection& conexao)
{
    const QString ano = LeZobeIni(QStringLiteral("ano"));
    const QString arquivo = QStringLiteral("ZOBE") + ano + QStringLiteral(".FDB");
    if (!TestaConexao(arquivo, QStringLiteral("D")))
        finalizaSistema(QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."));
    conexao.setParams(DatabaseSettings::load().paramsFor(RetornaCaminho(QStringLiteral("B")) + arquivo));
}

void Tdm::ConexaoPCASPBeforeConnect(Connection& conexao)
{
    // The Firebird client is linked into the program: there is no driver
    // file beside it to check for.
    const QString arquivo = QStringLiteral("TCE_PCASP.FDB");
    if (!TestaConexao(arquivo, QStringLiteral("TD")))
        finalizaSistema(QStringLiteral("Base de Dados do sistema não encontrada ") + arquivo
                        + QStringLiteral("!!! O Sistema será finalizado."));
    conexao.setParams(DatabaseSettings::load().paramsFor(RetornaCaminho(QStringLiteral("TB")) + arquivo));
}

Tdm::Tdm()
{
    Conexao.setBeforeConnect(&Tdm::ConexaoBeforeConnect);
    ConexaoPCASP.setBeforeConnect(&Tdm::ConexaoPCASPBeforeConnect);
    // Like the suite's data module, the global names the module while it is
    // being built: the rules object's provider reaches the connections
    // through it.
    dm = this;
    try {
        DataModuleCreate();
    } catch (...) {
        PCASP_OBJ.reset();
        CadCli.reset();
        dm = nullptr;
        throw;
    }
}

Tdm::~Tdm()
{
    PCASP_OBJ.reset();
    CadCli.reset();
    if (dm == this)
        dm = nullptr;
    try {
        Conexao.close();
        ConexaoPCASP.close();
    } catch (const std::exception&) {
        // Nothing sensible to do with a failure while going away.
    }
}

void Tdm::DataModuleCreate()
{
    Conexao.open();
    CadCli = std::make_unique<TCadCli>(Conexao, -1);
    CdsCliente.Open(Conexao);
    const QString exercicio = CdsCliente.FieldByName(QStringLiteral("mexer")).asString();
    const QString estado = CdsCliente.FieldByName(QStringLiteral("est")).asString();
    PCASP_OBJ = std::make_shared<TPCASP>(estado, exercicio, std::make_shared<TPCASPDataZOBE>(), -1);
}

QString Tdm::RETORNA_PARAMETRO(const QString& MODULO, const QString& PARAMETRO)
{
    return CadCli ? CadCli->RETORNA_PARAMETRO(MODULO, PARAMETRO) : QString();
}

QString Tdm::TipoContabil(const QString& campo)
{
    if (campo.startsWith(QStringLiteral("1111")) || campo.startsWith(QStringLiteral("114")))
        return QStringLiteral("1");
    if (campo.startsWith(QStringLiteral("6212")))
        return QStringLiteral("2");
    if (campo.startsWith(QStringLiteral("5229101")))
        return QStringLiteral("3");
    if (campo.startsWith(QStringLiteral("1138")))
        return QStringLiteral("5");
    if (campo.startsWith(QStringLiteral("2188")))
        return QStringLiteral("6");
    return QStringLiteral("7");
}

int Tdm::QuantasLin(const QString& nomeDoArquivo)
{
    QFile f(nomeDoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Erro de entrada/saída ao ler o arquivo ") + nomeDoArquivo
                       + QStringLiteral(": ") + f.errorString());
    int linhas = 0;
    while (!f.atEnd()) {
        f.readLine();
        ++linhas;
    }
    return linhas;
}

QString Tdm::STRUM(const QString& NUMERO, int TAMANHO)
{
    QString s = NUMERO;
    while (s.size() < TAMANHO)
        s.prepend(u'1');
    return s;
}

int Tdm::Retorna_ultimo_dia_mes(quint16 wmes, quint16 wano)
{
    const QDate primeiro = wmes >= 12 ? QDate(wano + 1, 1, 1) : QDate(wano, wmes + 1, 1);
    return primeiro.addDays(-1).day();
}

void RegistroCliente::Open(Connection& conexao)
{
    Close();
    Query q(conexao, QStringLiteral("select * from cadcli"));
    q.open();
    for (const DbColumn& c : q.columns())
        m_colunas << c.name;
    if (!q.eof())
        m_valores = q.row();
    q.close();
    m_ativo = true;
}

void RegistroCliente::Close()
{
    m_ativo = false;
    m_colunas.clear();
    m_valores.clear();
}

bool RegistroCliente::hasField(const QString& nome) const
{
    return m_colunas.contains(nome, Qt::CaseInsensitive);
}

DbValue RegistroCliente::FieldByName(const QString& nome) const
{
    for (int i = 0; i < m_colunas.size(); ++i)
        if (m_colunas.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return static_cast<size_t>(i) < m_valores.size() ? m_valores[static_cast<size_t>(i)] : DbValue();
    return DbValue();
}
