// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per data folder: the lock in the folder, the request to come to the front, and
// real second starts of the program.
#include "TestFolder.h"

#include "app/SingleCopy.h"
#include "data/Backups.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <future>
#include <memory>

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

QTEST_MAIN(TestSingleCopy)
#include "test_singlecopy.moc"
