#pragma once

#include "generation/TelaControl.h"

#include <QPointer>
#include <QWidget>

class QLabel;

// A control of the generator window as its control record holds it: the
// control commands act on the widget by its kind (button, check box,
// combo, edit, date edit, label, grid, splitter, progress bar, page
// control). Operations a kind has not got do nothing.
class WidgetTelaControl : public TelaControl {
public:
    // `textTarget` receives the text of a panel whose caption is a label
    // inside it.
    explicit WidgetTelaControl(QWidget* widget, QLabel* textTarget = nullptr);

    QWidget* widget() const { return m_widget; }

    QString name() const override;
    QString text() const override;
    void setText(const QString& text) override;
    void setEnabled(bool on) override;
    void setVisible(bool on) override;
    bool isShown() const override;
    void setFocus() override;
    void click() override;
    bool isChecked() const override;
    void setChecked(bool on) override;
    void addItem(const QString& item) override;
    void clearItems() override;
    int itemCount() const override;
    QString itemText(int index) const override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;
    void saveLayout(const QString& file) override;
    void loadLayout(const QString& file) override;
    void setPage(int page) override;
    int percent() const override;
    void setPercent(int percent) override;
    void collapse() override;
    void setProgress(int done, int total) override;

private:
    QPointer<QWidget> m_widget;
    QPointer<QLabel> m_textTarget;
};
