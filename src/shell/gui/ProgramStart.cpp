#include "shell/gui/ProgramStart.h"

#include "platform/services/Errors.h"
#include "shell/AppException.h"
#include "shell/BaseDados.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ProgramStart {

void idiomaPortugues(QApplication& app)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);
    // "qt_pt_BR" brings the base, widgets and other modules' texts.
    auto* qt = new QTranslator(&app);
    if (qt->load(brasil, QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

std::unique_ptr<Tdm> criaModuloDeDados()
{
    try {
        return std::make_unique<Tdm>();
    } catch (const Abort&) {
        // Already told (a database that cannot be opened).
    } catch (...) {
        handleApplicationException(std::current_exception());
    }
    return nullptr;
}

} // namespace ProgramStart
