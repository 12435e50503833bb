/*
 * Checks that the control with the focus takes the focus colour and gets its own look back when
 * the focus moves on. One TEvFocusColor follows the focus through the whole application, into
 * other windows too, and names the control it holds in coloredControl(), which is null when the
 * focused one is not to be coloured. Tests move the focus and then compare palettes, or pixels
 * where the painting itself matters. Each starts with the focus on a button, which is not coloured
 * by default.
 */
#include "ControlsTestSupport.h"

#include "controls/TEvDateEdit.h"
#include "controls/TEvFocusColor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

// Asks for the active group by name, so the answer is the same whether or not the window is active
// at that moment.
QColor baseOf(const QWidget* w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}

// A window with the kinds of control the colouring knows, and a focus
// colour as the main window sets it up.
struct FocusWindow {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QLineEdit* tagged = new QLineEdit(&window);
    QPlainTextEdit* memo = new QPlainTextEdit(&window);
    QComboBox* combo = new QComboBox(&window);
    QComboBox* editableCombo = new QComboBox(&window);
    QListWidget* list = new QListWidget(&window);
    QTreeWidget* tree = new QTreeWidget(&window);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &window);
    // Declared after the window, so it is destroyed first, while the controls it may have coloured
    // still exist.
    std::unique_ptr<TEvFocusColor> focus = std::make_unique<TEvFocusColor>();
    QColor plain;

    FocusWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{edit, tagged, memo, combo, editableCombo, list, tree, button})
            layout->addWidget(w);
        tagged->setProperty("tag", 99);
        editableCombo->setEditable(true);
        focus->setColor(kMoneyGreen);
        focus->setChangeFont(false);
        focus->setSkipTag(99);
        EXPECT_TRUE(showActive(window));
        // Must come before `plain` is read: with the focus on the button the edit is uncoloured,
        // and its base is the one to compare with later.
        button->setFocus();
        plain = baseOf(edit);
    }
};

TEST(FocusColor, ColoursTheFocusedControlAndRestoresItAfter)
{
    FocusWindow w;
    EXPECT_NE(w.plain, kMoneyGreen);
    w.edit->setFocus();
    EXPECT_EQ(baseOf(w.edit), kMoneyGreen);
    EXPECT_EQ(w.focus->coloredControl(), w.edit);
    const QImage shot = grabImage(w.edit, QStringLiteral("focus-edit"));
    // The edit is empty, so its middle pixel is background and not text.
    EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), kMoneyGreen);
    w.button->setFocus();
    EXPECT_EQ(baseOf(w.edit), w.plain);
    // Restoring removes the control's own palette instead of setting a copy of the old colours, so
    // later changes to the inherited palette still reach it.
    EXPECT_FALSE(w.edit->testAttribute(Qt::WA_SetPalette)); // back to the inherited palette
    EXPECT_EQ(w.focus->coloredControl(), nullptr);            // a button is not coloured
}

TEST(FocusColor, EachKnownKindIsColouredWhenChosen)
{
    FocusWindow w;
    struct Case {
        QWidget* focusTarget;
        QWidget* coloured;
    };
    // In an editable combo box the focus goes to the inner line edit, but the combo box around it
    // is the one coloured.
    const Case cases[] = {
        {w.edit, w.edit},
        {w.memo, w.memo},
        {w.combo, w.combo},
        {w.editableCombo->lineEdit(), w.editableCombo},
        {w.list, w.list},
    };
    for (const auto& c : cases) {
        c.focusTarget->setFocus();
        EXPECT_EQ(w.focus->coloredControl(), c.coloured) << c.coloured->metaObject()->className();
        EXPECT_EQ(baseOf(c.coloured), kMoneyGreen) << c.coloured->metaObject()->className();
    }
    // Tree views are not among the default kinds.
    w.tree->setFocus();
    EXPECT_EQ(w.focus->coloredControl(), nullptr);
    EXPECT_EQ(baseOf(w.list), w.plain);
    w.focus->setControls(TEvFocusColor::DefaultControls | TEvFocusColor::fcTreeView);
    // The tree already has the focus, and setting it again would change nothing; passing through
    // the edit brings a new focus change under the new kinds.
    w.edit->setFocus();
    w.tree->setFocus();
    EXPECT_EQ(w.focus->coloredControl(), w.tree);
    // A kind left out is not coloured, even when its class is listed as special.
    w.focus->setControls(TEvFocusColor::fcMemo);
    w.focus->setSpecialControls({QStringLiteral("qlineedit"), QStringLiteral("QPushButton")});
    w.edit->setFocus();
    EXPECT_EQ(w.focus->coloredControl(), nullptr);
    w.button->setFocus();
    EXPECT_EQ(w.focus->coloredControl(), w.button); // special control, by class name
}

TEST(FocusColor, SkipTagLeavesTaggedControlsAlone)
{
    FocusWindow w;
    w.edit->setFocus();
    w.tagged->setFocus();
    EXPECT_EQ(baseOf(w.edit), w.plain); // the previous one is still restored
    EXPECT_EQ(baseOf(w.tagged), w.plain);
    // A skipped control releases the earlier one without taking its place.
    EXPECT_EQ(w.focus->coloredControl(), nullptr);
    // With SkipTag 0 nothing is skipped, a tag of 0 included.
    w.focus->setSkipTag(0);
    w.edit->setFocus();
    EXPECT_EQ(baseOf(w.edit), kMoneyGreen);
}

TEST(FocusColor, HandlerCanVetoAndSettingsApplyAtOnce)
{
    FocusWindow w;
    bool veto = true;
    // The handler decides through its reference argument at each focus change. It reads `veto` by
    // reference, so turning it off counts from the next change on.
    w.focus->setOnChangeControl([&](TEvFocusColor*, QWidget*, bool& change) { change = !veto; });
    w.edit->setFocus();
    EXPECT_EQ(baseOf(w.edit), w.plain);
    veto = false;
    w.memo->setFocus();
    EXPECT_EQ(baseOf(w.memo), kMoneyGreen);
    w.focus->setOnChangeControl(nullptr);

    const QColor yellow(0xFF, 0xFF, 0xE1);
    // The memo keeps the focus from here on, so the new settings must reach it without a focus
    // change.
    w.focus->setColor(yellow);
    EXPECT_EQ(baseOf(w.memo), yellow);

    w.focus->setChangeFont(true);
    QFont big = w.memo->font();
    big.setPixelSize(23);
    w.focus->setFont(big);
    EXPECT_EQ(w.memo->font().pixelSize(), 23);
    w.focus->setChangeColor(false);
    w.focus->setChangeFont(false);
    EXPECT_EQ(baseOf(w.memo), w.plain);
    EXPECT_NE(w.memo->font().pixelSize(), 23);
    // With both colour and font off there is nothing to apply, so the control is let go although
    // it still has the focus.
    EXPECT_EQ(w.focus->coloredControl(), nullptr);
}

TEST(FocusColor, MovingToAnotherWindowRestoresTheFirst)
{
    FocusWindow w;
    w.edit->setFocus();
    // Declared after `w`, so it is destroyed while the focus colour that holds its edit still
    // exists.
    QWidget second;
    auto* other = new QLineEdit(&second);
    (new QHBoxLayout(&second))->addWidget(other);
    ASSERT_TRUE(showActive(second));
    other->setFocus();
    EXPECT_EQ(baseOf(w.edit), w.plain);
    EXPECT_EQ(w.focus->coloredControl(), other);
}

TEST(FocusColor, ADestroyedControlIsForgotten)
{
    FocusWindow w;
    auto* doomed = new QLineEdit(&w.window);
    // A child added to a window already on screen stays hidden until shown, and a hidden control
    // cannot take the focus.
    doomed->show();
    doomed->setFocus();
    EXPECT_EQ(w.focus->coloredControl(), doomed);
    // Deleted while it is coloured and focused; the next focus change must not try to restore it.
    delete doomed;
    EXPECT_EQ(w.focus->coloredControl(), nullptr);
    w.edit->setFocus();
    EXPECT_EQ(baseOf(w.edit), kMoneyGreen);
}

TEST(FocusColor, AFocusedDateEditIsGreenWhileTypingAndAfterAssignment)
{
    FocusWindow w;
    auto* date = new TEvDateEdit(&w.window);
    date->show();
    date->setFocus();
    typeText(date, QStringLiteral("0503"));
    QImage shot = grabImage(date, QStringLiteral("focus-date-edit"));
    // Six pixels from the right edge lies beyond the short text, so the background is what is
    // read.
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 6, shot.height() / 2)), kMoneyGreen);
    date->setDate(QDate(2026, 3, 5));
    // The picture is a copy of the earlier painting, so a new one is needed to see whether the
    // assignment kept the colour.
    shot = date->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 6, shot.height() / 2)), kMoneyGreen);
}

} // namespace
