// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ocr/ReceiptReader.h"
#include "receipts/ReceiptParser.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct AppState;
class QDialog;
class QFileDialog;
class QLabel;
class QProgressBar;
class QThread;
class QWidget;
class ReceiptReview;

// File > "Enter Receipt from Image...": the user picks an image, it is read on a worker thread
// behind a progress window with Cancel (the main window keeps painting), and the review opens on
// what was read. Nothing is stored before the review's Store.
class ReceiptImport : public QObject {
    Q_OBJECT
public:
    ReceiptImport(AppState& state, QWidget* window);
    // A reading still going on is cancelled and waited for.
    ~ReceiptImport() override;

    // Asks for the file, then reads it.
    void run();
    // Reads the image at path (run() after its file dialog).
    void readFile(const QString& path);
    bool isReading() const { return m_thread != nullptr; }

    // Tests answer the file dialog (fully built) instead of the user: the path, or nullopt for Cancel.
    using FileHook = std::function<std::optional<QString>(QFileDialog&)>;
    static void setFileHook(FileHook hook);

signals:
    // The review window is open (it closes itself and is deleted when done).
    void reviewOpened(ReceiptReview* review);
    // The review stored its rows.
    void stored();
    // A reading ended without a review: cancelled or failed (after its message).
    void readingEnded();

private:
    struct Job;
    void finishReading();
    void updateProgress();

    AppState& m_state;
    QWidget* m_window;
    std::shared_ptr<Job> m_job;
    QThread* m_thread = nullptr;
    QPointer<QDialog> m_progress;
    QProgressBar* m_bar = nullptr;
    QLabel* m_label = nullptr;
};
