#pragma once

#include <QWidget>

#include <functional>

class DatabaseError;
class QLabel;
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int unfitted = -2;
    static constexpr qreal minimumCaptionPoints = 4.0;

    void follow();
    void fitCaption(int count);
    int captionWidth() const;
    void run(void (RecordSource::*move)());

    RecordSource& m_source;
    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
    QLabel* m_caption;
    std::function<void(const DatabaseError&)> m_onError;
    int m_fittedCount = unfitted;
};
