#pragma once

// What a cursor has read of a whole table, kept in files outside the book so that the next run
// can search it without reading and folding the book again. A kept file serves only the exact
// state of the book it was made from: the file's identity, size and times, and the counters that
// SQLite itself changes on every write, all have to match, and so does the checksum of its
// content. An entry is on the disk before it gets its name, so it is trusted after a crash too.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;

namespace orv {

struct BookStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint32_t changeCounter = 0;
    std::uint32_t validFor = 0;
    std::uint32_t pageCount = 0;
    std::uint32_t schemaCookie = 0;
    bool operator==(const BookStamp &) const = default;
};

// The stamp of the book db has open at path. Call it inside a read transaction that has read
// something, so that no writer can commit in between. None for a book in write-ahead-log mode
// (whose writes do not reach the file's header) or one moved or replaced since it was opened.
std::optional<BookStamp> readStamp(sqlite3 *db, const QString &path);

// Memory of its own that grows in place or moves. What is read of a kept entry is copied into
// one, never used through a mapping of the entry's file: a file cut short or changed under the
// reader can then only make it read the book instead.
class TextRegion {
public:
    // Room for at least capacity bytes.
    static std::unique_ptr<TextRegion> anonymous(std::size_t capacity);
    ~TextRegion();
    TextRegion(const TextRegion &) = delete;
    TextRegion &operator=(const TextRegion &) = delete;

    char *data() { return m_base; }
    const char *data() const { return m_base; }
    std::size_t capacity() const { return m_capacity; }
    // Makes room for at least need bytes; false when that is impossible.
    bool reserve(std::size_t need);
    // Has another thread fault the pages in ahead of the writer, so that the writer's core
    // spends its time folding rather than waiting for fresh pages; ended by finishWriting().
    void prefault();
    void finishWriting();
    // How far the writer has come, so that the faulting stays only a little ahead of it.
    void noteWritten(std::size_t bytes) { m_written.store(bytes, std::memory_order_relaxed); }

private:
    TextRegion() = default;
    std::thread m_prefault;
    std::atomic<bool> m_stopPrefault{false};
    std::atomic<std::size_t> m_written{0};
    char *m_base = nullptr;
    std::size_t m_capacity = 0;
};

// One run of bytes hashed: four lanes, several bytes a cycle.
class PieceHash {
public:
    void add(const void *data, std::size_t size);
    std::uint64_t value() const;

private:
    std::uint64_t m_lanes[4] = {0x60ea27eeadc0b5d6ull, 0xc2b2ae3d27d4eb4full, 0, 0x61c8864e7a143579ull};
    unsigned char m_tail[32] = {};
    std::size_t m_tailSize = 0;
    std::uint64_t m_total = 0;
};

// The checksum an entry keeps of its content, checked before any of it is used. Not proof
// against tampering, but a letter changed on the disk or a part lost in a crash shows. It is the
// hash of the hashes of the content's pieces, so that pieces can be read and checked at once.
class ContentHash {
public:
    static constexpr std::size_t kPiece = std::size_t(1) << 20;
    void add(const void *data, std::size_t size);
    std::uint64_t value() const;
    // The value of content whose pieces (each kPiece bytes but the last) hash to these.
    static std::uint64_t ofPieces(const std::vector<std::uint64_t> &pieces);

private:
    PieceHash m_piece;
    std::size_t m_inPiece = 0;
    std::vector<std::uint64_t> m_pieces;
};

// One column's folded text with the row spans, as the cursor keeps it.
struct CachedText {
    std::unique_ptr<TextRegion> region;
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

    // The rows, when an entry of exactly this stamp and these columns is there.
    std::optional<CachedRows> readRows(const BookStamp &stamp, const std::vector<CachedColumn> &declared) const;
    bool writeRows(const BookStamp &stamp, const qint64 *rowids, std::size_t count,
                   const std::vector<ColumnToKeep> &columns) const;

    std::optional<CachedText> readText(const BookStamp &stamp, const QString &column, std::size_t rows) const;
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
};

} // namespace orv
