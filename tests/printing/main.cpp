#include <QApplication>

int runListFilesTests(int argc, char** argv);
int runPagedPrintingTests(int argc, char** argv);

// The list files and their printing; any failing class fails the program.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runListFilesTests(argc, argv);
    failures += runPagedPrintingTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
