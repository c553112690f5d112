// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DateText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

std::optional<QDate> makeDate(int year, int month, int day)
{
    // QDate has no year 0; a four-digit "0000" is not a year anyone means.
    if (year <= 0)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The value of a run of decimal digits of any script: a locale may show its dates in its own
// digits (Persian, Arabic, ...). At most four digits reach here.
int numberOf(const QString& digits)
{
    int value = 0;
    for (const char32_t c : digits.toUcs4()) {
        const int digit = QChar::digitValue(c);
        if (digit < 0)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

int yearOf(const QString& digits, const QDate& today)
{
    const int value = numberOf(digits);
    return digits.toUcs4().size() == 2 ? DateText::windowedYear(value, today) : value;
}

// The parts of a date format and the regular expression that matches its texts.
struct FormatPattern {
    QRegularExpression expression;
    // For each capture group in order: 'd', 'M' (number), 'N' (month name), 'y', 'w' (weekday, ignored).
    QString groups;
};

QString alternation(const QStringList& names)
{
    QStringList escaped;
    for (const QString& name : names) {
        if (!name.isEmpty())
            escaped << QRegularExpression::escape(name);
    }
    return escaped.join(u'|');
}

FormatPattern patternFor(const QString& format, const QLocale& locale)
{
    FormatPattern result;
    QString pattern = u"^"_s;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == u'\'') {
            // Quoted literal; '' is a quote.
            const qsizetype end = format.indexOf(u'\'', i + 1);
            if (end == i + 1) {
                pattern += u"'"_s;
                i += 2;
                continue;
            }
            const QString literal = format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            pattern += QRegularExpression::escape(literal);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (c == u'd' && run <= 2) {
            pattern += u"(\\d{1,2})"_s;
            result.groups += u'd';
        } else if (c == u'd') {
            QStringList names;
            for (int day = 1; day <= 7; ++day)
                names << locale.dayName(day, run == 3 ? QLocale::ShortFormat : QLocale::LongFormat)
                      << locale.standaloneDayName(day, run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            pattern += u"("_s + alternation(names) + u")"_s;
            result.groups += u'w';
        } else if (c == u'M' && run <= 2) {
            pattern += u"(\\d{1,2})"_s;
            result.groups += u'M';
        } else if (c == u'M') {
            QStringList names;
            const auto form = run == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
            for (int month = 1; month <= 12; ++month)
                names << locale.monthName(month, form) << locale.standaloneMonthName(month, form);
            pattern += u"("_s + alternation(names) + u")"_s;
            result.groups += u'N';
        } else if (c == u'y') {
            pattern += run == 2 ? u"(\\d{2})"_s : u"(\\d{4})"_s;
            result.groups += u'y';
        } else if (c.isSpace()) {
            pattern += u"\\s+"_s;
        } else {
            pattern += QRegularExpression::escape(QString(run, c));
        }
        i += run;
    }
    pattern += u"$"_s;
    // Unicode properties, so that \d also matches the locale's own digits.
    result.expression = QRegularExpression(
        pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return result;
}

int monthOfName(const QString& name, const QLocale& locale)
{
    for (int month = 1; month <= 12; ++month) {
        for (const auto form : { QLocale::ShortFormat, QLocale::LongFormat }) {
            if (name.compare(locale.monthName(month, form), Qt::CaseInsensitive) == 0
                || name.compare(locale.standaloneMonthName(month, form), Qt::CaseInsensitive) == 0)
                return month;
        }
    }
    return 0;
}

// The short date format with its two-digit year widened to four digits ("M/d/yy" -> "M/d/yyyy");
// the format itself when its year has four digits already.
QString widenedFormat(const QString& format)
{
    QString result;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == u'\'') {
            const qsizetype end = format.indexOf(u'\'', i + 1);
            const qsizetype next = end < 0 ? format.size() : end + 1;
            result += format.mid(i, next - i);
            i = next;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        result += c == u'y' && run == 2 ? u"yyyy"_s : format.mid(i, run);
        i += run;
    }
    return result;
}

std::optional<QDate> readFormat(
    const QString& text, const FormatPattern& format, const QLocale& locale, const QDate& today)
{
    if (!format.expression.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = format.expression.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    for (qsizetype g = 0; g < format.groups.size(); ++g) {
        const QString part = match.captured(int(g) + 1);
        switch (format.groups[g].unicode()) {
        case u'd':
            day = numberOf(part);
            break;
        case u'M':
            month = numberOf(part);
            break;
        case u'N':
            month = monthOfName(part, locale);
            break;
        case u'y':
            year = yearOf(part, today);
            break;
        default:
            break;
        }
    }
    return makeDate(year, month, day);
}

// The short form, and the same form with a four-digit year (what shortForm() shows for a date the
// short form would read as another).
std::optional<QDate> readLocaleForm(const QString& text, const QDate& today)
{
    const QLocale locale;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    // Built once per locale: the month and day names make the expressions costly to compile.
    static QString cachedKey;
    static FormatPattern shortPattern;
    static std::optional<FormatPattern> widenedPattern;
    const QString key = locale.name() + u'|' + shortFormat;
    if (key != cachedKey) {
        shortPattern = patternFor(shortFormat, locale);
        const QString widened = widenedFormat(shortFormat);
        widenedPattern.reset();
        if (widened != shortFormat)
            widenedPattern = patternFor(widened, locale);
        cachedKey = key;
    }
    if (auto date = readFormat(text, shortPattern, locale, today))
        return date;
    if (widenedPattern)
        return readFormat(text, *widenedPattern, locale, today);
    return std::nullopt;
}

QString entryText(const QDate& date, QChar separator)
{
    return u"%1%2%3%2%4"_s.arg(date.month(), 2, 10, QChar(u'0'))
        .arg(separator)
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(date.year() % 100, 2, 10, QChar(u'0'));
}

std::optional<QDate> readMonthDayYear(const QString& text, const QDate& today)
{
    const QString separators = u"/\\-."_s + QRegularExpression::escape(QString(DateText::separator()));
    static QString lastSeparators;
    static QRegularExpression expression;
    if (separators != lastSeparators) {
        expression
            = QRegularExpression(u"^(\\d{1,2})(["_s + separators + u"])(\\d{1,2})\\2(\\d{2}|\\d{4})$"_s);
        lastSeparators = separators;
    }
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return makeDate(
        yearOf(match.captured(4), today), numberOf(match.captured(1)), numberOf(match.captured(3)));
}

}

namespace DateText {

int windowedYear(int twoDigits, const QDate& today)
{
    const int first = today.year() - 79;
    return first + ((twoDigits - first) % 100 + 100) % 100;
}

QString shortForm(const QDate& date, const QDate& today)
{
    const QLocale locale;
    const QString shown = locale.toString(date, QLocale::ShortFormat);
    // A year inside the two-digit window comes back as itself; only the others need reading back,
    // which costs a pattern match per date (the dates list holds one per trip).
    const int thisYear = today.year();
    if ((date.year() > thisYear - 80 && date.year() <= thisYear + 20) || read(shown, today) == date)
        return shown;
    return locale.toString(date, widenedFormat(locale.dateFormat(QLocale::ShortFormat)));
}

QChar separator()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return u'/';
}

QString entryForm(const QDate& date)
{
    // A short form of two-digit fields with the same separator in another order (dd.MM.yy) would
    // read the entry text as another date, and read() takes the short form first. Such a locale
    // gets the first of '/', '-', '.' its short form does not take.
    const QDate probe(2003, 5, 7);
    QChar s = separator();
    for (const QChar candidate : { s, QChar(u'/'), QChar(u'-'), QChar(u'.') }) {
        const std::optional<QDate> asShortForm = readLocaleForm(entryText(probe, candidate), probe);
        if (!asShortForm || *asShortForm == probe) {
            s = candidate;
            break;
        }
    }
    return entryText(date, s);
}

QString entryPattern()
{
    // The separator stands between month and day, whatever the date.
    const QChar s = entryForm(QDate(2003, 5, 7)).at(2);
    return u"MM"_s + s + u"DD"_s + s + u"YY"_s;
}

bool shortFormIsEntryOrder()
{
    // A date whose fields tell apart, read without leading zeros or century.
    const QDate probe(2003, 5, 7);
    const auto fields = [](const QString& text) {
        QStringList parts = text.split(QRegularExpression(u"[^0-9]+"_s), Qt::SkipEmptyParts);
        for (QString& part : parts)
            part = QString::number(part.toInt() % 100);
        const qsizetype firstSeparator = text.indexOf(QRegularExpression(u"[^0-9]"_s));
        return parts.join(u' ') + u' ' + (firstSeparator >= 0 ? text.at(firstSeparator) : QChar());
    };
    return fields(shortForm(probe, probe)) == fields(entryForm(probe));
}

std::optional<QDate> read(const QString& text, const QDate& today)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (auto date = readLocaleForm(trimmed, today))
        return date;
    return readMonthDayYear(trimmed, today);
}

QString isoForm(const QDate& date)
{
    // Written digit by digit: QDate::toString goes through a printf of its own, and an import writes
    // every row's date.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return date.toString(Qt::ISODate);
    QString text(10, u'-');
    const auto put = [&text](qsizetype at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = QChar(u'0' + value % 10);
    };
    put(0, date.year(), 4);
    put(5, date.month(), 2);
    put(8, date.day(), 2);
    return text;
}

namespace {

// 'YYYY-MM-DD' alone, ASCII digits, as stored: read without a regular expression, since an import
// reads every row's date this way several times.
bool isPlainIsoDay(QStringView text)
{
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return false;
    for (qsizetype i : { 0, 1, 2, 3, 5, 6, 8, 9 })
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    return true;
}

std::optional<QDate> plainIsoDay(QStringView text)
{
    return makeDate(text.first(4).toInt(), text.sliced(5, 2).toInt(), text.sliced(8, 2).toInt());
}

}

std::optional<QDate> fromIso(const QString& text)
{
    if (isPlainIsoDay(text))
        return plainIsoDay(text);
    // Whatever follows the blank or 'T' is the time part, line ends included, as in the expiry
    // deletion's statement, which must take no text for a date that this does not.
    static const QRegularExpression iso(
        u"^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T].*)?$"_s, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = iso.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return makeDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

std::optional<QDate> fromValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? std::optional<QDate>(value.toDate()) : std::nullopt;
    return fromIso(value.toString());
}

std::optional<QDate> readGiven(const QString& text)
{
    if (isPlainIsoDay(text))
        return plainIsoDay(text);
    const QString trimmed = text.trimmed();
    if (isPlainIsoDay(trimmed))
        return plainIsoDay(trimmed);
    return read(trimmed);
}

}
