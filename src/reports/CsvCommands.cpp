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

const QString csvFilter = u"CSV file (*.csv);;All files (*)"_s;

QString counted(qint64 n, const QString& one, const QString& many)
{
    // Zero takes the plural too: 1 gives "1 purchase was", 0 gives "0 purchases were".
    return n == 1 ? u"1 "_s + one : u"%1 "_s.arg(n) + many;
}

}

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
    // Yes and No only serve as ids for the two relabelled buttons. Whatever else comes back ends
    // the command before a file is asked for.
    const auto answer
        = Messages::choose(m_messageParent, u"Which records are to be exported to a CSV file?"_s,
            { { QMessageBox::Yes, u"&Purchases"_s }, { QMessageBox::No, u"C&oupons"_s },
                { QMessageBox::Cancel, u"Cancel"_s } });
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
    request.caption = purchases ? u"Export Purchases"_s : u"Export Coupons"_s;
    request.suggested = Settings::exportFolder().filePath(purchases ? u"Purchases.csv"_s : u"Coupons.csv"_s);
    request.filter = csvFilter;
    const QString path = FileChooser::chooseFile(m_messageParent, request);
    if (path.isEmpty())
        return;
    // Has to come before the export, which would otherwise put the CSV text in the database's
    // place.
    if (TextFile::isSameFile(path, m_state.databasePath())) {
        Messages::show(m_messageParent,
            u"%1 is the database itself; nothing was exported. Choose another file name."_s.arg(
                QDir::toNativeSeparators(path)),
            Messages::Icon::Exclamation);
        return;
    }

    qint64 rows = 0;
    try {
        // The location is taken on this thread after followFile(), and the work opens its own
        // connection from that path, since a connection belongs to one thread. The lambda captures
        // locals by reference, so run() must not return before the work has ended.
        m_state.database.followFile();
        const QString databasePath = m_state.databaseLocation();
        const bool done = LongWork::run(m_messageParent, u"Exporting..."_s, [&](Progress& progress) {
            Database own;
            own.open(databasePath);
            rows = TableCsv::exportTable(own, table, fields, path, progress);
        });
        // A run that did not finish ends quietly: no message, and the remembered export folder
        // stays.
        if (!done)
            return;
    } catch (const UserError& error) {
        Messages::showFailure(m_messageParent, u"Nothing was exported."_s, error);
        return;
    }
    Settings::rememberExportFolder(path);
    Messages::show(m_messageParent,
        u"%1 written to %2."_s.arg(purchases ? counted(rows, u"purchase was"_s, u"purchases were"_s)
                                             : counted(rows, u"coupon was"_s, u"coupons were"_s),
            QDir::toNativeSeparators(path)),
        Messages::Icon::Information);
}

void CsvCommands::importPurchases()
{
    importRows(PurchaseImport::purchases(), m_readRefresh, {});
}

void CsvCommands::importCoupons()
{
    importRows(CouponImport::coupons(), {}, m_refreshCoupons);
}

// Goes through stages that can each end the command: read the file into memory, show the preview,
// offer the backup, then store. No row is stored before the last stage, so leaving earlier adds no
// record. layout steers both the reading and the wording, which lets purchases and coupons share
// this path.
void CsvCommands::importRows(
    const CsvImport::Layout& layout, const ReadRefresh& readRefresh, const std::function<void()>& refresh)
{
    // The lists are refilled afterwards, which would end entry and drop the line being typed.
    if (m_state.enteringRecords) {
        Messages::show(m_messageParent,
            u"Finish entering first (\"Finished Entering\"), then import the %1."_s.arg(layout.many),
            Messages::Icon::Exclamation);
        return;
    }
    // Raises only the first letter, "coupons" to "Coupons"; first(1) needs layout.many not to be
    // empty.
    const QString titled = layout.many.first(1).toUpper() + layout.many.sliced(1);
    FileChooser::Request request;
    request.caption = u"Import "_s + titled;
    request.suggested = QDir::homePath();
    request.filter = csvFilter;
    const QString path = FileChooser::chooseFile(m_messageParent, request);
    if (path.isEmpty())
        return;

    // Empty until the first work fills it and emptied again inside the second, so nothing after
    // the storing may use it.
    std::optional<CsvImport> import;
    try {
        if (!LongWork::run(m_messageParent, u"Reading..."_s,
                [&](Progress& progress) { import = CsvImport::read(layout, path, progress); }))
            return;
    } catch (const UserError& error) {
        Messages::showFailure(m_messageParent, u"Nothing was imported."_s, error);
        return;
    }
    ImportPreviewDialog preview(*import, TextFile::displayName(path), m_messageParent);
    // Acceptance alone is not enough: a single bad row stops the whole import, and so does a file
    // that yielded no rows.
    if (preview.run() != QDialog::Accepted || !import->badRows().isEmpty() || import->rows().isEmpty())
        return;
    // Rows once stored can only be taken out again by hand: a backup first, as before the other
    // commands that cannot be undone.
    if (!BackupPrompt::beforeChange(m_state, m_messageParent))
        return;

    qint64 stored = 0;
    // Filled by readRefresh on the working thread, but called on the window's thread, where
    // widgets may be touched.
    std::function<void()> show;
    try {
        m_state.database.followFile();
        const QString databasePath = m_state.databaseLocation();
        const bool done = LongWork::run(
            m_messageParent, u"Storing the %1..."_s.arg(layout.many), [&](Progress& progress) {
                Database own;
                own.open(databasePath);
                // Storing comes before readRefresh(own), so the lists read there already contain
                // the new rows.
                stored = import->store(own, progress);
                // Its rows are let go here, and the pages' lists read, not on the window's thread.
                import.reset();
                if (readRefresh)
                    show = readRefresh(own);
            });
        if (!done)
            return;
    } catch (const DatabaseError& error) {
        Messages::showFailure(m_messageParent, u"Nothing was imported."_s, error);
        return;
    }
    // importPurchases() passes no refresh and importCoupons() no readRefresh, so at least one of
    // the two is empty. Both wait until the storing has succeeded.
    if (show)
        show();
    if (refresh)
        refresh();
    // Worded from stored and layout, as import no longer holds anything.
    Messages::show(m_messageParent,
        u"%1 imported from %2."_s.arg(
            counted(stored, layout.one + u" was"_s, layout.many + u" were"_s), TextFile::displayName(path)),
        Messages::Icon::Information);
}
