/*
 * Goes through the network interfaces and stops at the first usable address; nothing is sent, so
 * true does not prove that a given server can be reached.
 */
#include "platform/os/NetworkState.h"

#include <QNetworkInterface>

namespace NetworkState {

bool isOnline()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            const QHostAddress a = e.ip();
            if (!a.isNull() && !a.isLoopback() && !a.isLinkLocal())
                return true;
        }
    }
    return false;
}

} // namespace NetworkState
