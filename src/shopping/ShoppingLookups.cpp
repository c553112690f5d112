// SPDX-License-Identifier: GPL-3.0-or-later
#include "shopping/ShoppingLookups.h"

#include "shopping/ShoppingStatements.h"
#include "text/DateText.h"

#include <QHash>

#include <algorithm>
#include <string>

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
            // A NULL brand reads as an empty text, so this one test drops both missing and empty
            // brands.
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
    // A brand that is given but empty still takes this branch and asks for the empty brand; only
    // nullopt means a purchase of whichever brand. The values stand in the order item, brand,
    // date.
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
    // The variant is still null when no row came, and also when the row's date is NULL, so both
    // cases give no date.
    if (latest.isNull())
        return std::nullopt;
    return latest.toString();
}

bool ShoppingLookups::anyRow(const EngineSql& sql, const QVariantList& params)
{
    bool found = false;
    // The row's content is ignored; being called at all is the answer.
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

// Equal as the NOCASE column compares: ASCII letters in any case.
bool sameAsColumn(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    // Bytes outside A to Z pass through unchanged, so "MILK" equals "milk" while "É" and "é"
    // differ.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i) && lower(a.at(i)) != lower(b.at(i)))
            return false;
    return true;
}

// A stored date; a time after it is ignored.
std::optional<QDate> isoDate(QByteArrayView text)
{
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text.at(i) < '0' || text.at(i) > '9')
                return -1;
            value = value * 10 + (text.at(i) - '0');
        }
        return value;
    };
    // The plain ten-character form is read straight from its bytes, without building a QString;
    // other shapes go to DateText. A date such as "2024-02-30" has the right shape but is no valid
    // day, and gives none.
    if (text.size() == 10 && text.at(4) == '-' && text.at(7) == '-') {
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    return DateText::fromIso(QString::fromUtf8(text));
}

// Adds a day of the brand (the days come in date order); a day already there (a brand missing
// beside an empty one) keeps the first line of the two.
void addDay(BuyingRhythm::BrandDays& brand, const BuyingRhythm::Day& day)
{
    // Walks back only over days not earlier than the new one. With days 3 and 10 stored, a new 5
    // passes 10, stops at 3 and is then inserted between them; a new 10 finds its equal at once
    // and only lowers firstId if its own id is smaller.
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

QList<BuyingRhythm::ItemDays> ShoppingLookups::purchaseDays(qsizetype* undated)
{
    QList<BuyingRhythm::ItemDays> items;
    qsizetype withoutDate = 0;
    // Whether the date of the row before was none, for the rows that repeat it.
    bool lastUndated = false;
    // The bytes of the last item, brand and date read: most rows repeat them, and are told apart
    // from them without a text of their own.
    std::string item;
    std::string brand;
    std::string date;
    // Compares each row only with the one before, so the rows must come grouped by item, then
    // brand. An item that came back after another one would start a second entry.
    const auto take
        = [&](QByteArrayView itemNow, QByteArrayView brandNow, QByteArrayView dateNow, qint64 id) {
              // The isEmpty test makes the first row start an item, since the remembered bytes are
              // still empty then. A new item also forces a new brand, even if the brand's bytes
              // are unchanged, so the last item always has a last brand to add days to.
              const bool sameItem = !items.isEmpty() && sameAsColumn(itemNow, item);
              const bool sameBrand = sameItem && sameAsColumn(brandNow, brand);
              // Further purchases on the same day stop here: three rows of one item, brand and
              // date give one day, with the id of the first row. Repeats of an undated row are
              // still counted one by one.
              if (sameBrand && dateNow == QByteArrayView(date)) {
                  withoutDate += lastUndated ? 1 : 0;
                  return;
              }
              if (!sameItem) {
                  item.assign(itemNow.data(), size_t(itemNow.size()));
                  // The spelling of the first row names the group: "Milk" followed by "MILK" stays
                  // "Milk".
                  items.append({ QString::fromUtf8(itemNow), {} });
              }
              if (!sameBrand) {
                  brand.assign(brandNow.data(), size_t(brandNow.size()));
                  items.last().brands.append({ QString::fromUtf8(brandNow), {} });
              }
              date.assign(dateNow.data(), size_t(dateNow.size()));
              const std::optional<QDate> day = isoDate(dateNow);
              lastUndated = !day;
              if (day)
                  addDay(items.last().brands.last(), { *day, id });
              else
                  ++withoutDate;
          };
    m_database.passInTransaction(ShoppingStatements::purchaseDays,
        [&](const PassRow& row) { take(row.text(0), row.text(1), row.text(2), row.whole(3)); });
    // Taken before the pruning below, so purchases of items that drop out for having no dated day
    // are counted too.
    if (undated)
        *undated = withoutDate;
    // A brand (or item) whose stored dates are none of them dates is no rhythm at all.
    for (BuyingRhythm::ItemDays& found : items)
        found.brands.removeIf([](const BuyingRhythm::BrandDays& b) { return b.days.isEmpty(); });
    // Runs after the brands are pruned, as that is what can leave an item without brands.
    items.removeIf([](const BuyingRhythm::ItemDays& i) { return i.brands.isEmpty(); });

    // Points from a purchase id to its day inside items. The pruning has to be finished first, and
    // nothing may be added to or removed from these lists until the rows below are read, or the
    // pointers would dangle.
    QHash<qint64, BuyingRhythm::Day*> wanted;
    QStringList ids;
    for (BuyingRhythm::ItemDays& item : items)
        for (BuyingRhythm::BrandDays& brand : item.brands)
            for (qsizetype i = std::max<qsizetype>(0, brand.days.size() - BuyingRhythm::daysWithLines);
                 i < brand.days.size(); ++i) {
                // Only the newest days are asked for, as the days are in date order: with 10 days
                // and a daysWithLines of 4 these would be indexes 6 to 9. A brand with fewer days
                // starts at 0.
                wanted.insert(brand.days.at(i).firstId, &brand.days[i]);
                ids << QString::number(brand.days.at(i).firstId);
            }
    if (ids.isEmpty())
        return items;
    // The ids travel as one bracketed text, such as "[12,40]", in a single parameter, so the
    // statement is the same for however many days.
    m_database.readInTransaction(
        ShoppingStatements::dayLines, { u"["_s + ids.join(u',') + u"]"_s }, [&](const QSqlQuery& row) {
            BuyingRhythm::Day* day = wanted.value(row.value(0).toLongLong());
            // value() gives a null pointer for an id that was not asked for, and such a row is
            // skipped.
            if (!day)
                return;
            // Set together with the figures, so it tells a day whose line was read from one whose
            // price and quantity were never filled in.
            day->hasLine = true;
            day->price = row.value(1).toDouble();
            day->perPound = row.value(2).toInt() != 0;
            day->quantity = row.value(3).toDouble();
        });
    return items;
}
