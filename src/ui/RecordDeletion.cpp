// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecordDeletion.h"

#include "ui/Messages.h"

#include <QCoreApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

RecordDeletion::RecordDeletion(RecordSource& source, TableRows& rows, QWidget* page, Page details)
    : m_source(source)
    , m_widget(page)
    , m_deleted(rows)
    , m_page(std::move(details))
{
}

void RecordDeletion::deleteShown()
{
    // Messages of the Records commands belong to the main window, as their prompts do.
    QWidget* parent = m_widget->window();
    if (!m_source.isEnabled())
        return;
    if (m_source.isNewRow()) {
        // Nothing stored to delete, and the lists are still right: the record typed so far goes
        // and entry carries on with a fresh one.
        try {
            m_page.dropEntered();
        } catch (const DatabaseError& error) {
            Messages::showFailure(parent, m_page.enteredNotDropped, error);
        }
        return;
    }
    try {
        if (const auto deleted = m_source.deleteCurrent())
            m_deleted.push(*deleted);
    } catch (const DatabaseError& error) {
        Messages::showFailure(parent,
            QCoreApplication::translate("RecordDeletion", "The %1 could not be deleted.").arg(m_page.one),
            error);
        return;
    }
    try {
        m_source.rerun();
    } catch (const DatabaseError& error) {
        // The row is gone; the lists are refreshed so they show no record that no longer exists.
        Messages::showFailure(parent,
            QCoreApplication::translate(
                "RecordDeletion", "The %1 was deleted, but the %2 could not be read again.")
                .arg(m_page.one, m_page.many),
            error);
        m_page.refill();
        return;
    }
    m_page.afterDelete(m_source.rowCount() == 0);
}

void RecordDeletion::undo()
{
    QWidget* parent = m_widget->window();
    if (m_deleted.isEmpty())
        return;
    StoredRow row;
    try {
        row = m_deleted.restoreLast();
    } catch (const DatabaseError& error) {
        Messages::showFailure(parent,
            QCoreApplication::translate("RecordDeletion", "The %1 could not be put back.").arg(m_page.one),
            error);
        return;
    }
    Messages::show(parent, m_page.putBackText(row));
    // A record being entered stays; finishing entry reads the lists again.
    if (!m_source.isNewRow())
        m_page.refill();
}
