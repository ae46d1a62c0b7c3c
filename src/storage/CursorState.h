// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a DataCursor holds: the open file, the walk or the snapshot with the place in it, and
// the bindings.

#include "CursorErrors.h"
#include "FieldWrite.h"
#include "RowWalk.h"
#include "Sqlite.h"
#include "SnapshotLoader.h"

#include <QFileInfo>

#include <vector>

namespace orv {

class RowBinding;

struct CursorState {
    sql::Database db;
    RowWalk walk{db};
    SnapshotLoader loader{db};
    QString openedPath;
    QString cacheFolder; // empty: nothing is kept between runs
    bool loaded = false;
    TableSnapshot snapshot;
    // Whether the snapshot holds the rows (rowids and numbers). The whole table is walked row by
    // row through SQLite until something needs every row (a find, a count).
    bool materialized = false;
    SnapshotPlace at;
    // The current place while the whole table is walked without a snapshot.
    WalkPlace place = WalkPlace::Empty;
    qint64 rowid = 0;
    std::vector<RowBinding *> bindings;
    bool committing = false;
    QString readOnlyReason;

    int count() const { return at.count(); }
    bool walking() const { return loaded && !materialized; }
    qint64 currentRowid() const { return walking() ? rowid : snapshot.rowids[size_t(at.rows[size_t(at.pos)])]; }

    void open(const QString &path)
    {
        if (db.isOpen() && openedPath == path) {
            return;
        }
        const QFileInfo info(path);
        if (!info.exists()) {
            throw CursorError(CursorError::Kind::NoFile, path);
        }
        readOnlyReason = whyReadOnly(info);
        const bool writable = readOnlyReason.isEmpty();
        translated(path, [&] {
            db = sql::Database(path, writable ? sql::Database::Mode::ReadWrite : sql::Database::Mode::ReadOnly);
            db.exec("PRAGMA cache_size = -512");
        });
        openedPath = path;
        loader.setFile(path, cacheFolder);
        walk.reset();
        loaded = false;
        materialized = false;
    }

    void take(TableSnapshot &&fresh)
    {
        snapshot = std::move(fresh);
        walk.setTable(snapshot.table);
    }

    // Reads every row's rowid and numbers, keeping the current place; returns as load().
    bool materialize(const std::vector<int> &texts = {})
    {
        if (!walking()) {
            return false;
        }
        const bool retyped = loader.materialize(snapshot, at, place, rowid, texts);
        materialized = true;
        return retyped;
    }

    bool catchUp(const std::vector<int> &texts)
    {
        if (!loader.catchUp(snapshot, at, texts)) {
            return false;
        }
        walk.setTable(snapshot.table); // the columns may have changed
        return true;
    }
};

} // namespace orv
