// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor's finds: the next, previous, first or last row that a criteria selects, searched
// in the snapshot's folded text or in what the cache folder keeps.

#include "CursorState.h"
#include "DataCursor.h"
#include "FoldedSearch.h"
#include "KeptSnapshot.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace orv {

bool DataCursor::findFirst(const QString &criteria)
{
    return find(Direction::First, criteria);
}

bool DataCursor::findLast(const QString &criteria)
{
    return find(Direction::Last, criteria);
}

bool DataCursor::findNext(const QString &criteria)
{
    return find(Direction::Next, criteria);
}

bool DataCursor::findPrevious(const QString &criteria)
{
    return find(Direction::Previous, criteria);
}

bool DataCursor::find(Direction direction, const QString &criteria)
{
    if (!d->loaded) {
        throw CursorError(CursorError::Kind::NotOpen);
    }
    int found = -1;
    std::optional<SnapshotLoader::WalkHit> walkHit;
    const bool went = translated(m_databaseName, [&] {
        const jet::Criteria parsed = jet::Criteria::parse(criteria);
        jet::Criteria c = parsed;
        std::vector<int> used;
        c.bind(columnLookup(d->snapshot, used));
        d->walk.waitUntilReadable();
        if (!commitPending()) {
            return false;
        }
        // A find forward for one word whose kept text is not in memory yet goes through the kept
        // entry itself rather than waiting for it to be copied.
        const auto contains = c.singleContains();
        const bool forward = direction == Direction::First || direction == Direction::Next;
        const bool ahead = contains && forward && d->loader.keptTextPending(d->snapshot, contains->column);
        // In a walk the kept entry alone answers, with no row read.
        const bool fromStart = direction == Direction::First || d->place == WalkPlace::BeforeFirst;
        if (ahead && d->walking() && (fromStart || d->place == WalkPlace::Row)) {
            const std::optional<qint64> after = fromStart ? std::nullopt : std::optional<qint64>(d->rowid);
            walkHit = d->loader.searchWalking(d->snapshot, contains->column, contains->foldedLiteral, after);
            if (walkHit && (!walkHit->rowid || d->walk.has(*walkHit->rowid))) {
                return true;
            }
            walkHit.reset();
        }
        // The first find reads every row, with the text it searches, in one pass.
        bool reread = d->materialize(ahead ? std::vector<int>{} : used);
        reread = d->catchUp(used) || reread;
        if (reread) {
            used.clear();
            c = parsed;
            c.bind(columnLookup(d->snapshot, used));
        }
        const int n = d->count();
        const int pos = d->at.pos;
        if (ahead && !reread && d->at.allRows) {
            const int from = direction == Direction::First ? 0 : std::max(pos + 1, 0);
            if (const std::optional<int> row =
                    d->loader.searchAhead(d->snapshot, contains->column, contains->foldedLiteral, from)) {
                found = *row;
                return true;
            }
        }
        // Twice at most: a kept text cut under its mapping meanwhile is read from the book.
        for (int round = 0; round < 2; ++round) {
            d->loader.ensureLoaded(d->snapshot, used);
            switch (direction) {
            case Direction::First:
                found = searchRows(d->snapshot, d->at, c, 0, n, true);
                break;
            case Direction::Last:
                found = searchRows(d->snapshot, d->at, c, n - 1, 0, false);
                break;
            case Direction::Next:
                found = searchRows(d->snapshot, d->at, c, std::max(pos + 1, 0), n, true);
                break;
            case Direction::Previous:
                found = searchRows(d->snapshot, d->at, c, std::min(pos, n) - 1, 0, false);
                break;
            }
            if (!SnapshotLoader::dropDamaged(d->snapshot)) {
                break;
            }
        }
        return true;
    });
    if (!went) {
        return false;
    }
    if (walkHit) {
        found = walkHit->rowid ? 0 : -1;
        if (walkHit->rowid) {
            d->place = WalkPlace::Row;
            d->rowid = *walkHit->rowid;
        }
    } else if (found >= 0) {
        d->at.pos = found;
    }
    m_noMatch = found < 0;
    arrive();
    Q_EMIT reposition();
    // The moves that a handler makes inside that event report no failed find of their own; the
    // caller still sees this find's result.
    m_noMatch = found < 0;
    return true;
}

} // namespace orv
