#pragma once

// What a cursor has read of a whole table, kept in files outside the book so that the next run
// can search it without reading and folding the book again. A kept file serves only the exact
// state of the book it was made from: the file's identity, size and times, and the counters that
// SQLite itself changes on every write, all have to match.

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

// A new file in a folder that becomes an entry under its name only once it is complete: unnamed
// where the file system allows, otherwise under a temporary name removed again if it never is.
struct NewFile {
    static NewFile in(const QString &folder);
    NewFile() = default;
    NewFile(NewFile &&other) noexcept : fd(std::exchange(other.fd, -1)), temporary(std::move(other.temporary)) {}
    NewFile &operator=(NewFile &&other) noexcept
    {
        std::swap(fd, other.fd);
        std::swap(temporary, other.temporary);
        return *this;
    }
    ~NewFile();
    // Gives the file the name path, replacing what was there at once.
    bool publishAs(const QString &path);

    int fd = -1;
    QByteArray temporary;
};

// Memory that grows in place or moves, anonymous or backed by a new file that becomes a cache
// entry once complete.
class TextRegion {
public:
    // Anonymous memory, room for at least capacity bytes.
    static std::unique_ptr<TextRegion> anonymous(std::size_t capacity);
    // A new unnamed file in folder with room for capacity bytes after a header; none when the
    // folder cannot take it (the caller then uses anonymous memory).
    static std::unique_ptr<TextRegion> inFolder(const QString &folder, std::size_t capacity);
    // An existing entry, mapped read-only.
    static std::unique_ptr<TextRegion> mapped(int fd, std::size_t fileSize);
    ~TextRegion();
    TextRegion(const TextRegion &) = delete;
    TextRegion &operator=(const TextRegion &) = delete;

    char *data() { return m_base + m_start; }
    const char *data() const { return m_base + m_start; }
    std::size_t capacity() const { return m_capacity; }
    // Makes room for at least need bytes; false when that is impossible.
    bool reserve(std::size_t need);
    // Has another thread fault the pages in ahead of the writer, so that the writer's core
    // spends its time folding rather than waiting for fresh pages; ended by finishWriting().
    void prefault();
    void finishWriting();
    // How far the writer has come, so that the faulting stays only a little ahead of it.
    void noteWritten(std::size_t bytes) { m_written.store(bytes, std::memory_order_relaxed); }
    // Backed by a new file that can still become an entry.
    bool fileBacked() const { return m_fd >= 0 && m_writable; }
    // The whole mapping, header included, for reading a kept entry.
    const char *base() const { return m_base; }
    std::size_t mappedBytes() const { return m_mapped; }
    int fd() const { return m_fd; }
    bool publishAs(const QString &path) const { return m_file.publishAs(path); }

    // Bytes of a file-backed region's header, before the text.
    static constexpr std::size_t kHeaderBytes = 4096;

private:
    TextRegion() = default;
    std::thread m_prefault;
    std::atomic<bool> m_stopPrefault{false};
    std::atomic<std::size_t> m_written{0};
    mutable NewFile m_file; // a new entry's file, until it is published
    char *m_base = nullptr;
    std::size_t m_start = 0;
    std::size_t m_mapped = 0;
    std::size_t m_capacity = 0;
    int m_fd = -1;
    bool m_writable = true;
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
    // A region to fold a column into, file-backed when the folder takes it.
    std::unique_ptr<TextRegion> newTextRegion(std::size_t capacity) const;
    // Makes the text folded into region (which came from newTextRegion) the entry for column;
    // the region stays in use by the caller.
    bool publishText(const BookStamp &stamp, const QString &column, const TextRegion &region, std::size_t size,
                     const std::vector<std::size_t> &offsets, const std::vector<char> &nulls) const;

    // After a write of this program's own that changed the book from was to now and left these
    // things as they were, the entries of them serve the new state too: the rows (rowids and
    // numeric columns) when rows is true, and the texts of the columns named.
    void restamp(const BookStamp &was, const BookStamp &now, bool rows, const QStringList &texts) const;

private:
    QString entryPath(const QString &kind) const;
    QString m_folder;
    QString m_bookPath;
    QString m_table;
    QString m_key;
};

} // namespace orv
