// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Today's date, from a clock that tests can set.

#include <QDate>

#include <functional>

namespace orv {

struct Clock {
    std::function<QDate()> today = [] { return QDate::currentDate(); };
};

} // namespace orv
