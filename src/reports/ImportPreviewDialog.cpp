// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ImportPreviewDialog.h"

#include "data/CsvImport.h"
#include "ui/Messages.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A function-local static, built on first use and returned by reference, so setHook can assign to
// the same object that run tests. Until then it is an empty std::function, which tests false.
ImportPreviewDialog::Hook& hook()
{
    static ImportPreviewDialog::Hook h;
    return h;
}

// The tables' names in the import layouts, for the translations.
[[maybe_unused]] const char* const rowNames[] = {
    QT_TRANSLATE_NOOP("ImportPreviewDialog", "purchase"),
    QT_TRANSLATE_NOOP("ImportPreviewDialog", "purchases"),
    QT_TRANSLATE_NOOP("ImportPreviewDialog", "coupon"),
    QT_TRANSLATE_NOOP("ImportPreviewDialog", "coupons"),
};

QString cellText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

}

// The wording, the visible parts and the Import button all follow from two counts, the good rows
// and the bad ones. The import is read only during construction and no reference to it is kept.
ImportPreviewDialog::ImportPreviewDialog(const CsvImport& import, const QString& fileName, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"importPreview"_s);
    const CsvImport::Layout& rowsOf = import.layout();
    // The names are looked up at run time, so the translation tools cannot find them here; a name
    // that is not also marked in rowNames shows untranslated.
    const QString one = tr(rowsOf.one.toUtf8().constData());
    const QString many = tr(rowsOf.many.toUtf8().constData());
    // The first letter is raised for the title, "purchases" to "Purchases". first(1) needs a name
    // of at least one character.
    setWindowTitle(Messages::title() + tr(" - Import %1").arg(many.first(1).toUpper() + many.sliced(1)));

    const auto good = import.rows().size();
    const auto bad = import.badRows().size();
    // Bad rows are tested first because a single one stops the whole import: 12 good rows and 1
    // bad one report the bad one, not "12 will be stored". Only with no bad rows does good == 0
    // mean that there is nothing to import.
    QString summary;
    if (bad > 0)
        summary = tr("%1: %2 of the rows cannot be stored (listed below), so nothing will be imported. "
                     "Correct them in the file and import it again.")
                      .arg(fileName, QString::number(bad));
    else if (good == 0)
        summary = tr("%1 holds no %2 to import.").arg(fileName, many);
    else
        summary = good == 1 ? tr("%1: 1 %2 will be stored.").arg(fileName, one)
                            : tr("%1: %2 %3 will be stored.").arg(fileName, QString::number(good), many);
    if (!import.ignoredColumns().isEmpty())
        summary += u'\n' + tr("Columns that are not imported: ") + import.ignoredColumnsText();
    auto* label = new QLabel(summary, this);
    label->setObjectName(u"importSummary"_s);
    // File and column names come from outside; as plain text, any markup in them is shown
    // literally.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);

    auto* table = new QTableWidget(0, int(import.fields().size()), this);
    table->setObjectName(u"importRows"_s);
    table->setHorizontalHeaderLabels(import.fields());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the preview is cut: with 57 good rows the table holds 20, while the summary still says
    // 57.
    const auto shown = std::min<qsizetype>(good, previewRows);
    table->setRowCount(int(shown));
    QStringList lines;
    for (int r = 0; r < shown; ++r) {
        const CsvImport::Row& row = import.rows().at(r);
        // The row headers carry line numbers of the file, not table positions, so the user can
        // find a row there.
        lines << QString::number(row.line);
        const QVariantList& values = row.values;
        for (int c = 0; c < values.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(cellText(values.at(c))));
    }
    table->setVerticalHeaderLabels(lines);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* rowsLabel
        = new QLabel(bad > 0 ? tr("Rows that can be stored (line in the file on the left):")
                             : tr("The first rows as they will be stored (line in the file on the left):"),
            this);
    rowsLabel->setVisible(good > 0);
    table->setVisible(good > 0);
    auto* problemsLabel = new QLabel(tr("Rows that cannot be stored:"), this);
    problemsLabel->setVisible(bad > 0);
    auto* problems = new QListWidget(this);
    problems->setObjectName(u"importBadRows"_s);
    for (const CsvImport::BadRow& row : import.badRows())
        problems->addItem(tr("Line %1: %2").arg(row.line).arg(row.reason));
    problems->setVisible(bad > 0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* importButton = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    importButton->setObjectName(u"importConfirm"_s);
    // 12 good and 0 bad enable the button; 12 good and 1 bad, or none of either, leave only
    // Cancel.
    importButton->setEnabled(bad == 0 && good > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(rowsLabel);
    layout->addWidget(table, 1);
    layout->addWidget(problemsLabel);
    layout->addWidget(problems, 1);
    layout->addWidget(buttons);
    resize(760, 480);
    // Within the screen whatever the file holds; the table and the list scroll.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        setMaximumSize(room);
        resize(size().boundedTo(room));
    }
}

// With a hook set, its return value stands in for the user's answer and exec is not called.
int ImportPreviewDialog::run()
{
    if (hook())
        return hook()(*this);
    return exec();
}

// The hook stays for every later dialog; setting an empty one brings exec back.
void ImportPreviewDialog::setHook(Hook h)
{
    hook() = std::move(h);
}
