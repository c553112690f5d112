// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseLocation.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QMainWindow;
class QPushButton;
class QTimer;

// The daily backup of a shared database, made behind the user's work: the window stays usable, the
// status bar says how far the copy has come (with a Cancel button) and then what came of it.
//
// Contract:
// - The copy runs on a thread of its own with connections of its own (Backups::make).
// - Cancel, or the window closing (this object goes with it), stops the copy and waits for it:
//   a stopped backup leaves no file, as Backups::make promises.
class BackgroundBackup : public QObject {
    Q_OBJECT
public:
    // Starts at once; parented to window, whose status bar it uses.
    BackgroundBackup(
        const QString& databasePath, const DatabaseLocation& sharedDatabase, QMainWindow* window);
    ~BackgroundBackup() override;

    bool running() const;
    void cancel();
    // The result when it is over: the backup's path, or empty (failed or cancelled; message() says).
    QString made() const;
    QString message() const;

    // For tests: called on the copy's thread at every step it reports, with its progress.
    static void setStepHook(std::function<void(const class Progress&)> hook);

signals:
    void finished();

private:
    void showProgress();
    void done();

    struct Job;
    std::shared_ptr<Job> m_job;
    QMainWindow* m_window;
    QTimer* m_timer;
    QPushButton* m_cancel;
    QString m_made;
    QString m_message;
};
