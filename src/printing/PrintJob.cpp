// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintJob.h"

#include <QPrinter>

#include <cups/cups.h>

PrintJob::PrintJob(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return;
    // A request of our own that the server answers sets the last answer to a success, so that an
    // answer older than the job is never taken for the job's.
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(
        CUPS_HTTP_DEFAULT, &jobs, printer.printerName().toLocal8Bit().constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    m_checked = cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString PrintJob::refusal() const
{
    if (!m_checked || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    return QString::fromUtf8(cupsLastErrorString());
}
