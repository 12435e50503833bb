/*
 * Checks which codes the list builders choose for a fund, kind of entry, function, revenue nature
 * and selector, and what the components hold once they are filled. Two tests call MontaListaCO and
 * MontaListaCO2022 on tables of cases; the third goes through PreencheListaCO and
 * PreencheListaCO2022 with combo models, grids and text lists. The rules come from regras, which
 * fills a plain struct without touching the fixture's databases.
 */
#include "PlanoFixture.h"
#include "pcasp/ComponentesLista.h"
#include "pcasp/ListaCO.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// The literal is UTF-8, so it has to be read with QString::fromUtf8; QLatin1String would turn the
// ã into two characters and the comparison would fail.
const char* const NAO = "0000-Não se Aplica";
// Kept apart from ESTADO because the 2025 cases expect 3130 and 3140 between the two lists. Lists
// are compared position by position, so the order here is part of what is checked.
const QStringList UNIAO = {"3110", "3111", "3120", "3121"};
const QStringList ESTADO = {"3210", "3211", "3220", "3221"};
const QStringList PROPAG = {"2301", "2302", "2303", "2304", "2305", "2306", "2307", "2308", "2309"};
// All ten codes, as the 2022 list gives them for selector 8. MontaListaCO, with the same fund and
// selector, is expected to give only 1111 and 1121 of these.
const QStringList CAPITALIZACAO_10 = {"1111", "1121", "1122", "1123", "1124", "1125", "1131", "1132", "1141", "1151"};
const QStringList REPARTICAO_10 = {"2111", "2121", "2122", "2123", "2124", "2125", "2131", "2132", "2141", "2151"};

// Lets a single code stand in front of a list, which Qt's own operator+ cannot do because it needs
// a list on the left. In "0" + UNIAO + ESTADO this one runs first and gives a list, and Qt joins
// the rest.
QStringList operator+(const char* a, const QStringList& b)
{
    return QStringList{QLatin1String(a)} + b;
}

// One call of MontaListaCO and its expected result. The texts are passed on through QLatin1String,
// so the inputs of a case must stay plain ASCII.
struct CasoLista {
    const char* estado;
    const char* ano;
    const char* fonte;
    const char* tipo;
    const char* funcao;
    const char* natureza;
    int seletor;
    // Order and repeats count: the 1.540.0000 case expects 1070 twice.
    QStringList codigos;
    // Not the same as a list with something in it: for fund 1.660.0000 PB expects the single code
    // "0" and still false, while MS expects "0" and 3110 and true.
    bool achou;
};

} // namespace

// Many rows differ from a neighbour in one input, so a failing row points to the condition that
// decides. Fund 1.722.0000 for an expense gives nothing in 2024 and the nine PROPAG codes in 2025.
TEST(ListaCO, CodigosPorFonteENatureza)
{
    const CasoLista casos[] = {
        // Before 2022 the first rule that holds decides.
        {"PB", "2021", "1.410.0000", "R", "", "", 0, {"1111", "1121", "1123", "0"}, true},
        {"PB", "2021", "1.975.0000", "R", "", "", 0, {}, false},
        {"PB", "2021", "1.500.0000", "D", "", "", 0, {"0", "3110", "3120"}, true},
        {"RS", "2021", "1.200.0000", "R", "", "", 0, {"0", "3110", "3120"}, true},
        {"PB", "2021", "1.550", "D", "", "", 0, {"3110"}, true},
        // Expense entries from 2022.
        {"PB", "2024", "1.500.0000", "D", "12", "", 0, {"0", "1001", "1010"}, true},
        {"PB", "2024", "1.500.0000", "D", "12", "", 8,
         {"0", "1001", "1010", "1111", "1121", "2111", "2121"}, true},
        {"PB", "2024", "1.722.0000", "D", "", "", 0, {}, false},
        {"PB", "2025", "1.722.0000", "D", "", "", 0, PROPAG, true},
        {"PB", "2024", "1.999.0000", "D", "", "", 0, "0" + UNIAO + ESTADO, true},
        {"PB", "2025", "1.999.0000", "D", "", "", 0, "0" + UNIAO + QStringList{"3130", "3140"} + ESTADO, true},
        {"PB", "2024", "1.500", "D", "10.301", "", 0, {"0", "1002", "1010"}, true},
        {"PB", "2026", "1.546", "D", "", "", 0, {"0", "1071", "1072"}, true},
        // Revenue entries from 2022.
        {"PB", "2025", "1.540.0000", "R", "", "1.3.2.1.00.1.1", 0, {"0", "1070", "1070"}, true},
        {"PB", "2025", "1.802.0000", "R", "", "9.9.9", 0, {"0", "2211", "1111", "1121", "2111", "2121"}, true},
        {"PB", "2025", "1.804.0000", "R", "", "9.9.9", 0, {"0", "1111", "1121", "2111", "2121"}, true},
        {"PB", "2025", "1.800.0000", "R", "", "9.9.9", 0, {"0", "2211", "1111", "1121"}, true},
        {"PB", "2024", "1.800.0000", "R", "", "9.9.9", 0, {"0", "1111", "1121"}, true},
        {"PB", "2024", "1.500.0000", "R", "", "1.1.1.2.50.0.1", 0, {"0", "1001", "1002", "1010"}, true},
        {"PB", "2024", "1.706.0000", "R", "", "1.3.2.1.01.0.1", 0, "0" + QStringList{"3101"} + UNIAO + ESTADO, true},
        {"MS", "2024", "1.660.0000", "R", "", "1.9.2.2.99.0.1", 0, {"0", "3110"}, true},
        {"PB", "2024", "1.660.0000", "R", "", "1.9.2.2.99.0.1", 0, {"0"}, false},
        // Any other kind of entry from 2022: nothing.
        {"PB", "2024", "1.500.0000", " ", "12", "", 0, {}, false},
    };
    for (const CasoLista& c : casos) {
        // The state goes into all four state fields of the rules, so these cases cannot tell which
        // of them a rule reads.
        const RegrasPCASP r = regras(QLatin1String(c.estado), QLatin1String(c.ano));
        const ListaCO l = MontaListaCO(r, QLatin1String(c.fonte), QLatin1String(c.tipo), QLatin1String(c.funcao),
                                       QLatin1String(c.natureza), c.seletor);
        EXPECT_EQ(l.codigos, c.codigos) << c.estado << " " << c.ano << " " << c.fonte << " " << c.tipo;
        EXPECT_EQ(l.achou, c.achou) << c.estado << " " << c.ano << " " << c.fonte << " " << c.tipo;
        // Stops the test on a mismatch, because the loop below indexes both lists with the same
        // position.
        ASSERT_EQ(l.itens.size(), l.codigos.size());
        // The text of code "0" is compared whole, since a prefix check on "0" would accept any
        // text that starts with a zero.
        for (int i = 0; i < l.itens.size(); ++i)
            EXPECT_TRUE(l.codigos[i] == "0" ? l.itens[i] == QString::fromUtf8(NAO) : l.itens[i].startsWith(l.codigos[i]));
    }
    // The texts of the codes as the court has them, the older pension texts
    // before 2022 and the revenue text of 3211 with blanks by its hyphen.
    const ListaCO antigo = MontaListaCO(regras("PB", "2021"), "1.420", "R", "", "", 0);
    // value() gives an empty text when the list is too short, so a missing item fails the check
    // instead of reading past the end.
    EXPECT_EQ(antigo.itens.value(2), "2123-Plano Financeiro - Tribunal de Contas dos Municípios");
    const ListaCO receita = MontaListaCO(regras("PB", "2024"), "1.706", "R", "", "1.3.2.1.01.0.1", 0);
    // contains() needs an item equal to the whole text, so this check and the expense one below
    // fail if both kinds of entry share one text for 3211.
    EXPECT_TRUE(receita.itens.contains("3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública"));
    const ListaCO despesa = MontaListaCO(regras("PB", "2024"), "1.999", "D", "", "", 0);
    EXPECT_TRUE(despesa.itens.contains("3211-Transf.Estados Emenda Parlam. individual-Calamidade Pública"));
    const ListaCO propag = MontaListaCO(regras("PB", "2025"), "1.722", "D", "", "", 0);
    // Position 3 is 2304 because this list has no "0" in front. The blank at the end belongs to
    // the expected text.
    EXPECT_EQ(propag.itens.value(3), "2304-Identificação dos investimentos em adaptação às mudanças climáticas – Propag ");
}

// This builder takes only the exercise, the fund and the selector. Its PROPAG codes are expected
// for 2026 and not yet for 2025, unlike those of MontaListaCO, and a fund without codes in 2025
// gives "0" with false, where 2021 gives an empty list.
TEST(ListaCO, CodigosSoPelaFonteDe2022)
{
    const struct {
        const char* ano;
        const char* fonte;
        int seletor;
        QStringList codigos;
        bool achou;
    } casos[] = {
        {"2021", "1.500", 0, {}, false},
        {"2025", "1.722", 0, {"0"}, false},
        {"2026", "1.722", 0, "0" + PROPAG, true},
        {"2024", "1.500", 8, QStringList{"0", "1010", "1001", "1002"} + CAPITALIZACAO_10 + REPARTICAO_10, true},
        {"2024", "1.545", 0, "0" + UNIAO + ESTADO, true},
        {"2025", "1.545", 0, QStringList{"0", "5001"} + UNIAO + QStringList{"3130", "3140"} + ESTADO, true},
        {"2025", "1.802", 0, {"0", "2211"}, true},
    };
    for (const auto& c : casos) {
        const ListaCO l = MontaListaCO2022(regras("PB", QLatin1String(c.ano)), QLatin1String(c.fonte), c.seletor);
        EXPECT_EQ(l.codigos, c.codigos) << c.ano << " " << c.fonte;
        EXPECT_EQ(l.achou, c.achou) << c.ano << " " << c.fonte;
    }
    const ListaCO l = MontaListaCO2022(regras("PB", "2024"), "1.500", 8);
    // Position 7 is 1123: "0", 1010, 1001 and 1002 take positions 0 to 3, then 1111, 1121 and 1122
    // take 4 to 6.
    EXPECT_EQ(l.itens.value(7), "1123-Benefícios previdenciários - Tribunal de Contas dos Municípios – Fundo em "
                                "Capitalização (Plano Previdenciário)");
}

// The same combo model serves several calls, so each check depends on what the call before it left
// there; keep the order of the blocks.
TEST(ListaCO, PreencheOsComponentes)
{
    const RegrasPCASP r = regras("PB", "2024");
    // A combo box with codes, shown by a real combo box.
    CodeComboModel combo;
    EXPECT_TRUE(PreencheListaCO(r, &combo, "1.500.0000", "D", "12", "", 0));
    EXPECT_EQ(combo.codigos(), (QStringList{"0", "1001", "1010"}));
    // A widget, so a QApplication must exist by now. It is declared after its model and is
    // therefore destroyed before it.
    QComboBox caixa;
    caixa.setModel(&combo);
    caixa.setCurrentIndex(1);
    // currentData() reads the user role and currentText() the display role, so the model has to
    // give the code under one and the text under the other.
    EXPECT_EQ(caixa.currentData().toString(), "1001");
    EXPECT_TRUE(caixa.currentText().startsWith("1001-Identificação"));
    // A revenue entry whose only item is "not applicable": false, one item.
    EXPECT_FALSE(PreencheListaCO(r, &combo, "1.660", "R", "", "1.9.2.2.99.0.1", 0));
    EXPECT_EQ(combo.codigos(), QStringList{"0"});
    // An unknown kind of entry empties it; a blank fund leaves it as it is.
    EXPECT_FALSE(PreencheListaCO(r, &combo, "1.500", "X", "12", "", 0));
    EXPECT_EQ(combo.rowCount(), 0);
    // Texts come first, then codes. This marker row tells "left as it was" from "emptied" in the
    // two refusals that follow.
    combo.substitui({"x"}, {"9"});
    EXPECT_FALSE(PreencheListaCO(r, &combo, " . ", "D", "12", "", 0));
    EXPECT_EQ(combo.codigos(), QStringList{"9"});
    // An exercise that is not a number: false, nothing raised, untouched.
    EXPECT_FALSE(PreencheListaCO(regras("PB", "20X5"), &combo, "1.500", "D", "12", "", 0));
    EXPECT_EQ(combo.codigos(), QStringList{"9"});
    // A grid: the first CO column gets the texts.
    GridColumns grade;
    // Two columns could take the list. The first is in lower case and must still be found, and the
    // second must then stay without choices.
    grade.colunas = {{"FICHA", {}}, {"desc_compfr_stn", {}}, {"COMPFR_STN", {}}};
    PreencheListaCO(r, &grade, "1.500", "D", "12", "", 0);
    EXPECT_EQ(grade.colunas[1].escolhas.size(), 3);
    EXPECT_TRUE(grade.colunas[2].escolhas.isEmpty());
    // A list of texts gets the codes.
    TextList textos;
    PreencheListaCO(r, &textos, "1.500", "D", "12", "", 0);
    EXPECT_EQ(textos.textos, (QStringList{"0", "1001", "1010"}));
    // The 2022 list: combo boxes and a grid's COMPFR_STN column, not a list
    // of texts nor a description column.
    ComboItemsModel itens;
    // False although the list is filled: the fund has no codes, and the "not applicable" item is
    // shown alone.
    EXPECT_FALSE(PreencheListaCO2022(r, &itens, "1.722", 0));
    EXPECT_EQ(itens.stringList(), QStringList{QString::fromUtf8(NAO)});
    TextList intocada;
    intocada.textos = {"a"};
    PreencheListaCO2022(r, &intocada, "1.500", 0);
    EXPECT_EQ(intocada.textos, QStringList{"a"});
    GridColumns descricao;
    // The same description column that PreencheListaCO fills above; here it must be passed over.
    descricao.colunas = {{"DESC_COMPFR_STN", {}}};
    PreencheListaCO2022(r, &descricao, "1.500", 0);
    EXPECT_TRUE(descricao.colunas[0].escolhas.isEmpty());
    // Before 2022 the 2022 list empties the component.
    CodeComboModel antes;
    // Without a row put in first, a row count of zero would not prove that the call empties the
    // model.
    antes.substitui({"x"}, {"9"});
    EXPECT_FALSE(PreencheListaCO2022(regras("PB", "2021"), &antes, "1.500", 0));
    EXPECT_EQ(antes.rowCount(), 0);
}
