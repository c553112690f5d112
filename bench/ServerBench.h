// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HistoryGenerator.h"

#include <QString>

// provendo-bench --database URL: the history of filePath copied onto the server database at url,
// then the database-bound rows timed through the program (Database over QPSQL) beside the same
// statements through libpq alone (prepared once, text parameters, every value read). Returns the
// exit code. roundTripMs > 0: the program and the floor talk to the server through a relay that
// adds that round trip (DelayRelay), and each row says how many round trips its action takes.
int runServerBench(const QString& url, const QString& filePath, const HistoryFacts& facts, int repeat,
    double roundTripMs = 0);
