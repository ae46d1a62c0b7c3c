#pragma once

// What a cursor has read of a whole table, kept in files outside the book so that the next run
// can search it without reading and folding the book again. A kept file serves only the exact
// state of the book it was made from: the file's identity, size and times, and the counters that
// SQLite itself changes on every write, all have to match, and so does the checksum of its
// content. An entry is on the disk before it gets its name, so it is trusted after a crash too.

#include "BookStamp.h"
#include "ContentHash.h"
#include "TextRegion.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace orv {

// One column's folded text with the row spans, as the cursor keeps it.
struct CachedText {
    std::shared_ptr<TextRegion> region;
    std::size_t size = 0;             // bytes of text in the region
    std::vector<std::size_t> offsets; // row r spans [offsets[r], offsets[r + 1] - 1)
    std::vector<char> nulls;
};

struct CachedColumn {
    QString name;
    int declaredType = 0;       // as the table declares it
    int effectiveType = 0;      // as it was read (a numeric column holding text is read as text)
    std::vector<qint64> values; // integers, or doubles by their bits
    std::vector<char> nulls;
};

// What writeRows keeps of one column: values (eight bytes a row) and nulls for numeric ones.
struct ColumnToKeep {
    QString name;
    int declaredType = 0;
    int effectiveType = 0;
    const void *values = nullptr;
    const char *nulls = nullptr;
};

struct CachedRows {
    std::vector<qint64> rowids;
    std::vector<CachedColumn> columns; // every column; values only for the numeric ones
};

// The kept entries of one table of one book, in one folder.
class SnapshotCache {
public:
    SnapshotCache(QString folder, const QString &bookPath, const QString &table);
    static QString defaultFolder(); // $XDG_CACHE_HOME/orv

    bool enabled() const { return !m_folder.isEmpty(); }
    // Reads and writes give up once stop is set: a thread of the cursor's that it no longer waits for.
    void stopWhen(const std::atomic<bool> *stop) { m_stop = stop; }

    // The rows, when an entry of exactly this stamp and these columns is there.
    std::optional<CachedRows> readRows(const BookStamp &stamp, const std::vector<CachedColumn> &declared) const;
    bool writeRows(const BookStamp &stamp, const qint64 *rowids, std::size_t count,
                   const std::vector<ColumnToKeep> &columns) const;

    // Of rows rows, or of any number when none is given.
    std::optional<CachedText> readText(const BookStamp &stamp, const QString &column,
                                       std::optional<std::size_t> rows) const;
    // Keeps size bytes of folded text with its row spans as the entry for column.
    bool writeText(const BookStamp &stamp, const QString &column, const char *text, std::size_t size,
                   const std::vector<std::size_t> &offsets, const std::vector<char> &nulls) const;

    // After a write of this program's own that changed the book from was to now and left these
    // things as they were, the entries of them serve the new state too: the rows (rowids and
    // numeric columns) when rows is true, and the texts of the columns named.
    void restamp(const BookStamp &was, const BookStamp &now, bool rows, const QStringList &texts) const;

    // Removes the entries of books that are no longer there, and then, least recently used
    // first, entries beyond the larger of minimumBytes and twice the entries of the book that
    // has the most.
    static constexpr std::int64_t kFolderBound = std::int64_t(256) << 20;
    void tidy(std::int64_t minimumBytes = kFolderBound) const;

private:
    QString entryPath(const QString &kind) const;
    QString m_folder;
    QString m_bookPath;
    QString m_table;
    QString m_key;
    const std::atomic<bool> *m_stop = nullptr;
};

} // namespace orv
