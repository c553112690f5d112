// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/LinePrinter.h"
#include "text/ColumnLine.h"

#include <QList>
#include <QStringList>

// A LinePrinter that keeps what it was given: pages of lines, each line rendered by placing its texts
// at their columns. failAfterLines makes the printer fail like a real one that ran out of paper.
class RecordingPrinter : public LinePrinter {
public:
    QList<QStringList> pages;
    bool ended = false;
    int failAfterLines = -1;

    void printLine(const QList<ColumnText>& parts) override
    {
        if (failAfterLines >= 0 && lineCount() >= failAfterLines)
            throw PrintError(QStringLiteral("The printer is out of paper."));
        if (pages.isEmpty())
            pages.append(QStringList());
        ColumnLine line;
        for (const ColumnText& part : parts) {
            line.tabTo(part.column);
            line.write(part.text);
        }
        pages.last().append(line.text());
    }
    void newPage() override
    {
        if (pages.isEmpty())
            pages.append(QStringList());
        pages.append(QStringList());
    }
    void endDocument() override { ended = true; }

    int lineCount() const
    {
        int n = 0;
        for (const QStringList& page : pages)
            n += int(page.size());
        return n;
    }
};

// Hands every line to a RecordingPrinter that outlives the print command, which deletes the printer
// it was given when it is done.
class ForwardingPrinter : public LinePrinter {
public:
    explicit ForwardingPrinter(RecordingPrinter& target)
        : m_target(target)
    {
    }
    void printLine(const QList<ColumnText>& parts) override { m_target.printLine(parts); }
    void newPage() override { m_target.newPage(); }
    void endDocument() override { m_target.endDocument(); }

private:
    RecordingPrinter& m_target;
};
