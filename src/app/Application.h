// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The program's QApplication. An allocation that fails anywhere in an event handler ends the
// program with a message instead of std::terminate.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Tells the user that memory ran out and ends the program at once with a non-zero code. For a
    // std::bad_alloc caught outside the event loop too.
    [[noreturn]] static void outOfMemory();
};
