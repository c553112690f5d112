// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/RecordsCommands.h"

#include "data/Database.h"
#include "text/Clock.h"
#include "text/DateText.h"
#include "ui/AppState.h"
#include "ui/BackupPrompt.h"
#include "ui/EntryMode.h"
#include "ui/LongWork.h"
#include "ui/Messages.h"
#include "ui/RecordsTarget.h"

using namespace Qt::StringLiterals;

RecordsCommands::RecordsCommands(AppState& state, QWidget* messageParent, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_messageParent(messageParent)
{
}

void RecordsCommands::tellFailure(const QString& what, const DatabaseError& error) const
{
    Messages::showFailure(m_messageParent, what, error);
}

void RecordsCommands::tellNothingChanged(const QString& what) const
{
    Messages::show(m_messageParent, what + tr("; the lists are read again to show them as they are now."),
        Messages::Icon::Exclamation);
}

std::optional<std::function<void()>> RecordsCommands::runChange(
    RecordsTarget& page, const QString& what, const std::function<void(Database&)>& change) const
{
    m_state.database.followFile();
    const DatabaseLocation path = m_state.databaseLocation();
    std::function<void()> refill;
    const bool done = LongWork::run(m_messageParent, what, [&](Progress& progress) {
        progress.stage(what, 0);
        progress.checkStop();
        Database own;
        own.open(path);
        // One statement changes every row: a Cancel leaves all of it or none.
        own.stopWhen(&progress);
        own.changeAsOne([&] { change(own); }, progress);
        // The lists are read here too, so that the window does not wait for them afterwards. The
        // change is made: a failure or a Cancel here only leaves the reading to the page.
        try {
            refill = page.readRefill(own);
        } catch (const DatabaseError&) {
        }
    });
    if (!done)
        return std::nullopt;
    if (!refill)
        refill = [&page] { page.refillRecords(); };
    return refill;
}

void RecordsCommands::refreshRecords(RecordsTarget* page)
{
    EntryMode::endKeepingCaptions(m_state);
    if (!page)
        return;
    const std::optional<std::function<void()>> refill = readAside(*page);
    if (!refill)
        return;
    if (*refill)
        (*refill)();
    else
        page->refillRecords();
}

std::optional<std::function<void()>> RecordsCommands::readAside(RecordsTarget& page) const
{
    const QString what = tr("Reading the lists...");
    std::function<void()> refill;
    try {
        m_state.database.followFile();
        const DatabaseLocation path = m_state.databaseLocation();
        const bool done = LongWork::run(m_messageParent, what, [&](Progress& progress) {
            progress.stage(what, 0);
            Database own;
            own.open(path);
            own.stopWhen(&progress);
            refill = page.readRefill(own);
        });
        if (!done)
            return std::nullopt;
    } catch (const DatabaseError& error) {
        // Locked or busy: the page's own reading would wait as long again for the same answer.
        const int code = error.code() & 0xff;
        if (code == 5 || code == 6) {
            Messages::show(m_messageParent, error.description(), Messages::Icon::Critical);
            return std::nullopt;
        }
        // Read on the window's thread instead, where a failure is told as the page tells it.
        return std::function<void()>();
    }
    return refill;
}

void RecordsCommands::changeDate(RecordsTarget& page)
{
    const std::optional<QString> chosen = page.changeableDateText();
    if (!chosen)
        return;
    const QString oldDate = *chosen;
    // The prompt's label breaks lines at line feeds only (carriage returns leave the text on one
    // line), so the empty line before the request is made with two line feeds.
    QString label = tr("Change all entries for %1 to:\n\nPlease enter the new date!").arg(oldDate);
    // Where the dates are shown in another order, the form a reply is read in is said, so the old
    // date and the new one are never taken for the same form.
    if (!DateText::shortFormIsEntryOrder())
        label += tr("\nType it as %1, for example %2.")
                     .arg(DateText::entryPattern(),
                         DateText::entryForm(DateText::read(oldDate).value_or(Clock::today())));
    const QString answer = Messages::prompt(m_messageParent, label);
    if (answer.isEmpty())
        return;

    // "All" reads as no date, like anything else typed into the dates box that is not one.
    const auto from = DateText::read(oldDate);
    if (!from) {
        Messages::show(m_messageParent,
            tr("\"%1\" is not a purchase date. Choose the date whose entries are to change in the Purchase "
               "Dates list, then try again.")
                .arg(oldDate));
        return;
    }
    const auto to = DateText::read(answer);
    if (!to) {
        Messages::show(m_messageParent,
            tr("\"%1\" is not a date. Enter the new date as month/day/year, for example %2. Nothing was "
               "changed.")
                .arg(answer, DateText::entryForm(*from)));
        return;
    }
    if (!BackupPrompt::beforeChange(m_state, m_messageParent))
        return;
    int changed = 0;
    std::optional<std::function<void()>> refill;
    try {
        // A correction typed into the record shown is stored first, by the save rule.
        page.settleShownRecord();
        refill = runChange(page, tr("Changing the date..."),
            [&](Database& database) { changed = page.moveDate(database, *from, *to); });
        if (!refill)
            return;
    } catch (const DatabaseError& error) {
        Messages::showFailure(m_messageParent, tr("Nothing was changed."), error, Messages::Icon::None);
        return;
    }
    if (changed == 0)
        tellNothingChanged(tr(
            "No purchase is dated %1 any more, so nothing was changed. Another program may have changed or "
            "deleted those purchases")
                               .arg(oldDate));
    else
        Messages::show(
            m_messageParent, tr("All entries for %1 have been changed to -> %2").arg(oldDate, answer));
    // Either way the lists are refilled: after nothing changed they are out of date.
    (*refill)();
}

void RecordsCommands::changeItemName(RecordsTarget& page)
{
    const QString oldName = page.selectedRecordItem();
    if (oldName.isEmpty()) {
        Messages::show(m_messageParent, tr("You must first select the item that you want to change!"));
        return;
    }
    const QString newName
        = Messages::prompt(m_messageParent, tr("Please enter the new Item name for: %1").arg(oldName));
    if (newName.isEmpty())
        return;
    if (!BackupPrompt::beforeChange(m_state, m_messageParent))
        return;
    int changed = 0;
    std::optional<std::function<void()>> refill;
    try {
        // A correction typed into the record shown is stored first, by the save rule.
        page.settleShownRecord();
        refill = runChange(page, tr("Renaming the item..."),
            [&](Database& database) { changed = page.renameItem(database, oldName, newName); });
        if (!refill)
            return;
    } catch (const DatabaseError& error) {
        tellFailure(tr("The item could not be renamed."), error);
        return;
    }
    if (changed == 0)
        tellNothingChanged(page.nothingRenamedText(oldName));
    (*refill)();
}
