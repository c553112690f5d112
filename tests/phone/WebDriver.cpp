// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebDriver.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The key under which WebDriver names an element in its answers.
const QString elementKey = u"element-6066-11e4-a52e-4f735466cecf"_s;

// Runs chromedriver as a child process and steers a headless browser through JSON requests to it.
// start must come first: it picks a port, waits until the driver reports ready and opens the
// session whose id the later calls put in their paths. Those calls go through command, which
// leaves m_error empty on success and filled on failure, so callers judge the outcome by that
// member. The destructor ends the session before the process.
quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

}

WebDriver::WebDriver()
{
    // A proxy configured for the desktop must not get these requests, as the driver listens on
    // this machine's loopback.
    m_network.setProxy(QNetworkProxy::NoProxy);
}

WebDriver::~WebDriver()
{
    // The session goes first, while the driver can still close its browser. Then terminate asks
    // the process to end, and kill follows after five seconds. This body runs before the members
    // are destroyed, so the profile folder is removed after the wait.
    if (!m_session.isEmpty())
        command("DELETE", u"/session/"_s + m_session, {}, 20000);
    if (m_driver.state() != QProcess::NotRunning) {
        m_driver.terminate();
        if (!m_driver.waitForFinished(5000))
            m_driver.kill();
        m_driver.waitForFinished(5000);
    }
}

QString WebDriver::start(QSize size)
{
    QString browser;
    for (const QString& name : { u"chromium"_s, u"chromium-browser"_s })
        if (browser.isEmpty())
            browser = QStandardPaths::findExecutable(name);
    const QString driver = QStandardPaths::findExecutable(u"chromedriver"_s);
    if (browser.isEmpty() || driver.isEmpty())
        return u"chromium and chromedriver (Debian chromium, chromium-driver; ./deps.sh --test installs them) are not installed"_s;

    m_port = freePort();
    m_driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_driver.setStandardOutputFile(QProcess::nullDevice());
    m_driver.start(driver, { u"--port=%1"_s.arg(m_port), u"--allowed-ips=127.0.0.1"_s });
    if (!m_driver.waitForStarted(10000))
        return u"chromedriver did not start: %1"_s.arg(m_driver.errorString());
    const QDeadlineTimer ready(20000);
    // A refused connection gives a null value, which reads as not ready, so the loop covers both a
    // driver that is not listening yet and one that says no. It gives up after 20 seconds, or at
    // once when the process has ended.
    while (!command("GET", u"/status"_s, {}, 2000).toObject().value(u"ready"_s).toBool()) {
        if (ready.hasExpired() || m_driver.state() == QProcess::NotRunning)
            return u"chromedriver did not get ready: %1"_s.arg(m_error);
        QThread::msleep(100);
    }

    m_profile = std::make_unique<QTemporaryDir>();
    QJsonArray arguments { u"--headless"_s, u"--disable-gpu"_s, u"--disable-quic"_s, u"--no-first-run"_s,
        u"--no-default-browser-check"_s, u"--disable-background-networking"_s,
        u"--disable-component-update"_s, u"--disable-sync"_s, u"--disable-extensions"_s,
        u"--disable-default-apps"_s, u"--user-data-dir="_s + m_profile->path(),
        u"--window-size=%1,%2"_s.arg(size.width()).arg(size.height()) };
    // The sandbox cannot be set up for root; a user's browser keeps it.
    if (::geteuid() == 0)
        arguments.append(u"--no-sandbox"_s);
    // The page is laid out as on a phone of that size: a mobile viewport, touch.
    const QJsonObject phone { { u"deviceMetrics"_s,
        QJsonObject { { u"width"_s, size.width() }, { u"height"_s, size.height() }, { u"pixelRatio"_s, 1 },
            { u"touch"_s, true }, { u"mobile"_s, true } } } };
    // The viewport has the same size as the window, and a pixel ratio of 1 makes one CSS pixel one
    // screen pixel.
    const QJsonObject options { { u"binary"_s, browser }, { u"args"_s, arguments },
        { u"mobileEmulation"_s, phone } };
    const QJsonObject capabilities { { u"alwaysMatch"_s,
        QJsonObject { { u"browserName"_s, u"chrome"_s }, { u"goog:chromeOptions"_s, options } } } };
    const QJsonValue session = command("POST", u"/session"_s, { { u"capabilities"_s, capabilities } }, 90000);
    // A failed command returns null, so the id stays empty; the destructor then skips its DELETE.
    m_session = session.toObject().value(u"sessionId"_s).toString();
    if (m_session.isEmpty())
        return u"chromium did not start under chromedriver: %1"_s.arg(m_error);
    return {};
}

QJsonValue WebDriver::command(
    const QByteArray& method, const QString& path, const QJsonObject& body, int timeoutMs)
{
    // Cleared at each command, so lastError speaks for the latest one and not for an earlier
    // failure.
    m_error.clear();
    // The path is filled in last, so a percent sign in it is not taken for a placeholder.
    QNetworkRequest request(QUrl(u"http://127.0.0.1:%1%2"_s.arg(m_port).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setTransferTimeout(timeoutMs);
    const QByteArray bytes = method == "GET" || method == "DELETE"
        ? QByteArray()
        : QJsonDocument(body).toJson(QJsonDocument::Compact);
    std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(request, method, bytes));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A backstop one second after the transfer timeout (61 s for the default 60 s), in case
    // finished never comes.
    QTimer::singleShot(timeoutMs + 1000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!reply->isFinished()) {
        m_error = u"no answer to %1 %2"_s.arg(QString::fromLatin1(method), path);
        return {};
    }
    // Read before the error check, because the driver sends its own message in the body of a
    // failed answer. That message is preferred to Qt's text for the HTTP status.
    const QJsonValue value = QJsonDocument::fromJson(reply->readAll()).object().value(u"value"_s);
    if (reply->error() != QNetworkReply::NoError) {
        const QString message = value.toObject().value(u"message"_s).toString();
        m_error = message.isEmpty() ? reply->errorString() : message;
        return {};
    }
    return value;
}

bool WebDriver::open(const QString& url)
{
    command("POST", u"/session/%1/url"_s.arg(m_session), { { u"url"_s, url } });
    return m_error.isEmpty();
}

bool WebDriver::reload()
{
    command("POST", u"/session/%1/refresh"_s.arg(m_session));
    return m_error.isEmpty();
}

QJsonValue WebDriver::run(const QString& script, const QJsonArray& arguments)
{
    // A null result can be the script's own or a failure; lastError tells them apart.
    return command("POST", u"/session/%1/execute/sync"_s.arg(m_session),
        { { u"script"_s, script }, { u"args"_s, arguments } });
}

QString WebDriver::find(const QString& selector)
{
    const QJsonValue found = command("POST", u"/session/%1/element"_s.arg(m_session),
        { { u"using"_s, u"css selector"_s }, { u"value"_s, selector } });
    // A failed lookup returns null, which turns into an empty id here.
    return found.toObject().value(elementKey).toString();
}

bool WebDriver::click(const QString& elementId)
{
    // Nothing is sent for an empty id, so the message of the find before it remains in m_error.
    if (elementId.isEmpty())
        return false;
    command("POST", u"/session/%1/element/%2/click"_s.arg(m_session, elementId));
    return m_error.isEmpty();
}

bool WebDriver::devTools(const QString& name, const QJsonObject& parameters)
{
    command("POST", u"/session/%1/goog/cdp/execute"_s.arg(m_session),
        { { u"cmd"_s, name }, { u"params"_s, parameters } });
    return m_error.isEmpty();
}

QByteArray WebDriver::screenshot()
{
    return QByteArray::fromBase64(
        command("GET", u"/session/%1/screenshot"_s.arg(m_session)).toString().toLatin1());
}
