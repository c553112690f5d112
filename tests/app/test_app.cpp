// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestCase.h"

#include "app/MainForm.h"
#include "app/Splash.h"
#include "data/Database.h"
#include "data/HelpTexts.h"
#include "pages/CouponsPage.h"
#include "pages/PurchasesPage.h"
#include "pages/ShoppingPage.h"
#include "ui/ClickableLabel.h"
#include "ui/FieldBehaviours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The watch of onModal lives no longer than the test that set it.
QObject& modalWatches()
{
    // Parent of the timers made by onModal. cleanup deletes these children, because a timer left
    // over would call a check that holds references to local variables of a finished test.
    static QObject owner;
    return owner;
}

// Runs check on the first modal window that appears, then closes it if check left it open. A window
// that never appears fails the test instead of hanging it.
void onModal(std::function<void(QWidget*)> check, bool* seen)
{
    *seen = false;
    // The command under test usually blocks in the dialog's own event loop. A timer still ticks
    // inside that loop, which is how check gets to run while the dialog is open.
    auto* timer = new QTimer(&modalWatches());
    // The lambda captures by copy, so the count of ticks lives behind a shared pointer that stays
    // the same from one tick to the next.
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            // The timer stops before check runs. Check may process events, and another tick in the
            // middle of it would start it a second time on the same window.
            timer->stop();
            // The timer is still emitting its signal at this point, so it can't be deleted
            // directly.
            timer->deleteLater();
            *seen = true;
            check(modal);
            if (QApplication::activeModalWidget() == modal)
                modal->close();
        } else if (++*waited > 250) {
            // At 20 ms a tick, more than 250 ticks without a modal window is about five seconds.
            // The watch then ends with seen still false, which the caller has to test.
            timer->stop();
            timer->deleteLater();
        }
    });
    // The watch has to be started before the command that opens the dialog, since that call
    // returns only after the dialog has closed.
    timer->start(20);
}

// A second connection to the file that can hold a lock while the program tries to open it.
class OtherConnection {
public:
    // Connection names are shared by the whole process, and adding one that exists replaces it.
    // The random part keeps this connection apart from the program's own.
    explicit OtherConnection(const QString& path)
        : m_name(u"other-"_s + QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(path);
        m_ok = db.open();
    }
    // Gives up a lock that is still held and unregisters the connection, so destroying the object
    // is enough to free the database file.
    ~OtherConnection()
    {
        {
            // The handle lives in an inner block because removeDatabase expects no QSqlDatabase
            // copy to be in use any more. The false argument keeps the lookup from opening a
            // closed connection again.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen()) {
                // Ends a transaction begun through exec. When none is open the statement merely
                // fails, and its result is not needed.
                QSqlQuery(db).exec(u"ROLLBACK"_s);
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // Returns false both when the file could not be opened and when the statement fails, so a
    // caller can check both with one QVERIFY.
    bool exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        return m_ok && query.exec(sql);
    }

private:
    QString m_name;
    bool m_ok = false;
};

// The commands and menus whose availability menusAtStart and menusFollowPage check. The menus hold
// more than these: mnuUndoDelete, for one, is off at the start and is checked separately.
const QStringList allCommands = { u"mnuPrintCoupons"_s, u"mnuPrintSetup"_s, u"mnuExit"_s, u"mnuRefresh"_s,
    u"mnuDelete"_s, u"mnuChangeDate"_s, u"mnuChangename"_s, u"mnuExpiredCoupons"_s, u"mnuAverageExpense"_s,
    u"mnuSpentItem"_s, u"mnuTotalSpent"_s, u"mnuPrintList"_s, u"mnuProgramInstructions"_s };
const QStringList allMenus = { u"mnuFile"_s, u"mnuRecords"_s, u"mnuQuery"_s, u"mnuInstruction"_s };

// One list per page, indexed by the page number. tabOrder takes it as the exact expected order,
// and wholeTextSelectedOnFocus uses it to find the neighbour from which Tab reaches a field, so a
// change to the order on a page must be made here too.
const QList<QStringList> pageTabOrder = {
    { u"t0txtDate"_s, u"t0txtItem"_s, u"t0txtBrand"_s, u"t0txtPrice"_s, u"t0PerPoundChk"_s,
        u"t0txtQuantity"_s, u"t0UpdateRecord"_s, u"t0StartTransaction"_s, u"t0DatesCombo"_s, u"t0ItemsList"_s,
        u"t0txtLstTotal"_s, u"t0txtTotPrice"_s },
    { u"t1ItemName"_s, u"t1ItemPrice"_s, u"t1Perpound"_s, u"t1HaveCoupon"_s, u"t1Quantity"_s,
        u"t1SavetoList"_s, u"t1QueryforCoupon"_s, u"t1TotalItemCost"_s, u"t1TotalListCost"_s,
        u"t1SelectItems"_s, u"t1SelectBrand"_s, u"t0StartNew"_s },
    { u"t2StartTransaction"_s, u"t2Itemstxt"_s, u"t2txtCompany"_s, u"t2txtType"_s, u"t2txtValue"_s,
        u"t2txtExpireDate"_s, u"t2UpdateRecord"_s, u"HScroll1"_s, u"t2CouponType"_s, u"t2CouponsList"_s,
        u"t2twoforone"_s },
};

// Tells the page by the prefix, with t0StartNew as the exception since it sits on the second page.
// So t0txtPrice gives 0, t1Quantity and t0StartNew give 1, and everything else, such as HScroll1,
// gives 2.
int pageOf(const QString& name)
{
    return name.startsWith(u"t0"_s) && name != u"t0StartNew"_s ? 0
        : name.startsWith(u"t1"_s) || name == u"t0StartNew"_s  ? 1
                                                               : 2;
}

}

class TestApp : public WindowTestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLayout();
    void controls_data();
    void controls();
    void controlDetails();
    void tabOrder_data();
    void tabOrder();
    void packLabelsClick();

    void menusAtStart();
    void aboutTellsTheDataFolder();
    void menusFollowPage_data();
    void menusFollowPage();
    void printSetupAccessKeyIsItsOwn();

    void apostropheIgnoredInNameFields_data();
    void apostropheIgnoredInNameFields();
    void wholeTextSelectedOnFocus_data();
    void wholeTextSelectedOnFocus();
    void focusLostRunsBeforeButtonClick();
    void focusLostNotOnWindowDeactivation();

    void noAccessKeyClaimedTwice();
    void accessKeysReachTheirCommands_data();
    void accessKeysReachTheirCommands();
    void enterAndSpacePressTheFocusedButton_data();
    void enterAndSpacePressTheFocusedButton();
    void enterClosesInstructions();

    void instructionsShowHelpOfPageInFront();
    void instructionsWithoutRowAreEmpty();
    void instructionsOfAHugeHelpAreCut();
    void instructionsQueryFailureIsReported();

    void programFolderGetsOneSeparator_data();
    void programFolderGetsOneSeparator();
    void startupFailures_data();
    void startupFailures();

    void splashClosesItselfAfterTimer();
    void closingMainWindowEndsProgram_data();
    void closingMainWindowEndsProgram();

private:
    // Builds the main window at the first call, so a test can still change the database file
    // before that.
    MainForm& form();
    bool showForm();
    template <typename T> T* child(const QString& name) { return WindowTest::child<T>(form(), name); }
    // For controls whose absence is itself the answer.
    template <typename T> T* find(const QString& name) { return form().findChild<T*>(name); }
    QTabWidget* tabs() { return child<QTabWidget>(u"SSTab1"_s); }
    // Tells whether the menu or command of that name is enabled; a name that is neither gives
    // false.
    bool available(const QString& name);
};

void TestApp::init()
{
    // Only the folder is made here. The window is left to form(), because several tests insert
    // rows or drop tables that its construction would read.
    m_folder = std::make_unique<TestFolder>();
}

void TestApp::cleanup()
{
    // The order matters: first the watches, which may refer to variables of the test just ended,
    // then the window, whose database is a file in the folder, and the folder last.
    qDeleteAll(modalWatches().children());
    m_form.reset();
    m_folder.reset();
}

MainForm& TestApp::form()
{
    // A test may also fill m_form itself, as programFolderGetsOneSeparator does, and form() then
    // hands out that window.
    if (!m_form)
        m_form = std::make_unique<MainForm>(m_folder->path());
    return *m_form;
}

bool TestApp::showForm()
{
    return WindowTest::showActive(form());
}

bool TestApp::available(const QString& name)
{
    // Menus are looked up first, and both the menu and its entry in the menu bar must be enabled.
    // A command is judged by its own flag alone: on the second page Change Date can count as
    // available while the Records menu around it is off.
    if (auto* menu = find<QMenu>(name))
        return menu->menuAction()->isEnabled() && menu->isEnabled();
    auto* action = find<QAction>(name);
    return action && action->isEnabled();
}

void TestApp::aboutTellsTheDataFolder()
{
    // The recorder must exist before the command runs, as it collects the text of the message box
    // that the command shows.
    MessageRecorder messages;
    child<QAction>(u"mnuAbout"_s)->trigger();
    QCOMPARE(messages.boxTexts().size(), 1);
    const QString text = messages.boxTexts().first();
    // The folder's path ends in a slash, which cleanPath removes. The line break in the check
    // below then proves that the folder is shown without a trailing separator.
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(m_folder->path()));
    QVERIFY2(text.contains(u"Data folder: "_s + folder + u'\n'), qPrintable(text));
    QVERIFY2(text.contains(u"Database: "_s + QDir::toNativeSeparators(m_folder->databasePath())),
        qPrintable(text));
    QVERIFY(text.contains(u"provendo --folder"_s));
    // The caption stays the program's own.
    QCOMPARE(form().windowTitle(), u"Provendo List Version 2.0"_s);
}

void TestApp::windowLayout()
{
    QCOMPARE(form().windowTitle(), u"Provendo List Version 2.0"_s);
    QCOMPARE(form().centralWidget()->size(), QSize(560, 348));
    QVERIFY(showForm());
    // Equal minimum and maximum sizes mean the user can't resize the window, which the fixed
    // positions of the controls depend on.
    QCOMPARE(form().minimumSize(), form().maximumSize());
    // An icon that failed to load gives a null pixmap, so asking for the small and the large size
    // shows that the picture is really there.
    QVERIFY(!form().windowIcon().pixmap(QSize(16, 16)).isNull());
    QVERIFY(!form().windowIcon().pixmap(QSize(32, 32)).isNull());

    QTabWidget* tab = tabs();
    QVERIFY(tab);
    QCOMPARE(tab->parentWidget(), form().centralWidget());
    QCOMPARE(tab->geometry(), QRect(3, 8, 553, 337));
    QCOMPARE(tab->count(), 3);
    QCOMPARE(tab->tabText(0), u"Provendo Items"_s);
    QCOMPARE(tab->tabText(1), u"Make Provendo List"_s);
    QCOMPARE(tab->tabText(2), u"Coupons"_s);
    QCOMPARE(tab->currentIndex(), 0);
    QCOMPARE(tab->widget(0), form().purchasesPage());
    QCOMPARE(tab->widget(1), form().shoppingPage());
    QCOMPARE(tab->widget(2), form().couponsPage());

    // The dark grey shows around the tab control.
    const QImage shot = form().centralWidget()->grab().toImage();
    // The tab control starts at (3, 8), so the pixel at (1, 1) belongs to the bare background of
    // the central widget.
    QCOMPARE(shot.pixelColor(1, 1), QColor(128, 128, 128));
}

// One row per control with its class, caption, place in twips and page. Places are measured from
// the corner of the tab control, and 15 twips make one pixel.
void TestApp::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("page");

    int page = 0;
    // The lambda holds page by reference, so setting page between the blocks moves all the rows
    // after it to the next page.
    const auto row = [&page](const char* name, const char* kind, const QString& caption, QRect twips) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << caption << twips
                            << page;
    };
    row("Label1", "QLabel", u"Purchase Date"_s, { 360, 600, 1335, 255 });
    row("t0txtDate", "QLineEdit", {}, { 360, 840, 1215, 285 });
    row("Label7", "QLabel", u"List total"_s, { 2040, 600, 975, 255 });
    row("t0txtLstTotal", "QLineEdit", {}, { 2040, 840, 1335, 285 });
    row("Label25", "QLabel", u"Six pack, dozen, half case, case"_s, { 3840, 600, 2415, 240 });
    row("Shape5", "QFrame", {}, { 3840, 840, 2415, 495 });
    // The spaces in front are part of the caption and are compared as they stand.
    row("t0SixPack", "ClickableLabel", u"  [6]"_s, { 4080, 960, 495, 255 });
    row("t0dozen", "ClickableLabel", u" [12]"_s, { 4800, 960, 495, 255 });
    row("t0Case", "ClickableLabel", u" [24]"_s, { 5520, 960, 495, 255 });
    row("Label26", "QLabel", u"Purchase Dates"_s, { 6600, 600, 1215, 255 });
    row("t0DatesCombo", "QComboBox", {}, { 6600, 840, 1455, 315 });
    row("Shape4", "QFrame", {}, { 360, 1560, 4815, 2295 });
    row("Label2", "QLabel", u"Item"_s, { 600, 1680, 615, 255 });
    row("t0txtItem", "QLineEdit", {}, { 600, 1920, 2535, 285 });
    row("Label4", "QLabel", u"Price"_s, { 3480, 1680, 735, 255 });
    row("t0txtPrice", "QLineEdit", {}, { 3480, 1920, 1455, 285 });
    row("Label11", "QLabel", u"Brand or Type:"_s, { 600, 2400, 1335, 255 });
    row("t0txtBrand", "QLineEdit", {}, { 600, 2640, 2535, 285 });
    row("t0PerPoundChk", "QCheckBox", u"Price Per Pound"_s, { 3480, 2640, 1455, 255 });
    row("Label3", "QLabel", u"Quantity"_s, { 600, 3120, 975, 255 });
    row("t0txtQuantity", "QLineEdit", {}, { 600, 3360, 1455, 285 });
    row("Label6", "QLabel", u"Total Price"_s, { 3480, 3120, 1095, 255 });
    row("t0txtTotPrice", "QLineEdit", {}, { 3480, 3360, 1455, 285 });
    row("t0UpdateRecord", "QPushButton", u"&Update Record"_s, { 360, 4440, 2055, 300 });
    row("t0StartTransaction", "QPushButton", u"&Enter Receipt Information"_s, { 3120, 4440, 2055, 300 });
    row("t0ItemsList", "QListWidget", {}, { 5520, 1560, 2535, 3180 });

    // Rows from here on belong to the second page, whatever their prefix: t0StartNew is among
    // them.
    page = 1;
    row("Label5", "QLabel", u"Items List"_s, { 240, 480, 1335, 255 });
    row("t1SelectItems", "QListWidget", {}, { 240, 720, 2775, 2790 });
    row("t1SelectBrand", "QListWidget", {}, { 240, 3720, 2775, 1035 });
    row("Label16", "QLabel", u"Item"_s, { 3480, 480, 735, 255 });
    row("t1ItemName", "QLineEdit", {}, { 3480, 720, 2535, 285 });
    row("t0StartNew", "QPushButton", u"Start New List"_s, { 6240, 720, 1695, 300 });
    row("Shape1", "QFrame", {}, { 3480, 1320, 4455, 1695 });
    row("Label14", "QLabel", u"Price"_s, { 3720, 1440, 975, 255 });
    row("t1ItemPrice", "QLineEdit", {}, { 3720, 1680, 1695, 285 });
    row("t1Perpound", "QCheckBox", u"Price Per Pound -->"_s, { 5880, 1680, 1695, 255 });
    row("Label15", "QLabel", u"Quantity"_s, { 3720, 2280, 735, 255 });
    row("t1Quantity", "QLineEdit", {}, { 3720, 2520, 1695, 285 });
    row("t1HaveCoupon", "QCheckBox", u"Have Coupon    -->"_s, { 5880, 2520, 1695, 255 });
    row("t1SavetoList", "QPushButton", u"Save to Provendo List"_s, { 3480, 3360, 2175, 300 });
    row("t1QueryforCoupon", "QPushButton", u"Query for Coupon"_s, { 5760, 3360, 2175, 300 });
    row("Shape2", "QFrame", {}, { 3480, 3960, 4455, 855 });
    row("Label13", "QLabel", u"Total Per Item:"_s, { 3720, 4080, 1455, 255 });
    row("t1TotalItemCost", "QLineEdit", {}, { 3720, 4320, 1695, 285 });
    row("Label12", "QLabel", u"Total List Cost:"_s, { 6000, 4080, 1455, 255 });
    row("t1TotalListCost", "QLineEdit", {}, { 6000, 4320, 1575, 285 });

    // Rows from here on belong to the third page.
    page = 2;
    row("t2StartTransaction", "QPushButton", u"&Enter Coupons"_s, { 240, 600, 2055, 255 });
    row("t2UpdateRecord", "QPushButton", u"&Update Record"_s, { 2760, 600, 2055, 255 });
    row("Label24", "QLabel", u"Coupon Type"_s, { 6120, 360, 1215, 255 });
    row("t2CouponType", "QComboBox", {}, { 6120, 600, 1935, 315 });
    row("Shape3", "QFrame", {}, { 240, 1080, 4575, 3495 });
    row("Label17", "QLabel", u"&Item"_s, { 480, 1200, 1095, 255 });
    row("t2Itemstxt", "QLineEdit", {}, { 480, 1440, 2295, 285 });
    row("t2Couplabel", "QLabel", u"Coupons:"_s, { 3240, 1200, 1215, 240 });
    // This label has no caption on an empty database, and controlDetails checks that it starts out
    // hidden.
    row("t2NumberofCoupons", "QLabel", {}, { 3240, 1440, 1215, 285 });
    row("t2CouponsList", "QListWidget", {}, { 5280, 1080, 2775, 2985 });
    row("Label20", "QLabel", u"&Brand or Type"_s, { 480, 2160, 1815, 255 });
    row("t2txtCompany", "QLineEdit", {}, { 480, 2400, 2295, 285 });
    row("Label22", "QLabel", u"&Value"_s, { 3240, 2160, 1215, 255 });
    row("t2txtValue", "QLineEdit", {}, { 3240, 2400, 1215, 285 });
    row("Label23", "QLabel", u"&Four letter store code   Press tab for VCP."_s, { 480, 2880, 1815, 495 });
    row("t2txtType", "QLineEdit", {}, { 480, 3360, 1215, 285 });
    row("Label21", "QLabel", u"&Expires"_s, { 3240, 3120, 975, 255 });
    row("t2txtExpireDate", "QLineEdit", {}, { 3240, 3360, 1215, 285 });
    row("t2twoforone", "QCheckBox", u"2 for 1...3 for 2...ect."_s, { 480, 3960, 2055, 255 });
    row("HScroll1", "QScrollBar", {}, { 5280, 4320, 2775, 255 });
}

void TestApp::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(int, page);

    // Searching for all widgets of the name, not just the first, also catches a name that is used
    // twice.
    const QList<QWidget*> found = form().findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QWidget* w = found.first();
    // The exact class is compared, so a plain QLabel in place of a ClickableLabel fails although
    // one derives from the other.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);

    QString text;
    // Widgets that are no label, button or line edit leave the text null, which matches the empty
    // caption in their rows.
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    QCOMPARE(text, caption);

    // Placed on its page; positions are given from the tab control's corner, tab row included.
    QCOMPARE(w->parentWidget(), tabs()->widget(page));
    const auto px = [](int t) { return qRound(t / 15.0); };
    // The 300 twips of the tab row are taken off because a widget's geometry counts from its page.
    // Label1 at 360, 600 with size 1335 by 255 becomes x 24, y 20, width 89 and height 17.
    QCOMPARE(w->geometry(), QRect(px(twips.x()), px(twips.y() - 300), px(twips.width()), px(twips.height())));
    // The page starts right below the 300-twip tab row, at the tab control's left edge.
    QVERIFY(showForm());
    // The tab control lays out the page in front, so the page is brought forward before positions
    // are mapped through it.
    tabs()->setCurrentIndex(page);
    // Measured from the tab control the row is not taken off: Label1 is at y 600 / 15 = 40, which
    // is the 20 pixels of the tab row plus its 20 on the page.
    QCOMPARE(w->mapTo(tabs(), QPoint(0, 0)), QPoint(px(twips.x()), px(twips.y())));
    QCOMPARE(tabs()->tabBar()->height(), px(300));
}

void TestApp::controlDetails()
{
    // NoInsert matters on an editable box: Enter pressed on a typed text would otherwise add that
    // text to the list of choices.
    for (const QString& name : { u"t0DatesCombo"_s, u"t2CouponType"_s }) {
        auto* combo = child<QComboBox>(name);
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    }
    // The load steps fill the dates list ("All" alone on an empty table); the store list waits for page 3.
    QCOMPARE(child<QComboBox>(u"t0DatesCombo"_s)->count(), 1);
    QCOMPARE(child<QComboBox>(u"t2CouponType"_s)->count(), 0);
    // Only the coupon list sorts itself. The other two keep the order in which they are filled, so
    // sorting them would move rows away from that order.
    QVERIFY(child<QListWidget>(u"t2CouponsList"_s)->isSortingEnabled());
    QVERIFY(!child<QListWidget>(u"t0ItemsList"_s)->isSortingEnabled());
    QVERIFY(!child<QListWidget>(u"t1SelectItems"_s)->isSortingEnabled());

    // Right to left puts the box on the right of its caption, which is where the arrows in "Price
    // Per Pound -->" and "Have Coupon    -->" point.
    for (const QString& name : { u"t0PerPoundChk"_s, u"t1Perpound"_s, u"t1HaveCoupon"_s })
        QCOMPARE(child<QCheckBox>(name)->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(child<QCheckBox>(u"t2twoforone"_s)->layoutDirection(), Qt::LeftToRight);

    auto* scroll = child<QScrollBar>(u"HScroll1"_s);
    QCOMPARE(scroll->orientation(), Qt::Horizontal);
    QCOMPARE(scroll->singleStep(), 1);
    QCOMPARE(scroll->pageStep(), 14);
    // With no coupons both ends of the range are 0, so the scroll bar has a single position.
    QCOMPARE(scroll->minimum(), 0);
    QCOMPARE(scroll->maximum(), 0);

    QVERIFY(showForm());
    tabs()->setCurrentIndex(2);
    // Label24 being visible shows that the third page is in front. Only then do the two checks
    // after it mean that the labels are hidden themselves, not just lying on a page at the back.
    QVERIFY(child<QLabel>(u"Label24"_s)->isVisible());
    QVERIFY(!child<QLabel>(u"t2Couplabel"_s)->isVisible());
    QVERIFY(!child<QLabel>(u"t2NumberofCoupons"_s)->isVisible());

    // Navy on light grey, except where the default background or text colour is kept.
    const QColor navy(0, 0, 128), grey(192, 192, 192);
    auto* item = child<QLabel>(u"Label2"_s);
    QCOMPARE(item->palette().color(QPalette::WindowText), navy);
    QCOMPARE(item->palette().color(QPalette::Window), grey);
    QVERIFY(item->autoFillBackground());
    QCOMPARE(child<QLabel>(u"Label25"_s)->palette().color(QPalette::WindowText), navy);
    // This label draws no background of its own, so whatever lies behind its text shows through.
    QVERIFY(!child<QLabel>(u"Label25"_s)->autoFillBackground());
    QVERIFY(child<QLabel>(u"t2NumberofCoupons"_s)->palette().color(QPalette::WindowText) != navy);
    for (const QString& name : { u"t0txtDate"_s, u"t0ItemsList"_s, u"t0DatesCombo"_s, u"t2txtType"_s })
        QCOMPARE(child<QWidget>(name)->palette().color(QPalette::Base), grey);
    QCOMPARE(child<QLabel>(u"t0SixPack"_s)->frameShape(), QFrame::Box);
    QCOMPARE(child<QFrame>(u"Shape3"_s)->frameShape(), QFrame::Box);

    // An access key on a label leads to its field, unless a menu or a button of its page has it too.
    QCOMPARE(child<QLabel>(u"Label20"_s)->buddy(), child<QWidget>(u"t2txtCompany"_s));
    QCOMPARE(child<QLabel>(u"Label17"_s)->buddy(), nullptr);
    QCOMPARE(child<QLabel>(u"Label23"_s)->buddy(), nullptr);
}

void TestApp::tabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Provendo Items") << 0;
    QTest::newRow("Make Provendo List") << 1;
    QTest::newRow("Coupons") << 2;
}

// Follows Qt's focus chain by hand instead of pressing Tab, so the order can be checked without
// showing the window.
void TestApp::tabOrder()
{
    QFETCH(int, page);
    const QStringList& expected = pageTabOrder.at(page);
    QWidget* pageWidget = tabs()->widget(page);

    // Each focusable widget of the page counts as the named control it belongs to, so the inner
    // edit of a combo box is the combo box, and an unnamed focusable widget shows up as itself.
    const auto controlOf = [&](QWidget* w) -> QString {
        for (QWidget* p = w; p && p != pageWidget; p = p->parentWidget()) {
            if (expected.contains(p->objectName()))
                return p->objectName();
        }
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    };

    QWidget* first = child<QWidget>(expected.first());
    QStringList order;
    // The chain is a ring through the whole window, so the walk ends when it is back at its start.
    // Starting at the first expected control leaves the order around the ring as the thing tested.
    QWidget* w = first;
    do {
        // Widgets of other pages, the menu bar and those reached by mouse only are in the same
        // ring and are left out.
        if ((w->focusPolicy() & Qt::TabFocus) && pageWidget->isAncestorOf(w)) {
            const QString control = controlOf(w);
            // A combo box and its inner edit give the same control, which is entered once, at its
            // first stop.
            if (!order.contains(control))
                order << control;
        }
        w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(order, expected);
}

// A click has to be pressed and released on the label. The spy counts both attempts, so the count
// staying at 1 shows that the second one was ignored.
void TestApp::packLabelsClick()
{
    QVERIFY(showForm());
    auto* six = child<ClickableLabel>(u"t0SixPack"_s);
    QSignalSpy clicks(six, &ClickableLabel::clicked);
    QTest::mouseClick(six, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // Released away from the label: no click.
    QTest::mousePress(six, Qt::LeftButton);
    // The position is relative to the label, so (-20, -20) lies outside it, as when the user drags
    // away to change his mind.
    QTest::mouseRelease(six, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(clicks.count(), 1);
}

void TestApp::menusAtStart()
{
    // The first page is in front at the start. These three belong to the coupons and the shopping
    // list, and so are off.
    const QStringList offAtStart = { u"mnuPrintCoupons"_s, u"mnuExpiredCoupons"_s, u"mnuPrintList"_s };
    for (const QString& name : allCommands + allMenus) {
        // Existence is checked first, because available also says false for a missing name, and a
        // command expected to be off would then pass without being there.
        QVERIFY2(find<QAction>(name) || find<QMenu>(name), qPrintable(name));
        QVERIFY2(available(name) == !offAtStart.contains(name), qPrintable(name));
    }

    // The menu bar: captions and order, with "&Print List" a command of its own.
    const QList<QAction*> bar = form().menuBar()->actions();
    QStringList captions;
    for (QAction* a : bar)
        captions << a->text();
    QCOMPARE(captions,
        (QStringList { u"&File"_s, u"&Records"_s, u"&Query"_s, u"&Print List"_s, u"&Instructions"_s }));
    // The print command sits directly in the bar. It is an action without a menu, so a click on it
    // runs it at once.
    QCOMPARE(bar.at(3), child<QAction>(u"mnuPrintList"_s));
    QVERIFY(!bar.at(3)->menu());

    // Joins each caption with its object name, so one comparison covers the order, the wording and
    // which command stands behind each text.
    const auto captionsOf = [&](const QString& menu) {
        QStringList texts;
        for (QAction* a : child<QMenu>(menu)->actions())
            texts << a->text() + u'=' + a->objectName();
        return texts;
    };
    QCOMPARE(captionsOf(u"mnuFile"_s),
        (QStringList { u"Enter Receipt from &Image...=mnuEnterReceiptImage"_s,
            u"&Print Coupon List=mnuPrintCoupons"_s, u"Print &Setup...=mnuPrintSetup"_s,
            u"Export to &CSV...=mnuExportCsv"_s, u"I&mport Purchases from CSV...=mnuImportCsv"_s,
            u"Import C&oupons from CSV...=mnuImportCoupons"_s, u"&Restore Backup...=mnuRestoreBackup"_s,
            u"Show &List on Phone...=mnuShowListOnPhone"_s, u"Use S&hared Database...=mnuUseSharedDatabase"_s,
            u"Use Database &File...=mnuUseDatabaseFile"_s,
            u"Cop&y Database File to Server...=mnuCopyFileToServer"_s, u"&Exit=mnuExit"_s }));
    QCOMPARE(captionsOf(u"mnuRecords"_s),
        (QStringList { u"&Refresh Records=mnuRefresh"_s, u"&Delete Record=mnuDelete"_s,
            u"&Undo Delete=mnuUndoDelete"_s, u"&Change Date=mnuChangeDate"_s,
            u"Change Item &Name=mnuChangename"_s, u"Delete &Expired Coupons=mnuExpiredCoupons"_s }));
    QCOMPARE(captionsOf(u"mnuQuery"_s),
        (QStringList { u"&Average Expense=mnuAverageExpense"_s, u"Total Cost (&Item)=mnuSpentItem"_s,
            u"&Total Expense=mnuTotalSpent"_s, u"Price &History...=mnuPriceHistory"_s,
            u"Spending by &Month...=mnuSpending"_s, u"What's &Due...=mnuDue"_s }));
    QCOMPARE(captionsOf(u"mnuInstruction"_s),
        (QStringList { u"&Program Instructions=mnuProgramInstructions"_s, u"&User Guide=mnuUserGuide"_s,
            u"&About Provendo List...=mnuAbout"_s }));
    // Nothing deleted yet: nothing to put back.
    QVERIFY(!child<QAction>(u"mnuUndoDelete"_s)->isEnabled());
    // Commands are reached through access keys alone. A shortcut on an action would work next to
    // them and could take a key that a field needs.
    for (QAction* a : form().findChildren<QAction*>())
        QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
}

// Each row lists the page changes made from the first page, which is in front at the start, and
// what must be on after the last one.
void TestApp::menusFollowPage_data()
{
    QTest::addColumn<QList<int>>("pages");
    // Names of the page-dependent commands that are available after the last page change.
    QTest::addColumn<QStringList>("on");

    const QStringList first = { u"mnuRecords"_s, u"mnuQuery"_s, u"mnuChangeDate"_s };
    const QStringList coupons = { u"mnuRecords"_s, u"mnuExpiredCoupons"_s, u"mnuPrintCoupons"_s };
    // The second page does not touch Change Date, so its state depends on the way there: still on
    // when coming from the first page.
    QTest::newRow("0 to 1: Change Date keeps its state")
        << QList<int> { 1 } << QStringList { u"mnuPrintList"_s, u"mnuChangeDate"_s };
    QTest::newRow("0 to 2") << QList<int> { 2 } << coupons;
    // Here the coupon page has switched Change Date off before, and going on to the second page
    // leaves it off.
    QTest::newRow("2 to 1: Change Date stays off")
        << QList<int> { 2, 1 } << QStringList { u"mnuPrintList"_s };
    QTest::newRow("1 to 0") << QList<int> { 1, 0 } << first;
    QTest::newRow("2 to 0") << QList<int> { 2, 0 } << first;
    QTest::newRow("1 to 2") << QList<int> { 1, 2 } << coupons;
    // A longer way there and back must end in the same state as the start.
    QTest::newRow("0 1 2 1 0") << QList<int> { 1, 2, 1, 0 } << first;
}

void TestApp::menusFollowPage()
{
    QFETCH(QList<int>, pages);
    QFETCH(QStringList, on);

    for (int page : pages)
        tabs()->setCurrentIndex(page);
    // Without this a page change that did not happen could pass for one with the wrong menus.
    QCOMPARE(tabs()->currentIndex(), pages.last());

    const QStringList pageDependent = { u"mnuRecords"_s, u"mnuQuery"_s, u"mnuPrintList"_s,
        u"mnuExpiredCoupons"_s, u"mnuPrintCoupons"_s, u"mnuChangeDate"_s };
    // Checks both directions: what is listed must be on, and what is missing from the list must be
    // off.
    for (const QString& name : pageDependent)
        QVERIFY2(available(name) == on.contains(name), qPrintable(name));
    // The others never change; inside an unavailable menu they follow the menu.
    for (const QString& name : allCommands + allMenus) {
        if (pageDependent.contains(name))
            continue;
        // The print setup, exit and the other commands outside the page-dependent list must stay
        // enabled on every path.
        if (auto* menu = find<QMenu>(name))
            QVERIFY2(menu->menuAction()->isEnabled(), qPrintable(name));
        else
            QVERIFY2(child<QAction>(name)->isEnabled(), qPrintable(name));
    }
}

// Stricter than noAccessKeyClaimedTwice: it looks at the buttons and labels of all three pages at
// once, and at labels that lead to no field as well.
void TestApp::printSetupAccessKeyIsItsOwn()
{
    // Gives the letter after the first & in upper case, or a null character when there is no & or
    // nothing follows it. "Print &Setup..." gives S.
    const auto keyOf = [](const QString& text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
    };
    const QChar setup = keyOf(child<QAction>(u"mnuPrintSetup"_s)->text());
    // A null key has to be ruled out here, since every caption without an access key would compare
    // equal to it and be listed as a claim.
    QVERIFY(!setup.isNull());

    QStringList claims;
    // The File menu is searched because its entries compete for the letter once the menu is open;
    // the command itself is left out.
    for (QAction* a : child<QMenu>(u"mnuFile"_s)->actions()) {
        if (a->objectName() != u"mnuPrintSetup"_s && keyOf(a->text()) == setup)
            claims << a->objectName();
    }
    for (QAction* a : form().menuBar()->actions()) {
        if (keyOf(a->text()) == setup)
            claims << a->text();
    }
    for (QAbstractButton* b : form().findChildren<QAbstractButton*>()) {
        if (keyOf(b->text()) == setup)
            claims << b->objectName();
    }
    for (QLabel* l : form().findChildren<QLabel*>()) {
        if (keyOf(l->text()) == setup)
            claims << l->objectName();
    }
    QVERIFY2(claims.isEmpty(), qPrintable(claims.join(u", "_s)));
}

// The rows cover the line edits of all three pages. Just the four item and brand fields in names
// drop a typed apostrophe; the others must let it through.
void TestApp::apostropheIgnoredInNameFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("ignored");
    const QStringList names = { u"t0txtItem"_s, u"t0txtBrand"_s, u"t2Itemstxt"_s, u"t2txtCompany"_s };
    for (const QString& f : { u"t0txtDate"_s, u"t0txtLstTotal"_s, u"t0txtItem"_s, u"t0txtPrice"_s,
             u"t0txtBrand"_s, u"t0txtQuantity"_s, u"t0txtTotPrice"_s, u"t1ItemName"_s, u"t1ItemPrice"_s,
             u"t1Quantity"_s, u"t1TotalItemCost"_s, u"t1TotalListCost"_s, u"t2Itemstxt"_s, u"t2txtCompany"_s,
             u"t2txtValue"_s, u"t2txtType"_s, u"t2txtExpireDate"_s })
        QTest::newRow(qPrintable(f)) << f << names.contains(f);
}

void TestApp::apostropheIgnoredInNameFields()
{
    QFETCH(QString, field);
    QFETCH(bool, ignored);

    auto* edit = child<QLineEdit>(field);
    QVERIFY(edit);
    // Text put in by the program keeps its apostrophe; only typing is filtered.
    edit->setText(u"O'"_s);
    // setText leaves the cursor at the end, so the keys are added after O'. A name field ends as
    // O'ab, any other as O'a'b.
    QTest::keyClicks(edit, u"a'b"_s);
    QCOMPARE(edit->text(), ignored ? u"O'ab"_s : u"O'a'b"_s);
}

void TestApp::wholeTextSelectedOnFocus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");

    // The fields that take typed entries on the first and third pages. Each is entered by Tab, by
    // a mouse click and by a call from code, as Qt treats the selection differently in these
    // cases.
    const QStringList fields
        = { u"t0txtDate"_s, u"t0txtItem"_s, u"t0txtBrand"_s, u"t0txtPrice"_s, u"t0txtQuantity"_s,
              u"t2Itemstxt"_s, u"t2txtCompany"_s, u"t2txtType"_s, u"t2txtValue"_s, u"t2txtExpireDate"_s };
    for (const QString& f : fields) {
        for (const QString& how : { u"tab"_s, u"click"_s, u"code"_s })
            QTest::newRow(qPrintable(f + u'/' + how)) << f << how << u"1.50"_s;
    }
    // Selecting everything in an empty field must not leave a selection or misplace the cursor, so
    // the empty text is tried as well.
    for (const QString& how : { u"tab"_s, u"click"_s, u"code"_s })
        QTest::newRow(qPrintable(u"empty t0txtPrice/"_s + how)) << u"t0txtPrice"_s << how << QString();
    QTest::newRow("empty t2txtValue/click") << u"t2txtValue"_s << u"click"_s << QString();
}

void TestApp::wholeTextSelectedOnFocus()
{
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, text);

    QVERIFY(showForm());
    const int page = pageOf(field);
    tabs()->setCurrentIndex(page);
    auto* edit = child<QLineEdit>(field);
    edit->setText(text);
    // The cursor is put at the end without a selection, so a selection found later can only have
    // come from the focus change.
    edit->setCursorPosition(text.size());

    const QStringList& order = pageTabOrder.at(page);
    const qsizetype at = order.indexOf(field);
    if (how == u"tab"_s) {
        // From the control before it, or back from the one after it for the first of a page.
        QWidget* from = child<QWidget>(order.at(at > 0 ? at - 1 : at + 1));
        from->setFocus();
        QTRY_VERIFY(from->hasFocus());
        QTest::keyClick(
            from, at > 0 ? Qt::Key_Tab : Qt::Key_Backtab, at > 0 ? Qt::NoModifier : Qt::ShiftModifier);
    } else if (how == u"click"_s) {
        // The focus is moved elsewhere first. A click into a field that already has it would bring
        // no focus change, and nothing would be tested.
        child<QWidget>(order.at(at > 0 ? at - 1 : at + 1))->setFocus();
        // The release of the mouse button and the cursor set by the press must not undo the
        // selection, which is why a whole click is made.
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    } else {
        edit->setFocus();
    }

    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), text);
    if (text.isEmpty()) {
        // Selected and expected text are both empty here, so the comparison above says little and
        // the cursor and selection are checked on their own.
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY(!edit->hasSelectedText());
    } else {
        // With the selected text equal to the whole text and starting at 0, the field is selected
        // from end to end.
        QCOMPARE(edit->selectionStart(), 0);
        // The next key typed replaces the whole text.
        QTest::keyClick(edit, Qt::Key_7);
        QCOMPARE(edit->text(), u"7"_s);
    }
}

// The handler for leaving a field must have finished before the button's command starts, so that
// the command works with what the handler left behind. A bare window is used so that nothing else
// reacts to the focus.
void TestApp::focusLostRunsBeforeButtonClick()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    auto* button = new QPushButton(u"Go"_s, &window);
    layout->addWidget(field);
    layout->addWidget(other);
    layout->addWidget(button);
    QStringList log;
    FieldBehaviours::onFocusLost(field, [&] { log << u"lost"_s; });
    QObject::connect(button, &QPushButton::clicked, [&] { log << u"clicked"_s; });
    QVERIFY(WindowTest::showActive(window));

    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // The press moves the focus to the button and so leaves the field; clicked follows at the
    // release. The log must show the two in that order.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(log, (QStringList { u"lost"_s, u"clicked"_s }));

    log.clear();
    field->setFocus();
    // Leaving by the keyboard must call the handler too, and exactly once.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(other->hasFocus());
    QCOMPARE(log, QStringList { u"lost"_s });
}

// When another window comes to the front, Qt sends the field a focus-out event although it remains
// the focus widget of its window. Were that counted as leaving, a message box shown by a handler
// could set the same handler off again.
void TestApp::focusLostNotOnWindowDeactivation()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(field);
    layout->addWidget(new QLineEdit(&window));
    int lost = 0;
    FieldBehaviours::onFocusLost(field, [&] { ++lost; });
    QVERIFY(WindowTest::showActive(window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());

    // Another window (a message box, say) comes to the front and goes: the field keeps the focus.
    QWidget second;
    // Waiting until the second window is really active makes sure that the first one has been
    // deactivated.
    QVERIFY(WindowTest::showActive(second));
    second.close();
    window.activateWindow();
    // Activation is asynchronous, so the test waits for it before it asks who has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(lost, 0);
    QVERIFY(field->hasFocus());
}

// Keyboard

void TestApp::noAccessKeyClaimedTwice()
{
    QVERIFY(showForm());
    const QMenuBar* bar = form().menuBar();
    for (int page = 0; page < 3; ++page) {
        tabs()->setCurrentIndex(page);
        QWidget* front = tabs()->currentWidget();
        // Who takes Alt+letter while this page is in front: the menu titles, the page's buttons,
        // and its labels that lead to a field.
        QMultiHash<QKeySequence, QString> claims;
        for (const QAction* title : bar->actions())
            claims.insert(QKeySequence::mnemonic(title->text()), title->text());
        // Buttons without an & give an empty key sequence. These pile up under one entry, which is
        // skipped below.
        for (const QAbstractButton* b : front->findChildren<QAbstractButton*>())
            claims.insert(QKeySequence::mnemonic(b->text()), b->objectName());
        // A label without a buddy doesn't take its key. Label21 with "&Expires" shares E with the
        // Enter Coupons button, so the third page passes only while that label leads to no field.
        for (const QLabel* l : front->findChildren<QLabel*>())
            if (l->buddy())
                claims.insert(QKeySequence::mnemonic(l->text()), l->objectName());
        for (const QKeySequence& key : claims.uniqueKeys()) {
            if (key.isEmpty())
                continue;
            QVERIFY2(claims.count(key) == 1,
                qPrintable(u"page %1: %2 claimed by %3"_s.arg(page).arg(
                    key.toString(), claims.values(key).join(u", "_s))));
        }
    }
}

// Each row gives the page, the letter pressed with Alt, the letter pressed in the opened menu and
// a word for the result, by which the test picks its check.
void TestApp::accessKeysReachTheirCommands_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("inMenu"); // the key pressed in the menu it opens; 0: none
    QTest::addColumn<QString>("reached");

    QTest::newRow("Alt+F, P: Print Coupon List")
        << 2 << int(Qt::Key_F) << int(Qt::Key_P) << u"printer prompt"_s;
    QTest::newRow("Alt+I, P: Program Instructions")
        << 2 << int(Qt::Key_I) << int(Qt::Key_P) << u"instructor"_s;
    // "Finished Entering" is the caption that the button carries once entering has begun, so the
    // changed caption proves that the key pressed it.
    QTest::newRow("Alt+E: Enter Coupons") << 2 << int(Qt::Key_E) << 0 << u"Finished Entering"_s;
    QTest::newRow("Alt+B: the brand box") << 2 << int(Qt::Key_B) << 0 << u"t2txtCompany"_s;
    QTest::newRow("Alt+V: the value box") << 2 << int(Qt::Key_V) << 0 << u"t2txtValue"_s;
    QTest::newRow("Alt+Q, T: Total Expense") << 0 << int(Qt::Key_Q) << int(Qt::Key_T) << u"Total Cost"_s;
    QTest::newRow("Alt+E: Enter Receipt Information") << 0 << int(Qt::Key_E) << 0 << u"Finished Entering"_s;
}

void TestApp::accessKeysReachTheirCommands()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, inMenu);
    QFETCH(QString, reached);
    MessageRecorder messages;
    // The answer is set before any key is pressed, because a command asks its question while the
    // key press is still being handled.
    messages.setBoxAnswers({ QMessageBox::Cancel });
    QVERIFY(showForm());
    tabs()->setCurrentIndex(page);
    QWidget* front = tabs()->currentWidget();
    // The focus starts in a text field, the place where a letter with Alt could wrongly end up as
    // typed text.
    QLineEdit* start = front->findChild<QLineEdit*>(page == 2 ? u"t2Itemstxt"_s : u"t0txtItem"_s);
    QVERIFY(start);
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());

    bool modalSeen = false;
    QString modalName;
    // The instructions window blocks the key press that opens it. The watch has to be waiting
    // beforehand, to note the window's name and close it.
    if (reached == u"instructor"_s)
        onModal([&](QWidget* w) { modalName = w->objectName(); }, &modalSeen);
    // Sent to the main window, as the access keys belong to the window and not to the field with
    // the focus.
    QTest::keyClick(&form(), Qt::Key(key), Qt::AltModifier);
    if (inMenu) {
        // The second letter goes to the open menu without Alt, so the test first waits for the
        // menu to be there.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(inMenu));
    }

    if (reached == u"printer prompt"_s) {
        QTRY_VERIFY(messages.boxTexts().contains(u"Make sure that your printer is ready."_s));
    } else if (reached == u"Total Cost"_s) {
        QTRY_COMPARE(messages.boxTexts().size(), 1);
        // Only the beginning is compared, as the rest of the message depends on the records.
        QVERIFY(messages.boxTexts().first().startsWith(u"Total Cost of all items"_s));
    } else if (reached == u"instructor"_s) {
        QTRY_VERIFY(modalSeen);
        QCOMPARE(modalName, reached);
    } else if (reached == u"Finished Entering"_s) {
        // The buttons of the first and the third page take the same caption, so the page decides
        // which of them to look at.
        const QString button = page == 2 ? u"t2StartTransaction"_s : u"t0StartTransaction"_s;
        QTRY_COMPARE(child<QPushButton>(button)->text(), reached);
    } else {
        // In the remaining rows the result is the object name of the field that must have received
        // the focus.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == reached);
    }
    // Nothing was typed into the box that had the focus.
    QCOMPARE(start->text(), QString());
}

// The main key and the one on the keypad send different codes, Key_Return and Key_Enter, so both
// are tried besides Space.
void TestApp::enterAndSpacePressTheFocusedButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const QList<std::pair<int, const char*>> buttons { { 0, "t0UpdateRecord" }, { 0, "t0StartTransaction" },
        { 1, "t1SavetoList" }, { 1, "t1QueryforCoupon" }, { 2, "t2UpdateRecord" },
        { 2, "t2StartTransaction" } };
    for (const auto& [page, name] : buttons) {
        QTest::addRow("%s, Enter", name) << page << QString::fromLatin1(name) << int(Qt::Key_Return);
        QTest::addRow("%s, keypad Enter", name) << page << QString::fromLatin1(name) << int(Qt::Key_Enter);
        QTest::addRow("%s, Space", name) << page << QString::fromLatin1(name) << int(Qt::Key_Space);
    }
}

// Qt presses a button by Space on its own, but normally by Enter only if the button is
// auto-default, which is the preset just for buttons inside a QDialog. The main window's buttons
// therefore need that behaviour checked.
void TestApp::enterAndSpacePressTheFocusedButton()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, key);
    // Stands ready for message boxes, since the commands run here with nothing entered.
    MessageRecorder messages;
    QVERIFY(showForm());
    tabs()->setCurrentIndex(page);
    auto* b = child<QPushButton>(button);
    b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(b->hasFocus());
    QSignalSpy clicked(b, &QPushButton::clicked);
    QTest::keyClick(b, Qt::Key(key));
    // Exactly one click: an answer to both the press and the release of the key would run the
    // command twice.
    QCOMPARE(clicked.count(), 1);
}

void TestApp::enterClosesInstructions()
{
    QVERIFY(showForm());
    bool seen = false;
    bool closedByEnter = false;
    onModal(
        [&](QWidget* w) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            // Read right after the key, while check is still running. onModal closes a window that
            // is left open, so looking later could not tell who closed it.
            closedByEnter = !w->isVisible();
        },
        &seen);
    child<QAction>(u"mnuProgramInstructions"_s)->trigger();
    QVERIFY(seen);
    QVERIFY(closedByEnter);
}

void TestApp::instructionsShowHelpOfPageInFront()
{
    // Tabnum counts from 1 while the tab control counts its pages from 0, so page 0 shows the row
    // with Tabnum 1.
    for (int tab = 1; tab <= 3; ++tab)
        m_folder->exec(u"INSERT INTO Instruct (Tabnum, Help) VALUES (?, ?)"_s,
            { tab, u"Help for page %1.\nSecond line."_s.arg(tab) });
    QVERIFY(showForm());

    struct Seen {
        QString name, title, text, focus;
        bool modal = false;
        QSize size;
    };
    // Opens the instructions once, notes what is seen, types typeFirst into the text and clicks
    // the close button. The result is empty when no window appeared.
    const auto open = [&](const QString& typeFirst) {
        Seen seen;
        bool appeared = false;
        onModal(
            [&](QWidget* w) {
                seen.name = w->objectName();
                seen.title = w->windowTitle();
                seen.modal = w->isModal();
                seen.size = w->size();
                auto* text = w->findChild<QPlainTextEdit*>(u"Instructtxt"_s);
                seen.text = text ? text->toPlainText() : u"<none>"_s;
                // The focus is noted before any typing or clicking can move it.
                seen.focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
                // The typed words change the shown text, so the next opening proves that the help
                // is read again and not kept.
                if (text && !typeFirst.isEmpty())
                    QTest::keyClicks(text, typeFirst);
                if (auto* close = w->findChild<QPushButton*>(u"CloseCmd"_s))
                    QTest::mouseClick(close, Qt::LeftButton);
            },
            &appeared);
        child<QAction>(u"mnuProgramInstructions"_s)->trigger();
        // trigger() returns once the window is closed.
        return appeared ? std::optional<Seen>(seen) : std::nullopt;
    };

    for (int page = 0; page < 3; ++page) {
        tabs()->setCurrentIndex(page);
        const std::optional<Seen> seen = open(u"typed by the user"_s);
        QVERIFY(seen);
        QCOMPARE(seen->name, u"instructor"_s);
        QCOMPARE(seen->title, u"Provendo List Instructions"_s);
        QVERIFY(seen->modal);
        QCOMPARE(seen->size, QSize(465, 315));
        // With the focus on the close button, Enter closes the window at once, as
        // enterClosesInstructions relies on.
        QCOMPARE(seen->focus, u"CloseCmd"_s);
        QCOMPARE(seen->text, u"Help for page %1.\nSecond line."_s.arg(page + 1));
    }
    QVERIFY(!QApplication::activeModalWidget());

    // Read afresh on each opening; what was typed before is gone.
    m_folder->exec(u"UPDATE Instruct SET Help = ? WHERE Tabnum = 3"_s, { u"Changed help"_s });
    // The loop above left the third page in front, so the changed row with Tabnum 3 is the one to
    // be shown.
    const std::optional<Seen> again = open({});
    QVERIFY(again);
    QCOMPARE(again->text, u"Changed help"_s);
}

// A page whose help has no row must open an empty window and not an error.
void TestApp::instructionsWithoutRowAreEmpty()
{
    m_folder->exec(u"INSERT INTO Instruct (Tabnum, Help) VALUES (1, 'first page only')"_s);
    QVERIFY(showForm());
    // Page 1 asks for Tabnum 2, while the row just added is for Tabnum 1. Showing that text would
    // mean the wrong page was read.
    tabs()->setCurrentIndex(1);
    // The starting text is not empty, so the comparison at the end can't succeed without the
    // window having been read.
    QString text = u"<not opened>"_s;
    bool appeared = false;
    onModal(
        [&](QWidget* w) {
            text = w->findChild<QPlainTextEdit*>(u"Instructtxt"_s)->toPlainText();
            QTest::mouseClick(w->findChild<QPushButton*>(u"CloseCmd"_s), Qt::LeftButton);
        },
        &appeared);
    child<QAction>(u"mnuProgramInstructions"_s)->trigger();
    QVERIFY(appeared);
    QCOMPARE(text, QString());
}

void TestApp::instructionsOfAHugeHelpAreCut()
{
    // 24 million characters in lines of 100, as another program might have stored.
    QString line(99, u'h');
    // 99 letters and a line break make 100 characters, so 240,000 such lines give exactly the
    // 24,000,000 that the closing note must name.
    line += u'\n';
    QString huge;
    huge.reserve(24000000);
    while (huge.size() < 24000000)
        huge += line;
    // A row for this page may be there already; it is removed so that the huge text is the one
    // found.
    m_folder->exec(u"DELETE FROM Instruct WHERE Tabnum = 1"_s);
    m_folder->exec(u"INSERT INTO Instruct (Tabnum, Help) VALUES (1, ?)"_s, { huge });
    // At two bytes a character the string takes about 48 MB, which is let go before the program
    // reads its own copy.
    huge.clear();
    huge.squeeze();
    QVERIFY(showForm());
    QString text;
    bool shown = false;
    bool appeared = false;
    QElapsedTimer opening;
    qint64 openedMs = 0;
    onModal(
        [&](QWidget* w) {
            // Taken before anything else in the check, so reading the text out of the window is
            // not counted in the time.
            openedMs = opening.elapsed();
            shown = w->isVisible();
            text = w->findChild<QPlainTextEdit*>(u"Instructtxt"_s)->toPlainText();
            QTest::mouseClick(w->findChild<QPushButton*>(u"CloseCmd"_s), Qt::LeftButton);
        },
        &appeared);
    // Started after the watch is set and right before the command, so that just the opening is
    // measured.
    opening.start();
    child<QAction>(u"mnuProgramInstructions"_s)->trigger();
    QVERIFY(appeared);
    QVERIFY(shown);
    // The time is only printed. A limit would make the test depend on the speed of the machine.
    qInfo("The window showed the cut help after %lld ms.", openedMs);
    QVERIFY(text.startsWith(line));
    // The note at the end must name both the full length and the part shown, so the reader knows
    // that something is missing.
    QVERIFY2(
        text.endsWith(u"[The rest of this help text was cut: it holds 24,000,000 characters, too many to "
                      "show; the first 1,000,000 are shown above.]"_s),
        qPrintable(text.right(200)));
    // Beyond the characters shown there is room for the note and little else, so a help text that
    // was not cut fails here.
    QVERIFY(text.size() < HelpTexts::shownCharacters + 200);
}

void TestApp::instructionsQueryFailureIsReported()
{
    QVERIFY(showForm());
    // The table is dropped only once the window is up, because startup refuses a database without
    // it, as startupFailures shows.
    m_folder->exec(u"DROP TABLE Instruct"_s);

    const MessageRecorder recorder;
    bool appeared = false;
    // The check is empty: the watch is there just to tell whether the instructions window opened
    // in spite of the failure.
    onModal([](QWidget*) {}, &appeared);
    child<QAction>(u"mnuProgramInstructions"_s)->trigger();
    QStringList messages;
    for (const MessageRecorder::Box& box : recorder.boxes())
        messages << box.title + u'|' + QString::number(box.icon) + u'|' + box.text;
    // The error takes the place of the window. An empty instructions window after the message
    // would be wrong.
    QVERIFY(!appeared);
    QCOMPARE(messages.size(), 1);
    // Title, icon and text are joined into one string, so its beginning proves the program's title
    // and the critical icon together.
    QVERIFY2(messages.first().startsWith(u"Provendo List|%1|"_s.arg(int(QMessageBox::Critical))),
        qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(u"Instruct"_s), qPrintable(messages.first()));
    // The program goes on.
    QVERIFY(form().isVisible());
    // Changing the page still updates the menus, which shows that the failure left the window
    // working.
    tabs()->setCurrentIndex(2);
    QVERIFY(available(u"mnuPrintCoupons"_s));
}

void TestApp::programFolderGetsOneSeparator_data()
{
    QTest::addColumn<bool>("withSeparator");
    QTest::newRow("ending in a separator") << true;
    QTest::newRow("without one") << false;
}

// The folder may be given with or without its last separator, and the path to the database must
// come out the same.
void TestApp::programFolderGetsOneSeparator()
{
    QFETCH(bool, withSeparator);
    const QString folder = m_folder->path();
    // The row without a separator relies on this, since it cuts off the last character whatever it
    // is.
    QVERIFY(folder.endsWith(u'/'));
    // Built here and not by form(), which would always pass the path with its separator.
    m_form = std::make_unique<MainForm>(withSeparator ? folder : folder.chopped(1));
    QCOMPARE(form().state().programFolder, folder);
    QCOMPARE(form().state().databasePath(), m_folder->databasePath());
    QCOMPARE(form().database().path(), m_folder->databasePath());
    QVERIFY(form().database().isOpen());
    QVERIFY(!form().state().enteringRecords);
}

// The ways in which startupFailures spoils the database before the window is built. A new value
// needs a row and a case in the switch; without the case the file stays good and the test fails
// because no error comes.
enum class Broken {
    Missing,
    ZeroBytes,
    Junk,
    NoPurchase,
    NoCoupon,
    NoInstruct,
    PurchaseIdNotUnique,
    CouponWithoutId,
    PurchaseWithoutItem,
    Locked
};

void TestApp::startupFailures_data()
{
    QTest::addColumn<Broken>("broken");
    // A part of the message that must appear whatever the case of its letters, so the rest of the
    // wording may change.
    QTest::addColumn<QString>("words");
    QTest::newRow("database missing") << Broken::Missing << u"not found"_s;
    QTest::newRow("zero-byte file") << Broken::ZeroBytes << u"no table"_s;
    QTest::newRow("junk file") << Broken::Junk << u"not a database"_s;
    QTest::newRow("no Purchase table") << Broken::NoPurchase << u"Purchase"_s;
    QTest::newRow("no Coupon table") << Broken::NoCoupon << u"Coupon"_s;
    QTest::newRow("no Instruct table") << Broken::NoInstruct << u"Instruct"_s;
    QTest::newRow("Purchase ID not unique")
        << Broken::PurchaseIdNotUnique << u"no unique ID in table Purchase"_s;
    QTest::newRow("Coupon without ID") << Broken::CouponWithoutId << u"no unique ID in table Coupon"_s;
    QTest::newRow("Purchase without Item")
        << Broken::PurchaseWithoutItem << u"has no column Item in table Purchase"_s;
    QTest::newRow("locked by another program") << Broken::Locked << u"locked"_s;
}

// Every kind of unusable database must make the construction throw a DatabaseError with a helpful
// text, and must leave the files as they were.
void TestApp::startupFailures()
{
    QFETCH(Broken, broken);
    QFETCH(QString, words);

    // A good database in the working folder must not be picked up instead.
    TestFolder elsewhere;
    const QString oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // Runs on every way out, a failed QVERIFY included, so later tests don't inherit the working
    // folder. Being declared after elsewhere, it steps out of that folder before the folder object
    // is destroyed.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });

    // Declared outside the switch so that the lock lasts while the window is being built.
    std::unique_ptr<OtherConnection> locker;
    const QString db = m_folder->databasePath();
    switch (broken) {
    case Broken::Missing:
        QVERIFY(QFile::remove(db));
        break;
    // SQLite takes a file of zero bytes for a valid empty database, so opening works and the
    // missing tables are what is reported.
    case Broken::ZeroBytes:
    case Broken::Junk: {
        QVERIFY(QFile::remove(db));
        QFile file(db);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The line has 34 bytes, so 40 of them make 1360. That is longer than the 100-byte header
        // of an SQLite file, and the text at its start is not the one SQLite looks for.
        if (broken == Broken::Junk)
            QVERIFY(file.write(QByteArray("Shopping list: milk, eggs, bread.\n").repeated(40)) > 0);
        file.close();
        break;
    }
    case Broken::NoPurchase:
        m_folder->exec(u"DROP TABLE Purchase"_s);
        break;
    case Broken::NoCoupon:
        m_folder->exec(u"DROP TABLE Coupon"_s);
        break;
    case Broken::NoInstruct:
        m_folder->exec(u"DROP TABLE Instruct"_s);
        break;
    case Broken::PurchaseIdNotUnique:
        // A hand-made file: ID a plain column, two rows sharing one.
        m_folder->exec(u"DROP TABLE Purchase"_s);
        // ID is declared without PRIMARY KEY or UNIQUE, so SQLite accepts the two rows with ID 1
        // inserted next.
        m_folder->exec(
            u"CREATE TABLE Purchase (ID INTEGER, Purchase_Date DATE, Item TEXT, Brand TEXT, "
            "Quantity REAL, Price CURRENCY, TotalPrice CURRENCY, PricePer BOOLEAN NOT NULL DEFAULT 0)"_s);
        m_folder->exec(u"INSERT INTO Purchase (ID, Purchase_Date, Item) VALUES (1, '1996-03-15', 'Milk'), "
                       "(1, '1996-03-15', 'Bread')"_s);
        break;
    case Broken::CouponWithoutId:
        m_folder->exec(u"DROP TABLE Coupon"_s);
        // The table is complete but for its ID, so the message can only be about that column.
        m_folder->exec(u"CREATE TABLE Coupon (Item TEXT, Manufacturer TEXT, Store TEXT, Value CURRENCY, "
                       "Expires DATE, TwoForOne BOOLEAN NOT NULL DEFAULT 0)"_s);
        break;
    case Broken::PurchaseWithoutItem:
        // SQLite refuses to drop a column that an index uses, so the indexes have to go first.
        for (const char* index : { "PurchaseByItem", "PurchaseByDate", "PurchaseByItemBrandDate" })
            m_folder->exec(u"DROP INDEX "_s + QLatin1String(index));
        m_folder->exec(u"ALTER TABLE Purchase DROP COLUMN Item"_s);
        break;
    case Broken::Locked:
        locker = std::make_unique<OtherConnection>(db);
        // In SQLite's usual rollback journal mode an exclusive transaction keeps other connections
        // even from reading, so the program meets the lock at its first query.
        QVERIFY(locker->exec(u"BEGIN EXCLUSIVE"_s));
        break;
    }
    // Taken after the damage is done, so the comparison at the end shows only what the program
    // itself changed.
    const QStringList before = m_folder->listing();

    // Stays empty when nothing is thrown, which tells a window that was built from an error
    // without a text.
    std::optional<QString> description;
    try {
        // A local window, not the one of form(): it is expected never to be finished, and m_form
        // stays empty.
        MainForm form(m_folder->path());
    } catch (const DatabaseError& error) {
        description = error.description();
    }
    QVERIFY2(description, "MainForm was built on a broken database");
    QVERIFY2(description->contains(words, Qt::CaseInsensitive), qPrintable(*description));
    // The name of Qt's database driver means nothing to the user and must not get into the
    // message.
    QVERIFY2(!description->contains(u"QSQLITE"_s), qPrintable(*description));
    if (broken == Broken::Missing) {
        // A first start says where the program looked and how to make an empty database there.
        const QString folder = QDir::toNativeSeparators(QFileInfo(db).absolutePath());
        QVERIFY2(description->contains(folder), qPrintable(*description));
        // The command is given with the full path in quotes, so it can be copied as it is even
        // when the path has spaces.
        QVERIFY2(description->contains(u"provendo-initdb \"%1\""_s.arg(QDir::toNativeSeparators(db))),
            qPrintable(*description));
    }
    locker.reset();
    // Nothing created, repaired or touched, here or in the working folder.
    QCOMPARE(m_folder->listing(), before);
    // The good database in the working folder is still the only entry there, so nothing was
    // created beside it.
    QCOMPARE(elsewhere.listing().size(), 1);
}

void TestApp::splashClosesItselfAfterTimer()
{
    // The splash deletes itself, and a QPointer becomes null when that happens, which the last
    // check waits for. A plain pointer would be left dangling.
    QPointer<Splash> splash = new Splash;
    // Shown and painted by its construction, before any event is processed.
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->size(), QSize(273, 265));
    QCOMPARE(splash->windowTitle(), QString());

    auto* title = splash->findChild<QLabel*>(u"Label1"_s);
    QCOMPARE(title->text(), u"Provendo List 2.0"_s);
    QCOMPARE(title->font().family(), u"Arial"_s);
    QCOMPARE(title->font().pointSize(), 18);
    QVERIFY(title->font().bold());
    QVERIFY(!splash->findChild<QLabel*>(u"Label2"_s)->text().isEmpty());
    const QPixmap picture = splash->findChild<QLabel*>(u"Image1"_s)->pixmap();
    // The exact size also shows that the picture was loaded, since a missing one would have size 0
    // by 0.
    QCOMPARE(picture.size(), QSize(186, 147));
    // The picture is drawn, not blank.
    const QImage image = picture.toImage();
    // The point is (93, 110), in the middle and three quarters of the way down. An alpha above 0
    // means that something is painted there.
    QVERIFY(image.pixelColor(image.width() / 2, image.height() * 3 / 4).alpha() > 0);
    QCOMPARE(splash->findChild<QLabel*>(u"Label3"_s)->frameShape(), QFrame::Box);

    auto* timer = splash->findChild<QTimer*>(u"Timer1"_s);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // A single shot fires once, so closing is not set off again on a splash that is already going
    // away.
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 3000);
    // The ten seconds leave a slow machine plenty of time beyond the timer's three. A splash that
    // was hidden but not deleted fails here.
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 10000);
}

void TestApp::closingMainWindowEndsProgram_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("close box") << false;
}

// Runs the real event loop and expects it to end with code 0 when the main window closes, although
// the splash is still up and the main window need not be the last one open.
void TestApp::closingMainWindowEndsProgram()
{
    QFETCH(bool, byMenu);
    QPointer<Splash> splash = new Splash;
    QVERIFY(splash->isVisible());
    // If the splash is still there when the test ends it is deleted here; if it has deleted itself
    // the pointer is null and the delete does nothing.
    const auto dropSplash = qScopeGuard([&] { delete splash.data(); });
    form().show();

    // Queued so that it runs inside exec. A quit asked for before the loop has started would have
    // no effect, and the loop would go on running.
    QTimer::singleShot(0, &form(), [&] {
        if (byMenu)
            child<QAction>(u"mnuExit"_s)->trigger();
        else
            form().close();
    });
    // Should the window not end the program, this ends the loop instead, with another code.
    QTimer guard;
    guard.setSingleShot(true);
    // The code 2 differs from the 0 of a normal end, so the comparison below fails instead of the
    // test hanging.
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(8000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!form().isVisible());
    // The splash window, still up within its three seconds, went with it.
    QVERIFY(splash.isNull() || !splash->isVisible());
}

// As the test class with Q_OBJECT is defined in this .cpp file, its moc output has to be included
// after it.
QTEST_MAIN(TestApp)
#include "test_app.moc"
