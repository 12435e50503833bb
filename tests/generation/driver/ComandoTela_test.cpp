#include "generation/ComandoTela.h"
#include "generation/TTela.h"

#include <gtest/gtest.h>

namespace {

// A control that records what the commands did to it.
class Recorder : public TelaControl {
public:
    explicit Recorder(QString n) : m_name(std::move(n)) {}
    QString name() const override { return m_name; }
    QString text() const override { return m_text; }
    void setText(const QString& t) override { m_text = t; }
    void setVisible(bool v) override { visible = v; }
    void setEnabled(bool e) override { enabled = e; }
    int percent() const override { return pct; }
    void setPercent(int p) override { pct = p; }
    void collapse() override { ++collapses; }
    void addItem(const QString& i) override { items << i; }
    void clearItems() override { items.clear(); }
    int currentIndex() const override { return index; }
    void setCurrentIndex(int i) override { index = i; }

    QString m_name;
    QString m_text;
    bool visible = true;
    bool enabled = true;
    int pct = 0;
    int collapses = 0;
    QStringList items;
    int index = -1;
};

} // namespace

TEST(ComandoTela, WordsAndFallbacks)
{
    TTela tela;
    Recorder split("RzSplitter1"), other("OutroDivisor"), botao("btnGeraArq"), edit("edUnidade"), combo("cbo");
    tela.RzSplitter1 = &split;
    const ComandoTela cmd(tela);

    // Any word but the two of the splitter collapses the record's own splitter.
    cmd.ComandoDivisor("FECHAR", &other);
    EXPECT_EQ(split.collapses, 1);
    EXPECT_EQ(other.collapses, 0);
    EXPECT_FALSE(cmd.ComandoDivisor("FECHAR", &other).isValid());
    cmd.ComandoDivisor("MOSTRAR", &split, 40);
    EXPECT_EQ(cmd.ComandoDivisor("PEGAR_PORCENTAGEM", &split).toInt(), 40);

    // Buttons: an unknown word sets the visibility.
    cmd.ComandoBotao("MOSTRAR", &botao, false);
    EXPECT_FALSE(botao.visible);
    cmd.ComandoBotao("ATIVAR", &botao, false);
    EXPECT_FALSE(botao.enabled);
    cmd.ComandoBotao("TEXTO", &botao, QStringLiteral("Gerar"));
    EXPECT_EQ(botao.m_text, "Gerar");

    // Words are compared exactly, case included: "texto" is not "TEXTO".
    cmd.ComandoBotao("texto", &botao, true);
    EXPECT_EQ(botao.m_text, "Gerar");
    EXPECT_TRUE(botao.visible);

    // Edits: any other word, the empty one included, sets the text.
    cmd.ComandoEdit(QString(), &edit, QStringLiteral(" 12 "));
    EXPECT_EQ(cmd.ComandoEdit("PEGAR_TEXTO", &edit).toString(), "12");

    // Combos.
    cmd.ComandoCombo("INSERIR_ITEM", &combo, QStringLiteral("A"));
    cmd.ComandoCombo("INICIAR", &combo);
    EXPECT_EQ(combo.items, QStringList{"TODOS"});
    EXPECT_EQ(cmd.ComandoCombo("PEGA_INDEX", &combo).toInt(), 0);
    EXPECT_EQ(cmd.ComandoCombo("NADA", &combo), QVariant(QString()));

    // An empty reference does nothing and reads nothing.
    EXPECT_FALSE(cmd.ComandoCheck("PEGA_CHECK", nullptr).isValid());
    cmd.ComandoBotao("CLICK", nullptr);
    cmd.ComandoMemo("ADICIONAR", nullptr, QStringLiteral("x"));

    MemoLines memo;
    cmd.ComandoMemo("ADICIONAR", &memo, QStringLiteral("linha"));
    cmd.ComandoMemo("ADICIONAR", &memo, QString());
    EXPECT_EQ(memo.lines(), (QStringList{"linha", ""}));
    cmd.ComandoMemo("LIMPAR", &memo);
    EXPECT_TRUE(memo.lines().isEmpty());
}

TEST(ComandoTela, TypedCallsDoWhatTheirWordDoesOnTheirKindOfControl)
{
    TTela tela;
    Recorder split("RzSplitter1"), other("OutroDivisor"), botao("btnGeraArq"), edit("edUnidade"), combo("cbo"),
        data("DATA");
    tela.RzSplitter1 = &split;
    const ComandoTela cmd(tela);

    // "HABILITAR" on a button shows or hides it and leaves it enabled;
    // "ATIVAR" enables it and leaves it shown.
    cmd.showButton(&botao, false);
    EXPECT_FALSE(botao.visible);
    EXPECT_TRUE(botao.enabled);
    cmd.showButton(&botao, true);
    cmd.enableButton(&botao, false);
    EXPECT_TRUE(botao.visible);
    EXPECT_FALSE(botao.enabled);

    // "HABILITAR" on a combo or a date edit enables it; it stays shown.
    cmd.enableCombo(&combo, false);
    cmd.enableDate(&data, false);
    EXPECT_FALSE(combo.enabled);
    EXPECT_FALSE(data.enabled);
    EXPECT_TRUE(combo.visible);
    EXPECT_TRUE(data.visible);

    // Reading an edit's text leaves it as it was ("PEGA_TEXTO", the combo's
    // word, would have emptied it).
    cmd.setEditText(&edit, QStringLiteral(" 201001 "));
    EXPECT_EQ(cmd.editText(&edit), "201001");
    EXPECT_EQ(edit.m_text, " 201001 ");

    // Combos: the selected item, -1 for none and for an empty reference.
    EXPECT_EQ(cmd.comboIndex(&combo), -1);
    cmd.setComboIndex(&combo, 3);
    EXPECT_EQ(cmd.comboIndex(&combo), 3);
    EXPECT_EQ(cmd.comboIndex(nullptr), -1);

    // Splitters: collapsing reaches the record's own splitter whatever is
    // passed; the percentage reads -1 for an empty reference.
    cmd.collapseErrorPane(&other);
    EXPECT_EQ(split.collapses, 1);
    EXPECT_EQ(other.collapses, 0);
    cmd.setSplitterPercent(&split, 60);
    EXPECT_EQ(cmd.splitterPercent(&split), 60);
    EXPECT_EQ(cmd.splitterPercent(nullptr), -1);

    MemoLines memo;
    cmd.addMemoLine(&memo, QStringLiteral("V004"));
    EXPECT_EQ(memo.lines(), QStringList{"V004"});
    cmd.clearMemo(&memo);
    EXPECT_TRUE(memo.lines().isEmpty());
}

TEST(TTela, RecordOrderGrowsWithTheBoxes)
{
    TTela t;
    Recorder c("x");
    t.fill(53, [&c](const QString&) { return &c; });
    const auto f = t.fields();
    ASSERT_EQ(f.size(), 95u);
    EXPECT_EQ(f[26].first, "ch0");
    EXPECT_EQ(f[27].first, "ch1");
    EXPECT_EQ(f[28].first, "BtnFecharSelecao");
    EXPECT_EQ(f[33].first, "ch2");
    EXPECT_EQ(f[84].first, "lststatus");
    EXPECT_EQ(f[94].first, "pgLog");
    // References without a counterpart stay empty even when the window has
    // a control of that name.
    EXPECT_EQ(t.btnabrir, nullptr);
    EXPECT_EQ(t.pgcontrol, nullptr);
    t.fill(44, [&c](const QString&) { return &c; });
    EXPECT_EQ(t.fields().size(), 86u);
    EXPECT_EQ(t.box(44), nullptr);
}
