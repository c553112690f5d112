// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EntryMode.h"

#include "data/RecordSource.h"
#include "ui/AppState.h"
#include "ui/ButtonKeys.h"
#include "ui/Messages.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>

EntryMode::EntryMode(
    AppState& state, RecordSource& source, EntryForm& form, QWidget* page, const Buttons& buttons)
    : QObject(page)
    , m_state(state)
    , m_source(source)
    , m_form(form)
    , m_page(page)
    , m_buttons(buttons)
{
    m_buttons.startOrFinish->setText(m_buttons.startCaption);
    connect(m_buttons.startOrFinish, &QAbstractButton::clicked, this, &EntryMode::startOrFinish);
    connect(m_buttons.update, &QAbstractButton::clicked, this, &EntryMode::updateRecord);
    connect(&m_source, &RecordSource::aboutToLeave, this, &EntryMode::applySaveRule);
    // A button's access key takes the focus first, as a click does, so the field left behind is
    // done with before the button acts.
    ButtonKeys::takeFocusOnAccessKey(m_buttons.startOrFinish);
    ButtonKeys::takeFocusOnAccessKey(m_buttons.update);
    m_page->installEventFilter(this);
}

bool EntryMode::isOn() const
{
    return m_state.enteringRecords;
}

void EntryMode::endKeepingCaptions(AppState& state)
{
    state.enteringRecords = false;
}

bool EntryMode::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page && event->type() == QEvent::Show) {
        if (!m_watchingWindow && m_page->window() != m_page) {
            m_page->window()->installEventFilter(this);
            m_watchingWindow = true;
        }
    } else if (m_watchingWindow && watched == m_page->window() && event->type() == QEvent::Close) {
        storePendingOnClose();
    }
    return QObject::eventFilter(watched, event);
}

void EntryMode::startOrFinish()
{
    if (m_offersFinish)
        finish();
    else
        start();
}

void EntryMode::start()
{
    const bool wasEnabled = m_source.isEnabled();
    m_state.enteringRecords = true;
    // Enabled, not shown: a navigation bar shown by browsing stays, a hidden one stays hidden.
    m_source.setEnabled(true);
    try {
        m_source.setQuery({});
        m_source.rerun();
        m_source.addNew();
    } catch (const DatabaseError& error) {
        // Entry does not begin; the page stays as it was.
        m_state.enteringRecords = false;
        m_source.setEnabled(wasEnabled);
        m_form.showFailure(error);
        return;
    }
    m_form.entryStarted();
    m_offersFinish = true;
    m_buttons.startOrFinish->setText(m_buttons.finishCaption);
}

void EntryMode::finish()
{
    m_state.enteringRecords = false;
    m_offersFinish = false;
    m_buttons.startOrFinish->setText(m_buttons.startCaption);
    // A line not yet stored is dropped as the page returns to its neutral state.
    m_form.entryFinished();
}

void EntryMode::updateRecord()
{
    if (!runUpdateRecord() && isOn())
        runUpdateRecord();
}

bool EntryMode::runUpdateRecord()
{
    try {
        if (!isOn()) {
            // Corrections to the row shown are stored as they are; the save rule is not asked.
            // A new line left over from entry (the other page ended it) still needs the rule.
            if (m_source.isEnabled() && (!m_source.isNewRow() || m_form.passesSaveRule()))
                m_source.storeNow();
            return true;
        }
        takeTypedLine();
        const bool stores = m_source.isModified() && m_form.passesSaveRule();
        const EntryForm::NextLine next = m_form.carryToNextLine();
        m_source.addNew();
        next(stores);
        return true;
    } catch (const RecordError& refused) {
        Messages::show(m_page, m_form.refusalText(refused), Messages::Icon::Critical);
        m_form.emptyFieldsAfterRefusal();
        return false;
    } catch (const DatabaseError& error) {
        Messages::show(m_page, error.description());
        return true;
    }
}

void EntryMode::takeTypedLine()
{
    if (isOn())
        m_source.adoptAsNew();
}

void EntryMode::applySaveRule(bool& store)
{
    m_form.completeFocusedField();
    if (!m_form.passesSaveRule())
        store = false;
}

void EntryMode::storePendingOnClose()
{
    m_form.completeFocusedField();
    takeTypedLine();
    if (!m_source.hasCurrentRow() || !m_source.isModified() || !m_form.passesSaveRule())
        return;
    try {
        m_source.storeNow();
    } catch (const DatabaseError& error) {
        m_form.showFailure(error);
    }
}
