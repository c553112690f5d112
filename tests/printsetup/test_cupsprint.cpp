// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPrinter.h"
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "app/PrintSetup.h"
#include "data/Settings.h"
#include "printing/ListPrinting.h"
#include "printing/PrinterChoice.h"
#include "printing/QtLinePrinter.h"
#include "reports/SpendingWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Runs the program's print commands against a private CUPS server, then checks the message boxes
// shown and the PDFs that come out. start() builds the server once; if it returns a reason, init()
// skips the tests with it. Otherwise init() cancels leftovers, puts the default queue back to
// accepting, printing and not holding, and gives the program fresh settings. A test then prepares
// data, opens the window, may change the queue's state, triggers a command and reads m_messages.
// Where a job should print, waitForPdf() hands its file to the pdfinfo and pdftotext helpers.
const QString ppd = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;
// start() checks this and the PPD before it creates anything, so a machine without the package
// skips the tests instead of failing at lpadmin.
const QString backend = u"/usr/lib/cups/backend/cups-pdf"_s;

// Looks along PATH first and then in the two sbin folders, because an ordinary PATH may leave
// those out and administration tools such as cupsd and lpadmin are usually installed there. Empty
// when neither search finds the program.
QString findTool(const QString& name)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, { u"/usr/sbin"_s, u"/sbin"_s });
    return found;
}

// What one command-line call gave: ok is true only for a normal exit with code 0 inside the time
// limit, so a crash, a timeout and a program that would not start all read as false.
struct ToolRun {
    bool ok = false;
    QString output;
};

// Blocks until the program ends, for at most 60 seconds. Error output is merged into the normal
// output, so a caller can put the tool's own complaint in its message. After a timeout, output
// holds what had arrived so far, and the QProcess destructor kills the program on return.
ToolRun runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    return { finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
        QString::fromLocal8Bit(process.readAll()) };
}

// Replaces whatever the file held. A write that takes fewer bytes than given counts as a failure,
// not just a file that cannot be opened.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A CUPS scheduler of the test's own: its own folders, a socket in them, no network port, and
// cups-pdf queues that write each job as a PDF into a folder per queue. The system's print setup
// and the other test programs never see it; this program reaches it through CUPS_SERVER.
class PrintServer {
public:
    // Empty when the server runs with the queues (the first is the default); else why it does not.
    QString start(const QStringList& queues)
    {
        if (geteuid() != 0)
            return u"needs root: cups-pdf writes its files only under a print server run as root"_s;
        // All the tools are looked up before anything is started, so a missing one becomes a
        // reason to skip here and not a failure in the middle of a test. The full paths are kept
        // because runTool() is later given those, not bare names.
        for (const QString& tool : { u"cupsd"_s, u"lpadmin"_s, u"lpstat"_s, u"cupsreject"_s, u"cupsaccept"_s,
                 u"cupsdisable"_s, u"cupsenable"_s, u"cancel"_s, u"lp"_s, u"pdftotext"_s, u"pdfinfo"_s }) {
            const QString path = findTool(tool);
            if (path.isEmpty())
                return u"%1 is missing (packages cups, printer-driver-cups-pdf, poppler-utils)"_s.arg(tool);
            m_tools.insert(tool, path);
        }
        if (!QFile::exists(backend) || !QFile::exists(ppd))
            return u"cups-pdf is missing (package printer-driver-cups-pdf)"_s;
        if (!m_dir.isValid())
            return u"no temporary folder"_s;

        // The filters run as user lp and must reach the spool folders.
        QFile::setPermissions(m_dir.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        // mkpath() also makes the parents, so "conf/ppd" gives both the server's configuration
        // folder and the folder for its queues' PPD files. They must exist before the
        // configuration files are written below.
        for (const char* sub : { "conf/ppd", "spool/tmp", "cache", "state", "log" })
            QDir().mkpath(path(QString::fromLatin1(sub)));

        const QByteArray root = m_dir.path().toLocal8Bit();
        // The one Listen line names the socket inside the temporary folder, which is what keeps
        // this server off the network and apart from a system cupsd that may be running.
        const QByteArray conf = "Listen " + socket().toLocal8Bit()
            + "\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n";
        // Folders and logs the scheduler writes to are moved under the temporary folder. Only
        // ServerBin and DataDir point at the installed system, since the filters, backends and
        // data files are used from there.
        const QByteArray files = "ServerRoot " + root + "/conf\nRequestRoot " + root + "/spool\nTempDir "
            + root + "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog " + root
            + "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root
            + "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice No\n";
        if (!writeFile(path(u"conf/cupsd.conf"_s), conf)
            || !writeFile(path(u"conf/cups-files.conf"_s), files))
            return u"cannot write the server's configuration"_s;

        // cups-pdf reads its settings from /etc/cups only: one file per queue, named for this run.
        const QString run = QString::number(getpid());
        // The process number keeps two runs on one machine apart. For process 4242 and queue
        // ProvendoTest the instance is "provendo-test-4242-provendotest" and its settings file is
        // /etc/cups/cups-pdf-provendo-test-4242-provendotest.conf.
        for (const QString& queue : queues) {
            const QString instance = u"provendo-test-%1-%2"_s.arg(run, queue.toLower());
            const QString config = u"/etc/cups/cups-pdf-%1.conf"_s.arg(instance);
            QDir().mkpath(outFolder(queue));
            // Out differs per queue, which is how a test can tell from the folder alone which
            // printer a job reached. The spool and log folders are shared, and log() reads that
            // same log folder.
            if (!writeFile(config,
                    "Out " + outFolder(queue).toLocal8Bit() + "\nSpool " + root + "/spool/cups-pdf\nLog "
                        + root + "/log\nLogType 3\nLabel 1\n"))
                return u"cannot write %1"_s.arg(config);
            // Noted for stop(): these files lie outside the temporary folder, so they do not
            // vanish with it.
            m_configs << config;
            m_instances.insert(queue, instance);
        }

        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // "-f" keeps cupsd in the foreground as a direct child. Without it the started process
        // would hand over to a background one, and state() and terminate() would no longer act on
        // the running scheduler.
        m_cupsd.start(m_tools.value(u"cupsd"_s),
            { u"-f"_s, u"-c"_s, path(u"conf/cupsd.conf"_s), u"-s"_s, path(u"conf/cups-files.conf"_s) });
        if (!m_cupsd.waitForStarted(10000))
            return u"cupsd would not start: %1"_s.arg(m_cupsd.errorString());
        // Must come before the first tool runs and before Qt is asked for printers: runTool()'s
        // programs inherit this variable, and the CUPS library inside this process follows it too.
        // Set later, the calls below could reach the system's print server.
        qputenv("CUPS_SERVER", socket().toLocal8Bit());
        // Nothing of the user's may pick another default printer.
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        bool running = false;
        // Up to 100 rounds with 100 ms between them, so about 10 seconds plus the time lpstat
        // takes. The loop gives up early if cupsd exits. qWait() runs the event loop, which lets
        // m_cupsd notice that exit. The socket is looked for first, so lpstat is not run while
        // there is nothing to connect to.
        for (int tries = 0; tries < 100 && !running && m_cupsd.state() == QProcess::Running; ++tries) {
            running = QFile::exists(socket()) && runTool(m_tools.value(u"lpstat"_s), { u"-r"_s }).ok;
            if (!running)
                QTest::qWait(100);
        }
        if (!running)
            return u"cupsd did not start: %1 %2"_s.arg(QString::fromLocal8Bit(m_cupsd.readAll()), log());

        for (const QString& queue : queues) {
            // The place of "-E" matters: after "-p" it enables the queue and lets it accept jobs,
            // while ahead of "-p" lpadmin takes it as a request for encryption. The part after
            // "cups-pdf:/" is the instance name, which leads the backend to this queue's settings
            // file.
            const ToolRun added = runTool(m_tools.value(u"lpadmin"_s),
                { u"-p"_s, queue, u"-E"_s, u"-v"_s, u"cups-pdf:/"_s + m_instances.value(queue), u"-P"_s, ppd,
                    // cups-pdf rebuilds the PDF from PostScript; only pdftocairo's PostScript keeps
                    // the text readable for pdftotext.
                    u"-o"_s, u"pdftops-renderer-default=pdftocairo"_s });
            if (!added.ok)
                return u"lpadmin could not add %1: %2"_s.arg(queue, added.output);
            // Listed only once lpadmin has succeeded, so after a start that fails halfway stop()
            // removes just the queues that exist.
            m_queues << queue;
        }
        // Takes the first name, so the caller must pass at least one queue.
        const ToolRun madeDefault = runTool(m_tools.value(u"lpadmin"_s), { u"-d"_s, queues.first() });
        if (!madeDefault.ok)
            return u"lpadmin could not make %1 the default: %2"_s.arg(queues.first(), madeDefault.output);

        // A queue known to the server is not enough, because the program prints through Qt. Asking
        // Qt here turns a missing print plugin into a clear reason to skip, where the tests would
        // otherwise fail one by one.
        const QStringList seen = QPrinterInfo::availablePrinterNames();
        for (const QString& queue : queues) {
            if (!seen.contains(queue))
                return u"Qt does not list the queue %1 (Qt's CUPS print plugin, in libqt6printsupport6, "
                       "is needed); it lists: %2"_s.arg(queue, seen.join(u", "_s));
        }
        return {};
    }

    // The order counts: lpadmin needs the running scheduler to remove the queues, and the settings
    // files go last, when no job can still need them. The lists are emptied on the way, so a
    // second call, such as the destructor's after cleanupTestCase(), finds nothing left to do. It
    // also works after a start() that ended early.
    void stop()
    {
        for (const QString& queue : std::as_const(m_queues))
            runTool(m_tools.value(u"lpadmin"_s), { u"-x"_s, queue });
        m_queues.clear();
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            // cupsd gets 15 seconds to end by itself before it is killed. The wait after kill()
            // lets the process really be gone before its files are removed and the QProcess is
            // destroyed.
            if (!m_cupsd.waitForFinished(15000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished(5000);
            }
        }
        for (const QString& config : std::as_const(m_configs))
            QFile::remove(config);
        m_configs.clear();
    }

    // Runs before the members are destroyed, so the scheduler has been told to end before m_dir
    // deletes the folder it works in.
    ~PrintServer() { stop(); }

    // Used both for the Listen line and for CUPS_SERVER, so server and clients cannot disagree
    // about the path.
    QString socket() const { return path(u"cups.sock"_s); }
    QString outFolder(const QString& queue) const { return path(u"out/"_s + queue); }
    QString tool(const QString& name) const { return m_tools.value(name); }
    // Whether the queue takes new jobs (cupsaccept / cupsreject, with the reason the server keeps).
    bool setAccepting(const QString& queue, bool accepting) const
    {
        // A queue that rejects turns a job away when it is submitted, so nothing is left in the
        // queue. That is the difference from setEnabled(), where the job is taken and then waits.
        return accepting ? runTool(m_tools.value(u"cupsaccept"_s), { queue }).ok
                         : runTool(m_tools.value(u"cupsreject"_s), { u"-r"_s, u"out of toner"_s, queue }).ok;
    }

    // Whether the queue prints (cupsenable / cupsdisable, with the reason the server keeps).
    bool setEnabled(const QString& queue, bool enabled, const QString& reason = {}) const
    {
        // The reason is used only when stopping the queue. The tests expect to find it again, word
        // for word, in the program's message box.
        return enabled ? runTool(m_tools.value(u"cupsenable"_s), { queue }).ok
                       : runTool(m_tools.value(u"cupsdisable"_s), { u"-r"_s, reason, queue }).ok;
    }
    // Whether the server holds each new job of the queue until it is released.
    bool holdNewJobs(const QString& queue, bool hold) const
    {
        // Sets a default that is applied when a job is submitted. Jobs already held stay held when
        // this is switched off, and releaseJobs() is what frees them.
        return runTool(m_tools.value(u"lpadmin"_s),
            { u"-p"_s, queue, u"-o"_s,
                hold ? u"job-hold-until-default=indefinite"_s : u"job-hold-until-default=no-hold"_s })
            .ok;
    }
    // Releases every held job of the queue; false when there was none.
    bool releaseJobs(const QString& queue) const
    {
        // lpstat prints one line per unfinished job, beginning with its id. From a line such as
        // "ProvendoTest-7  root  1024 ..." the part before the first space, "ProvendoTest-7", is
        // what lp needs to resume that job.
        const ToolRun jobs = runTool(m_tools.value(u"lpstat"_s), { u"-o"_s, queue });
        bool released = false;
        for (const QString& line : jobs.output.split(u'\n', Qt::SkipEmptyParts)) {
            const QString job = line.section(u' ', 0, 0);
            // The call stands to the left of "||" so that it runs for each job. The other way
            // round, the first success would cut the evaluation short and leave later jobs held.
            released = runTool(m_tools.value(u"lp"_s), { u"-i"_s, job, u"-H"_s, u"resume"_s }).ok || released;
        }
        return released;
    }
    // The result is dropped on purpose of use: init() calls this whether or not there is anything
    // to cancel, and an empty queue is no failure.
    void cancelJobs(const QString& queue) const { runTool(m_tools.value(u"cancel"_s), { u"-a"_s, queue }); }

    // Full paths in name order, ready to pass to the PDF tools. A queue that has printed nothing,
    // or whose folder does not exist, gives an empty list.
    QStringList pdfsOf(const QString& queue) const
    {
        QStringList found;
        for (const QString& name : QDir(outFolder(queue)).entryList({ u"*.pdf"_s }, QDir::Files, QDir::Name))
            found << outFolder(queue) + u'/' + name;
        return found;
    }
    // No job of the queue waits or prints any more.
    bool idle(const QString& queue) const
    {
        // The exit code is checked as well as the text: a failed lpstat must not be taken for an
        // empty queue. Held jobs and jobs waiting at a stopped printer are listed too, so neither
        // counts as idle.
        const ToolRun jobs = runTool(m_tools.value(u"lpstat"_s), { u"-o"_s, queue });
        return jobs.ok && jobs.output.trimmed().isEmpty();
    }
    // Covers both queues, as tests also check that the printer not chosen stayed empty.
    void clearOutput()
    {
        for (const QString& queue : std::as_const(m_queues)) {
            for (const QString& pdf : pdfsOf(queue))
                QFile::remove(pdf);
        }
    }
    // The scheduler's and cups-pdf's logs, for a failure message.
    QString log() const
    {
        // At most the last 3000 bytes of each file, where the newest entries are, to keep a
        // failure message readable.
        QString text;
        for (const QString& name : QDir(path(u"log"_s)).entryList(QDir::Files)) {
            QFile file(path(u"log/"_s + name));
            if (file.open(QIODevice::ReadOnly))
                text += u"--- "_s + name + u'\n' + QString::fromLocal8Bit(file.readAll().right(3000));
        }
        return text;
    }

private:
    QString path(const QString& sub) const { return m_dir.filePath(sub); }

    // Declared ahead of m_cupsd and therefore destroyed after it, so the folder outlives the
    // process object that was using it. Keep this order.
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    // Tool name to full path, filled by start(). A name that is not in its list gives an empty
    // path, and running that fails with ok false.
    QHash<QString, QString> m_tools;
    // Queue name to cups-pdf instance name, needed again when lpadmin builds the device address.
    QHash<QString, QString> m_instances;
    QStringList m_queues;
    QStringList m_configs;
};

// Passed first to start(), which is what makes it the server's default printer. The message texts
// in the tests spell these two names out, so renaming a queue means changing those as well.
const QString defaultQueue = u"ProvendoTest"_s;
const QString otherQueue = u"ProvendoOther"_s;

}

// The real print path: Print List and Print Coupon List through CUPS onto queues that write PDFs,
// and Print Setup's choice of printer and paper reaching them.
class TestCupsPrint : public WindowTestCase {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listsPrintOnDefaultPrinter_data();
    void listsPrintOnDefaultPrinter();
    void chosenPrinterAndPaperReachPrinting();
    void goneChoiceFallsBackToDefault();
    void refusedJobIsAFailure_data();
    void refusedJobIsAFailure();
    void storedCopiesKeptWithinTheDialog();
    void refusedChartJobIsShown();
    void waitingJobIsSaid_data();
    void waitingJobIsSaid();
    void stoppedPrinterIsSaidForAChart();

private:
    // Waits for the one PDF of the queue's job; empty (after a failed check) when none came.
    QString waitForPdf(const QString& queue);
    int pageCount(const QString& pdf);
    QString pageSize(const QString& pdf);
    QString pageText(const QString& pdf, int page);
    // A failed QVERIFY returns from this helper only. The calling test is marked as failed but
    // carries on with its next line. The same holds for writeShoppingList().
    void openPage(int page) { QVERIFY(openWindow(page)); }
    void writeShoppingList(int itemLines);

    PrintServer m_server;
    // Empty while the server is usable. Otherwise it holds the reason that init() gives for
    // skipping.
    QString m_whyNot;
    // A new folder per test, so a printer choice remembered in one test cannot reach the next.
    std::unique_ptr<QTemporaryDir> m_settings;
};

void TestCupsPrint::initTestCase()
{
    // A missing server is only noted here, so that machines without CUPS or root rights report
    // skipped tests and not failed ones.
    m_whyNot = m_server.start({ defaultQueue, otherQueue });
    if (!m_whyNot.isEmpty())
        qWarning("No print server for this test: %s", qPrintable(m_whyNot));
}

void TestCupsPrint::cleanupTestCase()
{
    m_server.stop();
}

void TestCupsPrint::init()
{
    if (!m_whyNot.isEmpty())
        QSKIP(qPrintable(m_whyNot));
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    // Redirects both formats and both scopes, so that neither the user's settings nor the
    // machine's are read or changed. setPath() affects only QSettings objects made afterwards,
    // hence its place before beginWindowTest().
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, m_settings->path());
        QSettings::setPath(format, QSettings::SystemScope, m_settings->filePath(u"system"_s));
    }
    // Jobs are cancelled before the folders are emptied. A job left over from the test before
    // could otherwise still add a PDF, and waitForPdf() would then find two files or the wrong
    // one.
    m_server.cancelJobs(defaultQueue);
    m_server.clearOutput();
    // Undoes the three states a test may leave behind: rejecting, stopped or holding. This follows
    // the cancelling, because starting a stopped queue first would print the jobs still waiting in
    // it.
    QVERIFY(m_server.setAccepting(defaultQueue, true));
    QVERIFY(m_server.setEnabled(defaultQueue, true));
    QVERIFY(m_server.holdNewJobs(defaultQueue, false));
    beginWindowTest(std::nullopt);
}

void TestCupsPrint::cleanup()
{
    // The hooks capture local variables of the test function by reference, and those are gone by
    // now. A hook left in place would write through dangling references at the next Print Setup.
    PrintSetup::setDialogHook({});
    endWindowTest();
    m_settings.reset();
}

// A PDF in the folder may still be being written, so the queue must be idle as well. The file
// check comes first and spares an lpstat run while there is no file. With 250 ms steps the limit
// of 180000 ms means up to 720 rounds, not counting the time the checks take.
QString TestCupsPrint::waitForPdf(const QString& queue)
{
    // Ghostscript turns each job into a PDF; that takes seconds on a busy machine.
    bool done = false;
    for (int waited = 0; waited < 180000 && !done; waited += 250) {
        done = !m_server.pdfsOf(queue).isEmpty() && m_server.idle(queue);
        if (!done)
            QTest::qWait(250);
    }
    const QStringList pdfs = m_server.pdfsOf(queue);
    // More than one file is a failure too, because the caller could not tell which one belongs to
    // its job. The server's logs go to the test output, and the caller has to check for the empty
    // result.
    if (!done || pdfs.size() != 1) {
        qWarning("%s", qPrintable(m_server.log()));
        return {};
    }
    return pdfs.first();
}

// Reads the number from pdfinfo's "Pages:" line, for example 2 from "Pages:   2". The multiline
// option lets "^" and "$" match at that line within the whole output. The result is -1 when there
// is no such line, which no expected count equals.
int TestCupsPrint::pageCount(const QString& pdf)
{
    const QRegularExpressionMatch pages
        = QRegularExpression(u"^Pages:\\s+(\\d+)$"_s, QRegularExpression::MultilineOption)
              .match(runTool(m_server.tool(u"pdfinfo"_s), { pdf }).output);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Gives the rest of pdfinfo's "Page size:" line, such as "420 x 595 pts (A5)", including the paper
// name where pdfinfo recognises it. Empty when the line is missing.
QString TestCupsPrint::pageSize(const QString& pdf)
{
    const QRegularExpressionMatch size
        = QRegularExpression(u"^Page size:\\s+(.*)$"_s, QRegularExpression::MultilineOption)
              .match(runTool(m_server.tool(u"pdfinfo"_s), { pdf }).output);
    return size.hasMatch() ? size.captured(1).trimmed() : QString();
}

// Pages count from 1. "-layout" keeps the columns of a row on one text line, which the row
// patterns in the tests rely on, and the final "-" sends the text to standard output. If pdftotext
// fails, its error message is returned in place of the text.
QString TestCupsPrint::pageText(const QString& pdf, int page)
{
    return runTool(m_server.tool(u"pdftotext"_s),
        { u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s })
        .output;
}

void TestCupsPrint::writeShoppingList(int itemLines)
{
    QByteArray bytes
        = "Item                   Brand                 Quant  Price  Lbs   Total  Coupon\r\n\r\n";
    // Numbers are padded to three digits, so row 7 reads "Item 007" and fits the tests'
    // three-digit pattern. With the heading and the blank line above, the file has itemLines + 2
    // lines.
    for (int n = 1; n <= itemLines; ++n)
        bytes += "Item " + QByteArray::number(n).rightJustified(3, '0') + "               Brand\r\n";
    QVERIFY(writeFile(m_folder->filePath(u"Provendo.txt"_s), bytes));
}

void TestCupsPrint::listsPrintOnDefaultPrinter_data()
{
    QTest::addColumn<bool>("coupons");
    QTest::newRow("Print List") << false;
    QTest::newRow("Print Coupon List") << true;
}

void TestCupsPrint::listsPrintOnDefaultPrinter()
{
    QFETCH(bool, coupons);

    // 70 file lines either way: 58 on the first page, 12 on the second under the heading block.
    const int items = coupons ? 66 : 68;
    // The coupon list has four lines above its items and the shopping list two, so 66 + 4 and 68 +
    // 2 both come to 70.
    if (coupons) {
        for (int n = 1; n <= items; ++n)
            m_folder->addCoupon(
                u"Item %1"_s.arg(n, 3, 10, QChar(u'0')), u"Brand"_s, u"VCP"_s, 0.5, u"2030-12-31"_s);
    } else {
        writeShoppingList(items);
    }
    openPage(coupons ? 2 : 1);
    // With fresh settings no choice is remembered, so the server's default must be picked.
    // Checking it before printing tells a wrong choice of printer apart from a failed print.
    QCOMPARE(PrinterChoice::printerToUse().printerName(), defaultQueue);

    // What the print command shows from here on.
    m_messages->clear();
    trigger(coupons ? u"mnuPrintCoupons"_s : u"mnuPrintList"_s);
    // The ready question, then where the pages went: the printer, not a PDF of the program's own.
    QCOMPARE(m_messages->boxTexts(),
        (QStringList { u"Make sure that your printer is ready."_s,
            u"The list was sent to the printer ProvendoTest."_s }));
    QCOMPARE(m_messages->boxes().first().icon, QMessageBox::Warning);
    QCOMPARE(m_messages->boxes().first().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(!QFile::exists(m_folder->filePath(coupons ? u"CoupList.pdf"_s : u"Provendo.pdf"_s)));

    // The command returns once the job is handed over, while the PDF appears later, so the file
    // checks have to wait for it.
    const QString pdf = waitForPdf(defaultQueue);
    QVERIFY(!pdf.isEmpty());
    QVERIFY(m_server.pdfsOf(otherQueue).isEmpty());
    QCOMPARE(pageCount(pdf), 2);

    const QString first = pageText(pdf, 1);
    const QString second = pageText(pdf, 2);
    QVERIFY2(first.contains(coupons ? u"Coupon List"_s : u"Provendo List"_s), qPrintable(first));
    const QRegularExpression heading(coupons
            ? u"Item\\s+Brand\\s+Type\\s+Value\\s+Expires"_s
            : u"Item\\s+Brand\\s+Quant\\s+Price\\s+Lbs\\s+Total\\s+Coupon"_s);
    QVERIFY2(heading.match(first).hasMatch(), qPrintable(first));
    QVERIFY2(heading.match(second).hasMatch(), qPrintable(second));
    // Every item once, in order, split where the program breaks the page.
    const int onFirst = coupons ? 54 : 56;
    // The rows allowed on page one follow from its 58 lines: 58 - 4 = 54 coupons or 58 - 2 = 56
    // list items. The captured number identifies the row, and the rest of the pattern makes sure
    // its other columns were printed too.
    const QRegularExpression itemLine(coupons ? u"^Item (\\d{3})\\s+Brand\\s+VCP\\s+0\\.50\\s+\\S.*$"_s
                                              : u"^Item (\\d{3})\\s+Brand\\s*$"_s);
    // Builds the numbers expected on each page and compares whole lists, so a lost, repeated or
    // misplaced row shows up. For coupons page one must give 001 to 054 and page two 055 to 066;
    // for the shopping list the split is 001 to 056 and 057 to 068.
    for (int page = 1; page <= 2; ++page) {
        QStringList found, expected;
        for (const QString& line : (page == 1 ? first : second).split(u'\n')) {
            const QRegularExpressionMatch match = itemLine.match(line.trimmed());
            if (match.hasMatch())
                found << match.captured(1);
        }
        for (int n = page == 1 ? 1 : onFirst + 1; n <= (page == 1 ? onFirst : items); ++n)
            expected << u"%1"_s.arg(n, 3, 10, QChar(u'0'));
        QVERIFY2(found == expected, qPrintable((page == 1 ? first : second).left(600)));
    }
}

void TestCupsPrint::chosenPrinterAndPaperReachPrinting()
{
    writeShoppingList(3);
    openPage(1);

    // The user picks the other printer, A5 paper and landscape in the system's dialog.
    QString shownTitle, okText, offered;
    // The hook plays the user: what it sets on dialog.printer() are the choices, and the value it
    // returns is the dialog's result.
    PrintSetup::setDialogHook([&](QPrintDialog& dialog) {
        shownTitle = dialog.windowTitle();
        // If no button box is found, okText stays empty and the comparison with "OK" below fails,
        // so its absence is not overlooked.
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            okText = buttons->button(QDialogButtonBox::Ok)->text();
        offered = dialog.printer()->printerName();
        dialog.printer()->setPrinterName(otherQueue);
        dialog.printer()->setPageSize(QPageSize(QPageSize::A5));
        dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        dialog.printer()->setCopyCount(2);
        return int(QDialog::Accepted);
    });
    // What the print command shows from here on.
    m_messages->clear();
    trigger(u"mnuPrintSetup"_s);
    QCOMPARE(shownTitle, u"Print Setup"_s);
    QCOMPARE(okText, u"OK"_s);
    QCOMPARE(offered, defaultQueue);
    QVERIFY(m_messages->boxes().isEmpty());

    // What the print command is given, and what comes out of the printer.
    QString usedPrinter;
    QPageSize usedPaper;
    QPageLayout::Orientation usedOrientation = QPageLayout::Portrait;
    int usedCopies = 0;
    // Wraps the program's own factory and only reads the settings on the way through. The printer
    // it returns is the real one, so the job still goes to CUPS and its PDF can be checked
    // afterwards.
    ListPrinting::setPrinterFactory([&](const QString& pdfPath, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        std::unique_ptr<QtLinePrinter> made = ListPrinting::makeSystemPrinter(pdfPath, toPdf);
        usedPrinter = made->printer().printerName();
        usedPaper = made->printer().pageLayout().pageSize();
        usedOrientation = made->printer().pageLayout().orientation();
        usedCopies = made->printer().copyCount();
        return made;
    });
    trigger(u"mnuPrintList"_s);
    QCOMPARE(m_messages->boxTexts(),
        (QStringList { u"Make sure that your printer is ready."_s,
            u"The list was sent to the printer ProvendoOther."_s }));
    QCOMPARE(usedPrinter, otherQueue);
    QCOMPARE(usedPaper.id(), QPageSize::A5);
    QCOMPARE(usedOrientation, QPageLayout::Landscape);
    QCOMPARE(usedCopies, 2);

    const QString pdf = waitForPdf(otherQueue);
    QVERIFY(!pdf.isEmpty());
    QVERIFY(m_server.pdfsOf(defaultQueue).isEmpty());
    // A5 paper; the two copies made by the print system, each one page.
    const QString size = pageSize(pdf);
    QVERIFY2(size.contains(u"(A5)"_s), qPrintable(size));
    // Three items fill one page, and two copies of it make two pages in the one file.
    QCOMPARE(pageCount(pdf), 2);
    QVERIFY2(pageText(pdf, 1).contains(u"Item 003"_s), qPrintable(pageText(pdf, 1)));

    // The next run opens the dialog on that choice; cancelling it keeps the choice.
    m_form.reset();
    // The earlier window is gone by now, so the dialog can know the choice only from what was
    // stored.
    openPage(0);
    QString reopenedPrinter;
    QPageSize reopenedPaper;
    QPageLayout::Orientation reopenedOrientation = QPageLayout::Portrait;
    // Besides noting what the dialog opened with, this changes the printer and the paper and then
    // rejects. If a cancelled dialog were stored, the checks on the remembered choice would find
    // the default queue and Letter.
    PrintSetup::setDialogHook([&](QPrintDialog& dialog) {
        reopenedPrinter = dialog.printer()->printerName();
        reopenedPaper = dialog.printer()->pageLayout().pageSize();
        reopenedOrientation = dialog.printer()->pageLayout().orientation();
        dialog.printer()->setPrinterName(defaultQueue);
        dialog.printer()->setPageSize(QPageSize(QPageSize::Letter));
        return int(QDialog::Rejected);
    });
    trigger(u"mnuPrintSetup"_s);
    QCOMPARE(reopenedPrinter, otherQueue);
    QCOMPARE(reopenedPaper.id(), QPageSize::A5);
    QCOMPARE(reopenedOrientation, QPageLayout::Landscape);
    const std::optional<PrinterChoice> kept = PrinterChoice::remembered();
    // Comes before the values are read, since an empty optional must not be dereferenced.
    QVERIFY(kept);
    QCOMPARE(kept->printerName, otherQueue);
    QCOMPARE(kept->pageSize.id(), QPageSize::A5);
    QCOMPARE(kept->copies, 2);
}

// Stores a choice for "Unplugged", a name the server has no queue for, before the window is
// opened.
void TestCupsPrint::goneChoiceFallsBackToDefault()
{
    m_folder->addCoupon(u"Paper towels"_s, u"Soft Co"_s, u"VCP"_s, 0.5, u"2030-12-31"_s);
    PrinterChoice { u"Unplugged"_s, QPageSize(QPageSize::A4), QPageLayout::Portrait, 1 }.remember();
    openPage(2);

    // What the print command shows from here on.
    m_messages->clear();
    trigger(u"mnuPrintCoupons"_s);
    // Printed on the default printer, and said so.
    QCOMPARE(m_messages->boxTexts(),
        (QStringList { u"Make sure that your printer is ready."_s,
            u"The list was sent to the printer ProvendoTest."_s }));
    const QString pdf = waitForPdf(defaultQueue);
    QVERIFY(!pdf.isEmpty());
    QVERIFY(m_server.pdfsOf(otherQueue).isEmpty());
    QCOMPARE(pageCount(pdf), 1);
    const QString text = pageText(pdf, 1);
    QVERIFY2(text.contains(u"Coupon List"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Paper towels"_s), qPrintable(text));
    // The fallback is for this print only. The stored choice is left as it was, so that printer
    // would be used again once it is back.
    QCOMPARE(PrinterChoice::remembered()->printerName, u"Unplugged"_s);
}

void TestCupsPrint::refusedJobIsAFailure_data()
{
    QTest::addColumn<bool>("coupons");
    QTest::newRow("Print List") << false;
    QTest::newRow("Print Coupon List") << true;
}

void TestCupsPrint::refusedJobIsAFailure()
{
    QFETCH(bool, coupons);
    if (coupons)
        m_folder->addCoupon(u"Paper towels"_s, u"Soft Co"_s, u"VCP"_s, 0.5, u"2030-12-31"_s);
    else
        writeShoppingList(3);
    openPage(coupons ? 2 : 1);
    // Done after the window is open, so only the print command itself meets the refusing queue.
    QVERIFY(m_server.setAccepting(defaultQueue, false));

    m_messages->clear();
    trigger(coupons ? u"mnuPrintCoupons"_s : u"mnuPrintList"_s);
    // The failure path: the server's reason in a box with OK only and no icon; never "sent".
    const QStringList texts = m_messages->boxTexts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(), u"Make sure that your printer is ready."_s);
    // Only the start is compared, because the server's own wording follows it. The next check
    // looks for the one phrase of it that matters.
    QVERIFY2(
        texts.last().startsWith(u"The printer \"ProvendoTest\" refused the job, so nothing was printed: "_s),
        qPrintable(texts.last()));
    QVERIFY2(texts.last().contains(u"not accepting jobs"_s), qPrintable(texts.last()));
    QCOMPARE(m_messages->boxes().last().icon, QMessageBox::NoIcon);
    QCOMPARE(m_messages->boxes().last().buttons, QMessageBox::Ok);
    // An idle queue without a PDF shows that the job was never taken, which a PDF check alone
    // would not prove.
    QVERIFY(m_server.idle(defaultQueue));
    QVERIFY(m_server.pdfsOf(defaultQueue).isEmpty());
    // The list file the command wrote stays for the next try.
    QVERIFY(QFile::exists(m_folder->filePath(coupons ? u"CoupList.txt"_s : u"Provendo.txt"_s)));

    // Taking jobs again, the same command prints.
    QVERIFY(m_server.setAccepting(defaultQueue, true));
    // Clears the failure boxes, so that last() below can only come from the second command.
    m_messages->clear();
    trigger(coupons ? u"mnuPrintCoupons"_s : u"mnuPrintList"_s);
    QCOMPARE(m_messages->boxTexts().last(), u"The list was sent to the printer ProvendoTest."_s);
    QVERIFY(!waitForPdf(defaultQueue).isEmpty());
}

void TestCupsPrint::storedCopiesKeptWithinTheDialog()
{
    writeShoppingList(3);
    openPage(1);
    // A settings file edited by hand (or by another tool) asks for a million copies.
    {
        // The block ends the QSettings object, and with it writes the values out, before Print
        // Setup reads them.
        QSettings s = Settings::open();
        s.setValue(u"Printer/name"_s, defaultQueue);
        s.setValue(u"Printer/copies"_s, 1000000);
    }

    // Print Setup's dialog offers at most this many, and opens on it.
    int offeredMost = 0;
    int offered = 0;
    // Rejecting matters here: the stored million stays in the settings, so the print command below
    // has to apply the limit itself. If the spin box is not found, offeredMost stays 0 and the
    // check fails.
    PrintSetup::setDialogHook([&](QPrintDialog& dialog) {
        if (auto* copies = dialog.findChild<QSpinBox*>(u"copies"_s))
            offeredMost = copies->maximum();
        offered = dialog.printer()->copyCount();
        return int(QDialog::Rejected);
    });
    trigger(u"mnuPrintSetup"_s);
    QCOMPARE(offeredMost, PrinterChoice::maxCopies);
    QCOMPARE(offered, PrinterChoice::maxCopies);

    // Print List asks the printer for that many; the pages go to a recording printer, not 999 sheets.
    int usedCopies = 0;
    RecordingPrinter recorded;
    // The system printer is made only to read its copy count and is dropped at once without
    // printing. The command gets a ForwardingPrinter instead, while recorded stays with the test
    // and can be checked after the command is done.
    ListPrinting::setPrinterFactory([&](const QString& pdfPath, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        usedCopies = ListPrinting::makeSystemPrinter(pdfPath, toPdf)->printer().copyCount();
        return std::make_unique<ForwardingPrinter>(recorded);
    });
    m_messages->clear();
    trigger(u"mnuPrintList"_s);
    QCOMPARE(usedCopies, PrinterChoice::maxCopies);
    // Shows that the list was printed to its end and not just that a printer was requested.
    QVERIFY(recorded.ended);
}

void TestCupsPrint::refusedChartJobIsShown()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    openPage(0);
    trigger(u"mnuSpending"_s);
    auto* window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    // The window reads its purchases in the background, so the test waits until that is done
    // before it presses the print button.
    QTRY_VERIFY(!window->isReading());
    QVERIFY(m_server.setAccepting(defaultQueue, false));

    m_messages->clear();
    // The chart is printed from the window's own button and not from a menu command, so this
    // checks that the refusal is reported on that path too.
    QTest::mouseClick(WindowTest::child<QPushButton>(*window, u"spendingPrint"_s), Qt::LeftButton);
    const QStringList texts = m_messages->boxTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(
        texts.last().startsWith(u"The printer \"ProvendoTest\" refused the job, so nothing was printed: "_s),
        qPrintable(texts.last()));
    QVERIFY(m_server.idle(defaultQueue));
    QVERIFY(m_server.pdfsOf(defaultQueue).isEmpty());
}

void TestCupsPrint::waitingJobIsSaid_data()
{
    // Four rows: both lists, each with a stopped printer and with a held job.
    QTest::addColumn<bool>("coupons");
    QTest::addColumn<bool>("held"); // else the queue is stopped
    QTest::newRow("Print List, printer stopped") << false << false;
    QTest::newRow("Print Coupon List, printer stopped") << true << false;
    QTest::newRow("Print List, job held") << false << true;
    QTest::newRow("Print Coupon List, job held") << true << true;
}

// A queue that takes the job but does not print it (stopped with cupsdisable, or holding new jobs)
// is said so with the server's reason, never as plainly sent; the job prints once the printer is
// started or the job released.
void TestCupsPrint::waitingJobIsSaid()
{
    QFETCH(bool, coupons);
    QFETCH(bool, held);
    if (coupons)
        m_folder->addCoupon(u"Paper towels"_s, u"Soft Co"_s, u"VCP"_s, 0.5, u"2030-12-31"_s);
    else
        writeShoppingList(3);
    openPage(coupons ? 2 : 1);
    if (held)
        QVERIFY(m_server.holdNewJobs(defaultQueue, true));
    else
        QVERIFY(m_server.setEnabled(defaultQueue, false, u"paper jam in tray 2"_s));

    m_messages->clear();
    trigger(coupons ? u"mnuPrintCoupons"_s : u"mnuPrintList"_s);
    const QStringList texts = m_messages->boxTexts();
    QCOMPARE(texts.size(), 2);
    if (held) {
        QVERIFY2(
            texts.last().startsWith(
                u"The list was sent to the printer ProvendoTest, but the print server holds the job ("_s),
            qPrintable(texts.last()));
        // This is the server's own code for a held job. The message is checked in pieces, as the
        // test does not fix the rest of the text between the brackets.
        QVERIFY2(texts.last().contains(u"job-hold-until-specified"_s), qPrintable(texts.last()));
        QVERIFY2(texts.last().endsWith(u"): it waits in the queue and will print once it is released."_s),
            qPrintable(texts.last()));
    } else {
        // Here the reason is the one the test gave to cupsdisable, so the whole sentence can be
        // compared.
        QCOMPARE(texts.last(),
            u"The list was sent to the printer ProvendoTest, but the printer is stopped (paper jam in tray "
            u"2): "
            "the job waits in its queue and will print when the printer is started."_s);
    }
    QCOMPARE(m_messages->boxes().last().icon, QMessageBox::Warning);
    // The job is in the queue, not printed.
    QTest::qWait(500);
    // The half second before this gives a job that was wrongly let through time to leave the queue
    // and be noticed.
    QVERIFY(!m_server.idle(defaultQueue));
    QVERIFY(m_server.pdfsOf(defaultQueue).isEmpty());

    // Started (or released), the printer prints it.
    if (held)
        QVERIFY(m_server.releaseJobs(defaultQueue));
    else
        QVERIFY(m_server.setEnabled(defaultQueue, true));
    const QString pdf = waitForPdf(defaultQueue);
    QVERIFY(!pdf.isEmpty());
    const QString text = pageText(pdf, 1);
    QVERIFY2(text.contains(coupons ? u"Paper towels"_s : u"Item 003"_s), qPrintable(text));

    // A printer that prints says only where the list went, even with an earlier job still held.
    if (held) {
        // The first command leaves a job held in the queue, then holding is switched off and a
        // second command sends a job that can print. Its message must describe that second job and
        // not the older one. The held job is left for init() to cancel, or for stop() to remove
        // with the queue.
        QVERIFY(m_server.holdNewJobs(defaultQueue, true));
        m_messages->clear();
        trigger(coupons ? u"mnuPrintCoupons"_s : u"mnuPrintList"_s);
        QVERIFY(m_server.holdNewJobs(defaultQueue, false));
        m_messages->clear();
        trigger(coupons ? u"mnuPrintCoupons"_s : u"mnuPrintList"_s);
        QCOMPARE(m_messages->boxTexts().last(), u"The list was sent to the printer ProvendoTest."_s);
    }
}

void TestCupsPrint::stoppedPrinterIsSaidForAChart()
{
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    openPage(0);
    trigger(u"mnuSpending"_s);
    auto* window = m_form->findChild<SpendingWindow*>();
    QVERIFY(window);
    QTRY_VERIFY(!window->isReading());
    // The stop comes after the data has been read, so it affects only the print job.
    QVERIFY(m_server.setEnabled(defaultQueue, false, u"out of toner"_s));

    m_messages->clear();
    QTest::mouseClick(WindowTest::child<QPushButton>(*window, u"spendingPrint"_s), Qt::LeftButton);
    const QStringList texts = m_messages->boxTexts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.last(),
        u"The chart was sent to the printer ProvendoTest, but the printer is stopped (out of toner): the job "
        "waits in its queue and will print when the printer is started."_s);
    // The job was accepted and is still waiting. It is not printed here, and no PDF is expected.
    QVERIFY(!m_server.idle(defaultQueue));
}

// Supplies main() with a QApplication, which the windows need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCupsPrint)
#include "test_cupsprint.moc"
