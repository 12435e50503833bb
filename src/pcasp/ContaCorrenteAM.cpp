// The per-account-detail rules of AM. Beside CONDIA_TCE its lists name the
// supplier (DESFOR), the revenue code (RECTAB), the contract and the
// agreement party (DF_CONTR, DF_CONC); the query that takes them provides
// those tables under these names. Its keys are its select lists without
// their aliases.

#include "pcasp/ContaCorrenteEstados.h"
#include "pcasp/TabelaContaCorrente.h"

namespace {

using namespace ContaCorrenteTextos;

// The static local is filled by its lambda on the first call and handed out by reference
// afterwards. The rows therefore cannot depend on one request's data; the exercise counts only
// through the ranges given to the rows.
const TabelaContaCorrente& tabelaAM()
{
    static const TabelaContaCorrente t = [] {
        TabelaContaCorrente t;
        const QString ug = QStringLiteral(" CONDIA_TCE.UG, ");
        const ItemLista nome = comAlias(QStringLiteral("DESFOR.NOME"), "DESFOR_NOME");
        // Derives the select list (S) and the key list (G) from one start and one set of items, so
        // the two cannot drift apart. A row whose texts differ in more than the aliases has to go
        // through t.linha instead. The closing text fim goes to both lists.
        auto linha = [&t](int tipo, const QStringList& a, const QString& inicio, const ItensLista& itens,
                          FaixaExercicio f = {}, const char* fim = " ") {
            t.linha(tipo, f).A(a).S(selecao(inicio, itens, fim)).G(semAlias(inicio, itens, fim));
        };
        t.linha(0)
            .A(campos({"UG", "BALCO", "CODLO", "ISF"}))
            .S(QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, ") + ISF
               + QStringLiteral(" AS ISF "));
        // The two ranges meet without overlapping: 2024 takes the row up to 2024, 2025 the other.
        // A type split this way needs both rows, or the exercises on one side are left without it.
        const FaixaExercicio desde2025 = faixaDesde(2025), ate2024 = faixaAte(2024);
        // Written out because the select list has two blanks after UG and the key list one, which
        // linha, with a single start for both, cannot give.
        t.linha(1, desde2025)
            .A(campos({"UG", "CODLO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}))
            .S(QStringLiteral(" CONDIA_TCE.UG,  CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO "))
            .G(QStringLiteral(" CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO "));
        linha(1, campos({"UG", "CODLO", "FONCODIGO"}), ug, {"FONCODIGO"}, ate2024);
        const QString ugSemBranco = QStringLiteral("CONDIA_TCE.UG, ");
        linha(2, campos({"FONINDUSO", "FONGRUPO", "FONCODIGO", "BANCO", "AGENCIA", "CONTA"}), ugSemBranco,
              {"FONINDUSO", "FONGRUPO", "FONCODIGO", "BANCO", "AGENCIA", "CONTA"}, desde2025);
        linha(2, campos({"FONCODIGO", "BANCO", "AGENCIA", "CONTA"}), ugSemBranco,
              {"FONCODIGO", "BANCO", "AGENCIA", "CONTA"}, ate2024);
        linha(3, campos({"BANCO", "AGENCIA", "CONTA"}), ug, {"BANCO", "AGENCIA", "CONTA"});
        linha(4, campos({"CODLO", "CDCATEC"}), ug, {"CDCATEC"});
        linha(5, campos({"CODRE"}), ugSemBranco, {"CODRE"});
        // The field names do not follow the select list column by column: FORN_TIPO comes first
        // here, FORN_IDENT in the select list, which also adds the supplier's name. Pairing the
        // two by position would swap them.
        linha(6, campos({"UG", "BALCO", "CODLO", "FORN_TIPO", "FORN_IDENT", "CODIF"}), ug,
              {"FORN_IDENT", "FORN_TIPO", nome, "CODIF"});
        linha(7, campos({"UG", "BALCO", "CODLO", "FORN_TIPO", "FORN_IDENT", "CODIF", "NUMLIC", "LICIT"}), ug,
              {"FORN_IDENT", "FORN_TIPO", nome, "LICIT", "NUMLIC", "ANO_DOC", "NDOC", "CODIF"});
        linha(8, campos({"UG", "BALCO", "CODLO", "FORN_TIPO", "FORN_IDENT", "CODIF", "DATA_XML"}), ug,
              {"FORN_IDENT", "FORN_TIPO", nome, "CODIF", "DATA_XML"});
        linha(9, campos({"UG", "BALCO", "CODLO", "FORN_TIPO", "FORN_IDENT", "CODIF", "DATA_XML"}), ug,
              {"FORN_IDENT", "FORN_TIPO", nome, "DATA_XML"});
        linha(10, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "CODIF"}), ug, {"FORN_IDENT", "FORN_TIPO", nome});
        // Type 11 has type 10's lists, so a change to row 10 reaches both.
        t.como(11, 10);
        linha(12, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "CODLO", "NDOC"}), ug,
              {"FORN_IDENT", "FORN_TIPO", nome, "ANO_DOC", "NDOC", "CODIF", "CODLO"});
        // NUMCONTRATO is taken only when CONTRATO is null; an empty CONTRATO is not null and
        // stays. The key list repeats the whole expression, so entries are grouped by the value
        // shown.
        const ItemLista contrato =
            comAlias(QStringLiteral("COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO)"), "CONTRATO");
        // An entry without a supplier of its own takes number, type and name from the contract's
        // party in DF_CONTR. Each of the three falls back separately, and the name keeps the alias
        // DESFOR_NOME that the other supplier rows use.
        linha(13, campos({"UG", "BALCO", "CONTRATO", "ANO_CONTRATO", "CONTRATO_ADIT", "CONTRATO_ADIT_ANO", "CODIF"}), ug,
              {contrato, "ANO_CONTRATO", "CONTRATO_ADIT", "CONTRATO_ADIT_ANO",
               comAlias(QStringLiteral("COALESCE(CONDIA_TCE.FORN_IDENT, DF_CONTR.AUDESP_NUMERO)"), "FORN_IDENT"),
               comAlias(QStringLiteral("COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP)"), "FORN_TIPO"),
               comAlias(QStringLiteral("COALESCE(DESFOR.NOME, DF_CONTR.NOME)"), "DESFOR_NOME")});
        linha(14,
              campos({"UG", "BALCO", "CONTRATO", "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_ADIT", "CONTRATO_ADIT_ANO"}),
              ug, {contrato, "ANO_CONTRATO", "CONTRATO_TIPO", "CONTRATO_ADIT", "CONTRATO_ADIT_ANO"});
        const ItemLista receita = comAlias(QStringLiteral("RECTAB.NOMRE"), "RECTAB_NOME");
        linha(15, campos({"UG", "BALCO", "CODRE"}), ug, {"CODRE", receita});
        linha(16, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "CODIF"}), ug,
              {"FORN_TIPO", "FORN_IDENT", nome, "CODIF"});
        linha(17, campos({"UG", "BALCO", "CODLO", "FORN_TIPO", "FORN_IDENT", "CODIF", "FONINDUSO", "FONGRUPO",
                          "FONCODIGO"}),
              ug, {"FORN_IDENT", "CODIF", "FONINDUSO", "FONGRUPO", "FONCODIGO"}, desde2025);
        // The only row closed with an empty text: both lists end right after FONCODIGO, so
        // whatever is appended must bring its own blank.
        linha(17, campos({"UG", "BALCO", "CODLO", "FORN_TIPO", "FORN_IDENT", "CODIF", "FONCODIGO"}), ug,
              {"FORN_IDENT", "CODIF", "FONCODIGO"}, ate2024, "");
        linha(18, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "CODIF"}), ug, {"FORN_IDENT", "CODIF"});
        // Takes the third character of CDCATEC: '123456' gives '3'. Grouping uses the same
        // expression, so categories alike in that character fall together.
        const ItemLista grupo = comAlias(QStringLiteral("SUBSTRING(CONDIA_TCE.CDCATEC FROM 3 FOR 1)"), "CATEC_GRUPO");
        // The range is half open: 7999 gives '1', 8000 and 8999 give '2', 9000 gives '1'. A null
        // FICHA_DES fails the test and also gives '1'. The column carries no table name, so the
        // query must have just one FICHA_DES in reach.
        const ItemLista recurso = comAlias(
            QStringLiteral("CASE WHEN FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN '2' ELSE '1' END"), "TIPO_RECURSO");
        linha(19, campos({"UG", "BALCO", "CODLO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "CDFUNCAO", "CDSUBFUNCAO",
                          "CDCATEC", "ANO_DOC", "NDOC"}),
              ug, {"FONINDUSO", "FONGRUPO", "FONCODIGO", "CDFUNCAO", "CDSUBFUNCAO", grupo, "ANO_DOC", "NDOC", recurso},
              desde2025);
        linha(19, campos({"UG", "BALCO", "CODLO", "FONCODIGO", "CDFUNCAO", "CDSUBFUNCAO", "CDCATEC", "ANO_DOC", "NDOC"}),
              ug, {"FONCODIGO", "CDFUNCAO", "CDSUBFUNCAO", grupo, "ANO_DOC", "NDOC", recurso}, ate2024);
        const QStringList convenio = campos({"UG", "BALCO", "ANO_CONV", "NUMCONV", "FORN_TIPO", "FORN_IDENT"});
        linha(20, convenio, ug, {"ANO_CONV", "NUMCONV", nome});
        t.como(21, 20);
        // Same field names as type 20, but the name falls back to the agreement party's in DF_CONC
        // when the supplier has none.
        linha(22, convenio, ug,
              {"ANO_CONV", "NUMCONV", comAlias(QStringLiteral("COALESCE(DESFOR.NOME, DF_CONC.NOME)"), "DESFOR_NOME")});
        t.como({23, 24, 25}, 20);
        linha(26, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}), ug, {"FORN_TIPO", "FORN_IDENT", nome});
        t.como(27, 26);
        linha(28, campos({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "CODLO", "NDOC"}), ug, {nome, "ANO_DOC", "NDOC"});
        t.como(29, 26);
        t.como(30, 15);
        // Unlike type 15, this selects and groups by the revenue name without CODRE, so codes that
        // share a name share a line.
        linha(31, campos({"UG", "BALCO", "CODRE"}), ug, {receita});
        t.como(32, 31);
        linha(33, campos({"UG", "BALCO", "CODLO", "CDPROGRAMA", "CDPROJATIV", "CDACAO"}), ug,
              {"CDPROGRAMA", "CDPROJATIV", "CDACAO"});
        return t;
    }();
    return t;
}

} // namespace

bool GetContaCorrenteAM(const RegrasPCASP& r, int Tipo, const QString& Modo, QVariant& Resultado)
{
    // The exercise is read on every request, whatever the type.
    r.exercicio();
    // One table serves all exercises; the ranges on the rows tell the years apart.
    return tabelaAM().responde(r, Tipo, Modo, Resultado);
}
