// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QUrl>

#include <memory>

class ListServer;

// File > "Show List on Phone...": while this window is open, the shopping list is shown to the
// phones of the home network (ListServer); it shows the address as a QR code and as text, and says
// which network it is on. Closing the window stops the server; a new window has a new token.
class PhoneWindow : public QDialog {
    Q_OBJECT
public:
    // Listens on address, or when it is null on the home network's address (HomeAddress), or on
    // loopback when this computer is on no home network. Nothing (after a message to parent) when
    // the server cannot listen.
    static PhoneWindow* open(const QString& listPath, const QHostAddress& address, QWidget* parent);
    ~PhoneWindow() override;

    QUrl pageUrl() const;
    ListServer& server() const { return *m_server; }

    // The port tried first, so that a firewall rule for it keeps working; another is taken when
    // it is in use.
    static constexpr quint16 preferredPort = 47317;

private:
    PhoneWindow(std::unique_ptr<ListServer> server, const QString& network, QWidget* parent);

    std::unique_ptr<ListServer> m_server;
};
