// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The nineteen Feasts of the year and which of them comes next.

#include <QDate>
#include <QString>

namespace orv {

struct AppState;

// A date of the Feast table ("April 9") in the given year; invalid when it cannot be read.
QDate FeastDateIn(const QString &text, int year);

// The item of the Feast list (from 0) to offer on today: the Feast that falls today or within the
// next 18 days, else the last one, Loftiness.
int ComingFeast(const AppState &state, const QDate &today);

} // namespace orv
