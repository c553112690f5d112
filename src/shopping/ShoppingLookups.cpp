#include "shopping/ShoppingLookups.h"

#include "shopping/ShoppingStatements.h"
#include "text/DateText.h"

#include <QHash>

#include <algorithm>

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

bool ShoppingLookups::anyRow(const QString& sql, const QVariantList& params)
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

namespace {

// NOCASE: ASCII letters only, as the column compares them.
QString foldedAsColumn(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return folded;
}

// Adds a day of the brand (the days come in date order); a day already there (a brand missing
// beside an empty one) keeps the first line of the two.
void addDay(BuyingRhythm::BrandDays& brand, const BuyingRhythm::Day& day)
{
    for (qsizetype i = brand.days.size() - 1; i >= 0 && brand.days.at(i).date >= day.date; --i)
        if (brand.days.at(i).date == day.date) {
            brand.days[i].firstId = std::min(brand.days.at(i).firstId, day.firstId);
            return;
        }
    auto at = std::upper_bound(brand.days.begin(), brand.days.end(), day,
        [](const BuyingRhythm::Day& a, const BuyingRhythm::Day& b) { return a.date < b.date; });
    brand.days.insert(at, day);
}

}

QList<BuyingRhythm::ItemDays> ShoppingLookups::purchaseDays()
{
    QList<BuyingRhythm::ItemDays> items;
    QString itemKey;
    QString brandKey;
    m_database.readInTransaction(ShoppingStatements::purchaseDays, {}, [&](const QSqlQuery& row) {
        const std::optional<QDate> date = DateText::fromIso(row.value(2).toString());
        if (!date)
            return;
        const QString item = row.value(0).toString();
        const QString brand = row.value(1).toString();
        if (items.isEmpty() || foldedAsColumn(item) != itemKey) {
            itemKey = foldedAsColumn(item);
            items.append({ item, {} });
            brandKey = QString();
            items.last().brands.append({ brand, {} });
        } else if (foldedAsColumn(brand) != brandKey) {
            items.last().brands.append({ brand, {} });
        }
        brandKey = foldedAsColumn(brand);
        BuyingRhythm::Day day;
        day.date = *date;
        day.firstId = row.value(3).toLongLong();
        addDay(items.last().brands.last(), day);
    });

    QHash<qint64, BuyingRhythm::Day*> wanted;
    QStringList ids;
    for (BuyingRhythm::ItemDays& item : items)
        for (BuyingRhythm::BrandDays& brand : item.brands)
            for (qsizetype i = std::max<qsizetype>(0, brand.days.size() - BuyingRhythm::daysWithLines);
                 i < brand.days.size(); ++i) {
                wanted.insert(brand.days.at(i).firstId, &brand.days[i]);
                ids << QString::number(brand.days.at(i).firstId);
            }
    if (ids.isEmpty())
        return items;
    m_database.readInTransaction(
        ShoppingStatements::dayLines, { u"["_s + ids.join(u',') + u"]"_s }, [&](const QSqlQuery& row) {
            BuyingRhythm::Day* day = wanted.value(row.value(0).toLongLong());
            if (!day)
                return;
            day->hasLine = true;
            day->price = row.value(1).toDouble();
            day->perPound = row.value(2).toInt() != 0;
            day->quantity = row.value(3).toDouble();
        });
    return items;
}
