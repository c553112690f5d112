// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// Makes this test program, and the programs it starts, see a system without printers whatever the
// machine has: the print system is sent to a server that cannot exist, and no default printer is
// named in the environment. Called before anything asks for a printer (the print system reads
// these once). A test with a print server of its own sets CUPS_SERVER to it afterwards.
inline void seeNoPrinters()
{
    // /dev/null is no folder, so no socket can ever be there.
    qputenv("CUPS_SERVER", QByteArrayLiteral("/dev/null/no-print-server.sock"));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}
