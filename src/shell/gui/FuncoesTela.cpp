#include "shell/gui/FuncoesTela.h"

#include "controls/DataSource.h"
#include "controls/EvDateEditBase.h"
#include "controls/TDBCheckBox.h"
#include "controls/TDBComboBox.h"
#include "controls/TDBEdit.h"
#include "controls/TEvDBDateEdit.h"
#include "shell/Funcoes.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

enum class Mode { Browse, Edit };

// A control the window itself holds, not a part of another control (the
// line edit inside a combo, a date edit's button, a tab bar's arrows).
bool isPartOfAnotherControl(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p)
            || qobject_cast<const QTabBar*>(p) || qobject_cast<const QTextEdit*>(p)
            || qobject_cast<const QPlainTextEdit*>(p))
            return true;
    }
    return false;
}

void paint(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

bool isEditButton(const QAbstractButton* b)
{
    const QString name = b->objectName();
    const QString kind = b->property(ButtonKindProperty).toString();
    if (kind == QLatin1String("Button"))
        return name == QLatin1String("btnOK") || name == QLatin1String("btncancelar");
    const QString upper = name.toUpper();
    if (kind == QLatin1String("BitBtn"))
        return upper == QLatin1String("BTNOK") || upper == QLatin1String("BTNCANCELAR");
    return upper == QLatin1String("BITOK") || upper == QLatin1String("BITCANCELAR")
        || upper == QLatin1String("BTNPASTA2") || upper == QLatin1String("BTNPASTA1");
}

void apply(QWidget* form, Mode mode)
{
    if (!form)
        return;
    const bool editing = mode == Mode::Edit;
    const QColor grey = corModoConsulta();
    const QColor window = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const QColor colour = editing ? window : grey;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (isPartOfAnotherControl(w, form))
            continue;
        if (auto* e = qobject_cast<TDBEdit*>(w)) {
            e->setEnabled(editing);
            paint(e, colour);
        } else if (auto* c = qobject_cast<TDBComboBox*>(w)) {
            c->setEnabled(editing);
            c->setReadOnly(!editing);
            paint(c, colour);
        } else if (auto* d = qobject_cast<TEvDBDateEdit*>(w)) {
            d->setEnabled(editing);
            d->setReadOnly(!editing);
            paint(d, colour);
        } else if (qobject_cast<TDBCheckBox*>(w)) {
            // The data-aware check box is none of the kinds the modes change.
        } else if (qobject_cast<EvDateEditBase*>(w)) {
            // The plain date edits keep their state: they are not edits of
            // the kinds the modes change.
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            w->setEnabled(editing);
            paint(w, colour);
            if (auto* l = qobject_cast<QLineEdit*>(w))
                l->clear();
            else if (auto* t = qobject_cast<QTextEdit*>(w))
                t->clear();
            else if (auto* pt = qobject_cast<QPlainTextEdit*>(w))
                pt->clear();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->property("tag").toInt() == 99)
                continue;
            cb->setEnabled(editing);
            paint(cb, colour);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QToolButton*>(w)) {
            w->setEnabled(editing);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setEnabled(isEditButton(b) ? editing : !editing);
        }
    }
    // A child window of the main window: its menus and tool buttons follow.
    QWidget* top = form->window();
    if (top != form && qobject_cast<QMainWindow*>(top) && form->parentWidget()
        && qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        for (QAction* a : top->findChildren<QAction*>()) {
            if (qobject_cast<QMenu*>(a->parent()) || qobject_cast<QMenuBar*>(a->parent()))
                a->setEnabled(!editing);
        }
        for (QToolButton* b : top->findChildren<QToolButton*>())
            if (!form->isAncestorOf(b))
                b->setEnabled(!editing);
    }
}

} // namespace

QColor corModoConsulta()
{
    return QColor(232, 232, 232);
}

void ModoConsulta(QWidget* form)
{
    apply(form, Mode::Browse);
}

void ModoEdicao(QWidget* form)
{
    apply(form, Mode::Edit);
}

void OrdenaColuna(ClientDataSet*, DataSource* source, const QString& field)
{
    if (!source || !source->dataSet())
        return;
    OrdenaColuna(*source->dataSet(), field);
}
