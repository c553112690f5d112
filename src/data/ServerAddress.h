// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where a shared database is: postgresql://user@host:port/name, with host= and sslmode= as query
// items (host=/a/folder names a Unix socket folder). The address never holds a password: one in
// the URL is refused, so that nothing the program remembers can carry it.
struct ServerAddress {
    QString user;
    // A name, an address, or a socket folder (starting with '/'); empty: libpq's default socket.
    // libpq takes a comma-separated list of them and tries each in turn.
    QString host;
    int port = 5432;
    QString database;
    // Empty: require on another host, libpq's own choice on this machine.
    QString sslMode;

    // Whether text is a server address rather than a file's path.
    static bool isUrl(const QString& text);
    // Throws UserError saying what is wrong with the text.
    static ServerAddress parse(const QString& url);
    // Throws the UserError parse() would throw for the address's URL: the settings keep an address
    // as its URL, so one that would not read back is refused where it was given.
    void check() const;

    // This machine: a socket folder, localhost or a literal loopback address (127.0.0.0/8, ::1); a
    // host list (a,b) only when every host of it is.
    bool isLocal() const;
    // The sslmode the connection uses: the chosen one, else require for another host.
    QString effectiveSslMode() const;
    // Whether the connection goes over the network without TLS.
    bool isUnencrypted() const;
    QString toUrl() const;
    // "user@host", as the title bar shows it.
    QString shortName() const;
};
