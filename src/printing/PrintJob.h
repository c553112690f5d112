// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;

// Whether the print server took the job a QPrinter sends as its painter ends. Qt's CUPS engine sends
// it then and drops the server's answer (a queue that rejects jobs, a copy count the server refuses),
// so the answer is read back from the CUPS library, which the engine shares with the program: its
// last answer on this thread.
class PrintJob {
public:
    // Call before the painter ends. A PDF file, or a system without a print server, is not checked.
    explicit PrintJob(const QPrinter& printer);

    // Call after the painter ended: the server's reason when it refused the job, else empty.
    QString refusal() const;
    // Call after refusal() (it asks the server again, which replaces the answer refusal() reads):
    // what keeps a job the server took from printing now, as the end of a sentence ("the printer is
    // stopped (out of paper): ..."), with the server's reason; empty when nothing does. A stopped
    // queue, or a job the server holds, keeps the job until the printer is started or the job
    // released.
    QString waiting() const;

private:
    bool m_checked = false;
    QString m_printerName;
    // The newest of this user's jobs on the queue before this one; the job is newer.
    int m_lastJobBefore = 0;
};
