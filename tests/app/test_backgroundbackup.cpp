// SPDX-License-Identifier: GPL-3.0-or-later
// The daily backup of a shared database behind the window: the window answers meanwhile, the status
// bar tells, and a Cancel or a close mid-backup leaves no file. Runs under tools/with-postgres.sh.
#include "TestFolder.h"

#include "app/MainForm.h"
#include "app/Startup.h"
#include "data/Backups.h"
#include "text/Clock.h"
#include "ui/BackgroundBackup.h"

#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

class TestBackgroundBackup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { BackgroundBackup::setStepHook({}); }
    void backupRunsBehindTheWindow_data();
    void backupRunsBehindTheWindow();
};

void TestBackgroundBackup::backupRunsBehindTheWindow_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("finished") << u"finished"_s;
    QTest::newRow("cancelled") << u"cancel"_s;
    QTest::newRow("window closed") << u"close"_s;
}

void TestBackgroundBackup::backupRunsBehindTheWindow()
{
    TestFolder folder;
    if (!folder.onServer())
        QSKIP("Runs on a PostgreSQL server: tools/with-postgres.sh sets PROVENDO_TEST_DATABASE.");
    QFETCH(QString, end);
    for (int i = 0; i < 50; ++i)
        folder.addPurchase(u"2024-01-05"_s, u"Milk %1"_s.arg(i), QVariant(), 1, 1.5, 1.5);
    // The copy holds at its first step until the test lets it go (or it is told to stop).
    std::atomic<bool> release { false };
    std::atomic<bool> held { false };
    BackgroundBackup::setStepHook([&](const Progress& progress) {
        held = true;
        while (!release && !progress.stopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(8, 0, 0)); });
    auto form = Startup::openMainWindow(folder.path(), folder.databaseLocation());
    QVERIFY(form);
    form->show();
    auto* backup = form->findChild<BackgroundBackup*>();
    QVERIFY(backup);
    QTRY_VERIFY(held.load());

    // The window answers while the copy waits: its events go on, the status bar says what runs.
    bool answered = false;
    QTimer::singleShot(0, form.get(), [&] { answered = true; });
    QTRY_VERIFY(answered);
    QTRY_VERIFY(form->statusBar()->currentMessage().startsWith(u"Backing up the shared database"_s));
    QVERIFY(backup->running());

    const QString backups = Backups(folder.databasePath()).folder();
    const auto files = [&] { return QDir(backups).entryList(QDir::Files); };
    if (end == u"finished") {
        release = true;
        QTRY_VERIFY(!backup->running());
        QTRY_VERIFY(!backup->made().isEmpty());
        QCOMPARE(files().size(), 1);
        QVERIFY(form->statusBar()->currentMessage().startsWith(
            u"Today's backup of the shared database was made"_s));
    } else if (end == u"cancel") {
        auto* cancel = form->statusBar()->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(form->statusBar()->currentMessage().contains(u"cancelled"_s));
        QVERIFY(backup->made().isEmpty());
        QCOMPARE(files(), QStringList());
    } else {
        form.reset();
        QCOMPARE(files(), QStringList());
    }
    Clock::set({});
}

QTEST_MAIN(TestBackgroundBackup)
#include "test_backgroundbackup.moc"
