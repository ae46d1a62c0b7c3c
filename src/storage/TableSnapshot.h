#pragma once

// What a cursor reads of a whole table: the rowids, the numbers, and the folded text of the
// columns a search reads, and the reader that fills it from the book file or from what an earlier
// run kept.

#include "criteria/JetSql.h"
#include "RowWalk.h"
#include "cache/SnapshotCache.h"
#include "Sqlite.h"

#include <QString>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

struct SnapshotColumn {
    QString name;
    jet::ColumnType type = jet::ColumnType::Text;
    jet::ColumnType declared = jet::ColumnType::Text;
    std::vector<qint64> integers;
    std::vector<double> reals;
    // Folded text of every row, each followed by a NUL, so one substring scan covers many rows.
    // Shared with a thread that writes it to the cache folder; not changed once loaded.
    std::shared_ptr<TextRegion> text;
    size_t textSize = 0;
    std::vector<size_t> offsets; // row r spans [offsets[r], offsets[r + 1] - 1)
    std::vector<char> nulls;
    // Text is read and folded on first use: a page needs none of it, a search one column.
    bool loaded = false;
    bool foldedStale = false;
    // A column declared numeric in which some row holds text.
    bool holdsText = false;

    const char *folded() const { return text ? text->data() : ""; }
    void startText(std::shared_ptr<TextRegion> region)
    {
        text = std::move(region);
        textSize = 0;
        offsets.assign(1, 0);
        nulls.clear();
    }
    // The text of a kept entry, as it was read and checked.
    void adopt(CachedText &&kept)
    {
        text = std::move(kept.region);
        textSize = kept.size;
        offsets = std::move(kept.offsets);
        nulls = std::move(kept.nulls);
        loaded = true;
        foldedStale = false;
    }
    // Room for need more bytes of text; moves when the region cannot grow in place.
    void roomFor(size_t need)
    {
        text->noteWritten(textSize);
        if (text->reserve(textSize + need)) {
            return;
        }
        auto bigger = TextRegion::anonymous(textSize + need + textSize / 2);
        std::memcpy(bigger->data(), text->data(), textSize);
        text = std::move(bigger);
    }
};

struct TableSnapshot {
    QString table;
    // The state of the book file the rows were read from, when it can be told.
    std::optional<BookStamp> stamp;
    std::vector<qint64> rowids;
    std::vector<SnapshotColumn> columns;

    int columnIndex(QStringView name) const
    {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                return int(i);
            }
        }
        return -1;
    }
};

class SnapshotRow : public jet::RowValues {
public:
    SnapshotRow(const TableSnapshot &snapshot, int row) : m_s(snapshot), m_row(size_t(row)) {}
    void setRow(int row) { m_row = size_t(row); }
    bool isNull(int column) const override { return m_s.columns[size_t(column)].nulls[m_row] != 0; }
    qint64 integer(int column) const override { return m_s.columns[size_t(column)].integers[m_row]; }
    double real(int column) const override { return m_s.columns[size_t(column)].reals[m_row]; }
    std::string_view foldedText(int column) const override
    {
        const SnapshotColumn &c = m_s.columns[size_t(column)];
        return std::string_view(c.folded() + c.offsets[m_row], c.offsets[m_row + 1] - c.offsets[m_row] - 1);
    }

private:
    const TableSnapshot &m_s;
    size_t m_row;
};

// Where a cursor stands among a snapshot's rows: rows are indexes into it, ascending.
struct SnapshotPlace {
    std::vector<int> rows;
    bool allRows = true;
    int pos = 0;
    int count() const { return int(rows.size()); }
};

// Every row of the snapshot, in order.
std::vector<int> everyRow(const TableSnapshot &snapshot);

// Resolves field names against the snapshot's columns and notes which ones a criteria reads.
jet::ColumnLookup columnLookup(const TableSnapshot &snapshot, std::vector<int> &used);
bool isText(const SnapshotColumn &c);
// From now on the column is read as text, on first use, whatever its declared type.
void readAsText(SnapshotColumn &c);

// A read transaction that has read: no writer can commit before it ends, so what is read of the
// file's header inside it describes the rows read inside it.
class ReadTransaction {
public:
    explicit ReadTransaction(sql::Database &db) : m_db(db)
    {
        m_db.exec("BEGIN");
        try {
            sql::Statement probe(m_db, "SELECT 1 FROM sqlite_master LIMIT 1");
            probe.step();
        } catch (...) {
            end();
            throw;
        }
    }
    ~ReadTransaction() { end(); }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;
    void commit()
    {
        if (m_open) {
            m_open = false;
            m_db.exec("COMMIT");
        }
    }

private:
    void end() noexcept
    {
        if (m_open) {
            m_open = false;
            try {
                m_db.exec("ROLLBACK");
            } catch (const sql::Error &) {
                // Nothing was written; the transaction ends with the connection at worst.
            }
        }
    }
    sql::Database &m_db;
    bool m_open = true;
};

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
    void readAhead(const TableSnapshot &s);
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
