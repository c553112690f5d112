// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowTestCase.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The windows and dialogs of the program besides the main window, each opened on a small history
// the way its command opens it, for the tests that look at every window in every language.
class AppWindowsCase : public WindowTestCase {
protected:
    // The windows withWindow opens, by the names it knows them by.
    static QStringList windowNames();
    // withWindow's name of the main window itself, with its three pages.
    static inline const QString mainWindowName = QStringLiteral("mainWindow");
    // Seeds a short history, opens the main window and the named window on it, runs check on that
    // window while it is shown, and closes it. A modal dialog is checked inside its hook.
    void withWindow(const QString& name, const std::function<void(QWidget&)>& check);
    // Takes back the hooks and translators withWindow and Translations::install set.
    static void resetWindows();
};
