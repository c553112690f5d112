// SPDX-License-Identifier: GPL-3.0-or-later
#include "HttpClient.h"
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "data/Settings.h"
#include "pages/ShoppingPage.h"
#include "phone/HomeAddress.h"
#include "phone/ListServer.h"
#include "phone/PhoneWindow.h"
#include "shopping/ListTicks.h"
#include "shopping/ShoppingListFile.h"
#include "text/TextFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Tests the phone view of the shopping list: the choice of the home address, the file reader, the
// HTTP server and the window that runs it. Server tests write a known four-line list, start a
// ListServer on loopback or open the phone window, and send requests through HttpClient, whose
// event loop lets the server answer on the same thread. They compare the answers with the list
// file, the ticks file beside it and page 2. A tick carries a key from an earlier answer, so a
// test fetches the list before it ticks a line.
ListLine line(const QString& item, const QString& brand, const QString& quant, const QString& price,
    const QString& total, bool coupon = false, bool perPound = false)
{
    // Filled by position, and the order differs from the parameters: the per-pound mark stands
    // before the total and the coupon mark after it. A mark is "Yes" or empty.
    return { item, brand, quant, price, perPound ? u"Yes"_s : QString(), total,
        coupon ? u"Yes"_s : QString() };
}

// A list as page 2 writes it: Milk, Coffee (with a coupon), Apples by the pound, and a line whose
// quantity pushes the rest of it onto a second line.
void writeList(const QString& path)
{
    ShoppingListFile file(path);
    file.begin();
    file.append(line(u"Milk"_s, QString(), u"2"_s, u"1.99"_s, u"3.98"_s));
    file.append(line(u"Coffee"_s, u"Java Gold"_s, u"1"_s, u"6.00"_s, u"6.00"_s, true));
    file.append(line(u"Apples"_s, QString(), u"2.5"_s, u"1.20"_s, u"3.00"_s, false, true));
    // 12345678 at 0.01 makes 123456.78. With 3.98, 6.00 and 3.00 the list comes to 123469.76, the
    // total that later tests expect, so a changed price here must be followed there.
    file.append(line(u"Bread"_s, u"Wonder"_s, u"12345678"_s, u"0.01"_s, u"123456.78"_s));
}

// A body that is not a JSON object gives an empty object, so a bad answer shows up as missing
// values in the caller's comparison and not as a parse error.
QJsonObject json(const HttpReply& reply)
{
    return QJsonDocument::fromJson(reply.body).object();
}

// One value for each line, in the order of the answer, so comparing the result checks the number
// of lines as well. A missing "ticked" counts as false.
QList<bool> ticksOf(const QJsonObject& list)
{
    QList<bool> ticks;
    for (const QJsonValue& entry : list.value(u"lines"_s).toArray())
        ticks.append(entry.toObject().value(u"ticked"_s).toBool());
    return ticks;
}

// place counts from 0. The key is copied from the list passed in, so passing an outdated list
// produces a stale tick, which staleTickChangesNothing uses on purpose.
QByteArray tickBody(const QJsonObject& list, int place, bool on)
{
    const QString key = list.value(u"lines"_s).toArray().at(place).toObject().value(u"key"_s).toString();
    return QJsonDocument(QJsonObject { { u"line"_s, place }, { u"key"_s, key }, { u"ticked"_s, on } })
        .toJson(QJsonDocument::Compact);
}

// A file that cannot be opened gives the same empty result as an empty file. Tests that depend on
// the content therefore compare it with something known to be non-empty.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Asks for the list until it comes (each ask is a request of its own, so QTRY's second look is not).
bool listServedWithin(quint16 port, const QByteArray& path, int timeoutMs)
{
    // The deadline is looked at after a failed request, so the list is asked for at least once,
    // even with a timeout of 0.
    QDeadlineTimer deadline(timeoutMs);
    while (HttpClient::get(port, path).status != 200) {
        if (deadline.hasExpired())
            return false;
        // Runs the event loop while it waits, which the server needs to close old connections and
        // let its limits recover.
        QTest::qWait(100);
    }
    return true;
}

// Read from the resources built into the program, so a served body can be compared byte for byte
// with its source.
QByteArray asset(const QString& name)
{
    return readBytes(u":/phone/"_s + name);
}

}

// Qt Test runs init and cleanup around each test function and each data row, so tests share no
// list, ticks or window. A function ending in _data supplies the rows for the one of the same
// name. m_folder and m_form are the test's data folder and main window from the base class.
class TestPhone : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void homeAddressChoice_data();
    void homeAddressChoice();

    void listFileReadBack();
    void pageOnlyWithItsToken();
    void listLinesAreTheFilesLines();
    void ticksReachEveryPhoneAndPage2();
    void staleTickChangesNothing();
    void savedLineAppearsOnThePhone();
    void startNewListForgetsTheTicks();

    void pathsOutsideThePage_data();
    void pathsOutsideThePage();
    void oversizedRequests();
    void manyConnectionsAndSlowOnes();
    void guessingTheTokenInALoop();

    void windowShowsAddressAndStopsOnClose();
    void qrCodeDecodesToTheAddress();

private:
    // The window of File > "Show List on Phone...", on loopback (the setting).
    PhoneWindow* openPhoneWindow();
    QString listPath() const { return m_folder->filePath(u"Provendo.txt"_s); }
    quint16 port(const ListServer& server) const { return quint16(server.pageUrl().port()); }
    // An empty name gives "/token/", the address of the page itself; "list" and "tick" give the
    // two requests the page's script makes.
    QByteArray path(const ListServer& server, const QByteArray& name) const
    {
        return '/' + server.token().toLatin1() + '/' + name;
    }
};

void TestPhone::init()
{
    // Comes before the lines below, which use the folder and the settings of this test. The Milk
    // price of 1.99 is what savedLineAppearsOnThePhone later multiplies.
    beginWindowTest();
    m_folder->addPurchase(u"1996-03-01"_s, u"Milk"_s, QVariant(), 2, 1.99, 3.98);
    m_folder->addPurchase(u"1996-03-02"_s, u"Eggs"_s, QVariant(), 1, 1.50, 1.50);
    // Must be set before a phone window opens, or openPhoneWindow stops the whole run.
    Settings::open().setValue(u"Phone/address"_s, u"127.0.0.1"_s);
}

void TestPhone::cleanup()
{
    endWindowTest();
}

PhoneWindow* TestPhone::openPhoneWindow()
{
    trigger(u"mnuShowListOnPhone"_s);
    PhoneWindow* window = m_form->phoneWindow();
    if (!window)
        return nullptr;
    // The user goes back to the main window; the phone window stays open beside it.
    m_form->activateWindow();
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return nullptr;
    if (window->pageUrl().host() != u"127.0.0.1"_s)
        qFatal("the phone window is not on loopback: %s", qPrintable(window->pageUrl().toString()));
    return window;
}

void TestPhone::homeAddressChoice_data()
{
    using HomeAddress::Interface;
    QTest::addColumn<QList<Interface>>("interfaces");
    QTest::addColumn<QString>("chosen");

    // Builds an ordinary running interface by position, so the order of the fields in Interface
    // matters here. The special cases below start from it and change one flag each.
    const auto up = [](const QString& name, const QStringList& addresses) {
        Interface interface {
            name, true, true, false, false, { }
        };
        for (const QString& address : addresses)
            interface.addresses.append(QHostAddress(address));
        return interface;
    };
    Interface loopback = up(u"lo"_s, { u"127.0.0.1"_s, u"::1"_s });
    loopback.loopback = true;
    Interface vpn = up(u"corp0"_s, { u"192.168.50.2"_s });
    vpn.pointToPoint = true;
    Interface down = up(u"eth1"_s, { u"192.168.7.7"_s });
    down.running = false;

    QTest::newRow("home wifi beside loopback")
        << QList { loopback, up(u"wlan0"_s, { u"192.168.1.23"_s, u"fe80::1"_s }) } << u"192.168.1.23"_s;
    // The bridge stands before the real card in the list, so taking the first private address
    // found would fail this row.
    QTest::newRow("container bridge listed first") << QList { loopback, up(u"docker0"_s, { u"172.17.0.1"_s }),
        up(u"eth0"_s, { u"10.0.0.5"_s }) } << u"10.0.0.5"_s;
    QTest::newRow("virtual machine bridge with 192.168") << QList { up(u"virbr0"_s, { u"192.168.122.1"_s }),
        up(u"enp3s0"_s, { u"172.20.1.9"_s }) } << u"172.20.1.9"_s;
    QTest::newRow("192.168 before 10 on the same kind") << QList { up(u"eth0"_s, { u"10.1.2.3"_s }),
        up(u"wlan0"_s, { u"192.168.0.4"_s }) } << u"192.168.0.4"_s;
    // Both addresses sit on one interface, so the choice has to look at single addresses and not
    // just at interfaces.
    QTest::newRow("public address beside a private one")
        << QList { up(u"eth0"_s, { u"203.0.113.9"_s, u"192.168.2.2"_s }) } << u"192.168.2.2"_s;
    QTest::newRow("vpn tunnel and a down interface are passed over")
        << QList { vpn, down, up(u"wlan0"_s, { u"10.9.8.7"_s }) } << u"10.9.8.7"_s;
    // A bridge is ranked last but not excluded; with nothing better it is still chosen.
    QTest::newRow("only a bridge: it is still a private network")
        << QList { loopback, up(u"docker0"_s, { u"172.17.0.1"_s }) } << u"172.17.0.1"_s;
    QTest::newRow("not private at all: no choice")
        << QList { loopback, up(u"eth0"_s, { u"203.0.113.9"_s, u"100.64.0.1"_s, u"169.254.3.3"_s }) }
        << QString();
    QTest::newRow("172.32 is outside 172.16/12") << QList { up(u"eth0"_s, { u"172.32.0.1"_s }) } << QString();
    QTest::newRow("nothing but loopback and IPv6")
        << QList { loopback, up(u"eth0"_s, { u"fd00::5"_s }) } << QString();
}

void TestPhone::homeAddressChoice()
{
    QFETCH(QList<HomeAddress::Interface>, interfaces);
    QFETCH(QString, chosen);
    const auto choice = HomeAddress::choose(interfaces);
    // No choice becomes an empty string, the same as the expected value in the rows without a
    // usable address.
    QCOMPARE(choice ? choice->address.toString() : QString(), chosen);
}

void TestPhone::listFileReadBack()
{
    writeList(listPath());
    // The total differs from the sum of the lines (123469.76) on purpose. When contents gives back
    // 123470.76, it must have read the total line and not added up the entries.
    ShoppingListFile(listPath()).complete(u"123470.76"_s);
    // Lines saved after "List Complete" follow the total line and are items all the same.
    ShoppingListFile(listPath()).append(line(u"Tea"_s, QString(), u"1"_s, u"2.00"_s, u"2.00"_s));
    // Saved with nothing chosen: a line of blanks up to its total, a record of its own.
    ShoppingListFile(listPath()).append(line(QString(), QString(), QString(), QString(), u"0.00"_s));
    // A quantity longer than its room with a blank of its own at Price's column.
    ShoppingListFile(listPath()).append(line(u"Cheese"_s, QString(), u"2 large x"_s, u"4.00"_s, u"8.00"_s));

    // Read through a new object, like the writes above, so what comes back can only stem from the
    // file.
    const ShoppingListFile::Contents contents = ShoppingListFile(listPath()).contents();
    const QList<ListLine> expected { line(u"Milk"_s, QString(), u"2"_s, u"1.99"_s, u"3.98"_s),
        line(u"Coffee"_s, u"Java Gold"_s, u"1"_s, u"6.00"_s, u"6.00"_s, true),
        line(u"Apples"_s, QString(), u"2.5"_s, u"1.20"_s, u"3.00"_s, false, true),
        line(u"Bread"_s, u"Wonder"_s, u"12345678"_s, u"0.01"_s, u"123456.78"_s),
        line(u"Tea"_s, QString(), u"1"_s, u"2.00"_s, u"2.00"_s),
        line(QString(), QString(), QString(), QString(), u"0.00"_s),
        line(u"Cheese"_s, QString(), u"2 large x"_s, u"4.00"_s, u"8.00"_s) };
    QCOMPARE(contents.entries.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const ListLine& got = contents.entries.at(i).fields;
        const ListLine& want = expected.at(i);
        // Compared as string lists so that a failure names the index of the first field that
        // differs.
        QCOMPARE(QStringList({ got.item, got.brand, got.quant, got.price, got.lbs, got.total, got.coupon }),
            QStringList(
                { want.item, want.brand, want.quant, want.price, want.lbs, want.total, want.coupon }));
        // The text is the record as the writer wrote it, the wrapped one over two lines.
        QCOMPARE(contents.entries.at(i).text, ShoppingListFile::lineText(want));
    }
    // Entry 3 is Bread, whose eight-digit quantity wraps the record. Its text must keep the line
    // break, because the comparison with the file's bytes in listLinesAreTheFilesLines builds on
    // it.
    QVERIFY(contents.entries.at(3).text.contains(u"\r\n"_s));
    QCOMPARE(contents.total, u"123470.76"_s);
    // Three lines were saved after the total, so the list no longer counts as complete although
    // complete was called.
    QVERIFY(!contents.complete);
    // A missing file reads as a list without entries.
    QVERIFY(ShoppingListFile(m_folder->filePath(u"missing.txt"_s)).contents().entries.isEmpty());
}

void TestPhone::pageOnlyWithItsToken()
{
    writeList(listPath());
    ListServer server(listPath());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QCOMPARE(server.pageUrl().host(), u"127.0.0.1"_s);
    // At least 128 bits: 32 characters of base64 carry 192.
    QVERIFY(server.token().size() >= 22);
    // The URL-safe alphabet lets the token stand in a path without percent escapes.
    QVERIFY(QRegularExpression(u"^[A-Za-z0-9_-]+$"_s).match(server.token()).hasMatch());
    // A second server for the same list must draw its own token, so the token cannot depend on the
    // path.
    QVERIFY(ListServer(listPath()).token() != server.token());

    const HttpReply page = HttpClient::get(port(server), path(server, ""));
    QCOMPARE(page.status, 200);
    // HttpClient returns early when the connection closes; an answer that kept it open would make
    // each request last until its timeout.
    QVERIFY(page.closed);
    QCOMPARE(page.body, asset(u"index.html"_s));
    QVERIFY(page.headers.value("content-type").startsWith("text/html"));
    QCOMPARE(page.headers.value("referrer-policy"), QByteArray("no-referrer"));
    QVERIFY(page.headers.value("content-security-policy").contains("default-src 'none'"));
    QCOMPARE(HttpClient::get(port(server), path(server, "style.css")).body, asset(u"style.css"_s));
    QCOMPARE(HttpClient::get(port(server), path(server, "script.js")).body, asset(u"script.js"_s));
    // The page needs nothing from elsewhere.
    for (const QString& name : { u"index.html"_s, u"style.css"_s, u"script.js"_s }) {
        QVERIFY(!asset(name).isEmpty());
        // Two slashes also begin a comment in JavaScript, so script.js is exempt from this check.
        // The next one still keeps "http" out of it.
        QVERIFY2(!asset(name).contains("//") || name == u"script.js"_s, qPrintable(name));
        QVERIFY2(!asset(name).contains("http"), qPrintable(name));
    }
    QVERIFY(asset(u"style.css"_s).contains("prefers-color-scheme: dark"));

    QString wrong = server.token();
    // Swaps one character for another that is sure to differ, keeping the length and the alphabet,
    // so the token is wrong by its value alone.
    wrong[5] = wrong.at(5) == u'A' ? u'B' : u'A';
    for (const QByteArray& target : { QByteArray("/"), QByteArray("/list"), QByteArray("/style.css"),
             '/' + wrong.toLatin1() + '/', '/' + wrong.toLatin1() + "/list",
             '/' + server.token().left(server.token().size() - 1).toLatin1() + '/' }) {
        // Six misses in a row must still be 404. The server answers 429 after too many of them
        // (see guessingTheTokenInALoop), so a much longer list of targets could fail here for that
        // reason.
        const HttpReply reply = HttpClient::get(port(server), target);
        QCOMPARE(reply.status, 404);
        // Nothing else: no body, no type, nothing that tells a page is there.
        QVERIFY2(reply.body.isEmpty(), target.constData());
        QVERIFY(!reply.headers.contains("content-type"));
    }
}

void TestPhone::listLinesAreTheFilesLines()
{
    writeList(listPath());
    const QByteArray fileBytes = readBytes(listPath());
    ListServer server(listPath());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const HttpReply reply = HttpClient::get(port(server), path(server, "list"));
    QCOMPARE(reply.status, 200);
    const QJsonObject list = json(reply);

    // The item lines' texts, put back together, are the file's bytes after the heading block.
    QByteArray lines;
    for (const QJsonValue& entry : list.value(u"lines"_s).toArray())
        lines += TextFile::line(entry.toObject().value(u"text"_s).toString());
    // The heading block is the headings line and one more line end.
    const QByteArray heading = TextFile::line(ShoppingListFile::lineText(ListLine::headings())) + "\r\n";
    QCOMPARE(heading + lines, fileBytes);

    const QJsonObject coffee = list.value(u"lines"_s).toArray().at(1).toObject();
    QCOMPARE(coffee.value(u"item"_s).toString(), u"Coffee"_s);
    QCOMPARE(coffee.value(u"brand"_s).toString(), u"Java Gold"_s);
    QCOMPARE(coffee.value(u"quant"_s).toString(), u"1"_s);
    QCOMPARE(coffee.value(u"price"_s).toString(), u"6.00"_s);
    QVERIFY(coffee.value(u"coupon"_s).toBool());
    QVERIFY(list.value(u"lines"_s).toArray().at(2).toObject().value(u"lbs"_s).toBool());
    QCOMPARE(list.value(u"total"_s).toString(), u"123469.76"_s);
    // Nothing is ticked yet, so what is left to buy equals the total: 3.98 + 6.00 + 3.00 +
    // 123456.78 = 123469.76.
    QCOMPARE(list.value(u"left"_s).toString(), u"123469.76"_s);
    // Serving the list must not write to it.
    QCOMPARE(readBytes(listPath()), fileBytes);
}

void TestPhone::ticksReachEveryPhoneAndPage2()
{
    // Page 2 is open before the phone window, so its label has to follow the ticks as they arrive
    // and not just read them when the page loads.
    QVERIFY(openWindow(shoppingPage));
    writeList(listPath());
    const QByteArray fileBytes = readBytes(listPath());
    PhoneWindow* window = openPhoneWindow();
    QVERIFY(window);
    const ListServer& server = window->server();
    auto* bought = child<QLabel>(u"t1PhoneTicks"_s);
    QVERIFY(bought);
    QVERIFY(bought->isHidden());

    // Phone A ticks Coffee and Apples; phone B (another connection, as a reload is) sees both.
    QJsonObject list = json(HttpClient::get(port(server), path(server, "list")));
    QCOMPARE(HttpClient::post(port(server), path(server, "tick"), tickBody(list, 1, true)).status, 200);
    // Uses a key from the list fetched before the first tick: ticking Coffee must not make the key
    // for Apples stale.
    const HttpReply second = HttpClient::post(port(server), path(server, "tick"), tickBody(list, 2, true));
    QCOMPARE(second.status, 200);
    QCOMPARE(ticksOf(json(second)), (QList<bool> { false, true, true, false }));
    // The answer to a tick is the updated list. Coffee (6.00) and Apples (3.00) are off, so
    // 123469.76 - 9.00 = 123460.76 is left.
    QCOMPARE(json(second).value(u"left"_s).toString(), u"123460.76"_s);
    list = json(HttpClient::get(port(server), path(server, "list")));
    QCOMPARE(ticksOf(list), (QList<bool> { false, true, true, false }));

    // Page 2 names them at once.
    QTRY_VERIFY(bought->isVisible());
    QVERIFY2(bought->text().startsWith(u"Bought 2 of 4: Coffee, Apples"_s), qPrintable(bought->text()));
    QVERIFY(bought->toolTip().contains(u"Coffee\nApples"_s));

    // Phone B unticks Apples.
    QCOMPARE(HttpClient::post(port(server), path(server, "tick"), tickBody(list, 2, false)).status, 200);
    QTRY_VERIFY(bought->text().startsWith(u"Bought 1 of 4: Coffee"_s));

    // The list file is as page 2 wrote it; the ticks are beside it.
    QCOMPARE(readBytes(listPath()), fileBytes);
    QVERIFY(QFile::exists(m_folder->filePath(u"Provendo.ticks"_s)));

    // Closed and opened again: a new token, the same ticks.
    const QString firstToken = server.token();
    window->close();
    // The window goes away through the event loop; opening again before that could bring the old
    // one forward with its old token.
    QTRY_VERIFY(!m_form->phoneWindow());
    window = openPhoneWindow();
    QVERIFY(window);
    QVERIFY(window->server().token() != firstToken);
    // Only Coffee is still ticked. The ticks came back from the file beside the list, as the first
    // server is gone.
    QCOMPARE(ticksOf(json(HttpClient::get(port(window->server()), path(window->server(), "list")))),
        (QList<bool> { false, true, false, false }));
}

void TestPhone::staleTickChangesNothing()
{
    writeList(listPath());
    ListServer server(listPath());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QJsonObject list = json(HttpClient::get(port(server), path(server, "list")));

    // The list was started anew on the desk meanwhile: the phone's key is for another line.
    ShoppingListFile(listPath()).begin();
    ShoppingListFile(listPath()).append(line(u"Soap"_s, QString(), u"1"_s, u"3.00"_s, u"3.00"_s));
    ShoppingListFile(listPath()).append(line(u"Rice"_s, QString(), u"1"_s, u"2.00"_s, u"2.00"_s));
    // The key belongs to Coffee, but place 1 now holds Rice. The place exists, so just the key can
    // reveal the mismatch.
    const HttpReply stale = HttpClient::post(port(server), path(server, "tick"), tickBody(list, 1, true));
    QCOMPARE(stale.status, 409);
    // The refusal carries the current list, two lines without ticks, so the phone can show the new
    // state without another request.
    QCOMPARE(ticksOf(json(stale)), (QList<bool> { false, false }));
    QVERIFY(!QFile::exists(m_folder->filePath(u"Provendo.ticks"_s)));

    // A body without a key, one that is not JSON, and places beyond either end of the list. Either
    // refusal will do, but no ticks file may appear.
    for (const QByteArray& body : { QByteArray("{\"line\":0}"), QByteArray("not json"),
             QByteArray("{\"line\":99,\"key\":\"00\",\"ticked\":true}"),
             QByteArray("{\"line\":-1,\"key\":\"00\",\"ticked\":true}") }) {
        const int status = HttpClient::post(port(server), path(server, "tick"), body).status;
        QVERIFY2(status == 400 || status == 409, body.constData());
    }
    QVERIFY(!QFile::exists(m_folder->filePath(u"Provendo.ticks"_s)));
}

void TestPhone::savedLineAppearsOnThePhone()
{
    QVERIFY(openWindow(shoppingPage));
    // Starts an empty list, so the later count of one line comes from the save alone.
    click(u"t0StartNew"_s);
    PhoneWindow* window = openPhoneWindow();
    QVERIFY(window);
    const ListServer& server = window->server();
    // An empty list is still a proper answer with an empty array, not an error.
    QVERIFY(json(HttpClient::get(port(server), path(server, "list"))).value(u"lines"_s).toArray().isEmpty());

    clickListEntry(u"t1SelectItems"_s, u"Milk"_s);
    type(u"t1Quantity"_s, u"3"_s);
    click(u"t1SavetoList"_s);
    // What the page asks for every two seconds has the line now.
    const QJsonArray lines
        = json(HttpClient::get(port(server), path(server, "list"))).value(u"lines"_s).toArray();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).toObject().value(u"item"_s).toString(), u"Milk"_s);
    QCOMPARE(lines.at(0).toObject().value(u"quant"_s).toString(), u"3"_s);
    // The price comes from the purchase that init recorded: 3 x 1.99 = 5.97.
    QCOMPARE(lines.at(0).toObject().value(u"total"_s).toString(), u"5.97"_s);
    // Ties the test to the page: the fetch above stands for this timer, so a renamed function or
    // another interval has to be changed here too.
    QVERIFY(asset(u"script.js"_s).contains("setInterval(refresh, 2000)"));
}

void TestPhone::startNewListForgetsTheTicks()
{
    QVERIFY(openWindow(shoppingPage));
    writeList(listPath());
    PhoneWindow* window = openPhoneWindow();
    QVERIFY(window);
    const ListServer& server = window->server();
    const QJsonObject list = json(HttpClient::get(port(server), path(server, "list")));
    // Ticks Milk at place 0. The line added later has the same text at the same place, so a tick
    // left over from the old list would match it.
    QCOMPARE(HttpClient::post(port(server), path(server, "tick"), tickBody(list, 0, true)).status, 200);
    QTRY_VERIFY(child<QLabel>(u"t1PhoneTicks"_s)->isVisible());

    // The same line again on the new list is not bought yet.
    click(u"t0StartNew"_s);
    click(u"t0StartNew"_s);
    click(u"t0StartNew"_s);
    ShoppingListFile(listPath()).append(line(u"Milk"_s, QString(), u"2"_s, u"1.99"_s, u"3.98"_s));
    // After the third click the old ticks file must be gone; hiding the ticks on screen would not
    // be enough.
    QVERIFY(!QFile::exists(m_folder->filePath(u"Provendo.ticks"_s)));
    QVERIFY(child<QLabel>(u"t1PhoneTicks"_s)->isHidden());
    // A single value also shows that the four old lines are gone.
    QCOMPARE(ticksOf(json(HttpClient::get(port(server), path(server, "list")))), QList<bool> { false });
}

void TestPhone::pathsOutsideThePage_data()
{
    QTest::addColumn<QByteArray>("request");
    // The token is unknown until the server runs, so rows carry a placeholder that
    // pathsOutsideThePage replaces. lower-casing it gives "@token@", which stands for the token in
    // lower case.
    const QByteArray t = "@TOKEN@";
    const auto get
        = [](const QByteArray& target) { return "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n"; };
    // Targets go out as written, since HttpClient does not tidy paths. A browser would resolve the
    // dots before sending, so these rows could not be made with one.
    QTest::newRow("parent folder") << get("/" + t + "/../Provendo2.mdb");
    QTest::newRow("database by name") << get("/" + t + "/Provendo2.mdb");
    QTest::newRow("list file by name") << get("/" + t + "/Provendo.txt");
    QTest::newRow("ticks file by name") << get("/" + t + "/Provendo.ticks");
    QTest::newRow("etc passwd") << get("/" + t + "/../../../../etc/passwd");
    QTest::newRow("escaped dots") << get("/" + t + "/%2e%2e/%2e%2e/etc/passwd");
    QTest::newRow("double slash") << get("/" + t + "//list");
    QTest::newRow("list with a tail") << get("/" + t + "/list/..");
    QTest::newRow("nul byte") << get("/" + t + "/list%00");
    QTest::newRow("resource path") << get("/" + t + "/:/phone/index.html");
    // The page's address ends in a slash; the token alone is not accepted in its place.
    QTest::newRow("token without slash") << get("/" + t);
    QTest::newRow("token in other case") << get("/" + t.toLower() + "/");
    QTest::newRow("absolute form") << get("http://127.0.0.1/" + t + "/list");
    // Written out in full because the get helper fixes the method; the rows below vary the method,
    // the path or the version in the same way.
    QTest::newRow("delete") << QByteArray("DELETE /" + t + "/list HTTP/1.1\r\n\r\n");
    QTest::newRow("post to the page") << QByteArray("POST /" + t + "/ HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
    // tick takes POST, so asking for it with GET is treated like an unknown path.
    QTest::newRow("get the tick") << get("/" + t + "/tick");
    QTest::newRow("head of the page") << QByteArray("HEAD /" + t + "/ HTTP/1.1\r\n\r\n");
    QTest::newRow("no version") << QByteArray("GET /" + t + "/\r\n\r\n");
    // The length is given because the data holds zero bytes; without it the array would end at the
    // first one.
    QTest::newRow("garbage") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15);
}

void TestPhone::pathsOutsideThePage()
{
    QFETCH(QByteArray, request);
    writeList(listPath());
    ListServer server(listPath());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QByteArray token = server.token().toLatin1();
    // The lower-case row needs a token that has upper-case letters.
    if (QTest::currentDataTag() == QByteArray("token in other case") && token == token.toLower())
        token[0] = 'A';
    // replace minds upper and lower case, so each call touches its own placeholder and the order
    // does not matter.
    request.replace("@TOKEN@", token);
    request.replace("@token@", token.toLower());
    const HttpReply reply = HttpClient::send(port(server), request);
    QVERIFY2(reply.status == 404 || reply.status == 400, reply.raw.left(80).constData());
    // A refusal has no body, so it gives no hint whether the path or the token was wrong.
    QVERIFY(reply.body.isEmpty());
    QVERIFY(reply.closed);
    // One refused request must not disturb the next proper one.
    QCOMPARE(HttpClient::get(port(server), path(server, "list")).status, 200);
}

void TestPhone::oversizedRequests()
{
    writeList(listPath());
    ListServer server(listPath());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QByteArray tick = path(server, "tick");

    // A body announced larger than a tick can be is refused before it is read.
    HttpReply reply = HttpClient::send(port(server),
        "POST " + tick + " HTTP/1.1\r\nContent-Length: 1000000000\r\n\r\n" + QByteArray(64 * 1024, 'x'));
    QCOMPARE(reply.status, 413);
    // A body sent whole that is too large: the same.
    const QByteArray big(200 * 1024, 'a');
    QCOMPARE(HttpClient::post(port(server), tick, big).status, 413);
    // A head that never ends.
    reply = HttpClient::send(
        port(server), "GET " + path(server, "") + " HTTP/1.1\r\nX: " + QByteArray(1 << 20, 'h'));
    QVERIFY2(reply.status == 431 || (reply.status == 0 && reply.closed), reply.raw.left(60).constData());
    // A body in chunks, and two lengths.
    QCOMPARE(HttpClient::send(port(server),
                 "POST " + tick + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
                 .status,
        400);
    // Two lengths that disagree leave the end of the body unclear; the request is refused although
    // the first one fits the two bytes sent.
    QCOMPARE(HttpClient::send(port(server),
                 "POST " + tick + " HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}")
                 .status,
        400);
    QCOMPARE(
        HttpClient::send(port(server), "POST " + tick + " HTTP/1.1\r\nContent-Length: -5\r\n\r\n").status,
        400);

    QVERIFY(!QFile::exists(m_folder->filePath(u"Provendo.ticks"_s)));
    QCOMPARE(HttpClient::get(port(server), path(server, "list")).status, 200);
}

void TestPhone::manyConnectionsAndSlowOnes()
{
    writeList(listPath());
    ListServer server(listPath());
    ListServer::Limits limits;
    // Short, so that the half requests are dropped quickly and the test stays well inside its 15
    // seconds. Set before listen, so it holds from the first connection.
    limits.timeoutMs = 600;
    server.setLimits(limits);
    QVERIFY(server.listen(QHostAddress::LocalHost));

    // Far more connections than the bound, each sending half a request and then nothing.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < 300; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, port(server));
        // The lambda keeps the raw pointer because the unique_ptr is moved into the vector
        // afterwards; the socket itself stays where it is. The bytes lack the blank line, so the
        // server keeps waiting for the rest.
        QObject::connect(socket.get(), &QTcpSocket::connected, socket.get(),
            [s = socket.get()] { s->write("GET / HTTP/1.1\r\nHost: x\r\n"); });
        sockets.push_back(std::move(socket));
    }
    // The server holds no more than its bound open at any time, and lets the slow ones go.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(sockets.begin(), sockets.end(),
            [](const auto& s) { return s->state() == QAbstractSocket::UnconnectedState; }),
        15000);
    // The test's own sockets have no parent, so this counts the server's side alone. One socket
    // beyond the bound is tolerated.
    QVERIFY(server.findChildren<QTcpSocket*>().size() <= limits.connections + 1);
    sockets.clear();
    // Waits until the server has deleted its sockets too, since closed ones left behind would add
    // up over time.
    QTRY_COMPARE(server.findChildren<QTcpSocket*>().size(), 0);

    // And still answers.
    QVERIFY(listServedWithin(port(server), path(server, "list"), 10000));
}

void TestPhone::guessingTheTokenInALoop()
{
    writeList(listPath());
    const QByteArray fileBytes = readBytes(listPath());
    const QStringList filesBefore = m_folder->listing();
    ListServer server(listPath());
    QVERIFY(server.listen(QHostAddress::LocalHost));

    QMap<int, int> statuses;
    for (int i = 0; i < 400; ++i) {
        // 24 random bytes give 32 characters without padding, the same form as a real token, so a
        // guess cannot be turned away for its shape. The loop below sets each byte before it is
        // used.
        QByteArray guess(24, Qt::Uninitialized);
        for (char& c : guess)
            c = char(QRandomGenerator::global()->bounded(256));
        const QByteArray token
            = guess.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        const HttpReply reply = HttpClient::get(port(server), '/' + token + "/list");
        // A status not seen before starts at 0, so the counts of the 400 requests add up.
        ++statuses[reply.status];
        QVERIFY(reply.body.isEmpty());
    }
    QCOMPARE(statuses.value(200), 0);
    // The misses are slowed down to a few a second: most of the loop was refused outright.
    QVERIFY2(statuses.value(404) < 100, qPrintable(QString::number(statuses.value(404))));
    QVERIFY(statuses.value(429) > 300);
    // Together with the zero above this rules out other outcomes, such as a dropped connection
    // with status 0.
    QCOMPARE(statuses.value(404) + statuses.value(429), 400);
    QCOMPARE(readBytes(listPath()), fileBytes);
    // Guessing must leave no trace in the data folder, neither a ticks file nor another new one.
    QCOMPARE(m_folder->listing(), filesBefore);

    // The page itself comes back once the guesser's share has refilled.
    QVERIFY(listServedWithin(port(server), path(server, "list"), 10000));
}

void TestPhone::windowShowsAddressAndStopsOnClose()
{
    QVERIFY(openWindow(shoppingPage));
    writeList(listPath());
    // A QPointer turns null when the window is deleted, which the wait after close relies on.
    QPointer<PhoneWindow> window = openPhoneWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    const QUrl url = window->pageUrl();
    QCOMPARE(window->findChild<QLabel*>(u"phoneAddress"_s)->text(), url.toString());
    QVERIFY(window->findChild<QLabel*>(u"phoneNotice"_s)->text().contains(u"while this window is open"_s));
    QVERIFY(window->findChild<QLabel*>(u"phoneNetwork"_s)->text().contains(u"Phone/address"_s));
    QCOMPARE(url.path(), u"/"_s + window->server().token() + u"/"_s);

    // The command again brings the same window forward.
    trigger(u"mnuShowListOnPhone"_s);
    QCOMPARE(m_form->phoneWindow(), window.data());
    // Kept in a variable because the window and its address are gone by the time the port is tried
    // again.
    const quint16 listening = quint16(url.port());
    QCOMPARE(HttpClient::get(listening, url.path().toLatin1()).status, 200);

    window->close();
    // Closing must delete the window and not just hide it, since a hidden one could keep the
    // server running.
    QTRY_VERIFY(window.isNull());
    // Nothing listens there any more.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, listening);
    QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    // A refusal proves that nothing listens on the port; a server that accepted and then closed
    // would give another error.
    QVERIFY(socket.error() == QAbstractSocket::ConnectionRefusedError);
}

void TestPhone::qrCodeDecodesToTheAddress()
{
    const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
    // The decoder is an outside program, so a machine without it skips the test instead of failing
    // it.
    if (zbarimg.isEmpty())
        QSKIP("zbarimg (Debian zbar-tools, installed by ./deps.sh --test) is not installed");
    QVERIFY(openWindow(shoppingPage));
    PhoneWindow* window = openPhoneWindow();
    QVERIFY(window);
    const QPixmap code = window->findChild<QLabel*>(u"phoneQrCode"_s)->pixmap();
    QVERIFY(!code.isNull());
    QTemporaryDir dir;
    const QString image = dir.filePath(u"code.png"_s);
    QVERIFY(code.save(image));
    QProcess process;
    // The order counts: the first -S option turns all code types off and the second turns QR codes
    // back on, so the picture cannot be read as another type. --raw leaves out the type name
    // before the text.
    process.start(zbarimg, { u"--quiet"_s, u"--raw"_s, u"-Sdisable"_s, u"-Sqrcode.enable"_s, image });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // The decoder ends its output with a line break, which trimmed removes before the comparison.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), window->pageUrl().toString());
}

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the generated .moc has
// to be included after it.
QTEST_MAIN(TestPhone)
#include "test_phone.moc"
