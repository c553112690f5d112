// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "purchases/PurchaseHistory.h"
#include "shopping/ShoppingList.h"
#include "shopping/ShoppingLookups.h"

#include <QString>
#include <QWidget>

#include <functional>

#include <memory>
#include <optional>

struct AppState;
class FileError;
class QLabel;
class QListWidget;
class RecordSource;

namespace Ui {
class ShoppingPage;
}

// Page 2, "Make Provendo List": item selection, pricing and the shopping-list file.
//
// The page reads Purchase and Coupon and writes only Provendo.txt: its record source is read-only,
// so whatever is typed into the bound boxes stays on the screen. Database and file failures are
// shown in a message box; the page stays usable.
class ShoppingPage : public QWidget {
    Q_OBJECT
public:
    explicit ShoppingPage(AppState& state, QWidget* parent = nullptr);
    ~ShoppingPage() override;

    // "&Print List": prints Provendo.txt under a title, on the default printer or, on a system
    // without one, into Provendo.pdf beside it.
    void printList();

    // The first time the page comes to the front: the item list is filled from the history without
    // touching Provendo.txt, and a list the file holds is gone on with: the running total starts from
    // its lines, and one without its total line can be completed.
    void resumeList();
    // Purchases came in from elsewhere (an import, a restored backup): the item list, once filled, is
    // read again; the list file is not touched.
    void refillItemList();
    // The same in two halves: the items read on database, a connection of the caller's own on
    // another thread (touches no widget), and the work returned, which shows them on the window's
    // thread. Throws DatabaseError.
    std::function<void()> readItemList(Database& database);

    // Adds item (of brand; empty: bought without one) to the list as a user of this page would:
    // chooses it (and its brand), types quantity over the quantity shown and saves it, so the line,
    // the coupon check and the running total are those of "Save to Provendo List". The list is gone on
    // with first, as when the page comes to the front. False, after a message, when the item (or
    // brand) is no longer in the history or the list file could not be written.
    bool addToList(const QString& item, const QString& brand, const QString& quantity);
    // "Start New List", whatever the state of the list. False after the page's message.
    bool startNewList();
    // The list in Provendo.txt ends with its total and no new one was started: a line added now
    // would go below the total.
    bool listIsComplete();

    // The price box's tooltip: the lowest and the average price paid for the item chosen (of the
    // brand chosen, if one is), and when the lowest was paid. Empty without an item chosen.
    QString priceToolTip();

    // Provendo.txt in the program folder.
    QString listFilePath() const;
    // The lines ticked off on a phone (File > "Show List on Phone..."), named on a line of their
    // own under the buttons; the line is hidden while none is ticked.
    void showPhoneTicks();

signals:
    // A double-click or "Price History..." on an entry of the item list (brand empty: every brand)
    // or of the brand list.
    void priceHistoryRequested(const QString& item, const QString& brand);

protected:
    void changeEvent(QEvent* event) override;

private:
    // "Start New List": rewrites Provendo.txt with its heading and fills the item list. False (after
    // a message) when the file could not be written or the items could not be read.
    bool beginListFile();
    // "Save to Provendo List": appends the priced item and adds its cost to the list total. The total
    // changes only once the line is in the file, so it always matches the file.
    bool saveItemToList();
    // "List Complete": appends the total line.
    bool completeListFile();
    // The list file is, or would grow, too large: said, and "Start New List" offered; nothing is
    // added to the file until a new list is started.
    void refuseList(const FileError& error);

    // Ticks t1HaveCoupon when a coupon for the shown item is on file: with itemOnly 0 only one whose
    // manufacturer is the selected brand (no brand: no manufacturer), with 1 any.
    void checkCoupon(int itemOnly);
    void fitCheckBoxCaptions();
    void startNewClicked();
    // The list's state is kept here; the button's caption and the total box show it.
    void showListStarted(bool started);
    void showListTotal();
    void itemChosen();
    void brandChosen();
    // Fills the brand list with the brands of item; false after a message.
    bool listBrandsOf(const QString& item);
    // Shows the purchases of item (and brand) on its latest date; none when there is none. False
    // when there is none or it could not be read (after a message).
    bool showLatestPurchase(const QString& item, const std::optional<QString>& brand);
    void updateItemCost();
    void watchClicks(QListWidget* list, void (ShoppingPage::*chosen)());
    void offerPriceHistory();
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString selectedBrand() const;
    QString selectedItem() const;
    bool fillItemList();
    void showItems(const QStringList& items);

    AppState& m_state;
    ShoppingLookups m_lookups;
    PurchaseHistory m_history;
    const std::unique_ptr<Ui::ShoppingPage> m_ui;
    RecordSource* m_selected = nullptr;
    // The current row of each list when a mouse press began on it: a click that did not change the
    // row chooses the entry again, one that changed it was already handled as a row change.
    int m_itemsRowAtPress = -1;
    bool m_resumed = false;
    // A list has been started and not yet completed.
    bool m_listStarted = false;
    // The running list total, shown in its box (where the user may overtype it).
    ShoppingList m_list;
    int m_brandsRowAtPress = -1;
    // Why nothing more is added to the list file until a new list is started; empty while lines may be.
    QString m_listRefused;
    QLabel* m_phoneTicks = nullptr;
};
