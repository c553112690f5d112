// The start-up: the command line, the folder the data lives in, the offer of a new database, the
// daily backup and the saved window position. Settings and the user's data folder are redirected to
// temporary folders.
#include "TestFolder.h"
#include "WindowTest.h"

#include "app/MainForm.h"
#include "app/Startup.h"
#include "data/Backups.h"
#include "data/Database.h"
#include "data/ServerAddress.h"
#include "text/Clock.h"
#include "ui/AppState.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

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

    void dailyBackupOncePerDay();
    void dailyBackupFailureAsks_data();
    void dailyBackupFailureAsks();
    void windowPositionIsKept();
    void serverNotReachedAtStart_data();
    void serverNotReachedAtStart();

private:
    std::unique_ptr<QTemporaryDir> m_settings;
};

void TestStartup::initTestCase()
{
    Startup::nameProgram();
    // The user's data folder becomes ~/.qttest/share/...; the settings go to a folder of the test's own.
    QStandardPaths::setTestModeEnabled(true);
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, m_settings->path());
        QSettings::setPath(format, QSettings::SystemScope, m_settings->filePath(u"system"_s));
    }
}

void TestStartup::cleanup()
{
    Clock::set({});
    QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Provendo"_s, u"Provendo List"_s).clear();
}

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
    QTest::newRow("--version") << QStringList { u"--version"_s } << false << 0 << QString()
                               << u"provendo " PROVENDO_VERSION "\n"_s;
    QTest::newRow("--folder without a folder")
        << QStringList { u"--folder"_s } << false << 2 << QString() << u"Missing value after '--folder'"_s;
    QTest::newRow("--folder empty") << QStringList { u"--folder="_s } << false << 2 << QString()
                                    << u"--folder needs a folder"_s;
    QTest::newRow("unknown option") << QStringList { u"--colour"_s } << false << 2 << QString()
                                    << u"Unknown option 'colour'"_s;
    QTest::newRow("a stray argument") << QStringList { u"Provendo2.mdb"_s } << false << 2 << QString()
                                      << u"unexpected argument 'Provendo2.mdb'"_s;
    // The address itself is read (and a password in it refused) when the program starts.
    QTest::newRow("--database URL") << QStringList { u"--database"_s,
        u"postgresql://household@nas/provendo"_s }
                                    << true << 0 << QString() << QString();
    QTest::newRow("--database with a file") << QStringList { u"--database"_s, u"/data/Provendo2.mdb"_s }
                                            << false << 2 << QString() << u"--database needs an address"_s;
}

void TestStartup::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(int, exitCode);
    QFETCH(QString, folder);
    QFETCH(QString, said);

    const Startup::Options options = Startup::parse(QStringList { u"/usr/bin/provendo"_s } + arguments);
    QCOMPARE(options.run, runs);
    QCOMPARE(options.exitCode, exitCode);
    QCOMPARE(options.folder, folder);
    if (runs && arguments.contains(u"--database"_s))
        QCOMPARE(options.database, arguments.last());
    QVERIFY2(options.output.contains(said), qPrintable(options.output));
    QCOMPARE(options.toStderr, exitCode != 0);
    if (runs)
        QVERIFY(options.output.isEmpty());
}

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
    TestFolder program(programFolderHoldsDatabase);
    QTemporaryDir elsewhere;
    const QString programFolder = QDir::cleanPath(program.path());
    const QString option = optionGiven ? elsewhere.path() + u"/sub/../food"_s : QString();

    const QString folder = Startup::dataFolder(option, programFolder);
    if (chosen == u"option"_s) {
        QCOMPARE(folder, elsewhere.path() + u"/food"_s);
    } else if (chosen == u"program"_s) {
        QCOMPARE(folder, programFolder);
    } else {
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
    const Backups backups(folder.databasePath());
    // The day's first start backs up the database of the folder given, before the window comes up.
    QTRY_VERIFY_WITH_TIMEOUT(!backups.names().isEmpty() || program.state() == QProcess::NotRunning, 20000);
    QTest::qWait(300);
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(5000);
    QVERIFY2(running, program.readAllStandardError().constData());
    QCOMPARE(backups.names().size(), 1);
    QVERIFY(!QFileInfo::exists(home.filePath(u"data/Provendo"_s)));
}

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
    QCOMPARE(Startup::sharedDatabase(url), url);
    MessageRecorder messages;
    messages.setBoxAnswers(answers);

    QCOMPARE(Startup::reachServer(Startup::sharedDatabase({})), outcome);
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
            Startup::openMainWindow(folder);
            QFAIL("the window opened without a database");
        } catch (const DatabaseError& error) {
            QVERIFY2(error.description().contains(u"was not found"_s), qPrintable(error.description()));
        }
        QVERIFY(!QFileInfo::exists(path));
    }
}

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

void TestStartup::dailyBackupOncePerDay()
{
    TestFolder folder;
    MessageRecorder messages;
    const Backups backups(folder.databasePath());
    Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(8, 0, 0)); });
    auto form = Startup::openMainWindow(folder.path());
    QVERIFY(form);
    QVERIFY(form->state().backupBeforeChanges);
    QCOMPARE(backups.names().size(), 1);
    form.reset();

    Clock::set([] { return QDateTime(QDate(2026, 12, 21), QTime(23, 59, 0)); });
    QVERIFY(Startup::openMainWindow(folder.path()));
    QCOMPARE(backups.names().size(), 1);

    Clock::set([] { return QDateTime(QDate(2026, 12, 22), QTime(0, 1, 0)); });
    QVERIFY(Startup::openMainWindow(folder.path()));
    const QList<BackupInfo> made = backups.names();
    QCOMPARE(made.size(), 2);
    QCOMPARE(made.first().made, QDateTime(QDate(2026, 12, 22), QTime(0, 1, 0)));
    QVERIFY(messages.boxes().isEmpty());
}

void TestStartup::dailyBackupFailureAsks_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes: starts") << QMessageBox::Yes;
    QTest::newRow("No: ends") << QMessageBox::No;
}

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
    const QPoint moved = centred + QPoint(-40, -30);
    form->move(moved);
    Startup::saveWindowPosition(*form);
    form.reset();
    // Kept in the settings, never in the database.
    QVERIFY(
        QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, u"Provendo"_s, u"Provendo List"_s)
                      .fileName())
            .filePath()
            .startsWith(m_settings->path()));
    const QString before = folder.digest();

    form = Startup::openMainWindow(folder.path());
    QVERIFY(form);
    QCOMPARE(form->pos(), moved);
    QCOMPARE(folder.digest(), before);

    // A position no screen shows any more: centred as without one.
    form->move(QPoint(50000, 50000));
    Startup::saveWindowPosition(*form);
    form = Startup::openMainWindow(folder.path());
    QCOMPARE(form->pos(), centred);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
