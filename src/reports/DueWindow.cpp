// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/DueWindow.h"

#include "data/Database.h"
#include "pages/ShoppingPage.h"
#include "shopping/ShoppingList.h"
#include "shopping/ShoppingLookups.h"
#include "text/Clock.h"
#include "text/DateText.h"
#include "text/NumericText.h"
#include "ui/Messages.h"
#include "ui/TypedDateEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using BuyingRhythm::DueRow;
using BuyingRhythm::Status;

namespace {

// The cell of the item holds the tick and the row's index into the rows.
constexpr int itemColumn = 0;
// The index is good until showRows() replaces m_rows, which is why the tables are refilled at the
// same time.
constexpr int rowIndexRole = Qt::UserRole;

// As the shopping page's boxes show a number.
QString numberText(double value)
{
    // The shortest digits that read back as the same double, with a point whatever the locale: 2.0
    // gives "2", 0.1 gives "0.1".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString daysText(double days)
{
    // Rounded to a tenth, and the decimal is left out when days itself is whole: 7 gives "7", 7.25
    // gives "7.3". The test looks at the value before rounding, so 6.98 gives "7.0".
    return QString::number(std::round(days * 10) / 10, 'f', std::fmod(days, 1.0) == 0 ? 0 : 1);
}

QString overText(const DueRow& row)
{
    // The sign is put on by hand, since a plain number would show no plus: 3 gives "+3", -2.5
    // gives "-2.5" and 0 stays "0".
    const QString days = daysText(std::abs(row.over));
    if (row.over > 0)
        return u"+"_s + days;
    return row.over < 0 ? u"-"_s + days : u"0"_s;
}

// Meant for rows that listedApart() picks out: whatever status is not NoLongerBought is called too
// irregular.
QString whyApart(const DueRow& row)
{
    return row.status == Status::NoLongerBought ? DueWindow::tr("no longer bought")
                                                : DueWindow::tr("too irregular to tell");
}

// Makes an empty table whose headings fix the number of columns; fillTable() brings the rows.
// Switching off the edit triggers keeps the texts from being typed over, while the tick boxes
// still answer to clicks.
QTableWidget* makeTable(QWidget* parent, const QString& name, const QStringList& headings)
{
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // The item takes the room the others leave.
    table->horizontalHeader()->setSectionResizeMode(itemColumn, QHeaderView::Stretch);
    return table;
}

// A household without two trips yet shops for a week.
constexpr int defaultTripDays = 7;
constexpr int maxTripDays = 365;

// The order is shared with the cells fillTable() builds, with itemColumn (0) and with the
// right-aligned columns 2 to 7. A column added or moved here has to be changed there too; the
// table of rows listed apart has "Why" behind these, as column 8.
const char* const headingTexts[]
    = { QT_TRANSLATE_NOOP("DueWindow", "Item"), QT_TRANSLATE_NOOP("DueWindow", "Brand"),
          QT_TRANSLATE_NOOP("DueWindow", "Every (days)"), QT_TRANSLATE_NOOP("DueWindow", "Last Bought"),
          QT_TRANSLATE_NOOP("DueWindow", "Days Over"), QT_TRANSLATE_NOOP("DueWindow", "Quantity"),
          QT_TRANSLATE_NOOP("DueWindow", "Price"), QT_TRANSLATE_NOOP("DueWindow", "Cost") };

// Translated on each call, so the texts follow the language in force when the window is made.
QStringList headings()
{
    QStringList texts;
    for (const char* text : headingTexts)
        texts << DueWindow::tr(text);
    return texts;
}

}

// What the reading thread hands to the window: it fills this while it runs, and the window looks
// at it after the thread has finished, so no lock is needed. An empty failure means the history
// was read.
struct DueWindow::Outcome {
    QList<BuyingRhythm::ItemDays> history;
    qsizetype undated = 0;
    QString failure;
};

// Builds the whole window with the date, the days and the Add button disabled, then starts the
// reading. showOutcome() enables them once there is a history to work on. database is used for its
// location only and not kept, while shopping is kept by reference and must outlive the window.
DueWindow::DueWindow(Database& database, ShoppingPage& shopping, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_shopping(shopping)
{
    setObjectName(u"dueWindow"_s);
    // Closing deletes the window, so it has to be made with new, and a pointer to it is no good
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("What's Due"));

    m_asOf = new TypedDateEdit(Clock::today(), this);
    m_asOf->setObjectName(u"dueAsOf"_s);
    m_asOf->setCalendarPopup(true);
    // With four digits for the year: the box would read a two-digit one into the 1900s.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // A format with "yyyy" is left alone, since replacing each "yy" in it would give eight
    // letters. "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(u"yyyy"_s))
        format.replace(u"yy"_s, u"yyyy"_s);
    m_asOf->setDisplayFormat(format);
    m_asOf->setEnabled(false);
    auto* asOfLabel = new QLabel(tr("Due &as of:"), this);
    asOfLabel->setBuddy(m_asOf);
    m_note = new QLabel(tr("Reading the purchase history..."), this);
    m_note->setObjectName(u"dueNote"_s);
    m_note->setTextFormat(Qt::PlainText);
    m_days = new QSpinBox(this);
    m_days->setObjectName(u"dueDays"_s);
    // At least one day, so the horizon lies after the as-of date. The range also cuts off what
    // asOfChanged() suggests: a gap of 400 days would be set as 365.
    m_days->setRange(1, maxTripDays);
    m_days->setValue(defaultTripDays);
    m_days->setEnabled(false);
    auto* daysLabel = new QLabel(tr("Shopping &for"), this);
    daysLabel->setBuddy(m_days);
    m_until = new QLabel(this);
    m_until->setObjectName(u"dueUntil"_s);
    m_until->setTextFormat(Qt::PlainText);
    // Why a date typed was not taken, under the box; gone with the next date shown.
    m_asOfRefused = new QLabel(this);
    m_asOfRefused->setObjectName(u"dueAsOfRefused"_s);
    m_asOfRefused->setTextFormat(Qt::PlainText);
    m_asOfRefused->hide();
    connect(m_asOf, &TypedDateEdit::refused, m_asOfRefused, [this](const QString& why) {
        m_asOfRefused->setText(why);
        m_asOfRefused->show();
    });
    // This connection stands from the start, unlike the one to asOfChanged(), which showOutcome()
    // makes once the history is there.
    connect(m_asOf, &QDateEdit::dateChanged, m_asOfRefused, [this] {
        m_asOfRefused->clear();
        m_asOfRefused->hide();
    });
    auto* top = new QHBoxLayout;
    top->addWidget(asOfLabel);
    top->addWidget(m_asOf);
    top->addSpacing(12);
    top->addWidget(daysLabel);
    top->addWidget(m_days);
    top->addWidget(m_until);
    top->addWidget(m_note, 1);

    m_table = makeTable(this, u"dueTable"_s, headings());
    m_table->setMinimumSize(720, 300);
    m_apart = makeTable(this, u"dueApartTable"_s, headings() << tr("Why"));
    m_apart->setMinimumHeight(120);
    auto* apartLabel = new QLabel(tr("Listed apart, not ticked:"), this);

    m_total = new QLabel(this);
    m_total->setObjectName(u"dueTotal"_s);
    m_startNew = new QCheckBox(tr("Start a &new list first"), this);
    m_startNew->setObjectName(u"dueStartNew"_s);
    m_startNewWhy = new QLabel(this);
    m_startNewWhy->setObjectName(u"dueStartNewWhy"_s);
    m_startNewWhy->setTextFormat(Qt::PlainText);
    m_startNewWhy->setWordWrap(true);
    // Lines added to a completed list would go below its total.
    if (m_shopping.listIsComplete()) {
        m_startNew->setChecked(true);
        m_startNewWhy->setText(
            tr("The list in Provendo.txt is complete (its total is written), so a new list "
               "is started first."));
    }
    m_startNewWhy->setVisible(!m_startNewWhy->text().isEmpty());
    m_add = new QPushButton(tr("Add to Provendo List"), this);
    m_add->setObjectName(u"dueAdd"_s);
    m_add->setEnabled(false);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(u"dueClose"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_total, 1);
    buttons->addWidget(m_startNew);
    buttons->addWidget(m_add);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_asOfRefused);
    layout->addWidget(m_table, 3);
    layout->addWidget(apartLabel);
    layout->addWidget(m_apart, 1);
    layout->addWidget(m_startNewWhy);
    layout->addLayout(buttons);

    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A window of its own has no dialog's Escape: the key closes it as Close does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(m_add, &QPushButton::clicked, this, &DueWindow::addTicked);
    // The signal comes for a change in whichever cell, but the ticks stand in the item column
    // alone. It keeps the total in step with clicks and with the unticking in addTicked();
    // fillTable() blocks it.
    for (QTableWidget* table : { m_table, m_apart })
        connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cell) {
            if (cell->column() == itemColumn)
                showTotal();
        });

    // Last, when the widgets that showOutcome() fills and enables exist.
    startReading(database.location());
}

// Reads the history on a thread of its own, so that the window stays usable meanwhile, and passes
// the result to showOutcome() on the window's thread. Called once, from the constructor.
void DueWindow::startReading(const DatabaseLocation& path)
{
    // Its own connection, made and closed on the reading thread: a connection belongs to one thread.
    const auto outcome = std::make_shared<Outcome>();
    // Both lambdas share the outcome, so it lives until the later of them is gone. path is copied,
    // since the parameter is a reference that ends before the thread does. A DatabaseError is
    // turned into text here, because an exception must not leave the thread's function.
    m_reader = QThread::create([outcome, path] {
        try {
            Database own;
            own.open(path);
            outcome->history = ShoppingLookups(own).purchaseDays(&outcome->undated);
        } catch (const DatabaseError& error) {
            outcome->failure = error.description();
        }
    });
    // With this as the context the handler runs on the window's thread, and is dropped if the
    // window goes first. Setting m_reader to null tells the destructor that there is no thread
    // left to wait for.
    connect(m_reader, &QThread::finished, this, [this, outcome] {
        m_reader->deleteLater();
        m_reader = nullptr;
        showOutcome(*outcome);
    });
    m_reader->start();
}

DueWindow::~DueWindow()
{
    // Closed before the history was read: the reading ends before its thread goes.
    if (m_reader) {
        // Destroying a QThread that still runs ends the program, hence the wait, which blocks for
        // as long as the reading takes. If the thread has finished but its handler has not run
        // yet, wait() returns at once and the delete here is the only one.
        m_reader->wait();
        delete m_reader;
    }
}

QString DueWindow::quantityText(const DueRow& row)
{
    return numberText(row.quantity);
}

QString DueWindow::priceText(const DueRow& row)
{
    return numberText(row.price);
}

QString DueWindow::costText(const DueRow& row)
{
    // Multiplied from the shown texts and not from the doubles, so that the cost agrees with the
    // price and quantity the user sees: price "2.5" and quantity "3" give 7.5, which fixed() then
    // formats.
    return NumericText::fixed(NumericText::valueOf(priceText(row)) * NumericText::valueOf(quantityText(row)));
}

// Runs once, when the reading has ended. On failure it shows the reason and closes the window;
// otherwise it keeps the history, opens the controls and fills the tables for the first time.
void DueWindow::showOutcome(const Outcome& outcome)
{
    if (!outcome.failure.isEmpty()) {
        // Shown over the parent where there is one, since this window closes right after.
        // rowsShown is sent in this case too, so that whoever waits for the end of the reading is
        // not left waiting.
        Messages::show(parentWidget() ? parentWidget() : this, outcome.failure, Messages::Icon::Critical);
        emit rowsShown();
        close();
        return;
    }
    m_history = outcome.history;
    m_undated = outcome.undated;
    m_asOf->setEnabled(true);
    m_days->setEnabled(true);
    m_add->setEnabled(true);
    // Connected now and not in the constructor, so that no change can ask for rows before the
    // history is in. The direct call of asOfChanged() below does the first filling, as no signal
    // has come yet.
    connect(m_asOf, &QDateEdit::dateChanged, this, &DueWindow::asOfChanged);
    connect(m_days, &QSpinBox::valueChanged, this, [this] {
        // asOfChanged() blocks the box's signals when it sets a value itself, so a change that
        // arrives here did not come from it. From now on the number of days stays as it is when
        // the date changes.
        m_daysSetByUser = true;
        showRows();
    });
    asOfChanged();
}

// Until the user has set the number of days, it follows the household's own gap between trips as
// of the chosen date, or defaultTripDays when there is no gap to tell.
void DueWindow::asOfChanged()
{
    if (!m_daysSetByUser) {
        // Without the blocker, setValue() would reach the handler in showOutcome(): the suggestion
        // would count as the user's own choice, and the rows would be worked out twice.
        const QSignalBlocker blocker(m_days);
        const QDate asOf = m_asOf->date();
        m_days->setValue(BuyingRhythm::tripGap(BuyingRhythm::tripDaysBefore(m_history, asOf, Clock::today()))
                             .value_or(defaultTripDays));
    }
    showRows();
}

void DueWindow::showHorizon()
{
    // As of 1 March with 7 days this names 8 March.
    m_until->setText(
        tr("days (until about %1)").arg(DateText::shortForm(m_asOf->date().addDays(m_days->value()))));
}

// Works out the rows anew from m_history for the date and the days shown, then refills both
// tables. The ticks start again from the status of the rows, so ticks the user set or took away
// are lost when the date or the days change.
void DueWindow::showRows()
{
    const QDate asOf = m_asOf->date();
    m_rows = BuyingRhythm::rowsAsOf(m_history, asOf, Clock::today(), m_days->value());
    showHorizon();
    QList<int> told;
    QList<int> apart;
    // The tables get indexes into m_rows, not copies: with rows 0 and 2 told and row 1 apart, told
    // is {0, 2} and apart is {1}. Both keep the order of m_rows.
    for (int i = 0; i < m_rows.size(); ++i)
        (m_rows.at(i).listedApart() ? apart : told) << i;
    fillTable(m_table, told);
    fillTable(m_apart, apart);
    const qsizetype due = std::count_if(
        m_rows.cbegin(), m_rows.cend(), [](const DueRow& row) { return row.status == Status::Due; });
    // Made a text beforehand because the arg() that takes two values at once takes strings.
    const QString apartCount = QString::number(apart.size());
    // Three wordings: no rows at all; a single day, named itself ("due on 3 March"); or several
    // days, named by the first day after them, so 7 days from 3 March read "due before 10 March".
    QString note = m_rows.isEmpty()
        ? tr("No item was bought on three different days before %1.").arg(DateText::shortForm(asOf))
        : m_days->value() == 1 ? tr("%1 of %2 items due on %3, %4 listed apart.")
                                     .arg(due)
                                     .arg(told.size())
                                     .arg(DateText::shortForm(asOf), apartCount)
                               : tr("%1 of %2 items due before %3, %4 listed apart.")
                                     .arg(due)
                                     .arg(told.size())
                                     .arg(DateText::shortForm(asOf.addDays(m_days->value())), apartCount);
    if (m_undated > 0)
        note += m_undated == 1 ? tr(" Left out: 1 purchase whose date cannot be read.")
                               : tr(" Left out: %1 purchases whose dates cannot be read.").arg(m_undated);
    m_note->setText(note);
    // Called by hand, since fillTable() keeps the tables' signals back.
    showTotal();
    emit rowsShown();
}

void DueWindow::fillTable(QTableWidget* table, const QList<int>& rowIndexes)
{
    // With signals on, the first setCheckState() below would call showTotal() and so tickedRows(),
    // which reads the item cell of each row, while the later rows have no cells yet. The blocker
    // silences the table and not its model, so the view still follows the changes.
    const QSignalBlocker blocker(table);
    table->clearContents();
    table->setRowCount(int(rowIndexes.size()));
    for (int r = 0; r < rowIndexes.size(); ++r) {
        const DueRow& row = m_rows.at(rowIndexes.at(r));
        // In the order of headingTexts. The ninth cell, the reason, is added for rows listed
        // apart, which go to the table that has the ninth column.
        QStringList cells { row.item, row.brand, daysText(row.rhythm.interval),
            DateText::shortForm(row.lastBought), overText(row), quantityText(row), priceText(row),
            costText(row) };
        if (row.listedApart())
            cells << whyApart(row);
        for (int c = 0; c < cells.size(); ++c) {
            auto* cell = new QTableWidgetItem(cells.at(c));
            // The right-aligned columns run from "Every (days)" to "Cost", the date among them.
            if (c >= 2 && c <= 7)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, cell);
        }
        QTableWidgetItem* item = table->item(r, itemColumn);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A row whose status is Due starts ticked; the others wait for the user.
        item->setCheckState(row.status == Status::Due ? Qt::Checked : Qt::Unchecked);
        // The index into m_rows, not the table's row: with rowIndexes {0, 2} the second table row
        // holds 2.
        item->setData(rowIndexRole, rowIndexes.at(r));
    }
    // Once, not as each cell comes in: sized to their contents cell by cell, a few hundred rows take
    // seconds.
    for (int c = 0; c < table->columnCount(); ++c)
        if (c != itemColumn)
            table->resizeColumnToContents(c);
}

// Gives indexes into m_rows, those of the main table first, then those listed apart. It counts on
// each table row having a cell in the item column, which fillTable() sees to.
QList<int> DueWindow::tickedRows() const
{
    QList<int> ticked;
    for (const QTableWidget* table : { m_table, m_apart })
        for (int r = 0; r < table->rowCount(); ++r)
            if (const QTableWidgetItem* item = table->item(r, itemColumn); item->checkState() == Qt::Checked)
                ticked << item->data(rowIndexRole).toInt();
    return ticked;
}

void DueWindow::showTotal()
{
    // Summed as the page's running total adds the line costs.
    ShoppingList total;
    total.setTotal(0);
    const QList<int> ticked = tickedRows();
    // Each cost is read back from its shown text, so the sum is that of the figures in the Cost
    // column.
    for (int i : ticked)
        total.add(NumericText::valueOf(costText(m_rows.at(i))));
    m_total->setText(tr("Ticked: %1, total %2").arg(ticked.size()).arg(total.shown()));
}

// Puts the ticked rows on the shopping page's list one by one. The ticks are read once at the
// start, because the loop takes them away as it goes.
void DueWindow::addTicked()
{
    const QList<int> ticked = tickedRows();
    if (ticked.isEmpty()) {
        Messages::show(this, tr("No row is ticked."), Messages::Icon::Exclamation);
        return;
    }
    if (m_startNew->isChecked()) {
        // When no new list was started, nothing is added and the ticks and the box stay as they
        // are.
        if (!m_shopping.startNewList())
            return;
        // Unticked once it is done: a second press of Add would otherwise start yet another list
        // instead of adding to this one.
        m_startNew->setChecked(false);
        m_startNewWhy->hide();
    }
    // A row on the list is unticked, so that adding again adds only what had not gone on yet.
    for (int i : ticked) {
        const DueRow& row = m_rows.at(i);
        // A row that did not go on ends the loop. With 4, 7 and 9 ticked and 7 failing, 4 is on
        // the list and unticked, while 7 and 9 keep their ticks for another try.
        if (!m_shopping.addToList(row.item, row.brand, quantityText(row)))
            return;
        // The row stands in one of the two tables, so both are searched for the cell that holds
        // its index. Unticking it sends itemChanged, which brings the total down as well.
        for (QTableWidget* table : { m_table, m_apart })
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem* item = table->item(r, itemColumn);
                    item->data(rowIndexRole).toInt() == i)
                    item->setCheckState(Qt::Unchecked);
    }
}
