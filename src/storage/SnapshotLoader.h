// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reader that fills a snapshot from the book file, or from what an earlier run kept.

#include "TableSnapshot.h"

#include "cache/SnapshotCache.h"
#include "criteria/JetSql.h"
#include "RowWalk.h"
#include "Sqlite.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class KeptPrefetch;
class KeptWriter;

// Fills snapshots of the tables of one open file, from the kept entries of a cache folder where
// they serve (and keeping what it read for the next run). Each throws sql::Error.
class SnapshotLoader {
public:
    explicit SnapshotLoader(sql::Database &db);
    ~SnapshotLoader();
    SnapshotLoader(const SnapshotLoader &) = delete;
    SnapshotLoader &operator=(const SnapshotLoader &) = delete;

    void setFile(const QString &path, const QString &cacheFolder)
    {
        m_path = path;
        m_cacheFolder = cacheFolder;
    }
    const QString &path() const { return m_path; }
    SnapshotCache cacheOf(const TableSnapshot &s) const { return SnapshotCache(m_cacheFolder, m_path, s.table); }

    // The table's name as the file spells it, and its columns; throws CursorError without one.
    TableSnapshot describe(const QString &table);
    // Starts reading what is kept of the table's present state that the snapshot does not hold
    // yet (the rows when none are read, the texts not in memory), so that the load finds it in
    // memory.
    // A second call for the same state lets checks held back by checkLater go on.
    void readAhead(const TableSnapshot &s, bool checkLater = false);
    // Whether a search of column would wait for its kept text to be copied into memory: it is
    // still being read ahead, or is not read ahead at all while kept entries are there.
    bool keptTextPending(const TableSnapshot &s, int column) const;
    // Meanwhile a search goes through the kept entry itself: the first row from from on whose
    // text holds the folded literal, or -1; nothing when the entry cannot serve.
    std::optional<int> searchAhead(TableSnapshot &s, int column, const std::string &literal, int from);
    // The same in a walk, before any row is read: the first row after after (or the first of
    // all) whose kept text holds the literal, found from the kept entry alone, its rowid once the
    // entry's ids are there too. Nothing when it cannot serve; a hit without a row when no row
    // holds it.
    struct WalkHit {
        std::optional<qint64> rowid;
    };
    std::optional<WalkHit> searchWalking(const TableSnapshot &s, int column, const std::string &literal,
                                         std::optional<qint64> after);
    // And a selection by terms on one column: the rows it selects, in order.
    std::optional<std::vector<int>> selectAhead(TableSnapshot &s, const jet::Criteria &where);
    // Waits until what was read of the book last is kept for the next run, or gives it up.
    void finishKeeping();
    void giveUpKeeping();
    // Reads every row. Returns whether a column declared numeric turned out to hold text, and
    // is now read as text.
    bool load(TableSnapshot &s, const std::vector<int> &texts = {});
    // Lets go of the texts whose kept file was cut under their mapping since: what was found in
    // them is not to be trusted, and ensureLoaded then reads them from the book. Whether any was.
    static bool dropDamaged(TableSnapshot &s);
    // Reads and folds the text columns among columns that are not read yet, or out of date.
    void ensureLoaded(TableSnapshot &s, const std::vector<int> &columns);
    // From a walk at walk (on rowid) to every row read, keeping the place; returns as load().
    bool materialize(TableSnapshot &snapshot, SnapshotPlace &place, WalkPlace walk, qint64 rowid,
                     const std::vector<int> &texts = {});
    bool catchUp(TableSnapshot &snapshot, SnapshotPlace &place, const std::vector<int> &texts);

    // Changes when another connection has written to the file since the last look.
    qint64 dataVersion();
    // The data version the snapshot was read at.
    qint64 version() const { return m_version; }
    void setVersion(qint64 version) { m_version = version; }

private:
    QString canonicalTable(const QString &name);
    void loadText(TableSnapshot &s, SnapshotColumn &c);
    std::optional<KeptTextFile> pendingText(TableSnapshot &s, int column);
    // The state the book is in now.
    std::optional<BookStamp> stampNow();
    qint64 fileBytes();

    sql::Database &m_db;
    QString m_path;
    QString m_cacheFolder; // empty: nothing is kept between runs
    qint64 m_version = -1;
    std::unique_ptr<KeptPrefetch> m_ahead;
    std::unique_ptr<KeptWriter> m_keeping;
};

} // namespace orv
