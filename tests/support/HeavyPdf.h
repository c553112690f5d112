// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A one-page PDF of many long stroked curves: small on disk, but it takes the PDF library tens of
// seconds to draw. For the tests of a reading that has to stop part way.
bool writeHeavyPdf(const QString& path, int curves = 50'000);
