// "EstornoReceitaExtra.txt": the reversals of extra-budget revenue entries
// in the period, each with the entry it reverses (found through the
// commitment's sub-items; from 2025 also named by the reversal itself).

#include "generation/files/revenue/RevenueWriters.h"

#include "generation/GeneratorDataModule.h"
#include "generation/files/revenue/RevenueRules.h"

namespace revenue {
namespace {

const char* const kSql2026 = R"SQL(
SELECT DISTINCT B.EMPRESA, COALESCE(A.NLANC_ANULA,Z.NLANC) AS NUMRECEITA, A.nlanc AS NUMESTORNO, A.DTLAN AS DTLANCTO,
       (A.VAREC * -1) AS VAREC, A.histo AS HISTORICO
  FROM RECEIT A
 INNER JOIN RECDIS B ON B.FICHA = A.FICHA
 INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = B.EMPRESA
  LEFT JOIN DESSUB W ON w.pkemp = a.pkemp AND W.NUMSUB = A.NUMSUB
  LEFT JOIN RECEIT z ON z.PKEMP = w.PKEMP AND z.NUMSUB = w.NUMSUBA AND z.FICHA = a.FICHA
 WHERE (B.EXTRA = 'S')
   AND SUBSTRING(B.BALCO FROM 1 FOR 4) NOT IN ('3237')
   AND (A.DTLAN >=  :DATAINICIAL AND A.DTLAN <=  :DATAFINAL) 
   AND A.VAREC < 0 
   {ENTIDADES})SQL";

const char* const kSql2025 = R"SQL(
SELECT DISTINCT X.EMPRESA, TABEMPRESA.CODAUDESP, COALESCE(A.NLANC_ANULA,Z.NLANC) AS NUMRECEITA, A.nlanc AS NUMESTORNO, A.DTLAN AS DTLANCTO,
       (A.VAREC * -1) AS VAREC, A.histo AS HISTORICO
  FROM RECEIT A
 INNER JOIN RECDIS B ON B.FICHA = A.FICHA
 INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA
 INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = B.EMPRESA
 INNER JOIN DESFOR D ON D.CODIF = X.CODIF
  LEFT JOIN DESSUB W ON w.pkemp = a.pkemp AND W.NUMSUB = A.NUMSUB
  LEFT JOIN RECEIT z ON z.PKEMP = w.PKEMP AND z.NUMSUB = w.NUMSUBA AND z.FICHA = a.FICHA
 WHERE (B.EXTRA = 'S')
   AND SUBSTRING(B.BALCO FROM 1 FOR 4) NOT IN ('3237')
   AND (A.DTLAN >=  :DATAINICIAL AND A.DTLAN <=  :DATAFINAL) 
   AND A.VAREC <0 
   {ENTIDADES})SQL";

// 2020 to 2024: only reversals linked to their entry through the sub-items.
const char* const kSql2020 = R"SQL(
SELECT DISTINCT X.EMPRESA, TABEMPRESA.CODAUDESP, z.Nlanc AS NUMRECEITA, A.nlanc AS NUMESTORNO, A.DTLAN AS DTLANCTO,
       (A.VAREC * -1) AS VAREC, A.histo AS HISTORICO
  FROM RECEIT A
 INNER JOIN RECDIS B ON B.FICHA = A.FICHA
 INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA
 INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = B.EMPRESA
 INNER JOIN DESFOR D ON D.CODIF = X.CODIF
 INNER JOIN DESSUB W ON w.pkemp = a.pkemp AND W.NUMSUB = A.NUMSUB
 INNER JOIN RECEIT z ON z.PKEMP = w.PKEMP AND z.NUMSUB = w.NUMSUBA AND z.FICHA = a.FICHA
 WHERE (B.EXTRA = 'S')
   AND SUBSTRING(B.BALCO FROM 1 FOR 4) NOT IN ('3237')
   AND (A.DTLAN >=  :DATAINICIAL AND A.DTLAN <=  :DATAFINAL) 
   AND A.VAREC <0 
   {ENTIDADES})SQL";

RecordLayout makeRecord(bool perEntity, bool signedValue)
{
    return {{"unidade gestora", 6, perEntity ? Chain::raw : Chain::number,
             perEntity ? Src::unidadeGestora(QStringLiteral("EMPRESA")) : Src::col(QStringLiteral("CODAUDESP")), {}, KeyField},
            {"numero da receita estornada", 7, Chain::number, Src::col("NUMRECEITA"), {}, KeyField},
            {"numero do estorno", 7, Chain::number, Src::col("NUMESTORNO"), {}, KeyField},
            {"data do estorno", 8, Chain::date, Src::col("DTLANCTO")},
            {"valor estornado", 16, signedValue ? Chain::signedMoney : Chain::money, Src::col("VAREC"), {}, SumField},
            {"historico", 255, Chain::textRight, Src::col("HISTORICO")},
            {"complemento", 6, Chain::plain, Src::complemento()}};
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
    const char* sql;
    const char* entityAlias;
    const RecordLayout& (*record)();
};

// The status list shows the file's name with ".TXT".
const char* const kCaption = "EstornoReceitaExtra.TXT";

const YearTable<Edition> kEditions{"EstornoReceitaExtra.txt", {
    {2026, 2026, {{"21. ESTORNORECEITAEXTRA", 0, "", kCaption}, kSql2026, "B", record2026}},
    {2025, 2025, {{"21. ESTORNORECEITAEXTRA", 0, "", kCaption}, kSql2025, "X", record2023}},
    {2024, 2024, {{"21. ESTORNORECEITAEXTRA", 0, "", kCaption}, kSql2020, "X", record2023}},
    {2023, 2023, {{"7. ESTORNO RECEITA EXTRAORÇAMENTÁRIA", 0, "", kCaption}, kSql2020, "X", record2023}},
    {2022, 2022, {{"7. ESTORNO RECEITA EXTRAORÇAMENTÁRIA", 0, "", kCaption}, kSql2020, "X", record2020}},
    {2020, 2021, {{"07. ESTORNO RECEITA EXTRA ORÇAMENTÁRIA", 0, "", kCaption}, kSql2020, "X", record2020}},
}};

class EstornoReceitaExtraFile : public CourtFileWriter {
public:
    explicit EstornoReceitaExtraFile(GeneratorDataModule& dm)
        : CourtFileWriter(dm, kEditions.at(dm.year()).file), m_e(kEditions.at(dm.year()))
    {
    }
    static std::vector<int> years() { return kEditions.years(); }

    const RecordLayout& record() const override { return m_e.record(); }

    SqlText recordSource() const override
    {
        SqlText s(m_e.sql);
        s.fillEntities(QStringLiteral("ENTIDADES"), QString::fromLatin1(m_e.entityAlias), run());
        s.bindPeriod(run());
        return s;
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
