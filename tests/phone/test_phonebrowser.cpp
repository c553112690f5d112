// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebDriver.h"
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "app/Translations.h"
#include "data/Settings.h"
#include "phone/ListServer.h"
#include "phone/PhoneWindow.h"
#include "shopping/ListTicks.h"
#include "shopping/ShoppingListFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

ListLine line(const QString& item, const QString& brand, const QString& quant, const QString& price,
    const QString& total, bool coupon = false, bool perPound = false)
{
    // The two flags are stored as text, "Yes" or an empty string. The braces follow the field
    // order of ListLine, so the per-pound mark goes before the total although the flag is passed
    // last.
    return { item, brand, quant, price, perPound ? u"Yes"_s : QString(), total,
        coupon ? u"Yes"_s : QString() };
}

const QString countLines = u"return document.querySelectorAll('#lines li').length;"_s;
const QString tickedBoxes
    = u"return Array.from(document.querySelectorAll('#lines input')).map(function (b) { return b.checked; });"_s;

// A value that is not an array gives an empty list, so a script that returned nothing fails the
// comparison on size instead of passing as "all unticked".
QList<bool> bools(const QJsonValue& value)
{
    QList<bool> result;
    for (const QJsonValue& entry : value.toArray())
        result.append(entry.toBool());
    return result;
}

// With PROVENDO_SCREENSHOTS naming a folder, the page as shown is kept there (the README's pictures).
void keep(const QByteArray& png, const QString& name)
{
    const QString folder = qEnvironmentVariable("PROVENDO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // The folder is not created here, and a picture of the same name is overwritten. If the file
    // cannot be opened, the picture is skipped and the test result stays the same.
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(png);
}

}

// Drives a real browser against the page that the phone window offers, and checks both ends: what
// the browser shows and what the program shows. Each test writes Provendo.txt in the test folder,
// opens the phone window from the menu, loads its address and then polls, because page and program
// follow each other with a delay. QTest runs init() and cleanup() around each test.
class TestPhoneBrowser : public WindowTestCase {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listTickedInABrowserIsKept();
    void pageInTheProgramsLanguage();
};

void TestPhoneBrowser::init()
{
    beginWindowTest();
    // This purchase makes Eggs selectable on the shopping page and gives the price of 1.50 that
    // the later total depends on.
    m_folder->addPurchase(u"1996-03-02"_s, u"Eggs"_s, QVariant(), 1, 1.50, 1.50);
    // Loopback only: the browser runs on this computer.
    Settings::open().setValue(u"Phone/address"_s, u"127.0.0.1"_s);
}

void TestPhoneBrowser::cleanup()
{
    endWindowTest();
    // All tests share one application object, so a German translator left installed would carry
    // over into the next test. The search covers translators that are children of qApp, and
    // findChildren() returns its own list, so deleting them inside the loop is fine.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestPhoneBrowser::listTickedInABrowserIsKept()
{
    // A phone's screen: 390 by 844 CSS pixels.
    WebDriver browser;
    // start() returns an empty string on success and otherwise the reason. QSKIP then leaves the
    // test, so a computer where the browser cannot start reports a skip and not a failure.
    if (const QString why = browser.start(QSize(390, 844)); !why.isEmpty())
        QSKIP(qPrintable(why));

    QVERIFY(openWindow(shoppingPage));
    const QString listPath = m_folder->filePath(u"Provendo.txt"_s);
    ShoppingListFile file(listPath);
    file.begin();
    file.append(line(u"Milk"_s, QString(), u"2"_s, u"1.99"_s, u"3.98"_s));
    file.append(line(u"Coffee"_s, u"Java Gold"_s, u"1"_s, u"6.00"_s, u"6.00"_s, true));
    file.append(line(u"Apples"_s, QString(), u"2.5"_s, u"1.20"_s, u"3.00"_s, false, true));
    file.append(line(u"Peanut butter, crunchy"_s, u"Golden Acres Farm"_s, u"1"_s, u"3.49"_s, u"3.49"_s));

    trigger(u"mnuShowListOnPhone"_s);
    PhoneWindow* window = m_form->phoneWindow();
    QVERIFY(window);
    QCOMPARE(window->pageUrl().host(), u"127.0.0.1"_s);
    // The editing further down happens in the main form, so it is made the active window again
    // after the phone window has opened.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    QVERIFY2(browser.open(window->pageUrl().toString()), qPrintable(browser.lastError()));
    QTRY_COMPARE_WITH_TIMEOUT(browser.run(countLines).toInt(), 4, 20000);
    // innerText is the text as laid out, line breaks included. Each run of white space becomes one
    // space, so the comparison does not depend on how a line wraps.
    const QStringList shown
        = browser
              .run(u"return Array.from(document.querySelectorAll('#lines li'))"
                   ".map(function (e) { return e.innerText.replace(/\\s+/g, ' ').trim(); });"_s)
              .toVariant()
              .toStringList();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(0), u"Milk Qty 2 \u00b7 1.99 each 3.98"_s);
    QCOMPARE(shown.at(1), u"Coffee Coupon Java Gold \u00b7 Qty 1 \u00b7 6.00 each 6.00"_s);
    QCOMPARE(shown.at(2), u"Apples Qty 2.5 \u00b7 1.20 /lb 3.00"_s);
    // 3.98 + 6.00 + 3.00 + 3.49 = 16.47.
    QCOMPARE(browser.run(u"return document.getElementById('total').textContent;"_s).toString(), u"16.47"_s);
    // Nothing wider than the phone, and a tick box a thumb can hit.
    QCOMPARE(browser.run(u"return window.innerWidth;"_s).toInt(), 390);
    QVERIFY(browser.run(u"return document.documentElement.scrollWidth <= window.innerWidth;"_s).toBool());
    // The label is measured, not the box, because a tap anywhere on a label reaches its control.
    QVERIFY(browser.run(u"return document.querySelector('#lines label').getBoundingClientRect().height;"_s)
                .toDouble()
        >= 44);

    // The thumb ticks Coffee.
    QVERIFY2(browser.click(browser.find(u"input[data-place=\"1\"]"_s)), qPrintable(browser.lastError()));
    auto* bought = child<QLabel>(u"t1PhoneTicks"_s);
    // The tick has to travel from the browser to the program, so the label is polled.
    QTRY_VERIFY_WITH_TIMEOUT(bought->isVisible(), 10000);
    QVERIFY2(bought->text().startsWith(u"Bought 1 of 4: Coffee"_s), qPrintable(bought->text()));
    // 16.47 less the 6.00 for Coffee leaves 10.47.
    QTRY_COMPARE(
        browser.run(u"return document.getElementById('left').textContent;"_s).toString(), u"10.47"_s);
    keep(browser.screenshot(), u"phone-page.png"_s);

    // Kept after a reload.
    QVERIFY2(browser.reload(), qPrintable(browser.lastError()));
    QTRY_COMPARE_WITH_TIMEOUT(browser.run(countLines).toInt(), 4, 20000);
    QCOMPARE(bools(browser.run(tickedBoxes)), (QList<bool> { false, true, false, false }));

    // A line saved on page 2 comes to the page by itself within a few seconds.
    clickListEntry(u"t1SelectItems"_s, u"Eggs"_s);
    type(u"t1Quantity"_s, u"12"_s);
    click(u"t1SavetoList"_s);
    QTRY_COMPARE_WITH_TIMEOUT(browser.run(countLines).toInt(), 5, 10000);
    // The new line goes to the end, so Coffee keeps its place and its tick, and Eggs starts
    // unticked.
    QCOMPARE(bools(browser.run(tickedBoxes)), (QList<bool> { false, true, false, false, false }));
    // Twelve Eggs at 1.50 add 18.00 to 16.47.
    QCOMPARE(browser.run(u"return document.getElementById('total').textContent;"_s).toString(), u"34.47"_s);

    // Readable in the dark: the page follows the phone's dark setting.
    QVERIFY2(browser.devTools(u"Emulation.setEmulatedMedia"_s,
                 { { u"features"_s,
                     QJsonArray { QJsonObject {
                         { u"name"_s, u"prefers-color-scheme"_s }, { u"value"_s, u"dark"_s } } } } }),
        qPrintable(browser.lastError()));
    // Computed colours come back in rgb() form, however the style sheet writes them.
    QCOMPARE(browser.run(u"return getComputedStyle(document.body).backgroundColor;"_s).toString(),
        u"rgb(18, 18, 18)"_s);
    const QByteArray dark = browser.screenshot();
    QVERIFY(!QImage::fromData(dark).isNull());
    keep(dark, u"phone-page-dark.png"_s);

    // Closing the window ends it for the browser too.
    window->close();
    // The form is asked again instead of using the old pointer, which may no longer be valid once
    // the window has closed.
    QTRY_VERIFY(!m_form->phoneWindow());
    QVERIFY(browser.reload());
    QTRY_COMPARE_WITH_TIMEOUT(browser.run(countLines).toInt(), 0, 20000);
}

// The program in German: the page's own words in German, the list's lines as they were saved.
void TestPhoneBrowser::pageInTheProgramsLanguage()
{
    WebDriver browser;
    if (const QString why = browser.start(QSize(390, 844)); !why.isEmpty())
        QSKIP(qPrintable(why));
    // The language is installed before any window opens, so that window and page are both built
    // with German texts.
    QCOMPARE(Translations::install(*qApp, QLocale(u"de_DE"_s)), u"de"_s);

    QVERIFY(openWindow(shoppingPage));
    ShoppingListFile file(m_folder->filePath(u"Provendo.txt"_s));
    file.begin();
    file.append(line(u"Milk"_s, QString(), u"2"_s, u"1.99"_s, u"3.98"_s));
    file.append(line(u"Coffee"_s, u"Java Gold"_s, u"1"_s, u"6.00"_s, u"6.00"_s, true));
    file.append(line(u"Apples"_s, QString(), u"2.5"_s, u"1.20"_s, u"3.00"_s, false, true));
    trigger(u"mnuShowListOnPhone"_s);
    PhoneWindow* window = m_form->phoneWindow();
    QVERIFY(window);

    QVERIFY2(browser.open(window->pageUrl().toString()), qPrintable(browser.lastError()));
    QTRY_COMPARE_WITH_TIMEOUT(browser.run(countLines).toInt(), 3, 20000);
    const QStringList shown
        = browser
              .run(u"return Array.from(document.querySelectorAll('#lines li'))"
                   ".map(function (e) { return e.innerText.replace(/\\s+/g, ' ').trim(); });"_s)
              .toVariant()
              .toStringList();
    // Only the page's own words change. Item names and prices stay as saved, so 1.99 keeps its
    // point instead of a German comma.
    QCOMPARE(shown,
        (QStringList { u"Milk Menge 2 \u00b7 1.99 pro Stück 3.98"_s,
            u"Coffee Gutschein Java Gold \u00b7 Menge 1 \u00b7 6.00 pro Stück 6.00"_s,
            u"Apples Menge 2.5 \u00b7 1.20 /Pfd. 3.00"_s }));
    QCOMPARE(browser.run(u"return document.documentElement.lang;"_s).toString(), u"de"_s);
    // Nothing is ticked, so the total and the amount left are the same: 3.98 + 6.00 + 3.00 =
    // 12.98.
    QCOMPARE(browser.run(u"return document.querySelector('footer').innerText.replace(/\\s+/g, ' ').trim();"_s)
                 .toString(),
        u"Summe 12.98 Noch zu kaufen 12.98"_s);
    // Still German when the script speaks: the window closed, the program no longer answers.
    window->close();
    QTRY_VERIFY(!m_form->phoneWindow());
    // There is no reload here: the page already loaded must notice by itself that the program is
    // gone, and must already hold the German sentence, since it can no longer fetch it.
    QTRY_COMPARE_WITH_TIMEOUT(
        browser.run(u"return document.getElementById('status').textContent;"_s).toString(),
        u"Das Programm ist nicht erreichbar."_s, 10000);
}

// The macro creates the one application object that both tests share. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPhoneBrowser)
#include "test_phonebrowser.moc"
