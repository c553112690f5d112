// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LongWork.h"

#include "ui/Messages.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Below a quarter second the wait pointer alone says that the program works.
constexpr int showAfterMs = 250;
// The dialog's figures are brought up to date this often.
constexpr int updateMs = 40;

LongWork::StepHook& stepHook()
{
    static LongWork::StepHook h;
    return h;
}

LongWork::DialogHook& dialogHook()
{
    static LongWork::DialogHook h;
    return h;
}

// What the job reports, read by the window's thread.
class SharedProgress : public Progress {
public:
    explicit SharedProgress(const QString& what)
        : m_what(what)
    {
    }

    void stage(const QString& what, qint64 total) override
    {
        {
            const QMutexLocker lock(&m_mutex);
            m_what = what;
            m_total = total;
        }
        m_done = 0;
        askHook(what, 0, total);
    }
    void advance(qint64 done) override
    {
        m_done = done;
        if (!stepHook())
            return;
        QString what;
        qint64 total = 0;
        {
            const QMutexLocker lock(&m_mutex);
            what = m_what;
            total = m_total;
        }
        askHook(what, done, total);
    }
    bool stopRequested() const override { return m_stop; }

    void requestStop() { m_stop = true; }
    // The stage's text and total, and the units done.
    void read(QString& what, qint64& total, qint64& done) const
    {
        const QMutexLocker lock(&m_mutex);
        what = m_what;
        total = m_total;
        done = m_done;
    }

private:
    void askHook(const QString& what, qint64 done, qint64 total)
    {
        if (stepHook() && stepHook()(what, done, total))
            m_stop = true;
    }

    mutable QMutex m_mutex;
    QString m_what;
    qint64 m_total = 0;
    std::atomic<qint64> m_done = 0;
    std::atomic<bool> m_stop = false;
};

// The dialog's bar counts in thousandths, so that totals beyond an int still fit.
constexpr int barRange = 1000;

void showProgress(QProgressDialog& dialog, const SharedProgress& progress)
{
    QString what;
    qint64 total = 0;
    qint64 done = 0;
    progress.read(what, total, done);
    if (progress.stopRequested())
        what = QCoreApplication::translate("LongWork", "Cancelling...");
    if (dialog.labelText() != what)
        dialog.setLabelText(what);
    if (total <= 0) {
        // Not known: the bar moves to and fro.
        dialog.setMaximum(0);
        dialog.setValue(0);
    } else {
        dialog.setMaximum(barRange);
        dialog.setValue(int(std::min(done, total) * barRange / total));
    }
}

}

namespace LongWork {

void setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

void setDialogHook(DialogHook hook)
{
    dialogHook() = std::move(hook);
}

bool run(QWidget* parent, const QString& what, const std::function<void(Progress&)>& job)
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

    SharedProgress progress(what);
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            job(progress);
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    QProgressDialog dialog(what, QCoreApplication::translate("LongWork", "Cancel"), 0, 0, parent);
    dialog.setObjectName(u"longWorkProgress"_s);
    dialog.setWindowTitle(Messages::title());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumWidth(360);
    // Shown by the ticks below, never by the dialog's own timer.
    dialog.setMinimumDuration(std::numeric_limits<int>::max());
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { progress.requestStop(); });

    QEventLoop loop;
    bool finished = false;
    // Queued to this thread, so a worker that ends before exec() still ends the loop.
    QObject::connect(
        worker.get(), &QThread::finished, &loop,
        [&] {
            finished = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer tick;
    tick.setInterval(updateMs);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (!dialog.isVisible()) {
            if (elapsed.elapsed() < showAfterMs)
                return;
            dialog.show();
            // From here on the modal dialog takes the clicks and keys: the loop lets them in.
            loop.quit();
        }
        showProgress(dialog, progress);
        if (dialogHook())
            dialogHook()(dialog);
    });
    tick.start();
    worker->start();
    // Until the dialog shows, clicks and keys wait; once it shows they reach only the dialog.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        loop.exec();
    tick.stop();
    worker->wait();
    dialog.hide();
    if (!failure)
        return true;
    // A job that fails once asked to stop was stopped, whatever the failure says (an interrupted
    // statement).
    if (progress.stopRequested())
        return false;
    std::rethrow_exception(failure);
}

}
