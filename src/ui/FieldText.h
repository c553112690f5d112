// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RecordSource.h"

#include <QString>
#include <QVariant>

// How the pages show stored values in their bound text boxes (RecordSource::setFormatter).
namespace FieldText {

// A date in the system's short form (one that is no date as it is stored); a number in the
// shortest form that reads back as the same number; anything else as its text.
QString shown(const QVariant& value, RecordSource::Kind kind);

}
