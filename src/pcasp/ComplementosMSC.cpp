/*
 * Builds, as constant SQL, the select, join and grouping pieces that add the balance-matrix
 * complements to a caller's query. Both entry points turn a complement type and the exercise into
 * a list of Items, which textoS or textoG renders, while textoL renders the matching joins. The
 * three texts of a type belong together: S and G name aliases that L brings in, so a new item may
 * need a new join as well. GetComplementosMSC chooses by year band, GetComplementosMSCPorTipo
 * works from 2022 on and can also answer field names.
 */
#include "pcasp/ComplementosMSC.h"

#include "pcasp/TabelaContaCorrente.h"

#include <vector>

namespace {

// A complement item: its select form and its grouping form (empty when the
// item is not grouped).
struct Item {
    QString s;
    // Has no output name, since GROUP BY accepts none; it must cover the columns that s reads, or
    // the grouped query is refused.
    QString g;
};

// These shared texts must stand above the items built from them, because file-level constants are
// initialised in the order written. Here the row's own isf wins over the account plan's; for an
// account in 1 or 2, 'F' gives '1' and anything else, null included, gives '2'.
const QString kFp = QStringLiteral(
    "case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) "
    "when 'F' then '1' else '2' end) else null end");
// Reads CONTA_MATRIZ from B, so it works only where the caller's B row has that column.
const QString kDcb = QStringLiteral("case when B.CONTA_MATRIZ like '21%' THEN '1' when B.CONTA_MATRIZ like '22%' AND "
                                    "coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end");
// A null COMPFR_STN is read as '0', so both a missing code and one made of zeros come out as NULL.
const QString kCf = QStringLiteral("CASE WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN NULL ELSE "
                                   "A.COMPFR_STN END");
const QString kEs = QStringLiteral("CASE WHEN A.TIPO_MSC = 'ED' THEN '1' WHEN A.TIPO_MSC = 'SD' THEN '2' END");

const Item PO{QStringLiteral("C.CONTA_MATRIZ AS PO"), QStringLiteral("C.CONTA_MATRIZ")};
const Item FP{kFp + QStringLiteral(" FP"), kFp};
// A constant needs no grouping; the empty second text makes textoG leave it out.
const Item DC0{QStringLiteral("'0' DC"), QString()};
const Item DC0AS{QStringLiteral("'0' AS DC"), QString()};
const Item DCB{kDcb + QStringLiteral(" DC"), kDcb};
// Null for the accounts of the consolidated debt of the fiscal-responsibility
// report, 1 for any other.
const Item DCR{QStringLiteral("case when exists (select first 1 x.balco from stn_sql x where x.ANEXO = 'RGF02' AND "
                              "x.ITEM <=19 AND x.BALCO LIKE '2%' AND x.EXERCICIO=(select first 1 cadcli.mexer from "
                              "cadcli) and x.balco = a.balco) then null else 1 end DC"),
               QString()};
const Item FR{QStringLiteral("A.FONTE_STN FR"), QStringLiteral("A.FONTE_STN")};
const Item FRAS{QStringLiteral("A.FONTE_STN AS FR"), QStringLiteral("A.FONTE_STN")};
const Item CF{kCf + QStringLiteral(" CF"), kCf};
const Item NRD{QStringLiteral("D.CONTA_MATRIZ AS NR"), QStringLiteral("D.CONTA_MATRIZ")};
// Needs both D and RE in the joins; RE only supplies the value when D has none.
const Item NRR{QStringLiteral("COALESCE(D.CONTA_MATRIZ, RE.CONTA_MATRIZ) AS NR"),
               QStringLiteral("COALESCE(D.CONTA_MATRIZ, RE.CONTA_MATRIZ)")};
const Item FS{QStringLiteral("E.CONTA_MATRIZ AS FS"), QStringLiteral("E.CONTA_MATRIZ")};
const Item NDD{QStringLiteral("SUBSTRING(D.CONTA_MATRIZ FROM 1 FOR 8) AS ND"),
               QStringLiteral("SUBSTRING(D.CONTA_MATRIZ FROM 1 FOR 8)")};
const Item NDA{QStringLiteral("A.CDCATEC_STN AS ND"), QStringLiteral("A.CDCATEC_STN")};
const Item ES{kEs + QStringLiteral(" AS ES"), kEs};
const Item AI{QStringLiteral("A.ANO_DOC AS AI"), QStringLiteral("A.ANO_DOC")};

const QString JC = QStringLiteral("LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG");
// The alias D stands for TABCATEC here and for RECTAB in the type 6 joins, so the two must never
// meet in one text.
const QString JD = QStringLiteral("LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC");
const QString JE = QStringLiteral(
    "LEFT JOIN TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO");
// Refers to D, so it must come after the join that brings D in. It carries its own blanks because
// it is appended without textoL.
const QString JRE = QStringLiteral(" LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM ");

QString textoS(const std::vector<Item>& itens)
{
    QString s = QStringLiteral(" ");
    for (const Item& i : itens)
        s += i.s + QStringLiteral(", ");
    return s;
}

QString textoG(const std::vector<Item>& itens)
{
    // For PO, FP and DC0 the result is " ,", the PO and FP expressions parted by a comma, and a
    // blank. The leading comma assumes at least one grouped item, which holds because each list
    // starts with PO or POT.
    QStringList g;
    for (const Item& i : itens)
        if (!i.g.isEmpty())
            g << i.g;
    return QStringLiteral(" ,") + g.join(QStringLiteral(", ")) + u' ';
}

QString textoL(const QStringList& joins)
{
    return u' ' + joins.join(u' ') + u' ';
}

enum class Faixa { Ano2018, Ano2019, Anos2020e2021, Outros };

// The comparison is by exact text, so every other value, an earlier year or a text with extra
// blanks included, lands in Outros.
Faixa faixaDoTexto(const QString& exercicio)
{
    if (exercicio == QLatin1String("2018"))
        return Faixa::Ano2018;
    if (exercicio == QLatin1String("2019"))
        return Faixa::Ano2019;
    if (exercicio == QLatin1String("2020") || exercicio == QLatin1String("2021"))
        return Faixa::Anos2020e2021;
    return Faixa::Outros;
}

// The select items of a type in a band; false when the band has no such type.
bool itensMSC(Faixa f, int tipo, std::vector<Item>& itens)
{
    const bool a2018 = f == Faixa::Ano2018, a2019 = f == Faixa::Ano2019, a2020 = f == Faixa::Anos2020e2021;
    const bool outros = f == Faixa::Outros;
    switch (tipo) {
    case 1: itens = {PO}; return true;
    case 2: itens = {PO, FP}; return true;
    // A complement list always ends with ", " so that the caller's column
    // list can go on after it (the debt item of 2018 once lacked it).
    case 3: itens = outros ? std::vector<Item>{PO, FP, DCR} : std::vector<Item>{PO, FP, DC0}; return true;
    // In types 4 and 5 the CF item appears only in Outros, while types 6 and 7 already have it in
    // 2020 and 2021.
    case 4: itens = outros ? std::vector<Item>{PO, FP, FR, CF} : std::vector<Item>{PO, FP, FR}; return true;
    case 5: itens = outros ? std::vector<Item>{PO, FR, CF} : std::vector<Item>{PO, FR}; return true;
    case 6:
        itens = outros ? std::vector<Item>{PO, FR, CF, NRR}
                       : a2020 ? std::vector<Item>{PO, FR, CF, NRD} : std::vector<Item>{PO, FR, NRD};
        return true;
    case 7:
        if (a2018)
            itens = {PO, FS, FRAS, NDD};
        else if (a2019)
            itens = {PO, FS, FRAS, NDA, ES};
        else if (a2020)
            itens = {PO, FS, FRAS, CF, NDA, ES};
        else
            itens = {PO, FS, FRAS, CF, NDA};
        return true;
    case 8:
        // The DC item changes with the band: a constant '0' in 2018, the class of B.CONTA_MATRIZ
        // from 2019 to 2021, and the STN_SQL lookup in the others.
        if (a2018)
            itens = {PO, FP, DC0AS, FRAS};
        else if (outros)
            itens = {PO, FP, FRAS, DCR};
        else
            itens = {PO, FP, FRAS, DCB};
        return true;
    case 9:
        if (a2018)
            return false;
        if (a2019)
            itens = {PO, FS, FRAS, NDA, ES, AI};
        else if (a2020)
            itens = {PO, FS, FRAS, CF, NDA, ES, AI};
        else
            itens = {PO, FS, FRAS, CF, NDA, AI};
        return true;
    default:
        return false;
    }
}

// The key that finds the RECTAB row of the entry's revenue code.
QString chaveReceita(const RegrasPCASP& r, Faixa f, int niveis)
{
    // The length grows by two for each level above 8: 8 levels take 8 characters, 9 take 10, 10
    // take 12 and 11 take 14, each followed by '00'.
    if (f == Faixa::Ano2018)
        return QStringLiteral("substring(A.CODRE FROM 1 FOR %1)||'00'").arg(8 + 2 * (niveis - 8));
    // In this case deduction codes are translated through RECORC_DEDUCOES instead of being cut
    // from the code itself. The 2018 band has already returned above.
    if (niveis == 8 && r.UF_RECEITA == QLatin1String("PB"))
        return QStringLiteral(
            "CASE WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN (SELECT FIRST 1 "
            "SUBSTRING(REPLACE(Z.CODRE, '.', '') FROM 1 FOR 8)||'00' FROM RECORC_DEDUCOES Z WHERE Z.COD_TCE = A.CODRE) "
            "WHEN A.CODRE LIKE '999%' THEN A.CODRE ||'0' ELSE substring(A.CODRE from 1 for 8)||'00' END");
    // w is the length cut from a deduction code and v the length cut from an ordinary one; s1, s2
    // and s3 are the zeros added to 97 codes, deductions and ordinary codes. Cut and zeros
    // together give keys of 10, 12, 14 and 16 characters for 8, 9, 10 and 11 levels, so changing a
    // length means changing its zeros too.
    int w = 8, v = 8;
    QString s1 = QStringLiteral("00"), s2 = s1, s3 = s1;
    if (niveis == 9) {
        s1 = s2 = s3 = QStringLiteral("0000");
        // Ordinary codes keep two more digits here and get two zeros fewer, so the key still has
        // 12 characters.
        if (f != Faixa::Ano2019 && r.Estado == QLatin1String("PA")) {
            v = 10;
            s3 = QStringLiteral("00");
        }
    } else if (niveis == 10) {
        w = v = 12;
    } else if (niveis == 11) {
        w = v = 14;
    }
    // The cut starts at position 2 to drop the leading 9: with 8 levels, 917180121 becomes
    // 17180121 and, with its zeros, 1718012100.
    const QString deducao = QStringLiteral("A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '97%' AND A.CODRE NOT LIKE '999%'");
    QString ramo2;
    // A tenth character tells long deduction codes from short ones. A short one such as 917180121
    // gives 17180121 plus six zeros, and a long one gives 12 digits plus two zeros or 10 plus
    // four, so a full-length code always makes a 14-character key.
    if (niveis == 10 && f != Faixa::Ano2019 && r.Estado == QLatin1String("MS")) {
        const QString com = f == Faixa::Anos2020e2021 ? QStringLiteral("substring(A.CODRE from 2 for 12)||'00'")
                                                      : QStringLiteral("substring(A.CODRE from 2 for 10)||'0000'");
        ramo2 = QStringLiteral("WHEN ") + deducao + QStringLiteral(" AND substring(a.codre from 10 for 1) <> '' THEN ")
            + com + QStringLiteral(" WHEN ") + deducao
            + QStringLiteral(" AND substring(a.codre from 10 for 1) = '' THEN substring(A.CODRE from 2 for 12)||'000000' ");
    } else {
        ramo2 = QStringLiteral("WHEN ") + deducao + QStringLiteral(" THEN substring(A.CODRE from 2 for %1)||'%2' ")
                                                        .arg(w)
                                                        .arg(s2);
    }
    const QString ramo3 = niveis == 8 && f == Faixa::Outros
        ? QStringLiteral("(SELECT (SELECT H.NUMERO FROM PEGA_NUMERO(Y.CODRE_ORIGEM) H) FROM RECTAB Y WHERE "
                         "Y.CODRENUMERO = A.CODRE)")
        : QStringLiteral("A.CODRE ||'0'");
    // Each arg call binds to its own literal before the pieces are joined, so the LIKE patterns in
    // the other pieces are never searched for place markers.
    return QStringLiteral("CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', '1')||'%1' ").arg(s1) + ramo2
        + QStringLiteral("WHEN A.CODRE LIKE '999%' THEN ") + ramo3
        + QStringLiteral(" ELSE substring(A.CODRE from 1 for %1)||'%2' END").arg(v).arg(s3);
}

// The revenue-nature joins of type 6: the entry's RECTAB row (through its
// origin code from 9 levels on) as D.
QString juncaoReceita(const RegrasPCASP& r, Faixa f, int niveis)
{
    const QString chave = chaveReceita(r, f, niveis);
    const QString linha = niveis == 8 ? QStringLiteral("D") : QStringLiteral("F");
    // The filters added below stay in the ON clause, so an entry without a matching revenue row is
    // kept with nulls instead of being dropped.
    QString j = QStringLiteral("LEFT JOIN RECTAB %1 ON %1.CODRENUMERO = (").arg(linha) + chave + u')';
    if (f != Faixa::Ano2018)
        j += QStringLiteral(" AND %1.VALIDO = 'S'").arg(linha);
    if (f == Faixa::Anos2020e2021 || f == Faixa::Outros)
        j += QStringLiteral(" AND %1.CONTA_MATRIZ IS NOT NULL").arg(linha);
    // With 9 to 11 levels the key finds F, and D is the row F points to as its origin; the select
    // items can then read D whatever the level count.
    if (niveis != 8)
        j += QStringLiteral(" LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM");
    return j;
}

} // namespace

void GetComplementosMSC(const RegrasPCASP& regras, int Tipo, const QString& Modo, QVariant& Resultado)
{
    const bool s = Modo == QLatin1String("S"), l = Modo == QLatin1String("L"), g = Modo == QLatin1String("G");
    // An unknown mode leaves Resultado as it came, as does a type that the band does not have;
    // type 0 instead overwrites it with an empty text.
    if (!s && !l && !g)
        return;
    const Faixa f = faixaDoTexto(regras.Exercicio);
    if (Tipo == 0) {
        Resultado = QString("");
        return;
    }
    std::vector<Item> itens;
    if (!itensMSC(f, Tipo, itens))
        return;
    if (s) {
        Resultado = textoS(itens);
    } else if (g) {
        Resultado = textoG(itens);
    } else if (Tipo == 6) {
        const int niveis = regras.NiveisConta();
        // With any other level count no revenue join is written, and Resultado keeps what the
        // caller passed.
        if (niveis >= 8 && niveis <= 11)
            Resultado = textoL({JC, juncaoReceita(regras, f, niveis)});
        // The other years add the origin revenue to whatever the text holds.
        if (f == Faixa::Outros)
            Resultado = Resultado.toString() + JRE;
    } else if (Tipo == 7) {
        // Only the 2018 list of type 7 reads D, for its ND item; later bands take ND from the row
        // itself and need no TABCATEC join.
        Resultado = textoL(f == Faixa::Ano2018 ? QStringList{JC, JD, JE} : QStringList{JC, JE});
    } else if (Tipo == 9) {
        Resultado = textoL({JC, JE});
    } else {
        Resultado = textoL({JC});
    }
}

void GetComplementosMSCPorTipo(const RegrasPCASP& regras, int Tipo, const QString& Modo, QVariant& Resultado)
{
    // The conversion comes first, so an exercise that is not a number throws even when the type is
    // out of range.
    const int ano = regras.exercicio();
    if (ano < 2022 || Tipo < 0 || Tipo > 9)
        return;
    const QString pot = QStringLiteral("CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 "
                                       "THEN '10132' ELSE '10131' END");
    // Works on a copy, so kFp keeps its X alias for GetComplementosMSC; here the account-plan row
    // is B.
    const QString fpb = QString(kFp).replace(QStringLiteral("X.IDENTIFICADOR"), QStringLiteral("B.IDENTIFICADOR"));
    const QString dca = QStringLiteral("case when A.BALCO like '21%' THEN '1' when A.BALCO like '22%' AND "
                                       "coalesce(a.isf, B.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end");
    // Takes characters 5 to 8 of FONRO: 15001002 gives 1002, while 15000000 or a null gives NULL.
    // The empty-text test must come first, because a FONRO of only four characters would make the
    // integer cast fail.
    const QString co = QStringLiteral(
        "CASE   WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS varchar(4)) = '' THEN NULL   "
        "WHEN CAST(SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) AS INTEGER) = 0 THEN NULL   "
        "ELSE SUBSTRING(COALESCE(A.FONRO, '00000000') FROM 5 FOR 4) END");
    const Item POT{pot + QStringLiteral(" AS PO"), pot};
    const Item FPB{fpb + QStringLiteral(" FP"), fpb};
    const Item DCA{dca + QStringLiteral(" DC"), dca};
    const Item FRF{QStringLiteral("SUBSTRING(A.FONRO FROM 1 FOR 4) FR"), QStringLiteral("SUBSTRING(A.FONRO FROM 1 FOR 4)")};
    const Item CO{co + QStringLiteral(" AS CO"), co};
    const Item NRC{QStringLiteral("SUBSTRING(A.CODRE FROM 1 FOR 8) AS NR"), QStringLiteral("SUBSTRING(A.CODRE FROM 1 FOR 8)")};
    // Selected as one joined text but grouped by its two columns, which gives the same groups
    // without repeating the expression.
    const Item FSA{QStringLiteral("A.CDFUNCAO||A.CDSUBFUNCAO AS FS"), QStringLiteral("A.CDFUNCAO, A.CDSUBFUNCAO")};
    const Item NDC{QStringLiteral("A.CDCATEC AS ND"), QStringLiteral("A.CDCATEC")};

    // Only types 2 and 3 depend on this: from 2025 they also carry the FR and CO items.
    const bool desde2025 = ano >= 2025;
    std::vector<Item> itens;
    QStringList nomes;
    switch (Tipo) {
    case 0: nomes = campos({"UG", "BALCO"}); break;
    case 1: itens = {POT}; nomes = campos({"UG", "BALCO"}); break;
    case 2:
        itens = desde2025 ? std::vector<Item>{POT, FPB, FRF, CO} : std::vector<Item>{POT, FPB};
        nomes = campos({"UG", "BALCO", "ISF"});
        break;
    case 3:
        itens = desde2025 ? std::vector<Item>{POT, FPB, DC0, FRF, CO} : std::vector<Item>{POT, FPB, DC0};
        nomes = campos({"UG", "BALCO", "ISF"});
        break;
    case 4: itens = {POT, FPB, FRF, CO}; nomes = campos({"UG", "BALCO", "ISF", "FONRO"}); break;
    case 5: itens = {POT, FRF, CO}; nomes = campos({"UG", "BALCO", "FONRO"}); break;
    case 6: itens = {POT, FRF, CO, NRC}; nomes = campos({"UG", "BALCO", "CODRE", "FONRO"}); break;
    case 7:
        itens = {POT, FSA, FRF, CO, NDC};
        nomes = campos({"UG", "BALCO", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "FONRO"});
        break;
    case 8: itens = {POT, FPB, FRF, DCA}; nomes = campos({"UG", "BALCO", "ISF", "FONRO"}); break;
    case 9:
        itens = {POT, FSA, FRF, CO, NDC, AI};
        nomes = campos({"UG", "BALCO", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "FONRO", "ANO_DOC", "NDOC"});
        break;
    }
    // Mode A stores a string list and the other modes a text, so the caller must read the QVariant
    // accordingly; an unknown mode writes nothing. The joins are the same for types 1 to 9, since
    // only POT needs a table, C, that the caller does not supply.
    if (Modo == QLatin1String("A"))
        Resultado = nomes;
    else if (Modo == QLatin1String("S"))
        Resultado = Tipo == 0 ? QString("") : textoS(itens);
    else if (Modo == QLatin1String("L"))
        Resultado = Tipo == 0 ? QString("") : textoL({JC});
    else if (Modo == QLatin1String("G"))
        Resultado = Tipo == 0 ? QString("") : textoG(itens);
}
