// The keys of the court's own plan state inside the query of the
// accounting-entries file of the 2020 and 2021 layouts: the union of one
// select per detail type, each placing the rules' key of its type between
// "(" and ") AS CONTACORRENTE".

#include "PlanoFixture.h"
#include "pcasp/ContaCorrente.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// These five columns hold the same place in each select, which matters because UNION and the
// numeric GROUP BY go by position. ESPECIFIC gives the type from its first four characters: '(10)
// DETALHE' becomes '(10)' and '(4) DETALHE' becomes '(4)' after the trim. The entry's own ISF wins
// over the plan's, and padding makes document 27 into 0000027.
const char* const kColunas =
    "CASE WHEN TRIM(CONPLA_TCE.ESPECIFIC) = '' THEN '(0)' ELSE TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) "
    "END AS TIPO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, "
    "RIGHT('0000'||CONDIA_TCE.ANO_DOC,4) AS ANO_DOC, LEFT(CONDIA_TCE.CODLO||'00000',5) AS CODLO, "
    "RIGHT('0000000'||CONDIA_TCE.NDOC,7) AS NDOC";
// An outer join on the pair of columns, so an entry whose fund has no row here still reaches the
// result.
const char* const kVinculo = "LEFT JOIN VINCODIGO ON VINCODIGO.VINGRUPO = CONDIA_TCE.VINGRUPO AND "
                             "VINCODIGO.VINCODIGO = CONDIA_TCE.VINCODIGO ";
// Both dates are included. The parameter names repeat in each of the joined selects, and the test
// sets each name once.
const char* const kPeriodo = "WHERE CONDIA_TCE.DATAE BETWEEN :INICIO AND :FIM AND (NOT CONDIA_TCE.SEQ_SAGRES IS NULL) ";

// With `juntas`, a type whose rules also give the key over lookups joined
// once ("J" joins, "GJ" key) takes that form, as the file's writer does.
QString consultaLancamentos(const RegrasPCASP& r, bool juntas = false)
{
    QStringList selects;
    for (int tipo = 0; tipo <= 10; ++tipo) {
        QVariant chave;
        // The rules hand the key back in the last argument as an SQL expression. The G key works
        // without extra joins, so it is fetched first as the fallback.
        GetContaCorrente(r, tipo, QStringLiteral("G"), chave);
        QVariant juncoes;
        QVariant chaveJunta;
        // Type 0 stays on the G key, as its select below has no place for extra joins.
        if (juntas && tipo != 0) {
            GetContaCorrente(r, tipo, QStringLiteral("J"), juncoes);
            GetContaCorrente(r, tipo, QStringLiteral("GJ"), chaveJunta);
        }
        // Rules that have no joined key for the type leave this empty, and the G key stands.
        if (!chaveJunta.toString().isEmpty())
            chave = chaveJunta;
        const QString coluna = u'(' + chave.toString() + QStringLiteral(") AS CONTACORRENTE, ");
        // Type 0 has a single level: its ten leading columns are grouped and summed at once, and
        // it takes accounts with a blank or null ESPECIFIC.
        if (tipo == 0) {
            selects << QStringLiteral("SELECT CONDIA_TCE.UG, CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO, "
                                      "CONDIA_TCE.NDOC_TIPO, ")
                    + coluna + QLatin1String(kColunas)
                    + QStringLiteral(", SUM(CONDIA_TCE.CREDI-CONDIA_TCE.DEBIT) AS VALOR FROM CONDIA_TCE "
                                     "INNER JOIN CONPLA_TCE  ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
                                     "INNER JOIN TABEMPRESA E ON E.EMPRESA = CONDIA_TCE.UG ")
                    + QLatin1String(kVinculo) + QLatin1String(kPeriodo)
                    + QStringLiteral("AND (substring(CONPLA_TCE.ESPECIFIC from 1 for 1) = '' or "
                                     "CONPLA_TCE.ESPECIFIC is null) GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 "
                                     "HAVING CAST(SUM(CONDIA_TCE.CREDI-CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) <> 0");
            continue;
        }
        // Only type 5 gets the bank tables. They are inner joins, so adding them elsewhere would
        // drop entries without a bank account.
        const QString bancos = tipo == 5 ? QStringLiteral("INNER JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA "
                                                          "INNER JOIN DESCON_DETALHE ON DESCON_DETALHE.CONTA = "
                                                          "DESCON.CONTA ")
                                         : QString();
        // The inner grouping covers 13 columns, SEQUENCIA among them, so a row repeated by a join
        // folds back into one while two entries of equal value stay apart; the outer one then sums
        // by the ten leading columns. Type 4 skips the inner grouping, so there a join that
        // matches twice would double VALOR. The HAVING leaves out sums that round to zero at two
        // decimals.
        selects << QStringLiteral("SELECT UG, SEQ_SAGRES, BALCO, NDOC_TIPO, CONTACORRENTE, TIPO, ISF, ANO_DOC, CODLO,"
                                  "NDOC, SUM(CREDI - DEBIT) AS VALOR FROM (SELECT CONDIA_TCE.SEQUENCIA, CONDIA_TCE.UG, "
                                  "CONDIA_TCE.SEQ_SAGRES, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC_TIPO, ")
                + coluna + QLatin1String(kColunas)
                + QStringLiteral(", CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT FROM CONDIA_TCE "
                                 "INNER JOIN TABEMPRESA E ON E.EMPRESA = CONDIA_TCE.UG "
                                 "INNER JOIN CONPLA_TCE  ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ")
                + bancos + QLatin1String(kVinculo) + juncoes.toString() + QLatin1String(kPeriodo)
                + QStringLiteral("AND (TRIM(SUBSTRING(CONPLA_TCE.ESPECIFIC FROM 1 FOR 4)) = '(%1)')").arg(tipo)
                + (tipo == 4 ? QString() : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"))
                + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 HAVING CAST(SUM(CREDI-DEBIT) AS "
                                 "NUMERIC(14,2)) <> 0");
    }
    return selects.join(QStringLiteral(" UNION "));
}

void semeiaLancamentos()
{
    // No flag guards this seeding: one test calls it, and a second call would repeat the inserts.
    ExerciseFixture& f = planoFx();
    f.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (21, 'PREFEITURA')");
    f.exec("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGO_TCE) VALUES ('2', '002', '02')");
    f.exec("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA) VALUES ('9876-5', 21, '104', '0321-0')");
    f.exec("INSERT INTO DESCON_DETALHE (CONTA, CONTAD, BALCO_TCE) VALUES ('9876-5', '1', '111115001')");
    f.exec("INSERT INTO RECTAB (CODRE, NOME, CODRENUMERO) VALUES ('1.7.1.8.01.1.1', 'FPM', '17180111')");
    // The court code here, 17180121, differs from the entry's 17180111, so the expected key shows
    // which of the two was used.
    f.exec("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_TCE) VALUES (901, 21, '1.7.1.8.01.1.1', '17180121')");
    f.exec("INSERT INTO RECORC_DEDUCOES (PK_RECORC_DEDUCOES, CODRE, COD_TCE) VALUES (901, '9.5.1.7.1.8.0.1', "
           "'95171801')");
    // One account per detail type, "(0)" written as a blank ESPECIFIC.
    const char* const contas[] = {"211110000", "111111900", "213110100", "821110100", "621200000",
                                  "111111906", "622130100", "218810100", "631100000", "531100000", "622920101"};
    for (int tipo = 0; tipo <= 10; ++tipo)
        f.exec("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES (:B, :E, 'P')",
               {{"B", contas[tipo]}, {"E", tipo == 0 ? QString("") : QStringLiteral("(%1) DETALHE").arg(tipo)}});
    // One entry per type, and a second of type 2 without budget unit.
    for (int tipo = 0; tipo <= 11; ++tipo)
        f.exec("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, SEQ_SAGRES, NDOC_TIPO, ISF, CODLO, NDOC, "
               "ANO_DOC, NUMLIQ, CODRE, VINGRUPO, VINCODIGO, FONCODIGO, CONTA, CDFUNCAO, CDSUBFUNCAO, CDPROGRAMA, "
               "CDPROJATIV, CDCATEC, FORN_IDENT, EXERC_COMPET, CREDI, DEBIT) VALUES (:S, 21, :B, '2021-04-15', :N, "
               "'E', 'F', :L, '27', '2021', '4', :R, '2', '002', '0500', '9876-5', '12', '361', '0003', '2010', "
               "'3.3.90.30.01', '98765432000110', '2021', 150.25, 0)",
               {{"S", 200 + tipo},
                {"B", contas[tipo == 11 ? 2 : tipo]},
                {"N", 50 + tipo},
                {"L", tipo == 11 ? DbValue() : DbValue("02001")},
                {"R", tipo == 4 ? QStringLiteral("17180111") : QStringLiteral("95171801")}});
}

} // namespace

TEST(LancamentoContabilChaves, ChavesDaParaibaNaConsultaDoArquivo)
{
    semeiaLancamentos();
    // A second revenue and a second deduction whose codes have no court
    // row: the key falls back on the entry's own code (revenue) or is
    // empty (deduction), in both forms of the key.
    planoFx().exec("INSERT INTO CONPLA_TCE (BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) VALUES ('621300000', "
                   "'(4) DETALHE', 'P')");
    planoFx().exec("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, SEQ_SAGRES, NDOC_TIPO, ISF, CODRE, VINGRUPO, "
                   "VINCODIGO, CREDI, DEBIT) VALUES (262, 21, '621300000', '2021-04-15', 62, 'E', 'F', '17290099', '2', "
                   "'002', 10, 0)");
    planoFx().exec("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, SEQ_SAGRES, NDOC_TIPO, ISF, CODRE, VINGRUPO, "
                   "VINCODIGO, CREDI, DEBIT) VALUES (263, 21, '621300000', '2021-04-15', 63, 'E', 'F', '95999999', '2', "
                   "'002', 10, 0)");
    // A revenue without code, a deduction with a court row, and a second
    // entry of the first revenue's code: the joined form looks each code up
    // once and joins it back; no row is dropped (the null code included)
    // and none is doubled.
    for (const auto& [seq, codre] : {std::pair<int, const char*>{264, nullptr}, {265, "95171801"},
                                     {266, "17180111"}})
        planoFx().exec("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, DATAE, SEQ_SAGRES, NDOC_TIPO, ISF, CODRE, "
                       "VINGRUPO, VINCODIGO, CREDI, DEBIT) VALUES (:S, 21, '621300000', '2021-04-15', :N, 'E', 'F', "
                       ":R, '2', '002', 10, 0)",
                       {{"S", seq}, {"N", seq - 200}, {"R", codre ? DbValue(QString::fromLatin1(codre)) : DbValue()}});
    // Both forms of the key and both layouts are held to one table of expected values. The year
    // picks the rules only; the dates stay in April 2021, so the same entries are read each time.
    for (const bool juntas : {false, true})
    for (const char* ano : {"2020", "2021"}) {
        SCOPED_TRACE(juntas ? "chave sobre as juncoes" : "chave com consultas por linha");
        Query q(planoFx().host(), consultaLancamentos(regras("PB", QLatin1String(ano)), juntas));
        q.setParam("INICIO", QDate(2021, 4, 1));
        q.setParam("FIM", QDate(2021, 4, 30));
        QMap<int, QString> chaves;
        QMap<int, QString> tipos;
        QMap<int, QString> valores;
        for (q.open(); !q.eof(); q.next()) {
            const int seq = static_cast<int>(q.value("SEQ_SAGRES").asInt());
            // Checked before storing, since the map would overwrite the first row and hide that
            // one entry came out twice.
            EXPECT_FALSE(chaves.contains(seq)) << ano << " " << seq;
            chaves[seq] = q.value("CONTACORRENTE").asString();
            tipos[seq] = q.value("TIPO").asString();
            valores[seq] = q.value("VALOR").asString();
        }
        // Keys are listed by SEQ_SAGRES, which for 50 to 60 is 50 plus the type, so 54 is type 4.
        // Number 56 is made of budget unit 02001, function 12, subfunction 361, programme 0003,
        // CDPROJATIV 2010, class 339030 and fund 02. Number 58 is year 2021, unit 02001, document
        // 0000027, NUMLIQ 4 padded to 0000004, and F. Number 61 is the second entry of type 2:
        // without a budget unit its key has XXXXX where 52 has 02001.
        const QMap<int, QString> esperadas = {
            {50, "Sem conta corrente"},
            {51, "F"},
            {52, "020010000027"},
            {53, "02"},
            {54, "171801210202"},
            {55, "104" "003210" "0000000098765" "3F"},
            {56, "02001123610003201033903002"},
            {57, "98765432000110F"},
            {58, "2021020010000027" "0000004F"},
            {59, "02001272021"},
            {60, "202100032010"},
            {61, "XXXXX0000027"},
            {62, "172900990202"},
            {63, ""},
            {64, ""},
            {65, "951718010202"},
            {66, "171801210202"},
        };
        // The sets of numbers are compared first because value gives an empty string for a missing
        // one, which would pass for 63 and 64, whose key is empty.
        EXPECT_EQ(chaves.keys(), esperadas.keys()) << ano;
        for (auto it = esperadas.begin(); it != esperadas.end(); ++it)
            EXPECT_EQ(chaves.value(it.key()).toStdString(), it.value().toStdString()) << ano << " " << it.key();
        // These are entries of type 4, the type without inner grouping: a lookup that matched
        // twice would show as 20.00.
        for (const int seq : {62, 63, 64, 65, 66})
            EXPECT_EQ(valores.value(seq), QStringLiteral("10.00")) << ano << " " << seq;
        EXPECT_EQ(valores.value(54), QStringLiteral("150.25")) << ano;
        // The account of type 0 has a blank ESPECIFIC, and the literal '(0)' comes from the CASE
        // in kColunas.
        EXPECT_EQ(tipos.value(50), "(0)");
        EXPECT_EQ(tipos.value(60), "(10)");
    }
}
