// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the Debian package installs it, on a real X display: it reads a receipt image a
// person picks by keys (File > Enter Receipt from Image..., the path typed into the file dialog, the
// review stored), and on a German desktop it speaks German. Run by
// tests/install/test_installed_receipt.sh, which unpacks the package into a root of its own and
// names it in PROVENDO_INSTALLED_ROOT.

#include "ReceiptDrawing.h"
#include "XSession.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QStringList receipt { u"^FRESH MARKET #214"_s, u"^1200 MAPLE AVE"_s, u"^SPRINGFIELD, IL 62704"_s,
    u"12/21/2026  10:42 AM|REG 3"_s, u""_s, u"MLK 2% GAL|3.49 F"_s, u"BREAD WHT|2.29 F"_s,
    u"YOGURT 3 @ 1.99|5.97 F"_s, u""_s, u"SUBTOTAL|11.75"_s, u"TAX|0.00"_s, u"TOTAL|11.75"_s,
    u"^THANK YOU"_s };

QStringList purchases(const QString& databasePath)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
        db.setDatabaseName(databasePath);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"_s);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(u"SELECT Purchase_Date, Item, Quantity, TotalPrice FROM Purchase ORDER BY ID"_s)) {
                while (query.next())
                    rows << u"%1|%2|%3|%4"_s.arg(query.value(0).toString(), query.value(1).toString(),
                        QString::number(query.value(2).toDouble()),
                        QString::number(query.value(3).toDouble(), 'f', 2));
            }
        }
    }
    QSqlDatabase::removeDatabase(u"check"_s);
    return rows;
}

}

class TestX11Installed : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void readsReceiptPickedByKeys();
    void speaksTheDesktopsLanguage();

private:
    // A data folder in dir as a user makes it, with the installed provendo-initdb; its database's path.
    QString newDatabase(const QTemporaryDir& dir);

    XSession m_x;
    QString m_root;
};

void TestX11Installed::initTestCase()
{
    m_root = qEnvironmentVariable("PROVENDO_INSTALLED_ROOT");
    QVERIFY2(QFileInfo(m_root + u"/usr/bin/provendo"_s).isExecutable(),
        "PROVENDO_INSTALLED_ROOT names no root with usr/bin/provendo");
    if (const QString why = m_x.start(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestX11Installed::cleanup()
{
    m_x.screenshotOnFailure();
    m_x.endPrograms();
}

QString TestX11Installed::newDatabase(const QTemporaryDir& dir)
{
    const QString folder = dir.filePath(u"data"_s);
    if (!QDir().mkpath(folder))
        return {};
    const QString database = folder + u"/Provendo2.mdb"_s;
    QProcess initdb;
    initdb.setProcessEnvironment(m_x.environment());
    initdb.start(m_root + u"/usr/bin/provendo-initdb"_s, { database });
    if (!initdb.waitForFinished(60000) || initdb.exitStatus() != QProcess::NormalExit
        || initdb.exitCode() != 0) {
        qWarning("provendo-initdb failed: %s", initdb.readAllStandardError().constData());
        return {};
    }
    return database;
}

void TestX11Installed::readsReceiptPickedByKeys()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString database = newDatabase(dir);
    QVERIFY(!database.isEmpty());
    const QString folder = QFileInfo(database).path();
    QVERIFY(purchases(database).isEmpty());

    ReceiptDrawing::Look look;
    look.angle = 1.0;
    const QString image = dir.filePath(u"r.png"_s);
    QVERIFY(ReceiptDrawing::draw(receipt, look).save(image));

    QVERIFY(m_x.startProgram(m_root + u"/usr/bin/provendo"_s, { u"--folder"_s, folder }));
    const QString main = m_x.waitForWindow(XSession::mainTitle);
    QVERIFY(!main.isEmpty());
    QTest::qWait(XSession::splashMs + XSession::settleMs);
    QVERIFY(m_x.activate(main));
    // File > Enter Receipt from Image..., by its access keys.
    QVERIFY(m_x.key({ u"alt+f"_s }));
    QTest::qWait(XSession::settleMs / 2);
    QVERIFY(m_x.key({ u"i"_s }));
    const QString dialog = m_x.waitForWindow(u"Enter Receipt from Image"_s);
    QVERIFY(!dialog.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), dialog, 10000);
    QTest::qWait(XSession::settleMs);
    // The file name box has the focus; its completer may take the first Return for itself.
    QVERIFY(m_x.type(image));
    QTest::qWait(XSession::settleMs);
    for (int attempt = 0; attempt < 3 && !m_x.waitForWindow(u"Enter Receipt from Image"_s, 200).isEmpty();
         ++attempt) {
        if (m_x.activeWindow() == dialog)
            QVERIFY(m_x.key({ u"Return"_s }));
        QTest::qWait(XSession::settleMs * 2);
    }
    QVERIFY(m_x.waitForWindow(u"Enter Receipt from Image"_s, 200).isEmpty());

    // The review comes up once the engine has read the image with the model the package depends on.
    const QString review = m_x.waitForWindow(u"Receipt from Image - "_s, 180000);
    QVERIFY2(!review.isEmpty(), "no review window: the installed program did not read the image");
    QTest::qWait(XSession::settleMs);
    QVERIFY(m_x.activate(review));
    QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), review, 10000);
    QVERIFY(m_x.key({ u"alt+s"_s }));

    // Stored: the rows the image holds are in the data folder's database.
    const QStringList expected { u"2026-12-21|MLK 2% GAL|1|3.49"_s, u"2026-12-21|BREAD WHT|1|2.29"_s,
        u"2026-12-21|YOGURT|3|5.97"_s };
    QTRY_COMPARE_WITH_TIMEOUT(purchases(database), expected, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), main, 10000);
}

// The translations travel inside the package: with German the desktop's language, the menus take
// their German access keys and the windows their German titles.
void TestX11Installed::speaksTheDesktopsLanguage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString database = newDatabase(dir);
    QVERIFY(!database.isEmpty());
    const QByteArray language = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de");
    QProcess* program
        = m_x.startProgram(m_root + u"/usr/bin/provendo"_s, { u"--folder"_s, QFileInfo(database).path() });
    if (language.isNull())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", language);
    QVERIFY(program);
    const QString main = m_x.waitForWindow(XSession::mainTitle);
    QVERIFY(!main.isEmpty());
    QTest::qWait(XSession::splashMs + XSession::settleMs);
    QVERIFY(m_x.activate(main));
    // Ab&fragen > Was ist &fällig?... (in English Alt+F opens the File menu, which has no F).
    QVERIFY(m_x.key({ u"alt+f"_s }));
    QTest::qWait(XSession::settleMs / 2);
    QVERIFY(m_x.key({ u"f"_s }));
    const QString due = m_x.waitForWindow(u"Was ist fällig?"_s, 10000);
    QVERIFY2(!due.isEmpty(), "no German What's Due window: the package's translations were not loaded");
    QCOMPARE(m_x.windowName(due), u"Was ist fällig?"_s);
    QVERIFY(m_x.activate(due));
    QVERIFY(m_x.key({ u"Escape"_s }));
    QTRY_VERIFY_WITH_TIMEOUT(m_x.waitForWindow(u"Was ist fällig?"_s, 200).isEmpty(), 10000);
    // F1: the guide, German too.
    QVERIFY(m_x.activate(main));
    QVERIFY(m_x.key({ u"F1"_s }));
    const QString guide = m_x.waitForWindow(u"Benutzerhandbuch"_s, 10000);
    QVERIFY(!guide.isEmpty());
    QCOMPARE(m_x.windowName(guide), u"Provendo List – Benutzerhandbuch"_s);
}

QTEST_MAIN(TestX11Installed)
#include "test_x11installed.moc"
