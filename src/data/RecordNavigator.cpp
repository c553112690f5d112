/*
 * Lets the user step through the rows of a RecordSource with four buttons around a caption. A
 * click goes through run(), which calls the source's move and reports a DatabaseError; the
 * source's stateChanged signal then makes follow() redraw the bar. The bar keeps no position of
 * its own, so moves made elsewhere show here too.
 */
#include "data/RecordNavigator.h"

#include "app/Messages.h"
#include "data/RecordSource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

RecordNavigator::RecordNavigator(RecordSource& source, QWidget* parent)
    : QWidget(parent), m_source(source)
{
    // The button names below are built from this one, so the source needs its name before the bar
    // is made: "coupons" gives "couponsFirst".
    setObjectName(source.objectName());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const auto button = [&](const QString& text, const QString& name, const QString& tip,
                            void (RecordSource::*move)()) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setObjectName(objectName() + name);
        b->setToolTip(tip);
        b->setAutoRaise(false);
        // A click leaves the keyboard focus in the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, move] { run(move); });
        return b;
    };
    m_first = button(u"|<"_s, u"First"_s, u"First record"_s, &RecordSource::moveFirst);
    m_previous = button(u"<"_s, u"Previous"_s, u"Previous record"_s, &RecordSource::movePrevious);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_next = button(u">"_s, u"Next"_s, u"Next record"_s, &RecordSource::moveNext);
    m_last = button(u">|"_s, u"Last"_s, u"Last record"_s, &RecordSource::moveLast);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_last);

    connect(&m_source, &RecordSource::stateChanged, this, &RecordNavigator::follow);
    // The signal tells only of later changes; this call shows the present state.
    follow();
}

void RecordNavigator::setErrorHandler(std::function<void(const DatabaseError&)> handler)
{
    m_onError = std::move(handler);
}

void RecordNavigator::follow()
{
    setVisible(m_source.isVisible());
    setEnabled(m_source.isEnabled());
    // The count costs a read of every key of the query (a million for receipt entry): the bar shows
    // it once something else has read them, and until then the position where it is known.
    if (!m_source.isVisible() || !m_source.isCountKnown()) {
        if (m_source.isNewRow())
            m_caption->setText(u"new"_s);
        else if (m_source.isFirstRow())
            m_caption->setText(u"1"_s);
        else
            m_caption->clear();
        return;
    }
    const int count = m_source.rowCount();
    // Counted from 0, and -1 without a current row: position 0 of 12 rows shows as "1/12".
    const int position = m_source.position();
    if (m_source.isNewRow())
        m_caption->setText(u"new"_s);
    else if (position >= 0)
        m_caption->setText(u"%1/%2"_s.arg(position + 1).arg(count));
    else
        m_caption->clear();
}

void RecordNavigator::run(void (RecordSource::*move)())
{
    // A move first stores pending edits, so it can throw for a refused text as well as a failed
    // read; the exception must not leave a slot called by Qt.
    try {
        (m_source.*move)();
    } catch (const DatabaseError& error) {
        if (m_onError)
            m_onError(error);
        else
            Messages::show(window(), error.description());
    }
}
