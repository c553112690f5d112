// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestCase.h"

#include "NoPrinters.h"

#include "pages/PurchasesPage.h"
#include "printing/ListPrinting.h"
#include "text/Clock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the main window as a user does, by focus, keys and mouse clicks on controls found by
// object name. beginWindowTest replaces state that the whole process shares (locale, clock,
// settings paths, message hooks), openWindow then builds the form on the test's folder, and
// endWindowTest takes the form and that folder down. The helpers reach the controls through
// m_form, so they need a window opened before them.
WindowTestCase::WindowTestCase()
{
    seeNoPrinters();
}

void WindowTestCase::beginWindowTest(std::optional<QDateTime> now)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The lambda returns the same moment at each call, so time stands still during the test.
    if (now)
        Clock::set([at = *now] { return at; });
    m_folder = std::make_unique<TestFolder>();
    // emplace destroys a recorder still held before it makes the new one, so the old destructor
    // cannot clear the new hooks.
    m_messages.emplace();
    // The printer choice, the window position and the export folder never reach the user's own file.
    m_settingsFolder = std::make_unique<QTemporaryDir>();
    // QSettings looks in the system scope for keys the user scope lacks, so both scopes are moved,
    // each to a path of its own.
    for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) {
        QSettings::setPath(format, QSettings::UserScope, m_settingsFolder->path());
        QSettings::setPath(format, QSettings::SystemScope, m_settingsFolder->filePath(u"system"_s));
    }
}

void WindowTestCase::endWindowTest()
{
    // The window goes while its folder and the recorder still exist; a box shown during closing
    // would still be answered.
    m_form.reset();
    m_folder.reset();
    m_messages.reset();
    ListPrinting::setPrinterFactory({});
    Clock::set({});
    QLocale::setDefault(QLocale::c());
}

void WindowTestCase::printIntoRecorder()
{
    m_printer = RecordingPrinter();
    m_printToPdf = false;
    // The factory holds this, so endWindowTest has to clear it. m_printToPdf is read at each call,
    // which lets a test switch it after this point.
    ListPrinting::setPrinterFactory([this](const QString&, bool* toPdf) -> std::unique_ptr<LinePrinter> {
        *toPdf = m_printToPdf;
        return std::make_unique<ForwardingPrinter>(m_printer);
    });
}

bool WindowTestCase::openWindow(int page, const std::function<void(MainForm&)>& prepare)
{
    if (!WindowTest::openMainForm(m_form, *m_folder, prepare))
        return false;
    showPage(page);
    return true;
}

bool WindowTestCase::openWindowWithReversedGroups(int page)
{
    return openWindow(page, [](MainForm& form) {
        // The server has no such switch; its statements give their order by ORDER BY all the same.
        if (form.database().engine() == Engine::SQLite)
            form.database().execute(u"PRAGMA reverse_unordered_selects = 1"_s);
        form.purchasesPage()->fillDatesList();
    });
}

QLineEdit* WindowTestCase::field(const QString& name)
{
    return child<QLineEdit>(name);
}

QString WindowTestCase::text(const QString& fieldName)
{
    return field(fieldName)->text();
}

void WindowTestCase::type(const QString& fieldName, const QString& text)
{
    QLineEdit* f = field(fieldName);
    f->setFocus(Qt::TabFocusReason);
    // Focus may arrive only after events are handled; keys sent earlier could reach a field that
    // has not yet reacted to it.
    QTRY_VERIFY(f->hasFocus());
    f->selectAll();
    // keyClicks sends nothing for an empty text, which would leave the old content in place.
    if (text.isEmpty())
        QTest::keyClick(f, Qt::Key_Backspace);
    else
        QTest::keyClicks(f, text);
}

void WindowTestCase::click(const QString& buttonName)
{
    QTest::mouseClick(child<QAbstractButton>(buttonName), Qt::LeftButton);
}

void WindowTestCase::trigger(const QString& actionName)
{
    QAction* action = child<QAction>(actionName);
    // trigger() on a disabled action silently does nothing, so the test has to fail here.
    QVERIFY2(action->isEnabled(), qPrintable(actionName));
    action->trigger();
}

void WindowTestCase::showPage(int index)
{
    child<QTabWidget>(u"SSTab1"_s)->setCurrentIndex(index);
}

void WindowTestCase::pickDate(const QString& text)
{
    // Each step of the arrow keys is the user's pick of an entry.
    QComboBox* combo = child<QComboBox>(u"t0DatesCombo"_s);
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setFocus(Qt::TabFocusReason);
    // Setting the index by code is no user pick, so it stops one entry short: for index 3 it sets
    // 2 and Down does the rest. Index 0 has no entry above it and is reached from 1 with Up.
    if (index > 0) {
        combo->setCurrentIndex(index - 1);
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        QVERIFY(combo->count() > 1);
        combo->setCurrentIndex(1);
        QTest::keyClick(combo, Qt::Key_Up);
    }
    QCOMPARE(combo->currentText(), text);
}

void WindowTestCase::chooseStore(const QString& store)
{
    QComboBox* combo = child<QComboBox>(u"t2CouponType"_s);
    const int index = combo->findText(store, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(store));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    // The row's rectangle is in viewport coordinates and is reliable only once the popup is laid
    // out, hence the wait before it.
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
    QTRY_VERIFY(!view->isVisible());
}

void WindowTestCase::clickListEntry(const QString& listName, const QString& text)
{
    QListWidget* list = child<QListWidget>(listName);
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With duplicates it would be unclear which entry the test means, so exactly one match is
    // required.
    QVERIFY2(found.size() == 1, qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

void WindowTestCase::selectListEntry(const QString& listName, const QString& text)
{
    clickListEntry(listName, text);
    // The entry is looked up anew, as the click may have refilled the list and deleted the earlier
    // items.
    const auto found
        = child<QListWidget>(listName)->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(found.size() == 1 && found.first()->isSelected(), qPrintable(text));
}

QStringList WindowTestCase::listEntries(const QString& listName)
{
    QStringList entries;
    const QListWidget* list = child<QListWidget>(listName);
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

QStringList WindowTestCase::comboEntries(const QString& comboName)
{
    QStringList entries;
    const QComboBox* combo = child<QComboBox>(comboName);
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}
