// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace Translations {

// Installs the program's translation into the first of the user's languages (in their order of
// preference) that it has, with Qt's own translation of its standard buttons and dialogs in the
// same language. English, the language of the texts in the code, needs none: a user who puts it
// before a language we have keeps English. Returns the language installed ("de"), or an empty text.
QString install(QCoreApplication& application, const QLocale& locale = QLocale::system());

// The language installed ("de"); empty for English.
QString current();

// The languages the program is translated into, as their codes ("de", "es", "fr").
QStringList available();

}
