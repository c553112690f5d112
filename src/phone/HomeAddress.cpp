// SPDX-License-Identifier: GPL-3.0-or-later
#include "phone/HomeAddress.h"

#include <QNetworkInterface>

#include <array>

using namespace Qt::StringLiterals;

namespace HomeAddress {

namespace {

// The rank of a private IPv4 address, lower is better; nothing for any other address.
std::optional<int> networkRank(const QHostAddress& address)
{
    // The other ranges, IPv6 and a self-assigned 169.254.x.x alike, end with no rank, so choose()
    // passes them over.
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return std::nullopt;
    const quint32 ip = address.toIPv4Address();
    if ((ip >> 16) == 0xC0A8) // 192.168.0.0/16, what home routers give
        return 0;
    if ((ip >> 24) == 10) // 10.0.0.0/8
        return 1;
    if ((ip >> 20) == 0xAC1) // 172.16.0.0/12, also where container bridges live
        return 2;
    return std::nullopt;
}

bool looksVirtual(const QString& name)
{
    // Matched at the start of the name and by case: "br-4f1c" counts as virtual, a plain "br0"
    // does not.
    static const std::array prefixes { u"docker"_s, u"br-"_s, u"veth"_s, u"virbr"_s, u"vmnet"_s, u"vboxnet"_s,
        u"lxc"_s, u"lxd"_s, u"cni"_s, u"flannel"_s, u"podman"_s, u"tun"_s, u"tap"_s, u"wg"_s, u"tailscale"_s,
        u"zt"_s };
    for (const QString& prefix : prefixes)
        if (name.startsWith(prefix))
            return true;
    return false;
}

}

std::optional<Choice> choose(const QList<Interface>& interfaces)
{
    std::optional<Choice> best;
    // Starts as (0, 0), the best rank there is, so !best must be tested before the comparison
    // below, or no address would ever be taken.
    std::pair<int, int> bestRank;
    for (const Interface& interface : interfaces) {
        if (!interface.up || !interface.running || interface.loopback || interface.pointToPoint)
            continue;
        for (const QHostAddress& address : interface.addresses) {
            const std::optional<int> rank = networkRank(address);
            if (!rank)
                continue;
            // The first of equals wins: the system lists its main interfaces first.
            const std::pair<int, int> ranked { looksVirtual(interface.name) ? 1 : 0, *rank };
            if (!best || ranked < bestRank) {
                best = Choice { address, interface.name };
                bestRank = ranked;
            }
        }
    }
    return best;
}

QList<Interface> systemInterfaces()
{
    QList<Interface> found;
    for (const QNetworkInterface& system : QNetworkInterface::allInterfaces()) {
        Interface interface;
        interface.name = system.name();
        const auto flags = system.flags();
        interface.up = flags.testFlag(QNetworkInterface::IsUp);
        interface.running = flags.testFlag(QNetworkInterface::IsRunning);
        interface.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        // The flags are only copied here; choose() does the filtering, so it can be given any
        // made-up list.
        interface.pointToPoint = flags.testFlag(QNetworkInterface::IsPointToPoint);
        for (const QNetworkAddressEntry& entry : system.addressEntries())
            interface.addresses.append(entry.ip());
        found.append(interface);
    }
    return found;
}

}
