// "TransfRecebida.txt" and "TransfConcedida.txt": the transfers between
// entities that the run's court unit received or granted in the period, one
// record per other unit, type (and from 2024 per own bank account; from
// 2026 per day). The court unit is the run's, whatever entities it groups.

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

enum class Side { Received, Granted };

// 2024 to 2026, per own bank account ({DATA}: the day, from 2026). The
// bank and branch are the account register's: SEM_CONTA names the account
// of a group whose register row is gone (the group is one account, so its
// rows agree), which no record can carry.
const char* const kReceived2024 = R"SQL(
SELECT IIF(O.CODAUDESP > 0, O.CODAUDESP, NULL) AS ENT_TRANSF,
       CASE WHEN D.TIPO = 2 THEN '1' WHEN T.VALOR < 0 THEN '8' ELSE '9' END AS TIPO,
       T.CONTADESTINO, C.BANCO, C.AGENCIA,
       CASE WHEN DT.BALCO_TCE LIKE '111115%' OR DT.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END AS TIPOCONTA,
       D.CGC AS CGCEMP, F.CGC AS CGCFDO,{DATA}
       DT.CONTA AS CONTADETALHE,
       MIN(IIF(C.CONTA IS NULL, COALESCE(T.CONTADESTINO, ''), NULL)) AS SEM_CONTA,
       MIN(IIF(O.EMPRESA IS NULL, COALESCE(CAST(T.ENTIDADEORIGEM AS VARCHAR(20)), ''), NULL)) AS SEM_ENTIDADE_ORIGEM,
       MIN(IIF(D.EMPRESA IS NULL, COALESCE(CAST(T.ENTIDADEDESTINO AS VARCHAR(20)), ''), NULL)) AS SEM_ENTIDADE_DESTINO,
       {SEM_UNIDADE_GESTORA},
       SUM(ROUND(T.VALOR, 2)) AS VALOR,
       LIST(T.PK_TRANSFENTIDADE) AS LEDGER_KEYS
  FROM TRANSFENTIDADE T
 LEFT JOIN {REGISTRO:TABEMPRESA} O ON O.EMPRESA = T.ENTIDADEORIGEM
 LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = T.ENTIDADEDESTINO
  LEFT JOIN DESCON_DETALHE DT ON DT.CONTA = T.CONTADESTINO AND DT.CONTAD = T.CONTADDESTINO
  LEFT JOIN DESCON C ON C.CONTA = T.CONTADESTINO
  LEFT JOIN {REGISTRO:CADFUNDO} F ON F.FUNDO = C.FUNDO
 WHERE {TRANSFERENCIA_DA_UNIDADE:D,O}
   AND (T.DTLAN >= :DATAINICIAL AND T.DTLAN < :DIASEGUINTE)
 GROUP BY ENT_TRANSF, TIPO, T.CONTADESTINO, C.BANCO, C.AGENCIA, TIPOCONTA, CGCEMP, CGCFDO,{DATA_NO_GRUPO}
          CONTADETALHE)SQL";

const char* const kGranted2024 = R"SQL(
SELECT IIF(D.CODAUDESP > 0, D.CODAUDESP, NULL) AS ENT_BENEF,
       CASE WHEN D.TIPO = 2 THEN '1' WHEN T.VALOR < 0 THEN '8' ELSE '9' END AS TIPO,
       T.CONTAORIGEM, C.BANCO, C.AGENCIA,
       CASE WHEN DT.BALCO_TCE LIKE '111115%' OR DT.BALCO_TCE LIKE '1112103%' THEN 7 ELSE 1 END AS TIPOCONTA,
       O.CGC AS CGCEMP, F.CGC AS CGCFDO,{DATA}
       DT.CONTA AS CONTADETALHE,
       MIN(IIF(C.CONTA IS NULL, COALESCE(T.CONTAORIGEM, ''), NULL)) AS SEM_CONTA,
       MIN(IIF(O.EMPRESA IS NULL, COALESCE(CAST(T.ENTIDADEORIGEM AS VARCHAR(20)), ''), NULL)) AS SEM_ENTIDADE_ORIGEM,
       MIN(IIF(D.EMPRESA IS NULL, COALESCE(CAST(T.ENTIDADEDESTINO AS VARCHAR(20)), ''), NULL)) AS SEM_ENTIDADE_DESTINO,
       {SEM_UNIDADE_GESTORA},
       SUM(ROUND(T.VALOR, 2)) AS VALOR,
       LIST(T.PK_TRANSFENTIDADE) AS LEDGER_KEYS
  FROM TRANSFENTIDADE T
 LEFT JOIN {REGISTRO:TABEMPRESA} O ON O.EMPRESA = T.ENTIDADEORIGEM
 LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = T.ENTIDADEDESTINO
  LEFT JOIN DESCON_DETALHE DT ON DT.CONTA = T.CONTAORIGEM AND DT.CONTAD = T.CONTADORIGEM
  LEFT JOIN DESCON C ON C.CONTA = T.CONTAORIGEM
  LEFT JOIN {REGISTRO:CADFUNDO} F ON F.FUNDO = C.FUNDO
 WHERE {TRANSFERENCIA_DA_UNIDADE:O,D}
   AND (T.DTLAN >= :DATAINICIAL AND T.DTLAN < :DIASEGUINTE)
 GROUP BY ENT_BENEF, TIPO, T.CONTAORIGEM, C.BANCO, C.AGENCIA, TIPOCONTA, CGCEMP, CGCFDO,{DATA_NO_GRUPO}
          CONTADETALHE)SQL";

// An entity of a transfer missing from the entities' register
// (SEM_ENTIDADE_ORIGEM, SEM_ENTIDADE_DESTINO), or there without its court
// unit ({SEM_UNIDADE_GESTORA}: ORIGEM_SEM_UNIDADE_GESTORA,
// DESTINO_SEM_UNIDADE_GESTORA), keeps the transfer, refused by its amount:
// when its own side is the one without a unit the unit it belongs to
// cannot be told, so it is refused in every unit's run (a NULL unit is
// that of a missing entity too), but for the run whose unit is the other
// side's: were the own side that unit as well, the transfer would be
// within the unit, in neither of its files, so it is not this file's
// (a transfer received from an entity without a unit is no grant of the
// receiving unit). When the other side is the one without a unit, the
// record would name unit 000000, which matches nothing at the court.
// Which transfers are the run unit's on a side is one rule, which the
// run's ledger reads too ({TRANSFERENCIA_DA_UNIDADE:own,other}). A unit of
// zero is no unit, as the frame reads the run's own entities: read as a
// unit, an entity's transfers of unit 0 were in no unit's run, and the run
// of the entity's own unit, refused for it, named none of their money.

// 2020 to 2023, per other unit and type. The record names no bank account,
// so a transfer is written whether or not its account is registered (a join
// to the register left it out of a file sent as complete).
const char* const kReceived2020 = R"SQL(
SELECT IIF(O.CODAUDESP > 0, O.CODAUDESP, NULL) AS ENT_TRANSF,
       CASE WHEN D.TIPO = 2 THEN '1' WHEN T.VALOR < 0 THEN '8' ELSE '9' END AS TIPO,
       MIN(IIF(O.EMPRESA IS NULL, COALESCE(CAST(T.ENTIDADEORIGEM AS VARCHAR(20)), ''), NULL)) AS SEM_ENTIDADE_ORIGEM,
       MIN(IIF(D.EMPRESA IS NULL, COALESCE(CAST(T.ENTIDADEDESTINO AS VARCHAR(20)), ''), NULL)) AS SEM_ENTIDADE_DESTINO,
       {SEM_UNIDADE_GESTORA},
       SUM(ROUND(T.VALOR, 2)) AS VALOR,
       LIST(T.PK_TRANSFENTIDADE) AS LEDGER_KEYS
  FROM TRANSFENTIDADE T
 LEFT JOIN {REGISTRO:TABEMPRESA} O ON O.EMPRESA = T.ENTIDADEORIGEM
 LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = T.ENTIDADEDESTINO
 WHERE {TRANSFERENCIA_DA_UNIDADE:D,O}
   AND (T.DTLAN >= :DATAINICIAL AND T.DTLAN < :DIASEGUINTE)
 GROUP BY ENT_TRANSF, TIPO)SQL";

const char* const kGranted2020 = R"SQL(
SELECT IIF(D.CODAUDESP > 0, D.CODAUDESP, NULL) AS ENT_BENEF,
       CASE WHEN D.TIPO = 2 THEN '1' WHEN T.VALOR < 0 THEN '8' ELSE '9' END AS TIPO,
       MIN(IIF(O.EMPRESA IS NULL, COALESCE(CAST(T.ENTIDADEORIGEM AS VARCHAR(20)), ''), NULL)) AS SEM_ENTIDADE_ORIGEM,
       MIN(IIF(D.EMPRESA IS NULL, COALESCE(CAST(T.ENTIDADEDESTINO AS VARCHAR(20)), ''), NULL)) AS SEM_ENTIDADE_DESTINO,
       {SEM_UNIDADE_GESTORA},
       SUM(ROUND(T.VALOR, 2)) AS VALOR,
       LIST(T.PK_TRANSFENTIDADE) AS LEDGER_KEYS
  FROM TRANSFENTIDADE T
 LEFT JOIN {REGISTRO:TABEMPRESA} O ON O.EMPRESA = T.ENTIDADEORIGEM
 LEFT JOIN {REGISTRO:TABEMPRESA} D ON D.EMPRESA = T.ENTIDADEDESTINO
 WHERE {TRANSFERENCIA_DA_UNIDADE:O,D}
   AND (T.DTLAN >= :DATAINICIAL AND T.DTLAN < :DIASEGUINTE)
 GROUP BY ENT_BENEF, TIPO)SQL";

enum class Shape {
    PerDay,       // 2026: with the bank account and the day (75)
    PerAccount,   // 2024, 2025: with the bank account (67)
    PerUnit,      // 2023: the other unit, type and value (36)
    PerUnitSigned // 2020 to 2022: the same, the value with its sign
};

RecordLayout makeRecord(Side side, Shape shape)
{
    const bool received = side == Side::Received;
    RecordLayout r{verbatim("unidade gestora", 6, src::unidadeDaExecucao(), KeyField),
                   numero("unidade gestora da outra entidade", 6,
                          Src::col(received ? QStringLiteral("ENT_TRANSF") : QStringLiteral("ENT_BENEF")), KeyField),
                   literal("tipo de transferencia", 1, "TIPO", KeyField), verbatim("sinal", 1, "SINAL", KeyField | SignField),
                   valorOuComSinal("valor", "VALOR", SumField, shape == Shape::PerUnitSigned)};
    if (shape == Shape::PerUnit || shape == Shape::PerUnitSigned) {
        r.add(complemento("complemento"));
        return r;
    }
    r.add(numero("conta bancaria", 13,
                 Src::col(received ? QStringLiteral("CONTADESTINO") : QStringLiteral("CONTAORIGEM")), KeyField | ZeroKeyField));
    r.add(numero("banco", 3, "BANCO", KeyField | ZeroKeyField));
    r.add(numero("agencia", 6, "AGENCIA", KeyField | ZeroKeyField));
    r.add(verbatim("tipo de conta", 1, "TIPOCONTA", KeyField));
    r.add(cnpj("cnpj", src::cnpjOfAccount(), KeyField));
    if (shape == Shape::PerDay)
        r.add(data("data", "DTLAN", KeyField));
    return r;
}

struct Edition {
    FileEdition received;
    FileEdition granted;
    Shape shape;
};

const YearTable<Edition> kEditions{"TransfRecebida.txt e TransfConcedida.txt", {
    {2026, kLastLayoutYear, {{"17. TRANSFRECEBIDA"}, {"18. TRANSFCONCEDIDA"}, Shape::PerDay}},
    {2024, 2025, {{"17. TRANSFRECEBIDA"}, {"18. TRANSFCONCEDIDA"}, Shape::PerAccount}},
    {2023, 2023, {{"22. TRANSFRECEBIDA"}, {"23. TRANSFCONCEDIDA"}, Shape::PerUnit}},
    {kFirstLayoutYear, 2022, {{"22. TRANSFRECEBIDA"}, {"23. TRANSFCONCEDIDA"}, Shape::PerUnitSigned}},
}};

const RecordLayout& recordOf(Side side, Shape shape)
{
    static const RecordLayout tables[2][4] = {
        {makeRecord(Side::Received, Shape::PerDay), makeRecord(Side::Received, Shape::PerAccount),
         makeRecord(Side::Received, Shape::PerUnit), makeRecord(Side::Received, Shape::PerUnitSigned)},
        {makeRecord(Side::Granted, Shape::PerDay), makeRecord(Side::Granted, Shape::PerAccount),
         makeRecord(Side::Granted, Shape::PerUnit), makeRecord(Side::Granted, Shape::PerUnitSigned)}};
    return tables[side == Side::Received ? 0 : 1][static_cast<int>(shape)];
}

class TransferFile : public CourtFileWriter {
public:
    TransferFile(GeneratorDataModule& dm, Side side)
        : CourtFileWriter(dm, side == Side::Received ? kEditions.at(dm.year()).received : kEditions.at(dm.year()).granted),
          m_side(side), m_shape(kEditions.at(dm.year()).shape)
    {
    }
    static std::vector<int> years() { return kEditions.years(); }
    // Each row is the total of the transfers with one entity of a kind (on
    // one account and day), made distinct from the transfers, whose keys
    // it lists (LEDGER_KEYS) for the run's ledger.
    HostRows hostRows() const override
    {
        return {"TRANSFENTIDADE",
                {m_side == Side::Received ? QStringLiteral("ENT_TRANSF") : QStringLiteral("ENT_BENEF"),
                 QStringLiteral("TIPO")},
                {},
                true,
                {},
                QStringLiteral("LEDGER_KEYS")};
    }

    const RecordLayout& record() const override { return recordOf(m_side, m_shape); }

    SqlText recordSource() const override
    {
        const bool received = m_side == Side::Received;
        const bool perAccount = m_shape == Shape::PerDay || m_shape == Shape::PerAccount;
        SqlText s(perAccount ? (received ? kReceived2024 : kGranted2024)
                               : (received ? kReceived2020 : kGranted2020));
        if (perAccount) {
            const bool perDay = m_shape == Shape::PerDay;
            s.fill(QStringLiteral("DATA"), perDay ? QStringLiteral("\n       CAST(T.DTLAN AS DATE) AS DTLAN,") : QString());
            s.fill(QStringLiteral("DATA_NO_GRUPO"), perDay ? QStringLiteral(" DTLAN,") : QString());
        }
        s.bindCourtUnit(run());
        s.fill(QStringLiteral("SEM_UNIDADE_GESTORA"), QStringLiteral("MIN(%1) AS ORIGEM_SEM_UNIDADE_GESTORA, MIN(%2) AS DESTINO_SEM_UNIDADE_GESTORA")
                                                  .arg(MissingRegisters::sql::entityWithoutCourtUnit(QStringLiteral("O")),
                                                       MissingRegisters::sql::entityWithoutCourtUnit(QStringLiteral("D"))));
        s.bindPeriod(run());
        return s;
    }

    void checkRow(const Query& row, RowOutcome& out) override
    {
        const Decimal valor = row.value(QStringLiteral("VALOR")).asDecimal();
        out.set(QStringLiteral("SINAL"), DbValue(valor > Decimal() ? "1" : "2"));
        const bool received = m_side == Side::Received;
        if (!row.hasColumn(QStringLiteral("CONTADETALHE"))) {
            const QString outra = row.value(received ? QStringLiteral("ENT_TRANSF") : QStringLiteral("ENT_BENEF")).asString();
            const QString tipo = row.value(QStringLiteral("TIPO")).asString();
            const QString unidade = outra.isEmpty() ? QString()
                                                    : (received ? QStringLiteral(" DA UNIDADE ") : QStringLiteral(" À UNIDADE ")) + outra;
            MissingRegisters::refuse(row, out, QStringLiteral("UNIDADE: %1 TIPO: %2").arg(outra, tipo),
                                     (received ? QStringLiteral("AS TRANSFERÊNCIAS RECEBIDAS (TIPO %1)%2")
                                               : QStringLiteral("AS TRANSFERÊNCIAS CONCEDIDAS (TIPO %1)%2"))
                                         .arg(tipo, unidade),
                                     valor);
            return;
        }
        const QString conta =
            row.value(received ? QStringLiteral("CONTADESTINO") : QStringLiteral("CONTAORIGEM")).asString().trimmed();
        QString outra = row.value(received ? QStringLiteral("ENT_TRANSF") : QStringLiteral("ENT_BENEF")).asString();
        if (outra.isEmpty())
            outra = row.value(received ? QStringLiteral("ORIGEM_SEM_UNIDADE_GESTORA")
                                       : QStringLiteral("DESTINO_SEM_UNIDADE_GESTORA"))
                            .isNull()
                        ? QStringLiteral("(NÃO CADASTRADA)")
                        : QStringLiteral("(SEM CÓDIGO)");
        // A transfer on an account no longer registered has no bank or
        // branch to write: logged with its amount, never sent blank. Each
        // record refused is one row of the log (by type and day).
        const QString tipo = row.value(QStringLiteral("TIPO")).asString();
        const QString dia = row.hasColumn(QStringLiteral("DTLAN"))
                                ? QStringLiteral(" EM ") + row.value(QStringLiteral("DTLAN")).asDate().toString(QStringLiteral("dd/MM/yyyy"))
                                : QString();
        if (MissingRegisters::refuse(row, out, QStringLiteral("CONTA: %1 UNIDADE: %2 TIPO: %3%4").arg(conta, outra, tipo, dia),
                                     (received ? QStringLiteral("AS TRANSFERÊNCIAS RECEBIDAS (TIPO %3) DA UNIDADE %1 NA CONTA BANCÁRIA %2%4")
                                               : QStringLiteral("AS TRANSFERÊNCIAS CONCEDIDAS (TIPO %3) À UNIDADE %1 DA CONTA BANCÁRIA %2%4"))
                                         .arg(outra, conta, tipo, dia),
                                     valor))
            return;
        // A transfer on an account without the detail of its sub-account
        // cannot say the account's type: logged, never lost in silence.
        if (row.value(QStringLiteral("CONTADETALHE")).isNull()) {
            out.fail(QStringLiteral("CONTA: %1 UNIDADE: %2 TIPO: %3%4").arg(conta, outra, tipo, dia),
                     QStringLiteral("A CONTA BANCÁRIA %1 DA TRANSFERÊNCIA COM A UNIDADE %2 (TIPO %3%4) NÃO TEM O "
                                    "DETALHAMENTO DA SUBCONTA; O REGISTRO NÃO FOI GRAVADO")
                         .arg(conta, outra, tipo, dia),
                     QStringLiteral("INFORME O DETALHAMENTO (FONTE E CONTA CONTÁBIL) DA CONTA BANCÁRIA"), valor);
            out.skip();
        }
    }

private:
    Side m_side;
    Shape m_shape;
};

} // namespace

void registerTransfers(WriterRegistry& registry)
{
    registerCourtFile<TransferFile>(registry, QStringLiteral("GerarTransfRecebida"), Side::Received);
    registerCourtFile<TransferFile>(registry, QStringLiteral("GerarTransfConcedida"), Side::Granted);
}

} // namespace revenue
