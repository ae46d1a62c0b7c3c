// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the durability child writes and its parent checks: each note and settings file says
// which save it came from, and its whole text follows from that, so a torn write shows.

#include <QString>
#include <QStringList>

namespace orv::test::durability {

// Notes run from a few characters to some 100 KB, so that a kill often lands inside a save.
inline QString noteText(qint64 id, qint64 seq)
{
    const int repeats = int((seq * 7919) % 1000);
    return u"note id=%1 seq=%2 "_qs.arg(id).arg(seq) + QString(u"ab\u00e9c\u20ac;"_qs).repeated(repeats * 10);
}

inline QString settingsText(qint64 n)
{
    return u"settings %1 "_qs.arg(n) + QString(u"xy\u00e9"_qs).repeated(int((n * 31) % 4000));
}

// The keys the child writes at each settings save, each with a value that names the save.
inline QStringList settingsKeys()
{
    QStringList keys{u"Communityname"_qs, u"FontName"_qs};
    for (int n = 0; n < 10; ++n) {
        keys << u"BookMarkText%1"_qs.arg(n);
    }
    return keys;
}

} // namespace orv::test::durability
