// "EstornoReceitaExtra.txt": the reversals of extra-budget revenue entries
// in the period, each with the entry it reverses (named by the reversal
// itself or found through the commitment's sub-items).

#include "generation/files/revenue/RevenueWriters.h"

#include "generation/Formatters.h"
#include "generation/GeneratorDataModule.h"
#include "generation/files/Fields.h"
#include "generation/files/MissingRegisters.h"
#include "generation/files/revenue/RevenueRules.h"

using namespace Fields;

namespace revenue {
namespace {

// The entry a reversal undoes: the one it names, else the one found through
// the commitment's sub-items (the first, so that an entry copied on the same
// sub-item does not write the reversal twice). {FIRST}: the columns of the
// court unit, which lead the order of the records. A reversal whose revenue
// line (FICHA) is missing from its register, and which is no budget
// deduction's (a deduction names the line it deducts from), cannot be
// told extra-budget or of which entity; it is kept
// (SEM_FICHA_RECEITA) and refused in every entity's run, as one whose
// entity is missing from the entities' register (SEM_ENTIDADE), never left
// out of a file sent as complete. So is one on a line that does not say
// whether it is extra-budget, has no ledger account or lacks its
// extra-budget register row, as the entry it reverses is.
const char* const kSql = R"SQL(
SELECT DISTINCT {FIRST},
       IIF(B.FICHA IS NULL, COALESCE(CAST(A.FICHA AS VARCHAR(20)), ''), NULL) AS SEM_FICHA_RECEITA,
       IIF(B.FICHA IS NOT NULL AND TABEMPRESA.EMPRESA IS NULL, COALESCE(CAST(B.EMPRESA AS VARCHAR(20)), ''), NULL)
         AS SEM_ENTIDADE,
       {SEM_CLASSIFICACAO},
       COALESCE(A.NLANC_ANULA,
         (SELECT MIN(z.NLANC) FROM DESSUB W
           INNER JOIN RECEIT z ON z.PKEMP = w.PKEMP AND z.NUMSUB = w.NUMSUBA AND z.FICHA = a.FICHA
           WHERE w.pkemp = a.pkemp AND W.NUMSUB = A.NUMSUB)) AS NUMRECEITA,
       A.nlanc AS NUMESTORNO, A.DTLAN AS DTLANCTO,
       (A.VAREC * -1) AS VAREC, A.histo AS HISTORICO
  FROM RECEIT A
 LEFT JOIN {REGISTRO:RECDIS} B ON B.FICHA = A.FICHA
 LEFT JOIN {REGISTRO:TABEMPRESA} TABEMPRESA ON TABEMPRESA.EMPRESA = B.EMPRESA
 LEFT JOIN {REGISTRO:EXTRA} X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA
 WHERE {DA_RECEITA_EXTRA}
   AND (A.DTLAN >=  :DATAINICIAL AND A.DTLAN <  :DIASEGUINTE) 
   AND A.VAREC < 0 
   {ENTIDADES})SQL";

const char* const kPerEntity = "B.EMPRESA";
const char* const kPerUnit = "B.EMPRESA, TABEMPRESA.CODAUDESP";

RecordLayout makeRecord(bool perEntity, bool signedValue)
{
    return {perEntity ? unidadeGestora("unidade gestora", KeyField) : numero("unidade gestora", 6, "CODAUDESP", KeyField),
            numero("numero da receita estornada", 7, "NUMRECEITA", KeyField),
            numero("numero do estorno", 7, "NUMESTORNO", KeyField),
            data("data do estorno", "DTLANCTO"),
            valorOuComSinal("valor estornado", "VAREC", SumField, signedValue),
            textoADireita("historico", 255, "HISTORICO"),
            complemento("complemento")};
}

// Made on first use: the chains they copy are constants of other files.
const RecordLayout& record2026()
{
    static const RecordLayout r = makeRecord(true, false);
    return r;
}
const RecordLayout& record2023()
{
    static const RecordLayout r = makeRecord(false, false);
    return r;
}
const RecordLayout& record2020()
{
    static const RecordLayout r = makeRecord(false, true);
    return r;
}

struct Edition {
    FileEdition file;
    const char* first;
    const RecordLayout& (*record)();
};

// The status list shows the file's name with ".TXT".
const char* const kCaption = "EstornoReceitaExtra.TXT";

const YearTable<Edition> kEditions{"EstornoReceitaExtra.txt", {
    {2026, kLastLayoutYear, {{"21. ESTORNORECEITAEXTRA", 0, "", kCaption}, kPerEntity, record2026}},
    {2025, 2025, {{"21. ESTORNORECEITAEXTRA", 0, "", kCaption}, kPerUnit, record2023}},
    {2024, 2024, {{"21. ESTORNORECEITAEXTRA", 0, "", kCaption}, kPerUnit, record2023}},
    {2023, 2023, {{"7. ESTORNO RECEITA EXTRAORÇAMENTÁRIA", 0, "", kCaption}, kPerUnit, record2023}},
    {2022, 2022, {{"7. ESTORNO RECEITA EXTRAORÇAMENTÁRIA", 0, "", kCaption}, kPerUnit, record2020}},
    {kFirstLayoutYear, 2021, {{"07. ESTORNO RECEITA EXTRA ORÇAMENTÁRIA", 0, "", kCaption}, kPerUnit, record2020}},
}};

class EstornoReceitaExtraFile : public CourtFileWriter {
public:
    // Each row is an extra-budget revenue reversal, by its entry.
    HostRows hostRows() const override { return {"RECEIT", {"EMPRESA", "NUMESTORNO"}, {}, true, {"NUMESTORNO"}}; }
    explicit EstornoReceitaExtraFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kEditions.at(dm.year()).file), m_e(kEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kEditions.years(); }

    const RecordLayout& record() const override { return m_e.record(); }

    SqlText recordSource() const override
    {
        SqlText s(kSql);
        s.fill(QStringLiteral("FIRST"), QString::fromLatin1(m_e.first));
        const QString b = QStringLiteral("B");
        s.fill(QStringLiteral("DA_RECEITA_EXTRA"), extraRevenueMovement(QStringLiteral("A"), b, year()));
        s.fill(QStringLiteral("SEM_CLASSIFICACAO"), extraBudgetLineGaps(b, QStringLiteral("X")));
        s.fillEntitiesKeepingMissing(QStringLiteral("ENTIDADES"), QStringLiteral("B"), QStringLiteral("TABEMPRESA.EMPRESA"),
                                     run());
        s.bindPeriod(run());
        return s;
    }

    // A reversal that names no entry (neither the entry it annuls nor a
    // sub-item that leads to one) would reach the court with the reversed
    // entry "0000000", which it cannot tie to any revenue: logged with its
    // amount, so that the user links it.
    void checkRow(const Query& row, RowOutcome& out) override
    {
        const QString estorno = row.value(QStringLiteral("NUMESTORNO")).asString().trimmed();
        const DbValue data = row.value(QStringLiteral("DTLANCTO"));
        const Decimal valor = row.value(QStringLiteral("VAREC")).asDecimal();
        if (MissingRegisters::refuse(row, out, QStringLiteral("ESTORNO: ") + estorno,
                                     QStringLiteral("O ESTORNO DE RECEITA %1 DE %2")
                                         .arg(estorno, data.isNull() ? QString()
                                                                     : data.asDate().toString(QStringLiteral("dd/MM/yyyy"))),
                                     valor)) {
            // The budget file, the extra-budget revenue and its reversals all
            // refuse an entry on a line of unknown kind: named once in the run.
            out.share(MissingRegisters::revenueLineEntries(row, MissingRegisters::Entries::Reversals));
            return;
        }
        if (!row.value(QStringLiteral("NUMRECEITA")).isNull())
            return;
        out.fail(QStringLiteral("ESTORNO: ") + estorno,
                 QStringLiteral("O ESTORNO DE RECEITA EXTRAORÇAMENTÁRIA %1 DE %2 NÃO INFORMA A RECEITA "
                                "EXTRAORÇAMENTÁRIA QUE ESTORNA; O REGISTRO NÃO FOI GRAVADO")
                     .arg(estorno, data.isNull() ? QString() : data.asDate().toString(QStringLiteral("dd/MM/yyyy"))),
                 QStringLiteral("INFORME NO ESTORNO %1 O LANÇAMENTO DA RECEITA EXTRAORÇAMENTÁRIA QUE ELE ANULA, OU "
                                "LANCE-O NO SUBEMPENHO DE ESTORNO QUE ANULA O SUBEMPENHO DA RETENÇÃO.")
                     .arg(estorno),
                 valor);
        out.skip();
    }

private:
    const Edition& m_e;
};

} // namespace

void registerEstornoReceitaExtra(WriterRegistry& registry)
{
    registerCourtFile<EstornoReceitaExtraFile>(registry, QStringLiteral("GerarEstornoReceitaExtra"));
}

} // namespace revenue
