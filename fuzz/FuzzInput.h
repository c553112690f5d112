// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: turning the input into texts, and stopping on a broken invariant.
namespace Fuzz {

// The input read as UTF-8 (malformed sequences become U+FFFD, as QString::fromUtf8 makes them).
QString text(const std::uint8_t* data, std::size_t size);

// The input split on '|' into at least count fields (missing ones are empty), each read as UTF-8.
QStringList fields(const std::uint8_t* data, std::size_t size, qsizetype count);

// Prints what broke and the texts involved, then aborts so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* invariant, const QStringList& texts);

inline void check(bool holds, const char* invariant, const QStringList& texts)
{
    if (!holds)
        fail(invariant, texts);
}

}
