#pragma once

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <functional>

// The shared base of the wait window, the backdrops and a few other
// windows: each showing reports a page view (unless the class is on the
// exclusion list) through the hook the program installs, which hands it to
// the usage-statistics client; and a link-code field found by one of its
// usual names is limited to four characters.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Where a showing is reported, with the window's class name; the
    // program installs it (src/app), so the form base never names the
    // usage-statistics client. No hook: nothing is reported. A failure of
    // the hook never disturbs the showing.
    using PageViewHook = std::function<void(const QString& className)>;
    static void setPageViewHook(PageViewHook hook);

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
