/*
 * Paints real controls with the application-wide flat style and compares single pixels of the
 * grabbed images with the style's colour table or with literal colours. Most tests build a Stage,
 * add controls at a fixed size, show the window, put a control into one state, grab it and sample
 * known points. The style and its colour table are shared by the whole program, so a test that
 * changes the table has to restore it. State set by hand (hover, down, focus, checked) is undone
 * before the next state is sampled, because the same control is reused. Images go through
 * grabImage under a name when they are also worth looking at, and through a plain grab otherwise.
 */
#include "ControlsTestSupport.h"

#include "controls/FlatPainters.h"
#include "controls/LookAndFeel.h"
#include "controls/TEvFocusColor.h"
#include "controls/TEvXPStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using FlatPainters::bgr;

namespace {

// The application style, installed once for this program (as main() does).
TEvXPStyle* appStyle()
{
    // The cast gives null while another class of style is installed, so the first call installs
    // ours and later calls get the same object back. QApplication::setStyle takes ownership, so
    // callers must not delete the result.
    if (auto* installed = qobject_cast<TEvXPStyle*>(QApplication::style()))
        return installed;
    auto* style = new TEvXPStyle();
    // 99 is the value the tagged tests put in a control's "tag" property to opt out of the flat
    // look; the two must stay equal.
    style->setSkipTag(99);
    QApplication::setStyle(style);
    return style;
}

QColor col(TEvXPStyle::ColorId id)
{
    return TEvXPStyle::color(id);
}

// Coordinates are image pixels, so they match widget coordinates when the grab has a device pixel
// ratio of 1. Building the colour from the pixel value drops alpha, which lets the result compare
// equal to an opaque colour.
QColor at(const QImage& img, int x, int y)
{
    return QColor(img.pixel(x, y));
}

// For points inside gradients: each component within `tolerance`.
bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    // The limit is inclusive and applies to each component by itself: with the default 12, a red
    // of 100 matches 112 but not 113. Alpha is not compared.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// One control kind in a window of its own, at a fixed size.
struct Stage {
    // Must stay the first member: members are initialised in declaration order, and the layout and
    // the focus sink are both built on its address. As the parent it also deletes them and the
    // added controls when the Stage ends.
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    // A place to park the focus, so that the control under test can be painted without it.
    QLineEdit* focusSink = new QLineEdit(&window);

    Stage()
    {
        appStyle();
        layout->addWidget(focusSink);
    }
    // Hands the control back with its own type, so creation and insertion fit in one expression.
    // The layout reparents it to the window, which then owns it. The fixed size is what makes
    // literal coordinates valid: a button 30 high has rows 0 to 29, so row 28 lies just inside its
    // bottom border.
    template <typename W>
    W* add(W* w, QSize size)
    {
        w->setFixedSize(size);
        layout->addWidget(w);
        return w;
    }
    // Call this after the controls are added. A window that fails to become active is recorded as
    // a failure but does not stop the test, so later focus checks may fail with it.
    void show()
    {
        EXPECT_TRUE(showActive(window));
        focusSink->setFocus();
    }
};

// Sets just the attribute that underMouse() reads and that style options take their hover state
// from; no enter or leave event is sent. It stays set until switched off by hand. The real pointer
// path has its own test below.
void hover(QWidget* w, bool on)
{
    w->setAttribute(Qt::WA_UnderMouse, on);
}

// The colour table belongs to the class and not to one style object, so the change made here would
// show in other tests if resetColors() did not put the defaults back.
TEST(FlatStyle, InstalledStyleAndItsColourTable)
{
    TEvXPStyle* s = appStyle();
    EXPECT_EQ(QApplication::style(), s);
    // Colours are kept as the host platform stores them (blue-green-red).
    EXPECT_EQ(col(TEvXPStyle::clEditBorder), QColor(0x75, 0x9D, 0xC3));
    EXPECT_EQ(col(TEvXPStyle::clProgressBar), QColor(0x16, 0xAB, 0x0B));
    EXPECT_EQ(TEvXPStyle::colorName(TEvXPStyle::clGridHeaderSelected), QStringLiteral("clGridHeaderSelected"));
    TEvXPStyle::changeColor(QStringLiteral("clEditBorder"), Qt::red);
    TEvXPStyle::changeColor(QStringLiteral("cleditborder"), Qt::blue); // exact names only
    EXPECT_EQ(col(TEvXPStyle::clEditBorder), QColor(Qt::red));
    TEvXPStyle::resetColors();
    EXPECT_EQ(col(TEvXPStyle::clEditBorder), QColor(0x75, 0x9D, 0xC3));
}

// Samples the outer ring (column 0, and 119 as the last of 120 columns) and the inner ring (column
// 1) separately: the outer one keeps its colour when focused or disabled, while the inner one
// follows the field's background.
TEST(FlatStyle, EditBorderInEveryState)
{
    Stage s;
    auto* edit = s.add(new QLineEdit(QStringLiteral("texto")), QSize(120, 24));
    auto* list = s.add(new QListWidget(), QSize(120, 60));
    s.show();
    // Created before the edit gets the focus, so that it is there to see the focus arrive. Being
    // declared after the Stage, it is destroyed before the controls.
    TEvFocusColor focus;
    focus.setColor(bgr(0xC0DCC0));
    const QColor white(0xFF, 0xFF, 0xFF);
    QImage img = grabImage(edit, QStringLiteral("edit-normal"));
    EXPECT_EQ(at(img, 0, 12), col(TEvXPStyle::clEditBorder));
    EXPECT_EQ(at(img, 1, 12), white);
    EXPECT_EQ(at(img, 119, 12), col(TEvXPStyle::clEditBorder));
    edit->setFocus();
    img = grabImage(edit, QStringLiteral("edit-focused"));
    EXPECT_EQ(at(img, 0, 12), col(TEvXPStyle::clEditBorder));
    EXPECT_EQ(at(img, 1, 12), bgr(0xC0DCC0)); // the inner ring takes the control's own colour
    s.focusSink->setFocus();
    edit->setEnabled(false);
    img = grabImage(edit, QStringLiteral("edit-disabled"));
    EXPECT_EQ(at(img, 0, 12), col(TEvXPStyle::clEditBorder));
    // Lists, trees and memos carry the same border.
    img = grabImage(list, QStringLiteral("list-normal"));
    EXPECT_EQ(at(img, 0, 30), col(TEvXPStyle::clEditBorder));
    EXPECT_EQ(at(img, 1, 30), white);
}

// One button is taken through its states in turn. Row 0 is the border, rows 1 and 28 are the top
// and bottom of the inner frame, and row 4 tells the pressed face from the resting one.
TEST(FlatStyle, PushButtonNormalHotPressedFocusedDisabled)
{
    Stage s;
    auto* button = s.add(new QPushButton(QStringLiteral("Gravar")), QSize(100, 30));
    s.show();
    const QColor white(0xFF, 0xFF, 0xFF);
    QImage img = grabImage(button, QStringLiteral("button-normal"));
    EXPECT_EQ(at(img, 50, 0), col(TEvXPStyle::clBtnBorder));
    EXPECT_EQ(at(img, 50, 1), white); // no frame at rest
    EXPECT_EQ(at(img, 50, 4), white); // white above the gradient
    // Column 3 keeps clear of the centred caption. Both points lie inside the gradient, where the
    // exact shade depends on the row, hence the tolerant comparison.
    EXPECT_TRUE(near(at(img, 3, 27), col(TEvXPStyle::clBtnFaceSilver))) << "the gradient ends silver";
    EXPECT_TRUE(near(at(img, 3, 8), col(TEvXPStyle::clBtnFaceLight))) << "and starts light";

    hover(button, true);
    img = grabImage(button, QStringLiteral("button-hot"));
    // The hot frame has different colours at top and bottom, so both ends are checked; the focus
    // frame further down is checked the same way with its own pair.
    EXPECT_EQ(at(img, 50, 1), bgr(0x95DDFE));
    EXPECT_EQ(at(img, 50, 28), bgr(0x0097E5));
    hover(button, false);

    // setDown() gives the pressed state without a mouse event or a click; it has to be taken back
    // by hand.
    button->setDown(true);
    img = grabImage(button, QStringLiteral("button-pressed"));
    EXPECT_EQ(at(img, 50, 4), col(TEvXPStyle::clBtnFaceSilver));
    button->setDown(false);

    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space); // space held: pressed look
    EXPECT_EQ(at(button->grab().toImage(), 50, 4), col(TEvXPStyle::clBtnFaceSilver));
    QTest::keyRelease(button, Qt::Key_Space);
    // The button still has the focus here, yet row 4 is white again: the focus frame does not
    // reach that far in.
    EXPECT_EQ(at(button->grab().toImage(), 50, 4), white);
    s.focusSink->setFocus();

    button->setFocus();
    img = grabImage(button, QStringLiteral("button-focused"));
    EXPECT_EQ(at(img, 50, 1), bgr(0xF6D4BC));
    EXPECT_EQ(at(img, 50, 28), bgr(0xEE8269));
    s.focusSink->setFocus();

    button->setEnabled(false);
    img = grabImage(button, QStringLiteral("button-disabled"));
    EXPECT_EQ(at(img, 50, 0), col(TEvXPStyle::clBtnBorder));
    EXPECT_EQ(at(img, 50, 1), white);
}

// Uses real mouse moves instead of hover(), so it also covers the hover attribute being set and
// cleared, and the repaint that follows.
TEST(FlatStyle, ThePointerEnteringAndLeavingLightsAButton)
{
    Stage s;
    auto* button = s.add(new QPushButton(QStringLiteral("Gravar")), QSize(100, 30));
    s.show();
    // The pointer starts over the sink, so that the next move really enters the button wherever
    // the pointer was before.
    QTest::mouseMove(s.focusSink, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(50, 15));
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->underMouse());
    EXPECT_EQ(at(button->grab().toImage(), 50, 1), bgr(0x95DDFE));
    QTest::mouseMove(s.focusSink, QPoint(5, 5));
    EXPECT_FALSE(button->underMouse());
    EXPECT_EQ(at(button->grab().toImage(), 50, 1), QColor(0xFF, 0xFF, 0xFF));
}

// While the edit has the focus, the default button wears the focus frame without being focused
// itself. Push buttons in a dialog are auto-default, so focusing the other one makes it the
// default and the first loses the frame.
TEST(FlatStyle, DefaultButtonShowsTheFocusFrameUntilAnotherButtonHasTheFocus)
{
    QDialog dialog;
    appStyle();
    auto* layout = new QHBoxLayout(&dialog);
    auto* edit = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* other = new QPushButton(QStringLiteral("Outro"), &dialog);
    layout->addWidget(edit);
    layout->addWidget(ok);
    layout->addWidget(other);
    ok->setFixedSize(80, 26);
    ok->setDefault(true);
    ASSERT_TRUE(showActive(dialog));
    edit->setFocus();
    EXPECT_EQ(at(ok->grab().toImage(), 40, 1), bgr(0xF6D4BC));
    other->setFocus();
    EXPECT_EQ(at(ok->grab().toImage(), 40, 1), QColor(0xFF, 0xFF, 0xFF));
}

// The indicator's place is asked of the style instead of assumed, and all samples are offsets from
// its top left corner (x, y).
TEST(FlatStyle, CheckBoxStates)
{
    Stage s;
    auto* box = s.add(new QCheckBox(QStringLiteral("Consolidado")), QSize(140, 20));
    s.show();
    QStyleOptionButton opt;
    opt.initFrom(box);
    const QRect ind = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
    const int x = ind.left();
    // The box is 13 pixels high and centred in the indicator rectangle: a rectangle 13 high gives
    // its own top, one 17 high gives top + 2. Offset 6 is then the middle of the box, offset 0 its
    // border and offset 1 its inner frame.
    const int y = ind.top() + (ind.height() - 13) / 2;
    QImage img = grabImage(box, QStringLiteral("check-normal"));
    EXPECT_EQ(at(img, x, y + 6), col(TEvXPStyle::clCheckBorder));
    EXPECT_EQ(at(img, x + 1, y + 6), bgr(0xD6DFE2)); // sunken frame at rest
    EXPECT_EQ(at(img, x + 6, y + 6), col(TEvXPStyle::clBtnFaceLight));

    hover(box, true);
    img = grabImage(box, QStringLiteral("check-hot"));
    EXPECT_EQ(at(img, x + 1, y + 6), bgr(0x95DDFE));
    box->setEnabled(false); // disabled under the pointer: no longer hot
    img = box->grab().toImage();
    EXPECT_EQ(at(img, x + 1, y + 6), QColor(0xFF, 0xFF, 0xFF));
    box->setEnabled(true);
    hover(box, false);

    // Space held down shows the pressed face until it comes up.
    box->setFocus();
    QTest::keyPress(box, Qt::Key_Space);
    img = grabImage(box, QStringLiteral("check-pressed"));
    EXPECT_EQ(at(img, x + 6, y + 6), col(TEvXPStyle::clBtnFaceShadow));
    QTest::keyRelease(box, Qt::Key_Space);
    EXPECT_TRUE(box->isChecked());
    // Releasing Space clicked the box and left it checked; it is cleared so that the next step
    // starts from a known state.
    box->setChecked(false);
    s.focusSink->setFocus();

    box->setChecked(true);
    img = grabImage(box, QStringLiteral("check-checked"));
    // A point of the check mark: 3 across and 5 down, counted from inside the 1-pixel border.
    EXPECT_EQ(at(img, x + 1 + 3, y + 1 + 5), bgr(0x21A121));

    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    img = grabImage(box, QStringLiteral("check-grayed"));
    EXPECT_EQ(at(img, x + 6, y + 6), col(TEvXPStyle::clCheckMarkGrayed));

    box->setCheckState(Qt::Checked);
    box->setEnabled(false);
    img = grabImage(box, QStringLiteral("check-disabled"));
    // When disabled, the border and the mark turn the same grey, so both points are expected to be
    // equal.
    EXPECT_EQ(at(img, x, y + 6), QColor(0xA0, 0xA0, 0xA0));
    EXPECT_EQ(at(img, x + 1 + 3, y + 1 + 5), QColor(0xA0, 0xA0, 0xA0));
}

TEST(FlatStyle, RadioButtonDot)
{
    Stage s;
    auto* radio = s.add(new QRadioButton(QStringLiteral("Mensal")), QSize(120, 20));
    s.show();
    QStyleOptionButton opt;
    opt.initFrom(radio);
    const QRect ind = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, radio);
    // Centre of a circle 14 pixels high, centred vertically like the check box: in a rectangle 14
    // high it is 6 below the top. The same point shows the face when unchecked and the dot when
    // checked.
    const QPoint c(ind.left() + 6, ind.top() + (ind.height() - 14) / 2 + 6);
    QImage img = grabImage(radio, QStringLiteral("radio-normal"));
    EXPECT_EQ(at(img, c.x(), c.y()), col(TEvXPStyle::clBtnFaceLight));
    radio->setChecked(true);
    img = grabImage(radio, QStringLiteral("radio-checked"));
    EXPECT_EQ(at(img, c.x(), c.y()), bgr(0x21A121));
}

TEST(FlatStyle, ComboBoxButtonNormalHotDisabledAndFocusColour)
{
    Stage s;
    auto* combo = s.add(new QComboBox(), QSize(150, 24));
    combo->addItems({QStringLiteral("01 - Janeiro"), QStringLiteral("02 - Fevereiro")});
    s.show();
    TEvFocusColor focus;
    focus.setColor(bgr(0xC0DCC0));
    // The drop-down button worked out by hand: inside a 2-pixel border at the right of a 150 x 24
    // control, so it starts at 150 - 2 - 17 = 131 and is 24 - 4 = 20 high. The face is then
    // sampled at (134, 5), and the button's inner frame at (132, 3).
    const QRect arrow(150 - 2 - 17, 2, 17, 20);
    const QPoint face(arrow.left() + 3, arrow.top() + 3);
    QImage img = grabImage(combo, QStringLiteral("combo-normal"));
    EXPECT_EQ(at(img, 0, 12), col(TEvXPStyle::clEditBorder));
    EXPECT_EQ(at(img, face.x(), face.y()), col(TEvXPStyle::clArrowBtnFace));
    EXPECT_EQ(at(img, arrow.left() + 1, arrow.top() + 1), bgr(0xFCD8C9)); // arrow frame at rest

    hover(combo, true); // a drop-down list lights its button wherever the pointer is
    img = grabImage(combo, QStringLiteral("combo-hot"));
    EXPECT_EQ(at(img, face.x(), face.y()), col(TEvXPStyle::clArrowBtnFaceLight));
    hover(combo, false);

    combo->setFocus();
    img = grabImage(combo, QStringLiteral("combo-focused"));
    // A point in the text part, left of the button, which takes the focus colour set above.
    EXPECT_EQ(at(img, 3, 3), bgr(0xC0DCC0));
    s.focusSink->setFocus();

    combo->setEnabled(false);
    img = grabImage(combo, QStringLiteral("combo-disabled"));
    EXPECT_EQ(at(img, face.x(), face.y()), col(TEvXPStyle::clArrowBtnFaceDisable));
    EXPECT_EQ(at(img, arrow.left(), arrow.top() + 8), col(TEvXPStyle::clArrowBtnBorderDisable));
}

TEST(FlatStyle, SpinBoxArrowButtons)
{
    Stage s;
    auto* spin = s.add(new QSpinBox(), QSize(80, 24));
    spin->setRange(0, 10);
    // A value in the middle of the range leaves both arrows enabled for the first picture; moving
    // to the maximum of 10 then disables the upper one.
    spin->setValue(5);
    s.show();
    // The option is filled by hand because the spin box's own initStyleOption() is protected. It
    // serves to locate the up button, and the painting does not use it.
    QStyleOptionSpinBox opt;
    opt.initFrom(spin);
    opt.subControls = QStyle::SC_All;
    opt.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, spin);
    QImage img = grabImage(spin, QStringLiteral("spin-normal"));
    EXPECT_EQ(at(img, 0, 12), col(TEvXPStyle::clEditBorder));
    EXPECT_EQ(at(img, up.left() + 3, up.top() + 3), col(TEvXPStyle::clArrowBtnFace));
    spin->setValue(10); // at the top the up button is disabled
    img = grabImage(spin, QStringLiteral("spin-top"));
    EXPECT_EQ(at(img, up.left() + 3, up.top() + 3), col(TEvXPStyle::clArrowBtnFaceDisable));
}

// Row 0 shows whether a border is drawn and the point (4, 12) whether there is a face. A flat
// button at rest must show the window's own background at both.
TEST(FlatStyle, FlatToolButtonShowsAFaceOnlyWhenHotOrDown)
{
    Stage s;
    auto* tool = s.add(new QToolButton(), QSize(40, 24));
    tool->setAutoRaise(true);
    tool->setCheckable(true);
    auto* plainTool = s.add(new QToolButton(), QSize(40, 24));
    s.show();
    const QColor back = s.window.palette().color(QPalette::Window);
    QImage img = grabImage(tool, QStringLiteral("tool-flat"));
    EXPECT_EQ(at(img, 20, 0), back);
    EXPECT_EQ(at(img, 4, 12), back);
    hover(tool, true);
    img = grabImage(tool, QStringLiteral("tool-hot"));
    EXPECT_EQ(at(img, 20, 0), col(TEvXPStyle::clBtnBorder));
    EXPECT_EQ(at(img, 4, 12), col(TEvXPStyle::clBtnFaceLight));
    hover(tool, false);
    tool->setChecked(true);
    img = grabImage(tool, QStringLiteral("tool-down"));
    EXPECT_EQ(at(img, 4, 12), col(TEvXPStyle::clBtnFaceShadow));
    EXPECT_EQ(at(img, 20, 0), col(TEvXPStyle::clBtnGrayText));
    // Unchecked before being disabled, since the down state would give it a face of its own.
    tool->setChecked(false);
    tool->setEnabled(false);
    img = tool->grab().toImage();
    EXPECT_EQ(at(img, 4, 12), back);
    // A button that is not flat always has its face and border.
    img = grabImage(plainTool, QStringLiteral("tool-plain"));
    EXPECT_EQ(at(img, 20, 0), col(TEvXPStyle::clBtnBorder));
    EXPECT_EQ(at(img, 1, 12), QColor(0xFF, 0xFF, 0xFF)); // raised frame
}

TEST(FlatStyle, GroupBoxProgressBarTabsAndStatusBar)
{
    Stage s;
    auto* group = s.add(new QGroupBox(QStringLiteral("Período")), QSize(160, 60));
    auto* progress = s.add(new QProgressBar(), QSize(160, 20));
    progress->setRange(0, 100);
    progress->setValue(50);
    // The percentage text would be drawn over the bar, so it is hidden to keep the sampled points
    // plain.
    progress->setTextVisible(false);
    auto* tabs = s.add(new QTabWidget(), QSize(200, 80));
    tabs->addTab(new QWidget(), QStringLiteral("Arquivos"));
    tabs->addTab(new QWidget(), QStringLiteral("Erros"));
    s.show();

    QImage img = grabImage(group, QStringLiteral("groupbox"));
    EXPECT_EQ(at(img, 1, 40), col(TEvXPStyle::clGroupBoxBorder));

    img = grabImage(progress, QStringLiteral("progress"));
    // At 50 of 100 the bar ends near column 80 of 160, so column 20 is well inside the filled part
    // and column 140 well outside it.
    EXPECT_EQ(at(img, 20, 10), col(TEvXPStyle::clProgressBar));
    EXPECT_EQ(at(img, 140, 10), col(TEvXPStyle::clProgressBackground));
    EXPECT_EQ(at(img, 80, 0), col(TEvXPStyle::clProgressBorder));

    img = grabImage(tabs, QStringLiteral("tabs"));
    // tabRect() is in the tab bar's coordinates while the image is of the whole tab widget; the
    // two agree as long as the bar sits at the widget's top left corner.
    const QRect active = tabs->tabBar()->tabRect(0);
    EXPECT_EQ(at(img, active.center().x(), active.top() + 1), bgr(0x3BB7F9));
    EXPECT_EQ(at(img, 100, 60), col(TEvXPStyle::clPageControlFace));
    const QRect inactive = tabs->tabBar()->tabRect(1);
    EXPECT_EQ(at(img, inactive.center().x(), inactive.top() + 2), col(TEvXPStyle::clPageControlTabBorder));

    QMainWindow main;
    main.statusBar()->addWidget(new QLabel(QStringLiteral("Versão 8")));
    main.resize(300, 120);
    ASSERT_TRUE(showActive(main));
    img = grabImage(main.statusBar(), QStringLiteral("statusbar"));
    EXPECT_EQ(at(img, 150, 0), col(TEvXPStyle::clStatusBarBorder));
}

TEST(FlatStyle, HeadersOfGridsAndLists)
{
    Stage s;
    auto* table = s.add(new QTableWidget(3, 2), QSize(220, 110));
    table->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome")});
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
    s.show();
    QHeaderView* header = table->horizontalHeader();
    const QImage img = grabImage(header, QStringLiteral("header"));
    const int h = header->height();
    // The middle of the second section, away from the first one, which is sorted and may carry the
    // sort arrow.
    const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    const QColor face = col(TEvXPStyle::clGridHeaderFace);
    // The header's lower edge fades upwards into the face: the row nearer the bottom is mixed with
    // 99 and the one above it with 66, so the two must differ.
    EXPECT_EQ(at(img, x, h - 2), FlatPainters::blendColor(face, col(TEvXPStyle::clGridHeaderBorder), 99));
    EXPECT_EQ(at(img, x, h - 3), FlatPainters::blendColor(face, col(TEvXPStyle::clGridHeaderBorder), 66));
    // Taken for the picture alone; no pixel of it is checked.
    grabImage(table, QStringLiteral("table"));
}

TEST(FlatStyle, MenusAreDrawnWithThePictureColumnAndSelection)
{
    appStyle();
    QMenu menu;
    menu.addAction(QStringLiteral("Gerar Arquivos"));
    QAction* checked = menu.addAction(QStringLiteral("Modo diário"));
    checked->setCheckable(true);
    checked->setChecked(true);
    menu.addSeparator();
    QAction* last = menu.addAction(QStringLiteral("Sair"));
    // Selects the last entry without a pointer, leaving the first one free to show the resting
    // look.
    menu.setActiveAction(last);
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QImage img = grabImage(&menu, QStringLiteral("menu"));
    const QRect first = menu.actionGeometry(menu.actions().at(0));
    // Offset 22 lies near the right edge of the picture column and offset 1 near its left edge.
    // Both are in a gradient and compared with tolerance, while offset 60 is past the column and
    // must match exactly.
    EXPECT_TRUE(near(at(img, first.left() + 22, first.center().y()), bgr(0xE4AD87)))
        << "the picture column shades towards its right edge";
    EXPECT_TRUE(near(at(img, first.left() + 1, first.center().y()), Qt::white));
    EXPECT_EQ(at(img, first.left() + 60, first.top() + 2), QColor(Qt::white));
    const QRect sel = menu.actionGeometry(last);
    // The selection has a border and a fill: its top row is navy, and two rows further down the
    // fill shows.
    EXPECT_EQ(at(img, sel.left() + 60, sel.top()), FlatPainters::clNavy);
    EXPECT_EQ(at(img, sel.left() + 60, sel.top() + 2), bgr(0xC2EEFF));
    const QRect chk = menu.actionGeometry(checked);
    EXPECT_EQ(at(img, chk.left() + 4, chk.center().y() + 4), bgr(0x6FC0FF));
    menu.hide();
}

// The tag sits on the panel, two levels above the edit, which carries none itself; that the edit
// is skipped shows that the tag reaches descendants. Checks use EXPECT_NE because the base look
// depends on the platform: what matters is that the flat colours are absent.
TEST(FlatStyle, TaggedControlsAndEverythingInsideThemKeepTheBaseLook)
{
    Stage s;
    auto* panel = new QWidget();
    panel->setProperty("tag", 99);
    auto* inner = new QWidget(panel);
    auto* deep = new QLineEdit(inner);
    deep->setGeometry(0, 0, 120, 24);
    inner->setGeometry(0, 0, 130, 30);
    s.add(panel, QSize(140, 40));
    auto* tagged = s.add(new QPushButton(QStringLiteral("Nativo")), QSize(100, 30));
    // Set before the window is shown, so the button already carries its tag when it is first
    // painted.
    tagged->setProperty("tag", 99);
    s.show();
    EXPECT_TRUE(appStyle()->isSkipped(deep));
    QImage img = grabImage(deep, QStringLiteral("tagged-edit"));
    EXPECT_NE(at(img, 0, 12), col(TEvXPStyle::clEditBorder));
    img = grabImage(tagged, QStringLiteral("tagged-button"));
    EXPECT_NE(at(img, 50, 0), col(TEvXPStyle::clBtnBorder));
    QMenu menu;
    // The menu has no parent to take a tag from, so it needs its own.
    menu.setProperty("tag", 99);
    menu.addAction(QStringLiteral("Nativo"));
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    img = menu.grab().toImage();
    const QRect item = menu.actionGeometry(menu.actions().at(0));
    EXPECT_FALSE(near(at(img, item.left() + 22, item.center().y()), bgr(0xE4AD87)));
}

TEST(FlatStyle, InactiveAtLoadStylesNothingUntilSwitchedOn)
{
    // Declared before the window so that it outlives it: QWidget::setStyle() does not take
    // ownership, and the widgets use the style until they are destroyed.
    TEvXPStyle style(nullptr, false);
    QWidget window;
    window.setStyle(&style);
    auto* edit = new QLineEdit(&window);
    // Set on the edit too, because a style set on a widget does not pass to its children.
    edit->setStyle(&style);
    edit->setGeometry(0, 0, 120, 24);
    ASSERT_TRUE(showActive(window));
    EXPECT_NE(at(edit->grab().toImage(), 0, 12), col(TEvXPStyle::clEditBorder));
    style.setActive(true);
    EXPECT_EQ(at(edit->grab().toImage(), 0, 12), col(TEvXPStyle::clEditBorder));
    style.setActive(false); // only stored: what is styled stays styled
    EXPECT_FALSE(style.active());
    EXPECT_EQ(at(edit->grab().toImage(), 0, 12), col(TEvXPStyle::clEditBorder));
}

TEST(FlatStyle, AWindowCreatedLaterIsPaintedToo)
{
    appStyle();
    QDialog later;
    auto* edit = new QLineEdit(&later);
    edit->setGeometry(10, 10, 120, 24);
    auto* lateButton = new QPushButton(QStringLiteral("Novo"), &later);
    lateButton->setGeometry(10, 40, 100, 30);
    later.resize(200, 90);
    ASSERT_TRUE(showActive(later));
    // Controls added after the window was shown are styled as well.
    auto* added = new QLineEdit(&later);
    added->setGeometry(10, 75, 120, 24);
    // A child added to a window that is already visible stays hidden until it is shown explicitly.
    added->show();
    EXPECT_EQ(at(edit->grab().toImage(), 0, 12), col(TEvXPStyle::clEditBorder));
    EXPECT_EQ(at(lateButton->grab().toImage(), 50, 0), col(TEvXPStyle::clBtnBorder));
    EXPECT_EQ(at(added->grab().toImage(), 0, 12), col(TEvXPStyle::clEditBorder));
}

TEST(LookAndFeel, InstallSetsTheStyleAndTheMoneyGreenFocus)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* tagged = new QLineEdit(&window);
    tagged->setProperty("tag", 99);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(tagged);
    ASSERT_TRUE(showActive(window));
    // The focus is put on the tagged edit before installing, so that focusing the other edit
    // afterwards is a real change the focus colour can react to.
    tagged->setFocus();
    const LookAndFeel lf = installLookAndFeel(*qApp);
    EXPECT_EQ(QApplication::style(), lf.style);
    EXPECT_EQ(lf.style->skipTag(), 99);
    EXPECT_FALSE(lf.focusColor->changeFont());
    edit->setFocus();
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0xC0, 0xDC, 0xC0));
    // The tagged edit gets the focus in the same way but must not take the green background, so
    // the tag holds for the focus colour as well as for the style.
    tagged->setFocus();
    EXPECT_NE(tagged->palette().color(QPalette::Base), QColor(0xC0, 0xDC, 0xC0));
    // Deleted here while the window still exists. The style is not deleted, as it is now the
    // application's.
    delete lf.focusColor;
}

} // namespace

namespace {

// Every kind of control in one window, for looking at by eye
// (ZOBE_SCREENSHOTS=folder saves it as flat-gallery.png).
TEST(FlatStyle, Gallery)
{
    appStyle();
    QMainWindow main;
    QMenuBar* bar = main.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&Arquivo"));
    file->addAction(QStringLiteral("Gerar Arquivos"));
    bar->addMenu(QStringLiteral("&Relatórios"));
    auto* central = new QWidget();
    auto* grid = new QGridLayout(central);
    auto* edit = new QLineEdit(QStringLiteral("Texto"));
    auto* disabledEdit = new QLineEdit(QStringLiteral("Desabilitado"));
    disabledEdit->setEnabled(false);
    auto* combo = new QComboBox();
    combo->addItem(QStringLiteral("01 - Janeiro"));
    auto* editable = new QComboBox();
    editable->setEditable(true);
    editable->addItem(QStringLiteral("Editável"));
    auto* spin = new QSpinBox();
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"));
    auto* disabledButton = new QPushButton(QStringLiteral("Desabilitado"));
    disabledButton->setEnabled(false);
    auto* check = new QCheckBox(QStringLiteral("Marcado"));
    check->setChecked(true);
    auto* grayed = new QCheckBox(QStringLiteral("Indefinido"));
    grayed->setTristate(true);
    grayed->setCheckState(Qt::PartiallyChecked);
    auto* radio = new QRadioButton(QStringLiteral("Mensal"));
    radio->setChecked(true);
    auto* radio2 = new QRadioButton(QStringLiteral("Diário"));
    auto* tool = new QToolButton();
    tool->setText(QStringLiteral("Rápido"));
    tool->setAutoRaise(true);
    auto* toolDown = new QToolButton();
    toolDown->setText(QStringLiteral("Abaixado"));
    toolDown->setAutoRaise(true);
    toolDown->setCheckable(true);
    toolDown->setChecked(true);
    auto* group = new QGroupBox(QStringLiteral("Período"));
    (new QVBoxLayout(group))->addWidget(new QRadioButton(QStringLiteral("Janeiro")));
    auto* progress = new QProgressBar();
    progress->setValue(60);
    auto* tabs = new QTabWidget();
    tabs->addTab(new QLabel(QStringLiteral("Página")), QStringLiteral("Arquivos"));
    tabs->addTab(new QWidget(), QStringLiteral("Erros"));
    auto* table = new QTableWidget(3, 2);
    table->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome")});
    table->setSortingEnabled(true);
    // The first widget of each later grid row is added with ++row and its neighbours with plain
    // row, so a new line of controls must start with the increment.
    int row = 0;
    grid->addWidget(edit, row, 0);
    grid->addWidget(disabledEdit, row, 1);
    grid->addWidget(combo, ++row, 0);
    grid->addWidget(editable, row, 1);
    grid->addWidget(spin, ++row, 0);
    grid->addWidget(tool, row, 1);
    grid->addWidget(toolDown, row, 2);
    grid->addWidget(ok, ++row, 0);
    grid->addWidget(cancel, row, 1);
    grid->addWidget(disabledButton, row, 2);
    grid->addWidget(check, ++row, 0);
    grid->addWidget(grayed, row, 1);
    grid->addWidget(radio, ++row, 0);
    grid->addWidget(radio2, row, 1);
    grid->addWidget(group, ++row, 0);
    grid->addWidget(progress, row, 1, 1, 2);
    grid->addWidget(tabs, ++row, 0, 1, 2);
    grid->addWidget(table, ++row, 0, 1, 3);
    main.setCentralWidget(central);
    main.statusBar()->addWidget(new QLabel(QStringLiteral("Versão 8.0")));
    main.statusBar()->addWidget(new QLabel(QStringLiteral("PREFEITURA MUNICIPAL")));
    main.resize(460, 560);
    ASSERT_TRUE(showActive(main));
    // Puts the focus on a button that is not the default one, so that the picture includes a
    // focused button.
    cancel->setFocus();
    const QImage shot = grabImage(&main, QStringLiteral("flat-gallery"));
    // The image is in device pixels and the window size in logical ones: 460 x 560 at a ratio of 2
    // gives 920 x 1120. The look itself is left to the eye.
    EXPECT_EQ(shot.size(), main.size() * main.devicePixelRatio());
}

} // namespace
