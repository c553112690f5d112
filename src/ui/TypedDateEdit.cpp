// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TypedDateEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <utility>

using namespace Qt::StringLiterals;

// Checks each day, month and year as its last digit is typed, before QDateEdit sees that digit,
// and puts the old date back when no date can come of it. keyPressEvent gathers digits into a run:
// finished parts go into m_typed, a half-typed one waits in m_pendingSection or m_yearValue, and
// m_before keeps the date from before the first digit. problem() judges a finished number against
// the rest; refuse() restores m_before and starts a spell in which further digits are dropped.
// Other keys, clicks and incoming focus end both the run and the spell.
TypedDateEdit::TypedDateEdit(const QDate& date, QWidget* parent)
    : QDateEdit(date, parent)
    , m_before(date)
{
    m_clock.start();
}

qint64 TypedDateEdit::timeOf(const QKeyEvent& event) const
{
    // Both times are in milliseconds but count from different starting points, so only the
    // difference between two keys timed the same way means anything.
    return event.timestamp() != 0 ? qint64(event.timestamp()) : m_clock.elapsed();
}

bool TypedDateEdit::event(QEvent* event)
{
    // Asked of the focus widget before a key's shortcut acts: an access key (Alt+A back into this
    // box) ends a refusal as another key does.
    if (event->type() == QEvent::ShortcutOverride
        && (static_cast<QKeyEvent*>(event)->modifiers()
            & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        // Shift and the keypad flag are not in the mask: plain digits pass through here too and
        // must not end their own run.
        m_refusing = false;
        endTyping();
    }
    return QDateEdit::event(event);
}

// m_refusing is left to the callers, since refuse() ends the run but begins a refusal.
// m_pendingDigit needs no reset, as it is read only while m_pendingSection is set.
void TypedDateEdit::endTyping()
{
    m_typing = false;
    m_typed = {};
    m_pendingSection = NoSection;
    m_yearDigits = 0;
    m_yearValue = 0;
}

// A section the display format leaves out keeps -1 and so counts as coming before those shown;
// problem() then uses its value from the date held.
bool TypedDateEdit::comesAfter(Section section, Section other) const
{
    int at = -1;
    int otherAt = -1;
    for (int i = 0; i < sectionCount(); ++i) {
        if (sectionAt(i) == section)
            at = i;
        if (sectionAt(i) == other)
            otherAt = i;
    }
    return at > otherAt;
}

QString TypedDateEdit::problem(Section section, int value) const
{
    if (section == MonthSection && (value < 1 || value > 12))
        return tr("There is no month %1").arg(value);
    if (section == DaySection && (value < 1 || value > 31))
        return tr("There is no day %1").arg(value);
    if (section == YearSection && (value < minimumDate().year() || value > maximumDate().year()))
        return tr("The box takes the years %1 to %2, not %3")
            .arg(minimumDate().year())
            .arg(maximumDate().year())
            .arg(value);
    // The number is tried in a copy, so a refused one never gets into m_typed.
    Typed typed = m_typed;
    (section == DaySection ? typed.day : section == MonthSection ? typed.month : typed.year) = value;
    // A part not typed is as the box shows it where it comes before the one typed now; one that
    // comes after may still be typed, so it holds nothing against it (0).
    const QDate shown = date();
    // With the order month, day, year and 3/31/1996 shown, a typed month 2 passes, because the day
    // comes after it and counts as 0. With the day first, the 31 shown counts and the month is
    // refused.
    const auto part = [&](Section s, int typedValue, int shownValue) {
        if (typedValue != 0 || s == section)
            return typedValue;
        return comesAfter(s, section) ? 0 : shownValue;
    };
    const int day = part(DaySection, typed.day, shown.day());
    const int month = part(MonthSection, typed.month, shown.month());
    const int year = part(YearSection, typed.year, shown.year());
    if (day == 0 || month == 0)
        return {};
    // A year still to come may be a leap year.
    const int days = QDate(year == 0 ? 2000 : year, month, 1).daysInMonth();
    if (day <= days)
        return {};
    const QString monthName = QLocale().standaloneMonthName(month);
    if (year == 0)
        return tr("%1 has no day %2").arg(monthName).arg(day);
    return tr("%1 %2 has no day %3").arg(monthName).arg(year).arg(day);
}

void TypedDateEdit::refuse(const QString& why, const QKeyEvent& key)
{
    m_lastRefusedKey = timeOf(key);
    const QDate before = m_before;
    endTyping();
    m_refusing = true;
    setDate(before);
    // What was typed goes also where the date itself had not changed yet.
    lineEdit()->setText(textFromDateTime(QDateTime(before, QTime(0, 0))));
    setSelectedSection(sectionAt(0));
    // Emitted last, when the box holds the old date again and the run is over, so a slot may read
    // the box.
    emit refused(tr("%1; the box keeps %2.").arg(why, before.toString(displayFormat())));
}

void TypedDateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool digit = text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9'
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!digit) {
        m_refusing = false;
        endTyping();
        QDateEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // Typed on after the refusal: not taken, unless a pause (the message read) came between.
    constexpr qint64 pauseMs = 1000;
    if (m_refusing) {
        // Each dropped digit restarts the wait: after a refusal at 0 ms, digits at 800 and 1600 ms
        // are both dropped, and one at 2700 ms is taken.
        const qint64 at = timeOf(*event);
        const bool pause = at - m_lastRefusedKey > pauseMs;
        m_lastRefusedKey = at;
        if (!pause)
            return;
        m_refusing = false;
    }
    if (!m_typing) {
        m_typing = true;
        // Kept once per run, because the digits that follow already change date().
        m_before = date();
    }
    const int value = text.at(0).digitValue();
    const Section section = currentSection();
    const auto take = [&](Section typedSection, int typedValue) {
        (typedSection == DaySection            ? m_typed.day
                : typedSection == MonthSection ? m_typed.month
                                               : m_typed.year)
            = typedValue;
    };
    const auto allTyped = [this] { return m_typed.day != 0 && m_typed.month != 0 && m_typed.year != 0; };

    if (m_pendingSection != NoSection) {
        // The second digit of a day or month, also where the box moved on after the first.
        const Section pending = std::exchange(m_pendingSection, NoSection);
        // For 02301996, the 3 waits as the pending digit and the 0 makes 30; February is typed by
        // then, so the day is refused without waiting for the year.
        const int number = m_pendingDigit * 10 + value;
        if (const QString why = problem(pending, number); !why.isEmpty()) {
            refuse(why, *event);
            return;
        }
        take(pending, number);
        if (section == pending) {
            QDateEdit::keyPressEvent(event);
        } else {
            // The box shows a month without that day; the month typed next decides.
            const QDate shown = date();
            // The loop ends because problem() has let through no day above 31. With February
            // shown, a typed 31 moves the box to March.
            int month = shown.month();
            while (QDate(shown.year(), month, 1).daysInMonth() < number)
                month = month % 12 + 1;
            setDate(QDate(shown.year(), month, number));
            setSelectedSection(section);
        }
        // A complete date ends the run, so the next digit is judged afresh and a later refusal
        // returns to this date, not to the one before it.
        if (allTyped())
            endTyping();
        return;
    }
    if (section == DaySection || section == MonthSection) {
        m_yearDigits = 0;
        m_yearValue = 0;
        const int largest = section == DaySection ? 31 : 12;
        // A 3 may begin day 30 or 31 and waits, while a 4 could only begin 40 and is a whole day.
        // For a month, 1 waits and 2 does not; 0 waits in both.
        if (value * 10 <= largest) {
            m_pendingSection = section;
            m_pendingDigit = value;
            QDateEdit::keyPressEvent(event);
            return;
        }
        if (const QString why = problem(section, value); !why.isEmpty()) {
            refuse(why, *event);
            return;
        }
        take(section, value);
        QDateEdit::keyPressEvent(event);
        if (allTyped())
            endTyping();
        return;
    }
    if (section == YearSection) {
        m_yearValue = m_yearValue * 10 + value;
        // The first three digits go to the box unchecked, as 199 says nothing yet about 1996; the
        // fourth is held back until the whole year has passed.
        if (++m_yearDigits < 4) {
            QDateEdit::keyPressEvent(event);
            return;
        }
        const int year = std::exchange(m_yearValue, 0);
        m_yearDigits = 0;
        if (const QString why = problem(YearSection, year); !why.isEmpty()) {
            refuse(why, *event);
            return;
        }
        take(YearSection, year);
        QDateEdit::keyPressEvent(event);
        if (allTyped())
            endTyping();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void TypedDateEdit::mousePressEvent(QMouseEvent* event)
{
    m_refusing = false;
    endTyping();
    QDateEdit::mousePressEvent(event);
}

void TypedDateEdit::focusInEvent(QFocusEvent* event)
{
    m_refusing = false;
    endTyping();
    QDateEdit::focusInEvent(event);
}
