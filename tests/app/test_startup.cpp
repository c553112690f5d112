// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up: the command line, the folder the data lives in, the offer of a new database, the
// daily backup and the saved window position. Settings and the user's data folder are redirected to
// temporary folders.
#include "TestFolder.h"
#include "WindowTest.h"

#include "app/MainForm.h"
#include "app/RestoreBackupDialog.h"
#include "app/SharedDatabase.h"
#include "app/Startup.h"
#include "data/Backups.h"
#include "data/Database.h"
#include "data/ServerAddress.h"
#include "data/Settings.h"
#include "text/Clock.h"
#include "text/DateText.h"
#include "ui/AppState.h"
#include "ui/BackgroundBackup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <atomic>
#include <memory>
#include <optional>

#include <sys/stat.h>

#include <thread>

using namespace Qt::StringLiterals;

// Takes the program's start apart step by step: the Startup functions are mostly called in this
// process, while the built program is run as a child where exit codes, output streams or the lack
// of a display matter. A typical test prepares folders, queues answers for the message boxes in a
// MessageRecorder, calls one step and then compares box texts, files, settings and returned
// values. The settings, the clock and the backup step hook are shared by the whole process, so
// initTestCase redirects the settings before the first test and cleanup resets all three after
// each row. Tests that need a database server skip themselves when no address is set.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    // Qt Test pairs a slot with the slot of the same name ending in _data: the rows added there
    // are run one by one through the test, so the two names must change together.
    void options_data();
    void options();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void dataFolderChoice_data();
    void dataFolderChoice();
    void folderOptionStartsTheProgramThere();

    void offerToCreateDatabase_data();
    void offerToCreateDatabase();
    void offerNotMadeWhenDatabaseExists();
    void folderThatIsAFileIsSaidToBeOne_data();
    void folderThatIsAFileIsSaidToBeOne();
    void sharedDatabaseDialogKeepsWhatWasTyped();
    void firstStartOnASecondComputerReachesTheServer();
    void leavingTheServerSaysHowTheFileDiffers_data();
    void leavingTheServerSaysHowTheFileDiffers();
    void leavingTheServerWhileTheDailyBackupRuns_data();
    void leavingTheServerWhileTheDailyBackupRuns();
    void folderThatIsADanglingLinkIsSaidToBeOne_data();
    void folderThatIsADanglingLinkIsSaidToBeOne();

    void dailyBackupOncePerDay();
    void dailyBackupFailureAsks_data();
    void dailyBackupFailureAsks();
    void windowPositionIsKept();
    void serverNotReachedAtStart_data();
    void serverNotReachedAtStart();

    void restoreOption();
    void restoreFromTheCommandLine_data();
    void restoreFromTheCommandLine();
    void restoreOptionStartsTheProgramOnTheBackup();
    void offerToRestoreWhenTheDatabaseCannotBeOpened_data();
    void offerToRestoreWhenTheDatabaseCannotBeOpened();

private:
    // Kept as a member because QTemporaryDir deletes its folder when destroyed; as a local in
    // initTestCase it would be gone before the first test, with QSettings still pointing at it.
    std::unique_ptr<QTemporaryDir> m_settings;
};

// Qt Test calls this once before the first test, and a failed check here keeps the tests from
// running, so none of them can touch the user's own settings.
void TestStartup::initTestCase()
{
    // Comes first because Qt builds the user's data folder from the organization and application
    // names; dataFolderChoice expects that folder to end in "/Provendo/Provendo List".
    Startup::nameProgram();
    // The user's data folder becomes ~/.qttest/share/...; the settings go to a folder of the test's own.
    QStandardPaths::setTestModeEnabled(true);
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    // QSettings keeps a path for each pair of format and scope, so all four are set. The system
    // scope matters too: a value missing in the user scope is looked up there, and a machine-wide
    // setting could otherwise change a result.
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, m_settings->path());
        QSettings::setPath(format, QSettings::SystemScope, m_settings->filePath(u"system"_s));
    }
}

// Runs after each data row, also when the row failed or was skipped. The clock and step hook may
// be lambdas that refer to a test's locals, so they must not stay set for the next row.
void TestStartup::cleanup()
{
    Clock::set({});
    BackgroundBackup::setStepHook({});
    // Empties the redirected settings, so a remembered server address or window position from one
    // row does not decide how the next one starts. The two names must match those the program
    // stores under, as checked in windowPositionIsKept.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Provendo"_s, u"Provendo List"_s).clear();
}

// The said column is a part of the expected output, not the whole of it. In rows that run it is
// empty, and options() then demands that nothing was said at all.
void TestStartup::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("said");

    QTest::newRow("nothing") << QStringList {} << true << 0 << QString() << QString();
    QTest::newRow("--folder DIR") << QStringList { u"--folder"_s, u"/data/food"_s } << true << 0
                                  << u"/data/food"_s << QString();
    QTest::newRow("--folder=DIR") << QStringList { u"--folder=/data/food"_s } << true << 0 << u"/data/food"_s
                                  << QString();
    QTest::newRow("--folder with a space")
        << QStringList { u"--folder"_s, u"/data/my food"_s } << true << 0 << u"/data/my food"_s << QString();
    QTest::newRow("--help") << QStringList { u"--help"_s } << false << 0 << QString()
                            << u"Usage: provendo [options]"_s;
    QTest::newRow("-h names --folder")
        << QStringList { u"-h"_s } << false << 0 << QString() << u"--folder <dir>"_s;
    // PROVENDO_VERSION is a string literal from the build; put between the others it becomes part
    // of one UTF-16 literal, because the u prefix of the first applies to its neighbours.
    QTest::newRow("--version") << QStringList { u"--version"_s } << false << 0 << QString()
                               << u"provendo " PROVENDO_VERSION "\n"_s;
    QTest::newRow("--folder without a folder")
        << QStringList { u"--folder"_s } << false << 2 << QString() << u"Missing value after '--folder'"_s;
    // Differs from the row before: "--folder" at the end has no value, while "--folder=" has one
    // that is empty. The two give different texts but the same exit code 2.
    QTest::newRow("--folder empty") << QStringList { u"--folder="_s } << false << 2 << QString()
                                    << u"--folder needs a folder"_s;
    QTest::newRow("--restore without a file")
        << QStringList { u"--restore"_s } << false << 2 << QString() << u"Missing value after '--restore'"_s;
    QTest::newRow("--restore empty") << QStringList { u"--restore="_s } << false << 2 << QString()
                                     << u"--restore needs a backup file"_s;
    QTest::newRow("-h names --restore")
        << QStringList { u"-h"_s } << false << 0 << QString() << u"--restore <file>"_s;
    QTest::newRow("unknown option") << QStringList { u"--colour"_s } << false << 2 << QString()
                                    << u"Unknown option 'colour'"_s;
    QTest::newRow("a stray argument") << QStringList { u"Provendo2.mdb"_s } << false << 2 << QString()
                                      << u"unexpected argument 'Provendo2.mdb'"_s;
    // The address itself is read (and a password in it refused) when the program starts.
    QTest::newRow("--database URL") << QStringList { u"--database"_s,
        u"postgresql://household@nas/provendo"_s }
                                    << true << 0 << QString() << QString();
    // A plain path is refused while parsing, because --database takes an address. The row above
    // shows the other side: an address gets through as it was typed.
    QTest::newRow("--database with a file") << QStringList { u"--database"_s, u"/data/Provendo2.mdb"_s }
                                            << false << 2 << QString() << u"--database needs an address"_s;
}

// Startup::parse hands back what to print, where to and the exit code instead of printing and
// exiting itself, which is why each command line can be checked in this process.
void TestStartup::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(int, exitCode);
    QFETCH(QString, folder);
    QFETCH(QString, said);

    // The list begins with the program's path, as argv does. Without it the first real argument
    // would stand in the program's place.
    const Startup::Options options = Startup::parse(QStringList { u"/usr/bin/provendo"_s } + arguments);
    QCOMPARE(options.run, runs);
    QVERIFY(options.restore.isEmpty());
    QCOMPARE(options.exitCode, exitCode);
    QCOMPARE(options.folder, folder);
    // Of the two --database rows only the one with an address runs, and there the address is the
    // last argument. A new row with something after the address would need another comparison.
    if (runs && arguments.contains(u"--database"_s))
        QCOMPARE(options.database, arguments.last());
    QVERIFY2(options.output.contains(said), qPrintable(options.output));
    // The stream follows from the exit code: --help ends with 0 and goes to standard output, an
    // unknown option ends with 2 and goes to standard error.
    QCOMPARE(options.toStderr, exitCode != 0);
    if (runs)
        QVERIFY(options.output.isEmpty());
}

// An empty out or err column means that the stream must stay silent, not that it goes unchecked.
// So --version may write nothing to standard error, and a wrong option nothing to standard output.
void TestStartup::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("--help") << u"--help"_s << 0 << u"--folder <dir>"_s << QString();
    QTest::newRow("--version") << u"--version"_s << 0 << u"provendo " PROVENDO_VERSION "\n"_s << QString();
    QTest::newRow("wrong option") << u"--nonsense"_s << 2 << QString() << u"Try 'provendo --help'."_s;
}

// Runs the built program, since the point is what happens before a window system is needed: the
// options have to be dealt with before a QApplication is made, which would end the program when no
// display can be reached.
void TestStartup::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display and no platform: a window system would fail to start.
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROVENDO_PATH), { option });
    QVERIFY(program.waitForFinished(20000));
    // Checked before the exit code, which means something only after a normal exit; a Qt program
    // that finds no usable platform aborts.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString stdoutText = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stderrText = QString::fromLocal8Bit(program.readAllStandardError());
    if (out.isEmpty())
        QVERIFY(stdoutText.isEmpty());
    else
        QVERIFY2(stdoutText.contains(out), qPrintable(stdoutText));
    if (err.isEmpty())
        QVERIFY2(stderrText.isEmpty(), qPrintable(stderrText));
    else
        QVERIFY2(stderrText.contains(err), qPrintable(stderrText));
}

// The rows set the precedence: a folder given as an option wins, then the program's folder if it
// holds a database, then the user's data folder.
void TestStartup::dataFolderChoice_data()
{
    QTest::addColumn<bool>("optionGiven");
    QTest::addColumn<bool>("programFolderHoldsDatabase");
    QTest::addColumn<QString>("chosen"); // option, program or user
    QTest::newRow("--folder, program folder without database") << true << false << u"option"_s;
    QTest::newRow("--folder wins over the program folder's database") << true << true << u"option"_s;
    QTest::newRow("program folder with its database (build folder, portable copy)")
        << false << true << u"program"_s;
    QTest::newRow("program folder without database (installed)") << false << false << u"user"_s;
}

void TestStartup::dataFolderChoice()
{
    QFETCH(bool, optionGiven);
    QFETCH(bool, programFolderHoldsDatabase);
    QFETCH(QString, chosen);
    // The flag decides whether the folder that plays the program's own is set up with a database
    // in it.
    TestFolder program(programFolderHoldsDatabase);
    QTemporaryDir elsewhere;
    const QString programFolder = QDir::cleanPath(program.path());
    // The detour checks that the path is tidied: "<dir>/sub/../food" must come back as
    // "<dir>/food". Neither "sub" nor "food" exists, so the tidying has to work on the text of the
    // path and not on the disk.
    const QString option = optionGiven ? elsewhere.path() + u"/sub/../food"_s : QString();

    const QString folder = Startup::dataFolder(option, programFolder);
    if (chosen == u"option"_s) {
        QCOMPARE(folder, elsewhere.path() + u"/food"_s);
    } else if (chosen == u"program"_s) {
        QCOMPARE(folder, programFolder);
    } else {
        // In test mode Qt answers with a folder of its own for tests, so asking it here gives the
        // value the program must have used without naming the user's real folder.
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // The test's stand-in for the user's data folder, named after the program.
        QVERIFY2(folder.endsWith(u"/Provendo/Provendo List"_s), qPrintable(folder));
        QVERIFY2(folder.contains(u"qttest"_s), qPrintable(folder));
    }
    // A relative --folder is taken from the working folder.
    if (optionGiven)
        QCOMPARE(Startup::dataFolder(u"food"_s, programFolder), QDir::current().absoluteFilePath(u"food"_s));
}

void TestStartup::folderOptionStartsTheProgramThere()
{
    // The real program, offscreen, with its settings and user data folder in temporary folders.
    TestFolder folder;
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROVENDO_PATH), { u"--folder"_s, folder.path() });
    QVERIFY(program.waitForStarted());
    // Looks at the same database path as the child process, so the backup the child makes shows up
    // in names() here. That file is the sign that the start got as far as opening the database.
    const Backups backups(folder.databasePath());
    // The day's first start backs up the database of the folder given, before the window comes up.
    QTRY_VERIFY_WITH_TIMEOUT(!backups.names().isEmpty() || program.state() == QProcess::NotRunning, 20000);
    // The backup comes before the window, so a program that fails while making its window would
    // still be running at this moment. The pause gives such a failure time to show.
    QTest::qWait(300);
    // Read before kill(), after which the state says nothing, and checked after the process has
    // ended, when its error output is complete for the message.
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(5000);
    QVERIFY2(running, program.readAllStandardError().constData());
    QCOMPARE(backups.names().size(), 1);
    // XDG_DATA_HOME points below home, so the default data folder would appear here. With --folder
    // given it must not even be made.
    QVERIFY(!QFileInfo::exists(home.filePath(u"data/Provendo"_s)));
}

// Each row lists the answers in the order the boxes come. Retry brings the box up again, so
// "retry, then end" needs two answers and gives two boxes.
void TestStartup::serverNotReachedAtStart_data()
{
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<std::optional<QString>>("outcome"); // nullopt: the program ends; "": the file
    QTest::newRow("use the file") << QList { QMessageBox::Open } << std::optional(QString());
    QTest::newRow("end") << QList { QMessageBox::Cancel } << std::optional<QString>();
    QTest::newRow("retry, then end") << QList { QMessageBox::Retry, QMessageBox::Cancel }
                                     << std::optional<QString>();
}

void TestStartup::serverNotReachedAtStart()
{
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(std::optional<QString>, outcome);
    // A socket folder with no server in it fails at once.
    QTemporaryDir nowhere;
    // As the settings keep it (the folder's name has a blank).
    const QString url
        = ServerAddress::parse(u"postgresql://household@/provendo?host="_s + nowhere.path()).toUrl();
    // Giving an address also remembers it: the call with an empty argument further down relies on
    // getting this url back.
    QCOMPARE(Startup::sharedDatabase(url), url);
    MessageRecorder messages;
    messages.setBoxAnswers(answers);

    // Compares the optional itself, so all three outcomes stay apart: no value ends the program,
    // an empty string means the database file, and another string would be the address of a server
    // that was reached.
    QCOMPARE(Startup::reachServer(Startup::sharedDatabase({})), outcome);
    // One box for each queued answer: fewer would mean that Retry did not try again, more that the
    // program asked after it had been told to stop.
    QCOMPARE(messages.boxes().size(), answers.size());
    for (const MessageRecorder::Box& box : messages.boxes())
        QVERIFY2(box.text.startsWith(u"The shared database cannot be opened:"_s)
                && box.text.contains(u"household"_s),
            qPrintable(box.text));
    // Choosing the file is remembered; ending leaves the choice for the next start.
    QCOMPARE(Startup::sharedDatabase({}), outcome && outcome->isEmpty() ? QString() : url);
}

void TestStartup::offerToCreateDatabase_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes") << QMessageBox::Yes;
    QTest::newRow("No") << QMessageBox::No;
}

void TestStartup::offerToCreateDatabase()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QTemporaryDir root;
    // A folder that is not there yet, as the user's data folder on a first start.
    const QString folder = root.path() + u"/share/Provendo List"_s;
    const QString path = folder + u"/Provendo2.mdb"_s;
    MessageRecorder messages;
    messages.setBoxAnswers({ answer });

    // True for Yes and for No alike: it says that the start goes on, not that a database exists.
    // After No it is openMainWindow that ends the start, by throwing.
    QVERIFY(Startup::offerDatabase(folder));
    QCOMPARE(messages.boxes().size(), 1);
    const MessageRecorder::Box& box = messages.boxes().first();
    QCOMPARE(box.title, u"Provendo List"_s);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(box.text,
        u"There is no database in the folder %1 yet. Make a new, empty one there?"_s.arg(
            QDir::toNativeSeparators(folder)));

    if (answer == QMessageBox::Yes) {
        QVERIFY(QFileInfo(path).isFile());
        // The same database provendo-initdb makes: the tables and the three help texts.
        Database db;
        db.open(path);
        QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Instruct"_s).toInt(), 3);
        QCOMPARE(db.scalar(u"SELECT COUNT(*) FROM Purchase"_s).toInt(), 0);
        std::unique_ptr<MainForm> form;
        QVERIFY(Startup::openMainWindow(folder));
    } else {
        QVERIFY(!QFileInfo::exists(path));
        // The start ends as without the offer: the window is not made, the message says how to make one.
        try {
            // Without a database the window's opening throws DatabaseError; its description is
            // what the user would read, so it has to say that the file was not found.
            Startup::openMainWindow(folder);
            QFAIL("the window opened without a database");
        } catch (const DatabaseError& error) {
            QVERIFY2(error.description().contains(u"was not found"_s), qPrintable(error.description()));
        }
        // Looked at again after the attempt, because a database engine may create the file it is
        // asked to open; a failed start must leave no empty database behind.
        QVERIFY(!QFileInfo::exists(path));
    }
}

// No answer is queued because no question may come up. The digest taken before and after shows
// that the check for a database leaves its contents alone.
void TestStartup::offerNotMadeWhenDatabaseExists()
{
    TestFolder folder;
    folder.addPurchase(u"2026-12-01"_s, u"Milk"_s);
    const QString before = folder.digest();
    MessageRecorder messages;
    QVERIFY(Startup::offerDatabase(folder.path()));
    QVERIFY(messages.boxes().isEmpty());
    QCOMPARE(folder.digest(), before);
}

// With "/food/data" the option becomes "<root>/notes.txt/food/data". The message must still name
// notes.txt, the part of the path that is in the way, and not the full path given.
void TestStartup::folderThatIsAFileIsSaidToBeOne_data()
{
    QTest::addColumn<QString>("below"); // the folder option, below the plain file
    QTest::newRow("--folder names the file") << QString();
    QTest::newRow("--folder names a folder inside the file") << u"/food/data"_s;
}

void TestStartup::folderThatIsAFileIsSaidToBeOne()
{
    QFETCH(QString, below);
    QTemporaryDir root;
    const QString file = root.filePath(u"notes.txt"_s);
    {
        // The block closes the file and so writes its four bytes to disk before offerDatabase
        // looks at it.
        QFile notes(file);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QCOMPARE(notes.write("kept"), qint64(4));
    }
    MessageRecorder messages;
    messages.setBoxAnswers({ QMessageBox::Yes });
    // False is the answer that ends the start: here no database could be made, whatever the user
    // chose.
    QVERIFY(!Startup::offerDatabase(Startup::dataFolder(file + below, root.path())));
    QCOMPARE(messages.boxes().size(), 1);
    QCOMPARE(messages.boxes().first().text,
        u"%1 is a file, not a folder. The program keeps its data in a folder: name a folder with --folder."_s
            .arg(QDir::toNativeSeparators(file)));
    // The listing and the size below show that the refusal had no side effects: no folder was made
    // beside the file and its text was not written over.
    QCOMPARE(
        QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { u"notes.txt"_s });
    QCOMPARE(QFileInfo(file).size(), qint64(4));
}

namespace {

// The shared database dialog, once it shows: filled in and answered as a user would, by fill (which
// returns whether to press OK). Each call handles the next dialog shown.
void answerSharedDialog(const std::function<bool(SharedDatabaseDialog&)>& fill)
{
    // The dialog runs an event loop of its own and the caller is blocked meanwhile, so the answer
    // has to come from a timer started beforehand. It looks every 20 ms and has no parent; it
    // deletes itself once it has found its dialog.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fill] {
        // The cast gives null both when nothing modal is open and when another kind of window is,
        // so the timer goes on waiting past anything that is not this dialog.
        auto* dialog = qobject_cast<SharedDatabaseDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before fill runs, so one timer answers one dialog even if events are handled
        // meanwhile. The deletion waits until control is back in the event loop, which keeps the
        // captured fill alive for the call below.
        timer->deleteLater();
        timer->stop();
        if (fill(*dialog))
            dialog->accept();
        else
            dialog->reject();
    });
    timer->start();
}

// Types through key events, so the field treats the text as a user's input, and clears it first so
// that a filled-in value is not added to. A failed check returns from this helper alone: the test
// is marked as failed, but its caller goes on.
void typeInto(QWidget& dialog, const QString& name, const QString& text)
{
    auto* field = dialog.findChild<QLineEdit*>(name);
    QVERIFY2(field, qPrintable(name));
    field->clear();
    QTest::keyClicks(field, text);
}

}

// Follows one round of the dialog: it is filled in, OK is pressed, the connection fails and is
// reported, and the dialog comes back. The second one is cancelled, which ends choose() without an
// address.
void TestStartup::sharedDatabaseDialogKeepsWhatWasTyped()
{
    MessageRecorder messages;
    QStringList seen;
    // No server listens on port 1 of this machine.
    answerSharedDialog([&](SharedDatabaseDialog& dialog) {
        seen << dialog.windowTitle();
        typeInto(dialog, u"sharedHost"_s, u"127.0.0.1"_s);
        dialog.findChild<QSpinBox*>(u"sharedPort"_s)->setValue(1);
        typeInto(dialog, u"sharedDatabase"_s, u"household"_s);
        typeInto(dialog, u"sharedUser"_s, u"provendo"_s);
        dialog.findChild<QComboBox*>(u"sharedSslMode"_s)->setCurrentText(u"disable"_s);
        // The second dialog is answered once the first one's failure was said.
        answerSharedDialog([&](SharedDatabaseDialog& again) {
            // Reads what the new dialog holds before anything is typed into it. Had it started
            // empty, the joined text would lack the host, port and names entered the first time.
            const ServerAddress kept = again.address();
            seen << u"%1|%2|%3|%4|%5"_s.arg(kept.host).arg(kept.port).arg(
                kept.database, kept.user, kept.sslMode);
            return false;
        });
        return true;
    });
    QVERIFY(!SharedDatabase::choose(nullptr, u"Copy Database File to Server"_s));
    QCOMPARE(seen,
        (QStringList { u"Copy Database File to Server"_s, u"127.0.0.1|1|household|provendo|disable"_s }));
    // One box for the one failed attempt; cancelling the second dialog is no failure and must add
    // none.
    QCOMPARE(messages.boxes().size(), 1);
    const QString said = messages.boxes().first().text;
    QVERIFY2(said.startsWith(u"The shared database cannot be used.\n\nThe database server provendo@127.0.0.1 "
                             "could not be reached or refused the connection ("_s),
        qPrintable(said));
    // The server's (here the system's) words, without the driver's leftovers.
    const QString words = said.mid(said.indexOf(u'(') + 1);
    // words starts after the first opening parenthesis, so this looks at the reason alone: it has
    // to fit on one line, hold no empty pair of parentheses and end with the closing one and a
    // full stop.
    QVERIFY2(!words.contains(u'\n') && !words.contains(u"()"_s) && words.endsWith(u")."_s), qPrintable(said));
}

void TestStartup::firstStartOnASecondComputerReachesTheServer()
{
    if (TestFolder::serverAddress().isEmpty())
        QSKIP("no server database (tools/with-postgres.sh sets PROVENDO_TEST_DATABASE)");
    // The first computer's database on the server, with a purchase.
    TestFolder first;
    first.addPurchase(u"2026-12-01"_s, u"Milk"_s);
    const ServerAddress server = ServerAddress::parse(TestFolder::serverAddress());
    // The second computer: no database in its folder yet.
    QTemporaryDir root;
    const QString folder = root.path() + u"/share/Provendo List"_s;
    MessageRecorder messages;
    // Open is the choice of a shared database. It goes with the second argument of offerDatabase,
    // through which the address comes back; called without it, as in offerToCreateDatabase, the
    // box has just Yes and No.
    messages.setBoxAnswers({ QMessageBox::Open });
    // Set up before offerDatabase is called, since that call does not return until the dialog has
    // been answered.
    answerSharedDialog([&](SharedDatabaseDialog& dialog) {
        typeInto(dialog, u"sharedHost"_s, server.host);
        dialog.findChild<QSpinBox*>(u"sharedPort"_s)->setValue(server.port);
        typeInto(dialog, u"sharedDatabase"_s, server.database);
        typeInto(dialog, u"sharedUser"_s, server.user);
        dialog.findChild<QComboBox*>(u"sharedSslMode"_s)->setCurrentText(u"disable"_s);
        return true;
    });
    QString shared;
    QVERIFY(Startup::offerDatabase(folder, &shared));
    QCOMPARE(messages.boxes().size(), 1);
    QVERIFY2(messages.boxes().first().text.startsWith(u"There is no database in the folder"_s),
        qPrintable(messages.boxes().first().text));
    QVERIFY(!shared.isEmpty());
    // Compares one parsed part and not the two strings, because the same address can be written in
    // more than one way, for instance with another sslmode.
    QCOMPARE(ServerAddress::parse(shared).database, server.database);
    QCOMPARE(Startup::sharedDatabase({}), shared);
    // No file was made; the window opens on the server's purchases.
    QVERIFY(!QFileInfo::exists(folder + u"/Provendo2.mdb"_s));
    const std::unique_ptr<MainForm> form = Startup::openMainWindow(folder, shared);
    QVERIFY(form);
    // The way to a database file must be open even though this folder holds none yet.
    QVERIFY(form->findChild<QAction*>(u"mnuUseDatabaseFile"_s)->isEnabled());
}

// Yes and Save both leave the server and restart the program on the file; they differ in what the
// file holds afterwards. Cancel must change neither the file nor the remembered address.
void TestStartup::leavingTheServerSaysHowTheFileDiffers_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("use the file as it is") << QMessageBox::Yes;
    QTest::newRow("copy the shared database to the file") << QMessageBox::Save;
    QTest::newRow("cancel") << QMessageBox::Cancel;
}

void TestStartup::leavingTheServerSaysHowTheFileDiffers()
{
    QFETCH(QMessageBox::StandardButton, answer);
    if (TestFolder::serverAddress().isEmpty())
        QSKIP("no server database (tools/with-postgres.sh sets PROVENDO_TEST_DATABASE)");
    const QString url = TestFolder::serverAddress();
    // The server went on after the file was copied to it: one more purchase, and a new price.
    TestFolder server;
    // The data is chosen so that the outcomes can be told apart: the server has three purchases
    // with Milk at 3.29, the file two with Milk at 3.49. The last dates differ as well, 3 December
    // against 1 December, so mixed-up figures in the message would show.
    server.addPurchase(u"2026-11-30"_s, u"Milk"_s, {}, 1, 3.29, 3.29);
    server.addPurchase(u"2026-12-01"_s, u"Bread"_s, {}, 1, 2.0, 2.0);
    server.addPurchase(u"2026-12-03"_s, u"Eggs"_s, {}, 1, 1.5, 1.5);
    // Asks for the file engine by name, because with a server address set a plain TestFolder keeps
    // its data on the server.
    TestFolder file(true, TestFolder::Engine::File);
    file.addPurchase(u"2026-11-30"_s, u"Milk"_s, {}, 1, 3.49, 3.49);
    file.addPurchase(u"2026-12-01"_s, u"Bread"_s, {}, 1, 2.0, 2.0);
    const QString fileBefore = file.digest();
    Settings::rememberSharedDatabase(url);
    MessageRecorder messages;
    messages.setBoxAnswers({ answer });
    {
        const std::unique_ptr<MainForm> form = Startup::openMainWindow(file.path(), url);
        QVERIFY(form);
        // In the event loop, as the menu runs it: a switch ends the loop with the restart code.
        QTimer::singleShot(0, form.get(), [&] {
            // Triggered from inside the event loop because switching ends that loop through its
            // exit code; before exec() has started, such an exit would have no effect and the test
            // would hang.
            form->findChild<QAction*>(u"mnuUseDatabaseFile"_s)->trigger();
            // After Cancel the window simply stays, so nothing else would end the loop; the test
            // does it, with a code that cannot be taken for a restart.
            if (answer == QMessageBox::Cancel)
                QCoreApplication::exit(0);
        });
        QCOMPARE(QCoreApplication::exec(), answer == QMessageBox::Cancel ? 0 : Startup::restartCode);
    }
    QVERIFY(!messages.boxes().isEmpty());
    const QString said = messages.boxes().first().text;
    QVERIFY2(said.startsWith(
                 u"The database file holds other data than the shared database:\n\nThe file %1: 2 "
                 "purchases, 0 coupons; last purchase %2; the file last changed "_s.arg(
                     QDir::toNativeSeparators(file.databasePath()), DateText::shortForm(QDate(2026, 12, 1)))),
        qPrintable(said));
    // The counterpart of the file's line: 3 purchases and 3 December belong to the server. Figures
    // swapped between the two would mislead the user about which data is given up.
    QVERIFY2(said.contains(u"The shared database on %1: 3 purchases, 0 coupons; last purchase %2."_s.arg(
                 ServerAddress::parse(url).shortName(), DateText::shortForm(QDate(2026, 12, 3)))),
        qPrintable(said));
    const Backups backups(file.databasePath());
    if (answer == QMessageBox::Cancel) {
        // The address comes back in the form toUrl() writes, so the test's own address is put
        // through the same conversion before it is compared.
        QCOMPARE(Startup::sharedDatabase({}), ServerAddress::parse(url).toUrl());
        QCOMPARE(file.digest(), fileBefore);
        return;
    }
    // Back on the file; the server is one choice away.
    QCOMPARE(Settings::sharedDatabase(), QString());
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of ending the test program.
    QCOMPARE(Settings::recentSharedDatabases().value(0), ServerAddress::parse(url).toUrl());
    if (answer == QMessageBox::Yes) {
        // Yes takes the file as it is: one box, no report of a copy, and the digest from before
        // the switch.
        QCOMPARE(messages.boxes().size(), 1);
        QCOMPARE(file.digest(), fileBefore);
        return;
    }
    QCOMPARE(messages.boxes().size(), 2);
    QVERIFY2(
        messages.boxes().at(1).text.startsWith(u"The shared database was copied to %1: 3 purchases"_s.arg(
            QDir::toNativeSeparators(file.databasePath()))),
        qPrintable(messages.boxes().at(1).text));
    // 3.29 is the server's price; 3.49 here would mean that rows already in the file were kept
    // instead of replaced.
    QCOMPARE(file.value(u"SELECT Price FROM Purchase WHERE Item = 'Milk'"_s), u"3.29"_s);
    QCOMPARE(file.value(u"SELECT COUNT(*) FROM Purchase"_s), u"3"_s);
    // The file as it was, kept as a backup.
    QVERIFY(!backups.names().isEmpty());
    // Opens the backup as a database of its own, which shows that it can be used. Milk at 3.49
    // proves that it was made before the copy went over the file.
    Database kept;
    kept.open(backups.names().constFirst().path);
    QCOMPARE(kept.scalar(u"SELECT Price FROM Purchase WHERE Item = 'Milk'"_s).toDouble(), 3.49);
    QVERIFY(
        messages.boxes().at(1).text.contains(QDir::toNativeSeparators(backups.names().constFirst().path)));
}

// The two rows hold the daily backup on either side of the moment its file comes into being, since
// another backup choosing a name sees something different in the folder each time.
void TestStartup::leavingTheServerWhileTheDailyBackupRuns_data()
{
    QTest::addColumn<int>("heldAtStep");
    // The first step is the stage's start, before the copy's file is made; the second comes with it
    // written, in its open transaction.
    QTest::newRow("name chosen, no file yet") << 1;
    QTest::newRow("copy written, not yet named") << 2;
}

// Makes two backups overlap: the daily one is held midway by the step hook while the user leaves
// the server with Save, which backs up the file before writing over it. With the clock standing
// still both would take the same name, so the test checks that each ends up in a file of its own.
void TestStartup::leavingTheServerWhileTheDailyBackupRuns()
{
    QFETCH(int, heldAtStep);
    if (TestFolder::serverAddress().isEmpty())
        QSKIP("no server database (tools/with-postgres.sh sets PROVENDO_TEST_DATABASE)");
    const QString url = TestFolder::serverAddress();
    TestFolder server;
    server.addPurchase(u"2026-11-30"_s, u"Milk"_s, {}, 1, 3.29, 3.29);
    server.addPurchase(u"2026-12-01"_s, u"Bread"_s, {}, 1, 2.0, 2.0);
    server.addPurchase(u"2026-12-03"_s, u"Eggs"_s, {}, 1, 1.5, 1.5);
    TestFolder file(true, TestFolder::Engine::File);
    file.addPurchase(u"2026-11-30"_s, u"Milk"_s, {}, 1, 3.49, 3.49);
    Settings::rememberSharedDatabase(url);
    // One second for both backups: their names are chosen at the same moment.
    Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(8, 0, 0)); });
    // The daily backup holds at that step until the test lets it go.
    std::atomic<bool> held { false };
    // Atomic because the hook runs on the backup's thread while the test sets and reads the flags
    // on this one. They are declared outside the window's block, so they outlive the backup that
    // uses them.
    std::atomic<bool> release { false };
    std::atomic<int> steps { 0 };
    BackgroundBackup::setStepHook([&](const Progress& progress) {
        // Counts the calls and holds a single one. With heldAtStep 2 the first call makes steps 1
        // and returns, the second makes it 2 and waits, and later ones pass. A backup that has
        // been asked to stop is not held.
        if (++steps != heldAtStep || progress.stopRequested())
            return;
        held = true;
        while (!release && !progress.stopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    MessageRecorder messages;
    messages.setBoxAnswers({ QMessageBox::Save });
    const Backups backups(file.databasePath());
    {
        const std::unique_ptr<MainForm> form = Startup::openMainWindow(file.path(), url);
        QVERIFY(form);
        auto* backup = form->findChild<BackgroundBackup*>();
        QVERIFY(backup);
        // The switch must not begin before the backup really stands at its step; otherwise the two
        // might run one after the other and the test would pass without an overlap.
        QTRY_VERIFY(held.load());
        QTimer::singleShot(
            0, form.get(), [&] { form->findChild<QAction*>(u"mnuUseDatabaseFile"_s)->trigger(); });
        // The whole switch, with its own backup of the file and the copy from the server, has to
        // finish while the daily backup is still held; if it waited for that one, this loop would
        // not end.
        QCOMPARE(QCoreApplication::exec(), Startup::restartCode);
        QCOMPARE(messages.boxes().size(), 2);
        QVERIFY2(messages.boxes().at(1).text.startsWith(u"The shared database was copied to"_s),
            qPrintable(messages.boxes().at(1).text));
        // The daily backup goes on to its end while the window stays.
        release = true;
        // A message comes at the end of the backup whether it worked or not; made(), checked next,
        // is what tells success from failure.
        QTRY_VERIFY(!backup->message().isEmpty());
        QVERIFY2(!backup->made().isEmpty(), qPrintable(backup->message()));
    }
    QCOMPARE(file.value(u"SELECT COUNT(*) FROM Purchase"_s), u"3"_s);
    // Two whole backups, neither written over by the other: the file as it was, and the server's.
    const QList<BackupInfo> made = backups.list();
    QCOMPARE(made.size(), 2);
    QStringList counts;
    for (const BackupInfo& info : made) {
        QVERIFY2(info.readError.isEmpty(), qPrintable(info.readError));
        counts << QString::number(info.purchases);
    }
    // Both backups carry the same second, so their order in the list says nothing. Sorted, the
    // counts must be 1 for the file as it was (Milk) and 3 for the server's purchases.
    counts.sort();
    QCOMPARE(counts, QStringList({ u"1"_s, u"3"_s }));
    // Hidden files are counted too, so a temporary copy left behind under a hidden name would make
    // this more than 2.
    QCOMPARE(QDir(backups.folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// As with the plain file, the second row names a folder below the obstacle: "<root>/data/food"
// must still lead to a message about "<root>/data".
void TestStartup::folderThatIsADanglingLinkIsSaidToBeOne_data()
{
    QTest::addColumn<QString>("below"); // the folder option, below the link
    QTest::newRow("--folder names the link") << QString();
    QTest::newRow("--folder names a folder inside it") << u"/food"_s;
}

void TestStartup::folderThatIsADanglingLinkIsSaidToBeOne()
{
    QFETCH(QString, below);
    QTemporaryDir root;
    const QString link = root.filePath(u"data"_s);
    const QString target = root.filePath(u"moved-away"_s);
    // A symbolic link can be made to a target that does not exist. QFileInfo::exists follows links
    // and says no for such a link, so a plain check for existence would take it for a folder still
    // to be made.
    QVERIFY(QFile::link(target, link));
    MessageRecorder messages;
    messages.setBoxAnswers({ QMessageBox::Yes });
    // The queued Yes would also accept an offer to make a database; the checks at the end show
    // that nothing was made through the link.
    QVERIFY(!Startup::offerDatabase(Startup::dataFolder(link + below, root.path())));
    QCOMPARE(messages.boxes().size(), 1);
    QCOMPARE(messages.boxes().first().text,
        u"%1 is a symbolic link to %2, which does not exist (a dangling link). The program keeps its data in "
        "a folder: make the folder the link names, or name another folder with --folder."_s.arg(
            QDir::toNativeSeparators(link), QDir::toNativeSeparators(target)));
    // Nothing made, the link left as it was.
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
}

// The calendar day counts, not 24 hours: 08:00 and 23:59 on 21 December share one backup, while
// 00:01 on the 22nd, two minutes later, gets a new one.
void TestStartup::dailyBackupOncePerDay()
{
    TestFolder folder;
    MessageRecorder messages;
    const Backups backups(folder.databasePath());
    Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(8, 0, 0)); });
    auto form = Startup::openMainWindow(folder.path());
    QVERIFY(form);
    QVERIFY(form->state().backupBeforeChanges);
    // Counted straight after openMainWindow returns, without waiting: for a database file the
    // day's backup is finished before the window is handed over.
    QCOMPARE(backups.names().size(), 1);
    form.reset();

    Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(23, 59, 0)); });
    QVERIFY(Startup::openMainWindow(folder.path()));
    QCOMPARE(backups.names().size(), 1);

    Clock::set([] { return QDateTime(QDate(2026, 12, 22), QTime(0, 1, 0)); });
    QVERIFY(Startup::openMainWindow(folder.path()));
    const QList<BackupInfo> made = backups.names();
    QCOMPARE(made.size(), 2);
    // The list has the newest backup first, and its time comes from the set clock, not from the
    // time the test really ran.
    QCOMPARE(made.first().made, QDateTime(QDate(2026, 12, 22), QTime(0, 1, 0)));
    QVERIFY(messages.boxes().isEmpty());
}

void TestStartup::dailyBackupFailureAsks_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes: starts") << QMessageBox::Yes;
    QTest::newRow("No: ends") << QMessageBox::No;
}

// The failure must leave the choice to the user: Yes opens the window without a backup, No gives
// back no window at all, which ends the start without an exception.
void TestStartup::dailyBackupFailureAsks()
{
    QFETCH(QMessageBox::StandardButton, answer);
    TestFolder folder;
    // A file where the Backups folder would be: no backup can be made, whoever runs the test.
    QFile blocker(folder.filePath(u"Backups"_s));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MessageRecorder messages;
    messages.setBoxAnswers({ answer });
    auto form = Startup::openMainWindow(folder.path());
    QCOMPARE(bool(form), answer == QMessageBox::Yes);
    QCOMPARE(messages.boxes().size(), 1);
    QVERIFY2(messages.boxes().first().text.startsWith(u"No backup of the database could be made"_s),
        qPrintable(messages.boxes().first().text));
    QVERIFY(messages.boxes().first().text.endsWith(u"Start the program without today's backup?"_s));
}

void TestStartup::windowPositionIsKept()
{
    TestFolder folder;
    MessageRecorder messages;
    auto form = Startup::openMainWindow(folder.path());
    QVERIFY(form);
    const QPoint centred = form->pos();
    // A small step away from the centre, so the place is still on the screen but cannot be
    // mistaken for the default one.
    const QPoint moved = centred + QPoint(-40, -30);
    form->move(moved);
    // The position is read from the living window, so it has to be saved before reset() destroys
    // it.
    Startup::saveWindowPosition(*form);
    form.reset();
    // Kept in the settings, never in the database.
    QVERIFY(
        QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Provendo"_s, u"Provendo List"_s)
                      .fileName())
            .filePath()
            .startsWith(m_settings->path()));
    // Taken after the position was saved and compared after the next opening, so neither using the
    // saved position nor opening the window may write to the database.
    const QString before = folder.digest();

    form = Startup::openMainWindow(folder.path());
    QVERIFY(form);
    QCOMPARE(form->pos(), moved);
    QCOMPARE(folder.digest(), before);

    // A position no screen shows any more: centred as without one.
    form->move(QPoint(50000, 50000));
    // Saving takes the far-off position as it is; the check against the screens has to come on
    // opening, since a screen can be gone by the next start.
    Startup::saveWindowPosition(*form);
    // The new window is made while the old one still exists, and the assignment destroys the old
    // one afterwards.
    form = Startup::openMainWindow(folder.path());
    QCOMPARE(form->pos(), centred);
}

// Both options in one command line, --restore first: each must get its own value and the program
// must still run. options() covers the other side, that restore stays empty when it was not asked
// for.
void TestStartup::restoreOption()
{
    const Startup::Options options = Startup::parse({ u"provendo"_s, u"--restore"_s,
        u"/backups/Provendo2-2026-12-01-080000.mdb"_s, u"--folder"_s, u"/data"_s });
    QVERIFY(options.run);
    QCOMPARE(options.restore, u"/backups/Provendo2-2026-12-01-080000.mdb"_s);
    QCOMPARE(options.folder, u"/data"_s);
}

void TestStartup::restoreFromTheCommandLine_data()
{
    QTest::addColumn<QString>("backup"); // good, unkeyed, missing, itself
    QTest::addColumn<QString>("said"); // empty: restored
    QTest::newRow("a backup the program opens") << u"good"_s << QString();
    QTest::newRow("a backup without the IDs") << u"unkeyed"_s << u"no unique ID in table Purchase"_s;
    QTest::newRow("a file that is not there") << u"missing"_s << u"was not found"_s;
    QTest::newRow("the database itself") << u"itself"_s << u"is the database itself"_s;
    // There, but no file a backup can be: said so, not "not found"; the pipe is never opened.
    QTest::newRow("a folder") << u"folder"_s << u"is not a plain file: it is a folder, not a backup."_s;
    QTest::newRow("a named pipe") << u"fifo"_s
                                  << u"is not a plain file: it is a named pipe (FIFO), not a backup."_s;
}

void TestStartup::restoreFromTheCommandLine()
{
    QFETCH(QString, backup);
    QFETCH(QString, said);
    // The database as the start cannot open it: only a restore gets the user back in.
    TestFolder folder;
    folder.addPurchase(u"2026-12-01"_s, u"Milk"_s);
    // Without its ID keys the database is refused when the window opens. The digest is taken after
    // this step, so "unchanged" below means still in this state.
    folder.dropIdKeys();
    const QString before = folder.digest();
    TestFolder source;
    source.addPurchase(u"2026-11-30"_s, u"Tea"_s);
    if (backup == u"unkeyed"_s)
        source.dropIdKeys();
    // Gives the path for four of the six kinds: "good" and "unkeyed" both use the source's own
    // database, which differs by the step above. The folder and the pipe get theirs below, as they
    // must be made first.
    QString path = backup == u"missing"_s ? source.filePath(u"gone.mdb"_s)
        : backup == u"itself"_s           ? folder.databasePath()
                                          : source.databasePath();
    if (backup == u"folder"_s) {
        // The folder bears the name of a proper backup, so it can be refused only by looking at
        // what it is, not by its name.
        path = source.filePath(u"Provendo2-2026-12-01-080000.mdb"_s);
        QVERIFY(QDir().mkdir(path));
    } else if (backup == u"fifo"_s) {
        path = source.filePath(u"pipe.mdb"_s);
        // Opening a pipe for reading waits until someone writes to it, so a restore that tried
        // would hang here instead of failing.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const Backups backups(folder.databasePath());
    MessageRecorder messages;

    const bool restored = Startup::restoreFromCommandLine(folder.path(), path);
    QCOMPARE(restored, said.isEmpty());
    if (restored) {
        QVERIFY(messages.boxes().isEmpty());
        QCOMPARE(folder.digest(), source.digest());
        // The database as it was is kept as a backup.
        QCOMPARE(backups.names().size(), 1);
        // Shows that the restored file can be used where the old one was refused. It comes after
        // the backups were counted, because opening the window can make the day's backup and
        // change the number.
        QVERIFY(Startup::openMainWindow(folder.path()));
        return;
    }
    QCOMPARE(messages.boxes().size(), 1);
    const QString text = messages.boxes().first().text;
    QVERIFY2(text.startsWith(u"The backup was not restored.\n\n"_s), qPrintable(text));
    QVERIFY2(text.contains(said), qPrintable(text));
    // A refused backup must leave the database as it was, and no copy of it either: the backup of
    // the old state belongs to a restore that really goes ahead.
    QCOMPARE(folder.digest(), before);
    QVERIFY(backups.names().isEmpty());
}

void TestStartup::restoreOptionStartsTheProgramOnTheBackup()
{
    TestFolder folder;
    folder.dropIdKeys();
    TestFolder source;
    source.addPurchase(u"2026-11-30"_s, u"Tea"_s);
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROVENDO_PATH),
        { u"--folder"_s, folder.path(), u"--restore"_s, source.databasePath() });
    QVERIFY(program.waitForStarted());
    QByteArray out;
    // Reading empties the process's buffer, so each round adds what has arrived to out; the
    // message may come in pieces. The loop also ends when the program does, so a failed start need
    // not use up the 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((out += program.readAllStandardOutput(),
                                 out.contains("was restored") || program.state() == QProcess::NotRunning),
        20000);
    QTest::qWait(500);
    // The restore was already reported at this point; still running half a second later means that
    // the start went on past it instead of ending.
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(5000);
    QVERIFY2(running, program.readAllStandardError().constData());
    QVERIFY2(out.contains(QFile::encodeName(u"The backup %1 was restored."_s.arg(source.databasePath()))),
        out.constData());
    QCOMPARE(folder.digest(), source.digest());
}

void TestStartup::offerToRestoreWhenTheDatabaseCannotBeOpened_data()
{
    QTest::addColumn<bool>("junk"); // the database no database at all, else without its IDs
    QTest::addColumn<bool>("backupsThere");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes: the newest readable backup restored") << false << true << QMessageBox::Yes;
    QTest::newRow("No: nothing done") << false << true << QMessageBox::No;
    // With no backup there is nothing to offer, so the box has just the OK button and this answer
    // fits it.
    QTest::newRow("no backups: the failure as before") << false << false << QMessageBox::Ok;
    QTest::newRow("junk, Yes: replaced by the backup, kept beside it") << true << true << QMessageBox::Yes;
}

void TestStartup::offerToRestoreWhenTheDatabaseCannotBeOpened()
{
    QFETCH(bool, junk);
    QFETCH(bool, backupsThere);
    QFETCH(QMessageBox::StandardButton, answer);
    TestFolder folder;
    folder.addPurchase(u"2026-12-01"_s, u"Milk"_s);
    folder.dropIdKeys();
    // 34 bytes repeated 300 times make 10,200, a file of some size that is plain text from its
    // first byte. The same bytes are looked for later in the copy kept beside the database.
    const QByteArray junkBytes = QByteArray("Shopping list: milk, eggs, bread.\n").repeated(300);
    if (junk) {
        QFile file(folder.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(junkBytes), junkBytes.size());
    }
    TestFolder good;
    good.addPurchase(u"2026-11-30"_s, u"Tea"_s);
    const Backups backups(folder.databasePath());
    if (backupsThere) {
        QVERIFY(QDir().mkpath(backups.folder()));
        // The older of the two backups is the good one. The dialog must therefore pass over the
        // file of the 20th, although it is newer, and select that of the 19th.
        QVERIFY(QFile::copy(good.databasePath(), backups.folder() + u"/Provendo2-2026-12-19-080000.mdb"_s));
        // Newer, but no database at all.
        QFile junk(backups.folder() + u"/Provendo2-2026-12-20-080000.mdb"_s);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
    }
    // Plain text cannot be read as a database, so there is no digest of it. It is not missed:
    // before is compared only where nothing was restored, and the junk row answers Yes.
    const QString before = junk ? QString() : folder.digest();
    // Holds a copy of the error beyond the catch block, because offerRestore takes the failure of
    // the real start and builds its text on it.
    std::optional<DatabaseError> failure;
    try {
        Startup::openMainWindow(folder.path());
    } catch (const DatabaseError& error) {
        failure = error;
    }
    QVERIFY(failure);

    MessageRecorder messages;
    // The offer, the restore's question, and for junk whether to go on without a copy of it.
    messages.setBoxAnswers({ answer, QMessageBox::Yes, QMessageBox::Yes });
    int windows = 0;
    // Takes the user's place in the dialog. A check that fails in here returns from the hook
    // alone, before restoreChosen() is called, so the failure also shows in the result below.
    RestoreBackupDialog::setHook([&](RestoreBackupDialog& dialog) {
        ++windows;
        auto* list = WindowTest::child<QTreeWidget>(dialog, u"backupList"_s);
        QVERIFY(list->currentItem());
        QVERIFY2(list->currentItem()->text(0).startsWith(u"2026-12-19"_s),
            qPrintable(list->currentItem()->text(0)));
        QVERIFY(dialog.restoreChosen());
    });
    const bool restored = Startup::offerRestore(folder.path(), *failure);
    // Removed at once because the hook refers to the local counter and cleanup() does not reset
    // this one; left in place it would be called by a later test with a counter that is gone.
    RestoreBackupDialog::setHook({});
    QCOMPARE(restored, answer == QMessageBox::Yes);
    QCOMPARE(windows, answer == QMessageBox::Yes ? 1 : 0);
    const QStringList texts = messages.boxTexts();
    QVERIFY(!texts.isEmpty());
    QVERIFY2(texts.first().startsWith(failure->description()), qPrintable(texts.first()));
    if (!backupsThere) {
        // The text is the failure and nothing more: no question about a restore may be added when
        // there is no backup to choose.
        QCOMPARE(texts, QStringList { failure->description() });
        QCOMPARE(messages.boxes().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QVERIFY2(texts.first().contains(u"Restore a backup of the database?"_s), qPrintable(texts.first()));
    }
    if (!restored) {
        QCOMPARE(folder.digest(), before);
        // Still the two files put there, or none: neither the failed opening nor the refused offer
        // makes a backup of a database that cannot be opened.
        QCOMPARE(backups.names().size(), backupsThere ? 2 : 0);
        return;
    }
    // Three boxes are the offer, the question about the chosen backup and the report at the end.
    // For junk a fourth comes in between, asking whether to go on although no proper backup of the
    // present file can be made.
    QCOMPARE(texts.size(), junk ? 4 : 3);
    QVERIFY2(texts.at(1).startsWith(u"Restore the backup made 2026-12-19"_s), qPrintable(texts.at(1)));
    QVERIFY2(texts.last().startsWith(u"The backup made 2026-12-19"_s), qPrintable(texts.last()));
    QCOMPARE(folder.digest(), good.digest());
    if (junk) {
        // A file that is no database cannot go among the backups, so it is kept byte for byte
        // under a name of its own beside the restored one. The ".restoring" file, checked below,
        // must be gone by the end.
        QFile kept(folder.databasePath() + u".damaged"_s);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), junkBytes);
        QVERIFY(!QFileInfo::exists(folder.databasePath() + u".restoring"_s));
    }
    // The start goes on: the window opens on the restored file.
    QVERIFY(Startup::openMainWindow(folder.path()));
}

// Writes a main() with a QApplication, which the windows and message boxes need. The .moc file
// follows because a class with Q_OBJECT declared in a source file needs its generated code
// included after it.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
