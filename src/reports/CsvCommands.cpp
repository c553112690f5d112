#include "reports/CsvCommands.h"

#include "data/Schema.h"
#include "data/TableCsv.h"
#include "purchases/PurchaseImport.h"
#include "reports/ImportPreviewDialog.h"
#include "text/FileError.h"
#include "text/TextFile.h"
#include "ui/AppState.h"
#include "ui/FileChooser.h"
#include "ui/Messages.h"
#include "ui/PrintPrompts.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QString csvFilter = u"CSV file (*.csv);;All files (*)"_s;

}

CsvCommands::CsvCommands(
    AppState& state, QWidget* messageParent, std::function<void()> refreshLists, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_messageParent(messageParent)
    , m_refreshLists(std::move(refreshLists))
{
}

void CsvCommands::exportToCsv()
{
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
    request.suggested = QDir::home().filePath(purchases ? u"Purchases.csv"_s : u"Coupons.csv"_s);
    request.filter = csvFilter;
    const QString path = FileChooser::chooseFile(m_messageParent, request);
    if (path.isEmpty())
        return;

    qint64 rows = 0;
    try {
        const PrintPrompts::BusyPointer busy;
        rows = TableCsv::exportTable(m_state.database, table, fields, path);
    } catch (const UserError& error) {
        Messages::showFailure(m_messageParent, u"Nothing was exported."_s, error);
        return;
    }
    Messages::show(m_messageParent,
        u"%1 %2 were written to %3."_s.arg(rows).arg(
            purchases ? u"purchases"_s : u"coupons"_s, QDir::toNativeSeparators(path)),
        Messages::Icon::Information);
}

void CsvCommands::importPurchases()
{
    FileChooser::Request request;
    request.caption = u"Import Purchases"_s;
    request.suggested = QDir::homePath();
    request.filter = csvFilter;
    const QString path = FileChooser::chooseFile(m_messageParent, request);
    if (path.isEmpty())
        return;

    std::optional<PurchaseImport> import;
    try {
        const PrintPrompts::BusyPointer busy;
        import = PurchaseImport::read(path);
    } catch (const UserError& error) {
        Messages::showFailure(m_messageParent, u"Nothing was imported."_s, error);
        return;
    }
    ImportPreviewDialog preview(*import, TextFile::displayName(path), m_messageParent);
    if (preview.run() != QDialog::Accepted || !import->badRows().isEmpty() || import->rows().isEmpty())
        return;

    qint64 stored = 0;
    try {
        const PrintPrompts::BusyPointer busy;
        stored = import->store(m_state.database);
    } catch (const DatabaseError& error) {
        Messages::showFailure(m_messageParent, u"Nothing was imported."_s, error);
        return;
    }
    if (m_refreshLists)
        m_refreshLists();
    Messages::show(m_messageParent,
        u"%1 purchases were imported from %2."_s.arg(stored).arg(TextFile::displayName(path)),
        Messages::Icon::Information);
}
