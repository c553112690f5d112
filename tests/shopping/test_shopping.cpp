// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingPrinter.h"
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "data/RecordSource.h"
#include "pages/ShoppingPage.h"
#include "printing/ListPrinting.h"
#include "printing/QtLinePrinter.h"
#include "shopping/ShoppingListFile.h"
#include "text/NumericText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A line of the list file built from texts placed at their columns, each past the one before.
QByteArray fileLine(const QList<std::pair<int, QByteArray>>& parts)
{
    QByteArray line;
    for (const auto& [column, text] : parts) {
        // An overlap means the expectation itself is built wrong, so the run stops here. A
        // negative pad count would give no blanks at all, and the later columns would shift
        // without a word.
        if (line.size() > column - 1)
            qFatal("expected line overlaps column %d", column);
        // Columns count from 1, so text at column 24 needs 23 bytes before it: "Milk" at column 1
        // gets 19 blanks before the brand. An empty text still pads up to its column.
        line += QByteArray(column - 1 - line.size(), ' ') + text;
    }
    return line + "\r\n";
}

// The titles stand at the same stops that itemLine uses: 4 + 19 puts Brand at column 24, 23 + 5 +
// 17 puts Quant at 46, and Price, Lbs, Total and Coupon follow at 53, 60, 66 and 73. Change a stop
// here and there together.
const QByteArray headingLine
    = "Item" + QByteArray(19, ' ') + "Brand" + QByteArray(17, ' ') + "Quant  Price  Lbs   Total  Coupon\r\n";

// Item, brand, quantity, price, lbs, total, coupon at their stops; item and brand already fitted.
QByteArray itemLine(const QByteArray& item, const QByteArray& brand, const QByteArray& quant,
    const QByteArray& price, const QByteArray& lbs, const QByteArray& total, const QByteArray& coupon)
{
    // An empty field still moves the line to its stop, so a line without a coupon ends in blanks
    // up to byte 72 and is 74 bytes long with its CR LF. The size limit rows in listFileBound_data
    // count on that 74.
    return fileLine({ { 1, item }, { 24, brand }, { 46, quant }, { 53, price }, { 60, lbs }, { 66, total },
        { 73, coupon } });
}

QString runTool(const QString& program, const QStringList& arguments)
{
    // The result is empty when the program cannot be started or takes more than 30 seconds. The
    // exit code and the error output are not looked at, so a caller has to check the text it gets
    // back.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What a printer was given, kept beyond the printer's life (the page destroys its printer).
struct KeptPrint {
    // Outer list: pages; inner list: the lines of a page. These stay empty until the printer is
    // destroyed, as they are filled in its destructor.
    QList<QStringList> pages;
    // One entry per printLine call, running on over the pages, so an index here matches a line on
    // the page only while there is one page.
    QList<bool> busy;
    bool ended = false;
};

// A recording printer that also notes, per line, whether the busy pointer was up.
class KeepingPrinter : public RecordingPrinter {
public:
    // Only a reference is held, so the KeptPrint has to outlive the printer. The tests keep it as
    // a local declared before the printer factory is set.
    explicit KeepingPrinter(KeptPrint& kept)
        : m_kept(kept)
    {
    }
    ~KeepingPrinter() override
    {
        // Copied in the destructor's body, where the base class and its members are still alive. A
        // test therefore sees the outcome only once the printer has been let go, which makes a
        // filled record proof of that too.
        m_kept.pages = pages;
        m_kept.ended = ended;
    }
    void printLine(const QList<ColumnText>& parts) override
    {
        // overrideCursor() gives null while no override is set, hence the test before asking for
        // its shape. The state is noted before the line is passed on, so it is the pointer as it
        // was when the line arrived.
        m_kept.busy << (QApplication::overrideCursor()
            && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        RecordingPrinter::printLine(parts);
    }

private:
    KeptPrint& m_kept;
};

}

// Qt Test runs init() before and cleanup() after each test function and each of its data rows, so
// every case starts from the purchases set up in init() and a newly opened window. A slot named
// with _data supplies the rows for the test of the same name.
class TestShoppingPage : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordSourceIsReadOnlyAndHidden();
    void checkBoxCaptionsFit();
    void itemWithoutBrandsLoadsAtOnce_data();
    void itemWithoutBrandsLoadsAtOnce();
    void oneBrandWaitsForBrandClick();
    void eachBrandLoadsItsOwnLatestPurchase();
    void severalPurchasesOnLatestDateShowFirst();
    void clickOnCurrentEntryLoadsAgain();
    void itemCost_data();
    void itemCost();
    void priceChangeAloneKeepsItemCost();
    void couponQueryMatchesAnyManufacturer();
    void couponQueryBeforeAnyPurchaseClears();
    void typingOnPageNeverReachesPurchase();
    void lookupFindingNoPurchaseShowsNothing();
    void leftoverBrandListFindsNothing();
    void emptyListsDoNothing();

    void startNewListWritesHeadingAndFillsItems();
    void savedLinesExactBytes();
    void runningTotal();
    void saveBeforeStartNewList_data();
    void saveBeforeStartNewList();
    void saveAfterListCompleteFollowsTotal();
    void listGoesOnAfterRestart_data();
    void listGoesOnAfterRestart();
    void unaddableTotalsGoOnFromZero_data();
    void unaddableTotalsGoOnFromZero();
    void oversizedListFileIsNotRead();
    void listFileBound_data();
    void listFileBound();
    void lineEndsOfTheFile_data();
    void lineEndsOfTheFile();
    void unwritableFileKeepsTotal();
    void startNewListFailureKeepsState();

    void printCancelledPrintsNothing();
    void printWithTitleBlock();
    void printWithoutListFile();
    void printerFailure();
    void printToPdf();

private:
    MainForm& form() { return *m_form; }
    const QList<MessageRecorder::Box>& boxes() const { return m_messages->boxes(); }
    // Looked up by name at each call rather than kept, because a restart replaces the form and its
    // widgets with it. A pointer taken before a restart must not be used after it.
    QListWidget* items() { return child<QListWidget>(u"t1SelectItems"_s); }
    QListWidget* brands() { return child<QListWidget>(u"t1SelectBrand"_s); }
    QCheckBox* box(const QString& name) { return child<QCheckBox>(name); }
    QByteArray listFile() const;
    // The helpers without a result check with QVERIFY and QCOMPARE, which return only from the
    // function they stand in. After a failure there the calling test runs on, already marked as
    // failed, so the first message reported is the one to read.
    void writeListFile(const QByteArray& bytes) const;
    // Gives the outcome back instead of checking it here, so that the QVERIFY around the call ends
    // the test itself when an entry is missing or the click goes astray.
    bool clickEntry(QListWidget* list, const QString& text);
    QStringList entries(QListWidget* list) const;
    void startNewList();
    void typeQuantity(const QString& text);
    void printList() { trigger(u"mnuPrintList"_s); }
    void restartOnPage2();
};

void TestShoppingPage::init()
{
    beginWindowTest(std::nullopt);
    TestFolder& f = *m_folder;
    // Milk: never under a brand, one row NULL, one empty.
    f.addPurchase(u"2024-03-01"_s, u"Milk"_s, QVariant(), 1, 2.49, 2.49);
    // The later date wins, so Milk loads as 2 at 1.99, cost 3.98. Many tests below count on these
    // figures.
    f.addPurchase(u"2024-03-04"_s, u"Milk"_s, u""_s, 2, 1.99, 3.98);
    // Bread: one brand, and a later purchase without brand that the brand list cannot reach.
    f.addPurchase(u"2024-03-02"_s, u"Bread"_s, u"Wonder"_s, 1, 2.25, 2.25);
    // Its figures are unlike Wonder's 1 at 2.25, so loading this row by mistake would show at once
    // as quantity 5 or price 9.
    f.addPurchase(u"2024-03-06"_s, u"Bread"_s, QVariant(), 5, 9.0, 45.0);
    // Coffee: brand A on 3 March, brand B on 1 and 5 March.
    f.addPurchase(u"2024-03-01"_s, u"Coffee"_s, u"B"_s, 3, 6.0, 18.0);
    f.addPurchase(u"2024-03-03"_s, u"Coffee"_s, u"A"_s, 1, 4.0, 4.0);
    // B's latest purchase is the latest of the item, A's is not. A lookup that took the item's
    // last date without regard to brand would find nothing for A, or B's figures.
    f.addPurchase(u"2024-03-05"_s, u"Coffee"_s, u"B"_s, 2, 5.5, 11.0);
    // Apples: two rows on the latest date, priced per pound.
    f.addPurchase(u"2024-03-05"_s, u"Apples"_s, QVariant(), 2.5, 1.2, 3.0, true);
    f.addPurchase(u"2024-03-05"_s, u"Apples"_s, QVariant(), 1, 1.1, 1.1, true);
    // Older than the two rows above and priced differently: it must not be among the rows found
    // for Apples, of which a test expects exactly 2.
    f.addPurchase(u"2024-02-20"_s, u"Apples"_s, QVariant(), 4, 0.9, 3.6, true);
    f.addPurchase(u"2024-03-05"_s, u"Eggs"_s, QVariant(), 1, 1.5, 1.5);

    // The purchases have to be in place before this, because the item list is filled when the page
    // comes to the front.
    QVERIFY(openWindow(shoppingPage));
    QVERIFY(child<QAction>(u"mnuPrintList"_s)->isEnabled());
}

void TestShoppingPage::cleanup()
{
    endWindowTest();
}

QByteArray TestShoppingPage::listFile() const
{
    QFile file(m_folder->filePath(u"Provendo.txt"_s));
    // A missing file reads as this marker and not as empty, so a comparison can tell "no file"
    // from "a file with nothing in it". A folder standing in the file's place gives the marker as
    // well.
    if (!file.open(QIODevice::ReadOnly))
        return "<no file>";
    return file.readAll();
}

void TestShoppingPage::writeListFile(const QByteArray& bytes) const
{
    QFile file(m_folder->filePath(u"Provendo.txt"_s));
    // Opened without the text flag, so CR and LF reach the disk exactly as given on all platforms.
    // The line end tests need that.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool TestShoppingPage::clickEntry(QListWidget* list, const QString& entry)
{
    // The match is exact, letter case included. No match and two matches both count as failure, so
    // a duplicate entry in a list is caught here too.
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    if (found.size() != 1)
        return false;
    // The item's rectangle is in viewport coordinates. For an entry scrolled out of sight it lies
    // outside the viewport, and the click would miss it.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    return list->currentItem() == found.first();
}

QStringList TestShoppingPage::entries(QListWidget* list) const
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

void TestShoppingPage::startNewList()
{
    // One button both starts and completes a list, and its caption tells which comes next. Checked
    // first, because on an open list the same click would write the total and close it.
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
    click(u"t0StartNew"_s);
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"List Complete"_s);
}

void TestShoppingPage::typeQuantity(const QString& typed)
{
    QLineEdit* quantity = field(u"t1Quantity"_s);
    quantity->setFocus();
    quantity->selectAll();
    // The selection is deleted by a key of its own, because an empty text sends no keys at all and
    // the old quantity would stay. The "empty" row of itemCost relies on this.
    QTest::keyClick(quantity, Qt::Key_Backspace);
    QTest::keyClicks(quantity, typed);
    QCOMPARE(quantity->text(), typed);
}

void TestShoppingPage::recordSourceIsReadOnlyAndHidden()
{
    auto* source = child<RecordSource>(u"t1SelectedDataItems"_s);
    QVERIFY(source);
    QVERIFY(source->isReadOnly());
    QVERIFY(source->isEnabled());
    QVERIFY(!source->isVisible());
    // Checked again after a lookup, as loading an item fills the record source and could bring it
    // into view.
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    QVERIFY(!source->isVisible());
    auto* navigator = child<QWidget>(u"t1SelectedDataItems"_s);
    QVERIFY(navigator);
    QVERIFY(!navigator->isVisible());
}

void TestShoppingPage::checkBoxCaptionsFit()
{
    for (const QString& name : { u"t1Perpound"_s, u"t1HaveCoupon"_s }) {
        QCheckBox* check = box(name);
        // The size hint is the width that the caption needs in its current font. A narrower box
        // would cut the caption off.
        QVERIFY2(check->sizeHint().width() <= check->width(), qPrintable(name));
        QCOMPARE(check->font().family(), form().font().family());
    }
}

void TestShoppingPage::itemWithoutBrandsLoadsAtOnce_data()
{
    QTest::addColumn<QVariant>("manufacturer");
    QTest::addColumn<bool>("ticked");
    // NULL and the empty text both stand for "no manufacturer" and match an item bought without a
    // brand. A coupon that names a maker does not, so the third row stays unticked.
    QTest::newRow("coupon without manufacturer") << QVariant() << true;
    QTest::newRow("coupon with empty manufacturer") << QVariant(u""_s) << true;
    QTest::newRow("coupon of a maker only") << QVariant(u"Dairy Co"_s) << false;
}

void TestShoppingPage::itemWithoutBrandsLoadsAtOnce()
{
    QFETCH(QVariant, manufacturer);
    QFETCH(bool, ticked);
    // Added while the window is already open, so the tick can only come from a lookup made after
    // this. The lower-case "milk" also has to match the item Milk.
    m_folder->addCoupon(u"milk"_s, manufacturer, u"VCP"_s, 0.5, u"2030-01-01"_s);

    startNewList();
    QCOMPARE(entries(items()), (QStringList { u"Apples"_s, u"Bread"_s, u"Coffee"_s, u"Eggs"_s, u"Milk"_s }));
    QVERIFY(clickEntry(items(), u"Milk"_s));
    QCOMPARE(brands()->count(), 0);
    QCOMPARE(text(u"t1ItemName"_s), u"Milk"_s);
    QCOMPARE(text(u"t1Quantity"_s), u"2"_s);
    QCOMPARE(text(u"t1ItemPrice"_s), u"1.99"_s);
    QVERIFY(!box(u"t1Perpound"_s)->isChecked());
    QCOMPARE(text(u"t1TotalItemCost"_s), u"3.98"_s);
    QCOMPARE(box(u"t1HaveCoupon"_s)->isChecked(), ticked);
    // Ready for the user to overtype the quantity.
    QTRY_VERIFY(field(u"t1Quantity"_s)->hasFocus());
    QCOMPARE(field(u"t1Quantity"_s)->selectedText(), u"2"_s);
    QVERIFY(boxes().isEmpty());
}

void TestShoppingPage::oneBrandWaitsForBrandClick()
{
    m_folder->addCoupon(u"Bread"_s, u"Wonder"_s, u"VCP"_s, 0.25, u"2030-01-01"_s);
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    // Ticked by hand so that the check further down has something to see cleared. Choosing Bread
    // clears the tick at once, while Milk's name and quantity stay until a brand is chosen.
    box(u"t1HaveCoupon"_s)->setChecked(true);

    QVERIFY(clickEntry(items(), u"Bread"_s));
    // The unbranded purchase is not listed; nothing is loaded until a brand is chosen.
    QCOMPARE(entries(brands()), QStringList { u"Wonder"_s });
    QCOMPARE(brands()->currentRow(), -1);
    QCOMPARE(text(u"t1ItemName"_s), u"Milk"_s);
    QCOMPARE(text(u"t1Quantity"_s), u"2"_s);
    QVERIFY(!box(u"t1HaveCoupon"_s)->isChecked());

    QVERIFY(clickEntry(brands(), u"Wonder"_s));
    QCOMPARE(text(u"t1ItemName"_s), u"Bread"_s);
    QCOMPARE(text(u"t1Quantity"_s), u"1"_s);
    QCOMPARE(text(u"t1ItemPrice"_s), u"2.25"_s);
    QCOMPARE(text(u"t1TotalItemCost"_s), u"2.25"_s);
    QVERIFY(box(u"t1HaveCoupon"_s)->isChecked());
}

void TestShoppingPage::eachBrandLoadsItsOwnLatestPurchase()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Coffee"_s));
    // B was added first and bought first, yet A leads: the brands are sorted by name, not by
    // purchase.
    QCOMPARE(entries(brands()), (QStringList { u"A"_s, u"B"_s }));

    QVERIFY(clickEntry(brands(), u"A"_s));
    QCOMPARE(text(u"t1Quantity"_s), u"1"_s);
    QCOMPARE(text(u"t1ItemPrice"_s), u"4"_s);
    // The price is shown as short as it goes, "4", the cost with two decimals, "4.00".
    QCOMPARE(text(u"t1TotalItemCost"_s), u"4.00"_s);

    QVERIFY(clickEntry(brands(), u"B"_s));
    QCOMPARE(text(u"t1Quantity"_s), u"2"_s);
    QCOMPARE(text(u"t1ItemPrice"_s), u"5.5"_s);
    QCOMPARE(text(u"t1TotalItemCost"_s), u"11.00"_s);

    // By keys: the arrow moves, Enter chooses.
    brands()->setFocus();
    // B is the current entry after the click above, so one step up reaches A. Moving alone loads
    // nothing: the price stays B's 5.5 until Return.
    QTest::keyClick(brands(), Qt::Key_Up);
    QCOMPARE(brands()->currentItem()->text(), u"A"_s);
    QCOMPARE(text(u"t1ItemPrice"_s), u"5.5"_s);
    QTest::keyClick(brands(), Qt::Key_Return);
    QCOMPARE(text(u"t1ItemPrice"_s), u"4"_s);
}

void TestShoppingPage::severalPurchasesOnLatestDateShowFirst()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Apples"_s));
    auto* source = child<RecordSource>(u"t1SelectedDataItems"_s);
    // Both rows of 5 March are held and the February one is not. The fields show the row that was
    // added first, 2.5 at 1.2.
    QCOMPARE(source->rowCount(), 2);
    QCOMPARE(text(u"t1Quantity"_s), u"2.5"_s);
    QCOMPARE(text(u"t1ItemPrice"_s), u"1.2"_s);
    QVERIFY(box(u"t1Perpound"_s)->isChecked());
    // Weight times price per pound.
    QCOMPARE(text(u"t1TotalItemCost"_s), u"3.00"_s);
}

void TestShoppingPage::clickOnCurrentEntryLoadsAgain()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    typeQuantity(u"9"_s);
    QCOMPARE(text(u"t1TotalItemCost"_s), u"17.91"_s);
    // Milk is already the current entry, so Qt sends no change of current item for this click. The
    // page has to react to the click itself to put back the stored 2 in place of the typed 9 (9 x
    // 1.99 = 17.91).
    QVERIFY(clickEntry(items(), u"Milk"_s));
    QCOMPARE(text(u"t1Quantity"_s), u"2"_s);
    QCOMPARE(text(u"t1TotalItemCost"_s), u"3.98"_s);
}

void TestShoppingPage::itemCost_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("cost");
    // The number at the start of the text counts and the rest is ignored: "2 lb" is 2 x 1.99 =
    // 3.98, while "lb 2" has no number at its start and counts as 0. Half of 1.99 is 0.995, a half
    // cent that has to round up to 1.00.
    QTest::newRow("3 x 1.99") << u"3"_s << u"5.97"_s;
    QTest::newRow("empty") << QString() << u"0.00"_s;
    QTest::newRow("2 lb") << u"2 lb"_s << u"3.98"_s;
    QTest::newRow("begins with a letter") << u"lb 2"_s << u"0.00"_s;
    QTest::newRow("half") << u"0.5"_s << u"1.00"_s;
}

void TestShoppingPage::itemCost()
{
    QFETCH(QString, quantity);
    QFETCH(QString, cost);
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    typeQuantity(quantity);
    QCOMPARE(text(u"t1TotalItemCost"_s), cost);
}

void TestShoppingPage::priceChangeAloneKeepsItemCost()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    QLineEdit* price = field(u"t1ItemPrice"_s);
    price->setFocus();
    price->selectAll();
    QTest::keyClicks(price, u"10"_s);
    // The cost follows the quantity, not the price: it stays at 2 x 1.99 although the price now
    // reads 10. The next change of quantity takes up the new price, 3 x 10 = 30.00.
    QCOMPARE(text(u"t1TotalItemCost"_s), u"3.98"_s);
    typeQuantity(u"3"_s);
    QCOMPARE(text(u"t1TotalItemCost"_s), u"30.00"_s);
}

void TestShoppingPage::couponQueryMatchesAnyManufacturer()
{
    m_folder->addCoupon(u"Coffee"_s, u"Other Roasters"_s, u"VCP"_s, 1.0, u"2030-01-01"_s);
    startNewList();
    QVERIFY(clickEntry(items(), u"Coffee"_s));
    QVERIFY(clickEntry(brands(), u"A"_s));
    QVERIFY(!box(u"t1HaveCoupon"_s)->isChecked());
    // The button asks by item alone, so another maker's coupon ticks the box that the automatic
    // check had just left empty for brand A.
    click(u"t1QueryforCoupon"_s);
    QVERIFY(box(u"t1HaveCoupon"_s)->isChecked());

    // The automatic check wants the brand, in any letter case.
    m_folder->addCoupon(u"COFFEE"_s, u"b"_s, u"VCP"_s, 1.0, u"2030-01-01"_s);
    QVERIFY(clickEntry(brands(), u"B"_s));
    QVERIFY(box(u"t1HaveCoupon"_s)->isChecked());
    // By now two Coffee coupons exist, one of Other Roasters and one of b. Neither is A's, so the
    // automatic check clears the tick again.
    QVERIFY(clickEntry(brands(), u"A"_s));
    QVERIFY(!box(u"t1HaveCoupon"_s)->isChecked());
    QVERIFY(boxes().isEmpty());
}

void TestShoppingPage::couponQueryBeforeAnyPurchaseClears()
{
    m_folder->addCoupon(u"Milk"_s, QVariant(), u"VCP"_s, 1.0, u"2030-01-01"_s);
    box(u"t1HaveCoupon"_s)->setChecked(true);
    // The item name is still empty here. The query looks for a coupon of that empty name, does not
    // find Milk's, and clears the tick set by hand.
    click(u"t1QueryforCoupon"_s);
    QVERIFY(!box(u"t1HaveCoupon"_s)->isChecked());
    // A coupon with an empty item does match the empty item name.
    m_folder->addCoupon(u""_s, QVariant(), u"VCP"_s, 1.0, u"2030-01-01"_s);
    click(u"t1QueryforCoupon"_s);
    QVERIFY(box(u"t1HaveCoupon"_s)->isChecked());
}

void TestShoppingPage::typingOnPageNeverReachesPurchase()
{
    // Taken before the first click and compared at the end. In between the test types into fields,
    // moves on to other records, saves and completes the list, which are the moments when an edit
    // might be written back to its purchase.
    const QString before = m_folder->digest();
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    typeQuantity(u"99"_s);
    QTest::keyClicks(field(u"t1ItemPrice"_s), u"7"_s);
    QTest::keyClicks(field(u"t1ItemName"_s), u"X"_s);
    box(u"t1Perpound"_s)->click();
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    typeQuantity(u"abc"_s);
    QVERIFY(clickEntry(items(), u"Coffee"_s));
    QVERIFY(clickEntry(brands(), u"A"_s));
    typeQuantity(u"12"_s);
    QVERIFY(clickEntry(brands(), u"B"_s));
    click(u"t1SavetoList"_s);
    click(u"t0StartNew"_s);
    QCOMPARE(m_folder->digest(), before);
    QVERIFY(boxes().isEmpty());
}

void TestShoppingPage::lookupFindingNoPurchaseShowsNothing()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    // Renamed on page 1 after the list was filled.
    m_folder->exec(u"UPDATE Purchase SET Item = 'Milk 2%' WHERE Item = 'Milk'"_s);
    // The entry is still listed though no purchase of that name is left. The fields must go empty
    // and the cost to 0.00 without a message, instead of keeping the figures of Eggs.
    QVERIFY(clickEntry(items(), u"Milk"_s));
    QCOMPARE(text(u"t1ItemName"_s), QString());
    QCOMPARE(text(u"t1Quantity"_s), QString());
    QCOMPARE(text(u"t1ItemPrice"_s), QString());
    QCOMPARE(text(u"t1TotalItemCost"_s), u"0.00"_s);
    QVERIFY(!box(u"t1HaveCoupon"_s)->isChecked());
    QVERIFY(boxes().isEmpty());

    // The page goes on working.
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    QCOMPARE(text(u"t1ItemName"_s), u"Eggs"_s);
    QCOMPARE(text(u"t1TotalItemCost"_s), u"1.50"_s);
}

void TestShoppingPage::leftoverBrandListFindsNothing()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Coffee"_s));
    QVERIFY(clickEntry(brands(), u"A"_s));
    // Completes the list. The start that follows fills the item list anew, which drops its
    // selection, but leaves the brand list and the fields as they were.
    click(u"t0StartNew"_s);
    startNewList();
    // The brand list is Coffee's still, but no item is selected any more.
    QCOMPARE(entries(brands()), (QStringList { u"A"_s, u"B"_s }));
    QCOMPARE(text(u"t1ItemName"_s), u"Coffee"_s);
    QVERIFY(clickEntry(brands(), u"B"_s));
    QCOMPARE(text(u"t1ItemName"_s), QString());
    QCOMPARE(text(u"t1TotalItemCost"_s), u"0.00"_s);
    QVERIFY(boxes().isEmpty());
}

void TestShoppingPage::emptyListsDoNothing()
{
    // The item list was filled when the page came to the front; the rule is that of an empty list.
    items()->clear();
    box(u"t1HaveCoupon"_s)->setChecked(true);
    QTest::mouseClick(items()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(brands()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    // A lookup would have cleared this tick and set the cost to 0.00. Both are unchanged, so the
    // clicks on empty lists started none.
    QVERIFY(box(u"t1HaveCoupon"_s)->isChecked());
    QCOMPARE(text(u"t1TotalItemCost"_s), QString());
}

void TestShoppingPage::startNewListWritesHeadingAndFillsItems()
{
    writeListFile("an earlier list\r\n");
    // Gives the start something to clear: the total must end up empty, not at 0.00 and not at the
    // 12.00 of an earlier list.
    field(u"t1TotalListCost"_s)->setText(u"12.00"_s);
    m_folder->addPurchase(u"2024-03-07"_s, QVariant(), u"NoName"_s, 1, 1.0, 1.0);
    m_folder->addPurchase(u"2024-03-07"_s, u"milk"_s, QVariant(), 1, 1.0, 1.0);
    startNewList();
    QCOMPARE(listFile(), headingLine + "\r\n");
    QCOMPARE(headingLine.size(), 80);
    // One entry per item whatever its letter case; a purchase without item has none.
    QCOMPARE(entries(items()), (QStringList { u"Apples"_s, u"Bread"_s, u"Coffee"_s, u"Eggs"_s, u"Milk"_s }));
    QCOMPARE(text(u"t1TotalListCost"_s), QString());
}

void TestShoppingPage::savedLinesExactBytes()
{
    m_folder->addPurchase(u"2024-03-05"_s, u"Jalape\u00f1o peppers, extra hot"_s, u"Se\u00f1or \u03a9"_s,
        12.5, 0.8, 10.0, true);
    m_folder->addCoupon(
        u"Jalape\u00f1o peppers, extra hot"_s, u"Se\u00f1or \u03a9"_s, u"VCP"_s, 0.5, u"2030-01-01"_s);
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    click(u"t1SavetoList"_s);

    QVERIFY(clickEntry(items(), u"Jalape\u00f1o peppers, extra hot"_s));
    QVERIFY(clickEntry(brands(), u"Se\u00f1or \u03a9"_s));
    QVERIFY(box(u"t1HaveCoupon"_s)->isChecked());
    // An 8-character quantity pushes the rest of the line onto the next.
    typeQuantity(u"12.5 lbs"_s);
    click(u"t1SavetoList"_s);
    click(u"t0StartNew"_s);

    // "12.5 lbs" starts at column 46 and fills column 53, where the price belongs, so the price
    // begins a new line at its own stop. Completing adds three empty lines and then the total,
    // 3.98 + 12.5 x 0.8 = 13.98.
    const QByteArray expected = headingLine + "\r\n" + itemLine("Milk", "", "2", "1.99", "", "3.98", "")
        + fileLine({ { 1, "Jalape\xf1o peppers, extr" }, { 24, "Se\xf1or ?" }, { 46, "12.5 lbs" } })
        + fileLine({ { 53, "0.8" }, { 60, "Yes" }, { 66, "10.00" }, { 73, "Yes" } }) + "\r\n\r\n\r\n"
        + fileLine({ { 1, "Total: " }, { 66, "13.98" } });
    QCOMPARE(listFile(), expected);
    QCOMPARE(itemLine("Milk", "", "2", "1.99", "", "3.98", "").size(), 72 + 2);
}

void TestShoppingPage::runningTotal()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    QCOMPARE(text(u"t1TotalItemCost"_s), u"3.98"_s);
    click(u"t1SavetoList"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), u"3.98"_s);
    // QTRY_VERIFY goes on handling events until the focus is there, so the check holds whether the
    // page moves it during the click or after.
    QTRY_VERIFY(field(u"t1TotalListCost"_s)->hasFocus());

    QVERIFY(clickEntry(items(), u"Eggs"_s));
    QCOMPARE(text(u"t1TotalItemCost"_s), u"1.50"_s);
    click(u"t1SavetoList"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), u"5.48"_s);

    click(u"t0StartNew"_s);
    QVERIFY(listFile().endsWith(fileLine({ { 1, "Total: " }, { 66, "5.48" } })));
    // Completing the list leaves the total on show. The next start is what clears it.
    QCOMPARE(text(u"t1TotalListCost"_s), u"5.48"_s);
    startNewList();
    QCOMPARE(text(u"t1TotalListCost"_s), QString());
}

void TestShoppingPage::saveBeforeStartNewList_data()
{
    QTest::addColumn<QByteArray>("earlier");
    QTest::newRow("earlier file") << QByteArray("Item from an earlier run\r\n");
    QTest::newRow("no file") << QByteArray();
}

void TestShoppingPage::saveBeforeStartNewList()
{
    QFETCH(QByteArray, earlier);
    if (!earlier.isEmpty())
        writeListFile(earlier);
    // Nothing shown yet: the line holds only blanks up to the coupon column.
    click(u"t1SavetoList"_s);
    // A save needs no started list: it appends to whatever is there, or creates the file. The
    // empty fields still pad to the coupon column, hence 72 blanks, and the caption stays as it
    // was.
    QCOMPARE(listFile(), earlier + QByteArray(72, ' ') + "\r\n");
    QCOMPARE(text(u"t1TotalListCost"_s), u"0.00"_s);
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
}

void TestShoppingPage::saveAfterListCompleteFollowsTotal()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    click(u"t1SavetoList"_s);
    click(u"t0StartNew"_s);
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
    click(u"t1SavetoList"_s);
    const QByteArray eggs = itemLine("Eggs", "", "1", "1.5", "", "1.50", "");
    // The line saved after completion lands below the total line. That total still says 1.50,
    // while the running total on the page goes on to 1.50 + 1.50 = 3.00.
    QCOMPARE(listFile(),
        headingLine + "\r\n" + eggs + "\r\n\r\n\r\n" + fileLine({ { 1, "Total: " }, { 66, "1.50" } }) + eggs);
    QCOMPARE(text(u"t1TotalListCost"_s), u"3.00"_s);
    startNewList();
    QCOMPARE(listFile(), headingLine + "\r\n");
}

void TestShoppingPage::listGoesOnAfterRestart_data()
{
    QTest::addColumn<bool>("completed");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("unfinished list") << false << false;
    // The quantity used for this row has 18 characters and runs from column 46 to 63, so the price
    // and the fields after it go to a second line. Reading the list back must still find that
    // item's total.
    QTest::newRow("unfinished, a line wrapped past its columns") << false << true;
    QTest::newRow("completed list") << true << false;
}

void TestShoppingPage::listGoesOnAfterRestart()
{
    QFETCH(bool, completed);
    QFETCH(bool, wrapped);
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    if (wrapped)
        field(u"t1Quantity"_s)->setText(u"2 gallons, skimmed"_s); // past the Price column: a second line
    click(u"t1SavetoList"_s);
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    click(u"t1SavetoList"_s);
    const QString total = text(u"t1TotalListCost"_s);
    if (completed)
        click(u"t0StartNew"_s);
    const QByteArray before = listFile();

    // The program ends and starts again on the same folder.
    m_form.reset();
    // The new form has the folder alone to go by, so whatever it shows of the list was read back
    // from the file. The old form is gone before the new one opens.
    QVERIFY(WindowTest::openMainForm(m_form, *m_folder));
    // Opening the program does not fill the list yet; bringing the page to the front does.
    QCOMPARE(items()->count(), 0);
    child<QTabWidget>(u"SSTab1"_s)->setCurrentIndex(1);
    // Listed from the history; the file is not touched by that.
    QCOMPARE(entries(items()), (QStringList { u"Apples"_s, u"Bread"_s, u"Coffee"_s, u"Eggs"_s, u"Milk"_s }));
    QCOMPARE(listFile(), before);
    QVERIFY(boxes().isEmpty());
    // A file that ends in its total line is a finished list, so there is nothing to go on with:
    // the button offers a new list and the total is empty.
    if (completed) {
        QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
        QCOMPARE(text(u"t1TotalListCost"_s), QString());
        return;
    }
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"List Complete"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), total);

    // Saving goes on with the list, and completing it totals every line.
    QVERIFY(clickEntry(items(), u"Apples"_s));
    click(u"t1SavetoList"_s);
    const QString newTotal = text(u"t1TotalListCost"_s);
    // The new total must build on the one read from the file. In the row without wrapping that is
    // 3.98 + 1.50 = 5.48, and Apples at 3.00 makes 8.48.
    QCOMPARE(newTotal,
        NumericText::fixed(NumericText::valueOf(total) + NumericText::valueOf(text(u"t1TotalItemCost"_s))));
    click(u"t0StartNew"_s);
    // What was saved before the restart has to stay byte for byte. New lines are only added behind
    // it.
    QVERIFY(listFile().startsWith(before));
    QVERIFY(listFile().endsWith(fileLine({ { 1, "Total: " }, { 66, newTotal.toLatin1() } })));
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
}

void TestShoppingPage::restartOnPage2()
{
    // Destroys the form and its widgets before the new one opens, as a real restart would.
    // Messages about the list file are expected once this is done, so callers look at boxes()
    // next.
    m_form.reset();
    QVERIFY(WindowTest::openMainForm(m_form, *m_folder));
    child<QTabWidget>(u"SSTab1"_s)->setCurrentIndex(1);
}

void TestShoppingPage::unaddableTotalsGoOnFromZero_data()
{
    QTest::addColumn<QByteArrayList>("totals");
    QTest::addColumn<int>("line");
    // Each one finite, their sum not: it used to show as 0.00 with no word said. The first such
    // line is named.
    QTest::newRow("sum past a double") << QByteArrayList { "1.50", "1e308", "1e308" } << 4;
    QTest::newRow("sum past whole cents") << QByteArrayList { "9e12", "9e12" } << 4;
    QTest::newRow("amount past whole cents") << QByteArrayList { "1.50", "2e13" } << 4;
    // A comma is not taken as a decimal point: 12,50 counts as unreadable rather than as 12.
    QTest::newRow("no number") << QByteArrayList { "1.50", "12,50" } << 4;
}

void TestShoppingPage::unaddableTotalsGoOnFromZero()
{
    QFETCH(QByteArrayList, totals);
    QFETCH(int, line);
    QByteArray file = headingLine + "\r\n";
    for (const QByteArray& total : totals)
        file += itemLine("Milk", "", "1", "1.5", "", total, "");
    writeListFile(file);
    restartOnPage2();

    QCOMPARE(boxes().size(), 1);
    QVERIFY2(boxes().first().text.contains(u"cannot be read: line %1 "_s.arg(line)),
        qPrintable(boxes().first().text));
    QVERIFY(boxes().first().text.contains(u"goes on from 0.00"_s));
    // The list still counts as unfinished and can be added to. Only its total starts over at 0.00,
    // after one message, and the file is left as it was.
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"List Complete"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), u"0.00"_s);
    QCOMPARE(listFile(), file);
}

void TestShoppingPage::oversizedListFileIsNotRead()
{
    // Sparse: past the bound without writing it.
    QFile file(m_folder->filePath(u"Provendo.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(headingLine + "\r\n" + itemLine("Milk", "", "1", "1.5", "", "1.50", "")) > 0);
    // One byte past the bound is the smallest size to be refused. The valid lines written before
    // it show that the size alone decides, not the contents.
    QVERIFY(file.resize(ShoppingListFile::largestFile + 1));
    file.close();
    restartOnPage2();

    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first().text,
        u"Provendo.txt is 4,194,305 bytes, more than 4,194,304, the most a shopping list can hold; it was "
        "not read. Start a new list."_s);
    // The list is not offered for going on, and the total is empty rather than 0.00, which is what
    // a list with unreadable amounts shows.
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), QString());
    QCOMPARE(QFileInfo(file).size(), ShoppingListFile::largestFile + 1);
}

void TestShoppingPage::listFileBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("refusal");
    // Each size is set against the 74 bytes of the save: bound - 74 ends exactly at the bound and
    // passes, bound - 73 would end one byte past it, and a file already at the bound would reach
    // 4,194,304 + 74 = 4,194,378. The refusal quotes the size that the file would have had.
    constexpr qint64 bound = ShoppingListFile::largestFile;
    // A saved line of Milk is 74 bytes.
    QTest::newRow("the save fills the file to the bound") << bound - 74 << QString();
    QTest::newRow("the save would take it one byte past")
        << bound - 73
        << u"Provendo.txt would be 4,194,305 bytes, more than 4,194,304, the most a shopping list can hold; "
           "nothing was added to it. Start a new list."_s;
    QTest::newRow("a file at the bound is read; no line fits")
        << bound
        << u"Provendo.txt would be 4,194,378 bytes, more than 4,194,304, the most a shopping list can hold; "
           "nothing was added to it. Start a new list."_s;
    QTest::newRow("one byte over is not read")
        << bound + 1
        << u"Provendo.txt is 4,194,305 bytes, more than 4,194,304, the most a shopping list can hold; it was "
           "not read. Start a new list."_s;
}

void TestShoppingPage::listFileBound()
{
    QFETCH(qint64, size);
    QFETCH(QString, refusal);
    // An unfinished list of one line, brought to size by a line of blanks.
    const QByteArray milk = itemLine("Milk", "", "2", "1.99", "", "3.98", "");
    const QByteArray start = headingLine + "\r\n" + milk;
    // The blanks are what is left of size after the lines so far and the closing CR LF, so the
    // file comes out at exactly size bytes. The blank line adds nothing to the total, which stays
    // 3.98.
    writeListFile(start + QByteArray(size - start.size() - 2, ' ') + "\r\n");
    restartOnPage2();
    const bool readAtStart = size <= ShoppingListFile::largestFile;
    if (readAtStart) {
        QVERIFY(boxes().isEmpty());
        QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"List Complete"_s);
        QCOMPARE(text(u"t1TotalListCost"_s), u"3.98"_s);
    } else {
        QCOMPARE(boxes().size(), 1);
        QCOMPARE(boxes().first().text, refusal);
    }
    const QByteArray before = listFile();
    const QString totalBefore = text(u"t1TotalListCost"_s);

    QVERIFY(clickEntry(items(), u"Milk"_s));
    click(u"t1SavetoList"_s);
    if (refusal.isEmpty()) {
        QCOMPARE(listFile(), before + milk);
        QCOMPARE(QFileInfo(m_folder->filePath(u"Provendo.txt"_s)).size(), ShoppingListFile::largestFile);
        QCOMPARE(text(u"t1TotalListCost"_s), u"7.96"_s);
        // What the save made, the next start reads.
        restartOnPage2();
        QVERIFY(boxes().isEmpty());
        QCOMPARE(text(u"t1TotalListCost"_s), u"7.96"_s);
        return;
    }
    // A file that was read gives its first message at the save. One refused at the start has given
    // a message already, and the save repeats it.
    QCOMPARE(boxes().size(), readAtStart ? 1 : 2);
    QCOMPARE(boxes().last().text, refusal);
    QCOMPARE(listFile(), before);
    QCOMPARE(text(u"t1TotalListCost"_s), totalBefore);
    // After a refusal the button offers a new list, even where it read "List Complete" before the
    // save.
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);

    // After a refusal nothing is added, even once the file is gone, until a new list is started.
    const QString path = m_folder->filePath(u"Provendo.txt"_s);
    // With the file gone a save would fit again by size. The refusal must hold all the same, and
    // no new file may appear holding a line without the list it belongs to.
    QVERIFY(QFile::remove(path));
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    click(u"t1SavetoList"_s);
    QCOMPARE(boxes().last().text, refusal);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(text(u"t1TotalListCost"_s), totalBefore);

    // Starting a new list lifts the refusal and begins the total afresh: 1.50 for Eggs, with
    // nothing of the earlier 3.98.
    startNewList();
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    click(u"t1SavetoList"_s);
    QCOMPARE(listFile(), headingLine + "\r\n" + itemLine("Eggs", "", "1", "1.5", "", "1.50", ""));
    QCOMPARE(text(u"t1TotalListCost"_s), u"1.50"_s);
}

void TestShoppingPage::lineEndsOfTheFile_data()
{
    QTest::addColumn<QByteArrayList>("ends");
    QTest::addColumn<QByteArray>("appended");
    // The line ends of the heading, the empty line and the one item line; an empty end: none.
    QTest::newRow("CR LF") << QByteArrayList { "\r\n", "\r\n", "\r\n" } << QByteArray("\r\n");
    // The page goes on with the line end that the file last used, so in the mixed rows the end of
    // the last line decides. Where the last line has none, the end before it is taken.
    QTest::newRow("LF") << QByteArrayList { "\n", "\n", "\n" } << QByteArray("\n");
    QTest::newRow("CR (an old Mac editor)") << QByteArrayList { "\r", "\r", "\r" } << QByteArray("\r");
    QTest::newRow("mixed, the last one LF") << QByteArrayList { "\r\n", "\r\n", "\n" } << QByteArray("\n");
    QTest::newRow("mixed, the last one CR") << QByteArrayList { "\n", "\r\n", "\r" } << QByteArray("\r");
    QTest::newRow("the last line without its end") << QByteArrayList { "\r", "\r", "" } << QByteArray("\r");
}

void TestShoppingPage::lineEndsOfTheFile()
{
    QFETCH(QByteArrayList, ends);
    QFETCH(QByteArray, appended);
    // fileLine and the lines built on it close with CR LF. Those two bytes come off here so that
    // the row's own line end can take their place.
    const auto bare = [](QByteArray line) { return line.chopped(2); };
    const QByteArray file = bare(headingLine) + ends[0] + ends[1]
        + bare(itemLine("Milk", "", "2", "1.99", "", "3.98", "")) + ends[2];
    writeListFile(file);
    restartOnPage2();

    QVERIFY(boxes().isEmpty());
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"List Complete"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), u"3.98"_s);

    QVERIFY(clickEntry(items(), u"Eggs"_s));
    click(u"t1SavetoList"_s);
    const QByteArray eggs = bare(itemLine("Eggs", "", "1", "1.5", "", "1.50", ""));
    // A last line without an end is closed first, otherwise the Eggs line would run on from
    // Milk's.
    QCOMPARE(listFile(), file + (ends[2].isEmpty() ? appended : QByteArray()) + eggs + appended);
    QCOMPARE(text(u"t1TotalListCost"_s), u"5.48"_s);
    click(u"t0StartNew"_s);
    QVERIFY(listFile().endsWith(
        appended + appended + appended + bare(fileLine({ { 1, "Total: " }, { 66, "5.48" } })) + appended));

    // Read the same way after the next start: complete, nothing to go on with.
    restartOnPage2();
    // The total line has to be recognised whatever its line end; if it were not, the list would be
    // offered as unfinished.
    QVERIFY(boxes().isEmpty());
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
}

void TestShoppingPage::unwritableFileKeepsTotal()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Milk"_s));
    click(u"t1SavetoList"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), u"3.98"_s);

    // A folder in the file's place: nothing can be appended.
    const QString path = m_folder->filePath(u"Provendo.txt"_s);
    // The file has to go first, because a folder cannot be created under a name that is in use.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    click(u"t1SavetoList"_s);
    QCOMPARE(boxes().size(), 1);
    QVERIFY(boxes().first().text.contains(u"not added"_s));
    QVERIFY(boxes().first().text.contains(u"Provendo.txt"_s));
    // The total may move only when the line has reached the file. Eggs was not written, so it
    // stays at Milk's 3.98.
    QCOMPARE(text(u"t1TotalListCost"_s), u"3.98"_s);

    QVERIFY(QDir().rmdir(path));
    click(u"t1SavetoList"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), u"5.48"_s);
    // The save creates the file anew with just this line and no heading, while the running total
    // goes on from the page: 3.98 + 1.50 = 5.48.
    QCOMPARE(listFile(), itemLine("Eggs", "", "1", "1.5", "", "1.50", ""));
}

void TestShoppingPage::startNewListFailureKeepsState()
{
    const QString path = m_folder->filePath(u"Provendo.txt"_s);
    // A folder takes the file's name before any list exists, so the start itself fails. Caption,
    // total and item list must stay as they were, as if the button had not been pressed.
    QVERIFY(QDir().mkdir(path));
    field(u"t1TotalListCost"_s)->setText(u"2.00"_s);
    const QStringList listed = entries(items());
    click(u"t0StartNew"_s);
    QCOMPARE(boxes().size(), 1);
    QVERIFY(boxes().first().text.contains(u"Provendo.txt"_s));
    QCOMPARE(child<QPushButton>(u"t0StartNew"_s)->text(), u"Start New List"_s);
    QCOMPARE(text(u"t1TotalListCost"_s), u"2.00"_s);
    QCOMPARE(entries(items()), listed);
}

void TestShoppingPage::printCancelledPrintsNothing()
{
    int made = 0;
    ListPrinting::setPrinterFactory([&](const QString&, bool*) {
        ++made;
        return std::make_unique<RecordingPrinter>();
    });
    startNewList();
    // The answer is laid down beforehand, as the question comes up while printList() is still
    // running.
    m_messages->answerBoxWithText(u"Make sure that your printer is ready."_s, QMessageBox::Cancel);
    printList();
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first().text, u"Make sure that your printer is ready."_s);
    QCOMPARE(boxes().first().icon, QMessageBox::Warning);
    QCOMPARE(boxes().first().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // The question comes before a printer is made, so Cancel leaves the factory uncalled.
    QCOMPARE(made, 0);
}

void TestShoppingPage::printWithTitleBlock()
{
    startNewList();
    QVERIFY(clickEntry(items(), u"Eggs"_s));
    click(u"t1SavetoList"_s);

    KeptPrint kept;
    QString pdfAsked;
    ListPrinting::setPrinterFactory([&](const QString& pdfPath, bool*) {
        pdfAsked = pdfPath;
        return std::make_unique<KeepingPrinter>(kept);
    });
    printList();
    // The factory is given a PDF path beside the list file in each case. Whether it is used is up
    // to the factory, which reports that through the flag left alone here.
    QCOMPARE(pdfAsked, m_folder->filePath(u"Provendo.pdf"_s));
    QCOMPARE(boxes().size(), 1);
    // The record is filled when the printer is destroyed, so this also shows that the page has let
    // the printer go by the time the action returns.
    QVERIFY(kept.ended);
    QCOMPARE(kept.pages.size(), 1);
    // Printed lines carry no line end, and the file's Latin-1 bytes have to arrive as text.
    const QString eggs = QString::fromLatin1(itemLine("Eggs", "", "1", "1.5", "", "1.50", "").chopped(2));
    QCOMPARE(kept.pages.first(),
        (QStringList { QString(), u"Provendo List"_s, QString(), QString::fromLatin1(headingLine.chopped(2)),
            QString(), eggs }));
    // The title goes out before the pointer turns busy; the file lines under it.
    QCOMPARE(kept.busy, (QList<bool> { false, false, false, true, true, true }));
    QVERIFY(!QApplication::overrideCursor());
}

void TestShoppingPage::printWithoutListFile()
{
    KeptPrint kept;
    int made = 0;
    ListPrinting::setPrinterFactory([&](const QString&, bool*) {
        ++made;
        return std::make_unique<KeepingPrinter>(kept);
    });
    printList();
    QCOMPARE(boxes().size(), 2);
    QCOMPARE(boxes().at(1).text, u"File not found: Provendo.txt"_s);
    QCOMPARE(boxes().at(1).icon, QMessageBox::NoIcon);
    QCOMPARE(boxes().at(1).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(kept.pages.isEmpty());
    // It is left open whether the printer is made before the file is found missing. Either way no
    // page may come out.
    QVERIFY(made <= 1);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QFile::exists(m_folder->filePath(u"Provendo.pdf"_s)));
}

void TestShoppingPage::printerFailure()
{
    QByteArray lines;
    for (int i = 1; i <= 10; ++i)
        lines += "line " + QByteArray::number(i) + "\r\n";
    writeListFile(lines);
    ListPrinting::setPrinterFactory([&](const QString&, bool*) {
        auto made = std::make_unique<RecordingPrinter>();
        // The title block takes three lines, so the failure falls among the lines of the file,
        // while the busy pointer is up. That makes the check for a restored pointer below count.
        made->failAfterLines = 6;
        return made;
    });
    printList();
    QCOMPARE(boxes().size(), 2);
    QCOMPARE(boxes().at(1).text, u"The printer is out of paper."_s);
    QCOMPARE(boxes().at(1).icon, QMessageBox::NoIcon);
    QCOMPARE(boxes().at(1).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!QApplication::overrideCursor());
    // The list file was let go: it can be replaced at once.
    startNewList();
    QCOMPARE(listFile(), headingLine + "\r\n");
}

void TestShoppingPage::printToPdf()
{
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");

    QByteArray lines;
    for (int i = 1; i <= 200; ++i)
        lines += "row " + QByteArray::number(i).rightJustified(3, '0') + "\r\n";
    writeListFile(lines);
    // A system without printer: the pages go to the PDF beside the list.
    ListPrinting::setPrinterFactory([](const QString& pdfPath, bool* toPdf) {
        *toPdf = true;
        return std::make_unique<QtLinePrinter>(pdfPath);
    });
    printList();
    const QString pdf = m_folder->filePath(u"Provendo.pdf"_s);
    QCOMPARE(boxes().size(), 2);
    QVERIFY2(boxes().at(1).text.contains(QDir::toNativeSeparators(pdf)), qPrintable(boxes().at(1).text));
    QCOMPARE(boxes().at(1).icon, QMessageBox::Information);
    QVERIFY(QFile::exists(pdf));

    const QRegularExpressionMatch pages
        = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(runTool(pdfinfo, { pdf }));
    QVERIFY(pages.hasMatch());
    QCOMPARE(pages.captured(1).toInt(), 4);
    // The counts add up to the 200 rows written. They depend on the line height and the page
    // layout, so a change to either moves them.
    const QList<int> perPage { 58, 57, 57, 28 };
    // Matches a line that holds a row number and nothing else, which leaves the title and the
    // column heading out of the count.
    const QRegularExpression numbered(u"^\\s*row (\\d{3})\\s*$"_s);
    int next = 1;
    for (int page = 1; page <= 4; ++page) {
        const QString text = runTool(pdftotext,
            { u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s });
        QStringList found, expected;
        for (const QString& line : text.split(u'\n')) {
            const QRegularExpressionMatch match = numbered.match(line);
            if (match.hasMatch())
                found << match.captured(1);
        }
        for (int n = 0; n < perPage.at(page - 1); ++n)
            expected << u"%1"_s.arg(next++, 3, 10, QChar(u'0'));
        // The expected numbers run on from page to page: 001 to 058, 059 to 115, 116 to 172, 173
        // to 200. A row lost or printed twice at a page break shows up here.
        QCOMPARE(found, expected);
        QCOMPARE(text.contains(u"Provendo List"_s), page == 1);
        // The list file written above has no heading, so the one found from page 2 on comes from
        // the printing itself. Page 1 has the title instead.
        QCOMPARE(text.contains(u"Coupon"_s), page > 1);
    }
}

QTEST_MAIN(TestShoppingPage)
#include "test_shopping.moc"
