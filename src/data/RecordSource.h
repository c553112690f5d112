// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"
#include "data/TableRows.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

// The rows a record source shows: an SQL condition over its table with ? placeholders and no values
// of its own, and the values bound to them in order. The stores make them; the pages only pass them on.
struct RecordSelection {
    EngineSql condition = QString();
    QVariantList params;
    // The order the rows are stepped through: the columns of an ORDER BY, ending in ID so that it
    // is one order. Empty: by ID, the order they were stored.
    EngineSql order = QString();
};

// A bound record source: the current row of a query over one table, shown and edited through bound
// controls (a QObject property: "text" of a line edit, "checked" of a check box).
//
// It holds the row keys of its query and loads the fields of the current row only. A re-run reads
// only the first key; the others are read at the first need (a count, a move other than to the first
// row, a delete), so a query over a million rows that is only shown or appended to costs nothing
// more. Leaving a row (moving, re-running, beginning a new row) first raises aboutToLeave; a handler
// that sets store to false keeps the database unchanged. A text that its field cannot hold is refused
// with RecordError (3426) and nothing is written.
//
// A stored row is written or deleted only while it still holds every bound field as it was read;
// otherwise RowChangedError, and nothing is written. A disabled source holds no row and writes nothing.
class RecordSource : public QObject {
    Q_OBJECT
public:
    RecordSource(Database& db, const QString& table, QObject* parent = nullptr);

    // Binds a control's property to a field. The control shows the current row's field as text
    // (or as a tick for a yes/no field bound to "checked").
    void bind(QObject* control, const QString& field, const char* property = "text");

    // The query: every row of the table that selection selects; an empty condition means every row.
    // Takes effect at the next rerun().
    void setQuery(const RecordSelection& selection);

    // The kind of a field, from its declared type.
    enum class Kind { Text, Number, Date, Boolean, Integer };
    // How a stored value is shown in a bound text control; the page hands it over. Without one a
    // value shows as its plain text. A NULL always shows as the empty text.
    using Formatter = std::function<QString(const QVariant& value, Kind kind)>;
    void setFormatter(Formatter formatter) { m_formatter = std::move(formatter); }

    // The door every write of a row goes through: the table's store. Without one the record source
    // writes through a plain TableRows of its table. The rows must outlive the record source.
    void setRows(TableRows& rows) { m_rows = &rows; }
    bool hasQuery() const { return m_hasQuery; }

    // Runs the query again and makes its first row current, after the held row was left.
    void rerun();

    // Begins a new, empty row after the held row was left. The row exists only once stored.
    void addNew();

    // Writes the bound texts into the current row and stores it, without raising aboutToLeave.
    void storeNow();

    // A row as it stood in its table: every field but ID.
    using StoredRow = ::StoredRow;
    // Deletes the current row and returns it as it was stored; a new row that was never stored is
    // only discarded (nothing is returned then).
    std::optional<StoredRow> deleteCurrent();

    // Begins a new row from what the bound controls show now, when the source holds no row (it is
    // enabled for it): every filled control counts as typed, so the next store or leave writes them
    // as a new row.
    void adoptAsNew();

    // Leaves the current row as a move would (aboutToLeave decides) but stays on it.
    void settle();

    // Named in the message of a refused store or delete ("purchase", "coupon").
    void setRowName(const QString& name) { m_rowName = name; }

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // Reads the keys of the query when they were not read yet.
    int rowCount() const;
    // Position of the current row in the query, from 0; -1 with no row or on a new row.
    int position() const;
    // True once the keys were read, so that rowCount() and position() cost nothing.
    bool isCountKnown() const { return m_keysLoaded; }
    bool isNewRow() const { return m_isNew; }
    bool isFirstRow() const { return !m_isNew && m_position == 0; }
    bool hasCurrentRow() const { return m_isNew || onStoredRow(); }
    // True when a bound control no longer shows what the current row holds.
    bool isModified() const;

    bool isEnabled() const { return m_enabled; }
    // Disabling lets go of the current row unstored: what the controls show afterwards belongs to
    // no row, so nothing typed there can reach the table.
    void setEnabled(bool enabled);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    QString table() const { return m_table; }

    // The statements a record source runs, built from its table, condition and bound fields; public
    // so that the benchmark times and explains the same texts.
    static QString keysStatement(const QString& table, const QString& condition, const QString& order = {});
    static QString firstKeyStatement(
        const QString& table, const QString& condition, const QString& order = {});
    static QString rowStatement(const QString& table, const QStringList& fields);
    static QString insertStatement(const QString& table, const QStringList& fields);

signals:
    // The current row is about to be left or stored by a move, a re-run or a new row.
    void aboutToLeave(bool& store);
    // Another row (or a new row) has become current and the bound controls show it. What a handler
    // writes into them here is display, not an edit.
    void rowChanged();
    // Enabled, visible, position or row count changed.
    void stateChanged();

private:
    struct Binding {
        QPointer<QObject> control;
        QString field;
        QByteArray property;
    };
    // The position of a row stored as new while the keys were not read: the last one.
    static constexpr int lastStored = -2;

    void ensureKeys() const;
    qint64 keyAt(int position) const;
    int positionAfterRead(qint64 key) const;
    bool onStoredRow() const { return m_onStoredRow; }
    void release();
    // The current row's bound fields as they were read.
    StoredRow readRow() const;
    RowChangedError changedElsewhere(const QString& outcome) const;
    QString keysQuery() const;
    void leaveCurrentRow();
    void moveTo(int position);
    void loadCurrent();
    void showValues(const QVariantList& values);
    bool isChanged(qsizetype binding) const;
    void snapshotShown();
    QVariant toFieldValue(const Binding& binding) const;
    QString textOf(const QVariant& value, Kind kind) const;
    Kind kindOf(const QString& field) const;
    void writeRow();
    void loadKinds();

    Database& m_db;
    QString m_table;
    QVector<Binding> m_bindings;
    QHash<QString, Kind> m_kinds;
    TableRows m_plainRows;
    TableRows* m_rows = &m_plainRows;
    Formatter m_formatter;

    bool m_hasQuery = false;
    EngineSql m_condition = QString();
    EngineSql m_order = QString();
    QVariantList m_params;

    // The keys of the query once read (m_keysLoaded); until then the first key of the query and the
    // keys of the rows stored as new since the re-run, which follow the query's rows.
    mutable QVector<qint64> m_keys;
    mutable bool m_keysLoaded = true;
    qint64 m_firstKey = 0;
    QVector<qint64> m_storedSinceRerun;
    mutable int m_position = -1;
    mutable int m_positionBeforeNew = -1;
    // The stored row shown: its key and its bound fields as read (or as last written here). It
    // stays current when another program deletes it, so that a store or delete can refuse.
    bool m_onStoredRow = false;
    qint64 m_currentKey = 0;
    QVariantList m_read;
    bool m_isNew = false;
    mutable bool m_reloadNeeded = false;
    // What the bound controls showed once the row became current (after the rowChanged handlers
    // formatted it): a change against this is the user's.
    QVariantList m_shown;

    bool m_enabled = true;
    bool m_visible = true;
    bool m_readOnly = false;
    QString m_rowName = QStringLiteral("row");
};
