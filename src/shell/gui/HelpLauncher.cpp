#include "shell/gui/HelpLauncher.h"

#include "platform/os/AppPaths.h"
#include "platform/services/MessageService.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace {
std::function<bool(const QString&, const QString&)>& viewer()
{
    static std::function<bool(const QString&, const QString&)> v = [](const QString& path, const QString&) {
        // Desktop viewers of this format open the file at its first page;
        // the topic cannot be passed on.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return v;
}
} // namespace

namespace HelpLauncher {

QString helpFilePath()
{
    return AppPaths::programFolder() + QStringLiteral("ZOBE9.chm");
}

void open(const QString& topic)
{
    const QString path = helpFilePath();
    if (QFile::exists(path)) {
        viewer()(path, topic);
        return;
    }
    messages().show({QStringLiteral("Arquivo de Ajuda"),
                     QStringLiteral("O Arquivo de Ajuda do ZOBE 8.0 (ZOBE9.chm), \r\n"
                                    "Não foi Encontrado, Faça uma Atualização do Item \"Arquivo de Ajuda do ZOBE 8.0\"."),
                     MsgIcon::Warning, BtnOk, BtnOk});
}

void setViewer(std::function<bool(const QString&, const QString&)> v)
{
    viewer() = std::move(v);
}

} // namespace HelpLauncher
