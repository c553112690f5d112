// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BackgroundBackup.h"

#include "data/Backups.h"

#include <QDir>
#include <QMainWindow>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {
// Runs a backup on a worker thread while the window's status bar follows it. The worker only
// writes to a shared Job: counters as it goes, then the result, and last the flag that says it is
// over. A timer on the window's side polls that Job, shows the percentage and, once the flag is
// set, joins the thread, turns the result into a message and emits finished(). Cancelling goes the
// other way, through a stop flag the copy asks for. The hook must be set before a backup starts,
// since the worker reads it without a lock.
std::function<void(const Progress&)>& stepHook()
{
    static std::function<void(const Progress&)> hook;
    return hook;
}
}

// Both the BackgroundBackup and the thread's lambda hold this through a shared_ptr, so it lives as
// long as either needs it. The atomics may be read at any moment; the texts and cancelled are
// written under lock.
struct BackgroundBackup::Job : Progress {
    void stage(const QString& what, qint64 units) override
    {
        (void)what;
        total = units;
        done = 0;
        if (stepHook())
            stepHook()(*this);
    }
    void advance(qint64 units) override
    {
        // The units are the amount done so far, not an addition to it.
        done = units;
        if (stepHook())
            stepHook()(*this);
    }
    bool stopRequested() const override { return stop.load(); }

    std::atomic<qint64> total { 0 };
    std::atomic<qint64> done { 0 };
    std::atomic<bool> stop { false };
    std::atomic<bool> over { false };
    QMutex lock;
    QString made;
    QString failure;
    bool cancelled = false;
    std::thread thread;
};

void BackgroundBackup::setStepHook(std::function<void(const Progress&)> hook)
{
    stepHook() = std::move(hook);
}

BackgroundBackup::BackgroundBackup(
    const QString& databasePath, const DatabaseLocation& sharedDatabase, QMainWindow* window)
    : QObject(window)
    , m_job(std::make_shared<Job>())
    , m_window(window)
    , m_timer(new QTimer(this))
    , m_cancel(new QPushButton(tr("Cancel")))
{
    m_window->statusBar()->addPermanentWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &BackgroundBackup::cancel);
    connect(m_timer, &QTimer::timeout, this, &BackgroundBackup::showProgress);
    m_timer->start(200);
    showProgress();
    // Started last, when the members are ready. The lambda takes copies and the job, never this,
    // so the thread touches no widget.
    m_job->thread = std::thread([job = m_job, databasePath, sharedDatabase] {
        QString made;
        QString failure;
        bool cancelled = false;
        // An exception that leaves a thread's function ends the program, so failures are carried
        // over as text.
        try {
            made = Backups(databasePath, sharedDatabase).make({}, *job);
        } catch (const Cancelled&) {
            cancelled = true;
        } catch (const UserError& error) {
            failure = error.description();
        } catch (const std::exception& error) {
            failure = QString::fromLocal8Bit(error.what());
        }
        {
            const QMutexLocker locked(&job->lock);
            job->made = made;
            job->failure = failure;
            job->cancelled = cancelled;
        }
        // Set after the result is stored: whoever sees it true finds the result complete.
        job->over = true;
    });
}

BackgroundBackup::~BackgroundBackup()
{
    // The window is going: the copy stops and its part file goes before the program ends.
    m_job->stop = true;
    // After done() the thread is already joined, and joining it again would throw.
    if (m_job->thread.joinable())
        m_job->thread.join();
}

bool BackgroundBackup::running() const
{
    return !m_job->over.load();
}

void BackgroundBackup::cancel()
{
    // This only asks; the timer keeps running and reports the end once the copy has stopped.
    m_job->stop = true;
    m_cancel->setEnabled(false);
}

QString BackgroundBackup::made() const
{
    return m_made;
}

QString BackgroundBackup::message() const
{
    return m_message;
}

void BackgroundBackup::showProgress()
{
    if (m_job->over.load()) {
        done();
        return;
    }
    const qint64 total = m_job->total.load();
    const qint64 done = m_job->done.load();
    QString text = tr("Backing up the shared database...");
    // The total is 0 until the first stage is reported, which would divide by zero. With 50 of 200
    // units done the text ends in 25%. The two counters are read separately, so a new total can
    // meet an old count; the cap keeps that at 100%.
    if (total > 0)
        text += u" %1%"_s.arg(std::min<qint64>(100, done * 100 / total));
    m_window->statusBar()->showMessage(text);
}

void BackgroundBackup::done()
{
    m_timer->stop();
    m_job->thread.join();
    {
        const QMutexLocker locked(&m_job->lock);
        m_made = m_job->made;
        // The path decides first: a Cancel that came too late for the copy to notice still reports
        // a backup made.
        if (!m_job->made.isEmpty())
            m_message = tr("Today's backup of the shared database was made: %1")
                            .arg(QDir::toNativeSeparators(m_job->made));
        else if (m_job->cancelled)
            m_message
                = tr("Today's backup of the shared database was cancelled; it is made at the next start.");
        else
            m_message = tr("No backup of the database could be made: %1").arg(m_job->failure);
    }
    m_window->statusBar()->removeWidget(m_cancel);
    m_cancel->deleteLater();
    m_window->statusBar()->showMessage(m_message);
    emit finished();
}
