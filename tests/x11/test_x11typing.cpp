// SPDX-License-Identifier: GPL-3.0-or-later
// Names typed into the completing fields of the real program, on a real X display with a window
// manager, key by key as a person types them: what is stored is exactly what was typed or taken.

#include "TestFolder.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

class TestX11Typing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void receiptLineKeepsWhatWasTyped_data();
    void receiptLineKeepsWhatWasTyped();
    void couponKeepsWhatWasTyped_data();
    void couponKeepsWhatWasTyped();
    void keysAfterCommandKeyReachNextField_data();
    void keysAfterCommandKeyReachNextField();
    void shoppingListByKeys();

private:
    void addRows();
    // Starts the program on m_folder and makes its main window the active one.
    bool openProgram();
    // Presses a button's access key and waits as a person would for what it opens (the button itself
    // acts on the key: keysAfterCommandKeyReachNextField types on at once).
    bool pressButton(const QString& accessKey);
    // Plays the keys: a word in angle brackets is a key ("<Escape>"), "<away>" goes to another
    // program's window and comes back; anything else is typed, one key each delayMs.
    bool play(const QStringList& keys, int delayMs);

    XSession m_x;
    std::unique_ptr<TestFolder> m_folder;
    QString m_window;
};

void TestX11Typing::initTestCase()
{
    if (const QString why = m_x.start(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void TestX11Typing::init()
{
    m_folder = std::make_unique<TestFolder>();
    // The names a completion offers: each differs from the typed ones after their first letter.
    m_folder->addPurchase(u"2024-01-05"_s, u"Chips"_s, u"Lays"_s, 1, 2.0, 2.0);
    m_folder->addCoupon(u"Chips"_s, u"Lays"_s, u"VCP"_s, 0.5, u"2099-12-31"_s);
}

void TestX11Typing::cleanup()
{
    m_x.screenshotOnFailure();
    m_x.endPrograms();
    m_folder.reset();
}

void TestX11Typing::addRows()
{
    QTest::addColumn<QStringList>("name");
    QTest::addColumn<QStringList>("maker");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedMaker");

    for (int delay : { 5, 150 })
        QTest::addRow("typed on, %d ms a key", delay)
            << QStringList { u"Cola"_s } << QStringList { u"Lipton"_s } << delay << u"Cola"_s << u"Lipton"_s;
    QTest::newRow("Escape mid-word, typed on")
        << QStringList { u"Ch"_s, u"<Escape>"_s, u"eese"_s }
        << QStringList { u"L"_s, u"<Escape>"_s, u"ipton"_s } << 50 << u"Cheese"_s << u"Lipton"_s;
    QTest::newRow("Backspace through the offered name")
        << QStringList { u"Chip"_s, u"<BackSpace>"_s, u"<BackSpace>"_s, u"<BackSpace>"_s, u"ola"_s }
        << QStringList { u"Lay"_s, u"<BackSpace>"_s, u"<BackSpace>"_s, u"ipton"_s } << 50 << u"Cola"_s
        << u"Lipton"_s;
    QTest::newRow("away to another window mid-word")
        << QStringList { u"Co"_s, u"<away>"_s, u"la"_s } << QStringList { u"Lip"_s, u"<away>"_s, u"ton"_s }
        << 50 << u"Cola"_s << u"Lipton"_s;
    QTest::newRow("offered name taken (Down, Enter)")
        << QStringList { u"ch"_s, u"<Down>"_s, u"<Return>"_s }
        << QStringList { u"l"_s, u"<Down>"_s, u"<Return>"_s } << 50 << u"Chips"_s << u"Lays"_s;
}

bool TestX11Typing::openProgram()
{
    if (!m_x.startProgram(QStringLiteral(PROVENDO_PATH), { u"--folder"_s, m_folder->path() }))
        return false;
    m_window = m_x.waitForWindow(XSession::mainTitle);
    if (m_window.isEmpty())
        return false;
    QTest::qWait(XSession::splashMs + XSession::settleMs);
    return m_x.activate(m_window);
}

bool TestX11Typing::pressButton(const QString& accessKey)
{
    if (!m_x.key({ accessKey }))
        return false;
    QTest::qWait(XSession::settleMs);
    return true;
}

bool TestX11Typing::play(const QStringList& keys, int delayMs)
{
    for (const QString& step : keys) {
        bool done = false;
        if (step == u"<away>"_s) {
            done = !m_x.openOtherWindow().isEmpty() && m_x.activate(m_window);
        } else if (step.startsWith(u'<') && step.endsWith(u'>')) {
            done = m_x.key({ step.mid(1, step.size() - 2) }, delayMs);
        } else {
            done = m_x.type(step, delayMs);
        }
        if (!done) {
            qWarning("could not play %s", qPrintable(step));
            return false;
        }
    }
    return true;
}

void TestX11Typing::receiptLineKeepsWhatWasTyped_data()
{
    addRows();
}

void TestX11Typing::receiptLineKeepsWhatWasTyped()
{
    QFETCH(QStringList, name);
    QFETCH(QStringList, maker);
    QFETCH(int, delayMs);
    QFETCH(QString, storedName);
    QFETCH(QString, storedMaker);
    QVERIFY(openProgram());

    // "Enter Receipt Information" puts today's date in and the caret there; the item comes next.
    QVERIFY(pressButton(u"alt+e"_s) && m_x.key({ u"Tab"_s }));
    QVERIFY(play(name, delayMs));
    QVERIFY(m_x.key({ u"Tab"_s }));
    QVERIFY(play(maker, delayMs));
    // Price, then past "Price Per Pound" to the quantity, and "Update Record".
    QVERIFY(
        m_x.key({ u"Tab"_s }) && m_x.type(u"1.5"_s) && m_x.key({ u"Tab"_s, u"Tab"_s }) && m_x.type(u"2"_s));
    QVERIFY(m_x.key({ u"alt+u"_s }));

    const QString stored = u"SELECT Item, Brand, Quantity, Price FROM Purchase WHERE ID > 1"_s;
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder->rows(stored).isEmpty(), 10000);
    QCOMPARE(m_folder->rows(stored), QStringList { storedName + u'|' + storedMaker + u"|2|1.5"_s });
}

void TestX11Typing::couponKeepsWhatWasTyped_data()
{
    addRows();
}

void TestX11Typing::couponKeepsWhatWasTyped()
{
    QFETCH(QStringList, name);
    QFETCH(QStringList, maker);
    QFETCH(int, delayMs);
    QFETCH(QString, storedName);
    QFETCH(QString, storedMaker);
    QVERIFY(openProgram());

    // Page 3 ("Coupons"), then "Enter Coupons", which puts the caret into the item box.
    QVERIFY(m_x.key({ u"ctrl+Tab"_s, u"ctrl+Tab"_s }));
    // The page's lists are filled as it comes to the front.
    QTest::qWait(XSession::settleMs);
    QVERIFY(pressButton(u"alt+e"_s));
    QVERIFY(play(name, delayMs));
    QVERIFY(m_x.key({ u"Tab"_s }));
    QVERIFY(play(maker, delayMs));
    // Tab on the empty store code gives VCP; then the value and the expiry, and "Update Record".
    QVERIFY(m_x.key({ u"Tab"_s, u"Tab"_s }) && m_x.type(u"0.75"_s) && m_x.key({ u"Tab"_s })
        && m_x.type(u"12/31/2099"_s));
    QVERIFY(m_x.key({ u"alt+u"_s }));

    const QString stored = u"SELECT Item, Manufacturer, Store, Value FROM Coupon WHERE ID > 1"_s;
    QTRY_VERIFY_WITH_TIMEOUT(!m_folder->rows(stored).isEmpty(), 10000);
    QCOMPARE(m_folder->rows(stored), QStringList { storedName + u'|' + storedMaker + u"|VCP|0.75"_s });
}

void TestX11Typing::keysAfterCommandKeyReachNextField_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("command");

    // Each command gives the caret to the item of the next line; the item is typed at once after
    // the command's key, 30 ms a key, as a fast typist goes on.
    QTest::newRow("page 1, Update Record (Alt+U)") << 1 << QStringList { u"alt+u"_s };
    QTest::newRow("page 3, Update Record (Alt+U)") << 3 << QStringList { u"alt+u"_s };
    // Instructions opened over the line typed so far, then closed by its button's access key: the
    // keys after it go back to the item field that had the caret.
    QTest::newRow("page 1, Instructions closed (Alt+C)") << 1 << QStringList { u"<help>"_s, u"alt+c"_s };
    QTest::newRow("page 3, Instructions closed (Alt+C)") << 3 << QStringList { u"<help>"_s, u"alt+c"_s };
    QTest::newRow("page 1, Instructions closed (Enter)") << 1 << QStringList { u"<help>"_s, u"Return"_s };
    QTest::newRow("page 1, Instructions closed (Space)") << 1 << QStringList { u"<help>"_s, u"space"_s };
}

void TestX11Typing::keysAfterCommandKeyReachNextField()
{
    QFETCH(int, page);
    QFETCH(QStringList, command);
    constexpr int fast = 30;
    QVERIFY(openProgram());
    const bool coupons = page == 3;
    if (coupons) {
        QVERIFY(m_x.key({ u"ctrl+Tab"_s, u"ctrl+Tab"_s }));
        QTest::qWait(XSession::settleMs);
    }
    QVERIFY(pressButton(u"alt+e"_s));
    // Page 1 starts on the date; page 3 on the item.
    if (!coupons)
        QVERIFY(m_x.key({ u"Tab"_s }));
    const auto typeRest = [&](const QString& maker) {
        if (coupons)
            return m_x.key({ u"Tab"_s }, fast) && m_x.type(maker, fast)
                && m_x.key({ u"Tab"_s, u"Tab"_s }, fast) && m_x.type(u"0.75"_s, fast)
                && m_x.key({ u"Tab"_s }, fast) && m_x.type(u"12/31/2099"_s, fast);
        return m_x.key({ u"Tab"_s }, fast) && m_x.type(maker, fast) && m_x.key({ u"Tab"_s }, fast)
            && m_x.type(u"1.5"_s, fast) && m_x.key({ u"Tab"_s, u"Tab"_s }, fast) && m_x.type(u"2"_s, fast);
    };

    const bool helpFirst = command.first() == u"<help>"_s;
    if (helpFirst) {
        // The item typed before the dialog; the caret stays in it.
        QVERIFY(m_x.type(u"Bre"_s, fast));
        QVERIFY(pressButton(u"alt+i"_s) && pressButton(u"p"_s));
        QVERIFY(m_x.activeWindow() != m_window);
        QVERIFY(m_x.key(command.mid(1), fast));
        QVERIFY(m_x.type(u"ad"_s, fast));
        QVERIFY(typeRest(u"Acme"_s));
        QVERIFY(m_x.key({ u"alt+u"_s }, fast));
    } else {
        QVERIFY(m_x.type(u"Bread"_s, fast) && typeRest(u"Acme"_s));
        QVERIFY(m_x.key(command, fast));
        QVERIFY(m_x.type(u"Milk"_s, fast) && typeRest(u"Dairy"_s));
        QVERIFY(m_x.key({ u"alt+u"_s }, fast));
    }

    const QString stored = coupons ? u"SELECT Item, Manufacturer FROM Coupon WHERE ID > 1 ORDER BY ID"_s
                                   : u"SELECT Item, Brand FROM Purchase WHERE ID > 1 ORDER BY ID"_s;
    const QStringList expected
        = helpFirst ? QStringList { u"Bread|Acme"_s } : QStringList { u"Bread|Acme"_s, u"Milk|Dairy"_s };
    QTRY_COMPARE_WITH_TIMEOUT(m_folder->rows(stored).size(), expected.size(), 10000);
    QCOMPARE(m_folder->rows(stored), expected);
}

void TestX11Typing::shoppingListByKeys()
{
    constexpr int fast = 30;
    QVERIFY(openProgram());
    QVERIFY(m_x.key({ u"ctrl+Tab"_s }));
    QTest::qWait(XSession::settleMs);
    // Into the item box, then along the page to "Start New List".
    QVERIFY(m_x.key({ u"Tab"_s }));
    QVERIFY(m_x.key(QStringList(11, u"Tab"_s), fast) && m_x.key({ u"space"_s }));
    const QString listFile = QDir(m_folder->path()).filePath(u"Provendo.txt"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(listFile), 10000);
    // Back to the items list, the item and its brand chosen (the caret goes to the quantity), 2 of it, and on
    // to "Save to Provendo List"; the caret then goes to the list total, and from there the keys typed at
    // once go on to the button that now says "List Complete".
    QVERIFY(m_x.key(
        { u"shift+Tab"_s, u"shift+Tab"_s, u"Down"_s, u"Return"_s, u"Tab"_s, u"Down"_s, u"Return"_s }, fast));
    QVERIFY(m_x.type(u"2"_s, fast) && m_x.key({ u"Tab"_s }, fast));
    QVERIFY(m_x.key({ u"space"_s, u"Tab"_s, u"Tab"_s, u"Tab"_s, u"space"_s }, fast));

    const auto listText = [&] {
        QFile file(listFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(listText().contains("Total: "), 10000);
    const QList<QByteArray> lines = listText().split('\n');
    QByteArrayList items;
    for (const QByteArray& line : lines)
        if (line.startsWith("Chips"))
            items << line.simplified();
    // Item, brand, quantity, price, line total, and the coupon on file.
    QCOMPARE(items, QByteArrayList { "Chips Lays 2 2 4.00 Yes" });
    QCOMPARE(lines.at(lines.size() - 2).simplified(), QByteArray("Total: 4.00"));
}

QTEST_GUILESS_MAIN(TestX11Typing)
#include "test_x11typing.moc"
