// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ServerAddress.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// A TCP (or Unix socket) forwarder between the program and a server that holds everything it
// passes on for half of a round trip in each direction, as a network with that round trip would,
// and counts the round trips: each time a client speaks again after the server has answered.
class DelayRelay {
public:
    DelayRelay(const ServerAddress& server, double roundTripMs);
    ~DelayRelay();
    DelayRelay(const DelayRelay&) = delete;
    DelayRelay& operator=(const DelayRelay&) = delete;

    // The server's address through the relay.
    ServerAddress address() const { return m_address; }
    long long roundTrips() const { return m_trips.load(); }

private:
    struct Connection;
    void accept();
    int connectUpstream() const;

    ServerAddress m_server;
    ServerAddress m_address;
    double m_delayMs;
    int m_listener = -1;
    QString m_folder;
    std::atomic<bool> m_stopping { false };
    std::atomic<long long> m_trips { 0 };
    std::thread m_acceptor;
    std::vector<std::unique_ptr<Connection>> m_connections;
};
