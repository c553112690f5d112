// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecordNavigator.h"

#include "data/RecordSource.h"
#include "ui/Messages.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
constexpr int buttonWidth = 16;
}

RecordNavigator::RecordNavigator(RecordSource& source, QWidget* parent)
    : QWidget(parent)
    , m_source(source)
{
    setObjectName(source.objectName());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const auto button
        = [&](const QString& text, const QString& name, const QString& tip, void (RecordSource::*move)()) {
              auto* b = new QToolButton(this);
              b->setText(text);
              b->setObjectName(objectName() + name);
              b->setToolTip(tip);
              b->setAutoRaise(false);
              b->setFocusPolicy(Qt::NoFocus);
              // Narrow, so that the caption has room for a count in the millions.
              b->setFixedWidth(buttonWidth);
              connect(b, &QToolButton::clicked, this, [this, move] { run(move); });
              return b;
          };
    m_first = button(u"|<"_s, u"First"_s, tr("First record"), &RecordSource::moveFirst);
    m_previous = button(u"<"_s, u"Previous"_s, tr("Previous record"), &RecordSource::movePrevious);
    m_caption = new QLabel(this);
    m_caption->setObjectName(objectName() + u"Caption"_s);
    m_caption->setAlignment(Qt::AlignCenter);
    m_next = button(u">"_s, u"Next"_s, tr("Next record"), &RecordSource::moveNext);
    m_last = button(u">|"_s, u"Last"_s, tr("Last record"), &RecordSource::moveLast);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_last);

    connect(&m_source, &RecordSource::stateChanged, this, &RecordNavigator::follow);
    follow();
}

void RecordNavigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The room for the caption is known only once the bar has its size.
    m_fittedCount = unfitted;
    follow();
}

void RecordNavigator::placeAt(const QRect& twips)
{
    constexpr int twipsPerPixel = 15;
    constexpr int tabRowTwips = 300;
    setGeometry(twips.x() / twipsPerPixel, (twips.y() - tabRowTwips) / twipsPerPixel,
        twips.width() / twipsPerPixel, twips.height() / twipsPerPixel);
}

void RecordNavigator::setErrorHandler(std::function<void(const DatabaseError&)> handler)
{
    m_onError = std::move(handler);
}

void RecordNavigator::takeKeysOn(QWidget* area)
{
    const auto key = [&](QKeyCombination combination, void (RecordSource::*move)()) {
        auto* shortcut = new QShortcut(QKeySequence(combination), area);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, move] { run(move); });
        m_keys.append(shortcut);
    };
    key(Qt::Key_PageUp, &RecordSource::movePrevious);
    key(Qt::Key_PageDown, &RecordSource::moveNext);
    key(Qt::CTRL | Qt::Key_Home, &RecordSource::moveFirst);
    key(Qt::CTRL | Qt::Key_End, &RecordSource::moveLast);
    // A text box claims Ctrl+Home and Ctrl+End for its caret; while a row is shown they are the bar's.
    for (QLineEdit* field : area->findChildren<QLineEdit*>())
        field->installEventFilter(this);
    followKeys();
}

bool RecordNavigator::keysOn() const
{
    return m_source.isVisible() && m_source.isEnabled();
}

bool RecordNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && keysOn()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier
            && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RecordNavigator::followKeys()
{
    // Off, the keys do what they do in the control with the focus (a list pages through itself).
    for (QShortcut* shortcut : std::as_const(m_keys))
        shortcut->setEnabled(keysOn());
}

void RecordNavigator::follow()
{
    followKeys();
    setVisible(m_source.isVisible());
    setEnabled(m_source.isEnabled());
    // The count costs a read of every key of the query (a million for receipt entry): the bar shows
    // it once something else has read them, and until then the position where it is known.
    QString caption;
    int count = -1;
    if (m_source.isVisible() && m_source.isCountKnown())
        count = m_source.rowCount();
    if (m_source.isNewRow())
        caption = u"new"_s;
    else if (count >= 0 && m_source.position() >= 0)
        caption = u"%1/%2"_s.arg(m_source.position() + 1).arg(count);
    else if (count < 0 && m_source.isFirstRow())
        caption = u"1"_s;
    fitCaption(count);
    m_caption->setText(caption);
}

void RecordNavigator::fitCaption(int count)
{
    // Sized once per count for its widest caption, so the text neither clips nor changes size
    // while the user steps through the rows.
    if (count == m_fittedCount)
        return;
    m_fittedCount = count;
    const QString widest = count > 0 ? u"%1/%1"_s.arg(count) : u"new"_s;
    QFont font = this->font();
    const qreal available
        = m_caption->contentsRect().width() > 0 ? m_caption->contentsRect().width() : captionWidth();
    while (
        font.pointSizeF() > minimumCaptionPoints && QFontMetricsF(font).horizontalAdvance(widest) > available)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    m_caption->setFont(font);
}

int RecordNavigator::captionWidth() const
{
    int buttons = 0;
    for (const QToolButton* b : { m_first, m_previous, m_next, m_last })
        buttons += b->width();
    return std::max(0, width() - buttons);
}

void RecordNavigator::run(void (RecordSource::*move)())
{
    try {
        (m_source.*move)();
    } catch (const DatabaseError& error) {
        if (m_onError)
            m_onError(error);
        else
            Messages::show(window(), error.description());
    }
}
