// The verifications of the generator (VerificarConsistencia): for a month,
// its commitments and revenue against the accounting ledger and the
// ledger's balance (V001 to V003); for a day, payments from another source
// than their commitment (V004) and bank accounts whose reconciliation does
// not balance (V006); for both, the money movements without a date (V007)
// and those dated outside the exercise (V008).

#include "generation/GeneratorDriver.h"
#include "generation/MovementsWithoutDate.h"
#include "generation/SqlText.h"

#include "platform/db/Query.h"
#include "platform/services/Errors.h"
#include "platform/text/BrazilianFormat.h"
#include "shell/Funcoes.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace {

Decimal arredonda(const Decimal& d)
{
    return d.rescaled(2);
}

// An amount as the user reads it: "14.230,00".
QString valor(const Decimal& d)
{
    return BrazilianFormat::number(d, 2, true);
}

// The payments of the budget appropriations, their mark read as the files
// read it ({DOTACAO_ORDINARIA}: a mark not given is a budget one), and of
// the carried-over ones (3211).
const char* kV004Fontes =
    " select distinct a.ordpgseq, b.nempg, extract(year from b.datae) as ano_emp, b.ficha, a.empresa,  "
    "  COALESCE(B.FRI, C.FONINDUSO)||'.'||COALESCE(B.FRG, C.FONGRUPO) as FONTEEMPENHO,"
    " D.FONINDUSO||'.'||D.FONGRUPO as FONTEPAGAMENTO  from rateio_pagamento a "
    " inner join despes b on b.pkemp = a.pkemp  inner join desdis c on c.ficha = b.ficha "
    " inner join descon_detalhe d on d.conta = a.conta and d.contad = a.contad "
    " inner join {REGISTRO:TABEMPRESA} e on e.empresa = c.empresa  where ({CONTA_DE_RESTOS:C} or {DOTACAO_ORDINARIA:C})   "
    "  and COALESCE(B.FRI, C.FONINDUSO)||'.'||COALESCE(B.FRG, C.FONGRUPO) <> (D.FONINDUSO||'.'||D.FONGRUPO)  "
    "  and extract(month from a.dtlan) = :MES    and a.empresa = :EMPRESA  order by 3,2 ";

// The 2020 and 2021 layouts compare the link codes of commitment and payment.
const char* kV004Vinculos =
    " select distinct a.ordpgseq, b.nempg, extract(year from b.datae) as ano_emp, b.ficha, a.empresa,  "
    "  emp.vingrupo||'.'||emp.vincodigo as FONTEEMPENHO, pag.vingrupo||'.'||pag.vincodigo as FONTEPAGAMENTO "
    " from rateio_pagamento a  inner join despes b on b.pkemp = a.pkemp "
    " inner join desdis c on c.ficha = b.ficha "
    " inner join descon_detalhe d on d.conta = a.conta and d.contad = a.contad "
    " inner join {REGISTRO:TABEMPRESA} e on e.empresa = c.empresa "
    " inner join {REGISTRO:VINCODIGO} emp on emp.vingrupo = b.vingrupo and emp.vincodigo = b.vincodigo "
    " inner join {REGISTRO:VINCODIGO} pag on pag.vingrupo = d.vingrupo and pag.vincodigo = d.vincodigo "
    " where ({CONTA_DE_RESTOS:C} or {DOTACAO_ORDINARIA:C})     and emp.vincodigo_tce <> pag.vincodigo_tce "
    "   and extract(month from a.dtlan) = :MES    and a.empresa = :EMPRESA  order by 3,2 ";

QString saldosConcilia(const char* grupo)
{
    return withRulePieces(QStringLiteral(" SELECT A.CONTA, B.empresa,  A.GRUPO, CAST(A.SALDO AS NUMERIC(14,2)) AS VALOR "
                                         " FROM CONCILIA(:DATAFINAL) A  INNER JOIN DESCON B ON B.CONTA = A.CONTA "
                                         " WHERE NOT {CONTA_CAIXA:B} and B.empresa = :EMPRESA ")
                          + QString::fromLatin1(grupo) + QStringLiteral(" ORDER BY B.EMPRESA, A.CONTA "));
}

const char* kPendencias =
    " SELECT A.CONTA, B.empresa,  A.GRUPO,    CASE      WHEN A.GRUPO = 1 THEN CAST(SUM(A.CREDI - A.DEBIT) AS"
    " NUMERIC(14,2))      WHEN A.GRUPO = 2 THEN CAST(SUM(A.DEBIT - A.CREDI) AS NUMERIC(14,2))      WHEN"
    " A.GRUPO = 3 THEN CAST(SUM(A.DEBIT - A.CREDI) AS NUMERIC(14,2))      WHEN A.GRUPO = 4 THEN"
    " CAST(SUM(A.CREDI - A.DEBIT) AS NUMERIC(14,2))    END VALOR  FROM CONCILIA(:DATAFINAL) A  "
    " INNER JOIN DESCON B ON B.CONTA = A.CONTA  WHERE NOT {CONTA_CAIXA:B} and B.empresa = :EMPRESA "
    "   AND A.GRUPO NOT IN (0,5)  GROUP BY A.CONTA, B.EMPRESA, A.GRUPO  ORDER BY A.CONTA, A.GRUPO ";

// The month's commitments of the exercise as the files send them, by the
// rules they read: a commitment (or a reinforcement of one of the
// exercise) as the commitments file sends it, on a budget appropriation
// (its mark not given is one) and of the exercise ({EMPENHO_DO_EXERCICIO}:
// not one dated in an earlier year, nor one the file refuses as carried
// over); an annulment as the exercise's annulments file sends it, less
// (the cancellation of a commitment of an earlier exercise, or of a
// reinforcement of one, is the carried-over cancellations').
const char* kV001Empenhado =
    " select cast(coalesce(sum(round(a.vadem, 2)),0) as numeric(14,2)) as valorempenhado  from despes a "
    " inner join desdis b on b.ficha = a.ficha  left join despes e on e.pkemp = {EMPENHO_ANULADO:A} "
    " where extract(month from a.datae) = :MES "
    "   and extract(year from a.datae) = extract(year from cast(:DATAINICIAL as date)) "
    "   and {DOTACAO_ORDINARIA:B}    and b.empresa = :EMPRESA "
    "   and ((a.vadem < 0 and not {CONTA_DE_RESTOS:B} and {EMPENHO_DO_EXERCICIO:E,B}) "
    "     or ({LINHA_DE_EMPENHO:A} and {LINHA_DE_EMPENHO_DO_EXERCICIO:A} and {EMPENHO_DO_EXERCICIO:A,B})) ";
const char* kV001Diario =
    " select cast(sum(round(debit - credi, 2)) as numeric(14,2)) as valordiario from  condia_tce "
    " where balco like '52292%'    and extract(month from datae) = :MES    and ug = :EMPRESA ";
const char* kV002Receita =
    " select cast(coalesce(sum(round(a.varec, 2)),0) as numeric(14,2)) as valorreceita  from receit a "
    " inner join {REGISTRO:RECDIS} b on b.ficha = a.ficha  where extract(month from a.dtlan) = :MES "
    "   and {MARCA:B.EXTRA} = 'N'    and b.empresa = :EMPRESA ";
const char* kV002Diario =
    " select cast(sum(round(credi - debit, 2)) as numeric(14,2)) as valordiario  from condia_tce "
    " where (balco like '6212%' or balco like '6213%')    and extract(month from datae) = :MES "
    "   and ug = :EMPRESA ";
const char* kV003Saldo =
    " select cast(sum(round(a.debit, 2)) - sum(round(a.credi, 2)) as numeric(14,2)) as saldo  from condia_tce a "
    "  where a.ug = :EMPRESA   and extract(month from a.datae) = :MES ";

// The money movements the files read by their date, and how each is named
// when no run of the exercise sends it. A movement without a date is in no
// period, so no file of any run holds it and nothing else would tell; nor is
// one dated outside the exercise in any run of it. Every monthly and daily
// run of its entity names them here, one rule for all the files. A movement
// whose entity cannot be told (its appropriation, line or account is gone)
// is named in every entity's run. Columns: the row's primary key (each
// column as text, joined by '|'), the number that names it, its amount, its
// date. {DATA} takes the condition on the movement's date (`data`); before
// the exercise, a movement is named only where `doExercicio` holds: the
// rows of a commitment of an earlier exercise (the commitment itself, its
// liquidations, payments, retentions, reinforcements and reversals) are its
// history, which the exercise keeps to carry it over. A row that points at
// a commitment (a reinforcement, a reversal) is of its commitment's
// exercise: one dated before the exercise that reverses a commitment of the
// exercise is in no file (the exercise's reversals read their period), and
// is named with its amount.
struct SemData {
    const char* tabela;
    const char* oque;
    const char* data;
    const char* doExercicio;
    const char* entidade; // the row's entity is :EMPRESA, or cannot be told ({ENTIDADE})
    const char* sql;
};

// The rows of a commitment P (a DESPES row joined by its PKEMP; B or PB its
// appropriation) are the exercise's by the rule every file reads,
// {EMPENHO_DO_EXERCICIO}: a missing commitment is the exercise's.

const SemData kSemData[] = {
    // A commitment (or a reinforcement, or a row that points at nothing),
    // and a reversal of a commitment (P: the row it reverses).
    {"DESPES", "Empenho", "A.DATAE", "(A.PKEMPA IS NOT NULL AND {EMPENHO_DO_EXERCICIO:P,PB})",
     "(B.EMPRESA = :EMPRESA OR B.EMPRESA IS NULL)",
     " SELECT CAST(A.PKEMP AS VARCHAR(40)), A.NEMPG, A.VADEM, A.DATAE FROM DESPES A LEFT JOIN DESDIS B ON B.FICHA = A.FICHA "
     " LEFT JOIN DESPES P ON P.PKEMP = A.PKEMPA LEFT JOIN DESDIS PB ON PB.FICHA = P.FICHA "
     " WHERE {DATA} AND NOT (A.PKEMPA IS NOT NULL AND COALESCE(A.VADEM, 0) < 0) AND {ENTIDADE} "
     " ORDER BY A.PKEMP "},
    {"DESPES", "Estorno de empenho", "A.DATAE", "(A.PKEMPA IS NOT NULL AND {EMPENHO_DO_EXERCICIO:P,PB})",
     "(B.EMPRESA = :EMPRESA OR B.EMPRESA IS NULL)",
     " SELECT CAST(A.PKEMP AS VARCHAR(40)), COALESCE(A.NEMPG, P.NEMPG), A.VADEM, A.DATAE FROM DESPES A "
     " LEFT JOIN DESDIS B ON B.FICHA = A.FICHA LEFT JOIN DESPES P ON P.PKEMP = A.PKEMPA "
     " LEFT JOIN DESDIS PB ON PB.FICHA = P.FICHA "
     " WHERE {DATA} AND A.PKEMPA IS NOT NULL AND COALESCE(A.VADEM, 0) < 0 AND {ENTIDADE} "
     " ORDER BY A.PKEMP "},
    {"DESSUB", "Liquidação", "A.DATAE", "{EMPENHO_DO_EXERCICIO:P,B}",
     "(B.EMPRESA = :EMPRESA OR B.EMPRESA IS NULL)",
     " SELECT CAST(A.PKEMP AS VARCHAR(40)) || '|' || CAST(A.NUMSUB AS VARCHAR(40)), "
     " COALESCE(P.NEMPG, CAST(A.PKEMP AS VARCHAR(20))) || '/' || A.NUMSUB, A.VADEM, A.DATAE FROM DESSUB A "
     " LEFT JOIN DESPES P ON P.PKEMP = A.PKEMP LEFT JOIN DESDIS B ON B.FICHA = P.FICHA "
     " WHERE {DATA} AND {ENTIDADE} ORDER BY A.PKEMP, A.NUMSUB "},
    {"RATEIO_PAGAMENTO", "Pagamento", "A.DTLAN", "{EMPENHO_DO_EXERCICIO:P,B}",
     "(COALESCE(B.EMPRESA, A.EMPRESA) = :EMPRESA OR COALESCE(B.EMPRESA, A.EMPRESA) IS NULL)",
     " SELECT CAST(A.ITEM AS VARCHAR(40)), COALESCE(P.NEMPG, A.NEMPG, CAST(A.PKEMP AS VARCHAR(20))) || '/' || A.NUMSUB, "
     " A.VALOR, A.DTLAN FROM RATEIO_PAGAMENTO A LEFT JOIN DESPES P ON P.PKEMP = A.PKEMP LEFT JOIN DESDIS B ON B.FICHA = P.FICHA "
     " WHERE {DATA} AND {ENTIDADE} "
     " ORDER BY A.ITEM "},
    // A retention is the revenue entry of a commitment (PKEMP); any other
    // entry is the exercise's own.
    {"RECEIT", "Receita", "A.DTLAN", "(A.PKEMP IS NULL OR {EMPENHO_DO_EXERCICIO:P,PB})",
     "(R.EMPRESA = :EMPRESA OR R.EMPRESA IS NULL)",
     " SELECT CAST(A.NLANC AS VARCHAR(40)), A.NLANC, A.VAREC, A.DTLAN FROM RECEIT A LEFT JOIN {REGISTRO:RECDIS} R ON R.FICHA = A.FICHA "
     " LEFT JOIN DESPES P ON P.PKEMP = A.PKEMP LEFT JOIN DESDIS PB ON PB.FICHA = P.FICHA "
     " WHERE {DATA} AND {ENTIDADE} ORDER BY A.NLANC "},
    {"TRANSFENTIDADE", "Transferência entre entidades", "T.DTLAN", "1 = 1",
     "(T.ENTIDADEORIGEM = :EMPRESA OR T.ENTIDADEDESTINO = :EMPRESA OR T.ENTIDADEORIGEM IS NULL OR T.ENTIDADEDESTINO IS NULL)",
     " SELECT CAST(T.PK_TRANSFENTIDADE AS VARCHAR(40)), T.PK_TRANSFENTIDADE, T.VALOR, T.DTLAN FROM TRANSFENTIDADE T "
     " WHERE {DATA} AND {ENTIDADE} ORDER BY T.PK_TRANSFENTIDADE "},
    {"DESALD", "Alteração orçamentária", "A.DTLAN", "1 = 1",
     "(B.EMPRESA = :EMPRESA OR B.EMPRESA IS NULL)",
     " SELECT CAST(A.PK_DESALD AS VARCHAR(40)), A.PK_DESALD, A.VALOR, A.DTLAN FROM DESALD A LEFT JOIN DESDIS B ON B.FICHA = A.FICHA "
     " WHERE {DATA} AND {ENTIDADE} ORDER BY A.PK_DESALD "},
    {"TRANSFERENCIA", "Transferência entre contas", "T.DTLAN", "1 = 1",
     "(O.EMPRESA = :EMPRESA OR D.EMPRESA = :EMPRESA OR O.EMPRESA IS NULL OR D.EMPRESA IS NULL)",
     " SELECT CAST(T.NTRANSF AS VARCHAR(40)), T.NTRANSF, T.VALOR, T.DTLAN FROM TRANSFERENCIA T "
     " LEFT JOIN DESCON O ON O.CONTA = T.CONTAORIGEM LEFT JOIN DESCON D ON D.CONTA = T.CONTADESTINO "
     " WHERE {DATA} AND {ENTIDADE} ORDER BY T.NTRANSF "},
    // The ledger's rows: each one side of an entry, its amount the side it
    // moves.
    {"CONDIA_TCE", "Lançamento contábil", "A.DATAE", "1 = 1",
     "(A.UG = :EMPRESA OR A.UG IS NULL)",
     " SELECT CAST(A.SEQUENCIA AS VARCHAR(40)), CAST(A.SEQUENCIA AS BIGINT), COALESCE(A.DEBIT, 0) + COALESCE(A.CREDI, 0), "
     " A.DATAE FROM CONDIA_TCE A WHERE {DATA} AND {ENTIDADE} ORDER BY A.SEQUENCIA "},
};

// The movements of `empresa` (every entity's where none is given) whose
// date meets `condicao` (a piece of text naming the movement's date as %1
// and the row's own rule of the exercise as %2), with `params` besides the
// entity. Every entity's are read in one pass, not entity by entity: a row
// whose entity cannot be told, or a transfer between two entities, is
// named once.
std::vector<MovementInNoRun> movementsWhere(Connection& host, std::optional<int> empresa, const QString& condicao,
                                            const SqlParams& params)
{
    std::vector<MovementInNoRun> found;
    for (const SemData& d : kSemData) {
        QString sql = QString::fromUtf8(d.sql);
        // Both places are replaced as text: a condition may name only the
        // date (a movement without one has no rule of the exercise to read).
        QString onde = condicao;
        onde.replace(QStringLiteral("%1"), QLatin1String(d.data)).replace(QStringLiteral("%2"), QLatin1String(d.doExercicio));
        sql.replace(QStringLiteral("{DATA}"), onde);
        sql.replace(QStringLiteral("{ENTIDADE}"), empresa ? QLatin1String(d.entidade) : QLatin1String("1 = 1"));
        Query q(host, withRulePieces(sql));
        if (empresa)
            q.setParam(QStringLiteral("EMPRESA"), *empresa);
        for (const auto& [name, value] : params)
            if (q.paramNames().contains(name))
                q.setParam(name, value);
        for (q.open(); !q.eof(); q.next())
            found.push_back({d.tabela, q.value(0).asString().trimmed(), QString::fromUtf8(d.oque),
                             q.value(1).asString().trimmed(),
                             q.value(2).isNull() ? Decimal(0, 2) : arredonda(q.value(2).asDecimal()),
                             q.value(3).asDate()});
    }
    return found;
}

} // namespace

std::vector<MovementInNoRun> movementsWithoutDate(Connection& host, std::optional<int> empresa)
{
    return movementsWhere(host, empresa, QStringLiteral("%1 IS NULL"), {});
}

std::vector<MovementInNoRun> movementsOutsideExercise(Connection& host, std::optional<int> empresa, int exercicio)
{
    // The whole last day of the exercise is in it, whatever the time of day.
    return movementsWhere(host, empresa,
                          QStringLiteral("(%1 >= :INICIOSEGUINTE OR (%1 < :INICIOEXERCICIO AND %2))"),
                          {{QStringLiteral("INICIOEXERCICIO"), DbValue(QDate(exercicio, 1, 1))},
                           {QStringLiteral("INICIOSEGUINTE"), DbValue(QDate(exercicio + 1, 1, 1))},
                           // The day {EMPENHO_DO_EXERCICIO} reads the exercise from.
                           {QStringLiteral("DATAINICIAL"), DbValue(QDate(exercicio, 1, 1))}});
}

Decimal GeneratorDriver::totalDoMes(const char* sql, const QString& Mes, const QString& Empresa, int Exercicio)
{
    const QString text = withRulePieces(QString::fromLatin1(sql));
    SqlParams params{{QStringLiteral("MES"), DbValue(Mes.toInt())}, {QStringLiteral("EMPRESA"), DbValue(Empresa.toInt())}};
    // The exercise's first day, for a text that reads the exercise.
    if (text.contains(QLatin1String(":DATAINICIAL")))
        params.emplace_back(QStringLiteral("DATAINICIAL"), DbValue(QDate(Exercicio, 1, 1)));
    const DbValue v = m_ctx.host->scalar(text, params);
    return v.isNull() ? Decimal(0, 2) : arredonda(v.asDecimal());
}

bool GeneratorDriver::verificarTotaisDoMes(const QString& Mes, const QString& Empresa, int Exercicio)
{
    bool achou = false;
    auto achado = [&](const QString& texto) {
        m_cmd.addMemoLine(&m_memo, texto);  // ComandoMemo "ADICIONAR"
        m_cmd.addMemoLine(&m_memo, QString());  // ComandoMemo "ADICIONAR"
        m_cmd.addMemoLine(&m_memo, QString());  // ComandoMemo "ADICIONAR"
        achou = true;
    };
    const Decimal empenhado = totalDoMes(kV001Empenhado, Mes, Empresa, Exercicio);
    const Decimal diario52292 = totalDoMes(kV001Diario, Mes, Empresa, Exercicio);
    if (empenhado != diario52292)
        achado(QStringLiteral("V001: Total Empenhado R$ ") + valor(empenhado)
               + QStringLiteral(" diverge do total da Conta Contábil 52292xx R$ ") + valor(diario52292));
    const Decimal receita = totalDoMes(kV002Receita, Mes, Empresa, Exercicio);
    const Decimal diario6212 = totalDoMes(kV002Diario, Mes, Empresa, Exercicio);
    if (receita != diario6212)
        achado(QStringLiteral("V002: Total da Receita Realizada R$ ") + valor(receita)
               + QStringLiteral(" diverge do total da Conta Contábil 6212xx e 6213xx R$ ") + valor(diario6212));
    if (!totalDoMes(kV003Saldo, Mes, Empresa, Exercicio).isZero())
        achado(QStringLiteral("V003: Total da Débito menos o Total de Crédito do Diário Razão deve ser zero"));
    return achou;
}

bool GeneratorDriver::verificarV004(const QString& Mes, const QString& Empresa)
{
    Query q(*m_ctx.host, withRulePieces(QString::fromLatin1(layout().v004ByLinkCode ? kV004Vinculos : kV004Fontes)));
    q.setParam(QStringLiteral("MES"), Mes.toInt());
    q.setParam(QStringLiteral("EMPRESA"), Empresa.toInt());
    q.open();
    if (q.eof())
        return false;
    m_cmd.addMemoLine(&m_memo,  // ComandoMemo "ADICIONAR"
                      QStringLiteral("V004: Os Pagamentos abaixo estão com a Fonte Pagadora diferente da Fonte de"
                                     " Empenho ")
                          + Replica(39, QLatin1Char('*')));
    for (; !q.eof(); q.next())
        m_cmd.addMemoLine(&m_memo,  // ComandoMemo "ADICIONAR"
                          QStringLiteral("OP: ") + q.value("ORDPGSEQ").asString()
                              + QStringLiteral(" -- Empenho: ") + q.value("NEMPG").asString().trimmed()
                              + QStringLiteral("/") + q.value("ANO_EMP").asString()
                              + QStringLiteral(" -- Ficha: ") + q.value("FICHA").asString()
                              + QStringLiteral(" -- Entidade: ") + q.value("EMPRESA").asString()
                              + QStringLiteral("\r -- Fonte Empenho: ") + q.value("FONTEEMPENHO").asString()
                              + QStringLiteral("\r -- Fonte Pagadora: ")
                              + q.value("FONTEPAGAMENTO").asString());
    m_cmd.addMemoLine(&m_memo, Replica(112, QLatin1Char('*')));  // ComandoMemo "ADICIONAR"
    return true;
}

bool GeneratorDriver::verificarV006(const QDate& DataFinal, const QString& Empresa)
{
    const SqlParams p{{QStringLiteral("DATAFINAL"), DbValue(DataFinal)},
                      {QStringLiteral("EMPRESA"), DbValue(Empresa.toInt())}};

    struct Conta {
        QString conta;
        Decimal banco;
    };
    std::vector<Conta> bancos;                    // group 0, in the query's order
    std::map<QString, Decimal> contabilidade;     // group 5: first row of each account
    std::map<QString, std::pair<Decimal, Decimal>> pendencias;   // to add, to deduct

    {
        Query q(*m_ctx.host, saldosConcilia("   AND A.GRUPO = 0 "));
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            bancos.push_back({q.value("CONTA").asString().trimmed(), arredonda(q.value("VALOR").asDecimal())});
    }
    {
        Query q(*m_ctx.host, saldosConcilia("   AND A.GRUPO = 5 "));
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            contabilidade.emplace(q.value("CONTA").asString().trimmed(), arredonda(q.value("VALOR").asDecimal()));
    }
    {
        Query q(*m_ctx.host, withRulePieces(QString::fromLatin1(kPendencias)));
        q.setParams(p);
        for (q.open(); !q.eof(); q.next()) {
            const QString conta = q.value("CONTA").asString().trimmed();
            const int grupo = static_cast<int>(q.value("GRUPO").asInt());
            const Decimal v = q.value("VALOR").isNull() ? Decimal() : q.value("VALOR").asDecimal();
            auto& par = pendencias[conta];
            if (grupo == 1 || grupo == 3)
                par.first = arredonda(par.first + v);
            else if (grupo == 2 || grupo == 4)
                par.second = arredonda(par.second + v);
        }
    }

    struct Diferenca {
        QString conta;
        Decimal banco, adiciona, deduz, extrato, dif;
    };
    std::vector<Diferenca> diferencas;
    for (const Conta& c : bancos) {
        Diferenca d;
        d.conta = c.conta;
        d.banco = c.banco;
        const auto ext = contabilidade.find(c.conta);
        d.extrato = ext == contabilidade.end() ? Decimal(0, 2) : ext->second;
        const auto pend = pendencias.find(c.conta);
        if (pend != pendencias.end()) {
            d.adiciona = pend->second.first;
            d.deduz = pend->second.second;
        }
        d.dif = arredonda(d.banco + d.adiciona - d.deduz - d.extrato);
        if (!d.dif.isZero())
            diferencas.push_back(d);
    }
    if (diferencas.empty())
        return false;

    auto linha = [this](const QString& t) { m_cmd.addMemoLine(&m_memo, t); };  // ComandoMemo "ADICIONAR"
    linha(QStringLiteral("V006: As Contas Bancárias abaixo estão com diferença na Conciliação Bancária ")
          + Replica(49, QLatin1Char('*')));
    for (const Diferenca& d : diferencas) {
        linha(QStringLiteral("Conta: ") + d.conta);
        linha(QStringLiteral("Vlr. Extrato Bancário: ") + valor(d.banco));
        linha(QStringLiteral("Vlr. Compensação (Adicionar): ") + valor(d.adiciona));
        linha(QStringLiteral("Vlr. Compensação (Deduzir): ") + valor(d.deduz));
        linha(QStringLiteral("Vlr. Contabilidade: ") + valor(d.extrato));
        linha(QStringLiteral("Diferença: ") + valor(d.dif));
        linha(QString());
    }
    linha(Replica(112, QLatin1Char('*')));
    for (int i = 0; i < 3; ++i)
        linha(QString());
    return true;
}

bool GeneratorDriver::verificarSemData(std::optional<int> Empresa)
{
    QStringList achados;
    for (const MovementInNoRun& m : movementsWithoutDate(*m_ctx.host, Empresa))
        achados << m.oque + u' ' + m.numero + QStringLiteral(": R$ ") + valor(m.valor);
    return nomearMovimentos(
        QStringLiteral("V007: Os Movimentos abaixo estão sem data e não constam de nenhum arquivo; informe a data ")
            + Replica(20, QLatin1Char('*')),
        achados);
}

bool GeneratorDriver::verificarForaDoExercicio(int Exercicio, std::optional<int> Empresa)
{
    QStringList achados;
    for (const MovementInNoRun& m : movementsOutsideExercise(*m_ctx.host, Empresa, Exercicio))
        achados << m.oque + u' ' + m.numero + QStringLiteral(" de ") + BrazilianFormat::date(m.data)
                       + QStringLiteral(": R$ ") + valor(m.valor);
    return nomearMovimentos(QStringLiteral("V008: Os Movimentos abaixo têm data fora do exercício de %1 e não constam"
                                           " de nenhum arquivo; corrija a data ")
                                    .arg(Exercicio)
                                + Replica(2, QLatin1Char('*')),
                            achados);
}

bool GeneratorDriver::nomearMovimentos(const QString& titulo, const QStringList& achados)
{
    if (achados.isEmpty())
        return false;
    auto linha = [this](const QString& t) { m_cmd.addMemoLine(&m_memo, t); };  // ComandoMemo "ADICIONAR"
    linha(titulo);
    for (const QString& a : achados)
        linha(a);
    linha(Replica(112, QLatin1Char('*')));
    for (int i = 0; i < 3; ++i)
        linha(QString());
    return true;
}

bool GeneratorDriver::VerificarConsistencia(const QString& Mes, const QDate& DataFinal, bool Diario,
                                            const QString& Empresa)
{
    m_cmd.clearMemo(&m_memo);  // ComandoMemo "LIMPAR"
    bool resultado = false;
    try {
        // A month: its totals against the ledger, which the court checks
        // too. A day: payment sources and the bank reconciliation, unless
        // the boxes that skip them are ticked.
        // Both: the movements no run of the exercise sends (V007, V008).
        const int exercicio = vars().wExercicio.trimmed().toInt() > 0 ? vars().wExercicio.trimmed().toInt()
                                                                      : DataFinal.year();
        // The consolidated export sends every entity's movements, so it
        // names every entity's that no run sends.
        const std::optional<int> entidade =
            vars().wConsolidado ? std::nullopt : std::optional<int>(Empresa.toInt());
        const auto semPeriodo = [&] {
            const bool semData = verificarSemData(entidade);
            return verificarForaDoExercicio(exercicio, entidade) || semData;
        };
        if (!Diario) {
            const bool totais = verificarTotaisDoMes(Mes, Empresa, exercicio);
            return semPeriodo() || totais;
        }
        resultado = semPeriodo();
        if (vars().wIgnorarV004)
            return resultado;
        resultado = verificarV004(Mes, Empresa) || resultado;
        resultado = verificarV006(DataFinal, Empresa) || resultado;
    } catch (const AppError& e) {
        MensagemOK(QStringLiteral("Erro: ") + e.message() + QStringLiteral("\r\rOperação Cancelada!"),
                   MsgIcon::Warning);
        m_cmd.addMemoLine(&m_memo, QStringLiteral("Erro: ") + e.message());  // ComandoMemo "ADICIONAR"
        return true;
    }
    return resultado;
}
