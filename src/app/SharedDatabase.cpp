// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SharedDatabase.h"

#include "app/Startup.h"
#include "data/Database.h"
#include "data/ServerCopy.h"
#include "data/Settings.h"
#include "ui/AppState.h"
#include "ui/Messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

SharedDatabaseDialog::SharedDatabaseDialog(const ServerAddress& start, QWidget* parent, const QString& title)
    : QDialog(parent)
    , m_host(new QLineEdit(start.host))
    , m_port(new QSpinBox)
    , m_database(new QLineEdit(start.database.isEmpty() ? u"provendo"_s : start.database))
    , m_user(new QLineEdit(start.user))
    , m_sslMode(new QComboBox)
    , m_warning(
          new QLabel(u"Without TLS the purchases, and the password if the server asks for one, cross the "
                     "network readable by anyone on it."_s))
{
    setObjectName(u"sharedDatabaseDialog"_s);
    setWindowTitle(title.isEmpty() ? u"Use Shared Database"_s : title);
    // Wide enough for the title and a server's address.
    setMinimumWidth(std::max(420, fontMetrics().horizontalAdvance(windowTitle()) + 160));
    m_host->setObjectName(u"sharedHost"_s);
    m_port->setObjectName(u"sharedPort"_s);
    m_database->setObjectName(u"sharedDatabase"_s);
    m_user->setObjectName(u"sharedUser"_s);
    m_sslMode->setObjectName(u"sharedSslMode"_s);
    m_port->setRange(1, 65535);
    m_port->setValue(start.port);
    // Empty: require on another host, the driver's choice on this machine.
    m_sslMode->addItems({ u"require"_s, u"verify-ca"_s, u"verify-full"_s, u"prefer"_s, u"disable"_s });
    m_sslMode->setCurrentText(start.effectiveSslMode().isEmpty() ? u"require"_s : start.effectiveSslMode());
    m_warning->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(u"&Host:"_s, m_host);
    form->addRow(u"&Port:"_s, m_port);
    form->addRow(u"&Database:"_s, m_database);
    form->addRow(u"&User:"_s, m_user);
    form->addRow(u"&TLS (sslmode):"_s, m_sslMode);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_warning);
    layout->addWidget(buttons);
    connect(m_host, &QLineEdit::textChanged, this, &SharedDatabaseDialog::showWarning);
    connect(m_sslMode, &QComboBox::currentTextChanged, this, &SharedDatabaseDialog::showWarning);
    showWarning();
}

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

void SharedDatabaseDialog::showWarning()
{
    m_warning->setVisible(address().isUnencrypted());
}

namespace SharedDatabase {

bool tryConnect(const ServerAddress& address, QWidget* parent)
{
    for (bool asked = false;; asked = true) {
        try {
            Database db;
            db.open(address.toUrl());
            return true;
        } catch (const PasswordNeededError& error) {
            // The server asking for a password is no failure; one typed and refused is.
            const QString request = u"Password for %1:"_s.arg(address.shortName());
            bool ok = false;
            const QString password = QInputDialog::getText(parent, Messages::title(),
                asked ? error.description() + u"\n\n"_s + request : request, QLineEdit::Password, QString(),
                &ok);
            if (!ok)
                return false;
            Database::usePassword(address, password);
        }
    }
}

std::optional<ServerAddress> choose(QWidget* parent, const QString& title)
{
    ServerAddress start;
    try {
        if (!Settings::sharedDatabase().isEmpty())
            start = ServerAddress::parse(Settings::sharedDatabase());
    } catch (const UserError&) {
    }
    for (;;) {
        SharedDatabaseDialog dialog(start, parent, title);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const ServerAddress address = dialog.address();
        try {
            ServerAddress::parse(address.toUrl());
            if (!tryConnect(address, parent))
                return std::nullopt;
            return address;
        } catch (const UserError& error) {
            Messages::showFailure(parent, u"The shared database cannot be used."_s, error);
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
    Settings::rememberSharedDatabase(address->toUrl());
    QCoreApplication::exit(Startup::restartCode);
}

void useFile(AppState& state, QWidget*)
{
    if (state.sharedDatabase.isEmpty())
        return;
    Settings::rememberSharedDatabase({});
    QCoreApplication::exit(Startup::restartCode);
}

void copyFileToServer(AppState& state, QWidget* parent)
{
    const auto address = choose(parent, u"Copy Database File to Server"_s);
    if (!address)
        return;
    ServerCopy::Totals totals;
    try {
        Database server;
        server.open(address->toUrl());
        ServerCopy::fileToServer(state.databasePath(), server, false);
        totals = ServerCopy::totalsOf(server);
    } catch (const UserError& error) {
        Messages::showFailure(parent, u"The database file was not copied to the server."_s, error);
        return;
    }
    const QString question
        = u"The database file was copied to %1: %2, the same as in the file. Use the shared "
          "database now?"_s.arg(address->shortName(), totals.describe());
    if (Messages::show(parent, question, Messages::Icon::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Settings::rememberSharedDatabase(address->toUrl());
    QCoreApplication::exit(Startup::restartCode);
}

}
