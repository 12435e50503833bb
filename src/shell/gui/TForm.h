#pragma once

#include <QDialog>
#include <QStringList>
#include <QVariant>

// The shared base of the wait window, the backdrops and a few other
// windows: each showing reports a page view to the usage-statistics client
// (unless the class is on the exclusion list), and a link-code field found
// by one of its usual names is limited to four characters.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Window classes whose showing is never reported.
    static const QStringList& ListaFormsIgnorados();

    // Sets a property of the component when the component is given and
    // has a writable property of that name; returns whether it was set.
    static bool AtribuiPropriedade(QObject* component, const char* property, const QVariant& value);
    // The first object owned by the window named as one of `names`, tried
    // in list order, or nullptr.
    QObject* LocalizaComponente(const QStringList& names) const;

protected:
    void showEvent(QShowEvent* event) override;
    // The class name reported to the usage client.
    QString formClassName() const;
};
