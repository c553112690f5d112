// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

int runNumericTextTests(int argc, char** argv);
int runDateTextTests(int argc, char** argv);
int runColumnLineTests(int argc, char** argv);

// One program for the texts folder; each class runs in turn and any failure fails the program.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failures = 0;
    failures += runNumericTextTests(argc, argv);
    failures += runDateTextTests(argc, argv);
    failures += runColumnLineTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
