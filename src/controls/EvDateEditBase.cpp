#include "controls/EvDateEditBase.h"

#include "controls/TextFit.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace {
EvDateEditBase::ExceptionReporter g_reporter;
}

void EvDateEditBase::setExceptionReporter(ExceptionReporter reporter)
{
    g_reporter = std::move(reporter);
}

void EvDateEditBase::reportException(std::exception_ptr error)
{
    if (g_reporter) {
        g_reporter(error);
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const Abort&) {
    } catch (const AppError& e) {
        messages().error(e.message());
    } catch (const std::exception& e) {
        messages().error(QStringLiteral("O seguinte erro ocorreu: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        messages().error(QStringLiteral("O seguinte erro ocorreu: erro desconhecido."));
    }
}

EvDateEditBase::EvDateEditBase(QWidget* parent)
    : QLineEdit(parent)
{
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("Button"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    connect(m_button, &QToolButton::clicked, this, &EvDateEditBase::buttonClick);
    setGlyph(QPixmap());
    placeButton();
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
}

QSize EvDateEditBase::sizeHint() const
{
    ensurePolished();
    const QSize lineEdit = QLineEdit::sizeHint();
    const QFontMetrics fm(font());
    // The widest digit in every place of the format's digits.
    QString sample = m_rules.displayFormat();
    for (QChar& c : sample)
        if (c.isLetter())
            c = u'0';
    sample = TextFit::widestDigits(fm, sample);
    // The line edit's own margin on each side, the cursor after the last
    // digit, the contents margins, and the button (a square as high as the
    // edit) with its gap.
    constexpr int kLineEditMargin = 2;
    const QMargins cm = contentsMargins();
    const int text = fm.horizontalAdvance(sample) + 2 * kLineEditMargin
                     + style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) + cm.left() + cm.right();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const int framed = style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(text, fm.height()), this).width();
    return {framed + (m_showButton ? lineEdit.height() + 2 : 0), lineEdit.height()};
}

QPixmap EvDateEditBase::defaultGlyph()
{
    // A small calendar leaf: a red top band over a white page with a grid.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(0xC0, 0x30, 0x30));
    p.setPen(QColor(0x80, 0x80, 0x80));
    for (int x = 4; x < 14; x += 3)
        for (int y = 8; y < 14; y += 2)
            p.drawPoint(x, y);
    return pm;
}

void EvDateEditBase::setOverCentury(int years)
{
    m_rules.overCentury = qBound(0, years, 99);
}

void EvDateEditBase::setShowButton(bool on)
{
    m_showButton = on;
    placeButton();
    setEditRect();
    updateGeometry();
    update();
}

bool EvDateEditBase::enabledBtn() const
{
    return m_button && m_button->isEnabled();
}

void EvDateEditBase::setEnabledBtn(bool on)
{
    m_button->setEnabled(on);
}

void EvDateEditBase::setHintBtn(const QString& hint)
{
    if (hint == m_hintBtn)
        return;
    m_hintBtn = hint;
    m_button->setToolTip(hint);
}

void EvDateEditBase::setGlyph(const QPixmap& picture)
{
    m_glyph = picture.isNull() ? defaultGlyph() : picture;
    m_button->setIcon(QIcon(m_glyph));
}

void EvDateEditBase::placeButton()
{
    if (m_showButton) {
        // A square as high as the edit, against its right edge.
        const int h = height();
        m_button->setGeometry(width() - h, 0, h, h);
        m_button->setIconSize(QSize(qMax(8, h - 6), qMax(8, h - 6)));
        m_button->show();
    } else {
        m_button->setGeometry(0, 0, 0, 0);
        m_button->hide();
    }
}

void EvDateEditBase::setEditRect()
{
    const int buttonWidth = m_showButton ? m_button->width() : 0;
    setTextMargins(0, 0, buttonWidth > 0 ? buttonWidth + 2 : 0, 0);
}

void EvDateEditBase::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    placeButton();
    setEditRect();
}

void EvDateEditBase::buttonClick()
{
    if (m_onBtnClick)
        m_onBtnClick();
    else
        showCalendar();
}

void EvDateEditBase::doDateError()
{
    // The handler may tell the user in a message box, with its own modal
    // loop: the edit is reached again only through a guard.
    const QPointer<EvDateEditBase> self(this);
    if (m_onDateError)
        m_onDateError();
    else
        QApplication::beep();
    if (!self)
        return;
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

bool EvDateEditBase::isLeaveReason(Qt::FocusReason reason)
{
    // Another window taking the activation, or a pop-up opening, is not the
    // user leaving the edit.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

bool EvDateEditBase::handleDateKey(QKeyEvent* e)
{
    const QString t = e->text();
    if ((t == QLatin1String("C") || t == QLatin1String("c")) && enabledBtn()) {
        e->accept();
        buttonClick();
        return true;
    }
    if (t == QLatin1String(".")) {
        QKeyEvent separator(e->type(), Qt::Key_Slash, e->modifiers(), QString(DateEditRules::Separator),
                            e->isAutoRepeat(), ushort(e->count()));
        QLineEdit::keyPressEvent(&separator);
        e->setAccepted(separator.isAccepted());
        return true;
    }
    return false;
}

void EvDateEditBase::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    m_selectOnPress = e->reason() == Qt::MouseFocusReason;
}

void EvDateEditBase::mousePressEvent(QMouseEvent* e)
{
    // A click that brings the focus selects the whole text.
    const bool select = m_selectOnPress || !hasFocus();
    m_selectOnPress = false;
    QLineEdit::mousePressEvent(e);
    if (select)
        selectAll();
}
