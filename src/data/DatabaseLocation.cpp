// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DatabaseLocation.h"

#include "text/UserError.h"

// Sorts a text into a file path or a server address. A UserError from parsing is kept as m_problem
// and thrown only by address(), so construction still succeeds.
DatabaseLocation::DatabaseLocation(const QString& text)
    : m_text(text)
{
    if (!ServerAddress::isUrl(text))
        return;
    try {
        m_server = ServerAddress::parse(text);
    } catch (const UserError& error) {
        m_problem = error.description();
    }
}

DatabaseLocation DatabaseLocation::file(const QString& path)
{
    DatabaseLocation location;
    location.m_text = path;
    return location;
}

DatabaseLocation DatabaseLocation::server(const ServerAddress& address)
{
    DatabaseLocation location;
    location.m_text = address.toUrl();
    location.m_server = address;
    return location;
}

const ServerAddress& DatabaseLocation::address() const
{
    if (!m_problem.isEmpty())
        throw UserError(m_problem);
    // A file location gets a reference to one shared default address, which outlives the call.
    static const ServerAddress none;
    return m_server ? *m_server : none;
}
