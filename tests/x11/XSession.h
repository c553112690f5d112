// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// A private X session for the tests of what a person does where focus, popups and the window
// manager take part: an Xvfb server, the openbox window manager on it, the programs a test starts
// there, and real keys and mouse moves sent through xdotool (XTest). Everything it started is ended
// when it goes, also when a test fails part way, and with the test program should that crash.
//
//     XSession x;
//     if (const QString why = x.start(); !why.isEmpty())
//         QSKIP(qPrintable(why));
//     x.startProgram(path, { "--folder", folder });
//     const QString window = x.waitForWindow("Provendo List Version");
//     QVERIFY(x.activate(window));
//     QVERIFY(x.type("Cola", 150) && x.key({ "Tab" }));
//
// The display: PROVENDO_X_DISPLAY (":11") when set, so that runs on a shared machine stay on their
// own number; else the server takes the first free one. The tests of one display must not run at
// the same time (CTest's RESOURCE_LOCK).
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and the window manager. Empty when both run; otherwise why not (a tool
    // missing, the server not starting), for QSKIP.
    QString start();
    // ":N", once started.
    QString display() const { return m_display; }

    // The environment of a program on this display: the test's own with DISPLAY, the xcb platform,
    // no print server, and a home, config, data and runtime folder of the session's own, so that
    // the user's settings are never read or changed.
    QProcessEnvironment environment() const;
    // Starts a program on the display; it is ended, when still running, with the session. Null when
    // it (or the session) did not start.
    QProcess* startProgram(const QString& path, const QStringList& arguments);
    // Ends every program started so far (politely, then by force); the session goes on.
    void endPrograms();

    // The id of the first window whose title contains title, once it is mapped; empty after timeoutMs.
    QString waitForWindow(const QString& title, int timeoutMs = 20000) const;
    // The active window's id (empty when none is).
    QString activeWindow() const;
    // The title the window shows (empty when it is gone).
    QString windowName(const QString& window) const;
    // Makes the window the active one, as the window manager does for a click on it or Alt+Tab.
    [[nodiscard]] bool activate(const QString& window) const;
    // Opens a small window of another program and makes it the active one: the user has gone to
    // another program. Empty when it could not be shown, else its id (activate() comes back).
    QString openOtherWindow();

    // Types text into whatever has the keyboard focus, one key each delayMs.
    [[nodiscard]] bool type(const QString& text, int delayMs = 12) const;
    // Presses and releases each key in turn, by X key names: "Tab", "Escape", "BackSpace", "alt+e".
    [[nodiscard]] bool key(const QStringList& keys, int delayMs = 12) const;
    // Moves the real pointer to a point of the screen.
    [[nodiscard]] bool mouseMove(const QPoint& screenPosition) const;

    // Saves the screen as an X window dump (view with e.g. `display` or `convert`); the file's path,
    // or empty when xwd is missing or failed.
    QString screenshot(const QString& path) const;
    // In a test's cleanup: when the test function failed, the screen is saved in the current folder as
    // FUNCTION[-TAG].xwd and its path said.
    void screenshotOnFailure() const;

    // The program's main window title, and how long a test waits: after a command key whose window
    // or lists the next keys are meant for (a sanitizer build runs several times slower), and for
    // the splash window, which stands over the main window for its first three seconds.
    static inline const QString mainTitle = QStringLiteral("Provendo List Version 2.0");
#ifdef __SANITIZE_ADDRESS__
    static constexpr int settleMs = 3000;
#else
    static constexpr int settleMs = 1000;
#endif
    static constexpr int splashMs = 3000;

private:
    bool xdotool(const QStringList& arguments, QString* output = nullptr, int timeoutMs = 30000) const;
    void stop();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_display;
    QString m_xdotool;
    QProcess m_server;
    QProcess m_windowManager;
    std::vector<std::unique_ptr<QProcess>> m_programs;
    int m_otherWindows = 0;
};
