// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ReceiptReview.h"

#include "purchases/PurchaseStore.h"
#include "text/DateText.h"
#include "text/NumericText.h"
#include "ui/AppState.h"
#include "ui/Messages.h"
#include "ui/NameCompleter.h"

#include <QCompleter>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Shows the lines read from a receipt beside its image, lets the user correct them in a table and
// stores them as purchases. The constructor fills the table through addRow(), which also keeps the
// read name, the image box and the unsure mark in the Read As cell. User edits lead to recheck(),
// which parses the rows, updates the sums and enables Store only when no row has a problem.
// store() parses the same rows again, adds them in one call and then remembers corrected names for
// later receipts. m_filling keeps cells filled by code from counting as user edits.
constexpr int boxRole = Qt::UserRole + 1;
// The three roles are all set on the Read As cell, so they leave with their row when it is removed
// and no separate list has to be kept in step.
constexpr int unsureRole = Qt::UserRole + 2;
// The name as read, without the note on a discount the Read As cell adds to it.
constexpr int readNameRole = Qt::UserRole + 3;
const QColor unsureColour(255, 236, 160);
constexpr int imageWidth = 340;

// Each name once, letter case aside, in the order given.
QStringList distinctNames(const QStringList& names)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString& name : names) {
        // The trimmed, case-folded name is the key and the first spelling wins: "Milk", " milk "
        // and "MILK" give just "Milk". Blank names are dropped.
        const QString key = name.trimmed().toCaseFolded();
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        result << name.trimmed();
    }
    return result;
}

// The item and brand cells offer the names already stored as the user types, the names learned
// from earlier receipts first.
class NameDelegate : public QStyledItemDelegate {
public:
    NameDelegate(QStringList names, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_names(std::move(names))
    {
    }

    // The completer belongs to the editor, so both go when the editing ends. It matches the start
    // of a name, letter case aside: "mi" offers "Milk" but not "Almond milk". It keeps the order
    // of m_names, and a name not in the list can still be typed.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        auto* completer = new QCompleter(m_names, editor);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchStartsWith);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        editor->setCompleter(completer);
        return editor;
    }

private:
    QStringList m_names;
};

}

// The receipt image, scaled to the review's width, with the current row's line framed.
class ReceiptImageView : public QWidget {
public:
    explicit ReceiptImageView(const QImage& image, QWidget* parent)
        : QWidget(parent)
    {
        if (!image.isNull() && image.width() > 0) {
            // Boxes are kept in pixels of the original image, and m_scale turns them into pixels
            // of the picture shown: an image 1360 wide gives 340 / 1360 = 0.25.
            m_scale = double(imageWidth) / double(image.width());
            m_shown = QPixmap::fromImage(image.scaledToWidth(imageWidth, Qt::SmoothTransformation)
                                             .convertToFormat(QImage::Format_RGB32));
        }
        // Without an image the widget still gets a size, 340 by 100, to hold the note that
        // paintEvent() draws.
        setFixedSize(m_shown.isNull() ? QSize(imageWidth, 100) : m_shown.size());
    }

    void setBox(const QRect& box)
    {
        m_box = box;
        update();
    }
    QRect box() const { return m_box; }
    // The box in pixels of the picture shown, with a margin of 3 on each side that covers what the
    // rounding loses. At scale 0.25 a box at (100, 200) sized 403 by 50 becomes (25, 50) sized 101
    // by 13, then (22, 47) sized 107 by 19. An empty box stays empty, without the margin, so
    // callers can test for it.
    QRect shownBox() const
    {
        if (m_box.isEmpty())
            return {};
        return QRect(int(m_box.x() * m_scale), int(m_box.y() * m_scale),
            int(std::ceil(m_box.width() * m_scale)), int(std::ceil(m_box.height() * m_scale)))
            .adjusted(-3, -3, 3, 3);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_shown.isNull()) {
            painter.drawText(rect(), Qt::AlignCenter, ReceiptReview::tr("(no image)"));
            return;
        }
        painter.drawPixmap(0, 0, m_shown);
        if (!m_box.isEmpty()) {
            const QRect shown = shownBox();
            // An alpha of 70 out of 255 lets the print show through the marking.
            painter.fillRect(shown, QColor(255, 210, 0, 70));
            painter.setPen(QPen(QColor(220, 40, 0), 2));
            painter.drawRect(shown);
        }
    }

private:
    QPixmap m_shown;
    double m_scale = 1.0;
    QRect m_box;
};

namespace {

// What the review says above the table of how the receipt was read.
QStringList readingNotes(const ReceiptParser::Receipt& receipt)
{
    QStringList notes;
    if (!receipt.dateFound)
        notes << ReceiptReview::tr("No date was read from the receipt: today's date is filled in. Check it.");
    else if (receipt.dateUnsure)
        notes << ReceiptReview::tr("The receipt's date reads either day first or month first: check it.");
    // Needs both figures, as the sentence names both; recheck() shows an unsure total even when
    // there is no second one.
    if (receipt.totalUnsure && receipt.total && receipt.otherTotal)
        notes << ReceiptReview::tr("The receipt's figures disagree on its total (%1 or %2): check it.")
                     .arg(NumericText::fixed(*receipt.total), NumericText::fixed(*receipt.otherTotal));
    // readings counts the attempts and reading tells which one is shown; a value other than 2 is
    // worded as the first.
    if (receipt.readings > 1)
        notes << (receipt.reading == 2
                ? ReceiptReview::tr(
                    "The image was read twice (faint print darkened, small print enlarged): the second "
                    "reading is shown, its figures agree better.")
                : ReceiptReview::tr(
                    "The image was read twice (faint print darkened, small print enlarged): the first "
                    "reading is shown, its figures agree better."));
    if (receipt.items.isEmpty())
        notes << ReceiptReview::tr(
            "No item lines were read from this image. Add the rows by hand, or Cancel.");
    else if (std::any_of(receipt.items.begin(), receipt.items.end(), [](const auto& i) { return i.unsure; }))
        notes << ReceiptReview::tr("The marked rows were hard to read: check them against the receipt.");
    return notes;
}

}

// The order of the steps matters: the names are loaded before offerNames() and addRow() use them,
// the table exists before its delegates and rows, and the labels and the Store button exist before
// recheck() writes to them. The signals are connected after the rows read are in, so filling them
// does not count as a change.
ReceiptReview::ReceiptReview(AppState& state, const QImage& image,
    const QList<ReceiptParser::RecognisedLine>& lines, const ReceiptParser::Receipt& receipt, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_receipt(receipt)
    , m_lines(lines)
    , m_names(state.filePath(QLatin1String(ReceiptNames::fileName)))
{
    setObjectName(u"receiptReview"_s);
    setWindowTitle(tr("Receipt from Image - %1").arg(Messages::title()));
    try {
        m_names.load();
    } catch (const UserError& error) {
        // The review works without the learned names; the file is then left as it is (see store()).
        m_namesUnreadable = error.description();
    }

    m_imageArea = new QScrollArea;
    m_imageArea->setObjectName(u"receiptImageArea"_s);
    m_imageArea->setAccessibleName(tr("Receipt image"));
    m_imageArea->setAccessibleDescription(tr("The receipt as read, the current row's line marked"));
    m_image = new ReceiptImageView(image, m_imageArea);
    m_image->setObjectName(u"receiptImage"_s);
    m_imageArea->setWidget(m_image);
    m_imageArea->setFixedWidth(imageWidth + 24);

    buildTable();

    offerNames(state.database);

    m_note = new QLabel;
    m_note->setObjectName(u"receiptNote"_s);
    m_note->setWordWrap(true);
    m_sum = new QLabel;
    m_sum->setObjectName(u"receiptSum"_s);
    m_total = new QLabel;
    m_total->setObjectName(u"receiptTotal"_s);
    m_problem = new QLabel;
    m_problem->setObjectName(u"receiptProblem"_s);
    m_problem->setWordWrap(true);

    auto* add = new QPushButton(tr("&Add Row"));
    add->setObjectName(u"receiptAddRow"_s);
    auto* remove = new QPushButton(tr("&Remove Row"));
    remove->setObjectName(u"receiptRemoveRow"_s);
    m_store = new QPushButton(tr("&Store"));
    m_store->setObjectName(u"receiptStore"_s);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(u"receiptCancel"_s);
    // Push buttons in a QDialog are auto-default, so Enter pressed in the table could set one off,
    // Store among them.
    for (QPushButton* button : { add, remove, m_store, cancel })
        button->setAutoDefault(false);

    auto* totals = new QHBoxLayout;
    totals->addWidget(m_sum);
    totals->addSpacing(24);
    totals->addWidget(m_total);
    totals->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(m_store);
    buttons->addWidget(cancel);
    auto* right = new QVBoxLayout;
    right->addWidget(m_note);
    right->addWidget(m_table, 1);
    right->addLayout(totals);
    right->addWidget(m_problem);
    right->addLayout(buttons);
    // Installing this layout on the dialog makes the dialog the parent of the widgets created
    // without one above, so they are deleted with it.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_imageArea);
    layout->addLayout(right, 1);
    resize(1180, 660);

    const QStringList notes = readingNotes(receipt);
    m_note->setText(notes.join(u' '));
    m_note->setVisible(!notes.isEmpty());

    m_filling = true;
    for (const auto& item : receipt.items)
        addRow(&item, receipt.date);
    m_filling = false;

    connect(m_table, &QTableWidget::itemChanged, this, [this] {
        // Aligning or colouring a cell that is already in the table raises itemChanged as well.
        // While addRow() works these signals are ignored, as the row may be half filled and the
        // user has changed nothing.
        if (m_filling)
            return;
        m_changed = true;
        recheck();
    });
    connect(m_table, &QTableWidget::currentCellChanged, this, &ReceiptReview::showCurrentLine);
    connect(add, &QPushButton::clicked, this, [this] {
        // The flag is lowered before the new cell becomes current; the change is then recorded and
        // checked once, for the complete row.
        m_filling = true;
        addRow(nullptr, m_receipt.date);
        m_filling = false;
        m_table->setCurrentCell(m_table->rowCount() - 1, ItemColumn);
        m_changed = true;
        recheck();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int current = m_table->currentRow();
        // The current row is -1 when no cell is current; nothing is removed then and m_changed
        // stays as it was.
        if (current >= 0) {
            m_table->removeRow(current);
            m_changed = true;
        }
        recheck();
    });
    connect(m_store, &QPushButton::clicked, this, &ReceiptReview::store);
    // Calls the base class, so this button closes at once; Escape and the close box go through
    // reject() below, which asks first when rows were changed.
    connect(cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    // The rows were added without the edit signal, so the sums and the Store button get their
    // first state here.
    recheck();
    // Comes after currentCellChanged is connected, so that choosing the first cell also frames its
    // line in the image.
    openWhereTheWorkIs();
}

// The rows read, one column a field, the read line last.
void ReceiptReview::buildTable()
{
    m_table = new QTableWidget(0, ColumnCount);
    m_table->setObjectName(u"receiptLines"_s);
    m_table->setAccessibleName(tr("Rows read"));
    m_table->setAccessibleDescription(tr("One row per item: date, item, brand, quantity, price, per pound, "
                                         "line total and the line as read; a row read unsure is marked ?"));
    m_table->setHorizontalHeaderLabels({ tr("Date"), tr("Item"), tr("Brand"), tr("Quantity"), tr("Price"),
        tr("Per Pound"), tr("Line Total"), tr("Read As") });
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ItemColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(BrandColumn, QHeaderView::Stretch);
    header->setMinimumSectionSize(60);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
}

void ReceiptReview::openWhereTheWorkIs()
{
    // On the first row the reader was unsure of, else the first row, with the keys in the table
    // (F2 edits, typing replaces).
    int first = 0;
    // Stops at the first marked row: with rows 0 and 1 sure and row 2 unsure, first is 2. If none
    // of three rows is marked it runs to 3, the row count, and goes back to 0.
    while (first < m_table->rowCount() && !isMarkedUnsure(first))
        ++first;
    if (first == m_table->rowCount())
        first = 0;
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(first, ItemColumn);
    m_table->setFocus();
}

ReceiptReview::~ReceiptReview() = default;

void ReceiptReview::offerNames(Database& database)
{
    QStringList brands;
    // The learned names lead the list, so distinctNames() keeps their spelling where a stored name
    // differs only in letter case.
    QStringList items = m_names.names();
    try {
        PurchaseStore store(database);
        items += NameCompleter::offered(store.itemNames());
        brands = NameCompleter::offered(store.brandNames());
    } catch (const DatabaseError&) {
        // No names to offer; the rows can still be typed and stored.
    }
    // A view does not take ownership of its delegates; the table is given as their parent so that
    // they are deleted with it.
    m_table->setItemDelegateForColumn(ItemColumn, new NameDelegate(distinctNames(items), m_table));
    m_table->setItemDelegateForColumn(
        BrandColumn, new NameDelegate(distinctNames(m_names.brands() + brands), m_table));
}

// Appends a row for a line read, or one with just the date and quantity 1 when item is null.
// Callers raise m_filling around it once the edit signal is connected.
void ReceiptReview::addRow(const ReceiptParser::ItemLine* item, const QDate& date)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const auto text = [](const QString& value) { return new QTableWidgetItem(value); };

    QString readName;
    QString readAs;
    QString name;
    QString brand;
    QString quantity = u"1"_s;
    QString price;
    QString total;
    bool perPound = false;
    QRect box;
    bool unsure = false;
    if (item) {
        readName = item->name;
        // A name learned from an earlier receipt replaces the one read. The read name itself is
        // kept in the Read As cell, since store() needs it as the key to learn under.
        name = m_names.nameFor(readName).value_or(readName);
        brand = m_names.brandFor(readName);
        readAs = readName;
        if (item->discount)
            readAs += tr(" (price %1, less %2 discount)")
                          .arg(item->price ? NumericText::fixed(*item->price) : QString(),
                              NumericText::fixed(*item->discount));
        // Up to ten significant digits without trailing zeros: 2 gives "2" and 1.25 gives "1.25",
        // and the tail of a binary fraction such as 1.1 stays hidden.
        quantity = QString::number(item->quantity, 'g', 10);
        price = item->price ? NumericText::fixed(*item->price) : QString();
        total = item->lineTotal ? NumericText::fixed(*item->lineTotal) : QString();
        perPound = item->perPound;
        // An item may span several lines of the receipt, so its box is the smallest rectangle
        // around them all. An index outside m_lines gives an empty box, which leaves the union
        // unchanged.
        for (const int index : item->sourceLines)
            box = box.united(m_lines.value(index).box);
        unsure = item->unsure;
    }

    m_table->setItem(row, DateColumn, text(DateText::shortForm(date)));
    m_table->setItem(row, ItemColumn, text(name));
    m_table->setItem(row, BrandColumn, text(brand));
    m_table->setItem(row, QuantityColumn, text(quantity));
    m_table->setItem(row, PriceColumn, text(price));
    auto* pound = new QTableWidgetItem;
    // Not editable as text: the user can only tick or untick the cell.
    pound->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    pound->setCheckState(perPound ? Qt::Checked : Qt::Unchecked);
    m_table->setItem(row, PerPoundColumn, pound);
    m_table->setItem(row, TotalColumn, text(total));
    auto* read = text(readAs);
    // Read-only, so the line as read stays beside the user's corrections for comparison.
    read->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    read->setData(readNameRole, readName);
    read->setData(boxRole, box);
    read->setData(unsureRole, unsure);
    m_table->setItem(row, ReadColumn, read);

    for (int column : { QuantityColumn, PriceColumn, TotalColumn })
        m_table->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (unsure) {
        for (int column = 0; column < ColumnCount; ++column)
            m_table->item(row, column)->setBackground(unsureColour);
        // Replaces the row number in the vertical header, so the mark does not rest on colour
        // alone.
        auto* mark = new QTableWidgetItem(u"?"_s);
        mark->setToolTip(tr("The reader was not sure of this line."));
        m_table->setVerticalHeaderItem(row, mark);
    }
    // A doubtful date concerns the whole receipt, so the date cell is coloured on sure rows and on
    // rows added by hand too.
    if (!m_receipt.dateFound || m_receipt.dateUnsure)
        m_table->item(row, DateColumn)->setBackground(unsureColour);
}

void ReceiptReview::reject()
{
    // m_changed is not cleared once set, so undoing an edit by hand still leads to the question.
    // store() ends in accept() and does not pass through here.
    if (m_changed
        && Messages::show(this,
               tr("Close the review and throw away the changes made to its rows? Nothing of this receipt is "
                  "stored."),
               Messages::Icon::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return;
    QDialog::reject();
}

int ReceiptReview::rowCount() const
{
    return m_table->rowCount();
}

// Gives the cells as typed, with a missing cell as empty text; Purchase::read() does the parsing.
// recheck() and store() both take their rows from here, so what is checked is what gets stored.
PurchaseTexts ReceiptReview::row(int index) const
{
    const auto cell = [&](int column) {
        const QTableWidgetItem* item = m_table->item(index, column);
        return item ? item->text() : QString();
    };
    PurchaseTexts row;
    row.date = cell(DateColumn);
    row.item = cell(ItemColumn);
    row.brand = cell(BrandColumn);
    row.quantity = cell(QuantityColumn);
    row.price = cell(PriceColumn);
    row.lineTotal = cell(TotalColumn);
    const QTableWidgetItem* pound = m_table->item(index, PerPoundColumn);
    row.perPound = pound && pound->checkState() == Qt::Checked;
    return row;
}

bool ReceiptReview::isMarkedUnsure(int index) const
{
    // Tells what the reader thought of the line; correcting the row does not clear it.
    const QTableWidgetItem* read = m_table->item(index, ReadColumn);
    return read && read->data(unsureRole).toBool();
}

QRect ReceiptReview::highlightedBox() const
{
    return m_image->box();
}

QString ReceiptReview::sumText() const
{
    return m_sum->text();
}

QString ReceiptReview::totalText() const
{
    return m_total->text();
}

bool ReceiptReview::totalsDiffer() const
{
    return m_differ;
}

QString ReceiptReview::problemText() const
{
    return m_problem->text();
}

void ReceiptReview::recheck()
{
    // Compensation is not needed for a receipt's few lines; the sum is shown as on the receipt.
    double sum = 0.0;
    QString problem;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        const Purchase::Reading current = Purchase::read(row(i));
        // A row whose line total could not be worked out adds nothing to the sum.
        if (current.purchase.lineTotal)
            sum += *current.purchase.lineTotal;
        const QString why = current.problem();
        // Only the first problem is kept, with rows counted from 1: a fault at index 2 is shown as
        // "Row 3". The loop goes on because the sum needs the remaining rows.
        if (problem.isEmpty() && !why.isEmpty())
            problem = tr("Row %1: %2.").arg(i + 1).arg(why);
    }
    if (m_table->rowCount() == 0)
        problem = tr("There are no rows to store.");

    // A subtotal, when one was read, is what the lines are measured against: with subtotal 18.50
    // and total 19.98 the sum is compared with 18.50.
    const std::optional<double> total = m_receipt.subtotal ? m_receipt.subtotal : m_receipt.total;
    const QString totalName = m_receipt.subtotal ? tr("Receipt subtotal") : tr("Receipt total");
    m_sum->setText(tr("Sum of the lines: %1").arg(NumericText::fixed(sum)));
    QString totalShown
        = total ? tr("%1: %2").arg(totalName, NumericText::fixed(*total)) : tr("Receipt total: not read");
    // Speaks of the total even when the subtotal is the figure compared, so the doubt about it
    // stays visible.
    if (m_receipt.totalUnsure && m_receipt.total) {
        const QString other
            = m_receipt.otherTotal ? u" or %1"_s.arg(NumericText::fixed(*m_receipt.otherTotal)) : QString();
        totalShown += tr(" (total %1%2, unsure)").arg(NumericText::fixed(*m_receipt.total), other);
    }
    m_total->setText(totalShown);
    // Compared as the texts shown, so amounts that look the same to the user count as equal
    // despite tiny binary remainders. A receipt without a readable total counts as differing.
    m_differ = !total || NumericText::fixed(sum) != NumericText::fixed(*total);
    m_total->setStyleSheet(m_differ ? u"color: #c00000; font-weight: bold;"_s : QString());
    m_sum->setStyleSheet(m_differ ? u"color: #c00000; font-weight: bold;"_s : QString());
    m_problem->setText(problem);
    m_problem->setStyleSheet(u"color: #c00000;"_s);
    // A row with a problem or an empty table blocks Store; a sum that differs is only coloured and
    // can still be stored.
    m_store->setEnabled(problem.isEmpty());
}

void ReceiptReview::showCurrentLine()
{
    const int current = m_table->currentRow();
    const QTableWidgetItem* read = current >= 0 ? m_table->item(current, ReadColumn) : nullptr;
    // With no current row, or on a row added by hand, the box is empty: the old frame disappears
    // and the image is not scrolled.
    m_image->setBox(read ? read->data(boxRole).toRect() : QRect());
    const QRect shown = m_image->shownBox();
    // The vertical margin grows with the frame: one 19 high asks for 59 pixels above and below its
    // centre, so the neighbouring lines come into view as well.
    if (!shown.isEmpty())
        m_imageArea->ensureVisible(shown.center().x(), shown.center().y(), 20, shown.height() + 40);
}

void ReceiptReview::store()
{
    // The button's state is the one answer to whether the rows may be stored, so it is brought up
    // to date first and a call from elsewhere obeys the same rule.
    recheck();
    if (!m_store->isEnabled())
        return;
    // Entry i belongs to table row i; the learning loop below relies on this to pair the stored
    // name with the name read.
    QList<Purchase> rows;
    for (int i = 0; i < m_table->rowCount(); ++i)
        rows << Purchase::read(row(i)).purchase;
    try {
        PurchaseStore(m_state.database).add(rows);
    } catch (const DatabaseError& error) {
        // The review stays open with the user's edits in place, so storing can be tried again.
        Messages::showFailure(this, tr("The receipt was not stored."), error);
        return;
    }
    // Sent before the names are learned: the purchases are in by now, whatever happens to the
    // names file, and listeners need not wait for a message box about it.
    emit stored();

    // A read name the user changed, or gave a brand, is offered as that name and brand on the next
    // receipt.
    bool learned = false;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        const QString readName = m_table->item(i, ReadColumn)->data(readNameRole).toString();
        const QString name = rows.at(i).item.trimmed();
        const QString brand = rows.at(i).brand.trimmed();
        // Letter case and extra spaces do not make a new name: "MILK  2%" read and "milk 2%" in
        // the cell count as the same, while "Milk" counts as renamed.
        const bool renamed = name.compare(readName.simplified(), Qt::CaseInsensitive) != 0;
        // A row added by hand has no read name to learn under, and an unchanged name without a
        // brand teaches nothing.
        if (readName.isEmpty() || (!renamed && brand.isEmpty()))
            continue;
        // What is already remembered in just this form is skipped, so a receipt that brings
        // nothing new does not rewrite the file.
        if (m_names.nameFor(readName).value_or(readName.simplified()) == name
            && m_names.brandFor(readName) == brand)
            continue;
        m_names.remember(readName, name, brand);
        learned = true;
    }
    if (learned && !m_namesUnreadable.isEmpty()) {
        // Writing the file anew would lose the names it holds.
        Messages::showFailure(this,
            tr("The receipt was stored, but the names learned from it could not be saved."),
            UserError(m_namesUnreadable), Messages::Icon::Exclamation);
    } else if (learned) {
        try {
            m_names.save();
        } catch (const UserError& error) {
            Messages::showFailure(this,
                tr("The receipt was stored, but the names learned from it could not be saved."), error,
                Messages::Icon::Exclamation);
        }
    }
    // Reached even when the names could not be saved: the purchases are already stored, and
    // leaving the review open would invite storing them twice.
    accept();
}
