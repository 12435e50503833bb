#include "ControlsTestSupport.h"
#include "RealMessageBoxes.h"

#include "controls/DataSource.h"
#include "controls/TDBEdit.h"
#include "controls/TDBGrid.h"
#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// An edit refusing what was typed says so in a real message box. The box
// takes the activation, and with it the focus, from the window under it:
// the edit must come out of that with its text and its focus, whatever the
// box's focus changes did meanwhile, and the user be told once.

namespace {

// A protocol register in a grid: the protocol's mask asks for every digit;
// the date's mask fills with any eight digits, which may be no date.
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
        FieldDef data = FieldDef::date(QStringLiteral("DATA"));
        data.editMask = QStringLiteral("00/00/0000;1;_");
        table.addField(data);
        table.createDataSet();
        table.appendRecord({DbValue(1), DbValue(QStringLiteral("ANA")), DbValue(), DbValue(QDate(2026, 1, 5))});
        table.appendRecord({DbValue(2), DbValue(QStringLiteral("BRUNO")), DbValue(QStringLiteral("000123/24")),
                            DbValue(QDate(2026, 1, 6))});
        table.mergeChangeLog();
        table.first();
        auto* l = new QVBoxLayout(&window);
        l->addWidget(grid);
        l->addWidget(other);
        grid->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, true, false, false},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), 120, false, false, false},
                          {QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo"), 100, false, false, true},
                          {QStringLiteral("DATA"), QStringLiteral("Data"), 90, false, false, true}});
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
    QString stored(int row, const char* field) const
    {
        return table.rowValues(row)[static_cast<size_t>(table.findField(QString::fromLatin1(field)))].asString();
    }
};

} // namespace

// Every way out of a cell holding an incomplete protocol: one message, and
// the cell still open with what was typed, the focus in it, the table
// untouched. A date that is no date, which the table refuses: one message,
// and the cell closed with its stored value. Before, the box's focus change
// closed and freed the editor, and the focus then set on it (or the view's
// own closing of it) ended the program.
TEST(EditorMessageBoxes, AGridCellRefusedKeepsItsEditorAndText)
{
    ProtocolGridWindow w;
    struct Cell {
        const char* field;
        int column;
        const char* typed;
        bool staysOpen;
        const char* shown; // in the cell after the message
    } cells[] = {
        {"PROTOCOLO", 2, "123", true, "123___/__"},
        {"DATA", 3, "32132026", false, "05/01/2026"},
    };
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
    for (const Cell& cell : cells) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(cell.field) + ", " + c.name);
            w.grid->setFocus(Qt::TabFocusReason);
            w.grid->setCurrentIndex(w.grid->model()->index(0, cell.column));
            typeHere(QString::fromLatin1(cell.typed));
            ASSERT_NE(w.cellEditor(), nullptr);
            w.boxes.clear();
            fromTheEventLoop([&] { c.leave(w); });
            ASSERT_EQ(w.boxes.texts().size(), 1) << w.boxes.texts().join(u'|').toStdString();
            if (cell.column == 2) {
                EXPECT_EQ(w.boxes.texts()[0], invalidInputMessage());
            }
            EXPECT_EQ(w.table.changeCount(), 0);
            if (!cell.staysOpen) {
                EXPECT_FALSE(w.grid->isEditingCell());
                EXPECT_EQ(w.grid->model()->index(0, cell.column).data().toString(),
                          QString::fromLatin1(cell.shown));
                continue;
            }
            ASSERT_TRUE(w.grid->isEditingCell());
            QLineEdit* editor = w.cellEditor();
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->displayText(), QString::fromLatin1(cell.shown));
            EXPECT_EQ(w.grid->currentIndex(), w.grid->model()->index(0, cell.column));
            EXPECT_EQ(w.stored(0, cell.field), QString());
            // Esc gives the typing up: the cell closes with its stored value.
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_FALSE(w.grid->isEditingCell());
        }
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
    EXPECT_EQ(w.stored(0, "PROTOCOLO"), QStringLiteral("123456/24"));
    EXPECT_EQ(w.boxes.texts(), QStringList{invalidInputMessage()});
}

namespace {

// A register's form: a protocol edit with its mask, and a control to leave
// it for.
struct ProtocolFormWindow {
    RealMessageBoxes boxes;
    ClientDataSet table{QStringLiteral("cdsProtocolo")};
    DataSource source{&table};
    QWidget window; // a plain window: Esc in the edit closes no dialog
    TDBEdit* protocolo = new TDBEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    ProtocolFormWindow()
    {
        FieldDef p = FieldDef::text(QStringLiteral("PROTOCOLO"), 20);
        p.editMask = QStringLiteral("000000\\/00;1;_");
        table.addField(p);
        table.createDataSet();
        table.appendRecord({DbValue(QStringLiteral("000123/24"))});
        table.mergeChangeLog();
        table.first();
        auto* l = new QVBoxLayout(&window);
        l->addWidget(protocolo);
        l->addWidget(other);
        protocolo->setDataField(QStringLiteral("PROTOCOLO"));
        protocolo->setDataSource(&source);
        EXPECT_TRUE(showActive(window));
    }
};

} // namespace

// The same for an edit of a form left with a text it refuses: one message,
// the focus back in the edit with what was typed, the row as stored.
TEST(EditorMessageBoxes, AFormEditRefusedKeepsItsFocusAndText)
{
    ProtocolFormWindow w;
    struct Case {
        const char* name;
        std::function<void(ProtocolFormWindow&)> leave;
    } cases[] = {
        {"Tab", [](ProtocolFormWindow& f) { QTest::keyClick(f.protocolo, Qt::Key_Tab); }},
        {"a click on another control",
         [](ProtocolFormWindow& f) { QTest::mouseClick(f.other, Qt::LeftButton, {}, f.other->rect().center()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.protocolo->setFocus(Qt::TabFocusReason);
        w.protocolo->selectAll();
        QTest::keyClick(w.protocolo, Qt::Key_Delete);
        typeText(w.protocolo, QStringLiteral("99"));
        w.boxes.clear();
        fromTheEventLoop([&] { c.leave(w); });
        EXPECT_EQ(w.boxes.texts(), QStringList{invalidInputMessage()});
        EXPECT_EQ(QApplication::focusWidget(), w.protocolo);
        EXPECT_EQ(w.protocolo->displayText(), QStringLiteral("99____/__"));
        EXPECT_EQ(w.table.fieldByName(QStringLiteral("PROTOCOLO")).asString(), QStringLiteral("000123/24"));
        QTest::keyClick(w.protocolo, Qt::Key_Escape);
        EXPECT_EQ(w.protocolo->displayText(), QStringLiteral("000123/24"));
        w.table.cancel();
    }
}
