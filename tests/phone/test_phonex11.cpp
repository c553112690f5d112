// SPDX-License-Identifier: GPL-3.0-or-later
// File > "Show List on Phone..." in the real program on a real X display, by its keys: the QR code
// read off the screen leads to the list, the program goes on while it is shown, and Escape on the
// window ends it. The program listens on loopback (its setting), and only loopback is asked.

#include "HttpClient.h"
#include "TestFolder.h"
#include "XSession.h"

#include "shopping/ShoppingListFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class TestPhoneX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void shownWhileTheWindowIsOpen();

private:
    // The address in the QR code on the screen; empty when none can be read.
    QString addressOnScreen();

    XSession m_x;
    QString m_zbarimg;
};

void TestPhoneX11::initTestCase()
{
    m_zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
    if (m_zbarimg.isEmpty())
        QSKIP("zbarimg (Debian zbar-tools, installed by ./deps.sh --test) is not installed");
    if (const QString why = m_x.start(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestPhoneX11::cleanup()
{
    m_x.screenshotOnFailure();
    m_x.endPrograms();
}

QString TestPhoneX11::addressOnScreen()
{
    QTemporaryDir dir;
    const QString shot = m_x.screenshot(dir.filePath(u"screen.xwd"_s));
    if (shot.isEmpty())
        return {};
    QProcess zbar;
    zbar.start(m_zbarimg, { u"--quiet"_s, u"--raw"_s, u"-Sdisable"_s, u"-Sqrcode.enable"_s, shot });
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0)
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

void TestPhoneX11::shownWhileTheWindowIsOpen()
{
    TestFolder folder;
    ShoppingListFile list(folder.filePath(u"Provendo.txt"_s));
    list.begin();
    list.append({ u"Milk"_s, {}, u"2"_s, u"1.99"_s, {}, u"3.98"_s, {} });
    list.append({ u"Coffee"_s, u"Java Gold"_s, u"1"_s, u"6.00"_s, {}, u"6.00"_s, u"Yes"_s });
    // The program's settings in the session's own config folder: loopback only.
    const QString config = m_x.environment().value(u"XDG_CONFIG_HOME"_s) + u"/Provendo"_s;
    QVERIFY(QDir().mkpath(config));
    QFile settings(config + u"/Provendo List.conf"_s);
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[Phone]\naddress=127.0.0.1\n");
    settings.close();

    QVERIFY(m_x.startProgram(QStringLiteral(PROVENDO_PATH), { u"--folder"_s, folder.path() }));
    const QString main = m_x.waitForWindow(XSession::mainTitle);
    QVERIFY(!main.isEmpty());
    QTest::qWait(XSession::splashMs + XSession::settleMs);
    QVERIFY(m_x.activate(main));

    QVERIFY(m_x.key({ u"alt+f"_s }));
    QTest::qWait(XSession::settleMs);
    QVERIFY(m_x.key({ u"l"_s }));
    const QString phone = m_x.waitForWindow(u"Show List on Phone"_s);
    QVERIFY(!phone.isEmpty());
    QTest::qWait(XSession::settleMs);

    const QUrl address(addressOnScreen());
    QCOMPARE(address.host(), u"127.0.0.1"_s);
    const auto port = quint16(address.port());
    const QByteArray listPath = address.path().toLatin1() + "list";
    HttpReply reply = HttpClient::get(port, listPath);
    QCOMPARE(reply.status, 200);
    const QJsonArray lines = QJsonDocument::fromJson(reply.body).object().value(u"lines"_s).toArray();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).toObject().value(u"item"_s).toString(), u"Coffee"_s);

    // Back to the main window for other work; the list is still shown.
    QVERIFY(m_x.activate(main));
    QVERIFY(m_x.key({ u"ctrl+Tab"_s }));
    QTest::qWait(XSession::settleMs);
    QCOMPARE(HttpClient::get(port, listPath).status, 200);

    // Escape on the window closes it, and with it the list.
    QVERIFY(m_x.activate(phone));
    QVERIFY(m_x.key({ u"Escape"_s }));
    QTRY_VERIFY_WITH_TIMEOUT(HttpClient::get(port, listPath).status == 0, 10000);
    reply = HttpClient::get(port, address.path().toLatin1());
    QCOMPARE(reply.status, 0);
    QVERIFY(reply.raw.isEmpty());
}

QTEST_GUILESS_MAIN(TestPhoneX11)
#include "test_phonex11.moc"
