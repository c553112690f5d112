// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A real browser for the tests: headless chromium, driven through chromedriver (the WebDriver
// protocol on a loopback port). Requests run the event loop while they wait, so that a server of
// the test's own process answers the browser meanwhile. The browser and the driver end with it.
class WebDriver {
public:
    WebDriver();
    ~WebDriver();
    WebDriver(const WebDriver&) = delete;
    WebDriver& operator=(const WebDriver&) = delete;

    // Starts chromedriver and a browser with a window of size (a fresh profile, no first-run
    // pages, no background traffic). Empty when it runs; otherwise why not, for QSKIP.
    QString start(QSize size);
    // The error of the last command that failed (its "message"), for the test's output.
    QString lastError() const { return m_error; }

    bool open(const QString& url);
    bool reload();
    // Runs script (a function body; arguments as arguments[0]...) and gives its value.
    QJsonValue run(const QString& script, const QJsonArray& arguments = {});
    // The id of the first element matching a CSS selector; empty when there is none.
    QString find(const QString& selector);
    // A click as the user's (the driver's input events, at the element's middle).
    bool click(const QString& elementId);
    // A command of the DevTools protocol (Emulation.setEmulatedMedia, ...).
    bool devTools(const QString& command, const QJsonObject& parameters);
    // The page as the browser shows it (PNG).
    QByteArray screenshot();

private:
    QJsonValue command(
        const QByteArray& method, const QString& path, const QJsonObject& body = {}, int timeoutMs = 60000);

    QProcess m_driver;
    QNetworkAccessManager m_network;
    std::unique_ptr<QTemporaryDir> m_profile;
    quint16 m_port = 0;
    QString m_session;
    QString m_error;
};
