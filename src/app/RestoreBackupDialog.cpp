// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RestoreBackupDialog.h"

#include "data/Backups.h"
#include "text/UserError.h"
#include "ui/AppState.h"
#include "ui/BackupPrompt.h"
#include "ui/Messages.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Lists the backups beside the database and puts a chosen one back. refresh() fills the list from
// Backups and keeps each path in its row; restoreChosen() reads the current row, checks that
// backup, asks, copies the present database and then replaces it. Success is told through
// restored(), on which run() lets its caller reopen the database and runAtStart() closes the
// window. The test hook, when set, takes the place of the modal loop in both.
RestoreBackupDialog::Hook& hook()
{
    static RestoreBackupDialog::Hook h;
    return h;
}

// Both roles are stored on column 0 of a row: the backup's path, and whether its counts could be
// read.
constexpr int pathRole = Qt::UserRole;
constexpr int readableRole = Qt::UserRole + 1;

QString madeText(const QDateTime& made)
{
    return QLocale().toString(made, u"yyyy-MM-dd  HH:mm:ss"_s);
}

}

RestoreBackupDialog::RestoreBackupDialog(AppState& state, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
{
    setWindowTitle(tr("Restore Backup"));
    setObjectName(u"RestoreBackupDialog"_s);
    auto* layout = new QVBoxLayout(this);
    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName(u"backupFolder"_s);
    m_folderLabel->setWordWrap(true);
    layout->addWidget(m_folderLabel);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(u"backupList"_s);
    m_list->setAccessibleName(tr("Backups"));
    m_list->setAccessibleDescription(tr("The backups beside the database, newest first: when each was made, "
                                        "its purchases, coupons and size"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({ tr("Made"), tr("Purchases"), tr("Coupons"), tr("Size") });
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->setMinimumSize(460, 220);
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(this);
    // ActionRole keeps a click from closing the dialog, so after a restore or a refusal the window
    // stays open for another choice.
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
    m_restore->setObjectName(u"restoreButton"_s);
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(u"closeButton"_s);
    layout->addWidget(buttons);

    connect(m_restore, &QPushButton::clicked, this, &RestoreBackupDialog::restoreChosen);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the first refresh(), so the button follows the selection changes made while
    // the list is filled.
    connect(m_list, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* current) { m_restore->setEnabled(current != nullptr); });
    refresh();
}

void RestoreBackupDialog::setHook(Hook h)
{
    hook() = std::move(h);
}

void RestoreBackupDialog::run(AppState& state, QWidget* parent, const std::function<void()>& afterRestore)
{
    RestoreBackupDialog dialog(state, parent);
    // The signal is emitted in this thread, so afterRestore runs to its end inside
    // restoreChosen(), before the success message appears.
    connect(&dialog, &RestoreBackupDialog::restored, &dialog, afterRestore);
    if (hook()) {
        hook()(dialog);
        return;
    }
    dialog.exec();
}

bool RestoreBackupDialog::runAtStart(AppState& state)
{
    RestoreBackupDialog dialog(state, nullptr);
    // The constructor has already selected the top row, readable or not; this moves the selection
    // to one that can be read.
    dialog.chooseNewestReadable();
    bool restored = false;
    connect(&dialog, &RestoreBackupDialog::restored, &dialog, [&] {
        restored = true;
        // accept() only marks the modal loop to end: restoreChosen() still shows its message and
        // refreshes before exec() returns.
        dialog.accept();
    });
    if (hook())
        hook()(dialog);
    else
        dialog.exec();
    return restored;
}

// Walks the rows from the top and relies on the list being newest first. With an unreadable backup
// in row 0 and a readable one in row 1, row 1 is chosen. When no row is readable, the selection
// stays where it was.
bool RestoreBackupDialog::chooseNewestReadable()
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->data(0, readableRole).toBool()) {
            m_list->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

void RestoreBackupDialog::refresh()
{
    const Backups backups(m_state.databasePath());
    const QList<BackupInfo> found = backups.list();
    const QString folder = QDir::toNativeSeparators(backups.folder());
    m_folderLabel->setText(found.isEmpty() ? tr("There are no backups in %1 yet.").arg(folder)
                                           : tr("The backups in %1, newest first:").arg(folder));
    m_list->clear();
    const QLocale locale;
    for (const BackupInfo& info : found) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, madeText(info.made));
        if (info.readError.isEmpty()) {
            item->setText(1, locale.toString(info.purchases));
            item->setText(2, locale.toString(info.coupons));
        } else {
            item->setText(1, tr("cannot be read"));
            item->setToolTip(1, info.readError);
        }
        // One decimal, in units of 1024 with the familiar names: 1536 bytes show as 1.5 kB in an
        // English locale.
        item->setText(3, locale.formattedDataSize(info.size, 1, QLocale::DataSizeTraditionalFormat));
        for (int column = 1; column < 4; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, pathRole, info.path);
        item->setData(0, readableRole, info.readError.isEmpty());
    }
    for (int column = 1; column < 4; ++column)
        m_list->resizeColumnToContents(column);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // Needed for an empty list at the first opening: the current item was null before and still
    // is, so no change signal comes to disable the button.
    m_restore->setEnabled(m_list->currentItem() != nullptr);
}

bool RestoreBackupDialog::restoreChosen()
{
    const QTreeWidgetItem* chosen = m_list->currentItem();
    if (!chosen)
        return false;
    // Copied out of the row, because refresh() deletes the rows, and the closing message still
    // needs the date after the handlers of restored() have run.
    const QString path = chosen->data(0, pathRole).toString();
    const QString made = chosen->text(0);
    try {
        if (!BackupPrompt::checkBackup(path, this))
            return false;
    } catch (const UserError& error) {
        Messages::showFailure(this, tr("The backup was not restored."), error);
        return false;
    }
    const QString question
        = tr("Restore the backup made %1? It holds %2 purchases and %3 coupons. Everything stored since "
             "then is replaced; the database as it is now is backed up first.")
              .arg(made, chosen->text(1), chosen->text(2));
    if (Messages::show(this, question, Messages::Icon::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    // Without a value the restore ends here, with the database not yet replaced. The result is
    // handed to restoreOrPutBack() below, so this step has to come first.
    const std::optional<QString> previous = BackupPrompt::copyBeforeRestore(m_state.databasePath(), this,
        tr("Restore the backup without one of the database as it is now? What was stored since the backup "
           "is lost then."),
        path, m_state.sharedDatabase);
    if (!previous)
        return false;
    try {
        if (!BackupPrompt::restoreOrPutBack(
                m_state.databasePath(), path, *previous, this, m_state.sharedDatabase))
            return false;
    } catch (const UserError& error) {
        Messages::showFailure(this, tr("The backup was not restored."), error);
        // copyBeforeRestore() has run by now, so the folder may hold more than the list shows.
        refresh();
        return false;
    }
    // Comes before the message, so the user reads of success only after the handlers have
    // finished.
    emit restored();
    Messages::show(this, tr("The backup made %1 was restored.").arg(made), Messages::Icon::Information);
    // Refilling selects the top row again, so the selection need not stay on the backup just
    // restored.
    refresh();
    return true;
}
