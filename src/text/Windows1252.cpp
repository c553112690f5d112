// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Windows1252.h"

#include <array>

namespace {

// Characters of the bytes 0x80-0x9F; 0 where the byte is undefined.
// clang-format off
constexpr std::array<char16_t, 32> highTable = {
    0x20AC,      0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,      0, 0x017D,      0,
         0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153,      0, 0x017E, 0x0178,
};
// clang-format on

char encode(char32_t c)
{
    // These characters have the same number in Windows-1252 as in Unicode.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < highTable.size(); ++i) {
        // The position in the table gives the byte: U+20AC stands at 0 and becomes 0x80, U+0192 at
        // 3 becomes 0x83.
        if (highTable[i] != 0 && highTable[i] == c)
            return char(0x80 + i);
        // An undefined byte's control character keeps its number: U+0081 gives 0x81. U+0080 has no
        // such place, since 0x80 is taken, and ends as '?'.
        if (highTable[i] == 0 && c == 0x80 + i)
            return char(c);
    }
    return '?';
}

}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += '?';
            // Skips the second half, so the pair gives one '?' and not two.
            ++i;
        } else if (c.isSurrogate()) {
            bytes += '?';
        } else {
            bytes += encode(c.unicode());
        }
    }
    return bytes;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Byte 0x80 becomes U+20AC; 0x81 has a 0 in the table and falls through to U+0081.
        if (u >= 0x80 && u < 0xA0 && highTable[u - 0x80] != 0)
            text += QChar(highTable[u - 0x80]);
        else
            text += QChar(char16_t(u));
    }
    return text;
}
