#include "platform/gui/QtMessageService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
struct ButtonMap {
    MsgButton ours;
    QMessageBox::StandardButton qt;
    const char* caption;
};
const ButtonMap kButtons[] = {
    {BtnOk, QMessageBox::Ok, "OK"},
    {BtnCancel, QMessageBox::Cancel, "Cancelar"},
    {BtnYes, QMessageBox::Yes, "Sim"},
    {BtnNo, QMessageBox::No, "Não"},
    {BtnAbort, QMessageBox::Abort, "Abortar"},
    {BtnRetry, QMessageBox::Retry, "Repetir"},
    {BtnIgnore, QMessageBox::Ignore, "Ignorar"},
    {BtnAll, QMessageBox::YesToAll, "Todos"},
};
} // namespace

int titleFitWidth(const QString& title)
{
    // The title bar's font is the window system's; the application font is
    // a fair measure of it. Beside the text, the bar holds the window's icon
    // and its buttons.
    const QFontMetrics fm(QApplication::font());
    constexpr int kTitleBarExtras = 160;
    return fm.horizontalAdvance(title) + kTitleBarExtras;
}

void widenForTitle(QMessageBox& box)
{
    // A message box sizes itself by its text: a short message would cut its
    // title ("TC…PB"). A spacer across the box's grid makes it at least as
    // wide as the title needs (a minimum width alone is undone by the box's
    // own layout).
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int want = titleFitWidth(box.windowTitle());
    grid->addItem(new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

MsgButton QtMessageService::show(const MessageRequest& r)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(r.title.isEmpty() ? applicationTitle() : r.title);
    // Messages use a lone carriage return as line break.
    QString text = r.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box.setText(text);
    switch (r.icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    const unsigned buttons = r.buttons == BtnNone ? BtnOk : r.buttons;
    for (const auto& b : kButtons) {
        if (!(buttons & b.ours))
            continue;
        QPushButton* pb = box.addButton(b.qt);
        pb->setText(QString::fromUtf8(b.caption));
        if (r.defaultButton == b.ours)
            box.setDefaultButton(pb);
    }
    widenForTitle(box);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& b : kButtons)
        if (b.qt == pressed)
            return b.ours;
    return (buttons & BtnCancel) ? BtnCancel : (buttons & BtnNo ? BtnNo : BtnOk);
}

void QtMessageService::endProgram(int exitCode)
{
    m_endRequested = true;
    QTimer::singleShot(0, qApp, [exitCode] {
        QApplication::closeAllWindows();
        QApplication::exit(exitCode);
    });
}
