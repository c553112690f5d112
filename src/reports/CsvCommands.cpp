// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/CsvCommands.h"

#include "coupons/CouponImport.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/TableCsv.h"
#include "purchases/PurchaseImport.h"
#include "reports/ImportPreviewDialog.h"
#include "text/FileError.h"
#include "text/TextFile.h"
#include "ui/AppState.h"
#include "ui/BackupPrompt.h"
#include "ui/FileChooser.h"
#include "ui/LongWork.h"
#include "ui/Messages.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The import layouts' names, translated where they stand in a message.
[[maybe_unused]] const char* const rowNames[]
    = { QT_TRANSLATE_NOOP("CsvCommands", "purchases"), QT_TRANSLATE_NOOP("CsvCommands", "coupons") };

// Only marked for translation here; tr(csvFilter) translates it where it is used, when the
// translators are in place.
const char* const csvFilter = QT_TRANSLATE_NOOP("CsvCommands", "CSV file (*.csv);;All files (*)");

// The verb comes with the noun, since it changes with the number: 1 with "coupon was" gives "1
// coupon was", 0 and 5 give "0 coupons were" and "5 coupons were". The callers put the result at
// the start of a sentence.
QString counted(qint64 n, const QString& one, const QString& many)
{
    return n == 1 ? u"1 "_s + one : u"%1 "_s.arg(n) + many;
}

}

// state is kept by reference and messageParent as a plain pointer, so both must outlive this
// object.
CsvCommands::CsvCommands(AppState& state, QWidget* messageParent, ReadRefresh readRefresh,
    std::function<void()> refreshCoupons, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_messageParent(messageParent)
    , m_readRefresh(std::move(readRefresh))
    , m_refreshCoupons(std::move(refreshCoupons))
{
}

void CsvCommands::exportToCsv()
{
    const auto answer
        = Messages::choose(m_messageParent, tr("Which records are to be exported to a CSV file?"),
            { { QMessageBox::Yes, tr("&Purchases") }, { QMessageBox::No, tr("C&oupons") },
                { QMessageBox::Cancel, tr("Cancel") } });
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    const bool purchases = answer == QMessageBox::Yes;
    const QString table = purchases ? Table::Purchase : Table::Coupon;
    const QStringList fields = purchases
        ? PurchaseImport::fields()
        : QStringList { CouponField::Item, CouponField::Manufacturer, CouponField::Store, CouponField::Value,
              CouponField::Expires, CouponField::TwoForOne };

    FileChooser::Request request;
    request.save = true;
    request.caption = purchases ? tr("Export Purchases") : tr("Export Coupons");
    request.suggested = Settings::exportFolder().filePath(purchases ? u"Purchases.csv"_s : u"Coupons.csv"_s);
    request.filter = tr(csvFilter);
    const QString path = FileChooser::chooseFile(m_messageParent, request);
    if (path.isEmpty())
        return;
    if (TextFile::isSameFile(path, m_state.databasePath())) {
        Messages::show(m_messageParent,
            tr("%1 is the database itself; nothing was exported. Choose another file name.")
                .arg(QDir::toNativeSeparators(path)),
            Messages::Icon::Exclamation);
        return;
    }

    // Filled by the work through a reference, and read after run() returned true.
    qint64 rows = 0;
    try {
        m_state.database.followFile();
        // Fetched before the work starts, so that the work needs nothing of m_state: it opens a
        // connection of its own from this copy.
        const DatabaseLocation databasePath = m_state.databaseLocation();
        const bool done = LongWork::run(m_messageParent, tr("Exporting..."), [&](Progress& progress) {
            Database own;
            own.open(databasePath);
            rows = TableCsv::exportTable(own, table, fields, path, progress);
        });
        // No message here: failures arrive as exceptions and are shown below. The export folder is
        // not remembered either.
        if (!done)
            return;
    } catch (const UserError& error) {
        Messages::showFailure(m_messageParent, tr("Nothing was exported."), error);
        return;
    }
    Settings::rememberExportFolder(path);
    Messages::show(m_messageParent,
        tr("%1 written to %2.")
            .arg(purchases ? counted(rows, tr("purchase was"), tr("purchases were"))
                           : counted(rows, tr("coupon was"), tr("coupons were")),
                QDir::toNativeSeparators(path)),
        Messages::Icon::Information);
}

void CsvCommands::importPurchases()
{
    // The pages' lists are read as part of the work, on the import's own connection, so the second
    // function stays empty.
    importRows(PurchaseImport::purchases(), m_readRefresh, {});
}

void CsvCommands::importCoupons()
{
    // The other way round from the purchases: nothing is read during the work, and
    // m_refreshCoupons runs once the rows are stored.
    importRows(CouponImport::coupons(), {}, m_refreshCoupons);
}

// The entry check, the file dialog, the reading, the preview and the backup can each end the
// command while nothing is stored yet; the storing comes after all of them.
void CsvCommands::importRows(
    const CsvImport::Layout& layout, const ReadRefresh& readRefresh, const std::function<void()>& refresh)
{
    // The lists are refilled afterwards, which would end entry and drop the line being typed.
    if (m_state.enteringRecords) {
        Messages::show(m_messageParent,
            tr("Finish entering first (\"Finished Entering\"), then import the %1.")
                .arg(tr(layout.many.toUtf8().constData())),
            Messages::Icon::Exclamation);
        return;
    }
    // tr() takes a char pointer. The QByteArray from toUtf8() is a temporary that lives to the end
    // of the full expression: long enough for tr(), but the pointer must not be kept in a
    // variable.
    const QString many = tr(layout.many.toUtf8().constData());
    // "purchases" becomes "Purchases" for the caption. first(1) and sliced(1) need at least one
    // character, so a layout's name must not be empty.
    const QString titled = many.first(1).toUpper() + many.sliced(1);
    FileChooser::Request request;
    request.caption = tr("Import %1").arg(titled);
    request.suggested = QDir::homePath();
    request.filter = tr(csvFilter);
    const QString path = FileChooser::chooseFile(m_messageParent, request);
    if (path.isEmpty())
        return;

    // An optional because the reading fills it from inside the work, and the storing empties it
    // again.
    std::optional<CsvImport> import;
    try {
        if (!LongWork::run(m_messageParent, tr("Reading..."),
                [&](Progress& progress) { import = CsvImport::read(layout, path, progress); }))
            return;
    } catch (const UserError& error) {
        Messages::showFailure(m_messageParent, tr("Nothing was imported."), error);
        return;
    }
    ImportPreviewDialog preview(*import, TextFile::displayName(path), m_messageParent);
    // Accepting the preview is not enough: one bad row stops the whole import, and a file without
    // rows ends here before a backup is asked for.
    if (preview.run() != QDialog::Accepted || !import->badRows().isEmpty() || import->rows().isEmpty())
        return;
    // Rows once stored can only be taken out again by hand: a backup first, as before the other
    // commands that cannot be undone.
    if (!BackupPrompt::beforeChange(m_state, m_messageParent))
        return;

    qint64 stored = 0;
    std::function<void()> show;
    try {
        m_state.database.followFile();
        const DatabaseLocation databasePath = m_state.databaseLocation();
        const bool done = LongWork::run(m_messageParent,
            tr("Storing the %1...").arg(tr(layout.many.toUtf8().constData())), [&](Progress& progress) {
                Database own;
                own.open(databasePath);
                // The order matters: stored first, then let go, and the lists read last, so that
                // the reading on own finds the new rows. After the reset import holds nothing,
                // which is why the closing message uses stored and layout.
                stored = import->store(own, progress);
                // Its rows are let go here, and the pages' lists read, not on the window's thread.
                import.reset();
                if (readRefresh)
                    show = readRefresh(own);
            });
        if (!done)
            return;
    } catch (const DatabaseError& error) {
        Messages::showFailure(m_messageParent, tr("Nothing was imported."), error);
        return;
    }
    // What readRefresh returned touches the pages, so it runs here, after run() came back, and not
    // in the work.
    if (show)
        show();
    if (refresh)
        refresh();
    // The keys are put together at run time: with layout.one "coupon" the key is "coupon was",
    // which exportToCsv has as a literal where the translation tools can find it. A changed
    // wording there needs the same change here.
    Messages::show(m_messageParent,
        tr("%1 imported from %2.")
            .arg(counted(stored, tr((layout.one + u" was"_s).toUtf8().constData()),
                     tr((layout.many + u" were"_s).toUtf8().constData())),
                TextFile::displayName(path)),
        Messages::Icon::Information);
}
