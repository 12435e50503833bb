#include "controls/TDBEdit.h"

#include "controls/DataSource.h"
#include "platform/services/ErrorSink.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

QString invalidInputMessage()
{
    return QStringLiteral("Valor digitado incompleto ou inválido. Complete o campo ou use a tecla Esc para "
                          "abandonar a alteração.");
}

TDBEdit::TDBEdit(QWidget* parent)
    : QLineEdit(parent),
      FieldLinkAccess(new FieldLink(this, {[this] { dataChange(); }, [this] { editingChange(); },
                                           [this] {
                                               if (m_modified)
                                                   updateData();
                                           }}))
{
    QLineEdit::setReadOnly(true);
    connect(this, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_internal)
            m_modified = true;
    });
}

TDBEdit::~TDBEdit() = default;

void TDBEdit::setEditMask(const QString& definition)
{
    m_ownMask = definition;
    dataChange();
}

EditMask TDBEdit::mask() const
{
    if (!m_ownMask.isEmpty())
        return EditMask(m_ownMask);
    if (const auto f = m_link->field())
        return EditMask(f->def().editMask);
    return EditMask();
}

void TDBEdit::dataChange()
{
    const EditMask m = mask();
    const auto f = m_link->field();
    const bool was = m_internal;
    m_internal = true;
    setInputMask(m.qtInputMask());
    if (f) {
        const FieldDef& d = f->def();
        setMaxLength(isTextType(d.type) && d.size > 0 && m.isEmpty() ? d.size : 32767);
        const QString value = isTextType(d.type) ? f->asString().trimmed() : f->displayText();
        setText(m.isEmpty() ? value : m.displayFor(value));
    } else {
        setText(QString());
    }
    m_internal = was;
    m_modified = false;
    editingChange();
}

void TDBEdit::editingChange()
{
    QLineEdit::setReadOnly(!m_link->canModify());
}

void TDBEdit::updateData()
{
    const auto f = m_link->field();
    if (!f)
        return;
    const EditMask m = mask();
    QString value = text();
    if (!m.isEmpty()) {
        const QString shown = displayText();
        if (!m.isBlank(shown) && !m.isComplete(shown)) {
            messages().show({QString(), invalidInputMessage(), MsgIcon::Error, BtnOk, BtnOk});
            throw Abort();
        }
        value = m.storedFor(shown);
    }
    m_link->write(value.isEmpty() ? DbValue() : DbValue(value));
    m_modified = false;
}

void TDBEdit::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Escape) {
        if (m_modified) {
            // The stored value comes back; the window still sees Esc.
            dataChange();
            selectAll();
        }
        e->ignore();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    const QString t = e->text();
    const bool modifies = key == Qt::Key_Backspace || key == Qt::Key_Delete || e->matches(QKeySequence::Paste)
        || e->matches(QKeySequence::Cut) || (!t.isEmpty() && t.at(0).isPrint());
    if (modifies && !m_link->canModify()) {
        if (!m_link->edit()) {
            e->accept(); // the table cannot be edited: the key is refused
            return;
        }
        editingChange();
    }
    QLineEdit::keyPressEvent(e);
}

void TDBEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!m_modified || !m_link->canModify())
        return;
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason)
        return;
    // The message saying why the text is refused runs a modal loop: the
    // edit is reached again only through a guard.
    const QPointer<TDBEdit> self(this);
    try {
        updateData();
    } catch (...) {
        if (self) {
            selectAll();
            setFocus(Qt::OtherFocusReason);
        }
        reportUnhandled(std::current_exception());
    }
}
