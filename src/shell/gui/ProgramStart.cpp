#include "shell/gui/ProgramStart.h"

#include "platform/db/FbApi.h"
#include "platform/services/Errors.h"
#include "platform/services/MessageService.h"
#include "shell/AppException.h"
#include "shell/BaseDados.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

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
    // Said before the engine starts, which would end the program without a word.
    if (const QString motivo = FbApi::startRefusal(); !motivo.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(QString(motivo).replace(u'\r', u' ')));
        std::fflush(stderr);
        messages().error(motivo);
        messages().endProgram(1);
        return nullptr;
    }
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
