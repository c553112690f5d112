// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

#include "app/MainForm.h"
#include "app/RestoreBackupDialog.h"
#include "app/SharedDatabase.h"
#include "data/Backups.h"
#include "data/Database.h"
#include "data/NewDatabase.h"
#include "data/ServerAddress.h"
#include "data/Settings.h"
#include "text/Clock.h"
#include "text/TextFile.h"
#include "ui/BackgroundBackup.h"
#include "ui/BackupPrompt.h"
#include "ui/Messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Shared by restorePosition and saveWindowPosition. Both have to use the same key, or a saved
// position is not found again at the next start.
const QString positionKey = u"window/position"_s;

// The file that stands where folder, or one of the folders above it, should be; empty when none does.
// danglingLink tells whether it is a symbolic link to nothing.
QString fileInPlaceOfFolder(const QString& folder, bool* danglingLink)
{
    *danglingLink = false;
    // Climbs from folder towards the root until something exists. For /home/a/data/list, where
    // /home/a/data is a plain file, list is not there, so the next round looks at /home/a/data and
    // returns it.
    for (QString path = QDir::cleanPath(QDir(folder).absolutePath());;) {
        const QFileInfo info(path);
        // exists() follows links, so a link to a real folder counts as a folder here. A link to
        // nothing gives false and is told apart from a missing name by the isSymLink() test below.
        if (info.exists())
            return info.isDir() ? QString() : path;
        if (info.isSymLink()) {
            *danglingLink = true;
            return path;
        }
        const QString parent = info.absolutePath();
        // The root is its own parent. Without this test a path with nothing standing on it would
        // loop for good.
        if (parent == path)
            return {};
        path = parent;
    }
}

void restorePosition(QWidget& window)
{
    // With no position stored, the value is invalid and the window stays where it is; toPoint()
    // alone would give (0, 0) and move it into the corner.
    const QVariant saved = Settings::open().value(positionKey);
    if (!saved.isValid())
        return;
    const QPoint position = saved.toPoint();
    // A screen that is gone since would leave the window out of sight: it then stays centred.
    const QRect frame(position, window.frameGeometry().size());
    // The centre of the frame decides, not its corner. On one 1920x1080 screen, an 800x600 window
    // saved at (1500, 100) has its centre near x 1900 and is moved there; saved at (1900, 100),
    // the centre is near x 2300, on no screen, and the window is left alone.
    if (QGuiApplication::screenAt(frame.center()))
        window.move(position);
}

}

namespace Startup {

// Has to run before dataFolder: Qt builds AppDataLocation from these names. Changing the
// organization or application name would make the program look for its data in another folder.
void nameProgram()
{
    QCoreApplication::setOrganizationName(u"Provendo"_s);
    QCoreApplication::setApplicationName(u"Provendo List"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROVENDO_VERSION));
}

// Prints nothing and ends nothing itself: what to write, where to and the exit code go back in
// Options. Wrong usage gives run false, exit code 2 and text for stderr; help and version give run
// false with their text in output. Usage errors come first, then help, then version, and the
// options' values last.
Options parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("Startup",
        "Provendo List keeps a household's purchase history, builds shopping lists from it and keeps its "
        "store "
        "coupons."));
    const QCommandLineOption folder(u"folder"_s,
        QCoreApplication::translate("Startup",
            "Keep the data (Provendo2.mdb, the lists, the backups) in <dir>. Without it: the program's own "
            "folder when it holds Provendo2.mdb, otherwise the user's data folder."),
        QCoreApplication::translate("Startup", "dir", "the value of --folder"));
    parser.addOption(folder);
    const QCommandLineOption restore(u"restore"_s,
        QCoreApplication::translate("Startup",
            "Restore the backup <file> into the database, as File > Restore Backup does, then start."),
        QCoreApplication::translate("Startup", "file", "the value of --restore"));
    parser.addOption(restore);
    const QCommandLineOption database(u"database"_s,
        QCoreApplication::translate("Startup",
            "Use the shared database at <url> (postgresql://user@host:port/name) instead of the file; "
            "remembered for the next start."),
        QCoreApplication::translate("Startup", "url", "the value of --database"));
    parser.addOption(database);
    // Qt adds --help-all along with --help but hands back the option for --help alone, so the test
    // further down asks for help-all by name.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    const QString program = arguments.isEmpty() ? u"provendo"_s : QFileInfo(arguments.first()).fileName();
    const QString tryHelp = QCoreApplication::translate("Startup", "Try '%1 --help'.").arg(program);
    Options options;
    // parse() reports an unknown option or a missing value and returns.
    // QCommandLineParser::process() would print its own text and end the program instead.
    if (!parser.parse(arguments)) {
        options.run = false;
        options.exitCode = 2;
        options.toStderr = true;
        options.output = u"%1: %2\n%3\n"_s.arg(program, parser.errorText(), tryHelp);
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.run = false;
        options.exitCode = 2;
        options.toStderr = true;
        options.output = u"%1: %2\n%3\n"_s.arg(program,
            QCoreApplication::translate("Startup", "unexpected argument '%1'")
                .arg(parser.positionalArguments().first()),
            tryHelp);
        return options;
    }
    // Stands before the values are checked, so --help together with an empty --folder still gives
    // the help.
    if (parser.isSet(help) || parser.isSet(u"help-all"_s)) {
        options.run = false;
        // The parser names the program from the running application, which may be another one (a
        // test) or not made yet; the usage line names this one. Qt's translation gives its words.
        // Qt's own words, from Qt's translation (not ours).
        static constexpr char qtParser[] = "QCommandLineParser";
        QString text = parser.helpText();
        // Filling %1 with nothing leaves the words before the program's name, "Usage: " in
        // English. In "Usage: other [options]" that is 7 characters and the blank before
        // "[options]" is at 12, so the name between them is replaced. If a translation is built
        // otherwise, one of the tests below fails and Qt's text stays as it is.
        const QString usage = QCoreApplication::translate(qtParser, "Usage: %1").arg(QString());
        const qsizetype named = text.indexOf(u' ' + QCoreApplication::translate(qtParser, "[options]"));
        if (!usage.isEmpty() && text.startsWith(usage) && named >= usage.size())
            text = usage + program + text.mid(named);
        options.output = text;
        return options;
    }
    if (parser.isSet(version)) {
        options.run = false;
        options.output = u"%1 %2\n"_s.arg(program, QStringLiteral(PROVENDO_VERSION));
        return options;
    }
    // Only fills in options; parse goes on with the checks that follow. When two values are
    // refused, the later message replaces the earlier one.
    const auto refuse = [&](const QString& why) {
        options.run = false;
        options.exitCode = 2;
        options.toStderr = true;
        options.output = u"%1: %2\n"_s.arg(program, why);
    };
    if (parser.isSet(folder)) {
        options.folder = parser.value(folder);
        if (options.folder.isEmpty())
            refuse(QCoreApplication::translate("Startup", "--folder needs a folder."));
    }
    if (parser.isSet(restore)) {
        options.restore = parser.value(restore);
        if (options.restore.isEmpty())
            refuse(QCoreApplication::translate("Startup", "--restore needs a backup file."));
    }
    // The text is only tested for its form here. It is taken apart and remembered in
    // databaseToUse, so parsing a command line changes no setting.
    if (parser.isSet(database)) {
        options.database = parser.value(database);
        if (!ServerAddress::isUrl(options.database))
            refuse(QCoreApplication::translate(
                "Startup", "--database needs an address postgresql://user@host:port/name."));
    }
    return options;
}

// An empty option means the location remembered in the settings. An address given is remembered
// before any connection is tried, so it stays remembered when the server turns out not to answer,
// unless reachServer's question is answered with the file.
DatabaseLocation databaseToUse(const QString& databaseOption)
{
    if (databaseOption.isEmpty())
        return Settings::sharedLocation();
    const ServerAddress address = ServerAddress::parse(databaseOption);
    Settings::rememberSharedServer(address);
    return DatabaseLocation::server(address);
}

QString sharedDatabase(const QString& databaseOption)
{
    return databaseToUse(databaseOption).text();
}

std::optional<QString> reachServer(const QString& sharedDatabase)
{
    const std::optional<DatabaseLocation> reached = reachServer(DatabaseLocation(sharedDatabase));
    if (!reached)
        return std::nullopt;
    return reached->text();
}

// There are three results to tell apart: a location with an address (the server was reached), an
// empty location (use the file) and nullopt (end the program). An empty location given comes back
// unchanged, with no connection tried.
std::optional<DatabaseLocation> reachServer(const DatabaseLocation& sharedDatabase)
{
    if (sharedDatabase.isEmpty())
        return sharedDatabase;
    for (;;) {
        try {
            if (SharedDatabase::tryConnect(sharedDatabase.address(), nullptr))
                return sharedDatabase;
            // A cancelled password ends the start without the Retry question; that question is for
            // errors thrown by tryConnect.
            return std::nullopt;
        } catch (const UserError& error) {
            const auto answer = Messages::choose(nullptr,
                QCoreApplication::translate("Startup", "The shared database cannot be opened:\n\n%1")
                    .arg(error.description()),
                { { QMessageBox::Retry, QCoreApplication::translate("Startup", "&Retry") },
                    { QMessageBox::Open, QCoreApplication::translate("Startup", "Use Database &File") },
                    { QMessageBox::Cancel, QCoreApplication::translate("Startup", "&End") } },
                Messages::Icon::Exclamation);
            if (answer == QMessageBox::Open) {
                // Clears the remembered database as well as this run's choice; the empty location
                // returned below covers this run alone.
                Settings::rememberSharedDatabase({});
                return DatabaseLocation();
            }
            if (answer != QMessageBox::Retry)
                return std::nullopt;
        }
    }
}

// The first match wins: the folder option, then the program's own folder if the database file is
// in it, then the user's data folder. A relative option is taken from the current directory:
// "data" given in /home/a becomes /home/a/data. The folder returned need not exist; offerDatabase
// deals with that.
QString dataFolder(const QString& folderOption, const QString& programFolder)
{
    if (!folderOption.isEmpty())
        return QDir::cleanPath(QDir(folderOption).absolutePath());
    if (QFileInfo::exists(QDir(programFolder).filePath(QLatin1String(Database::fileName))))
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool offerDatabase(const QString& folder, QString* sharedChosen)
{
    // The cast picks the overload: a bare nullptr would fit both pointer types and not compile.
    // The null is passed on because it means that no shared database is offered.
    if (!sharedChosen)
        return offerDatabase(folder, static_cast<DatabaseLocation*>(nullptr));
    DatabaseLocation chosen(*sharedChosen);
    const bool offered = offerDatabase(folder, &chosen);
    *sharedChosen = chosen.text();
    return offered;
}

// True means the start may go on, not that a database exists: declining the new file gives true as
// well. False follows a message about a folder that cannot be used or a file that could not be
// made. sharedChosen is changed only when a server was chosen.
bool offerDatabase(const QString& folder, DatabaseLocation* sharedChosen)
{
    bool dangling = false;
    const QString file = fileInPlaceOfFolder(folder, &dangling);
    // Tested before the plain file case, because fileInPlaceOfFolder returns a path for both and a
    // dangling link would otherwise be reported as a file.
    if (dangling) {
        Messages::show(nullptr,
            QCoreApplication::translate("Startup",
                "%1 is a symbolic link to %2, which does not exist (a dangling link). The program keeps its "
                "data "
                "in a folder: make the folder the link names, or name another folder with --folder.")
                .arg(QDir::toNativeSeparators(file),
                    QDir::toNativeSeparators(QFileInfo(file).symLinkTarget())),
            Messages::Icon::Critical);
        return false;
    }
    if (!file.isEmpty()) {
        Messages::show(nullptr,
            QCoreApplication::translate("Startup",
                "%1 is a file, not a folder. The program keeps its data in a folder: name a folder with "
                "--folder.")
                .arg(QDir::toNativeSeparators(file)),
            Messages::Icon::Critical);
        return false;
    }
    const QString path = QDir(folder).filePath(QLatin1String(Database::fileName));
    if (QFileInfo::exists(path))
        return true;
    const QString question = QCoreApplication::translate(
        "Startup", "There is no database in the folder %1 yet. Make a new, empty one there?")
                                 .arg(QDir::toNativeSeparators(folder));
    if (!sharedChosen) {
        if (Messages::show(nullptr, question, Messages::Icon::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return true;
    } else {
        // Until a choice is made: the server dialog cancelled comes back to the question.
        for (;;) {
            const QMessageBox::StandardButton answer = Messages::choose(nullptr,
                question
                    + QCoreApplication::translate("Startup",
                        "\n\nOn a second computer of the household, use the shared database on the server "
                        "instead."),
                { { QMessageBox::Yes, QCoreApplication::translate("Startup", "Make a &New File") },
                    { QMessageBox::Open,
                        QCoreApplication::translate("Startup", "Use a &shared database...") },
                    { QMessageBox::No, QCoreApplication::translate("Startup", "&Not Now") } });
            if (answer == QMessageBox::Yes)
                break;
            if (answer != QMessageBox::Open)
                return true;
            if (const std::optional<ServerAddress> address = SharedDatabase::choose(nullptr)) {
                Settings::rememberSharedServer(*address);
                *sharedChosen = DatabaseLocation::server(*address);
                return true;
            }
        }
    }
    try {
        // Makes missing parent folders too, and succeeds when the folder is already there. It
        // comes before create() so that the file has a folder to go into; the error thrown here is
        // caught below and shown like one from create().
        if (!QDir().mkpath(folder))
            throw DatabaseError(QCoreApplication::translate(
                "Startup", "The folder %1 could not be made; check that its parent folder can be written.")
                                    .arg(QDir::toNativeSeparators(folder)));
        NewDatabase::create(path);
    } catch (const DatabaseError& error) {
        Messages::showFailure(
            nullptr, QCoreApplication::translate("Startup", "The new database could not be made."), error);
        return false;
    }
    return true;
}

// Runs in an order that leaves the database alone as long as possible: check the request and the
// backup, copy the database as it is now, then restore. True means restored; false covers both a
// failure, which is shown, and a step that was declined.
bool restoreFromCommandLine(
    const QString& folder, const QString& file, const DatabaseLocation& sharedDatabase)
{
    const QString databasePath = QDir(folder).filePath(QLatin1String(Database::fileName));
    const QString backup = QFileInfo(file).absoluteFilePath();
    const auto refuse = [](const UserError& error) {
        Messages::showFailure(
            nullptr, QCoreApplication::translate("Startup", "The backup was not restored."), error);
        return false;
    };
    try {
        // The file has to be there only when it is the target. With a shared database the folder
        // may hold no database file.
        if (sharedDatabase.isEmpty() && !QFileInfo(databasePath).isFile())
            throw DatabaseError(QCoreApplication::translate(
                "Startup", "There is no database in the folder %1 to restore it into.")
                                    .arg(QDir::toNativeSeparators(folder)));
        // A link or another spelling of the path can name the database itself, so the files are
        // compared, not the texts.
        if (TextFile::isSameFile(backup, databasePath))
            throw DatabaseError(QCoreApplication::translate("Startup", "%1 is the database itself.")
                                    .arg(QDir::toNativeSeparators(backup)));
        if (!BackupPrompt::checkBackup(backup))
            return false;
    } catch (const UserError& error) {
        return refuse(error);
    }
    const std::optional<QString> previous = BackupPrompt::copyBeforeRestore(databasePath, nullptr,
        QCoreApplication::translate("Startup",
            "Restore the backup without one of the database as it is now? What was stored since the backup "
            "is lost then."),
        backup, sharedDatabase);
    // No value means stop before anything is restored. Otherwise the value goes to
    // restoreOrPutBack, which needs it to put the former database back.
    if (!previous)
        return false;
    try {
        if (!BackupPrompt::restoreOrPutBack(databasePath, backup, *previous, nullptr, sharedDatabase))
            return false;
    } catch (const UserError& error) {
        return refuse(error);
    }
    std::fputs(QCoreApplication::translate("Startup", "The backup %1 was restored.\n")
                   .arg(QDir::toNativeSeparators(backup))
                   .toLocal8Bit()
                   .constData(),
        stdout);
    // When stdout is a pipe or a file it is buffered, and the line would otherwise not appear
    // until the buffer fills or the program ends.
    std::fflush(stdout);
    return true;
}

bool offerRestore(const QString& folder, const DatabaseError& error)
{
    const QString databasePath = QDir(folder).filePath(QLatin1String(Database::fileName));
    // Busy or locked: another program has the file, and a restore would not get it either.
    const int code = error.code() & 0xff;
    // The mask keeps the low byte of the code, so 261 (256 + 5) is treated as 5. The backups are
    // listed last, only when the file exists and the code does not rule a restore out.
    const bool restorable = QFileInfo(databasePath).isFile() && code != 5 && code != 6
        && !Backups(databasePath).names().isEmpty();
    if (!restorable) {
        Messages::show(nullptr, error.description(), Messages::Icon::Critical);
        return false;
    }
    const QString question = QCoreApplication::translate("Startup",
        "%1\n\nRestore a backup of the database? The newest backup that can be read "
        "is chosen; the database as it is now is backed up first.")
                                 .arg(error.description());
    if (Messages::show(nullptr, question, Messages::Icon::Critical, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    Database unopened;
    // A state made just for this dialog, around a Database that is not opened here, since opening
    // it is what failed. The folder is given with a closing slash, as in /home/a/data/.
    AppState state { unopened, QDir(folder).absolutePath() + u'/' };
    return RestoreBackupDialog::runAtStart(state);
}

// Returns null when the daily backup step says not to go on; the form is then destroyed unshown,
// so the caller has to test the result. With a shared database the form is returned without
// waiting for the backup.
std::unique_ptr<MainForm> openMainWindow(const QString& folder, const DatabaseLocation& sharedDatabase)
{
    auto form = std::make_unique<MainForm>(folder, nullptr, sharedDatabase);
    form->state().backupBeforeChanges = true;
    restorePosition(*form);
    AppState& state = form->state();
    if (!state.sharedDatabase.isEmpty()) {
        // A shared database's copy takes a while: it is made behind the window, never holding it.
        if (state.backupBeforeChanges && !Backups(state.databasePath()).madeOn(Clock::today()))
            new BackgroundBackup(state.databasePath(), state.sharedDatabase, form.get());
        return form;
    }
    // For the file the backup step runs before the window is handed over, so it is finished or
    // declined before the user can change anything.
    if (!BackupPrompt::daily(state, nullptr))
        return nullptr;
    return form;
}

void saveWindowPosition(const QWidget& window)
{
    QSettings s = Settings::open();
    // pos() includes the window frame, as move() in restorePosition expects. With geometry() and a
    // title bar 30 pixels high, the window would come back 30 pixels lower at each start.
    s.setValue(positionKey, window.pos());
}

}
