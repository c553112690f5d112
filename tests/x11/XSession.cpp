// SPDX-License-Identifier: GPL-3.0-or-later
#include "XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

// Runs programs on an X display of their own and plays the user there. start() brings up Xvfb,
// learns its display number, then starts openbox on it and waits until that manages the screen; it
// returns an empty text or the reason it failed. After that startProgram() launches programs with
// environment(), while the window, keyboard and mouse methods each run a short xdotool process. An
// empty m_display means there is no session, and those calls then fail at once. stop() takes
// everything down in reverse order. startMs limits each wait separately, not the start as a whole.
constexpr int startMs = 15000;

// Searches the PATH; an empty result means the tool is not installed.
QString tool(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

// A process of the session ends with the test program, also when that crashes and runs no destructor.
void endWithTheTest(QProcess& process)
{
    // Has to be set before start(), as it runs in the child between fork and exec. The kernel
    // sends the signal when the thread that started the child ends, so start processes from a
    // thread that lasts as long as the test.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Ends a process that is still running: politely first, as the user's session would.
void end(QProcess& process)
{
    // Also covers a process that was never started, which lets stop() run on a session that came
    // up only in part.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

}

XSession::XSession() = default;

XSession::~XSession()
{
    stop();
}

QString XSession::start()
{
    const QString server = tool(u"Xvfb"_s);
    const QString windowManager = tool(u"openbox"_s);
    m_xdotool = tool(u"xdotool"_s);
    if (server.isEmpty() || windowManager.isEmpty() || m_xdotool.isEmpty())
        return u"needs Xvfb, openbox and xdotool (./deps.sh --test installs them)"_s;
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return u"no temporary folder: %1"_s.arg(m_dir->errorString());
    // environment() hands this folder out as XDG_RUNTIME_DIR, which must be open to its owner
    // alone.
    QFile::setPermissions(
        m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // -displayfd 1: the server writes its display number on its output once it takes clients.
    QStringList arguments;
    // Goes to Xvfb as its display argument, so it needs the colon, as in ":7". Unset, the server
    // picks a free display.
    const QString wanted = qEnvironmentVariable("PROVENDO_X_DISPLAY");
    if (!wanted.isEmpty())
        arguments << wanted;
    arguments << u"-screen"_s << u"0"_s << u"1280x1024x24"_s << u"-nolisten"_s << u"tcp"_s << u"-displayfd"_s
              << u"1"_s;
    // Keeps error messages out of the output, where only the display number is expected, and saves
    // them for the failure text.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    endWithTheTest(m_server);
    m_server.start(server, arguments);
    if (!m_server.waitForStarted(startMs))
        return u"Xvfb did not start: %1"_s.arg(m_server.errorString());
    QByteArray number;
    const QDeadlineTimer serverDeadline(startMs);
    // The number can arrive in pieces: "1" may be the start of "12", so only the line end
    // completes it. A server that exits ends the wait early.
    while (!number.contains('\n') && m_server.state() == QProcess::Running && !serverDeadline.hasExpired()) {
        m_server.waitForReadyRead(200);
        number += m_server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        const QString why = QString::fromLocal8Bit(m_server.readAllStandardError()).trimmed();
        stop();
        return u"Xvfb did not start on %1: %2"_s.arg(wanted.isEmpty() ? u"a free display"_s : wanted, why);
    }
    // Set before openbox starts, because environment() passes it on as DISPLAY.
    m_display = u":"_s + QString::fromLatin1(number.trimmed());

    // openbox runs its start-up command once it manages the screen.
    const QString ready = m_dir->filePath(u"wm-ready"_s);
    QProcessEnvironment wmEnvironment = environment();
    m_windowManager.setProcessEnvironment(wmEnvironment);
    m_windowManager.setProcessChannelMode(QProcess::MergedChannels);
    endWithTheTest(m_windowManager);
    m_windowManager.start(windowManager, { u"--sm-disable"_s, u"--startup"_s, u"touch "_s + ready });
    m_windowManager.waitForStarted(startMs);
    const QDeadlineTimer wmDeadline(startMs);
    // The short wait for the end doubles as the pause between looks at the file, and notices at
    // once when openbox exits.
    while (
        !QFileInfo::exists(ready) && m_windowManager.state() == QProcess::Running && !wmDeadline.hasExpired())
        m_windowManager.waitForFinished(50);
    if (!QFileInfo::exists(ready)) {
        // Worked out before stop(), after which openbox would always count as ended and the
        // timeout could no longer be told apart.
        const QString why = m_windowManager.state() == QProcess::Running
            ? u"no sign of it after %1 ms"_s.arg(startMs)
            : u"ended with %1: %2"_s.arg(m_windowManager.exitCode())
                  .arg(QString::fromLocal8Bit(m_windowManager.readAll()).trimmed());
        stop();
        return u"openbox did not start: %1"_s.arg(why);
    }
    return {};
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!m_dir)
        return environment;
    environment.insert(u"DISPLAY"_s, m_display);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // Otherwise programs could find the Wayland session of the person running the tests, or an
    // authority file meant for another display.
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"XAUTHORITY"_s);
    // A print server that is not there: a print command meets a system without printers.
    environment.insert(u"CUPS_SERVER"_s, m_dir->filePath(u"no-print-server.sock"_s));
    // All programs of a session share this home, so settings written by one are there for the
    // next.
    const QString home = m_dir->filePath(u"home"_s);
    QDir().mkpath(home);
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
    environment.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
    environment.insert(u"XDG_CACHE_HOME"_s, home + u"/cache"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_dir->path());
    return environment;
}

// The session owns the process: the pointer is valid until endPrograms() or stop(). Returns
// nullptr without a display or when the program does not start.
QProcess* XSession::startProgram(const QString& path, const QStringList& arguments)
{
    if (m_display.isEmpty())
        return nullptr;
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    // The program's output appears among the test's own and cannot be read from the QProcess.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    endWithTheTest(*process);
    process->start(path, arguments);
    if (!process->waitForStarted(startMs))
        return nullptr;
    m_programs.push_back(std::move(process));
    return m_programs.back().get();
}

// xdotool takes a pattern and finds it anywhere in a name, so the title is escaped and may be just
// a part of the real one. It searches at least once, even with a timeout of 0, and returns the
// first id of several.
QString XSession::waitForWindow(const QString& title, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QString found;
        if (xdotool(
                { u"search"_s, u"--onlyvisible"_s, u"--name"_s, QRegularExpression::escape(title) }, &found)
            && !found.trimmed().isEmpty())
            return found.trimmed().split(u'\n').constFirst();
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return {};
}

QString XSession::activeWindow() const
{
    QString active;
    if (!xdotool({ u"getactivewindow"_s }, &active))
        return {};
    return active.trimmed();
}

QString XSession::windowName(const QString& window) const
{
    QString name;
    if (!xdotool({ u"getwindowname"_s, window }, &name))
        return {};
    return name.trimmed();
}

bool XSession::activate(const QString& window) const
{
    // A window just mapped may still take the focus from the one asked for: asked again, then.
    const QDeadlineTimer deadline(startMs);
    // --sync blocks until the window is active, so each attempt gets its own limit of 10 seconds.
    // One begun just before the deadline of 15 seconds can stretch the whole call to about 25.
    do {
        // Decimal ids on both sides.
        if (xdotool({ u"windowactivate"_s, u"--sync"_s, window }, nullptr, 10000) && activeWindow() == window)
            return true;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

QString XSession::openOtherWindow()
{
    const QString message = tool(u"xmessage"_s);
    if (message.isEmpty())
        return {};
    // A title of its own, so that the search finds this window and not one opened before.
    const QString title = u"Another program %1"_s.arg(++m_otherWindows);
    // The process joins m_programs, so it stays open until endPrograms(), also when its window is
    // never found.
    if (!startProgram(message, { u"-title"_s, title, u"The user is elsewhere for a moment."_s }))
        return {};
    const QString window = waitForWindow(title);
    if (window.isEmpty() || !activate(window))
        return {};
    return window;
}

// The "--" ends the options, so a text like "-5" is typed and not read as one. Length times delay
// has to fit into xdotool()'s time limit: 100 characters at 50 ms take 5 seconds.
bool XSession::type(const QString& text, int delayMs) const
{
    return xdotool({ u"type"_s, u"--delay"_s, QString::number(delayMs), u"--"_s, text });
}

// Each entry is pressed and released in turn; keys held together form one entry, such as "ctrl+s".
bool XSession::key(const QStringList& keys, int delayMs) const
{
    return xdotool(QStringList { u"key"_s, u"--delay"_s, QString::number(delayMs), u"--"_s } + keys);
}

bool XSession::mouseMove(const QPoint& screenPosition) const
{
    return xdotool({ u"mousemove"_s, u"--sync"_s, QString::number(screenPosition.x()),
        QString::number(screenPosition.y()) });
}

// Writes the whole screen in xwd's own format and returns path, or an empty text when no picture
// was made.
QString XSession::screenshot(const QString& path) const
{
    const QString dump = tool(u"xwd"_s);
    if (dump.isEmpty() || m_display.isEmpty())
        return {};
    QProcess process;
    process.start(dump, { u"-root"_s, u"-silent"_s, u"-display"_s, m_display, u"-out"_s, path });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return path;
}

// True only for a normal exit with code 0. The output is filled in even when the exit code tells
// of a failure, but is left untouched on a timeout.
bool XSession::xdotool(const QStringList& arguments, QString* output, int timeoutMs) const
{
    if (m_display.isEmpty())
        return false;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, m_display);
    process.setProcessEnvironment(environment);
    process.start(m_xdotool, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        end(process);
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Clearing the list deletes the QProcess objects, so pointers from startProgram() must not be used
// afterwards.
void XSession::endPrograms()
{
    for (auto& program : m_programs)
        end(*program);
    m_programs.clear();
}

void XSession::stop()
{
    // The programs first, while their display is still there to close on.
    endPrograms();
    end(m_windowManager);
    end(m_server);
    // From here on xdotool(), startProgram() and screenshot() refuse to run, and a second stop()
    // finds nothing left to end.
    m_display.clear();
}

// Belongs in a test's cleanup(), before stop(): the screen must still be there, and QTest must
// still know the current test.
void XSession::screenshotOnFailure() const
{
    if (!QTest::currentTestFailed())
        return;
    // The row "a refund" of a test named opens gives "opens-a_refund.xwd" in the working
    // directory; a test without rows gives just "opens.xwd".
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (const QString tag = QString::fromLatin1(QTest::currentDataTag()); !tag.isEmpty())
        name += u'-' + QString(tag).replace(u' ', u'_');
    const QString shot = screenshot(QDir::current().absoluteFilePath(name + QStringLiteral(".xwd")));
    if (!shot.isEmpty())
        qInfo("The screen at the failure: %s", qPrintable(shot));
}
