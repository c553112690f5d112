// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppWindows.h"

#include "app/InstructionsDialog.h"
#include "app/MainForm.h"
#include "app/RestoreBackupDialog.h"
#include "app/SharedDatabase.h"
#include "app/Splash.h"
#include "app/UserGuide.h"
#include "data/Settings.h"
#include "pages/ReceiptReview.h"
#include "phone/PhoneWindow.h"
#include "receipts/ReceiptParser.h"
#include "reports/DueWindow.h"
#include "reports/ImportPreviewDialog.h"
#include "reports/PriceHistoryWindow.h"
#include "reports/SpendingWindow.h"
#include "text/Clock.h"
#include "ui/FileChooser.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Milk every week, bread twice: enough for a rhythm, a price history and a month of spending.
void seedHistory(TestFolder& folder)
{
    // Milk comes every seven days (1996 is a leap year, so February 23 is followed by March 1) at
    // three different prices. The purchase of two on February 23 is the one row where TotalPrice,
    // 5.18, differs from Price, 2.59. February comes to 10.26 and March to 9.36.
    folder.exec(u"INSERT INTO Purchase (Purchase_Date, Item, Brand, Price, Quantity, TotalPrice) VALUES "
                "('1996-02-09', 'Milk', 'Dairy Farm', 2.49, 1, 2.49), "
                "('1996-02-16', 'Milk', 'Dairy Farm', 2.59, 1, 2.59), "
                "('1996-02-23', 'Milk', 'Dairy Farm', 2.59, 2, 5.18), "
                "('1996-03-01', 'Milk', 'Dairy Farm', 2.69, 1, 2.69), "
                "('1996-03-01', 'Bread', '', 1.99, 1, 1.99), "
                "('1996-03-08', 'Milk', 'Dairy Farm', 2.69, 1, 2.69), "
                "('1996-03-08', 'Bread', '', 1.99, 1, 1.99)"_s);
}

// Shown and drawn, as the user sees it.
bool shown(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

template <typename T> T* waitForWindow(QWidget& parent)
{
    T* found = nullptr;
    // A window may exist before it is shown, so being found is not enough. The search is repeated
    // for up to ten seconds while events are processed, and it finds only windows that are
    // children of parent.
    if (!QTest::qWaitFor([&] { return (found = parent.findChild<T*>()) && found->isVisible(); }, 10000))
        return nullptr;
    return found;
}

}

// Each name needs its branch in withWindow, which fails on a name it does not know. The main
// window is not listed, though withWindow takes its name too.
QStringList AppWindowsCase::windowNames()
{
    return { u"whatsDue"_s, u"priceHistory"_s, u"spending"_s, u"importPreview"_s, u"restoreBackup"_s,
        u"receiptReview"_s, u"sharedDatabase"_s, u"instructions"_s, u"userGuide"_s, u"splash"_s, u"phone"_s };
}

void AppWindowsCase::withWindow(const QString& name, const std::function<void(QWidget&)>& check)
{
    // The purchases are stored before the main window opens, so its pages find them when they
    // first read.
    seedHistory(*m_folder);
    if (!openWindow(name == u"whatsDue"_s ? shoppingPage : purchasesPage))
        QFAIL("the main window did not come up");
    bool checked = false;
    const auto checkShown = [&](QWidget& window) {
        // Leaving here does not fail the test by itself: checked stays false, and the end of
        // withWindow reports the window as not shown.
        if (!shown(window))
            return;
        check(window);
        checked = true;
    };
    if (name == mainWindowName) {
        checkShown(*m_form);
    } else if (name == u"whatsDue"_s || name == u"spending"_s || name == u"priceHistory"_s) {
        QWidget* window = nullptr;
        if (name == u"whatsDue"_s) {
            trigger(u"mnuDue"_s);
            window = waitForWindow<DueWindow>(*m_form);
        } else if (name == u"spending"_s) {
            trigger(u"mnuSpending"_s);
            window = waitForWindow<SpendingWindow>(*m_form);
        } else {
            // The item is selected before the command is triggered; Milk is the one whose seeded
            // price changes.
            selectListEntry(u"t0ItemsList"_s, u"Milk"_s);
            trigger(u"mnuPriceHistory"_s);
            window = waitForWindow<PriceHistoryWindow>(*m_form);
        }
        if (!window)
            QFAIL(qPrintable(name + u" did not open"_s));
        // Until the history is read, the windows say so in place of what they show.
        QTest::qWait(200);
        checkShown(*window);
        window->close();
    } else if (name == u"importPreview"_s) {
        // One row that can be stored and one that cannot: both lists show.
        const QString path = m_folder->filePath(u"in.csv"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            QFAIL("in.csv cannot be written");
        file.write("item,PURCHASE_DATE,price\r\nTea,1996-02-01,1.5\r\nJam,soon,2\r\n");
        // Closed before the command is triggered, so that the rows are in the file when it is
        // read.
        file.close();
        // The hook answers in place of the file chooser, which would otherwise wait for a user. It
        // holds its own copy of path because it stays set until resetWindows.
        FileChooser::setHook([path](const FileChooser::Request&) { return path; });
        // This hook refers to locals of withWindow, so it may run only during this call. Rejected
        // ends the preview as Cancel would.
        ImportPreviewDialog::setHook([&](ImportPreviewDialog& dialog) {
            checkShown(dialog);
            return int(QDialog::Rejected);
        });
        trigger(u"mnuImportCsv"_s);
    } else if (name == u"restoreBackup"_s) {
        // Like the import hook, this one uses checkShown by reference and must not be run after
        // withWindow returns.
        RestoreBackupDialog::setHook([&](RestoreBackupDialog& dialog) { checkShown(dialog); });
        trigger(u"mnuRestoreBackup"_s);
    } else if (name == u"receiptReview"_s) {
        QList<ReceiptParser::RecognisedLine> lines;
        for (const QString& text :
            { u"FARM STALL"_s, u"03/08/96"_s, u"HONEY JAR 6.00"_s, u"EGG5 D0ZEN 3.50"_s, u"TOTAL 9.50"_s }) {
            ReceiptParser::RecognisedLine line;
            line.text = text;
            // The size before the line is added gives its place: the five boxes start at 0, 30,
            // 60, 90 and 120, and the last ends at 144, inside the image of 320 by 200.
            line.box = QRect(10, 30 * int(lines.size()), 300, 24);
            // The line with digits in place of letters gets a low confidence, so the review has
            // both a doubtful line and sure ones to show. The two prices add up to the total, 6.00
            // + 3.50 = 9.50.
            line.confidence = text.startsWith(u"EGG"_s) ? 41 : 95;
            lines << line;
        }
        QImage image(320, 200, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        ReceiptReview review(
            m_form->state(), image, lines, ReceiptParser::parse(lines, Clock::today()), m_form.get());
        checkShown(review);
    } else if (name == u"sharedDatabase"_s) {
        SharedDatabaseDialog dialog(ServerAddress(), m_form.get());
        // The dialog is shown without exec(), so no event loop of its own holds up the check, and
        // it goes away with this block.
        checkShown(dialog);
    } else if (name == u"instructions"_s) {
        InstructionsDialog dialog(u"Type the items of a receipt."_s, m_form.get());
        checkShown(dialog);
    } else if (name == u"userGuide"_s) {
        QTest::keyClick(m_form.get(), Qt::Key_F1);
        auto* guide = waitForWindow<UserGuide>(*m_form);
        if (!guide)
            QFAIL("the guide did not open");
        checkShown(*guide);
        guide->close();
    } else if (name == u"phone"_s) {
        // Shown on this machine only.
        Settings::open().setValue(u"Phone/address"_s, u"127.0.0.1"_s);
        // The address is stored first, so that it is in place when the command opens the window.
        trigger(u"mnuShowListOnPhone"_s);
        PhoneWindow* phone = m_form->phoneWindow();
        if (!phone)
            QFAIL("the phone window did not open");
        checkShown(*phone);
        phone->close();
    } else if (name == u"splash"_s) {
        // The splash has no parent to delete it. Should it delete itself while it is shown, the
        // QPointer turns null and the delete below does nothing.
        QPointer<Splash> splash = new Splash;
        checkShown(*splash);
        delete splash.data();
    } else {
        QFAIL(qPrintable(u"no window called "_s + name));
    }
    // A failure already recorded, by check for instance, is not followed by a second one. Without
    // this test, a hook that never ran would let the case pass with nothing checked.
    if (!QTest::currentTestFailed() && !checked)
        QFAIL(qPrintable(name + u" was not shown"_s));
}

// The hooks are static and the translators belong to the application, so both outlast a window and
// would carry over into the next test.
void AppWindowsCase::resetWindows()
{
    FileChooser::setHook({});
    ImportPreviewDialog::setHook({});
    RestoreBackupDialog::setHook({});
    // findChildren returns a list of its own, so deleting the translators while going through it
    // is allowed. Each is taken out of use before it is deleted.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
