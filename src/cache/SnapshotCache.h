// SPDX-License-Identifier: GPL-3.0-or-later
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

// A kept text entry opened to be read piece by piece, or mapped whole. The text is kept in pieces
// of whole rows, each with its checksum in a table that the header's checksum covers, so that a
// search can go through the entry a piece at a time, each piece checked before it is searched.
class KeptTextFile {
public:
    KeptTextFile(KeptTextFile &&other) noexcept;
    KeptTextFile &operator=(KeptTextFile &&) = delete;
    KeptTextFile(const KeptTextFile &) = delete;
    ~KeptTextFile();

    std::size_t rows() const { return m_nulls.size(); }
    std::size_t textSize() const { return m_textSize; }
    const std::vector<std::size_t> &offsets() const { return m_offsets; }
    const std::vector<char> &nulls() const { return m_nulls; }
    // The rows' ids, in order, as the rows entry of the same stamp has them.
    const std::vector<qint64> &rowids() const { return m_rowids; }
    std::size_t pieces() const { return m_pieceRows.size() - 1; }
    // Piece p holds the rows [pieceRow(p), pieceRow(p + 1)).
    std::size_t pieceRow(std::size_t p) const { return m_pieceRows[p]; }
    const std::vector<std::size_t> &pieceRows() const { return m_pieceRows; }
    std::size_t largestPiece() const { return m_largestPiece; }
    // Reads piece p's text into out (room for largestPiece() bytes) and checks it; false when
    // the file was cut or changed since it was opened.
    bool readPiece(std::size_t p, char *out) const;
    // Reads the whole text into out (room for textSize() bytes) on several threads, every piece
    // checked; false as readPiece, or once stop is set.
    bool readText(char *out, const std::atomic<bool> *stop) const;
    // The text as mapped, not copied, or nothing where the file cannot be mapped; no piece of it
    // checked yet.
    std::unique_ptr<TextRegion> mapText() const;
    // Whether piece p of the text mapped at text is there and checks.
    bool checkPiece(const TextRegion &text, std::size_t p) const;
    // Every piece of it, on several threads; false when one failed, or once stop is set.
    bool checkPieces(const TextRegion &text, const std::atomic<bool> *stop) const;
    // Takes the spans out; the file serves no more reads after it.
    std::vector<std::size_t> takeOffsets() { return std::move(m_offsets); }
    std::vector<char> takeNulls() { return std::move(m_nulls); }

private:
    friend class SnapshotCache;
    KeptTextFile() = default;
    int m_fd = -1;
    std::size_t m_textSize = 0;
    std::size_t m_largestPiece = 0;
    std::vector<std::size_t> m_offsets;
    std::vector<char> m_nulls;
    std::vector<qint64> m_rowids;
    std::vector<std::size_t> m_pieceRows{0};
    std::vector<std::uint64_t> m_pieceHashes;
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
    bool stopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }

    // Whether there are entries of the rows and of column's text, of whatever state.
    bool holdsEntries(const QString &column) const;
    // The rows, when an entry of exactly this stamp and these columns is there.
    std::optional<CachedRows> readRows(const BookStamp &stamp, const std::vector<CachedColumn> &declared) const;
    bool writeRows(const BookStamp &stamp, const qint64 *rowids, std::size_t count,
                   const std::vector<ColumnToKeep> &columns) const;

    // The text entry of column, opened with its spans read and checked, when it is of exactly
    // this stamp (and of rows rows, when given).
    std::optional<KeptTextFile> openText(const BookStamp &stamp, const QString &column,
                                         std::optional<std::size_t> rows) const;
    // Of rows rows, or of any number when none is given.
    std::optional<CachedText> readText(const BookStamp &stamp, const QString &column,
                                       std::optional<std::size_t> rows) const;
    // The whole text of an entry opened, which serves no more reads after it.
    static std::optional<CachedText> readText(KeptTextFile &file, const std::atomic<bool> *stop);
    // Keeps size bytes of folded text with its row spans as the entry for column, and the rows'
    // ids, so that a search of the entry alone can tell which row it found.
    bool writeText(const BookStamp &stamp, const QString &column, const char *text, std::size_t size,
                   const std::vector<std::size_t> &offsets, const std::vector<char> &nulls,
                   const std::vector<qint64> &rowids) const;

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
    static QString textKind(const QString &column);
    QString m_folder;
    QString m_bookPath;
    QString m_table;
    QString m_key;
    const std::atomic<bool> *m_stop = nullptr;
};

} // namespace orv
