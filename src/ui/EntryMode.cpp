#include "ui/EntryMode.h"

#include "ui/AppState.h"

#include <QAbstractButton>

EntryMode::EntryMode(
    AppState& state, QAbstractButton* button, const QString& startCaption, const QString& finishCaption)
    : m_state(state)
    , m_button(button)
    , m_startCaption(startCaption)
    , m_finishCaption(finishCaption)
{
    m_button->setText(m_startCaption);
}

bool EntryMode::isOn() const
{
    return m_state.enteringRecords;
}

void EntryMode::turnOn()
{
    m_state.enteringRecords = true;
}

void EntryMode::showStarted()
{
    m_offersFinish = true;
    m_button->setText(m_finishCaption);
}

void EntryMode::finish()
{
    m_state.enteringRecords = false;
    m_offersFinish = false;
    m_button->setText(m_startCaption);
}

void EntryMode::cancelStart()
{
    m_state.enteringRecords = false;
}

void EntryMode::endKeepingCaptions(AppState& state)
{
    state.enteringRecords = false;
}
