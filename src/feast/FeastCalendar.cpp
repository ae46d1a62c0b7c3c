// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeastCalendar.h"

#include "core/AppState.h"

#include <QLocale>
#include <QStringList>

namespace orv {

namespace {

// A Feast counts as coming from its own day until the day before the next one.
constexpr int kDaysAhead = 19;

} // namespace

// Splits "April 9" at the space and compares the first part, in any case, with the English month
// names of the C locale, so the reader's own locale changes nothing. A day the month lacks, such
// as "April 31", also gives an invalid date.
QDate FeastDateIn(const QString &text, int year)
{
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        return {};
    }
    bool ok = false;
    const int day = parts[1].toInt(&ok);
    if (!ok) {
        return {};
    }
    const QLocale c = QLocale::c();
    for (int month = 1; month <= 12; ++month) {
        if (c.monthName(month, QLocale::LongFormat).compare(parts[0], Qt::CaseInsensitive) == 0) {
            return QDate(year, month, day);
        }
    }
    return {};
}

int ComingFeast(const AppState &state, const QDate &today)
{
    int item = kFeasts - 1;
    for (int i = 1; i <= kFeasts; ++i) {
        const QDate date = FeastDateIn(state.FeastDates[size_t(i)], today.year());
        if (!date.isValid()) {
            continue;
        }
        // Both dates lie in today's year. With today April 1 and a Feast on April 9, days is 8,
        // within 0 to 18, so the item becomes i - 1.
        const qint64 days = today.daysTo(date);
        if (days >= 0 && days < kDaysAhead) {
            item = i - 1;
        }
    }
    return item;
}

} // namespace orv
