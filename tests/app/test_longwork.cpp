// SPDX-License-Identifier: GPL-3.0-or-later
// Long work behind its progress dialog: the dialog shows how far a long run has come, its Cancel
// button stops the job, and the job's own outcome comes back to the command.
#include "WindowTestCase.h"

#include "ui/FileChooser.h"
#include "ui/LongWork.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace Qt::StringLiterals;

// Checks LongWork from both ends: through the CSV export command of the real window, and through
// jobs handed straight to LongWork::run. Hooks stand in for the user and for slow work: one sees
// the job's steps, one sees the progress dialog, one answers the file chooser. Job and dialog meet
// through atomics, each wait being limited to 10 seconds so that a missed signal fails the test
// and does not hang it.
class TestLongWork : public WindowTestCase {
    Q_OBJECT
private slots:
    void init() { beginWindowTest(); }
    void cleanup()
    {
        // The hooks are static and some capture a test's locals by reference, so they are cleared
        // here, which QTest runs even after a failed check.
        LongWork::setStepHook({});
        LongWork::setDialogHook({});
        FileChooser::setHook({});
        endWindowTest();
    }

    void progressShownDuringALongExport();
    void cancelButtonStopsTheJob_data();
    void cancelButtonStopsTheJob();
    void failureComesBack();
};

void TestLongWork::progressShownDuringALongExport()
{
    m_folder->exec(
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
        "INSERT INTO Purchase (Purchase_Date, Item, TotalPrice) SELECT '1996-03-01', 'Item ' || i, i "
        "FROM n"_s);
    QVERIFY(openWindow());
    const QString path = m_folder->filePath(u"Purchases.csv"_s);
    FileChooser::setHook([path](const FileChooser::Request&) { return path; });

    // The job waits at its first report of rows until the dialog has shown it: a run long enough
    // for the dialog, whatever the machine's speed.
    std::atomic<bool> shown = false;
    // Holding the job here keeps the bar part way until the dialog hook has read it.
    LongWork::setStepHook([&shown](const QString&, qint64 done, qint64) {
        if (done > 0) {
            QElapsedTimer waited;
            waited.start();
            while (!shown && waited.elapsed() < 10000)
                QThread::msleep(5);
        }
        return false;
    });
    QString label;
    int value = -1;
    int maximum = -1;
    LongWork::setDialogHook([&](QProgressDialog& dialog) {
        // A dialog still hidden or at 0 does not count, so the job is released only after real
        // progress was seen.
        if (!dialog.isVisible() || dialog.value() <= 0)
            return;
        label = dialog.labelText();
        value = dialog.value();
        maximum = dialog.maximum();
        // QVERIFY leaves only this lambda: if it fails, shown is not set by this call.
        QVERIFY(dialog.isModal());
        shown = true;
    });
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    trigger(u"mnuExportCsv"_s);

    QVERIFY(shown);
    QCOMPARE(label, u"Writing Purchases.csv..."_s);
    // The bar runs in thousandths: 1,024 of 5,000 rows is about 204, just above the lower bound of
    // 200.
    QCOMPARE(maximum, 1000);
    // 1,024 rows of 5,000 when it was shown.
    QVERIFY2(value >= 200 && value < 1000, qPrintable(QString::number(value)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 5001);
    QVERIFY(boxTexts().last().startsWith(u"5000 purchases were written to "_s));
}

void TestLongWork::cancelButtonStopsTheJob_data()
{
    // How the job ends once asked to stop.
    QTest::addColumn<QString>("ending");
    QTest::newRow("throws Cancelled") << u"cancelled"_s;
    QTest::newRow("fails otherwise (an interrupted statement)") << u"fails"_s;
}

void TestLongWork::cancelButtonStopsTheJob()
{
    QFETCH(QString, ending);
    QVERIFY(openWindow());
    std::atomic<bool> sawStop = false;
    LongWork::setDialogHook([](QProgressDialog& dialog) {
        if (dialog.isVisible())
            QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
    });
    const bool done = LongWork::run(m_form.get(), u"Working..."_s, [&](Progress& progress) {
        progress.stage(u"Working..."_s, 0);
        QElapsedTimer waited;
        waited.start();
        while (!progress.stopRequested() && waited.elapsed() < 10000)
            QThread::msleep(5);
        // Tells a stop request from a wait that ran out.
        sawStop = progress.stopRequested();
        // After a stop request either exception must make run return false; the UserError must not
        // reach the caller.
        if (ending == u"cancelled"_s)
            progress.checkStop();
        throw UserError(u"interrupted"_s);
    });
    QVERIFY(sawStop);
    QVERIFY(!done);
    QVERIFY(!m_form->findChild<QProgressDialog*>() || !m_form->findChild<QProgressDialog*>()->isVisible());
}

void TestLongWork::failureComesBack()
{
    QVERIFY(openWindow());
    // With no stop requested, the same exception type does pass out of run.
    QVERIFY_THROWS_EXCEPTION(UserError, LongWork::run(m_form.get(), u"Working..."_s, [](Progress&) {
        throw UserError(u"the disk is full"_s);
    }));
    // A failed run leaves nothing behind that blocks the next, which runs its job exactly once.
    int ran = 0;
    QVERIFY(LongWork::run(m_form.get(), u"Working..."_s, [&ran](Progress&) { ++ran; }));
    QCOMPARE(ran, 1);
}

QTEST_MAIN(TestLongWork)
#include "test_longwork.moc"
