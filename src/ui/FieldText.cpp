// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FieldText.h"

#include "text/DateText.h"

#include <QLocale>

namespace FieldText {

// Formats by the given kind, not by the type the value holds.
QString shown(const QVariant& value, RecordSource::Kind kind)
{
    switch (kind) {
    case RecordSource::Kind::Date: {
        // Text that does not parse as an ISO date is shown unchanged.
        const auto date = DateText::fromIso(value.toString());
        return date ? DateText::shortForm(*date) : value.toString();
    }
    case RecordSource::Kind::Number:
        // A string converts to double too; the type check keeps "1.50" from turning into 1.5.
        if (value.canConvert<double>() && value.typeId() != QMetaType::QString)
            return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        return value.toString();
    case RecordSource::Kind::Boolean:
    case RecordSource::Kind::Integer:
    case RecordSource::Kind::Text:
        break;
    }
    return value.toString();
}

}
