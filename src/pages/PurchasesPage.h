// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RecordSource.h"
#include "purchases/PurchaseStore.h"
#include "ui/EntryMode.h"
#include "ui/RecordDeletion.h"
#include "ui/RecordsTarget.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

struct AppState;
class QLabel;
class NameCompleter;
class QListWidgetItem;
class RecordNavigator;

namespace Ui {
class PurchasesPage;
}

// Page 1, "Provendo Items": receipt entry and purchase browsing.
//
// The Records menu acts on this page through RecordsTarget, the Query menu through the public
// routines below; none of them lets an exception out: failures are shown in message boxes and the
// program goes on.
class PurchasesPage : public QWidget, public RecordsTarget, private EntryForm {
    Q_OBJECT
public:
    explicit PurchasesPage(AppState& state, QWidget* parent = nullptr);
    ~PurchasesPage() override;

    // Refills the dates list with "All" and the purchase dates, then chooses "All": the page returns to
    // its neutral state (all items listed, no purchase shown, fields and list total empty).
    void fillDatesList();
    // The date choice, as when the user picks an entry of the dates list.
    void chooseDate();
    // The item choice, as when the user clicks the selected entry of the items list.
    void chooseItem();

    RecordSource& dataItems() { return m_dataItems; }
    // The text of the dates box: "All", a date in the short form, or what the user typed.
    QString chosenDateText() const;
    // The selected entry of the items list; empty when none is selected.
    QString selectedItem() const;
    int itemsListCount() const;

    // RecordsTarget: the purchases, their items and their dates.
    void refillRecords() override;
    void settleShownRecord() override;
    std::function<void()> readRefill(Database& database) override;
    RecordDeletion& deletion() const override;
    QString selectedRecordItem() const override;
    int renameItem(Database& database, const QString& oldName, const QString& newName) const override;
    QString nothingRenamedText(const QString& oldName) const override;
    std::optional<QString> changeableDateText() const override;
    int moveDate(Database& database, const QDate& from, const QDate& to) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the dates box holds for a query: "All", a date, or a text that is neither.
    struct DateChoice {
        bool all = false;
        std::optional<QDate> date;
    };
    DateChoice readDateChoice() const;
    // Refills the items list with every item bought.
    void fillItemsList();
    // Lists the items of the date in the dates box (all items for "All") and shows its list total.
    void showDateItems();
    // Shows the sum of the line totals of the date in the dates box.
    void showListTotal();
    // During receipt entry, drops the line typed so far (never stored) and begins a fresh one with the
    // same date. Throws DatabaseError.
    void dropEntryLine();
    void tellNotADate() const;

    // EntryForm: a receipt line needs a date and an item.
    bool passesSaveRule() const override;
    void completeFocusedField() override;
    void entryStarted() override;
    void entryFinished() override;
    NextLine carryToNextLine() override;
    QString refusalText(const RecordError& refused) const override;
    void emptyFieldsAfterRefusal() override;
    void showFailure(const DatabaseError& error) override;

    void showPrices();
    void showLineTotal(bool reformatPrice);
    void appendPackTag(const QLabel* tag);
    // Alt+6, Alt+1 and Alt+2 add [6], [12] and [24] as a click on the tag does.
    void takePackTagKeys();

    // Refills the items list with what read gives; throws what read throws.
    void listItems(const std::function<QStringList()>& read);
    void itemSelectionChanged();
    void itemClicked(QListWidgetItem* item);
    void reportFailure(const DatabaseError& error) const;

    // What Delete and Undo Delete do on this page.
    RecordDeletion::Page deletionPage();

    AppState& m_state;
    const std::unique_ptr<Ui::PurchasesPage> m_ui;
    EntryMode* m_entry = nullptr;
    PurchaseStore m_store;
    RecordSource m_dataItems;
    std::unique_ptr<RecordDeletion> m_deletion;
    RecordNavigator* m_navigator = nullptr;
    NameCompleter* m_itemNames = nullptr;
    NameCompleter* m_brandNames = nullptr;

    // A refill of the items list is not a choice.
    bool m_refillingItems = false;
    // The lists a refill shows, read ahead on another thread (readRefill); empty otherwise.
    struct ReadAhead {
        QList<QDate> dates;
        QStringList items;
    };
    std::optional<ReadAhead> m_readAhead;
    // Set by a mouse press on the items list; tells a click whose press already chose the entry
    // (by changing the selection) from a click on the entry that was already selected.
    bool m_pressChoseItem = false;
};
