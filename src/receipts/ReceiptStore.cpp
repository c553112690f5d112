/*
 * Stores reviewed receipt rows as purchases in two passes. The first runs problem() over the whole
 * list, before a transaction is opened, and throws on the first complaint. The second dereferences
 * the parsed dates and numbers without testing them again, which holds only because the first pass
 * accepted the same unchanged rows.
 */
#include "receipts/ReceiptStore.h"

#include "data/RecordSource.h"
#include "purchases/PurchaseStatements.h"
#include "text/DateText.h"
#include "text/NumericText.h"

using namespace Qt::StringLiterals;

namespace {

QString shown(const QString& text)
{
    // Keeps a long entry from swelling the message: 41 characters come out as the first 40 and
    // three dots.
    return text.size() > 40 ? text.left(40) + u"..."_s : text;
}

// An empty number field stores NULL, as in receipt entry.
QVariant numberValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    // problem() must have accepted text first, since one that does not parse leaves nothing to
    // dereference.
    return *NumericText::parse(text);
}

}

QString ReceiptStore::problem(const ReceiptRow& row)
{
    if (row.date.trimmed().isEmpty())
        return u"it has no date"_s;
    if (!DateText::read(row.date))
        return u"the date \"%1\" is not a real date"_s.arg(shown(row.date));
    if (row.item.trimmed().isEmpty())
        return u"it has no item"_s;
    const std::pair<const QString*, QString> numbers[] = {
        { &row.quantity, u"quantity"_s },
        { &row.price, u"price"_s },
        { &row.lineTotal, u"line total"_s },
    };
    for (const auto& [text, field] : numbers) {
        // A blank field passes here because numberValue() turns it into NULL.
        if (!text->trimmed().isEmpty() && !NumericText::parse(*text))
            return u"the %1 \"%2\" is not a number"_s.arg(field, shown(*text));
    }
    return {};
}

void ReceiptStore::store(const QList<ReceiptRow>& rows)
{
    // Every row is checked before the first is written.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString why = problem(rows.at(i));
        if (!why.isEmpty())
            throw RecordError(u"Row %1 cannot be stored: %2. Nothing was stored."_s.arg(i + 1).arg(why));
    }
    m_database.writeInTransaction([&] {
        for (const ReceiptRow& row : rows) {
            const QString brand = row.brand;
            m_database.insert(PurchaseStatements::insertPurchase,
                { DateText::isoForm(*DateText::read(row.date)), row.item,
                    brand.isEmpty() ? QVariant() : QVariant(brand), numberValue(row.quantity),
                    numberValue(row.price), numberValue(row.lineTotal), row.perPound ? 1 : 0 });
        }
    });
}
