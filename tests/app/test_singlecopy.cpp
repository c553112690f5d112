// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per data folder: the lock in the folder, the request to come to the front, and
// real second starts of the program.
#include "TestFolder.h"
#include "Unwritable.h"

#include "app/SingleCopy.h"
#include "data/Backups.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <future>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The real program on folder, offscreen, its settings and user data folder in home.
std::unique_ptr<QProcess> startProgram(
    const QString& folder, const QTemporaryDir& home, const QStringList& more = {})
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(PROVENDO_PATH), QStringList { u"--folder"_s, folder } << more);
    return program;
}

// What a later start sends, answered on a thread of its own (the server answers on this one).
std::future<bool> askAside(const QString& folder)
{
    return std::async(std::launch::async, [folder] { return SingleCopy(folder).askToRaise(); });
}

}

class TestSingleCopy : public QObject {
    Q_OBJECT
private slots:
    void secondCopyOnAFolderIsRefused();
    void raiseRequestBringsTheWindowBack();
    void otherMessagesAreNotAnswered_data();
    void otherMessagesAreNotAnswered();
    void secondStartOfTheProgramBringsTheFirstToTheFront();
    void badLockFiles_data();
    void badLockFiles();
    void liveLockIsKept_data();
    void liveLockIsKept();
    void readOnlyFolderRunsWithoutALock();
    void foldersLinkingOneDatabaseShareOneLock();
    void secondStartThroughAnotherFolderLinkingTheFile();
};

void TestSingleCopy::secondCopyOnAFolderIsRefused()
{
    TestFolder folder;
    QTemporaryDir other;
    const QString linked = other.filePath(u"linked"_s);
    QVERIFY(QFile::link(folder.path(), linked));
    auto first = std::make_unique<SingleCopy>(folder.path());
    QCOMPARE(first->acquire(), SingleCopy::Lock::Taken);
    QVERIFY(QFileInfo::exists(folder.filePath(u"Provendo.lock"_s)));
    // The same folder reached otherwise is the same folder; another folder is free.
    QCOMPARE(SingleCopy(linked).acquire(), SingleCopy::Lock::HeldByAnother);
    QCOMPARE(SingleCopy(linked + u"/../linked/"_s).acquire(), SingleCopy::Lock::HeldByAnother);
    QCOMPARE(SingleCopy(folder.path()).acquire(), SingleCopy::Lock::HeldByAnother);
    QCOMPARE(SingleCopy(other.path()).acquire(), SingleCopy::Lock::Taken);
    QCOMPARE(SingleCopy::serverName(linked), SingleCopy::serverName(folder.path()));
    QVERIFY(SingleCopy::serverName(other.path()) != SingleCopy::serverName(folder.path()));
    // No one listening: a second start is told so and not that the window came up.
    QVERIFY(!SingleCopy(folder.path()).askToRaise(500));
    first.reset();
    QVERIFY(!QFileInfo::exists(folder.filePath(u"Provendo.lock"_s)));
    QCOMPARE(SingleCopy(folder.path()).acquire(), SingleCopy::Lock::Taken);
}

void TestSingleCopy::raiseRequestBringsTheWindowBack()
{
    TestFolder folder;
    SingleCopy copy(folder.path());
    QCOMPARE(copy.acquire(), SingleCopy::Lock::Taken);
    copy.serve();
    // Asked before there is a window (the program still starting): answered all the same.
    std::future<bool> early = askAside(folder.path());
    QTRY_VERIFY(early.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(early.get());

    QWidget window;
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    copy.setWindow(&window);
    std::future<bool> asked = askAside(folder.path());
    QTRY_VERIFY(asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(asked.get());
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isVisible());
}

void TestSingleCopy::otherMessagesAreNotAnswered_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("another word") << QByteArray("close\n");
    QTest::newRow("raise with more after it") << QByteArray("raise\nquit\n");
    QTest::newRow("raise without its line end, then junk") << QByteArray("raisex");
    QTest::newRow("a long message") << QByteArray(100000, 'r');
}

void TestSingleCopy::otherMessagesAreNotAnswered()
{
    QFETCH(QByteArray, sent);
    TestFolder folder;
    SingleCopy copy(folder.path());
    QCOMPARE(copy.acquire(), SingleCopy::Lock::Taken);
    copy.serve();
    QWidget window;
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    copy.setWindow(&window);

    QLocalSocket socket;
    socket.connectToServer(SingleCopy::serverName(folder.path()));
    QVERIFY(socket.waitForConnected(3000));
    socket.write(sent);
    // The server ends the connection without a word.
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(socket.readAll(), QByteArray());
    QVERIFY(window.isMinimized());
    // And still answers the request itself.
    std::future<bool> asked = askAside(folder.path());
    QTRY_VERIFY(asked.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    QVERIFY(asked.get());
    QVERIFY(!window.isMinimized());
}

void TestSingleCopy::secondStartOfTheProgramBringsTheFirstToTheFront()
{
    TestFolder folder;
    QTemporaryDir home;
    const QString lockPath = folder.filePath(u"Provendo.lock"_s);
    auto first = startProgram(folder.path(), home);
    QVERIFY(first->waitForStarted());
    // Up once the day's backup is made: the lock and the socket come before it.
    const Backups backups(folder.databasePath());
    QTRY_VERIFY_WITH_TIMEOUT(!backups.names().isEmpty() || first->state() == QProcess::NotRunning, 20000);
    QVERIFY2(first->state() == QProcess::Running, first->readAllStandardError().constData());
    QVERIFY(QFileInfo::exists(lockPath));

    // The folder through a link to it, as a second shortcut may name it.
    const QString linked = home.filePath(u"linked"_s);
    QVERIFY(QFile::link(folder.path(), linked));
    auto second = startProgram(linked, home);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromLocal8Bit(second->readAllStandardError());
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(said.contains(SingleCopy::alreadyOpenText(folder.path(), true)), qPrintable(said));
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(backups.names().size(), 1);

    // A backup to restore while the window is open: refused, and nothing restored.
    TestFolder source;
    source.addPurchase(u"2026-11-30"_s, u"Tea"_s);
    const QString before = folder.digest();
    auto restore = startProgram(folder.path(), home, { u"--restore"_s, source.databasePath() });
    QVERIFY(restore->waitForFinished(20000));
    QCOMPARE(restore->exitStatus(), QProcess::NormalExit);
    const QString refused = QString::fromLocal8Bit(restore->readAllStandardError());
    QCOMPARE(restore->exitCode(), 1);
    QVERIFY2(refused.contains(SingleCopy::notRestoredText(folder.path())), qPrintable(refused));
    QVERIFY(refused.contains(u"Close its window first"_s));
    QCOMPARE(folder.digest(), before);
    QCOMPARE(first->state(), QProcess::Running);

    // Killed, the first copy leaves its lock; the next start takes it over.
    first->kill();
    QVERIFY(first->waitForFinished(5000));
    QVERIFY(QFileInfo::exists(lockPath));
    auto third = startProgram(folder.path(), home);
    QVERIFY(third->waitForStarted());
    // It holds the folder once a later start is answered by it.
    QTRY_VERIFY_WITH_TIMEOUT(
        third->state() == QProcess::NotRunning || SingleCopy(folder.path()).askToRaise(1000), 20000);
    QVERIFY2(third->state() == QProcess::Running, third->readAllStandardError().constData());
    third->kill();
    QVERIFY(third->waitForFinished(5000));
}

namespace {

// What stands where the lock would be.
enum class LockKind { File, Folder, FolderWithFile, Link, Fifo };

// Puts it there; empty when done, else why not.
QString makeLock(const QString& path, LockKind kind, const QByteArray& content, bool old)
{
    switch (kind) {
    case LockKind::File: {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return u"the lock file could not be written"_s;
        // A lock left long ago; a new one may be a copy that is just starting.
        if (old
            && !file.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime))
            return u"the lock file's time could not be set"_s;
        return {};
    }
    case LockKind::Folder:
    case LockKind::FolderWithFile:
        if (!QDir().mkpath(path))
            return u"mkdir failed"_s;
        if (kind == LockKind::FolderWithFile) {
            QFile kept(QDir(path).filePath(u"kept.txt"_s));
            if (!kept.open(QIODevice::WriteOnly) || kept.write("mine") != 4)
                return u"the file in the folder could not be written"_s;
        }
        return {};
    case LockKind::Link:
        return QFile::link(path + u".target"_s, path) ? QString() : u"the link could not be made"_s;
    case LockKind::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? QString() : u"mkfifo failed"_s;
    }
    return {};
}

}

void TestSingleCopy::badLockFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("old");
    QTest::addColumn<bool>("takenOver");
    QTest::addColumn<QString>("remove");

    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const auto file = [](const char* name, const QByteArray& content, bool old = true) {
        QTest::newRow(name) << int(LockKind::File) << content << old << true << QString();
    };
    // What a power cut leaves of a lock being written, long ago or just now.
    file("empty", {});
    file("empty, made just now", {}, false);
    file("garbage", QByteArray("\x00\xff\x13garbage\n\n\n", 12));
    file("a number only", "12345");
    file("another machine's lock", "4242\nprovendo\nnas-elsewhere\n");
    file("a process that is gone", "999999999\nprovendo\n" + host + "\n");
    file("a very long line", QByteArray(1 << 20, '7'));
    QTest::newRow("a folder") << int(LockKind::Folder) << QByteArray() << true << false
                              << u"Remove the folder %1 (move what it holds elsewhere first)"_s;
    QTest::newRow("a folder holding a file")
        << int(LockKind::FolderWithFile) << QByteArray() << true << false
        << u"Remove the folder %1 (move what it holds elsewhere first)"_s;
    QTest::newRow("a link to nothing")
        << int(LockKind::Link) << QByteArray() << true << false << u"Remove the link %1"_s;
    QTest::newRow("a named pipe") << int(LockKind::Fifo) << QByteArray() << true << false << u"Remove %1"_s;
}

// No copy runs: a lock file that no program holds is taken over, whatever it says; something that is
// no lock file is left as it is, and the text says what to remove.
void TestSingleCopy::badLockFiles()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, old);
    QFETCH(bool, takenOver);
    QFETCH(QString, remove);
    TestFolder folder;
    const QString lockPath = folder.filePath(u"Provendo.lock"_s);
    if (const QString why = makeLock(lockPath, LockKind(kind), content, old); !why.isEmpty())
        QSKIP(qPrintable(why));

    SingleCopy copy(folder.path());
    QCOMPARE(copy.lockPath(), lockPath);
    const SingleCopy::Lock lock = copy.acquire();
    if (takenOver) {
        QCOMPARE(lock, SingleCopy::Lock::Taken);
        // Held now: the next start is refused.
        QCOMPARE(SingleCopy(folder.path()).acquire(), SingleCopy::Lock::HeldByAnother);
        return;
    }
    QCOMPARE(lock, SingleCopy::Lock::Obstructed);
    const QString text = copy.withoutLockText(lock);
    QVERIFY2(text.contains(remove.arg(lockPath)), qPrintable(text));
    QVERIFY2(text.contains(u"runs without its lock"_s), qPrintable(text));
    // Nothing of it removed.
    const QFileInfo after(lockPath);
    QVERIFY(after.exists() || after.isSymLink());
    if (LockKind(kind) == LockKind::FolderWithFile)
        QVERIFY(QFileInfo::exists(QDir(lockPath).filePath(u"kept.txt"_s)));
}

void TestSingleCopy::liveLockIsKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("listening");
    // A copy that answers on its socket; one that does not (busy, or its socket gone) but holds its
    // lock file; and one holding a lock that reads as garbage or names another machine (a copy on a
    // shared folder): all are running.
    QTest::newRow("a copy that answers") << QByteArray() << true;
    QTest::newRow("a copy that does not answer") << QByteArray() << false;
    QTest::newRow("held, garbage in it") << QByteArray("garbage") << false;
    QTest::newRow("held, another machine's name") << QByteArray("4242\nprovendo\nnas-elsewhere\n") << false;
}

void TestSingleCopy::liveLockIsKept()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, listening);
    TestFolder folder;
    const QString lockPath = folder.filePath(u"Provendo.lock"_s);
    SingleCopy first(folder.path());
    int held = -1;
    if (content.isEmpty()) {
        QCOMPARE(first.acquire(), SingleCopy::Lock::Taken);
        if (listening)
            first.serve();
    } else {
        // Another program's lock, held as the program holds its own.
        QCOMPARE(makeLock(lockPath, LockKind::File, content, true), QString());
        held = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    }
    const QByteArray before = [&] {
        QFile file(lockPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }();

    QCOMPARE(SingleCopy(folder.path()).acquire(), SingleCopy::Lock::HeldByAnother);
    QFile after(lockPath);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    if (held >= 0)
        ::close(held);
}

void TestSingleCopy::readOnlyFolderRunsWithoutALock()
{
    TestFolder folder;
    QTemporaryDir home;
    const Unwritable readOnly(folder.path());
    if (!readOnly.done())
        QSKIP(qPrintable(readOnly.reason()));
    SingleCopy copy(folder.path());
    const SingleCopy::Lock lock = copy.acquire();
    QCOMPARE(lock, SingleCopy::Lock::Unavailable);
    QVERIFY(copy.withoutLockText(lock).contains(u"read-only"_s));
    QVERIFY(!QFileInfo::exists(copy.lockPath()));

    // The program says so as it starts (and in its title); it then asks whether to go on without
    // the day's backup, which the folder cannot take either.
    auto program = startProgram(folder.path(), home);
    QVERIFY(program->waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += program->readAllStandardError()).contains("runs without it")
            || program->state() == QProcess::NotRunning,
        20000);
    QVERIFY2(said.contains(QFile::encodeName(QDir::toNativeSeparators(copy.lockPath()))), said.constData());
    program->kill();
    QVERIFY(program->waitForFinished(5000));
}

void TestSingleCopy::foldersLinkingOneDatabaseShareOneLock()
{
    TestFolder real;
    QTemporaryDir links;
    const QString a = links.filePath(u"A"_s);
    const QString b = links.filePath(u"B"_s);
    const QString c = links.filePath(u"C"_s);
    for (const QString& folder : { a, b, c })
        QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(real.databasePath(), a + u"/Provendo2.mdb"_s));
    QVERIFY(QFile::link(real.databasePath(), b + u"/Provendo2.mdb"_s));
    // A file of another name, reached through a link: its lock is named after it.
    QVERIFY(QFile::copy(real.databasePath(), links.filePath(u"household.mdb"_s)));
    QVERIFY(QFile::link(links.filePath(u"household.mdb"_s), c + u"/Provendo2.mdb"_s));

    SingleCopy first(a);
    QCOMPARE(first.lockPath(), real.filePath(u"Provendo.lock"_s));
    QCOMPARE(first.acquire(), SingleCopy::Lock::Taken);
    QCOMPARE(SingleCopy(b).acquire(), SingleCopy::Lock::HeldByAnother);
    QCOMPARE(SingleCopy(real.path()).acquire(), SingleCopy::Lock::HeldByAnother);
    QCOMPARE(SingleCopy::serverName(b), SingleCopy::serverName(a));
    QCOMPARE(SingleCopy::serverName(real.path()), SingleCopy::serverName(a));
    // Nothing is locked in the folders that only link to the file.
    QVERIFY(!QFileInfo::exists(a + u"/Provendo.lock"_s));

    SingleCopy other(c);
    QCOMPARE(other.lockPath(), links.filePath(u"household.mdb.lock"_s));
    QCOMPARE(other.acquire(), SingleCopy::Lock::Taken);
    QVERIFY(SingleCopy::serverName(c) != SingleCopy::serverName(a));
}

void TestSingleCopy::secondStartThroughAnotherFolderLinkingTheFile()
{
    TestFolder real;
    QTemporaryDir home;
    QTemporaryDir links;
    const QString a = links.filePath(u"A"_s);
    const QString b = links.filePath(u"B"_s);
    for (const QString& folder : { a, b }) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(real.databasePath(), folder + u"/Provendo2.mdb"_s));
    }
    auto first = startProgram(a, home);
    QVERIFY(first->waitForStarted());
    const Backups backupsOfA(a + u"/Provendo2.mdb"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!backupsOfA.names().isEmpty() || first->state() == QProcess::NotRunning, 20000);
    QVERIFY2(first->state() == QProcess::Running, first->readAllStandardError().constData());

    auto second = startProgram(b, home);
    QVERIFY(second->waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(second->readAllStandardError());
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(said.contains(SingleCopy::alreadyOpenText(b, true)), qPrintable(said));
    QVERIFY2(said.contains(QDir::toNativeSeparators(real.databasePath())), qPrintable(said));
    QCOMPARE(first->state(), QProcess::Running);
    // No day's backup of its own: the second start went no further.
    QVERIFY(!QFileInfo::exists(b + u"/Backups"_s));
    first->kill();
    QVERIFY(first->waitForFinished(5000));
}

QTEST_MAIN(TestSingleCopy)
#include "test_singlecopy.moc"
