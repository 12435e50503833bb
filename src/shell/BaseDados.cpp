#include "shell/BaseDados.h"

#include "platform/db/DatabaseSettings.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/CadCli.h"
#include "shell/CamposEmpresa.h"
#include "shell/ConfigPaths.h"
#include "shell/ErrorHandlerInstall.h"
#include "shell/StartupDiagnosis.h"
#include "shell/pcasp/TPCASP.h"
#include "shell/pcasp/TPCASPDataZOBE.h"

#include <QDate>
#include <QFile>

Tdm* dm = nullptr;
QString UsuarioLogado;

namespace {

const QString kTituloErro = QStringLiteral("Erro na Base de Dados");
const QString kArquivoPCASP = QStringLiteral("TCE_PCASP.FDB");

// The database cannot be reached: tell the user, ask for the end of the
// program and stop the connection here; the program closes in order once
// control is back in the event loop.
[[noreturn]] void finalizaSistema(const QString& texto)
{
    messages().show({kTituloErro, texto, MsgIcon::Error, BtnOk, BtnOk});
    messages().endProgram(1);
    throw Abort();
}

// The engine refused a database: why, naming the file.
[[noreturn]] void naoAbriu(const Connection& conexao, const DbError& erro)
{
    const QString caminho = conexao.params().database;
    finalizaSistema(StartupDiagnosis::baseDeDados(erro, caminho, StartupDiagnosis::naoEncontrada(caminho)));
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

// The connections are tried once, for real, instead of a test connection
// followed by the real one: each attachment of a closed database costs the
// engine the database's whole start. A file of this workstation that is not
// there is told before any attempt; any other refusal is explained by the
// connection's failure step.
void Tdm::ConexaoBeforeConnect(Connection& conexao)
{
    const QString problema = StartupDiagnosis::configuracao();
    if (!problema.isEmpty())
        finalizaSistema(problema);
    const QString ano = LeZobeIni(QStringLiteral("ano"));
    const QString caminho = RetornaCaminho(QStringLiteral("B")) + QStringLiteral("ZOBE") + ano + QStringLiteral(".FDB");
    if (StartupDiagnosis::arquivoLocalAusente(caminho))
        finalizaSistema(StartupDiagnosis::naoEncontrada(caminho));
    conexao.setParams(DatabaseSettings::load().paramsFor(caminho));
}

void Tdm::ConexaoFalhou(Connection& conexao, const DbError& erro)
{
    naoAbriu(conexao, erro);
}

void Tdm::ConexaoPCASPBeforeConnect(Connection& conexao)
{
    // The Firebird client is linked into the program: there is no driver
    // file beside it to check for.
    const QString caminho = RetornaCaminho(QStringLiteral("TB")) + kArquivoPCASP;
    if (StartupDiagnosis::arquivoLocalAusente(caminho))
        finalizaSistema(StartupDiagnosis::naoEncontrada(caminho));
    conexao.setParams(DatabaseSettings::load().paramsFor(caminho));
}

void Tdm::ConexaoPCASPFalhou(Connection& conexao, const DbError& erro)
{
    naoAbriu(conexao, erro);
}

Tdm::Tdm()
{
    Conexao.setBeforeConnect(&Tdm::ConexaoBeforeConnect);
    Conexao.setOnConnectFailure(&Tdm::ConexaoFalhou);
    ConexaoPCASP.setBeforeConnect(&Tdm::ConexaoPCASPBeforeConnect);
    ConexaoPCASP.setOnConnectFailure(&Tdm::ConexaoPCASPFalhou);
    CdsCliente.setProvider(&dspCliente);
    dspempresa.setUpdateMode(UpdateMode::WhereKeyOnly);
    cdsempresa.setFieldDefs(camposEmpresa());
    cdsempresa.setProvider(&dspempresa);
    preparaOrdenador();
    DspAux2.setUpdateMode(UpdateMode::WhereKeyOnly);
    CdsAux2.setProvider(&DspAux2);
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

void Tdm::preparaOrdenador()
{
    dspORDENADOR.setSql(QStringLiteral("SELECT\r\n"
                                       "    O.CODIGO, O.NOME, O.UNIDADE, E.NOME AS DESCRICAO, O.DTPRESTACAO, O.DTPRESTACAO_FIM\r\n"
                                       "FROM ZUDAZ_ORDENADOR O\r\n"
                                       "LEFT JOIN TABEMPRESA E ON E.EMPRESA = O.UNIDADE\r\n"
                                       "WHERE\r\n"
                                       "    O.CODIGO =:CPF\r\n"
                                       "AND O.UNIDADE =:UNIDADE"));
    dspORDENADOR.setTableName(QStringLiteral("ZUDAZ_ORDENADOR"));
    dspORDENADOR.setUpdateMode(UpdateMode::WhereKeyOnly);
    FieldDef descricao = FieldDef::text(QStringLiteral("DESCRICAO"), 60);
    descricao.providerFlags.inUpdate = false;
    descricao.providerFlags.inWhere = false;
    cdsORDENADOR.setFieldDefs({
        FieldDef::text(QStringLiteral("CODIGO"), 11).withRequired().withKey(),
        FieldDef::text(QStringLiteral("NOME"), 80),
        FieldDef::text(QStringLiteral("UNIDADE"), 10).withRequired().withKey(),
        descricao,
        FieldDef::date(QStringLiteral("DTPRESTACAO")),
        FieldDef::date(QStringLiteral("DTPRESTACAO_FIM")),
    });
    cdsORDENADOR.setProvider(&dspORDENADOR);
    // A failed post is explained by the save-error interpreter and fails as usual.
    cdsORDENADOR.setOnPostError([](ClientDataSet&, const std::exception& e) {
        const auto* app = dynamic_cast<const AppError*>(&e);
        interpretaErroGravacao(app ? app->message() : QString::fromUtf8(e.what()));
        return ClientDataSet::PostErrorAction::Fail;
    });
    // A refused deletion is undone; a refused insert or change stays for correction.
    cdsORDENADOR.setOnReconcileError([](ClientDataSet&, const ReconcileError& erro) {
        return erro.kind == UpdateStatus::Deleted ? ClientDataSet::ReconcileAction::Cancel
                                                  : ClientDataSet::ReconcileAction::Correct;
    });
}

void Tdm::DataModuleCreate()
{
    Conexao.open();
    try {
        CadCli = std::make_unique<TCadCli>(Conexao, -1);
    } catch (const DbError& e) {
        // The file opened, but the account may not read it.
        if (e.hasCode(DbCode::NoPrivileges))
            finalizaSistema(StartupDiagnosis::usuarioSemAcesso(Conexao.params().database));
        throw;
    }
    // New rows of every in-memory table take the register's client database.
    ClientDataSet::setClientDbSource([] { return dm && dm->CadCli ? static_cast<std::int64_t>(dm->CadCli->DB()) : -1; });
    CdsCliente.open();
    // An empty client table reads as empty values.
    auto campo = [&](const char* nome) {
        return CdsCliente.isEmpty() ? QString() : CdsCliente.fieldByName(QLatin1String(nome)).asString();
    };
    const QString exercicio = campo("mexer");
    const QString estado = campo("est");
    PCASP_OBJ = std::make_shared<TPCASP>(estado, exercicio, std::make_shared<TPCASPDataZOBE>(), -1);
}

QString Tdm::RETORNA_PARAMETRO(const QString& MODULO, const QString& PARAMETRO)
{
    if (!CadCli)
        return QString();
    // The register answers nothing while the connection is closed, as it is
    // right after start-up: reopen it (through its before-connect step) so
    // a screen asking first does not get an empty value for a stored one.
    Conexao.ensureOpen();
    return CadCli->RETORNA_PARAMETRO(MODULO, PARAMETRO);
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

QString RetornaFiltroDB(const QString& alias, const QString& tipoFiltro)
{
    if (dm && dm->CadCli)
        return dm->CadCli->FiltraDB(alias, tipoFiltro);
    return QString();
}
