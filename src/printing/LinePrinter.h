#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

// A text placed at a column stop; columns count from 1 in the printer's average character width.
struct ColumnText {
    int column;
    QString text;
};

// A printer failure. what() is the description the user is shown.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& description)
        : std::runtime_error(description.toStdString())
    {
    }
    QString description() const { return QString::fromStdString(what()); }
};

// A page-oriented printer. Every operation throws PrintError when it fails.
class LinePrinter {
public:
    virtual ~LinePrinter() = default;
    // Prints one line; an empty list is an empty line.
    virtual void printLine(const QList<ColumnText>& parts) = 0;
    virtual void newPage() = 0;
    // Sends the document to the printer.
    virtual void endDocument() = 0;
};
