// SPDX-License-Identifier: GPL-3.0-or-later
// Reading date texts back, under a locale chosen by the first byte and a "today" by the second.
#include "FuzzInput.h"

#include "text/Clock.h"
#include "text/DateText.h"

#include <QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Slash, period and dash separators; day-first and year-first orders; two- and four-digit years;
// month names; digits other than ASCII; right-to-left marks in the format.
const std::array localeNames = { "en_US", "en_GB", "C", "de_DE", "nl_NL", "fr_FR", "ja_JP", "zh_CN", "ko_KR",
    "ru_RU", "fi_FI", "hu_HU", "bg_BG", "ar_EG", "fa_IR", "hi_IN", "th_TH", "he_IL", "lt_LT", "en_CA" };

QString iso(const std::optional<QDate>& date)
{
    return date ? date->toString(Qt::ISODate) : u"<none>"_s;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QLocale locale(QString::fromLatin1(localeNames[data[0] % localeNames.size()]));
    QLocale::setDefault(locale);
    const QDate today(1950 + data[1] % 120, 6, 15);
    const QString text = Fuzz::text(data + 2, size - 2);
    const QStringList context = { locale.name(), today.toString(Qt::ISODate), text };

    const std::optional<QDate> date = DateText::read(text, today);
    if (!date)
        return 0;
    Fuzz::check(date->isValid() && date->year() >= 1 && date->year() <= 9999, "a date read is a real date",
        context + QStringList { iso(date) });

    // What the program shows of it reads back as the same date, a year outside the window included.
    Clock::set([today] { return QDateTime(today, QTime(12, 0)); });
    const QString shown = DateText::shortForm(*date);
    const std::optional<QDate> back = DateText::read(shown, today);
    Fuzz::check(back == date, "the short form reads back as the same date",
        context + QStringList { iso(date), shown, iso(back) });
    const bool inWindow = date->year() > today.year() - 80 && date->year() <= today.year() + 20;

    const QString entry = DateText::entryForm(*date);
    const std::optional<QDate> entryBack = DateText::read(entry, today);
    if (inWindow)
        Fuzz::check(entryBack == date, "the entry form reads back as the same date",
            context + QStringList { iso(date), entry, iso(entryBack) });
    else
        // 29 February may have no twin in the windowed century (2000 read back as 1900).
        Fuzz::check((entryBack && entryBack->month() == date->month() && entryBack->day() == date->day()
                        && entryBack->year() % 100 == date->year() % 100)
                || (!entryBack && date->month() == 2 && date->day() == 29),
            "the entry form reads back as the same day of the windowed year",
            context + QStringList { iso(date), entry, iso(entryBack) });

    const std::optional<QDate> stored = DateText::fromIso(DateText::isoForm(*date));
    Fuzz::check(stored == date, "the stored form reads back", context + QStringList { iso(date) });
    return 0;
}
