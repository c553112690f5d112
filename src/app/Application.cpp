// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include "app/Startup.h"
#include "ui/ButtonKeys.h"
#include "ui/Messages.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
// Plain bytes, so that the fallback to stderr needs no memory of its own.
constexpr char outOfMemoryText[] = QT_TRANSLATE_NOOP("Application",
    "The program has run out of memory and must close. Everything already stored is "
    "kept; anything typed but not yet stored is lost.");
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    Startup::nameProgram();
    // The questions asked before the window is made take their keys at once too.
    ButtonKeys::actAtOnce();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        outOfMemory();
    }
}

void Application::outOfMemory()
{
    // Set while the box is up: its own event loop may run out of memory again.
    static bool reporting = false;
    bool shown = false;
    if (!reporting) {
        reporting = true;
        try {
            Messages::show(nullptr, QCoreApplication::translate("Application", outOfMemoryText),
                Messages::Icon::Critical);
            shown = true;
        } catch (...) {
        }
    }
    if (!shown) {
        std::fputs(outOfMemoryText, stderr);
        std::fputc('\n', stderr);
    }
    std::fflush(nullptr);
    // Ends here, without going back to the event loop and without destructors: either could run
    // further handlers, and their writes, on what the failed handler left half done, or run out of
    // memory again. Nothing is left half-written: an SQLite statement is atomic, and a list file is
    // only replaced by a complete, synced copy renamed over it.
    std::_Exit(EXIT_FAILURE);
}
