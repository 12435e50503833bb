// "EstornoDespesaExtra.txt": the reversals of extra-budget payments in the
// period, each with the payment share it annuls (2020 and 2021: the
// commitments that an 'EX' commitment reverses).

#include "generation/files/revenue/RevenueWriters.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/revenue/RevenueRules.h"
#include "platform/db/Query.h"

using namespace Fields;

namespace revenue {
namespace {

// The reversal movements of the period on extra-budget allocations, and
// those whose allocation is not registered (refused by name), picked from
// the host's procedure before their shares, the annulled share and the
// commitment are joined ({MOVIMENTOS}): with the allocation's conditions among the main query's, where a missing
// allocation's row has to be let through, the
// engine joined every payment movement of the period first. A reversal on
// an extra-budget allocation that lacks its entity's or its extra-budget
// register row, or does not say whether it is sent, is kept too
// ({LACUNAS}) and refused by name and amount.
// The movements come one row per day of an order, so each share is joined
// to its own day's row, never to the order's other days. A reversal whose
// commitment row is missing, or whose share names no commitment key, which
// the procedure does not give, is read from its shares
// ({SEM_EMPENHO_MOVIMENTOS}), its commitment and sub-item looked up with a
// left join: it cannot be told extra-budget or not, and is refused by the
// commitment's key (SEM_EMPENHO), never lost. One whose own sub-item row
// is missing names no annulled sub-item, and no payment it reverses: it is
// kept and refused with its amount (SEM_LIQUIDACAO, in {LACUNAS}), where the
// texts left it out in silence.
const char* const kPeriodsReversals = R"SQL(  FROM (SELECT A.* FROM (SELECT P.PKEMP, P.NUMSUB, P.FICHA, P.CODIF, P.DATAE, P.VAPAG, P.ORDPG, P.ORDPGSEQ
                           FROM CALCULA_SITUACAO(:DATAFINAL) P
                          WHERE P.DATAE >= :DATAINICIAL AND P.DATAE < :DIASEGUINTE
                            AND P.VAPAG < 0 AND {EMPENHO_PRESENTE}
                         UNION ALL
{SEM_EMPENHO_MOVIMENTOS}) A
          LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA
         WHERE DESDIS.FICHA IS NULL OR ({DOTACAO_EXTRA:DESDIS} AND {NAO_RESTOS})) A
)SQL";

const char* const kSql2026 = R"SQL(
SELECT DESDIS.EMPRESA, RPA.ID AS NUMDESPESA, RP.ID AS NUMESTORNO, A.DATAE AS DTLCTO, RP.VALOR*(-1) AS VALLCTO, RPA.ITEM AS ITEMANULADO, RP.ITEM AS ITEM_ESTORNO, A.PKEMP, A.NUMSUB, RP.NEMPG, RP.ORDPG,
       DESSUB.PRODU AS MOTIVOESTORNO,
       IIF(DESDIS.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       {LACUNAS}
{MOVIMENTOS} INNER JOIN RATEIO_PAGAMENTO RP ON {PARCELA_DO_MOVIMENTO:RP,A}
  LEFT JOIN DESSUB ON DESSUB.PKEMP = RP.PKEMP AND DESSUB.NUMSUB = RP.NUMSUB
  LEFT JOIN DESSUB AN ON AN.PKEMP = DESSUB.PKEMP AND AN.NUMSUB = DESSUB.NUMSUBA
 LEFT JOIN RATEIO_PAGAMENTO RPA ON RPA.ITEM = {ANULADA}
  LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA
  LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP
  LEFT JOIN {REGISTRO:TABEMPRESA} G ON G.EMPRESA = DESDIS.EMPRESA
  LEFT JOIN {REGISTRO:EXTRA} H ON H.EXTRA = DESDIS.FICHA_EXTRA AND H.EMPRESA = DESDIS.EMPRESA
 WHERE A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE
   AND A.VAPAG < 0
   AND ({DOTACAO_EXTRA:DESDIS} OR DESDIS.FICHA IS NULL)
   AND NOT {CONTA_DE_DEPOSITOS:DESDIS}
   AND {MARCA:RP.CHEQN} IS DISTINCT FROM 'DESCONTO' AND {MARCA:RPA.CHEQN} IS DISTINCT FROM 'DESCONTO'
   {ENTIDADES})SQL";

// Every year reads the reversals on the allocations whose payments the
// extra-budget expense file writes: those of the extra-budget register
// (EXTRA), not the carried-over deposits (3211), whose payments and their
// reversals go to the files of the commitments carried over; and in 2026
// not the 3237 ones either. A reversal of a payment that the expense file
// never sent would stand alone, or be counted twice.

// 2023 to 2025: the entity's table joined; the
// reason ({MOTIVO}) and the discount condition ({DESCONTO}) by year.
const char* const kSql2023 = R"SQL(
SELECT G.EMPRESA, RPA.ID AS NUMDESPESA, RP.ID AS NUMESTORNO, A.DATAE AS DTLCTO, RP.VALOR*(-1) AS VALLCTO, RPA.ITEM AS ITEMANULADO, RP.ITEM AS ITEM_ESTORNO, A.PKEMP, A.NUMSUB, RP.NEMPG, RP.ORDPG,
       {MOTIVO} AS MOTIVOESTORNO,
       IIF(DESDIS.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       {LACUNAS}
{MOVIMENTOS} INNER JOIN RATEIO_PAGAMENTO RP ON {PARCELA_DO_MOVIMENTO:RP,A}
  LEFT JOIN DESSUB ON DESSUB.PKEMP = RP.PKEMP AND DESSUB.NUMSUB = RP.NUMSUB
  LEFT JOIN DESSUB AN ON AN.PKEMP = DESSUB.PKEMP AND AN.NUMSUB = DESSUB.NUMSUBA
 LEFT JOIN RATEIO_PAGAMENTO RPA ON RPA.ITEM = {ANULADA}
  LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA
  LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP
  LEFT JOIN {REGISTRO:TABEMPRESA} G ON G.EMPRESA = DESDIS.EMPRESA
  LEFT JOIN {REGISTRO:EXTRA} H ON H.EXTRA = DESDIS.FICHA_EXTRA AND H.EMPRESA = G.EMPRESA
 WHERE A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE
   AND A.VAPAG < 0
   AND ({DOTACAO_EXTRA:DESDIS} OR DESDIS.FICHA IS NULL){DESCONTO}
   {ENTIDADES})SQL";

// 2022: the numbers of retentions paid over, from 9000000 on.
const char* const kSql2022 = R"SQL(
SELECT G.EMPRESA,
       COALESCE (Coalesce(srA.codretpago, drA.receit_ant)+9000000,CAST(RPA.pkemp||RPA.numsub AS INTEGER)+RPA.ID) AS NUMDESPESA,
       COALESCE (Coalesce(sr.codretpago, dr.receit_ant)+9000000,CAST(RP.pkemp||RP.numsub AS INTEGER)+RP.ID) AS NUMESTORNO,
       A.DATAE AS DTLCTO, RP.VALOR*(-1) AS VALLCTO, RPA.ITEM AS ITEMANULADO, RP.ITEM AS ITEM_ESTORNO, A.PKEMP, A.NUMSUB, RP.NEMPG, RP.ORDPG,
       DESSUB.PRODU AS MOTIVOESTORNO,
       IIF(DESDIS.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       {LACUNAS}
{MOVIMENTOS} INNER JOIN RATEIO_PAGAMENTO RP ON {PARCELA_DO_MOVIMENTO:RP,A}
  LEFT JOIN DESSUB ON DESSUB.PKEMP = RP.PKEMP AND DESSUB.NUMSUB = RP.NUMSUB
  LEFT JOIN DESSUB AN ON AN.PKEMP = DESSUB.PKEMP AND AN.NUMSUB = DESSUB.NUMSUBA
 LEFT JOIN RATEIO_PAGAMENTO RPA ON RPA.ITEM = {ANULADA}
  LEFT JOIN DESDIS ON DESDIS.FICHA = A.FICHA
  LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP
  LEFT JOIN {REGISTRO:TABEMPRESA} G ON G.EMPRESA = DESDIS.EMPRESA
  LEFT JOIN DESSUB_RETENCAO SR ON {RETENCAO}
  LEFT JOIN despes_retencao_saldo dR ON dR.codretencao = SR.codretencao
  LEFT JOIN DESSUB_RETENCAO SRA ON {RETENCAO_ANULADA}
  LEFT JOIN despes_retencao_saldo dRA ON dRA.codretencao = SRA.codretencao
  LEFT JOIN {REGISTRO:EXTRA} H ON H.EXTRA = DESDIS.FICHA_EXTRA AND H.EMPRESA = G.EMPRESA
 WHERE A.DATAE >= :DATAINICIAL AND A.DATAE < :DIASEGUINTE
   AND A.VAPAG < 0
   AND ({DOTACAO_EXTRA:DESDIS} OR DESDIS.FICHA IS NULL)
   {ENTIDADES})SQL";

// 2020 and 2021: the reversal shares (negative payment shares) of the
// commitments an 'EX' commitment points at, each once with its own amount
// and date, whatever the number of 'EX' rows that point at the commitment
// or of its other payment shares. A reversal share of an extra-budget
// commitment that no 'EX' commitment points at (reversed by its payment
// order alone) has no place in these layouts: it is read too (SEM_EX), to
// be refused by name and amount, never lost; so is one on an extra-budget
// allocation that lacks its entity's or extra-budget register row or its
// mark of being sent ({LACUNAS}). The commitments carried over on deposits
// are the carried-over files' ({NAO_RESTOS}). A reversal share whose
// commitment row is missing, or that names no commitment key, cannot be
// told extra-budget or not: it is read too (SEM_EMPENHO: the key it names),
// to be refused by name and amount.
const char* const kSql2020 = R"SQL(
SELECT C.EMPRESA, D.CODAUDESP, RP.ORDPGSEQ AS NUMDESPESA, B.NEMPG AS NUMESTORNO, RP.DTLAN AS DTLCTO,
       RP.VALOR*(-1) AS VALLCTO, B.PRODU AS MOTIVOESTORNO,
       IIF(C.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_DOTACAO,
       {LACUNAS},
       RP.ORDPG AS ORDEM, 0 AS SEM_EX, CAST(NULL AS VARCHAR(20)) AS SEM_EMPENHO, RP.NEMPG, RP.NUMSUB, RP.ORDPG,
       RP.PKEMP, RP.ITEM AS ITEM_ESTORNO
  FROM RATEIO_PAGAMENTO RP
 INNER JOIN DESPES B ON B.PKEMP = RP.PKEMP
 INNER JOIN DESPES A ON A.PKEMP = (SELECT FIRST 1 X.PKEMP FROM DESPES X
                                    WHERE X.PKEMPA = B.PKEMP AND {MARCA:X.TPEM} = 'EX' ORDER BY X.PKEMP)
  LEFT JOIN DESDIS C ON C.FICHA = A.FICHA
  LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = C.EMPRESA
  LEFT JOIN {REGISTRO:EXTRA} E ON E.EXTRA = C.FICHA_EXTRA and
            E.EMPRESA = C.EMPRESA
 WHERE RP.VALOR < 0
   AND (RP.DTLAN >= :DATAINICIAL AND RP.DTLAN <  :DIASEGUINTE) 
   AND (({DOTACAO_EXTRA:C} AND {NAO_RESTOS}) OR C.FICHA IS NULL)
   {ENTIDADES}
UNION ALL
SELECT C.EMPRESA, D.CODAUDESP, RP.ORDPGSEQ, B.NEMPG, RP.DTLAN, RP.VALOR*(-1), B.PRODU, NULL, {LACUNAS}, RP.ORDPG, 1, NULL,
       RP.NEMPG, RP.NUMSUB, RP.ORDPG, RP.PKEMP, RP.ITEM
  FROM RATEIO_PAGAMENTO RP
 INNER JOIN DESPES B ON B.PKEMP = RP.PKEMP
 INNER JOIN DESDIS C ON C.FICHA = B.FICHA
  LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = C.EMPRESA
  LEFT JOIN {REGISTRO:EXTRA} E ON E.EXTRA = C.FICHA_EXTRA AND E.EMPRESA = C.EMPRESA
 WHERE RP.VALOR < 0
   AND RP.DTLAN >= :DATAINICIAL AND RP.DTLAN < :DIASEGUINTE
   AND NOT EXISTS(SELECT 1 FROM DESPES X WHERE X.PKEMPA = B.PKEMP AND {MARCA:X.TPEM} = 'EX')
   AND {DOTACAO_EXTRA:C}
   AND {NAO_RESTOS}
   {ENTIDADES}
UNION ALL
SELECT C.EMPRESA, D.CODAUDESP, RP.ORDPGSEQ, B.NEMPG, RP.DTLAN, RP.VALOR*(-1), B.PRODU, NULL, {LACUNAS}, RP.ORDPG, 0,
       COALESCE(CAST(RP.PKEMP AS VARCHAR(20)), ''), RP.NEMPG, RP.NUMSUB, RP.ORDPG, RP.PKEMP, RP.ITEM
  FROM RATEIO_PAGAMENTO RP
  LEFT JOIN DESPES B ON B.PKEMP = RP.PKEMP
  LEFT JOIN DESDIS C ON C.FICHA = B.FICHA
  LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = C.EMPRESA
  LEFT JOIN {REGISTRO:EXTRA} E ON E.EXTRA = C.FICHA_EXTRA AND E.EMPRESA = C.EMPRESA
 WHERE RP.VALOR < 0
   AND RP.DTLAN >= :DATAINICIAL AND RP.DTLAN < :DIASEGUINTE
   AND B.PKEMP IS NULL
   {ENTIDADES})SQL";

// The payment share a reversal share annuls: among the shares of the
// annulled sub-item, the one of the same amount, else the first; discount
// shares last. One share, so that a reversal is written once whatever the
// number of shares the annulled payment was split into.
const char* const kAnnulledShare = R"SQL((SELECT FIRST 1 X.ITEM FROM RATEIO_PAGAMENTO X
                                      WHERE X.PKEMP = AN.PKEMP AND X.NUMSUB = AN.NUMSUB
                                      ORDER BY CASE WHEN {MARCA:X.CHEQN} = 'DESCONTO' THEN 1 ELSE 0 END,
                                               CASE WHEN X.VALOR = -RP.VALOR THEN 0 ELSE 1 END, X.ID, X.ITEM))SQL";

RecordLayout makeRecord(bool signedValue)
{
    return {unidadeGestora("unidade gestora", KeyField),
            numero("numero da despesa estornada", 7, "NUMDESPESA", KeyField),
            numero("numero do estorno", 7, "NUMESTORNO", KeyField),
            data("data do estorno", "DTLCTO"),
            valorOuComSinal("valor estornado", "VALLCTO", SumField, signedValue),
            textoADireita("motivo", 255, "MOTIVOESTORNO"),
            complemento("complemento")};
}

// Made on first use: the chains they copy are constants of other files.
const RecordLayout& recordUnsigned()
{
    static const RecordLayout r = makeRecord(false);
    return r;
}
const RecordLayout& recordSigned()
{
    static const RecordLayout r = makeRecord(true);
    return r;
}

struct Edition {
    FileEdition file;
    const char* sql;
    const char* entityAlias;    // the allocation's entity: its own column, so that an entity
                                // missing from its register is refused, not filtered out
    const RecordLayout& (*record)();
    const char* motivo = "";    // 2023 to 2025
    const char* desconto = "";
};

const char* const kCaption = "EstornoDespesaExtra.TXT";
const char* const kSemDesconto = "\n   AND {MARCA:RP.CHEQN} IS DISTINCT FROM 'DESCONTO' AND {MARCA:RPA.CHEQN} IS DISTINCT FROM 'DESCONTO'";

const YearTable<Edition> kEditions{"EstornoDespesaExtra.txt", {
    {2026, kLastLayoutYear, {{"22. ESTORNODESPESAEXTRA", 0, "", kCaption}, kSql2026, "DESDIS", recordUnsigned}},
    {2025, 2025,
     {{"22. ESTORNODESPESAEXTRA", 0, "", kCaption}, kSql2023, "DESDIS", recordUnsigned, "DESSUB.PRODU", kSemDesconto}},
    {2024, 2024,
     {{"22. ESTORNODESPESAEXTRA", 0, "", kCaption}, kSql2023, "DESDIS", recordUnsigned, "'OP: '||RP.ORDPGSEQ||' '||DESSUB.PRODU",
      kSemDesconto}},
    {2023, 2023, {{"8. ESTORNO DESPESA EXTRAORÇAMENTÁRIA", 0, "", kCaption}, kSql2023, "DESDIS", recordUnsigned, "DESSUB.PRODU", ""}},
    {2022, 2022, {{"8. ESTORNO DESPESA EXTRAORÇAMENTÁRIA", 0, "", kCaption}, kSql2022, "DESDIS", recordSigned}},
    {kFirstLayoutYear, 2021, {{"08. ESTORNO DESPESA EXTRA ORÇAMENTÁRIA", 0, "", kCaption}, kSql2020, "C", recordSigned}},
}};

class EstornoDespesaExtraFile : public CourtFileWriter {
public:
    // Each row is a share of an extra-budget payment reversal (its
    // commitment's payment), made distinct from its split rows: the
    // reversal share itself (ITEM_ESTORNO).
    HostRows hostRows() const override
    {
        return {"RATEIO_PAGAMENTO", {"EMPRESA", "PKEMP", "NUMSUB"}, {}, true, {"ITEM_ESTORNO"}};
    }
    explicit EstornoDespesaExtraFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kEditions.at(dm.year()).file), m_e(kEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kEditions.years(); }

    const RecordLayout& record() const override { return m_e.record(); }

    SqlText recordSource() const override
    {
        SqlText s(m_e.sql);
        if (m_e.sql != kSql2020) {
            s.fill(QStringLiteral("MOVIMENTOS"), QString::fromLatin1(kPeriodsReversals));
            s.fill(QStringLiteral("ANULADA"), QString::fromLatin1(kAnnulledShare));
            s.fill(QStringLiteral("NAO_RESTOS"), notCarriedOverDeposit(QStringLiteral("DESDIS"), QStringLiteral("A.PKEMP")));
            s.fill(QStringLiteral("LACUNAS"),
                   extraBudgetAllocationGaps(QStringLiteral("DESDIS"), QStringLiteral("G"), QStringLiteral("H"))
                       + QStringLiteral(",\n       ") + missingCommitment(QStringLiteral("D"), QStringLiteral("A"))
                       + QStringLiteral(",\n       ")
                       + missingSubItem(QStringLiteral("DESSUB"), QStringLiteral("D"), QStringLiteral("RP")));
            s.fill(QStringLiteral("EMPENHO_PRESENTE"), commitmentThere(QStringLiteral("P")));
            s.fill(QStringLiteral("SEM_EMPENHO_MOVIMENTOS"), movementsWithoutCommitment(QStringLiteral("< 0")));
        }
        if (m_e.sql == kSql2022) {
            // The retentions a reversal and its annulled share pay over
            // number them: one row of each, however many the code names.
            s.fill(QStringLiteral("RETENCAO"), shareRetention(QStringLiteral("SR"), QStringLiteral("RP")));
            s.fill(QStringLiteral("RETENCAO_ANULADA"), shareRetention(QStringLiteral("SRA"), QStringLiteral("RPA")));
        }
        if (m_e.sql == kSql2020) {
            s.fill(QStringLiteral("NAO_RESTOS"), notCarriedOverDeposit(QStringLiteral("C"), QStringLiteral("B.PKEMP")));
            s.fill(QStringLiteral("LACUNAS"),
                   extraBudgetAllocationGaps(QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")));
        }
        if (*m_e.motivo) {
            s.fill(QStringLiteral("MOTIVO"), QString::fromLatin1(m_e.motivo));
            s.fill(QStringLiteral("DESCONTO"), QString::fromLatin1(m_e.desconto));
        }
        // An allocation missing from its register, or that names no entity
        // (SEM_DOTACAO, SEM_ENTIDADE), is in every run, refused by name.
        s.fillEntitiesKeepingUnplaced(QStringLiteral("ENTIDADES"), QString::fromLatin1(m_e.entityAlias), run());
        s.bindPeriod(run());
        return s;
    }

    // A reversal share whose allocation is not registered cannot be told
    // extra-budget or not, and one whose annulled sub-item is missing or has
    // no payment share names no payment of the file: each logged with its
    // amount, never lost in silence.
    void checkRow(const Query& row, RowOutcome& out) override
    {
        // 2020 and 2021 tell a reversal by its commitment: by the key it
        // names when the commitment row is missing.
        const QString estorno = m_e.sql == kSql2020 ? MissingRegisters::commitmentOf(row, "NUMESTORNO")
                                                    : row.value(QStringLiteral("NUMESTORNO")).asString().trimmed();
        const QString data = row.value(QStringLiteral("DTLCTO")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QString subempenho =
            m_e.sql == kSql2020 ? QString() : row.value(QStringLiteral("PKEMP")).asString().trimmed();
        // A reversal share that names no commitment key has no sub-item: it
        // is told by what it does name, its commitment's number, else its
        // order, and its liquidation (MissingRegisters::shareOf), never by a
        // name built from nothing ("SUBEMPENHO /3").
        const bool semChave = m_e.sql == kSql2020 ? estorno.isEmpty() : subempenho.isEmpty();
        const QString parcela = MissingRegisters::shareOf(row);
        const QString semSubempenho =
            MissingRegisters::commitmentOf(row).isEmpty() ? parcela : QStringLiteral("EMPENHO ") + parcela;
        QString movimento;
        if (semChave)
            movimento = QStringLiteral("O ESTORNO %1 (%2) EM %3")
                            .arg(m_e.sql == kSql2020 || estorno.isEmpty() ? QStringLiteral("DA DESPESA EXTRA")
                                                                          : QStringLiteral("DA PARCELA ") + estorno,
                                 semSubempenho, data);
        else if (m_e.sql == kSql2020)
            movimento = QStringLiteral("O ESTORNO DA DESPESA EXTRA DO EMPENHO %1 EM %2").arg(estorno, data);
        else
            movimento = QStringLiteral("O ESTORNO DA PARCELA %1 DO SUBEMPENHO %2/%3")
                            .arg(estorno, row.value(QStringLiteral("PKEMP")).asString(),
                                 row.value(QStringLiteral("NUMSUB")).asString());
        // A reversal share without its number (a budget payment's, read here
        // because its appropriation does not say its kind) is told by its
        // sub-item and day, so that each one's refusal names it and its own
        // amount, never one row for every such share of the run.
        QString id;
        if (semChave && (m_e.sql == kSql2020 || estorno.isEmpty()))
            id = QStringLiteral("ESTORNO: %1 DE %2").arg(semSubempenho, data);
        else if (estorno.isEmpty())
            id = QStringLiteral("ESTORNO: SUBEMPENHO %1/%2 DE %3")
                     .arg(row.value(QStringLiteral("PKEMP")).asString(), row.value(QStringLiteral("NUMSUB")).asString(), data);
        else
            id = QStringLiteral("ESTORNO: %1").arg(estorno);
        if (MissingRegisters::refuse(row, out, id, movimento, row.value(QStringLiteral("VALLCTO")).asDecimal())) {
            // The budget and carried-over reversals refuse it too.
            out.share(MissingRegisters::unplacedMovement(row, QStringLiteral("ESTORNO DE PAGAMENTO"),
                                                         row.value(QStringLiteral("PKEMP")), DbValue()));
            return;
        }
        if (m_e.sql == kSql2020) {
            if (row.value(QStringLiteral("SEM_EX")).asInt() == 1)
                refuseWithoutReversalCommitment(row, out);
            return;
        }
        if (!row.value(QStringLiteral("ITEMANULADO")).isNull()) {
            refuseWithoutNumber(row, out);
            return;
        }
        out.fail(QStringLiteral("ESTORNO: %1").arg(row.value(QStringLiteral("NUMESTORNO")).asString()),
                 QStringLiteral("O ESTORNO DA PARCELA %1 DO SUBEMPENHO %2/%3 NÃO TEM O PAGAMENTO ESTORNADO")
                     .arg(row.value(QStringLiteral("NUMESTORNO")).asString(),
                          row.value(QStringLiteral("PKEMP")).asString(), row.value(QStringLiteral("NUMSUB")).asString()),
                 QStringLiteral("INFORME O PAGAMENTO QUE O ESTORNO ANULA (SUBEMPENHO ANULADO COM PARCELAS DE PAGAMENTO)"),
                 row.value(QStringLiteral("VALLCTO")).asDecimal());
        out.skip();
    }

private:
    // A reversal share, or the share it annuls, without its number
    // (RATEIO_PAGAMENTO.ID) has no key the court can match: refused with
    // its amount, never written as "0000000".
    static void refuseWithoutNumber(const Query& row, RowOutcome& out)
    {
        if (!row.value(QStringLiteral("NUMDESPESA")).isNull() && !row.value(QStringLiteral("NUMESTORNO")).isNull())
            return;
        const QString sub = row.value(QStringLiteral("PKEMP")).asString() + u'/' + row.value(QStringLiteral("NUMSUB")).asString();
        const Decimal valor = row.value(QStringLiteral("VALLCTO")).asDecimal();
        out.fail(QStringLiteral("ESTORNO SEM NÚMERO: %1").arg(sub),
                 QStringLiteral("O ESTORNO DO SUBEMPENHO %1 OU A PARCELA DE PAGAMENTO QUE ELE ANULA NÃO TEM NÚMERO; "
                                "O REGISTRO NÃO FOI GRAVADO")
                     .arg(sub),
                 QStringLiteral("INFORME O NÚMERO (ID) DAS PARCELAS DE PAGAMENTO DO ESTORNO E DO PAGAMENTO ESTORNADO"), valor);
        out.skip();
    }

    // These layouts send a reversal as the 'EX' commitment that points at
    // the commitment it reverses; a reversal recorded by its payment order
    // alone has none, and the user is told to record it.
    static void refuseWithoutReversalCommitment(const Query& row, RowOutcome& out)
    {
        const QString empenho = row.value(QStringLiteral("NUMESTORNO")).asString().trimmed();
        const QString ordem = row.value(QStringLiteral("ORDEM")).asString().trimmed();
        out.fail(QStringLiteral("ESTORNO: %1 ORDEM: %2").arg(empenho, ordem),
                 QStringLiteral("O ESTORNO DO PAGAMENTO DO EMPENHO %1 PELA ORDEM DE PAGAMENTO %2 EM %3 NÃO TEM "
                                "EMPENHO DE ESTORNO (TIPO EX) QUE APONTE PARA O EMPENHO %1; O ESTORNO NÃO FOI ENVIADO")
                     .arg(empenho, ordem,
                          row.value(QStringLiteral("DTLCTO")).asDate().toString(QStringLiteral("dd/MM/yyyy"))),
                 QStringLiteral("REGISTRE O ESTORNO DA ORDEM DE PAGAMENTO %1 COMO EMPENHO DE ESTORNO (TIPO EX) QUE "
                                "APONTA PARA O EMPENHO %2")
                     .arg(ordem, empenho),
                 row.value(QStringLiteral("VALLCTO")).asDecimal());
        out.skip();
    }

    const Edition& m_e;
};

} // namespace

void registerEstornoDespesaExtra(WriterRegistry& registry)
{
    registerCourtFile<EstornoDespesaExtraFile>(registry, QStringLiteral("GerarEstornoDespesaExtra"));
}

} // namespace revenue
