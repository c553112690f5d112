// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoPrinters.h"

#include <QApplication>

int runListFilesTests(int argc, char** argv);
int runPagedPrintingTests(int argc, char** argv);
int runPdfPagesTests(int argc, char** argv);

// The list files and their printing; any failing class fails the program.
int main(int argc, char** argv)
{
    // Qt Test's watchdog ends a test function that hangs (a tool or a print job that never returns).
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "180000");
    // A PDF printer starts from the system's default printer; these tests expect none.
    seeNoPrinters();
    QApplication app(argc, argv);
    int failures = 0;
    failures += runListFilesTests(argc, argv);
    failures += runPagedPrintingTests(argc, argv);
    failures += runPdfPagesTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
