// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/DatabaseLocation.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Database;
class QCompleter;
class QThread;
class QLineEdit;
class QStringListModel;

// Offers, as the user types into a name field, the names already stored: a popup of the names that
// begin with the typed text, letter case aside, in their stored spelling. The field changes only
// when the user takes an entry (arrow keys, then Enter or Tab; or a click); Escape, typing on or
// leaving the field keep what was typed. The names are read at the first focus after markStale(),
// so a refill of the page's lists costs nothing until the field is used; they are read on a thread
// of their own, so the field never waits for them: what is typed meanwhile stays as typed, and the
// popup opens for it once the names are there.
class NameCompleter : public QObject {
    Q_OBJECT
public:
    // Reads the names (any order, duplicates and blanks allowed) through database, a connection of
    // the reader's own on another thread: it touches no widget. May throw DatabaseError.
    using Loader = std::function<QStringList(Database& database)>;

    NameCompleter(QLineEdit* field, const DatabaseLocation& databasePath, Loader loader);
    // Waits for a reading under way.
    ~NameCompleter() override;

    // The stored names may have changed: read them again at the next focus.
    void markStale();
    // A name just stored, offered from now on without reading all names again.
    void add(const QString& name);

    QCompleter* completer() const { return m_completer; }
    // names as a completion popup offers them: sorted letter case aside, blanks left out, one
    // spelling of each name (the first given).
    static QStringList offered(QStringList names);
    // The names offered, in the popup's order (after the first read).
    QStringList names() const;
    // Whether the names are read and none are being read again.
    bool isReady() const { return !m_stale && !m_reader; }

signals:
    // The names were read and are offered now.
    void namesRead();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Reading;
    void startReading();
    void readingEnded(const std::shared_ptr<Reading>& reading);
    // name into the model's sorted list, unless a spelling of it is there.
    void insertName(const QString& name);
    void offer(const QString& typed);

    QLineEdit* m_field;
    DatabaseLocation m_databasePath;
    Loader m_loader;
    QStringListModel* m_model;
    QCompleter* m_completer;
    bool m_stale = true;
    // Bumped by markStale(): a reading begun before it is out of date when it ends.
    int m_generation = 0;
    QThread* m_reader = nullptr;
    // Names stored while a reading runs, which it may have missed.
    QStringList m_added;
    // Text was typed while the names were being read: it is offered for once they are there.
    bool m_offerWhenRead = false;
};
