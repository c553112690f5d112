// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class DatabaseError;
class QLabel;
class QShortcut;
class QToolButton;
class RecordSource;

// The navigation bar of a bound record source: first, previous, next, last. It carries the record
// source's name and is shown and enabled exactly when the source is.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    RecordNavigator(RecordSource& source, QWidget* parent = nullptr);

    // Places the bar on its page at a position in twips measured from the tab control's corner,
    // the 300-twip tab row included, as every control of the pages is given.
    void placeAt(const QRect& twips);

    // Where a failed move is reported (a store refused by the database, for instance).
    // Without a handler the description is shown in a message box.
    void setErrorHandler(std::function<void(const DatabaseError&)> handler);

    // The bar's moves by key anywhere on area while the bar is shown and enabled: PageUp and
    // PageDown the previous and next row, Ctrl+Home and Ctrl+End the first and last. They leave
    // the row as the arrows do (the save rule decides).
    void takeKeysOn(QWidget* area);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int unfitted = -2;
    static constexpr qreal minimumCaptionPoints = 4.0;

    void follow();
    void fitCaption(int count);
    int captionWidth() const;
    void followKeys();
    bool keysOn() const;
    void run(void (RecordSource::*move)());

    RecordSource& m_source;
    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
    QLabel* m_caption;
    QList<QShortcut*> m_keys;
    std::function<void(const DatabaseError&)> m_onError;
    int m_fittedCount = unfitted;
};
