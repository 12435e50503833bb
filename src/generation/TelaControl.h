#pragma once

#include <QString>
#include <QStringList>

// One control of a generator window as the data module sees it: the
// operations the control commands (ComandoTela) need, whatever the kind of
// control. The window gives each of its controls an adapter; an operation a
// kind of control does not have does nothing. The data module never sees a
// widget, so it runs (and is tested) without windows.
class TelaControl {
public:
    virtual ~TelaControl() = default;

    // The control's component name ("DBGridLog").
    virtual QString name() const = 0;

    virtual QString text() const { return QString(); }
    virtual void setText(const QString&) {}
    virtual void setEnabled(bool) {}
    virtual void setVisible(bool) {}
    // Whether the control is shown within its parent (a page of a page
    // control: whether it is the page on view).
    virtual bool isShown() const { return false; }
    virtual void setFocus() {}
    // Presses a button: its click handler runs.
    virtual void click() {}

    // Check boxes.
    virtual bool isChecked() const { return false; }
    virtual void setChecked(bool) {}

    // Combos and list views.
    virtual void addItem(const QString&) {}
    virtual void clearItems() {}
    virtual int itemCount() const { return 0; }
    virtual QString itemText(int) const { return QString(); }
    // Combos, and radio groups (the chosen button's position, -1 for none).
    virtual int currentIndex() const { return -1; }
    virtual void setCurrentIndex(int) {}
    virtual void addEmptyItem() {}

    // Memos.
    virtual void appendLine(const QString&) {}
    virtual void clearLines() {}

    // Grids: the column layout kept in a file.
    virtual void saveLayout(const QString&) {}
    virtual void loadLayout(const QString&) {}

    // Page controls.
    virtual void setPage(int) {}

    // Splitters: the upper pane's share in percent; collapse hides the
    // lower pane.
    virtual int percent() const { return 0; }
    virtual void setPercent(int) {}
    virtual void collapse() {}

    // Progress bars.
    virtual void setProgress(int, int) {}
};

// A memo held in memory: the verification window's memo, filled by the
// daily verifications and shown by the window afterwards.
class MemoLines : public TelaControl {
public:
    QString name() const override { return QStringLiteral("Memo1"); }
    void appendLine(const QString& line) override { m_lines << line; }
    void clearLines() override { m_lines.clear(); }
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};
