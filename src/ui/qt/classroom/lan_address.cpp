/*
 * Picks the host that phones are told to open. The interfaces are walked in the order Qt lists
 * them; a private IPv4 address ends the walk at once, while another is only remembered in case no
 * private one follows.
 */
#include "ui/qt/classroom/lan_address.h"

#include <QNetworkInterface>

namespace ui::qt {

namespace {

bool isPrivate(const QHostAddress& address) {
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

}  // namespace

QString lanAddress() {
    const QString fixed = qEnvironmentVariable("KWISLARO_KLASSE_ADRESSE");
    if (!fixed.isEmpty()) return fixed;
    QString fallback;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack)) continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
            if (isPrivate(address)) return address.toString();
            // The first such address stays the fallback. A link-local one is passed over, so a
            // machine with nothing else ends at 127.0.0.1.
            if (fallback.isEmpty() && !address.isLinkLocal()) fallback = address.toString();
        }
    }
    return fallback.isEmpty() ? QStringLiteral("127.0.0.1") : fallback;
}

}  // namespace ui::qt
