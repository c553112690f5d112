// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzInput.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

// Decodes raw fuzz bytes into QStrings that own their text, and ends the run with a printed report
// once a check fails; the explicit size keeps zero bytes as part of the text.
QString text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QStringList fields(const std::uint8_t* data, std::size_t size, qsizetype count)
{
    // Wraps the input without copying, so data must stay alive until the fields are decoded.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList result;
    for (const QByteArray& part : bytes.split('|'))
        result << QString::fromUtf8(part);
    // Only pads: "a|b" with count 3 gains one empty field, while "a|b|c" with count 2 keeps all
    // three.
    while (result.size() < count)
        result << QString();
    return result;
}

void fail(const char* invariant, const QStringList& texts)
{
    std::fprintf(stderr, "\n*** invariant broken: %s\n", invariant);
    for (const QString& t : texts) {
        // Escaped, so that line ends and odd characters in the texts stay visible.
        QByteArray shown;
        for (const QChar c : t) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
                shown += char(c.unicode());
            else
                shown += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
        }
        std::fprintf(stderr, "    \"%s\"\n", shown.constData());
    }
    std::abort();
}

}
