#include "platform/gui/QtMessageService.h"

#include <QApplication>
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
