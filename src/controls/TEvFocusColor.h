#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QStringList>
#include <functional>

// Marks the control holding the keyboard focus: whenever the focus moves, the
// newly focused edit, memo, combo box, list box or rich edit (the kinds
// chosen) gets the focus colour and, optionally, the focus font, and the
// control that had them gets its own colour and font back. One instance
// watches the whole application.
//
// A widget whose integer property "tag" equals SkipTag is left alone.
class TEvFocusColor : public QObject {
    Q_OBJECT
public:
    enum FocusControl {
        fcEdit = 1 << 0,
        fcMemo = 1 << 1,
        fcComboBox = 1 << 2,
        fcListBox = 1 << 3,
        fcRichEdit = 1 << 4,
        fcTreeView = 1 << 5,
        fcListView = 1 << 6,
    };
    static constexpr int DefaultControls = fcEdit | fcMemo | fcComboBox | fcListBox | fcRichEdit;

    // Called before a control is coloured; setting change to false vetoes it.
    using ChangingHandler = std::function<void(TEvFocusColor* sender, QWidget* newControl, bool& change)>;

    explicit TEvFocusColor(QObject* parent = nullptr);
    ~TEvFocusColor() override;

    bool changeColor() const { return m_changeColor; }
    void setChangeColor(bool on);
    bool changeFont() const { return m_changeFont; }
    void setChangeFont(bool on);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    int controls() const { return m_controls; }
    void setControls(int kinds) { m_controls = kinds; }
    QFont font() const { return m_font; }
    void setFont(const QFont& f);
    int skipTag() const { return m_skipTag; }
    void setSkipTag(int tag) { m_skipTag = tag; }
    QStringList specialControls() const { return m_specialControls; }
    // Class names (any case) of further widgets to colour.
    void setSpecialControls(const QStringList& classNames);
    void setOnChangeControl(ChangingHandler handler) { m_onChangeControl = std::move(handler); }

    // The control that carries the focus colour now, if any.
    QWidget* coloredControl() const { return m_colored; }
    // The kind a widget counts as (0: none of the kinds).
    static int kindOf(const QWidget* w);
    // The widget that is coloured for a focus widget (the combo box of its
    // line edit, the spin box of its line edit).
    static QWidget* controlFor(QWidget* focusWidget);

    // Restores the coloured control and colours the focused one.
    void activeControlChanged();

private:
    bool qualifies(QWidget* w) const;
    void restore();

    bool m_changeColor = true;
    bool m_changeFont = true;
    QColor m_color;
    int m_controls = DefaultControls;
    QFont m_font;
    int m_skipTag = 0;
    QStringList m_specialControls;
    ChangingHandler m_onChangeControl;

    QPointer<QWidget> m_colored;
    const QMetaObject* m_coloredClass = nullptr;
    QPalette m_savedPalette;
    bool m_savedOwnPalette = false;
    QFont m_savedFont;
    bool m_savedOwnFont = false;
    bool m_savedAutoFill = false;
};
