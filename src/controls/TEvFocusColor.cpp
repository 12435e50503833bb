/*
 * Moves a highlight of colour and font along with the keyboard focus. Focus changes and the
 * setters here lead to activeControlChanged(), which first lets restore() undo the last highlight,
 * then finds the control to mark with controlFor(), tests it with qualifies(), stores its look in
 * the m_saved members and paints it. At most one control is marked at a time, and m_colored points
 * to it.
 */
#include "controls/TEvFocusColor.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeView>

namespace {

// clInfoBk, the platform's tooltip background.
const QColor kInfoBk(0xFF, 0xFF, 0xE1);

} // namespace

TEvFocusColor::TEvFocusColor(QObject* parent)
    : QObject(parent)
    , m_color(kInfoBk)
{
    // The focus font starts as the parent widget's font, or the application's when the parent is
    // null or not a widget.
    if (auto* w = qobject_cast<QWidget*>(parent))
        m_font = w->font();
    else
        m_font = QApplication::font();
    connect(qApp, &QApplication::focusChanged, this, &TEvFocusColor::activeControlChanged);
}

TEvFocusColor::~TEvFocusColor() = default;

void TEvFocusColor::setChangeColor(bool on)
{
    if (on == m_changeColor)
        return;
    m_changeColor = on;
    activeControlChanged();
}

void TEvFocusColor::setChangeFont(bool on)
{
    if (on == m_changeFont)
        return;
    m_changeFont = on;
    activeControlChanged();
}

void TEvFocusColor::setColor(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    activeControlChanged();
}

void TEvFocusColor::setFont(const QFont& f)
{
    if (f == m_font)
        return;
    m_font = f;
    activeControlChanged();
}

void TEvFocusColor::setSpecialControls(const QStringList& classNames)
{
    m_specialControls = classNames;
    activeControlChanged();
}

QWidget* TEvFocusColor::controlFor(QWidget* focusWidget)
{
    // Focus sits in the inner line edit of an editable combo box or a spin box, but the look
    // belongs to the whole control, so the parent is returned instead.
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget)) {
        if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()); combo && combo->lineEdit() == edit)
            return combo;
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            return spin;
    }
    return focusWidget;
}

int TEvFocusColor::kindOf(const QWidget* w)
{
    if (!w)
        return 0;
    if (qobject_cast<const QTextEdit*>(w))
        return fcRichEdit;
    if (qobject_cast<const QPlainTextEdit*>(w))
        return fcMemo;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return fcEdit;
    if (qobject_cast<const QComboBox*>(w))
        return fcComboBox;
    if (auto* list = qobject_cast<const QListView*>(w))
        return list->viewMode() == QListView::IconMode ? fcListView : fcListBox;
    if (qobject_cast<const QTreeView*>(w))
        return fcTreeView;
    return 0;
}

bool TEvFocusColor::qualifies(QWidget* w) const
{
    if (!w)
        return false;
    // A widget of a known kind is decided by the m_controls bits alone; naming its class in
    // m_specialControls does not bring it back.
    if (const int kind = kindOf(w))
        return (m_controls & kind) != 0;
    const QString name = QString::fromLatin1(w->metaObject()->className());
    return m_specialControls.contains(name, Qt::CaseInsensitive);
}

void TEvFocusColor::restore()
{
    QWidget* w = m_colored;
    m_colored = nullptr;
    // Gone, or being destroyed (its own class part already is): nothing to
    // give back.
    if (!w || w->metaObject() != m_coloredClass)
        return;
    // A default palette or font makes the widget inherit from its parent again; writing back the
    // saved copy would freeze inherited values as its own.
    w->setPalette(m_savedOwnPalette ? m_savedPalette : QPalette());
    w->setFont(m_savedOwnFont ? m_savedFont : QFont());
    w->setAutoFillBackground(m_savedAutoFill);
    w->update();
}

void TEvFocusColor::activeControlChanged()
{
    // Has to come before the look is saved: if the focused control is already marked, its
    // highlight would otherwise be stored as its own look.
    restore();
    QWidget* w = controlFor(QApplication::focusWidget());
    if (!qualifies(w) || (!m_changeColor && !m_changeFont))
        return;
    // A skip tag of 0 turns the test off, so widgets without the property, which read as 0, are
    // not left out.
    bool change = !(m_skipTag != 0 && w->property("tag").toInt() == m_skipTag);
    if (change && m_onChangeControl)
        m_onChangeControl(this, w, change);
    if (!change)
        return;
    m_colored = w;
    m_coloredClass = w->metaObject();
    m_savedOwnPalette = w->testAttribute(Qt::WA_SetPalette);
    m_savedPalette = w->palette();
    m_savedOwnFont = w->testAttribute(Qt::WA_SetFont);
    m_savedFont = w->font();
    m_savedAutoFill = w->autoFillBackground();
    if (m_changeColor) {
        QPalette pal = w->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::Base, m_color);
            // A combo box without an edit paints its face with the button colour.
            if (qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->isEditable())
                pal.setColor(group, QPalette::Button, m_color);
        }
        w->setPalette(pal);
    }
    if (m_changeFont)
        w->setFont(m_font);
    w->update();
}
