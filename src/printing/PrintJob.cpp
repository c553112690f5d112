// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintJob.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QStringList>

#include <cups/cups.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Answer = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// The texts of an attribute; none when it is missing.
QStringList textsOf(ipp_attribute_t* attribute)
{
    QStringList texts;
    // The null test lets callers pass on what ippFindAttribute() returns when the answer lacks the
    // attribute.
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        texts << QString::fromUtf8(ippGetString(attribute, i, nullptr));
    return texts;
}

// The reasons the server gives, without its "none".
QString reasonsText(const QString& message, QStringList reasons)
{
    reasons.removeAll(u"none"_s);
    // A message from the server wins over its reason keywords. With a blank message, "media-empty"
    // and "none" give "media-empty", and "none" alone gives "no reason given".
    if (!message.trimmed().isEmpty())
        return message.trimmed();
    return reasons.isEmpty() ? QCoreApplication::translate("PrintJob", "no reason given")
                             : reasons.join(u", "_s);
}

// Sends one query about a printer and hands its answer to the caller, whose Answer deletes it. The
// pointer is null when no answer came, so callers test it first. The request needs no ippDelete()
// here, because cupsDoRequest() frees it.
Answer ask(ipp_op_t operation, const QByteArray& printer, const char* const* attributes, int count)
{
    ipp_t* request = ippNewRequest(operation);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
        printer.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(
        request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, attributes);
    // Limits the answer to unfinished jobs of the user named above. waiting() takes the highest id
    // for its own job, so the jobs of other users must stay out.
    if (operation == IPP_OP_GET_JOBS) {
        ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
    }
    return Answer(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), &ippDelete);
}

}

PrintJob::PrintJob(const QPrinter& printer)
{
    // Only native output to a named printer goes through the print server. For anything else
    // m_checked stays false, and refusal() and waiting() both return an empty text.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return;
    m_printerName = printer.printerName();
    // A request of our own that the server answers sets the last answer to a success, so that an
    // answer older than the job is never taken for the job's.
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(
        CUPS_HTTP_DEFAULT, &jobs, m_printerName.toLocal8Bit().constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    // Takes the highest id whatever the order of the list: 41, 43, 42 give 43. Without jobs, or
    // when the request failed, the value stays 0.
    for (int i = 0; i < count; ++i)
        m_lastJobBefore = std::max(m_lastJobBefore, jobs[i].id);
    cupsFreeJobs(count, jobs);
    // Status codes up to this one mean success. If this request failed, its error could later pass
    // for the job's, so checking stays off.
    m_checked = cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString PrintJob::refusal() const
{
    // The constructor's request succeeded if m_checked is set, so an error found now came from a
    // later request. Another CUPS call on this thread before this point would replace the answer.
    if (!m_checked || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    return QString::fromUtf8(cupsLastErrorString());
}

QString PrintJob::waiting() const
{
    if (!m_checked)
        return {};
    // A queue's instance ("HomePrinter/duplex", lpoptions) is the queue's to the server.
    const QByteArray printer = m_printerName.section(u'/', 0, 0).toLocal8Bit();

    static const char* const printerAttributes[]
        = { "printer-state", "printer-state-message", "printer-state-reasons" };
    const Answer state = ask(IPP_OP_GET_PRINTER_ATTRIBUTES, printer, printerAttributes, 3);
    // Without an answer the code goes on to ask about the job. A missing printer-state reads as 0,
    // which is not the stopped state.
    if (state
        && ippGetInteger(ippFindAttribute(state.get(), "printer-state", IPP_TAG_ENUM), 0)
            == IPP_PSTATE_STOPPED)
        return QCoreApplication::translate("PrintJob",
            "the printer is stopped (%1): the job waits in its queue and will print when the printer is "
            "started")
            .arg(reasonsText(
                textsOf(ippFindAttribute(state.get(), "printer-state-message", IPP_TAG_ZERO)).value(0),
                textsOf(ippFindAttribute(state.get(), "printer-state-reasons", IPP_TAG_ZERO))));

    // The job is the newest of this user's on the queue.
    static const char* const jobAttributes[]
        = { "job-id", "job-state", "job-state-message", "job-state-reasons" };
    const Answer jobs = ask(IPP_OP_GET_JOBS, printer, jobAttributes, 4);
    if (!jobs)
        return {};
    // Starting from the older id lets only a later job count: after 43, job 44 is taken and 43 is
    // not. If no newer job is listed, jobState stays 0 and the result is empty.
    int newest = m_lastJobBefore;
    int jobState = 0;
    QString message;
    QStringList reasons;
    // One job's values are gathered here until its group ends, since its id may come after its
    // state or reasons.
    int id = 0;
    int stateOfThis = 0;
    QString messageOfThis;
    QStringList reasonsOfThis;
    // The answer holds one group of attributes per job, each group ended by a separator.
    const auto endOfJob = [&] {
        if (id > newest) {
            newest = id;
            jobState = stateOfThis;
            message = messageOfThis;
            reasons = reasonsOfThis;
        }
        // Clearing keeps a job that lacks an attribute from inheriting the previous job's. An id
        // of 0 never exceeds newest, so an empty group changes nothing.
        id = stateOfThis = 0;
        messageOfThis.clear();
        reasonsOfThis.clear();
    };
    for (ipp_attribute_t* a = ippFirstAttribute(jobs.get()); a; a = ippNextAttribute(jobs.get())) {
        const char* name = ippGetName(a);
        if (!name) {
            endOfJob();
            continue;
        }
        // Skips attributes that describe the answer as a whole, not a job.
        if (ippGetGroupTag(a) != IPP_TAG_JOB)
            continue;
        const QByteArray n(name);
        if (n == "job-id")
            id = ippGetInteger(a, 0);
        else if (n == "job-state")
            stateOfThis = ippGetInteger(a, 0);
        else if (n == "job-state-message")
            messageOfThis = textsOf(a).value(0);
        else if (n == "job-state-reasons")
            reasonsOfThis = textsOf(a);
    }
    // The last group may end without a separator. If it had one, id is already 0 and this call has
    // no effect.
    endOfJob();
    if (jobState != IPP_JSTATE_HELD)
        return {};
    return QCoreApplication::translate("PrintJob",
        "the print server holds the job (%1): it waits in the queue and will print once it is released")
        .arg(reasonsText(message, reasons));
}
