#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QCompleter;
class QLineEdit;
class QStringListModel;

// Offers, as the user types into a name field, the names already stored: a popup of the names that
// begin with the typed text, letter case aside, in their stored spelling. The field changes only
// when the user takes an entry (arrow keys, then Enter or Tab; or a click); Escape, typing on or
// leaving the field keep what was typed. The names are read at the first focus after markStale(),
// so a refill of the page's lists costs nothing until the field is used.
class NameCompleter : public QObject {
    Q_OBJECT
public:
    // Reads the names (any order, duplicates and blanks allowed); may throw DatabaseError.
    using Loader = std::function<QStringList()>;

    NameCompleter(QLineEdit* field, Loader loader);

    // The stored names may have changed: read them again at the next focus.
    void markStale() { m_stale = true; }
    // A name just stored, offered from now on without reading all names again.
    void add(const QString& name);

    QCompleter* completer() const { return m_completer; }
    // names as a completion popup offers them: sorted letter case aside, blanks left out, one
    // spelling of each name (the first given).
    static QStringList offered(QStringList names);
    // The names offered, in the popup's order (after the first read).
    QStringList names() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void offer(const QString& typed);

    QLineEdit* m_field;
    Loader m_loader;
    QStringListModel* m_model;
    QCompleter* m_completer;
    bool m_stale = true;
};
