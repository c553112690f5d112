// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace NewDatabase {
// Creates a new, empty database at path with the help texts. Throws DatabaseError; an existing file
// is never touched.
void create(const QString& path);
}
