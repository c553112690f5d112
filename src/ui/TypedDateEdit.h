// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>

// A date box that takes a typed date only when it is one. A plain QDateEdit makes some date of
// whatever is typed (02301996 becomes 2/3/1996, 13011996 10/11/1996, 02291997 2/28/1997); this one
// refuses a day, month or year that would make no date where it is typed: the box goes back to the
// date it held before the typing began and refused() tells why. Two digits fill the day and the
// month (one where no second could follow it: 4 to 9 for a day, 2 to 9 for a month), four the
// year; a part not typed yet that comes later in the box is not held against the parts before it.
// After a refusal the digits typed on are not taken: those that follow within a second, up to
// another key (an access key too) or a click.
class TypedDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TypedDateEdit(const QDate& date, QWidget* parent = nullptr);

signals:
    void refused(const QString& why);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The day, month or year typed in this run, or 0.
    struct Typed {
        int day = 0;
        int month = 0;
        int year = 0;
    };
    void endTyping();
    // Why value typed into section makes no date with the rest typed (or left as it is); empty when
    // it can.
    QString problem(Section section, int value) const;
    void refuse(const QString& why, const QKeyEvent& key);
    // Whether section comes after other in the box.
    bool comesAfter(Section section, Section other) const;

    // When a key came: the window system's time of it, or this process's clock.
    qint64 timeOf(const QKeyEvent& event) const;

    QDate m_before;
    qint64 m_lastRefusedKey = 0;
    bool m_typing = false;
    bool m_refusing = false;
    Typed m_typed;
    // A first digit of a day or month that a second may follow; the box may have moved on already.
    Section m_pendingSection = NoSection;
    int m_pendingDigit = 0;
    int m_yearDigits = 0;
    int m_yearValue = 0;
    QElapsedTimer m_clock;
};
