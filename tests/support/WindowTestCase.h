// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingPrinter.h"
#include "TestFolder.h"
#include "WindowTest.h"

#include "app/MainForm.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

// The base of the tests that drive the main window: a program folder with a fresh database, the
// user at every message box and prompt, and one way of clicking, typing and choosing.
//
// A test's init() calls beginWindowTest() (then seeds m_folder), its cleanup() endWindowTest().
// The helpers fail the test through QTest (and return) when a step cannot be taken.
class WindowTestCase : public QObject {
protected:
    // The program sees a system without printers (seeNoPrinters) unless a test sets up its own.
    WindowTestCase();

    static constexpr int purchasesPage = MainForm::Purchases;
    static constexpr int shoppingPage = MainForm::Shopping;
    static constexpr int couponsPage = MainForm::Coupons;

    // Dates as in the US, the clock at now (none: the real clock), a new folder, the recorder, and the
    // user's settings in a folder of the test's own.
    void beginWindowTest(std::optional<QDateTime> now = QDateTime(QDate(1996, 3, 15), QTime(10, 0)));
    // Closes the window before its folder goes, then undoes what beginWindowTest and
    // printIntoRecorder set.
    void endWindowTest();
    // The print commands print into m_printer from now on, as onto a real printer or, with
    // m_printToPdf, as into the PDF written when the system has none.
    void printIntoRecorder();

    // Makes the main window on m_folder, runs prepare on it before it is shown, shows it active and
    // brings the page to the front. False when the window never became active.
    [[nodiscard]] bool openWindow(
        int page = purchasesPage, const std::function<void(MainForm&)>& prepare = {});
    // openWindow with the grouping queries without ORDER BY answering in reverse, so that a list
    // whose order rests on one shows it, and the dates list read again with that order.
    [[nodiscard]] bool openWindowWithReversedGroups(int page = purchasesPage);

    template <typename T> T* child(const QString& name) { return WindowTest::child<T>(*m_form, name); }
    QLineEdit* field(const QString& name);
    QString text(const QString& fieldName);
    // Puts the focus into a field as the Tab key would and types text over its selected content
    // (an empty text: Backspace).
    void type(const QString& fieldName, const QString& text);
    void click(const QString& buttonName);
    // Triggers a menu command, which must be available.
    void trigger(const QString& actionName);
    void showPage(int index);
    // Picks an entry of page 1's dates list as the arrow keys do in the closed box.
    void pickDate(const QString& text);
    // Chooses a store of page 3 from its combo's list with the mouse.
    void chooseStore(const QString& store);
    void clickListEntry(const QString& listName, const QString& text);
    // Clicks the entry, which must then be the selected one.
    void selectListEntry(const QString& listName, const QString& text);
    QStringList listEntries(const QString& listName);
    QStringList comboEntries(const QString& comboName);
    QStringList boxTexts() const { return m_messages->boxTexts(); }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<MainForm> m_form;
    std::optional<MessageRecorder> m_messages;
    std::unique_ptr<QTemporaryDir> m_settingsFolder;
    RecordingPrinter m_printer;
    bool m_printToPdf = false;
};
