#include "ControlsTestSupport.h"
#include "RealMessageBoxes.h"

#include "controls/DataSource.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// An edit refusing what was typed says so in a real message box. The box
// takes the activation, and with it the focus, from the window under it:
// the edit must come out of that with its text and its focus, whatever the
// box's focus changes did meanwhile, and the user be told once.

namespace {

// A protocol register in a grid: the protocol's mask asks for every digit.
struct ProtocolGridWindow {
    RealMessageBoxes boxes;
    ClientDataSet table{QStringLiteral("cdsProtocolos")};
    DataSource source{&table};
    QDialog window;
    TDBGrid* grid = new TDBGrid(&window);
    QLineEdit* other = new QLineEdit(&window);

    ProtocolGridWindow()
    {
        table.addField(FieldDef::integer(QStringLiteral("CODIGO")));
        table.addField(FieldDef::text(QStringLiteral("NOME"), 30));
        FieldDef protocolo = FieldDef::text(QStringLiteral("PROTOCOLO"), 20);
        protocolo.editMask = QStringLiteral("000000\\/00;1;_");
        table.addField(protocolo);
        table.createDataSet();
        table.appendRecord({DbValue(1), DbValue(QStringLiteral("ANA")), DbValue()});
        table.appendRecord({DbValue(2), DbValue(QStringLiteral("BRUNO")), DbValue(QStringLiteral("000123/24"))});
        table.mergeChangeLog();
        table.first();
        auto* l = new QVBoxLayout(&window);
        l->addWidget(grid);
        l->addWidget(other);
        grid->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, true, false, false},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), 120, false, false, false},
                          {QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo"), 100, false, false, true}});
        grid->setDataSource(&source);
        window.resize(420, 260);
        EXPECT_TRUE(showActive(window));
        grid->setFocus(Qt::TabFocusReason);
    }
    QLineEdit* cellEditor() const
    {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e && grid->isAncestorOf(e) ? e : nullptr;
    }
    QString protocolo(int row) const
    {
        return table.rowValues(row)[static_cast<size_t>(table.findField(QStringLiteral("PROTOCOLO")))].asString();
    }
};

// Runs `action` as the program runs a user's key or click: from its event
// loop, which then also runs whatever the action left for later.
void fromTheEventLoop(const std::function<void()>& action)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        action();
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
}

} // namespace

// Every way out of a cell holding an incomplete protocol: one message, and
// the cell still open with what was typed, the focus in it, the table
// untouched. Before, the box's focus change closed and freed the editor
// (after a second message), and the focus then set on it ended the program.
TEST(EditorMessageBoxes, AGridCellRefusedKeepsItsEditorAndText)
{
    ProtocolGridWindow w;
    struct Case {
        const char* name;
        std::function<void(ProtocolGridWindow&)> leave;
    } cases[] = {
        {"Enter", [](ProtocolGridWindow& g) { QTest::keyClick(g.cellEditor(), Qt::Key_Return); }},
        {"Tab", [](ProtocolGridWindow& g) { QTest::keyClick(g.cellEditor(), Qt::Key_Tab); }},
        {"Down", [](ProtocolGridWindow& g) { QTest::keyClick(g.cellEditor(), Qt::Key_Down); }},
        {"F2", [](ProtocolGridWindow& g) { QTest::keyClick(g.cellEditor(), Qt::Key_F2); }},
        {"a click on another control",
         [](ProtocolGridWindow& g) { QTest::mouseClick(g.other, Qt::LeftButton, {}, g.other->rect().center()); }},
        {"a click on another row",
         [](ProtocolGridWindow& g) {
             const QRect r = g.grid->visualRect(g.grid->model()->index(1, 1));
             QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, r.center());
         }},
        {"the screen's save", [](ProtocolGridWindow& g) { EXPECT_FALSE(g.grid->commitEditor()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.grid->setCurrentIndex(w.grid->model()->index(0, 2));
        typeHere(QStringLiteral("123"));
        ASSERT_NE(w.cellEditor(), nullptr);
        w.boxes.clear();
        fromTheEventLoop([&] { c.leave(w); });
        EXPECT_EQ(w.boxes.texts(), QStringList{invalidInputMessage()});
        ASSERT_TRUE(w.grid->isEditingCell());
        QLineEdit* editor = w.cellEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->displayText(), QStringLiteral("123___/__"));
        EXPECT_EQ(w.grid->currentIndex(), w.grid->model()->index(0, 2));
        EXPECT_EQ(w.protocolo(0), QString());
        EXPECT_EQ(w.table.changeCount(), 0);
        // Esc gives the typing up: the cell closes with its stored value.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.grid->isEditingCell());
    }

    // Completed after the message, the protocol is written.
    w.grid->setCurrentIndex(w.grid->model()->index(0, 2));
    typeHere(QStringLiteral("123"));
    w.boxes.clear();
    fromTheEventLoop([&] { QTest::keyClick(w.cellEditor(), Qt::Key_Return); });
    typeHere(QStringLiteral("45624"));
    QTest::keyClick(w.cellEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.grid->isEditingCell());
    EXPECT_EQ(w.protocolo(0), QStringLiteral("123456/24"));
    EXPECT_EQ(w.boxes.texts(), QStringList{invalidInputMessage()});
}
