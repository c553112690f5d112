// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ReceiptImport.h"

#include "data/Settings.h"
#include "pages/ReceiptReview.h"
#include "text/Clock.h"
#include "ui/AppState.h"
#include "ui/Messages.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Lets the user pick a receipt image, has it read on a worker thread and opens a review of the
// result. run() finds the path and hands it to readFile(), which starts the thread; the thread's
// finished signal brings control back to finishReading() on the window's thread, which shows an
// error, ends quietly after a cancel or opens the review. Both threads share one Job: its percent
// and cancel flag are used while the reading runs, its results only afterwards. A non-null
// m_thread marks a reading in progress and keeps a second one from starting.
ReceiptImport::FileHook fileHook;

// The progress window: Escape and the close box cancel as its Cancel button does, and it stays
// up (as "Stopping ...") until the reading has ended.
class ReadingProgress : public QDialog {
public:
    using QDialog::QDialog;
    std::function<void()> onCancel;
    // The reading has ended: the window closes.
    void finish()
    {
        // Must be set before close(): closing a visible QDialog calls reject(), which would
        // otherwise take this for a cancel and keep the window up.
        m_finished = true;
        close();
    }

protected:
    void reject() override
    {
        if (m_finished)
            QDialog::reject();
        else if (onCancel)
            onCancel();
    }

private:
    bool m_finished = false;
};

// Only marked for translation here; tr() looks the text up when it is shown, so the context named
// here must stay the class name.
const char* const busyText = QT_TRANSLATE_NOOP("ReceiptImport",
    "A receipt is being read. Wait until it has been read, or cancel it, before entering another one.");

}

// Shared by the object, the thread's function and the Cancel handler, so it lives until the last
// of them lets go, whatever order they end in.
struct ReceiptImport::Job {
    QString path;
    ReceiptReader::Progress progress;
    // Set by the reading thread; read by the window's thread only after the thread has finished.
    // The context is set before the thread starts.
    ReceiptParser::Context context;
    QImage image;
    // Stays empty when the reading was cancelled, gave nothing or threw; finishReading() then has
    // nothing to review.
    std::optional<QList<ReceiptParser::RecognisedLine>> lines;
    ReceiptParser::Receipt receipt;
    QString error;
};

void ReceiptImport::setFileHook(FileHook hook)
{
    fileHook = std::move(hook);
}

ReceiptImport::ReceiptImport(AppState& state, QWidget* window)
    : QObject(window)
    , m_state(state)
    , m_window(window)
{
}

ReceiptImport::~ReceiptImport()
{
    // The thread is a child of this object, and destroying a QThread that still runs ends the
    // program, hence the wait. m_job is set whenever m_thread is.
    if (m_thread) {
        m_job->progress.cancel = true;
        m_thread->wait();
    }
}

void ReceiptImport::run()
{
    if (m_thread) {
        Messages::show(m_window, tr(busyText), Messages::Icon::Exclamation);
        return;
    }
    // A line half typed on the page would be stored under the refreshed lists' feet.
    if (m_state.enteringRecords) {
        Messages::show(m_window,
            tr("Finish the receipt being entered on the page first (Finished Entering), then enter a receipt "
               "from an image."),
            Messages::Icon::Exclamation);
        return;
    }
    QFileDialog dialog(m_window, tr("Enter Receipt from Image"), Settings::receiptFolder().path(),
        tr("Receipt images and scans (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;All files (*)"));
    dialog.setObjectName(u"receiptFileDialog"_s);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    std::optional<QString> path;
    if (fileHook) {
        path = fileHook(dialog);
    } else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        path = dialog.selectedFiles().constFirst();
    }
    // A cancelled dialog leaves path without a value: the remembered folder stays as it was, and
    // readingEnded() is not emitted because no reading began.
    if (path && !path->isEmpty()) {
        Settings::rememberReceiptFolder(*path);
        readFile(*path);
    }
}

void ReceiptImport::readFile(const QString& path)
{
    // Checked again because readFile() can also be called directly, without run().
    if (m_thread) {
        Messages::show(m_window, tr(busyText), Messages::Icon::Exclamation);
        return;
    }
    if (ReceiptReader::modelFolder().isEmpty()) {
        Messages::show(m_window, ReceiptReader::missingModelText(), Messages::Icon::Critical);
        emit readingEnded();
        return;
    }
    m_job = std::make_shared<Job>();
    m_job->path = path;
    m_job->context.today = Clock::today();
    m_job->context.order = ReceiptParser::dateOrderOf(QLocale());
    // The labels and the engine's model of the user's language, with English.
    m_job->context.languages = { QLocale().language() };

    auto* progress = new ReadingProgress(m_window);
    progress->setObjectName(u"receiptProgress"_s);
    progress->setWindowTitle(Messages::title());
    progress->setAttribute(Qt::WA_DeleteOnClose);
    m_label = new QLabel(tr("Reading %1 ...").arg(QFileInfo(path).fileName()), progress);
    m_bar = new QProgressBar(progress);
    m_bar->setObjectName(u"receiptProgressBar"_s);
    m_bar->setRange(0, 100);
    auto* cancel = new QPushButton(tr("Cancel"), progress);
    cancel->setObjectName(u"receiptProgressCancel"_s);
    auto* layout = new QVBoxLayout(progress);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    progress->setMinimumWidth(360);
    // The lambdas hold the Job rather than reach it through m_job, which finishReading() empties.
    // The worker touches no member of this object.
    const std::shared_ptr<Job> job = m_job;
    QLabel* label = m_label;
    progress->onCancel = [job, cancel, label] {
        job->progress.cancel = true;
        cancel->setEnabled(false);
        label->setText(tr("Stopping ..."));
    };
    connect(cancel, &QPushButton::clicked, progress, [progress] { progress->onCancel(); });
    m_progress = progress;

    m_thread = QThread::create([job] {
        try {
            // A cancel that comes just after the reading succeeded still counts: the result is
            // dropped and lines stays empty.
            auto read = ReceiptReader::readFile(job->path, job->progress, job->context);
            if (!read || job->progress.cancel)
                return;
            job->image = std::move(read->image);
            job->lines = std::move(read->reading.lines);
            job->receipt = std::move(read->reading.receipt);
        } catch (const UserError& error) {
            job->error = error.description();
        } catch (const std::exception& error) {
            job->error = ReceiptImport::tr("The image could not be read: %1")
                             .arg(QString::fromLocal8Bit(error.what()));
        }
    });
    // Owned here as well, so that a thread whose deferred deletion never ran goes with the window.
    m_thread->setParent(this);
    // This object lives in the window's thread, so the slot is queued and runs there. Connecting
    // before start() means that even a reading that ends at once is noticed.
    connect(m_thread, &QThread::finished, this, &ReceiptImport::finishReading);
    // A child of the progress window, so the polling, ten times a second, ends with it.
    auto* timer = new QTimer(progress);
    connect(timer, &QTimer::timeout, this, &ReceiptImport::updateProgress);
    timer->start(100);
    progress->open();
    m_thread->start();
}

void ReceiptImport::updateProgress()
{
    // A tick can still arrive between the end of the reading and the deletion of the progress
    // window; both pointers are null by then.
    if (m_job && m_bar)
        m_bar->setValue(m_job->progress.percent.load());
}

void ReceiptImport::finishReading()
{
    // The finished signal is sent shortly before the thread has really ended, so this wait is
    // brief.
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    // With m_thread null and m_job emptied before any message or signal, a new reading may be
    // started from a handler of either.
    const std::shared_ptr<Job> job = std::move(m_job);
    if (auto* progress = static_cast<ReadingProgress*>(m_progress.data()))
        progress->finish();
    m_bar = nullptr;
    m_label = nullptr;

    // Tested before the cancel flag, so a reading that failed is reported even if Cancel was
    // pressed meanwhile.
    if (!job->error.isEmpty()) {
        Messages::showFailure(
            m_window, ReceiptImport::tr("The receipt could not be read."), ReceiptReadError(job->error));
        emit readingEnded();
        return;
    }
    if (job->progress.cancel || !job->lines) {
        emit readingEnded();
        return;
    }
    const ReceiptParser::Receipt& receipt = job->receipt;
    auto* review = new ReceiptReview(m_state, job->image, *job->lines, receipt, m_window);
    review->setAttribute(Qt::WA_DeleteOnClose);
    connect(review, &ReceiptReview::stored, this, &ReceiptImport::stored);
    review->open();
    emit reviewOpened(review);
}
