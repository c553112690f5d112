#include "shopping/ShoppingLookups.h"

#include "shopping/ShoppingStatements.h"

using namespace Qt::StringLiterals;

namespace {

// A null QString would be bound as NULL, which equals nothing; an empty name is the empty text.
QVariant textValue(const QString& text)
{
    return text.isNull() ? QVariant(u""_s) : QVariant(text);
}

}

ShoppingLookups::ShoppingLookups(Database& database)
    : m_database(database)
{
}

QStringList ShoppingLookups::listItems()
{
    QStringList items;
    m_database.readInTransaction(
        ShoppingStatements::listItems, {}, [&](const QSqlQuery& row) { items << row.value(0).toString(); });
    return items;
}

QStringList ShoppingLookups::brandsOf(const QString& item)
{
    QStringList brands;
    m_database.readInTransaction(
        ShoppingStatements::brandsOfItem, { textValue(item) }, [&](const QSqlQuery& row) {
            const QString brand = row.value(0).toString();
            if (!brand.isEmpty())
                brands << brand;
        });
    return brands;
}

RecordSelection ShoppingLookups::latestPurchase(
    const QString& item, const std::optional<QString>& brand, const std::optional<QString>& date)
{
    // A NULL date equals nothing.
    const QVariant day = date ? QVariant(*date) : QVariant();
    if (brand)
        return { ShoppingStatements::latestOfBrandCondition, { textValue(item), textValue(*brand), day } };
    return { ShoppingStatements::latestCondition, { textValue(item), day } };
}

std::optional<QString> ShoppingLookups::latestPurchaseDate(
    const QString& item, const std::optional<QString>& brand)
{
    QVariant latest;
    const auto takeDate = [&](const QSqlQuery& row) { latest = row.value(1); };
    if (brand)
        m_database.readInTransaction(
            ShoppingStatements::latestOfBrand, { textValue(item), textValue(*brand) }, takeDate);
    else
        m_database.readInTransaction(ShoppingStatements::latest, { textValue(item) }, takeDate);
    if (latest.isNull())
        return std::nullopt;
    return latest.toString();
}

bool ShoppingLookups::anyRow(const EngineSql& sql, const QVariantList& params)
{
    bool found = false;
    m_database.readInTransaction(sql, params, [&](const QSqlQuery&) { found = true; });
    return found;
}

bool ShoppingLookups::couponOfItem(const QString& item)
{
    return anyRow(ShoppingStatements::couponOfItem, { textValue(item) });
}

bool ShoppingLookups::couponWithoutMaker(const QString& item)
{
    return anyRow(ShoppingStatements::couponWithoutMaker, { textValue(item) });
}

bool ShoppingLookups::couponOfMaker(const QString& item, const QString& maker)
{
    return anyRow(ShoppingStatements::couponOfBrand, { textValue(item), textValue(maker) });
}
