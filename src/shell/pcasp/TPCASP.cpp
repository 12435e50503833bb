#include "shell/pcasp/TPCASP.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/services/Errors.h"
#include "shell/ShellSettings.h"
#include "shell/pcasp/PCASPConstrutores.h"

namespace {

const QString kUF = QStringLiteral("UF");

bool umDe(const QString& v, std::initializer_list<const char*> lista)
{
    for (const char* s : lista)
        if (v == QLatin1String(s))
            return true;
    return false;
}

QString trocaConta(QString filtro)
{
    return filtro.replace(QStringLiteral("/*CONTA*/"), QStringLiteral("BALCO"));
}

} // namespace

TPCASP::TPCASP() : _CdsNMSC(std::make_unique<ClientDataSet>(QStringLiteral("_CdsNMSC"))) {}
TPCASP::~TPCASP() = default;

PCASPDados TPCASP::dados(const QString& sql, const SqlParams& params)
{
    return PCASPDados::fromPacket(FDataAccess->GetDados(sql, params));
}

PCASPDados TPCASP::dadosPCASP(const QString& sql, const SqlParams& params)
{
    return PCASPDados::fromPacket(FDataAccess->GetDadosPCASP(sql, params));
}

TPCASP::TPCASP(const QString& Estado, const QString& Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess,
               int _DB)
    : FDataAccess(std::move(DataAccess)), FExercicio(Exercicio), FDB(_DB),
      _CdsNMSC(std::make_unique<ClientDataSet>(QStringLiteral("_CdsNMSC"))), FEstado(Estado)
{
    FCunsultaUtilizaPcasp = true;
    if (_DB < 0) {
        const PCASPDados d = dados(QStringLiteral("select count(CGC) from cadcli "));
        if (d.valor(0, 0).asInt() > 1)
            throw AppError(QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    const QString filtro = FiltraDB(QString(), QStringLiteral("WHERE"));
    FPCASPAtivo = dados(QStringLiteral("select pcasp from cadcli ") + filtro).valor(0, 0).asString()
        == QStringLiteral("S");

    if (FEstado == QStringLiteral("MG")) {
        const QString cgc = dados(QStringLiteral("select cgc from cadcli ") + filtro).valor(0, 0).asString();
        const QString antigo = SomenteNumeros(ShellSettings::mgLegacyFundClient());
        if (!antigo.isEmpty() && SomenteNumeros(cgc) == antigo && exercicioNumero() <= 2017)
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
        else if (exercicioNumero() > 2022)
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ");
        else
            FFiltroFonte = QStringLiteral("SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                                          "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)");
    }
    DefineUFPadrao();
}

int TPCASP::exercicioNumero() const
{
    return ExercicioInteiro(FExercicio);
}

QString TPCASP::FiltraDB(const QString& Alias, const QString& Tipo) const
{
    if (FDB < 0)
        return QString();
    QString s = QStringLiteral(" ");
    if (!Tipo.trimmed().isEmpty())
        s += u' ' + Tipo.trimmed() + u' ';
    if (!Alias.trimmed().isEmpty())
        s += Alias.trimmed() + u'.';
    return s + QStringLiteral("DB = ") + QString::number(FDB) + u' ';
}

void TPCASP::DefineUFPadrao()
{
    // Both connections are closed when this ends, whatever happens: the
    // host connection reopens by itself at its next query.
    struct Desconecta {
        IPCASPDataAccess& acesso;
        ~Desconecta()
        {
            try {
                acesso.Desconectar();
            } catch (const std::exception&) {
                // Closing a connection that is already gone.
            }
        }
    } desconecta{*FDataAccess};

    const PCASPDados d = dadosPCASP(
        QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO "
                       "from ESTADOS_PCASP where uf = :UF"),
        {{kUF, FEstado}});
    auto flag = [&](const char* coluna) { return d.valor(0, QLatin1String(coluna)).asString() == QStringLiteral("S"); };
    const bool receitaPadrao = flag("UTILIZA_RECEITA_PADRAO");
    const bool despesaPadrao = flag("UTILIZA_DESPESA_PADRAO");
    const bool planoPadrao = flag("UTILIZA_PLANO_PADRAO");
    const QString E = FEstado;
    const QString SP = QStringLiteral("SP");
    auto todos = [&](const QString& uf, bool padrao) {
        F_UF_RECEITA = F_UF_DESPESA = F_UF_PLANO = uf;
        FUtilizaPlanoPadrao = padrao;
    };
    if (E == QStringLiteral("MA") && exercicioNumero() >= 2020)
        todos(E, false);
    else if (E == QStringLiteral("MA"))
        todos(SP, true);
    else if (E == QStringLiteral("RJ") && exercicioNumero() <= 2024)
        todos(SP, true);
    else if (E == QStringLiteral("RJ"))
        todos(E, false);
    else if (umDe(E, {"RR", "PI", "PB"}) && exercicioNumero() < 2014)
        todos(SP, true);
    else {
        F_UF_RECEITA = receitaPadrao ? SP : E;
        F_UF_DESPESA = despesaPadrao ? SP : E;
        if (E == QStringLiteral("PE") && exercicioNumero() < 2014) {
            F_UF_PLANO = SP;
            FUtilizaPlanoPadrao = true;
        } else {
            F_UF_PLANO = planoPadrao ? SP : E;
            FUtilizaPlanoPadrao = planoPadrao;
        }
    }
}

bool TPCASP::GetUtilizaPcasp()
{
    if (FCunsultaUtilizaPcasp) {
        FUtilizaPcasp = ConsultaUtilizaPcasp();
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::ConsultaUtilizaPcasp()
{
    if (FExercicio == QStringLiteral("2014") && FEstado == QStringLiteral("PA") && FPCASPAtivo)
        return true;
    const PCASPDados d = dadosPCASP(
        QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = :UF"), {{kUF, FEstado}});
    // Compared as texts, as the exercise is kept.
    return d.valor(0, 0).asString().compare(FExercicio) <= 0;
}

bool TPCASP::GetNovaEstrutura()
{
    const int x = exercicioNumero();
    if (x < 2018)
        return false;
    return !(FEstado == QStringLiteral("TO") && x == 2018);
}

int TPCASP::GetNiveisConta()
{
    const QString& E = FEstado;
    const int x = exercicioNumero();
    if (GetNovaEstrutura()) {
        if (umDe(E, {"RS", "MT", "TO", "RO", "PR", "AL"}))
            return 11;
        if (E == QStringLiteral("BA") || (E == QStringLiteral("MS") && x >= 2021))
            return 10;
        if (umDe(E, {"AC", "CE", "PA", "RN"}))
            return 9;
        if (umDe(F_UF_RECEITA, {"SP", "RJ", "ES", "MA"}) && x >= 2019)
            return 9;
        return 8;
    }
    if (umDe(E, {"TO", "AL"}))
        return 11;
    if (umDe(E, {"RO", "RS"}))
        return 10;
    if (E == QStringLiteral("PR"))
        return 9;
    if (umDe(E, {"MT", "PA", "AC"}))
        return 8;
    return 7;
}

int TPCASP::GetVersaoEvento()
{
    const PCASPDados d =
        dadosPCASP(QStringLiteral("SELECT FIRST 1 COALESCE(NROVERSAOEVENTO,0) VERSAO FROM VERSAO"));
    return static_cast<int>(d.valor(0, QStringLiteral("VERSAO")).asInt());
}

bool TPCASP::VersaoEventoMinima(int Versao)
{
    try {
        return Versao <= GetVersaoEvento();
    } catch (const std::exception&) {
        return false;
    }
}

std::shared_ptr<IPCASPDespesaResult> TPCASP::ConsultaCatec(const QString& Catec)
{
    const TCatec catec(Catec);
    const int uf = IndiceUF(FEstado);
    PCASPDados d = dadosPCASP(
        QStringLiteral("select * from TABCATEC where CATEC = :CATEC and uf = :UF and ano = :ANO "),
        {{QStringLiteral("CATEC"), catec.ToString(static_cast<TPCASPUF>(uf), FExercicio)},
         {kUF, F_UF_DESPESA},
         {QStringLiteral("ANO"), FExercicio}});
    if (FEstado == QStringLiteral("RS") && d.vazio())
        d = dados(QStringLiteral("select * from tabcatec_sub where catecsub = :CATEC and valido = 'S' "
                                                 "and importado = 'N' "),
                                  {{QStringLiteral("CATEC"), Catec}});
    auto r = std::make_shared<TPCASPDespesaResult>();
    r->SetFiltroDebito(trocaConta(d.valor(0, QStringLiteral("EMPENHO_DEBITO")).asString()));
    r->SetFiltroCredito(trocaConta(d.valor(0, QStringLiteral("EMPENHO_CREDITO")).asString()));
    r->SetContaDebito(d.valor(0, QStringLiteral("CONTA_VARIACAO")).asString());
    r->SetContaCredito(d.valor(0, QStringLiteral("CONTA_COMPETEN")).asString());
    return r;
}

std::shared_ptr<IPCASPReceitaResult> TPCASP::ConsultaCodre(const QString& Codre)
{
    const TCodre codre(Codre);
    const PCASPDados d = dadosPCASP(
        QStringLiteral("select * from tabreceita where codre = :CODRE and uf = :UF and ano = :ANO "),
        {{QStringLiteral("CODRE"), codre.ToString(static_cast<TPCASPUF>(IndiceUF(FEstado)), FExercicio)},
         {kUF, F_UF_RECEITA},
         {QStringLiteral("ANO"), FExercicio}});
    auto r = std::make_shared<TPCASPReceitaResult>();
    r->SetFILTRO_BALCO_PATRIM_V(trocaConta(d.valor(0, QStringLiteral("FILTRO_VARIACAO")).asString()));
    r->SetFILTRO_BALCO_PATRIM_C(trocaConta(d.valor(0, QStringLiteral("FILTRO_COMPETEN")).asString()));
    r->SetCONTA_BALCO_PATRIM_V(d.valor(0, QStringLiteral("CONTA_VARIACAO")).asString());
    r->SetCONTA_BALCO_PATRIM_C(d.valor(0, QStringLiteral("CONTA_COMPETEN")).asString());
    return r;
}

bool TPCASP::UtilizaPcaspEstadual()
{
    return GetUtilizaPcasp() && umDe(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

QString TPCASP::GetMascaraConta()
{
    const bool nova = GetNovaEstrutura();
    switch (GetNiveisConta()) {
    case 11:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 10:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_")
                    : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 9:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00;1;_") : QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00;1;_");
    case 8:
        return nova ? QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_") : QStringLiteral("0000\\.00\\.00\\.00\\.00;1;_");
    default:
        return QStringLiteral("0000\\.00\\.00\\.00;1;_");
    }
}

QString TPCASP::GetMascaraFonte()
{
    const int x = exercicioNumero();
    return x >= 2019 && x <= 2021 ? QStringLiteral("9.999.9999;1;") : QStringLiteral("9.999;1;");
}

int TPCASP::GetTamanhoSubdesdobro(const QString& Uf)
{
    const int i = IndiceUF(Uf);
    return i < 0 ? 0 : static_cast<int>(SufixoSubdesdobro(i).size());
}

QString TPCASP::GetContraPartida(const QString& Conta)
{
    const PCASPDados d = dadosPCASP(
        QStringLiteral("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA LIKE '2%' AND ANO=:ANO "
                       "AND UF = :UF ORDER BY GRUPO"),
        {{QStringLiteral("ANO"), QString::number(exercicioNumero() - 1)}, {kUF, F_UF_PLANO}});
    const int conta = d.indice(QStringLiteral("CONTA"));
    for (int i = 0; i < d.quantidade(); ++i) {
        if (d.valor(i, conta).asString() != Conta)
            continue;
        if (d.valor(i, QStringLiteral("D_C")).asString() != QStringLiteral("D"))
            return QString();
        return d.valor(i + 1 < d.quantidade() ? i + 1 : i, conta).asString();
    }
    return QString();
}

QVariant TPCASP::GetListaCatecPadrao()
{
    return QVariant(FDataAccess->GetDadosPCASP(
        QStringLiteral("select CATEC,DESCRICAO,TIPO FROM TABCATEC WHERE UF = 'ZZ' AND ANO = :ANO "),
        {{QStringLiteral("ANO"), FExercicio}}));
}

bool TPCASP::VerificaModalidadeCatec(const QString& Catec)
{
    QString s = Catec;
    s.remove(u'.');
    const QString modalidade = s.mid(2, 2);
    const QString elemento = s.mid(4, 2);
    if (elemento == QStringLiteral("32") && modalidade != QStringLiteral("71"))
        return FEstado == QStringLiteral("MT") && exercicioNumero() >= 2020;
    return elemento == QStringLiteral("30") && modalidade != QStringLiteral("71") && modalidade != QStringLiteral("50");
}

bool TPCASP::UtilizaPadrao2022()
{
    return exercicioNumero() >= 2022
        && umDe(F_UF_PLANO, {"AL", "CE", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PI", "PR", "RJ", "RO",
                             "RR", "RS", "SP", "TO"});
}

void TPCASP::Assign(std::shared_ptr<IPCASP>& pObj)
{
    if (!pObj)
        pObj = std::make_shared<TPCASP>();
    auto* t = dynamic_cast<TPCASP*>(pObj.get());
    if (!t)
        throw AppError(QStringLiteral("Objeto de regras do plano de contas de outro tipo não pode receber a cópia."));
    if (t == this)
        return;
    t->FDataAccess = FDataAccess;
    t->FPCASPAtivo = FPCASPAtivo;
    t->FExercicio = FExercicio;
    t->FDB = FDB;
    t->FEstado = FEstado;
    t->FFiltroFonte = FFiltroFonte;
    t->FUtilizaPcasp = FUtilizaPcasp;
    t->FUtilizaPlanoPadrao = FUtilizaPlanoPadrao;
    t->FCunsultaUtilizaPcasp = FCunsultaUtilizaPcasp;
    t->F_UF_RECEITA = F_UF_RECEITA;
    t->F_UF_DESPESA = F_UF_DESPESA;
    t->F_UF_PLANO = F_UF_PLANO;
    t->_CdsNMSC = std::make_unique<ClientDataSet>(QStringLiteral("_CdsNMSC"));
}

// Operations answered by the fragment builders.
void TPCASP::GetContaCorrente(int Tipo, const QString& Modo, QVariant& Resultado)
{
    construtoresPCASP().GetContaCorrente(*this, Tipo, Modo, Resultado);
}
void TPCASP::GetComplementosMSC(int Tipo, const QString& Modo, QVariant& Resultado)
{
    construtoresPCASP().GetComplementosMSC(*this, Tipo, Modo, Resultado);
}
void TPCASP::GetComplementosMSCPorTipo(int Tipo, const QString& Modo, QVariant& Resultado)
{
    construtoresPCASP().GetComplementosMSCPorTipo(*this, Tipo, Modo, Resultado);
}
QVariant TPCASP::CarregaArqAux(const QString& NomeArq)
{
    return construtoresPCASP().CarregaArqAux(*this, NomeArq);
}
QString TPCASP::GetFiltroRecursoProprio(const QString& Alias)
{
    return construtoresPCASP().GetFiltroRecursoProprio(*this, Alias);
}
bool TPCASP::CatecValida(const QString& Catec, bool SomenteAnalitica)
{
    return construtoresPCASP().CatecValida(*this, Catec, SomenteAnalitica);
}
QString TPCASP::GetFiltroCatecDespesa(const QString& Catec, const QString& Desdobro)
{
    return construtoresPCASP().GetFiltroCatecDespesa(*this, Catec, Desdobro);
}
QString TPCASP::FiltroGrupoFonteEmendas(const QString& Alias, int Tipo, QObject* Lista)
{
    return construtoresPCASP().FiltroGrupoFonteEmendas(*this, Alias, Tipo, Lista);
}
QString TPCASP::FiltroGrupoFonte(const QString& Alias, int Tipo, QObject* Lista)
{
    return construtoresPCASP().FiltroGrupoFonte(*this, Alias, Tipo, Lista);
}
QString TPCASP::FiltroGrupoFonte16(const QString& Alias, const QString& AliasAnterior, int Tipo, QObject* Lista)
{
    return construtoresPCASP().FiltroGrupoFonte16(*this, Alias, AliasAnterior, Tipo, Lista);
}
bool TPCASP::PossuiMovimento(int Mes, const QString& Empresa)
{
    return construtoresPCASP().PossuiMovimento(*this, Mes, Empresa);
}
bool TPCASP::PreencheListaCO(QObject* Componente, const QString& Fonte, const QString& TipoLancamento,
                             const QString& Funcao, const QString& Natureza, int Seletor)
{
    return construtoresPCASP().PreencheListaCO(*this, Componente, Fonte, TipoLancamento, Funcao, Natureza, Seletor);
}
bool TPCASP::PreencheListaCO2022(QObject* Componente, const QString& Fonte, int Seletor)
{
    return construtoresPCASP().PreencheListaCO2022(*this, Componente, Fonte, Seletor);
}
