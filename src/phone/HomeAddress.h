// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

// Which address of this computer the phones of the household reach: a private IPv4 address of the
// home network, never every interface at once.
namespace HomeAddress {

// What the choice needs to know of one network interface.
struct Interface {
    QString name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool pointToPoint = false;
    QList<QHostAddress> addresses;
};

struct Choice {
    QHostAddress address;
    QString interfaceName;
};

// The best address among interfaces: an IPv4 address of a private network (192.168/16 first, then
// 10/8, then 172.16/12) on an interface that is up and running, neither loopback nor point to
// point (a VPN's tunnel). The bridges of containers and virtual machines, and tunnels by their
// names, come after every other interface. Nothing when no interface has such an address: a public
// address is never chosen, as that would show the list beyond the home.
std::optional<Choice> choose(const QList<Interface>& interfaces);

// This computer's interfaces, as QNetworkInterface lists them.
QList<Interface> systemInterfaces();

}
