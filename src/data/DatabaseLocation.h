// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ServerAddress.h"

#include <QString>

#include <optional>

// Where a database is: a file's path, or the address of a database on a server. Empty: none given
// (the program's own file in its folder).
class DatabaseLocation {
public:
    DatabaseLocation() = default;
    // A text read as the program has always read one where a person or a file gives it (the command
    // line, the settings): a postgresql:// address is a server's, any other text a file's path. An
    // address that does not read as one is kept as given and refused where it is used (address()).
    DatabaseLocation(const QString& text);
    static DatabaseLocation file(const QString& path);
    static DatabaseLocation server(const ServerAddress& address);

    bool isEmpty() const { return m_text.isEmpty(); }
    bool isServer() const { return m_server.has_value() || !m_problem.isEmpty(); }
    // The file's path; empty for a server.
    QString filePath() const { return isServer() ? QString() : m_text; }
    // The server's address, on a server. Throws UserError saying what is wrong with a text that did
    // not read as one.
    const ServerAddress& address() const;
    // As it was given, or as the settings keep it: the file's path, or the server's address.
    const QString& text() const { return m_text; }

private:
    QString m_text;
    std::optional<ServerAddress> m_server;
    // Why an address given as text did not read.
    QString m_problem;
};
