// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SharedDatabase.h"

#include "app/Startup.h"
#include "data/Backups.h"
#include "data/Database.h"
#include "data/ServerCopy.h"
#include "data/Settings.h"
#include "text/DateText.h"
#include "ui/AppState.h"
#include "ui/Messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

using namespace Qt::StringLiterals;

// Moves the program between its database file and a server database, and copies the rows either
// way. The dialog only collects an address; choose() shows it again until the address passes its
// check and tryConnect() opens it, or the user gives up. useShared(), useFile() and
// copyFileToServer() do not swap the open database: they store the choice in Settings and end the
// event loop with Startup::restartCode, so that the new start opens it. copySharedToFile() builds
// its copy under another name and renames it into place, so a copy that breaks off does not cost
// the old file.
SharedDatabaseDialog::SharedDatabaseDialog(const ServerAddress& start, QWidget* parent, const QString& title)
    : QDialog(parent)
    , m_host(new QLineEdit(start.host))
    , m_port(new QSpinBox)
    , m_database(new QLineEdit(start.database.isEmpty() ? u"provendo"_s : start.database))
    , m_user(new QLineEdit(start.user))
    , m_sslMode(new QComboBox)
    , m_warning(
          new QLabel(tr("Without TLS the purchases, and the password if the server asks for one, cross the "
                        "network readable by anyone on it.")))
{
    setObjectName(u"sharedDatabaseDialog"_s);
    setWindowTitle(title.isEmpty() ? tr("Use Shared Database") : title);
    // Wide enough for the title and a server's address.
    setMinimumWidth(std::max(420, fontMetrics().horizontalAdvance(windowTitle()) + 160));
    m_host->setObjectName(u"sharedHost"_s);
    m_port->setObjectName(u"sharedPort"_s);
    m_database->setObjectName(u"sharedDatabase"_s);
    m_user->setObjectName(u"sharedUser"_s);
    m_sslMode->setObjectName(u"sharedSslMode"_s);
    // The range goes before the value: a new QSpinBox holds 0 to 99, so a port such as 5432 set
    // first would be cut to 99.
    m_port->setRange(1, 65535);
    m_port->setValue(start.port);
    // Empty: require on another host, the driver's choice on this machine.
    m_sslMode->addItems({ u"require"_s, u"verify-ca"_s, u"verify-full"_s, u"prefer"_s, u"disable"_s });
    // The box is not editable, so setCurrentText ignores a mode that is not among the five, and
    // the first entry, require, stays selected.
    m_sslMode->setCurrentText(start.effectiveSslMode().isEmpty() ? u"require"_s : start.effectiveSslMode());
    m_warning->setWordWrap(true);
    auto* form = new QFormLayout;
    if (const QList<ServerAddress> recent = Settings::recentSharedServers(); !recent.isEmpty()) {
        m_recent = new QComboBox;
        m_recent->setObjectName(u"sharedRecent"_s);
        for (const ServerAddress& used : recent)
            m_recent->addItem(tr("%1 on %2").arg(used.database, used.shortName()), used.toUrl());
        // Nothing is selected at first, since the fields show the start address and not an entry
        // picked here.
        m_recent->setCurrentIndex(-1);
        // The lambda holds its own copy of recent, because the list itself is gone when this block
        // ends. activated comes only from the user's choice, so code that sets the index does not
        // overwrite the fields.
        connect(m_recent, &QComboBox::activated, this, [this, recent](int index) {
            if (index < 0 || index >= recent.size())
                return;
            const ServerAddress& used = recent.at(index);
            m_host->setText(used.host);
            m_port->setValue(used.port);
            m_database->setText(used.database);
            m_user->setText(used.user);
            m_sslMode->setCurrentText(
                used.effectiveSslMode().isEmpty() ? u"require"_s : used.effectiveSslMode());
        });
        form->addRow(tr("Used &before:"), m_recent);
    }
    form->addRow(tr("&Host:"), m_host);
    form->addRow(tr("&Port:"), m_port);
    form->addRow(tr("&Database:"), m_database);
    form->addRow(tr("&User:"), m_user);
    form->addRow(tr("&TLS (sslmode):"), m_sslMode);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_warning);
    layout->addWidget(buttons);
    connect(m_host, &QLineEdit::textChanged, this, &SharedDatabaseDialog::showWarning);
    connect(m_sslMode, &QComboBox::currentTextChanged, this, &SharedDatabaseDialog::showWarning);
    // The fields were filled before the signals were connected, so the first state of the warning
    // has to be set by hand.
    showWarning();
}

// Reads the fields as they stand, with outer spaces cut, and does not judge them: choose() calls
// check() on the result. The TLS mode is the one shown in the box, even where the start address
// had left it empty.
ServerAddress SharedDatabaseDialog::address() const
{
    ServerAddress a;
    a.host = m_host->text().trimmed();
    a.port = m_port->value();
    a.database = m_database->text().trimmed();
    a.user = m_user->text().trimmed();
    a.sslMode = m_sslMode->currentText();
    return a;
}

// Judges the address as a whole, which is why a change of the host as well as of the mode leads
// here.
void SharedDatabaseDialog::showWarning()
{
    m_warning->setVisible(address().isUnencrypted());
}

namespace SharedDatabase {

// Opens a connection only to prove that it works; db closes with its scope and the caller opens
// its own. Each PasswordNeededError leads to one question and another try, until the server
// accepts or the user cancels, which gives false. Other errors pass through to the caller.
bool tryConnect(const ServerAddress& address, QWidget* parent)
{
    for (bool asked = false;; asked = true) {
        try {
            Database db;
            db.open(DatabaseLocation::server(address));
            return true;
        } catch (const PasswordNeededError& error) {
            // The server asking for a password is no failure; one typed and refused is.
            const QString request
                = QCoreApplication::translate("SharedDatabase", "Password for %1:").arg(address.shortName());
            bool ok = false;
            // The first request stands alone. From the second on, asked is true and the server's
            // reason is put above it, so the user sees why the question came back.
            const QString password = QInputDialog::getText(parent, Messages::title(),
                asked ? error.description() + u"\n\n"_s + request : request, QLineEdit::Password, QString(),
                &ok);
            if (!ok)
                return false;
            // Handed to Database and not returned: the open() of the next round, and later ones
            // for this address, have to find it there.
            Database::usePassword(address, password);
        }
    }
}

std::optional<ServerAddress> choose(QWidget* parent, const QString& title)
{
    ServerAddress start;
    // Stored settings that cannot be read are no reason to stop: the error is dropped and the
    // dialog opens on a default address.
    try {
        // The one in use, else the one used last: going back to it is one choice.
        const DatabaseLocation inUse = Settings::sharedLocation();
        if (!inUse.isEmpty())
            start = inUse.address();
        else if (const QList<ServerAddress> recent = Settings::recentSharedServers(); !recent.isEmpty())
            start = recent.constFirst();
    } catch (const UserError&) {
    }
    for (;;) {
        SharedDatabaseDialog dialog(start, parent, title);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const ServerAddress address = dialog.address();
        try {
            address.check();
            // Cancelling the password ends the whole choice; only an error brings the address
            // dialog back.
            if (!tryConnect(address, parent))
                return std::nullopt;
            return address;
        } catch (const UserError& error) {
            Messages::showFailure(parent,
                QCoreApplication::translate("SharedDatabase", "The shared database cannot be used."), error);
        }
        // A typing error is mended where it was typed.
        start = address;
    }
}

void useShared(AppState&, QWidget* parent)
{
    const auto address = choose(parent);
    if (!address)
        return;
    // Stored before the exit, because the next start finds its database through Settings.
    Settings::rememberSharedServer(*address);
    // exit() only asks the event loop to end, so this function still returns to its caller in the
    // normal way.
    QCoreApplication::exit(Startup::restartCode);
}

namespace {

// What one side holds, as the user tells them apart.
struct Holding {
    ServerCopy::Totals totals;
    // Text ready to show, not a date: it can also be the word for none, or the stored value as it
    // is.
    QString lastPurchase;
};

Holding holdingOf(Database& database)
{
    Holding holding;
    holding.totals = ServerCopy::totalsOf(database);
    const QString last = database.scalar(u"SELECT MAX(Purchase_Date) FROM Purchase"_s).toString().trimmed();
    // Only the first ten characters are read, so 2024-03-05 00:00:00 gives the day 2024-03-05.
    // Text that is no ISO date is shown unchanged instead of being lost.
    const QDate day = QDate::fromString(last.left(10), Qt::ISODate);
    holding.lastPurchase = last.isEmpty() ? QCoreApplication::translate("SharedDatabase", "none")
        : day.isValid()                   ? DateText::shortForm(day)
                                          : last;
    return holding;
}

QString rowsText(const ServerCopy::Totals& totals)
{
    return QCoreApplication::translate("SharedDatabase", "%1 purchases, %2 coupons")
        .arg(totals.purchases)
        .arg(totals.coupons);
}

}

// Replaces the file with the server's rows and returns the path of the backup made of the old
// file, or an empty string when there was no file. The order matters: the copy is complete before
// the backup is made, and the backup exists before the rename takes the old file away.
QString copySharedToFile(AppState& state)
{
    const QString path = state.databasePath();
    // A suffix on the same path keeps the copy in the same folder, so the rename does not have to
    // cross file systems.
    const QString part = path + u".from-server"_s;
    // Remains of an earlier copy that broke off must not mix with the new one.
    QFile::remove(part);
    QFile::remove(part + u"-journal"_s);
    ServerCopy::serverToFile(state.database, part);
    QString backup;
    try {
        if (QFileInfo::exists(path))
            backup = Backups(path).make();
        // One step: the file's name holds the old rows or the new, never neither.
        std::error_code failed;
        // The error_code form does not throw, so a failure can be told as a DatabaseError that
        // names the file.
        std::filesystem::rename(
            QFile::encodeName(part).constData(), QFile::encodeName(path).constData(), failed);
        if (failed)
            throw DatabaseError(
                QCoreApplication::translate("SharedDatabase", "The copy could not take the name %1: %2.")
                    .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failed.message())));
    } catch (...) {
        // Covers a failed backup and a failed rename alike: the copy is removed, and path still
        // names the old file, if there was one.
        QFile::remove(part);
        throw;
    }
    // This journal belonged to the file just replaced; left here, it would carry the name that
    // goes with the new one.
    QFile::remove(path + u"-journal"_s);
    return backup;
}

// Goes back to the file, asking first unless both sides have matching totals. question carries the
// decision: it stays empty when there is nothing to ask. Each return before the end leaves the
// shared database in use.
void useFile(AppState& state, QWidget* parent)
{
    if (state.sharedDatabase.isEmpty())
        return;
    const QString path = state.databasePath();
    const QString shown = QDir::toNativeSeparators(path);
    const QString server = state.database.server().shortName();
    QString question;
    // Becomes true only after the file was opened and counted, so a missing or unreadable file is
    // not offered for use as it is.
    bool fileUsable = false;
    try {
        const Holding shared = holdingOf(state.database);
        if (!QFileInfo::exists(path)) {
            question = QCoreApplication::translate("SharedDatabase",
                "There is no database file %1. The shared database on %2 holds %3; last purchase %4.\n\n"
                "Copy the shared database to the file and use that?")
                           .arg(shown, server, rowsText(shared.totals), shared.lastPurchase);
        } else {
            // Local to this branch, so it is gone before copySharedToFile() puts another file
            // under the same path.
            Database file;
            file.open(path);
            const Holding own = holdingOf(file);
            fileUsable = true;
            if (!own.totals.matches(shared.totals)) {
                const QString changed = DateText::shortForm(QFileInfo(path).lastModified().date()) + u' '
                    + QLocale().toString(QFileInfo(path).lastModified().time(), QLocale::ShortFormat);
                question = QCoreApplication::translate("SharedDatabase",
                    "The database file holds other data than the shared database:\n\n"
                    "The file %1: %2; last purchase %3; the file last changed %4.\n"
                    "The shared database on %5: %6; last purchase %7.\n\n"
                    "Use the file as it is, or copy the shared database to the file first (the file "
                    "as it is now is kept as a backup)?")
                               .arg(shown, rowsText(own.totals), own.lastPurchase, changed, server,
                                   rowsText(shared.totals), shared.lastPurchase);
            }
        }
    } catch (const UserError& error) {
        // The file cannot be read: it is said when the program opens it, and the copy is offered.
        question = QCoreApplication::translate("SharedDatabase",
            "The database file %1 cannot be read (%2).\n\nCopy the shared database to the file and use "
            "that?")
                       .arg(shown, error.description());
    }
    if (!question.isEmpty()) {
        QList<std::pair<QMessageBox::StandardButton, QString>> buttons;
        if (fileUsable)
            buttons.append(
                { QMessageBox::Yes, QCoreApplication::translate("SharedDatabase", "Use the &File") });
        buttons.append({ QMessageBox::Save,
            QCoreApplication::translate("SharedDatabase", "&Copy Shared Database to File...") });
        buttons.append({ QMessageBox::Cancel, QCoreApplication::translate("SharedDatabase", "Cancel") });
        const QMessageBox::StandardButton answer = Messages::choose(parent, question, buttons);
        // Only Yes and Save go on; any other answer changes nothing.
        if (answer == QMessageBox::Cancel || (answer != QMessageBox::Yes && answer != QMessageBox::Save))
            return;
        if (answer == QMessageBox::Save) {
            try {
                const QString backup = copySharedToFile(state);
                // The new file is opened and counted afresh, so the message tells what the file
                // holds and not what the server reported.
                Database file;
                file.open(path);
                const ServerCopy::Totals copied = ServerCopy::totalsOf(file);
                Messages::show(parent,
                    backup.isEmpty()
                        ? QCoreApplication::translate(
                            "SharedDatabase", "The shared database was copied to %1: %2.")
                              .arg(shown, copied.describe())
                        : QCoreApplication::translate("SharedDatabase",
                            "The shared database was copied to %1: %2. The file as it was is kept as the "
                            "backup %3.")
                              .arg(shown, copied.describe(), QDir::toNativeSeparators(backup)),
                    Messages::Icon::Information);
            } catch (const UserError& error) {
                Messages::showFailure(parent,
                    QCoreApplication::translate(
                        "SharedDatabase", "The shared database was not copied to the file."),
                    error);
                return;
            }
        }
    }
    // An empty location means that no server database is chosen, so the next start uses the file.
    Settings::rememberSharedDatabase({});
    QCoreApplication::exit(Startup::restartCode);
}

void copyFileToServer(AppState& state, QWidget* parent)
{
    const auto address
        = choose(parent, QCoreApplication::translate("SharedDatabase", "Copy Database File to Server"));
    if (!address)
        return;
    ServerCopy::Totals totals;
    try {
        // choose() has already connected to this address, and a password typed there was handed to
        // Database, so none is asked for here.
        Database server;
        server.open(DatabaseLocation::server(*address));
        ServerCopy::fileToServer(state.databasePath(), server, false);
        totals = ServerCopy::totalsOf(server);
    } catch (const UserError& error) {
        Messages::showFailure(parent,
            QCoreApplication::translate("SharedDatabase", "The database file was not copied to the server."),
            error);
        return;
    }
    const QString question = QCoreApplication::translate("SharedDatabase",
        "The database file was copied to %1: %2, the same as in the file. Use the shared "
        "database now?")
                                 .arg(address->shortName(), totals.describe());
    // With No, the copy stays on the server, but the choice is not stored and the program goes on
    // with the database it has open.
    if (Messages::show(parent, question, Messages::Icon::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Settings::rememberSharedServer(*address);
    QCoreApplication::exit(Startup::restartCode);
}

}
