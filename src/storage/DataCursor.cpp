// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataCursor.h"

#include "CursorState.h"
#include "FieldWrite.h"
#include "FoldedSearch.h"
#include "KeptSnapshot.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace orv {

// Moves a current row through one SQLite table, either by walking it rowid by rowid or by indexing
// a snapshot held in memory. refresh() picks between the two, and recordCount() or position() turn
// a walk into a snapshot on first need. The moves end in walkTo() or moveTo(), which let
// commitPending() ask the bindings first, then change the place, then call arrive() and emit
// reposition(). Field writes go to the file in write(), which afterwards brings the snapshot into
// line. refresh() must have succeeded once before the other operations have a row to work on.
DataCursor::DataCursor(QObject *parent) : QObject(parent), d(std::make_unique<CursorState>()) {}

DataCursor::~DataCursor() = default;

// The folder is stored in the state as well, because open() hands it to the loader again with each
// newly opened file.
void DataCursor::setCacheFolder(const QString &folder)
{
    d->cacheFolder = folder;
    d->loader.setFile(d->openedPath, folder);
}

void DataCursor::finishKeeping()
{
    d->loader.finishKeeping();
}

void DataCursor::readAhead(bool checkLater) noexcept
{
    const auto &columns = d->snapshot.columns;
    const bool textToRead =
        std::any_of(columns.begin(), columns.end(), [](const SnapshotColumn &c) { return isText(c) && !c.loaded; });
    if (!d->loaded || !textToRead) {
        return; // every text is read already, or nothing is open
    }
    try {
        d->loader.readAhead(d->snapshot, checkLater);
    } catch (const std::exception &) {
        // Nothing read ahead only costs the first find the time to read it itself.
    }
}

void DataCursor::giveUpKeeping()
{
    d->loader.giveUpKeeping();
}

// Only the name changes here. The open file stays in use until refresh() opens the new one, so
// moves and writes before then still go to the old file.
void DataCursor::setDatabaseName(const QString &path)
{
    m_databaseName = path;
}

bool DataCursor::isOpen() const
{
    // Tells whether a refresh() has succeeded, not whether SQLite has a file open: open() sets
    // loaded back to false when it switches files.
    return d->loaded;
}

bool DataCursor::isReadOnly() const
{
    return d->db.isReadOnly();
}

QString DataCursor::readOnlyReason() const
{
    if (!isReadOnly()) {
        return QString();
    }
    // The fallback covers a database that SQLite holds read-only although whyReadOnly() found
    // nothing against the file or its folder.
    return d->readOnlyReason.isEmpty() ? u"The file cannot be written."_qs : d->readOnlyReason;
}

QStringList DataCursor::fieldNames() const
{
    QStringList names;
    for (const SnapshotColumn &c : d->snapshot.columns) {
        names << c.name;
    }
    return names;
}

bool DataCursor::refresh()
{
    jet::RecordSource source;
    SnapshotPlace at;
    bool materialized = false;
    std::optional<qint64> first;
    std::optional<TableSnapshot> fresh;
    qint64 version = -1;
    const bool went = translated(m_databaseName, [&] {
        source = jet::parseRecordSource(m_recordSource);
        d->open(m_databaseName);
        d->walk.waitUntilReadable();
        // Taken before anything is read. If someone else writes during the reading, the loader is
        // left with the older version, so the next refresh() sees a difference and reads again.
        version = d->loader.dataVersion();
        // What was read last time serves again while nobody else has written to the file.
        const bool reuse = d->loaded && d->snapshot.table.compare(source.table, Qt::CaseInsensitive) == 0 &&
                           version == d->loader.version();
        if (!reuse) {
            fresh = d->loader.describe(source.table);
        }
        TableSnapshot &snapshot = reuse ? d->snapshot : *fresh;
        std::vector<int> used;
        if (source.where) {
            // Binding comes before commitPending(), so criteria naming an unknown field throw
            // before any binding is asked to save. It also collects in used the columns the
            // criteria need.
            source.where->bind(columnLookup(snapshot, used));
        }
        // Asked before rows are selected, so an edit saved here is already in the file when the
        // selection is made.
        if (!commitPending()) {
            return false;
        }
        // Without criteria the table is walked and only its first row is looked up, unless a
        // reusable snapshot already holds every row; that one is kept rather than dropped for a
        // walk.
        if (source.where || (reuse && d->materialized)) {
            // A selection by words of one column whose kept text is not in memory yet goes
            // through the kept entry itself rather than waiting for it to be copied.
            const auto terms = source.where ? source.where->containsTerms() : std::nullopt;
            const bool ahead = terms && d->loader.keptTextPending(snapshot, terms->column);
            bool retyped = false;
            // load() returns true when column types changed while reading. The criteria were bound
            // to the old types, so they are bound again. With a text still pending, load() gets an
            // empty list so that it does not read that text itself.
            if ((!reuse || !d->materialized) && d->loader.load(snapshot, ahead ? std::vector<int>{} : used) &&
                source.where) {
                used.clear();
                source.where->bind(columnLookup(snapshot, used));
                retyped = true;
            }
            materialized = true;
            std::optional<std::vector<int>> kept;
            if (ahead && !retyped) {
                kept = d->loader.selectAhead(snapshot, *source.where);
            }
            // Without a result from the kept entry, the selection falls back to loading the
            // columns and testing the rows in memory.
            if (kept) {
                at.rows = std::move(*kept);
            } else {
                // Twice at most: a kept text cut under its mapping meanwhile is read from the book.
                for (int round = 0; round < 2; ++round) {
                    d->loader.ensureLoaded(snapshot, used);
                    at.rows = source.where ? selectRows(snapshot, *source.where) : everyRow(snapshot);
                    if (!SnapshotLoader::dropDamaged(snapshot)) {
                        break;
                    }
                }
            }
            at.allRows = !source.where;
        } else {
            // take() has to come before first(), since it tells the walk which table to read. The
            // reset keeps the moved-from snapshot from being taken a second time below.
            if (fresh) {
                d->take(std::move(*fresh));
                fresh.reset();
            }
            d->materialized = false;
            first = d->walk.first();
        }
        return true;
    });
    if (!went) {
        return false;
    }
    if (fresh) {
        d->take(std::move(*fresh));
    }
    d->loader.setVersion(version);
    d->materialized = materialized;
    if (materialized) {
        d->at = std::move(at);
    } else {
        d->place = first ? WalkPlace::Row : WalkPlace::Empty;
        d->rowid = first.value_or(0);
    }
    d->loaded = true;
    m_noMatch = false;
    arrive();
    // Raised even when the source has no rows, unlike in the moves, so listeners learn that the
    // previous row is gone.
    Q_EMIT reposition();
    return true;
}

bool DataCursor::isEOF() const
{
    if (d->walking()) {
        return d->place == WalkPlace::AfterLast || d->place == WalkPlace::Empty;
    }
    return !d->loaded || d->at.pos >= d->count();
}

bool DataCursor::isBOF() const
{
    if (d->walking()) {
        return d->place == WalkPlace::BeforeFirst || d->place == WalkPlace::Empty;
    }
    return !d->loaded || d->at.pos < 0 || d->count() == 0;
}

int DataCursor::recordCount() const
{
    if (!d->loaded) {
        return 0;
    }
    // Ends the walk: the place is kept, but from here on moves go by index into the snapshot.
    materialize();
    return d->count();
}

int DataCursor::position() const
{
    if (!d->loaded) {
        return -1;
    }
    materialize();
    return std::min(d->at.pos, d->count());
}

bool DataCursor::isLastRow() const
{
    if (!hasCurrentRow()) {
        return false;
    }
    // While walking, one look for a neighbouring row answers this; comparing positions would need
    // the whole table read.
    return translated(m_databaseName,
                      [&] { return d->walking() ? !d->walk.next(d->rowid) : d->at.pos == d->count() - 1; });
}

bool DataCursor::isFirstRow() const
{
    if (!hasCurrentRow()) {
        return false;
    }
    return translated(m_databaseName, [&] { return d->walking() ? !d->walk.previous(d->rowid) : d->at.pos == 0; });
}

void DataCursor::materialize() const
{
    translated(m_databaseName, [&] { d->materialize(); });
}

bool DataCursor::walkTo(Direction step)
{
    // If the file cannot be read this throws before any binding is asked and with the place
    // unchanged.
    translated(m_databaseName, [&] { d->walk.waitUntilReadable(); });
    if (!commitPending()) {
        return false;
    }
    WalkPlace miss = WalkPlace::AfterLast;
    const std::optional<qint64> to = translated(m_databaseName, [&]() -> std::optional<qint64> {
        switch (step) {
        case Direction::First:
            return d->walk.first();
        case Direction::Last:
            miss = WalkPlace::BeforeFirst;
            return d->walk.last();
        case Direction::Next:
            // After stepping off an end, rowid still holds the row that was left. With rows 3 and
            // 7, Previous from 3 gives BeforeFirst with rowid 3; next(3) would then skip to 7, so
            // first() is used to return to 3.
            return d->place == WalkPlace::BeforeFirst ? d->walk.first() : d->walk.next(d->rowid);
        case Direction::Previous:
            miss = WalkPlace::BeforeFirst;
            return d->place == WalkPlace::AfterLast ? d->walk.last() : d->walk.previous(d->rowid);
        }
        return std::nullopt;
    });
    m_noMatch = false;
    if (!to) {
        // An empty table stays empty; otherwise the walk steps off the end it went past.
        if (d->place != WalkPlace::Empty) {
            // First or Last finding nothing means the table has no rows any more, whereas Next or
            // Previous only ran past one end.
            d->place = (step == Direction::First || step == Direction::Last) ? WalkPlace::Empty : miss;
        }
        return true;
    }
    d->place = WalkPlace::Row;
    d->rowid = *to;
    arrive();
    Q_EMIT reposition();
    return true;
}

bool DataCursor::moveTo(int position)
{
    if (!d->loaded) {
        throw CursorError(CursorError::Kind::NotOpen);
    }
    translated(m_databaseName, [&] { d->walk.waitUntilReadable(); });
    if (!commitPending()) {
        return false;
    }
    // Both ends have a place of their own: with 5 rows, -1 is before the first, 0 to 4 are rows
    // and 5 is past the last, so a request for 9 becomes 5.
    d->at.pos = std::clamp(position, -1, d->count());
    m_noMatch = false;
    if (hasCurrentRow()) {
        arrive();
        Q_EMIT reposition();
    }
    return true;
}

bool DataCursor::move(Direction direction)
{
    if (d->walking()) {
        const bool offTheStart = d->place == WalkPlace::BeforeFirst || d->place == WalkPlace::Empty;
        // Stepping further off an end succeeds without asking the bindings or raising
        // reposition().
        if ((direction == Direction::Next && isEOF()) || (direction == Direction::Previous && offTheStart)) {
            return true;
        }
        return walkTo(direction);
    }
    switch (direction) {
    case Direction::First:
        return moveTo(d->count() == 0 ? d->count() : 0);
    case Direction::Last:
        return moveTo(d->count() - 1);
    case Direction::Next:
        return isEOF() || moveTo(d->at.pos + 1);
    case Direction::Previous:
        return d->at.pos < 0 || moveTo(d->at.pos - 1);
    }
    return true;
}

bool DataCursor::moveFirst()
{
    return move(Direction::First);
}

bool DataCursor::moveLast()
{
    return move(Direction::Last);
}

bool DataCursor::moveNext()
{
    return move(Direction::Next);
}

bool DataCursor::movePrevious()
{
    return move(Direction::Previous);
}

DataCursor::Bookmark DataCursor::bookmark() const
{
    if (!hasCurrentRow()) {
        throw CursorError(CursorError::Kind::NoRow);
    }
    return d->currentRowid();
}

bool DataCursor::setBookmark(Bookmark mark)
{
    if (d->walking()) {
        // A walk covers the whole table, so a rowid that exists is a valid bookmark. It is checked
        // before commitPending(), so a bad one throws with no edit saved.
        if (!translated(m_databaseName, [&] { return d->walk.has(mark); })) {
            throw CursorError(CursorError::Kind::BadBookmark);
        }
        if (!commitPending()) {
            return false;
        }
        d->place = WalkPlace::Row;
        d->rowid = mark;
        m_noMatch = false;
        arrive();
        Q_EMIT reposition();
        return true;
    }
    const auto &ids = d->snapshot.rowids;
    // Two binary searches, so rowids and at.rows must both stay ascending. With rowids 2, 5, 9 and
    // selected rows 1, 2, bookmark 5 is row 1 and position 0; bookmark 2 is row 0, which is not
    // selected, and throws.
    const auto it = std::lower_bound(ids.begin(), ids.end(), mark);
    int position = -1;
    if (it != ids.end() && *it == mark) {
        const int row = int(it - ids.begin());
        if (d->at.allRows) {
            position = row;
        } else {
            const auto at = std::lower_bound(d->at.rows.begin(), d->at.rows.end(), row);
            if (at != d->at.rows.end() && *at == row) {
                position = int(at - d->at.rows.begin());
            }
        }
    }
    if (position < 0) {
        throw CursorError(CursorError::Kind::BadBookmark);
    }
    return moveTo(position);
}

void DataCursor::setField(QStringView name, const QVariant &value)
{
    // A null expected makes writeField() skip the comparison with the stored value.
    write(name, value, nullptr, {});
}

DataCursor::Written DataCursor::setFieldOver(QStringView name, const QVariant &expected, const QVariant &value,
                                             const Merge &merge)
{
    return write(name, value, &expected, merge);
}

DataCursor::Written DataCursor::write(QStringView name, const QVariant &wanted, const QVariant *expected,
                                      const Merge &merge)
{
    const int column = currentColumn(name);
    const bool walking = d->walking();
    // Translates the position into a snapshot row: with selected rows 4 and 9, position 1 writes
    // row 9. A walk has no such row, so followWrite() gets nullopt and updates no row values.
    const size_t row = walking ? 0 : size_t(d->at.rows[size_t(d->at.pos)]);
    const FieldWritten out = translated(m_databaseName, [&] {
        return writeField(d->db, d->walk, d->snapshot, column, d->currentRowid(), wanted, expected, merge,
                          d->openedPath);
    });
    followWrite(d->db, d->loader, d->snapshot, column, walking ? std::nullopt : std::optional<size_t>(row), out);
    return out.written;
}

void DataCursor::addBinding(RowBinding *binding)
{
    // The pointer is not owned: a binding must be removed before it is destroyed, and must not add
    // or remove bindings from leavingRow() or arrivedAtRow(), which run while this vector is
    // iterated.
    d->bindings.push_back(binding);
}

void DataCursor::removeBinding(RowBinding *binding)
{
    std::erase(d->bindings, binding);
}

bool DataCursor::commitPending()
{
    // A binding is asking the reader what to do with an edit it could not save: no move may
    // leave the row (and overwrite the edit) before the answer.
    if (d->committing) {
        return false;
    }
    if (!hasCurrentRow()) {
        return true;
    }
    d->committing = true; // a binding's own message box must not start a second save
    bool ok = true;
    for (RowBinding *b : d->bindings) {
        // leavingRow() stands before ok so that each binding gets to save, even after an earlier
        // one refused.
        ok = b->leavingRow() && ok;
    }
    d->committing = false;
    return ok;
}

void DataCursor::arrive()
{
    if (!hasCurrentRow()) {
        return;
    }
    for (RowBinding *b : d->bindings) {
        b->arrivedAtRow();
    }
}

} // namespace orv
