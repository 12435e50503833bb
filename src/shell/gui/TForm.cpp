#include "shell/gui/TForm.h"

#include <QMetaProperty>
#include <QShowEvent>

namespace {

TForm::PageViewHook& pageViewHook()
{
    static TForm::PageViewHook hook;
    return hook;
}

} // namespace

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void TForm::setPageViewHook(PageViewHook hook)
{
    pageViewHook() = std::move(hook);
}

const QStringList& TForm::ListaFormsIgnorados()
{
    // The suite's other modules add their own main, wait, login and
    // entity-selection windows to this list; only this module's matter here.
    static const QStringList list{
        QStringLiteral("TfrmAguardeVista"), QStringLiteral("TFrmFundo"),  QStringLiteral("TFrmFundo2"),
        QStringLiteral("TFrmFundo3"),       QStringLiteral("TFrmFundo4"), QStringLiteral("TFrmFundo5"),
        QStringLiteral("TFrmPesquisaEmpresa"),
    };
    return list;
}

bool TForm::AtribuiPropriedade(QObject* component, const char* property, const QVariant& value)
{
    if (!component)
        return false;
    const QMetaObject* meta = component->metaObject();
    const int index = meta->indexOfProperty(property);
    if (index < 0 || !meta->property(index).isWritable())
        return false;
    return meta->property(index).write(component, value);
}

QObject* TForm::LocalizaComponente(const QStringList& names) const
{
    for (const QString& name : names)
        if (QObject* found = findChild<QObject*>(name))
            return found;
    return nullptr;
}

QString TForm::formClassName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void TForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // shown again by the window system (restored), not by the program
    const QString name = formClassName();
    if (pageViewHook() && !ListaFormsIgnorados().contains(name)) {
        try {
            pageViewHook()(name);
        } catch (...) {
            // Usage statistics never disturb the showing of a window.
        }
    }
    QObject* linkCode = LocalizaComponente({QStringLiteral("EDITVINCCOD"), QStringLiteral("EDTVC"),
                                            QStringLiteral("EDVINCOD"), QStringLiteral("EDVINCODIGO"),
                                            QStringLiteral("EDTVINCODIGO")});
    AtribuiPropriedade(linkCode, "maxLength", 4);
}
