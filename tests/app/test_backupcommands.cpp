// SPDX-License-Identifier: GPL-3.0-or-later
// The backups the window makes before the commands that cannot be undone, the question when one
// cannot be made, and File > "Restore Backup...".
#include "Unwritable.h"
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "app/RestoreBackupDialog.h"
#include "data/Backups.h"
#include "reports/ImportPreviewDialog.h"
#include "text/Clock.h"
#include "ui/AppState.h"
#include "ui/FileChooser.h"
#include "ui/LongWork.h"
#include "ui/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Checks that the window copies the database before each command that rewrites or deletes many
// rows, and that such a copy can be restored. Each test fills a folder with a few purchases and
// coupons, opens the real window on it, triggers a menu action and compares the digest of the rows
// before and after. Nobody sits at the screen, so the answers to boxes, prompts, file choosers and
// dialogs are set as hooks or queues before the action is triggered. The clock is set by hand too,
// which makes the times of the backups exact. Command names the five commands that run() can carry
// out, so that one test body serves them all through its data rows.
enum class Command { RenamePurchases, RenameCoupons, ChangeDate, DeleteExpired, ImportCsv };

// Ordered by ID, so a renamed or restored row keeps its place and the expected lists can be
// written out in full.
const QString purchaseRows = u"SELECT Purchase_Date, Item FROM Purchase ORDER BY ID"_s;
const QString couponRows = u"SELECT Item, Store, Expires FROM Coupon ORDER BY ID"_s;

// The digest of the rows of a database file elsewhere, read through a folder of its own.
QString digestOf(const QString& databaseFile)
{
    // QFile::copy does not overwrite, so the copy succeeds only while the new folder has no
    // database at that path.
    TestFolder copy(false);
    // A failed copy yields a text naming the file instead of a digest, so the caller's comparison
    // fails and prints the cause.
    if (!QFile::copy(databaseFile, copy.databasePath()))
        return u"(no copy of %1)"_s.arg(databaseFile);
    return copy.digest();
}

}

// Qt Test calls init() and cleanup() around every data row, so each row starts from the same three
// purchases and two coupons and from no backups.
class TestBackupCommands : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void backupBeforeEachCommand_data();
    void backupBeforeEachCommand();
    void failedBackupAsksToGoOn_data();
    void failedBackupAsksToGoOn();
    void cancelledCommandMakesNoBackup_data();
    void cancelledCommandMakesNoBackup();
    void withoutStartupNoBackupIsMade();

    void restoreListsBackups();
    void restoreRoundTrip();
    void restoreAnsweredNoChangesNothing();
    void damagedBackupIsNotRestored();
    void backupTheStartWouldRefuseIsNotRestored();
    void restoreThatCannotBeOpenedIsPutBack();

    void cancelLeavesEverythingAsItWas_data();
    void cancelLeavesEverythingAsItWas();

private:
    // Opens the window with backupBeforeChanges on, the flag that makes the commands back up
    // first. withoutStartupNoBackupIsMade() opens the window without it and expects no backup.
    void open(int page)
    {
        QVERIFY(openWindow(page, [](MainForm& form) { form.state().backupBeforeChanges = true; }));
    }
    // Runs the command with the answers the user gives when all goes well; boxAnswers come after
    // the command's own confirmation.
    void run(Command command, const QList<QMessageBox::StandardButton>& backupAnswers = {});
    // Reads the folder anew at each call, so it can be asked before and after a command. The
    // newest backup comes first: restoreRoundTrip() relies on first() being the copy made last.
    QList<BackupInfo> backups() const { return Backups(m_folder->databasePath()).names(); }
};

// The clock stands at 2026-12-21 10:15:00. Against that day the Milk coupon of 2001-01-01 has
// expired and the Bread coupon of 2030-01-01 has not, so Delete Expired Coupons has exactly one
// row to delete. Bread is both a purchase and a coupon, so both renames find it.
void TestBackupCommands::init()
{
    beginWindowTest(QDateTime(QDate(2026, 12, 21), QTime(10, 15, 0)));
    m_folder->addPurchase(u"1996-03-15"_s, u"Milk"_s, {}, 1, 2.0, 2.0);
    m_folder->addPurchase(u"1996-03-15"_s, u"Bread"_s, {}, 1, 1.0, 1.0);
    m_folder->addPurchase(u"1996-03-16"_s, u"Eggs"_s, {}, 1, 3.0, 3.0);
    m_folder->addCoupon(u"Bread"_s, {}, u"ABCD"_s, 0.5, u"2030-01-01"_s);
    m_folder->addCoupon(u"Milk"_s, {}, u"ABCD"_s, 0.5, u"2001-01-01"_s);
}

// The hooks are static and outlive the test that set them, and several capture that test's local
// variables by reference. They are emptied here so that no later test calls into variables that
// are gone.
void TestBackupCommands::cleanup()
{
    RestoreBackupDialog::setHook({});
    LongWork::setStepHook({});
    FileChooser::setHook({});
    ImportPreviewDialog::setHook({});
    endWindowTest();
}

// Every answer is set before trigger(), because the command runs to its end inside that call and
// asks its questions on the way. With backupAnswers empty, the command is expected to meet no
// question about a backup.
void TestBackupCommands::run(Command command, const QList<QMessageBox::StandardButton>& backupAnswers)
{
    switch (command) {
    case Command::RenamePurchases:
    case Command::RenameCoupons:
        // Purchases are renamed from page 0 and coupons from page 2. The same action serves both,
        // so the open page and its selected entry decide which table changes.
        open(command == Command::RenamePurchases ? 0 : 2);
        selectListEntry(
            command == Command::RenamePurchases ? u"t0ItemsList"_s : u"t2CouponsList"_s, u"Bread"_s);
        m_messages->queuePromptAnswer(u"Rye Bread"_s);
        m_messages->setBoxAnswers(backupAnswers);
        child<QAction>(u"mnuChangename"_s)->trigger();
        break;
    case Command::ChangeDate: {
        open(0);
        // Two of the three purchases, Milk and Bread, carry 1996-03-15; Eggs is a day later and
        // keeps its date.
        pickDate(u"3/15/96"_s);
        m_messages->queuePromptAnswer(u"3/20/96"_s);
        m_messages->setBoxAnswers(backupAnswers);
        child<QAction>(u"mnuChangeDate"_s)->trigger();
        break;
    }
    case Command::DeleteExpired:
        open(2);
        // This command first asks whether to delete at all, so its Yes has to come before the
        // answers about the backup. For failedBackupAsksToGoOn() with No the queue is Yes, No.
        m_messages->setBoxAnswers(QList<QMessageBox::StandardButton> { QMessageBox::Yes } + backupAnswers);
        child<QAction>(u"mnuExpiredCoupons"_s)->trigger();
        break;
    case Command::ImportCsv: {
        const QString csv = m_folder->filePath(u"import.csv"_s);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Purchase_Date,Item,TotalPrice\r\n1996-03-20,Tea,4.5\r\n");
        // Closing writes the buffered text to disk before the import reads the file.
        file.close();
        // The path is captured by value, since the hook stays set after run() has returned and csv
        // is gone.
        FileChooser::setHook([csv](const FileChooser::Request&) { return csv; });
        ImportPreviewDialog::setHook([](ImportPreviewDialog&) { return int(QDialog::Accepted); });
        open(0);
        m_messages->setBoxAnswers(backupAnswers);
        trigger(u"mnuImportCsv"_s);
        break;
    }
    }
}

void TestBackupCommands::backupBeforeEachCommand_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("Change Item Name, purchases") << Command::RenamePurchases;
    QTest::newRow("Change Item Name, coupons") << Command::RenameCoupons;
    QTest::newRow("Change Date") << Command::ChangeDate;
    QTest::newRow("Delete Expired Coupons") << Command::DeleteExpired;
    QTest::newRow("Import Purchases from CSV") << Command::ImportCsv;
}

// The digest is taken before the window opens and compared twice: the live database must differ
// from it, which proves the command did something, and the single backup must equal it, which
// proves the copy was made first.
void TestBackupCommands::backupBeforeEachCommand()
{
    QFETCH(Command, command);
    const QString before = m_folder->digest();
    run(command);
    QVERIFY(m_folder->digest() != before);
    const QList<BackupInfo> made = backups();
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first().made, QDateTime(QDate(2026, 12, 21), QTime(10, 15, 0)));
    // The backup holds the rows as they were before the command.
    QCOMPARE(digestOf(made.first().path), before);
    // A backup that succeeds is silent; no box may mention it.
    for (const QString& text : m_messages->boxTexts())
        QVERIFY2(!text.contains(u"backup"_s), qPrintable(text));
}

void TestBackupCommands::failedBackupAsksToGoOn_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("goOn");
    // Five commands with two answers each give ten rows. The answer is part of the row's name, so
    // a failure tells which case broke.
    for (bool goOn : { true, false }) {
        const char* answer = goOn ? "Yes" : "No";
        QTest::addRow("Change Item Name, purchases, %s", answer) << Command::RenamePurchases << goOn;
        QTest::addRow("Change Item Name, coupons, %s", answer) << Command::RenameCoupons << goOn;
        QTest::addRow("Change Date, %s", answer) << Command::ChangeDate << goOn;
        QTest::addRow("Delete Expired Coupons, %s", answer) << Command::DeleteExpired << goOn;
        QTest::addRow("Import Purchases from CSV, %s", answer) << Command::ImportCsv << goOn;
    }
}

// Makes the backup fail while the database itself can still be changed, so that the answer alone
// decides whether the command runs.
void TestBackupCommands::failedBackupAsksToGoOn()
{
    QFETCH(Command, command);
    QFETCH(bool, goOn);
    // The Backups folder takes no file; the database's own folder stays writable.
    const QString folder = Backups(m_folder->databasePath()).folder();
    // The folder is normally made with the first backup; here it has to exist already for its
    // write access to be taken away.
    QVERIFY(QDir().mkpath(folder));
    Unwritable unwritable(folder);
    // Where the folder cannot be made unwritable the backup would succeed and the question never
    // come, so the test is skipped with the reason.
    if (!unwritable.done())
        QSKIP(qPrintable(unwritable.reason()));
    const QString before = m_folder->digest();

    run(command, { goOn ? QMessageBox::Yes : QMessageBox::No });
    // Searched for by its text and not by position, because Delete Expired Coupons shows its own
    // confirmation first and a command that goes on may show more boxes afterwards.
    const auto asked = std::find_if(
        m_messages->boxes().begin(), m_messages->boxes().end(), [](const MessageRecorder::Box& box) {
            return box.text.startsWith(u"No backup of the database could be made"_s);
        });
    QVERIFY2(asked != m_messages->boxes().end(), qPrintable(m_messages->boxTexts().join(u" / "_s)));
    QCOMPARE(asked->buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(asked->icon, QMessageBox::Warning);
    QCOMPARE(asked->title, u"Provendo List"_s);
    // Why: the folder that cannot be written.
    QVERIFY2(asked->text.contains(QDir::toNativeSeparators(folder)), qPrintable(asked->text));
    QVERIFY2(asked->text.contains(u"Go on without a backup?"_s), qPrintable(asked->text));
    // The rows change exactly when the answer was Yes: a command that ran despite No fails here,
    // and so does one that stopped despite Yes.
    QCOMPARE(m_folder->digest() != before, goOn);
    if (!goOn) // Nothing follows the No.
        QCOMPARE(m_messages->boxes().last().text, asked->text);
    QVERIFY(backups().isEmpty());
}

void TestBackupCommands::cancelledCommandMakesNoBackup_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("Change Item Name, prompt cancelled") << Command::RenamePurchases;
    QTest::newRow("Change Date, not a date") << Command::ChangeDate;
    QTest::newRow("Delete Expired Coupons, answered No") << Command::DeleteExpired;
}

// Gives up each command in its own way: a cancelled prompt, a text that is no date, and No to the
// confirmation. The backup must therefore come after the user's input is complete and valid.
void TestBackupCommands::cancelledCommandMakesNoBackup()
{
    QFETCH(Command, command);
    const QString before = m_folder->digest();
    if (command == Command::DeleteExpired) {
        open(2);
        m_messages->setBoxAnswers({ QMessageBox::No });
        child<QAction>(u"mnuExpiredCoupons"_s)->trigger();
    } else {
        // std::optional gives both branches one type: a value is the text typed into the prompt,
        // nullopt is a prompt that was cancelled.
        m_messages->answerEveryPrompt(
            command == Command::ChangeDate ? std::optional(u"soon"_s) : std::nullopt);
        open(0);
        if (command == Command::ChangeDate) {
            pickDate(u"3/15/96"_s);
            m_messages->setPromptAnswers({ u"soon"_s });
            child<QAction>(u"mnuChangeDate"_s)->trigger();
        } else {
            selectListEntry(u"t0ItemsList"_s, u"Bread"_s);
            m_messages->setPromptAnswers({ std::nullopt });
            child<QAction>(u"mnuChangename"_s)->trigger();
        }
    }
    QCOMPARE(m_folder->digest(), before);
    // Stronger than an empty list of backups: not even the folder for them may have been made.
    QVERIFY(!QFileInfo::exists(Backups(m_folder->databasePath()).folder()));
}

void TestBackupCommands::withoutStartupNoBackupIsMade()
{
    // A window made without the start-up (as the page tests make it) keeps its folder as it was.
    QVERIFY(WindowTest::openMainForm(m_form, *m_folder));
    child<QTabWidget>(u"SSTab1"_s)->setCurrentIndex(2);
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    child<QAction>(u"mnuExpiredCoupons"_s)->trigger();
    // The Milk coupon is gone, so the command did run; without this the missing folder would prove
    // nothing.
    QCOMPARE(m_folder->rows(couponRows), QStringList { u"Bread|ABCD|2030-01-01"_s });
    QVERIFY(!QFileInfo::exists(Backups(m_folder->databasePath()).folder()));
}

// Makes two backups, at 10:15:00 with 3 purchases and 2 coupons and at 11:00:05 after the coupons
// were deleted, hence 3 and 0. The dialog must list the newer one first, with the time, both
// counts and the size.
void TestBackupCommands::restoreListsBackups()
{
    Backups(m_folder->databasePath()).make();
    Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(11, 0, 5)); });
    m_folder->exec(u"DELETE FROM Coupon"_s);
    Backups(m_folder->databasePath()).make();
    open(0);
    bool shown = false;
    RestoreBackupDialog::setHook([&](RestoreBackupDialog& dialog) {
        shown = true;
        auto* list = WindowTest::child<QTreeWidget>(dialog, u"backupList"_s);
        QCOMPARE(list->topLevelItemCount(), 2);
        const auto row = [&](int i) {
            QStringList cells;
            for (int c = 0; c < 3; ++c)
                cells << list->topLevelItem(i)->text(c);
            return cells;
        };
        QCOMPARE(row(0), QStringList({ u"2026-12-21  11:00:05"_s, u"3"_s, u"0"_s }));
        QCOMPARE(row(1), QStringList({ u"2026-12-21  10:15:00"_s, u"3"_s, u"2"_s }));
        const qint64 size = QFileInfo(backups().first().path).size();
        // The size is shown in units of 1024 bytes with one decimal, so 20480 bytes read "20.0
        // kB".
        QCOMPARE(list->topLevelItem(0)->text(3), QString::number(size / 1024.0, 'f', 1) + u" kB"_s);
        // The newest backup is already selected when the dialog opens.
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QVERIFY(WindowTest::child<QLabel>(dialog, u"backupFolder"_s)
                    ->text()
                    .contains(QDir::toNativeSeparators(Backups(m_folder->databasePath()).folder())));
    });
    QAction* restore = child<QAction>(u"mnuRestoreBackup"_s);
    QVERIFY(restore->isEnabled());
    restore->trigger();
    // The checks above sit in the hook; if the dialog never opened, none of them would have run
    // and the test would pass without this line.
    QVERIFY(shown);
}

// Follows one backup all the way: a rename leaves it at 10:15, the restore at 12:00 brings the old
// rows back and keeps the renamed state as a second backup, and the window must then work on the
// restored file.
void TestBackupCommands::restoreRoundTrip()
{
    const QString original = m_folder->digest();
    // Change Item Name leaves the backup that is restored.
    run(Command::RenamePurchases);
    QCOMPARE(backups().size(), 1);
    const QString renamed = m_folder->digest();
    QVERIFY(renamed != original);
    QCOMPARE(
        m_form->findChild<QListWidget*>(u"t0ItemsList"_s)->findItems(u"Rye Bread"_s, Qt::MatchExactly).size(),
        1);

    // Moves the clock on, so that the backup made by the restore has a later time than the one
    // being restored and sorts above it.
    Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(12, 0, 0)); });
    // Forgets the boxes of the rename, so that the count of two below covers only the restore's
    // question and its report.
    m_messages->clear();
    m_messages->setBoxAnswers({ QMessageBox::Yes });
    bool restored = false;
    RestoreBackupDialog::setHook([&](RestoreBackupDialog& dialog) {
        auto* list = WindowTest::child<QTreeWidget>(dialog, u"backupList"_s);
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(WindowTest::child<QPushButton>(dialog, u"restoreButton"_s), Qt::LeftButton);
        // The database as it was before the restore is the newest backup now.
        QCOMPARE(list->topLevelItemCount(), 2);
        restored = true;
    });
    // The lists of the restored file are read off the window's thread, as the copy is.
    QThread* readListsOn = nullptr;
    // The hook runs on the thread that does the work, which is how that thread can be noted here.
    // Returning false lets the work go on; true would cancel it.
    LongWork::setStepHook([&readListsOn](const QString& what, qint64, qint64) {
        if (what == u"Reading the lists..."_s)
            readListsOn = QThread::currentThread();
        return false;
    });
    child<QAction>(u"mnuRestoreBackup"_s)->trigger();
    QVERIFY(restored);
    QVERIFY(readListsOn && readListsOn != QCoreApplication::instance()->thread());
    QCOMPARE(m_folder->digest(), original);
    QCOMPARE(m_folder->value(u"PRAGMA integrity_check"_s), u"ok"_s);
    const QList<BackupInfo> now = backups();
    QCOMPARE(now.size(), 2);
    QCOMPARE(digestOf(now.first().path), renamed);
    QCOMPARE(m_messages->boxes().size(), 2);
    QVERIFY(m_messages->boxes().at(0).text.startsWith(u"Restore the backup made 2026-12-21  10:15:00?"_s));
    QCOMPARE(m_messages->boxes().at(1).text, u"The backup made 2026-12-21  10:15:00 was restored."_s);
    // The pages read the restored file: the old name is listed again, and the window writes to it.
    auto* items = child<QListWidget>(u"t0ItemsList"_s);
    QCOMPARE(items->findItems(u"Bread"_s, Qt::MatchExactly).size(), 1);
    QCOMPARE(items->findItems(u"Rye Bread"_s, Qt::MatchExactly).size(), 0);
    run(Command::RenamePurchases);
    QCOMPARE(m_folder->rows(purchaseRows),
        QStringList({ u"1996-03-15|Milk"_s, u"1996-03-15|Rye Bread"_s, u"1996-03-16|Eggs"_s }));
}

// The purchases are deleted after the backup, so the two files differ and a restore that went
// ahead despite No would show in the digest.
void TestBackupCommands::restoreAnsweredNoChangesNothing()
{
    Backups(m_folder->databasePath()).make();
    m_folder->exec(u"DELETE FROM Purchase"_s);
    const QString before = m_folder->digest();
    open(0);
    m_messages->setBoxAnswers({ QMessageBox::No });
    RestoreBackupDialog::setHook([](RestoreBackupDialog& dialog) { QVERIFY(!dialog.restoreChosen()); });
    child<QAction>(u"mnuRestoreBackup"_s)->trigger();
    QCOMPARE(m_messages->boxes().size(), 1);
    QCOMPARE(m_folder->digest(), before);
    QCOMPARE(backups().size(), 1);
}

// Replaces the backup with 6800 bytes of plain text, which lack the header of an SQLite file. The
// dialog still lists it, marked as unreadable, and choosing it gives one box with the error and no
// question first.
void TestBackupCommands::damagedBackupIsNotRestored()
{
    const QString path = Backups(m_folder->databasePath()).make();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("Shopping list: milk, eggs, bread.\n").repeated(200));
    }
    const QString before = m_folder->digest();
    open(0);
    RestoreBackupDialog::setHook([](RestoreBackupDialog& dialog) {
        auto* list = WindowTest::child<QTreeWidget>(dialog, u"backupList"_s);
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(1), u"cannot be read"_s);
        QVERIFY(!dialog.restoreChosen());
    });
    child<QAction>(u"mnuRestoreBackup"_s)->trigger();
    QCOMPARE(m_messages->boxes().size(), 1);
    const QString text = m_messages->boxes().first().text;
    QVERIFY2(text.startsWith(u"The backup was not restored.\n\nThe backup "_s), qPrintable(text));
    QVERIFY2(text.contains(u"not a database"_s), qPrintable(text));
    QCOMPARE(m_folder->digest(), before);
    // Refused before anything was done: no backup of the current file either.
    QCOMPARE(backups().size(), 1);
}

// Covers a backup that is a readable database, and so looks normal in the list, but lacks what the
// start demands. The refusal must come from the same check and name the table at fault.
void TestBackupCommands::backupTheStartWouldRefuseIsNotRestored()
{
    // All three tables, with rows, but Purchase and Coupon without their IDs.
    TestFolder unkeyed;
    unkeyed.addPurchase(u"2001-05-01"_s, u"Tea"_s);
    unkeyed.addCoupon(u"Tea"_s, {}, u"ABCD"_s, 0.25, u"2030-01-01"_s);
    unkeyed.dropIdKeys();
    const Backups folderBackups(m_folder->databasePath());
    QVERIFY(QDir().mkpath(folderBackups.folder()));
    // The name carries the time of the backup, here 2026-12-20 09:00:00. The file is put in by
    // hand because make() would only copy the current database.
    const QString path = folderBackups.folder() + u"/Provendo2-2026-12-20-090000.mdb"_s;
    QVERIFY(QFile::copy(unkeyed.databasePath(), path));
    const QString before = m_folder->digest();
    open(0);
    // More answers than boxes expected: if the restore did ask, it would get its Yes and go ahead,
    // and the checks below would fail.
    m_messages->setBoxAnswers({ QMessageBox::Yes, QMessageBox::Yes });
    RestoreBackupDialog::setHook([](RestoreBackupDialog& dialog) {
        auto* list = WindowTest::child<QTreeWidget>(dialog, u"backupList"_s);
        // Its rows can be counted; only the start's check tells what is wrong.
        QCOMPARE(list->topLevelItem(0)->text(1), u"1"_s);
        QVERIFY(!dialog.restoreChosen());
    });
    child<QAction>(u"mnuRestoreBackup"_s)->trigger();
    QCOMPARE(m_messages->boxes().size(), 1);
    const QString text = m_messages->boxes().first().text;
    QVERIFY2(text.startsWith(u"The backup was not restored.\n\nThe backup %1 cannot be restored: "_s.arg(
                 QDir::toNativeSeparators(path))),
        qPrintable(text));
    QVERIFY2(text.contains(u"no unique ID in table Purchase"_s), qPrintable(text));
    QCOMPARE(m_folder->digest(), before);
    QCOMPARE(backups().size(), 1);
    // The next start opens the folder as before.
    m_form.reset();
    QVERIFY(openWindow(0));
    QCOMPARE(child<QListWidget>(u"t0ItemsList"_s)->findItems(u"Bread"_s, Qt::MatchExactly).size(), 1);
}

// Covers the failure after the question: the file has already been replaced when it turns out that
// it cannot be opened, so the restore has to undo itself. The coupons are deleted after the
// backup, so the digest tells the current state, which must return, from the backed-up one.
void TestBackupCommands::restoreThatCannotBeOpenedIsPutBack()
{
    const QString path = Backups(m_folder->databasePath()).make();
    m_folder->exec(u"DELETE FROM Coupon"_s);
    const QString before = m_folder->digest();
    TestFolder unkeyed;
    unkeyed.dropIdKeys();
    open(0);
    // While the question is up, another program puts a file the start would refuse in the backup's
    // place: the check made before the question no longer holds.
    QStringList shown;
    // The hook runs while the box is up, which places the swap between the check of the backup and
    // its copying. It also records each text, as the recorder no longer answers these boxes.
    Messages::setBoxHook([&](QMessageBox& box) {
        shown << box.text();
        if (box.text().startsWith(u"Restore the backup made"_s)) {
            QFile::remove(path);
            QFile::copy(unkeyed.databasePath(), path);
            return QMessageBox::Yes;
        }
        return QMessageBox::Ok;
    });
    bool reloaded = false;
    RestoreBackupDialog::setHook([&](RestoreBackupDialog& dialog) {
        // The signal restored must not be sent for a restore that was undone, or the pages would
        // be told of a change that did not last.
        connect(&dialog, &RestoreBackupDialog::restored, [&] { reloaded = true; });
        QVERIFY(!dialog.restoreChosen());
    });
    child<QAction>(u"mnuRestoreBackup"_s)->trigger();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(
        shown.at(1).startsWith(u"The backup was not restored.\n\nThe database cannot be opened after the "
                               "restore, so the copy made just before it was put back"_s),
        qPrintable(shown.at(1)));
    QVERIFY2(shown.at(1).contains(u"no unique ID in table Purchase"_s), qPrintable(shown.at(1)));
    QVERIFY(!reloaded);
    QCOMPARE(m_folder->digest(), before);
    Database::checkOpens(m_folder->databasePath());
    // The window goes on with the file it has.
    m_messages.reset();
    m_messages.emplace();
    run(Command::RenamePurchases);
    QCOMPARE(m_folder->rows(purchaseRows),
        QStringList({ u"1996-03-15|Milk"_s, u"1996-03-15|Rye Bread"_s, u"1996-03-16|Eggs"_s }));
}

// backupsAfter counts the backups left after the cancel. A cancel during the backup leaves no new
// one, a cancel in the step after it leaves the finished one. Restore Backup starts with one, so
// it ends with 1 up to its own backup and with 2 once copying has begun.
void TestBackupCommands::cancelLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("command");
    // Cancel is pressed as the stage that begins so starts.
    QTest::addColumn<QString>("stage");
    QTest::addColumn<int>("backupsAfter");
    const QString rename = u"Change Item Name"_s;
    const QString renameCoupons = u"Change Item Name of coupons"_s;
    const QString changeDate = u"Change Date"_s;
    const QString import = u"Import"_s;
    const QString restore = u"Restore Backup"_s;
    const QString exportCsv = u"Export"_s;
    const QString backingUp = u"Backing up the database"_s;
    QTest::newRow("Change Item Name, at its backup") << rename << backingUp << 0;
    QTest::newRow("Change Item Name, at the rename") << rename << u"Renaming the item"_s << 1;
    QTest::newRow("Change Item Name of coupons, at the rename")
        << renameCoupons << u"Renaming the item"_s << 1;
    QTest::newRow("Change Date, at its backup") << changeDate << backingUp << 0;
    QTest::newRow("Change Date, at the change") << changeDate << u"Changing the date"_s << 1;
    QTest::newRow("Import, reading the file") << import << u"Reading import.csv"_s << 0;
    QTest::newRow("Import, at its backup") << import << backingUp << 0;
    QTest::newRow("Import, storing") << import << u"Storing the purchases"_s << 1;
    // The restore's own backup is there before it starts.
    QTest::newRow("Restore Backup, checking") << restore << u"Checking the backup"_s << 1;
    QTest::newRow("Restore Backup, at the backup before it") << restore << backingUp << 1;
    QTest::newRow("Restore Backup, copying") << restore << u"Restoring the backup"_s << 2;
    QTest::newRow("Export, writing") << exportCsv << u"Writing Purchases.csv"_s << 0;
}

// Cancels one command at one stage, then checks the rows, the backups, the files in the folder and
// the boxes shown, none of which may tell of a change.
void TestBackupCommands::cancelLeavesEverythingAsItWas()
{
    QFETCH(QString, command);
    QFETCH(QString, stage);
    QFETCH(int, backupsAfter);
    // A restore needs a backup to choose, an hour that differs from that backup's, and rows that
    // differ from it so that an unwanted restore would be noticed.
    if (command == u"Restore Backup"_s) {
        Backups(m_folder->databasePath()).make();
        Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(12, 0, 0)); });
        m_folder->exec(u"DELETE FROM Coupon"_s);
    }
    const QString exported = m_folder->filePath(u"Purchases.csv"_s);
    const QString before = m_folder->digest();
    // Listed after the preparations and with hidden files, so a temporary file left beside the
    // database is found whatever its name.
    const QStringList files = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    QStringList stages;
    // Notes each stage once as it begins and answers true, which cancels, as soon as the text
    // starts with the wanted stage. Earlier stages get false and run to their end.
    LongWork::setStepHook([&stages, stage](const QString& what, qint64, qint64) {
        if (stages.isEmpty() || stages.last() != what)
            stages << what;
        return what.startsWith(stage);
    });

    if (command == u"Change Item Name"_s)
        run(Command::RenamePurchases);
    else if (command == u"Change Item Name of coupons"_s)
        run(Command::RenameCoupons);
    else if (command == u"Change Date"_s)
        run(Command::ChangeDate);
    else if (command == u"Import"_s)
        run(Command::ImportCsv);
    else if (command == u"Export"_s) {
        open(0);
        FileChooser::setHook([exported](const FileChooser::Request&) { return exported; });
        m_messages->setBoxAnswers({ QMessageBox::Yes });
        trigger(u"mnuExportCsv"_s);
    } else {
        open(0);
        m_messages->setBoxAnswers({ QMessageBox::Yes });
        RestoreBackupDialog::setHook([](RestoreBackupDialog& dialog) {
            auto* list = WindowTest::child<QTreeWidget>(dialog, u"backupList"_s);
            // The last entry is the oldest backup, here the one made at 10:15.
            list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
            QTest::mouseClick(WindowTest::child<QPushButton>(dialog, u"restoreButton"_s), Qt::LeftButton);
        });
        child<QAction>(u"mnuRestoreBackup"_s)->trigger();
    }

    // Proves that the wanted stage was reached; otherwise a command that stopped earlier would
    // pass as well. The filter looks for part of the text, since the stages may go on after the
    // given words, as "Reading the lists..." does with its dots.
    QVERIFY2(stages.contains(stage) || !stages.filter(stage).isEmpty(), qPrintable(stages.join(u" / "_s)));
    QCOMPARE(m_folder->digest(), before);
    QCOMPARE(m_folder->value(u"PRAGMA integrity_check"_s), u"ok"_s);
    QCOMPARE(backups().size(), backupsAfter);
    const QString backupFolder = Backups(m_folder->databasePath()).folder();
    // Counts the files themselves as well as the listed backups, so a half-made copy that the list
    // might pass over is still found.
    QCOMPARE(QDir(backupFolder).entryList(QDir::Files | QDir::Hidden).size(), backupsAfter);
    // No file written under the chosen name, none half made beside the database.
    QVERIFY(!QFileInfo::exists(exported));
    QStringList now = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
    // run() writes import.csv after the first listing was taken, so it is left out of the
    // comparison.
    now.removeAll(u"import.csv"_s);
    QCOMPARE(now, files);
    // Cancel is no failure: nothing is reported, done or failed.
    for (const MessageRecorder::Box& box : m_messages->boxes()) {
        QVERIFY2(box.icon != QMessageBox::Critical, qPrintable(box.text));
        for (const QString& done : { u"restored"_s, u"imported"_s, u"written"_s, u"have been changed"_s })
            QVERIFY2(!box.text.contains(done), qPrintable(box.text));
    }
}

// The class with Q_OBJECT stands in a .cpp file, so the code moc makes for it has to be included
// here, after the class, or the program does not link.
QTEST_MAIN(TestBackupCommands)
#include "test_backupcommands.moc"
