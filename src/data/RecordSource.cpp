// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RecordSource.h"

#include "data/RowStatements.h"
#include "data/Schema.h"
#include "text/DateText.h"
#include "text/NumericText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>

#include <QSet>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

RecordSource::RecordSource(Database& db, const QString& table, QObject* parent)
    : QObject(parent)
    , m_db(db)
    , m_table(table)
    , m_plainRows(db, table)
{
}

void RecordSource::loadKinds()
{
    if (!m_kinds.isEmpty())
        return;
    const QHash<QString, QString> types = m_db.columnTypes(m_table);
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        Kind kind = Kind::Text;
        switch (Schema::kindOfType(it.value())) {
        case Schema::Kind::Date:
            kind = Kind::Date;
            break;
        case Schema::Kind::Number:
            kind = Kind::Number;
            break;
        case Schema::Kind::Flag:
            kind = Kind::Boolean;
            break;
        case Schema::Kind::Whole:
            kind = Kind::Integer;
            break;
        case Schema::Kind::Text:
            break;
        }
        m_kinds.insert(it.key(), kind);
    }
}

RecordSource::Kind RecordSource::kindOf(const QString& field) const
{
    return m_kinds.value(field.toLower(), Kind::Text);
}

void RecordSource::bind(QObject* control, const QString& field, const char* property)
{
    m_bindings.append({ control, field, QByteArray(property) });
}

void RecordSource::setQuery(const RecordSelection& selection)
{
    m_hasQuery = true;
    m_condition = selection.condition;
    m_order = selection.order;
    m_params = selection.params;
}

QString RecordSource::keysStatement(const QString& table, const QString& condition, const QString& order)
{
    QString sql = u"SELECT ID FROM %1"_s.arg(table);
    if (!condition.isEmpty())
        sql += u" WHERE "_s + condition;
    return sql + u" ORDER BY "_s + (order.isEmpty() ? u"ID"_s : order);
}

QString RecordSource::firstKeyStatement(const QString& table, const QString& condition, const QString& order)
{
    return keysStatement(table, condition, order) + u" LIMIT 1"_s;
}

QString RecordSource::rowStatement(const QString& table, const QStringList& fields)
{
    return u"SELECT %1 FROM %2 WHERE ID = ?"_s.arg(fields.join(u", "_s), table);
}

QString RecordSource::insertStatement(const QString& table, const QStringList& fields)
{
    return RowStatements::insert(table, fields);
}

QString RecordSource::keysQuery() const
{
    return keysStatement(m_table, m_db.dialect().form(m_condition), m_db.dialect().form(m_order));
}

void RecordSource::rerun()
{
    loadKinds();
    leaveCurrentRow();

    // Only the first row is shown now; the other keys wait until something needs them.
    const QVariant first = m_db.scalar(
        firstKeyStatement(m_table, m_db.dialect().form(m_condition), m_db.dialect().form(m_order)), m_params);
    m_keys.clear();
    m_storedSinceRerun.clear();
    m_keysLoaded = first.isNull();
    m_firstKey = first.toLongLong();
    m_isNew = false;
    m_position = -1;
    moveTo(first.isNull() ? -1 : 0);
}

void RecordSource::ensureKeys() const
{
    if (m_keysLoaded)
        return;
    QVector<qint64> keys;
    m_db.forEachRow(keysQuery(), m_params, [&](const QSqlQuery& q) { keys.append(q.value(0).toLongLong()); });
    // Rows stored here since the re-run follow the query's rows, in the order they were stored.
    if (!m_storedSinceRerun.isEmpty()) {
        const QSet<qint64> stored(m_storedSinceRerun.cbegin(), m_storedSinceRerun.cend());
        keys.removeIf([&](qint64 key) { return stored.contains(key); });
        keys.append(m_storedSinceRerun);
    }
    m_keys = std::move(keys);
    m_keysLoaded = true;
    if (m_onStoredRow) {
        m_position = positionAfterRead(m_currentKey);
        if (m_isNew)
            m_positionBeforeNew = m_position;
    }
}

int RecordSource::positionAfterRead(qint64 key) const
{
    const int at = int(m_keys.indexOf(key));
    if (at >= 0)
        return at;
    // Another program has deleted the row shown: it stays current (a store or delete of it is
    // refused), and a move starts from the row that followed it.
    m_reloadNeeded = true;
    const auto next = std::find_if(m_keys.cbegin(), m_keys.cend(), [key](qint64 k) { return k > key; });
    return std::min(int(next - m_keys.cbegin()), int(m_keys.size()) - 1);
}

qint64 RecordSource::keyAt(int position) const
{
    if (!m_keysLoaded) {
        // The first row and the last stored one are known without the other keys.
        if (position == 0)
            return m_firstKey;
        if (position == lastStored)
            return m_storedSinceRerun.last();
        ensureKeys();
    }
    return m_keys.at(position);
}

int RecordSource::rowCount() const
{
    ensureKeys();
    return int(m_keys.size());
}

int RecordSource::position() const
{
    if (m_isNew)
        return -1;
    if (m_position == lastStored)
        ensureKeys();
    return m_position;
}

void RecordSource::addNew()
{
    loadKinds();
    leaveCurrentRow();
    if (!m_isNew)
        m_positionBeforeNew = m_position;
    m_isNew = true;
    showValues({});
    emit rowChanged();
    snapshotShown();
    emit stateChanged();
}

void RecordSource::storeNow()
{
    if (!hasCurrentRow() || m_readOnly || !m_enabled)
        return;
    loadKinds();
    writeRow();
}

std::optional<RecordSource::StoredRow> RecordSource::deleteCurrent()
{
    ensureKeys();
    if (m_isNew) {
        // A row that was never stored has nothing in the table to delete.
        m_isNew = false;
        const int back = m_positionBeforeNew;
        m_position = -1;
        moveTo(back);
        return std::nullopt;
    }
    if (!m_onStoredRow || m_readOnly || !m_enabled)
        return std::nullopt;
    const std::optional<StoredRow> deleted = m_rows->remove(m_currentKey, readRow());
    if (!deleted)
        throw changedElsewhere(QCoreApplication::translate("RecordSource", "nothing was deleted"));
    const int found = int(m_keys.indexOf(m_currentKey));
    const int at = found >= 0 ? found : m_position;
    if (found >= 0)
        m_keys.remove(found);
    m_onStoredRow = false;
    m_position = -1;
    moveTo(m_keys.isEmpty() ? -1 : std::clamp(at, 0, int(m_keys.size()) - 1));
    return deleted;
}

void RecordSource::adoptAsNew()
{
    if (hasCurrentRow() || m_readOnly)
        return;
    loadKinds();
    // The row must be writable: a source the page switched off comes back on for it.
    m_enabled = true;
    m_positionBeforeNew = m_position;
    m_isNew = true;
    // Measured against empty controls, whatever they hold now is the user's.
    m_shown.clear();
    for (const Binding& b : m_bindings)
        m_shown << (b.property == "checked" ? QVariant(false) : QVariant(QString()));
    emit stateChanged();
}

void RecordSource::settle()
{
    loadKinds();
    leaveCurrentRow();
}

void RecordSource::moveFirst()
{
    leaveCurrentRow();
    // Keys not read yet: the query has a first row (an empty one is read at once).
    moveTo(m_keysLoaded && m_keys.isEmpty() ? -1 : 0);
}

void RecordSource::moveLast()
{
    leaveCurrentRow();
    ensureKeys();
    moveTo(int(m_keys.size()) - 1);
}

void RecordSource::moveNext()
{
    leaveCurrentRow();
    ensureKeys();
    const int base = m_isNew ? m_positionBeforeNew : m_position;
    moveTo(std::min(base + 1, int(m_keys.size()) - 1));
}

void RecordSource::movePrevious()
{
    leaveCurrentRow();
    ensureKeys();
    const int base = m_isNew ? m_positionBeforeNew : m_position;
    moveTo(m_keys.isEmpty() ? -1 : std::max(base - 1, 0));
}

void RecordSource::setEnabled(bool enabled)
{
    if (!enabled)
        release();
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit stateChanged();
}

void RecordSource::release()
{
    if (!hasCurrentRow())
        return;
    m_isNew = false;
    m_onStoredRow = false;
    m_position = -1;
    m_positionBeforeNew = -1;
    m_read.clear();
    m_shown.clear();
    emit stateChanged();
}

void RecordSource::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit stateChanged();
}

bool RecordSource::isModified() const
{
    if (!hasCurrentRow())
        return false;
    for (qsizetype i = 0; i < m_bindings.size(); ++i)
        if (isChanged(i))
            return true;
    return false;
}

bool RecordSource::isChanged(qsizetype binding) const
{
    const Binding& b = m_bindings.at(binding);
    if (!b.control)
        return false;
    const QVariant now = b.control->property(b.property.constData());
    const QVariant shown = m_shown.value(binding);
    if (now == shown)
        return false;
    // A number only shown in another form ("2.5" as "2.50") is the same value.
    if (kindOf(b.field) == Kind::Number) {
        const auto a = NumericText::parse(now.toString());
        const auto c = NumericText::parse(shown.toString());
        return !(a && c && *a == *c);
    }
    return true;
}

void RecordSource::leaveCurrentRow()
{
    const bool modified = m_enabled && !m_readOnly && isModified();
    bool store = modified;
    if (modified)
        emit aboutToLeave(store);
    if (store) {
        writeRow(); // throws, leaving the row pending, when a text does not convert
        return;
    }
    // The controls no longer show what the table holds: the next move shows the row afresh.
    if (modified)
        m_reloadNeeded = true;
    if (m_isNew) {
        m_isNew = false;
        m_position = m_positionBeforeNew;
    }
}

void RecordSource::moveTo(int position)
{
    m_isNew = false;
    if (position == m_position && !m_reloadNeeded && position >= 0) {
        // The move may have read the keys: the bar can show the count now.
        emit stateChanged();
        return;
    }
    m_reloadNeeded = false;
    m_position = position;
    loadCurrent();
    emit rowChanged();
    snapshotShown();
    emit stateChanged();
}

void RecordSource::loadCurrent()
{
    if (m_position < 0 && m_position != lastStored) {
        m_onStoredRow = false;
        m_read.clear();
        showValues({});
        return;
    }
    QStringList fields;
    for (const Binding& b : m_bindings)
        fields << b.field;
    const qint64 key = keyAt(m_position);
    QVariantList values;
    m_db.forEachRow(rowStatement(m_table, fields), { key }, [&](const QSqlQuery& q) {
        for (qsizetype i = 0; i < fields.size(); ++i)
            values << q.value(int(i));
    });
    // A row deleted since its key was read shows empty; a store or delete of it is refused.
    m_onStoredRow = true;
    m_currentKey = key;
    m_read = values;
    showValues(values);
}

RecordSource::StoredRow RecordSource::readRow() const
{
    StoredRow row;
    for (qsizetype i = 0; i < m_bindings.size(); ++i) {
        row.fields << m_bindings.at(i).field;
        row.values << m_read.value(i);
    }
    return row;
}

RowChangedError RecordSource::changedElsewhere(const QString& outcome) const
{
    return RowChangedError(QCoreApplication::translate("RecordSource",
        "The %1 shown was changed or deleted by another program after it was shown here, so %2. "
        "Records > Refresh Records shows what is stored now.")
                               .arg(m_rowName, outcome));
}

QString RecordSource::textOf(const QVariant& value, Kind kind) const
{
    if (value.isNull())
        return {};
    return m_formatter ? m_formatter(value, kind) : value.toString();
}

void RecordSource::showValues(const QVariantList& values)
{
    for (qsizetype i = 0; i < m_bindings.size(); ++i) {
        const Binding& b = m_bindings.at(i);
        if (!b.control)
            continue;
        const QVariant value = values.value(i);
        const QVariant shown = b.property == "checked" ? QVariant(!value.isNull() && value.toInt() != 0)
                                                       : QVariant(textOf(value, kindOf(b.field)));
        // Setting a text lays it out again even when it is the same; most moves change few fields.
        if (b.control->property(b.property.constData()) != shown)
            b.control->setProperty(b.property.constData(), shown);
    }
}

QVariant RecordSource::toFieldValue(const Binding& binding) const
{
    const QVariant shown = binding.control->property(binding.property.constData());
    const Kind kind = kindOf(binding.field);
    if (shown.typeId() == QMetaType::Bool)
        return shown.toBool() ? 1 : 0;

    const QString text = shown.toString();
    if (kind == Kind::Text)
        return text.isEmpty() ? QVariant() : QVariant(text);
    if (text.trimmed().isEmpty())
        return kind == Kind::Boolean ? QVariant(0) : QVariant();

    const auto refuse = [&](const QString& need) {
        const QString shownText = UserError::quoted(text);
        return RecordError(QCoreApplication::translate(
            "RecordSource", "The text \"%1\" cannot be stored in the field %2: %3.")
                               .arg(shownText, binding.field, need));
    };
    switch (kind) {
    case Kind::Number: {
        const auto number = NumericText::parse(text);
        if (!number)
            throw refuse(QCoreApplication::translate("RecordSource", "it needs a number"));
        return *number;
    }
    case Kind::Date: {
        const auto date = DateText::read(text);
        if (!date)
            throw refuse(QCoreApplication::translate("RecordSource", "it needs a real date"));
        // Handed on as a date; the row writes store it in the stored form.
        return *date;
    }
    case Kind::Boolean: {
        // As the CSV import reads a tick: 0 or 1, never another number taken for one of them.
        const auto number = NumericText::parse(text);
        if (number != 0.0 && number != 1.0)
            throw refuse(QCoreApplication::translate("RecordSource", "it needs 0 or 1"));
        return *number == 1.0 ? 1 : 0;
    }
    case Kind::Integer: {
        bool ok = false;
        const qlonglong n = text.trimmed().toLongLong(&ok);
        if (!ok)
            throw refuse(QCoreApplication::translate("RecordSource", "it needs a whole number"));
        return n;
    }
    case Kind::Text:
        break;
    }
    return text;
}

void RecordSource::writeRow()
{
    // A new row gets every field; a stored row only the fields the user changed, so that a value
    // is never rewritten from the form it was shown in (a two-digit year, a rounded price).
    QStringList fields;
    QVariantList values;
    QVector<qsizetype> written;
    for (qsizetype i = 0; i < m_bindings.size(); ++i) {
        const Binding& b = m_bindings.at(i);
        if (!b.control || (!m_isNew && !isChanged(i)))
            continue;
        fields << b.field;
        values << toFieldValue(b); // throws before anything is written
        written << i;
    }

    if (m_isNew) {
        const qint64 key = m_rows->addRow({ fields, values });
        m_isNew = false;
        m_onStoredRow = true;
        m_currentKey = key;
        m_read = QVariantList(m_bindings.size());
        if (m_keysLoaded) {
            m_keys.append(key);
            m_position = int(m_keys.size()) - 1;
        } else {
            m_storedSinceRerun.append(key);
            m_position = lastStored;
        }
    } else {
        if (!m_onStoredRow || fields.isEmpty())
            return;
        if (!m_rows->update(m_currentKey, readRow(), { fields, values }))
            throw changedElsewhere(
                QCoreApplication::translate("RecordSource", "it was not overwritten and nothing was stored"));
    }
    if (m_read.size() < m_bindings.size())
        m_read.resize(m_bindings.size());
    for (qsizetype n = 0; n < written.size(); ++n)
        m_read[written.at(n)] = values.at(n);
    snapshotShown();
    emit stateChanged();
}

void RecordSource::snapshotShown()
{
    m_shown.clear();
    for (const Binding& b : m_bindings)
        m_shown << (b.control ? b.control->property(b.property.constData()) : QVariant());
}
