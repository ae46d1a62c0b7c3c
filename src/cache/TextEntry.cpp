// SPDX-License-Identifier: GPL-3.0-or-later
// The text entry: a column's folded text with its row spans, kept in pieces each checked before
// it is used, mapped or read whole, or read a piece at a time.

#include "EntryFile.h"
#include "EntryRecord.h"
#include "SnapshotCache.h"
#include "files/TextFile.h"
#include "textsearch/WorkThreads.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace orv {

using namespace kept;

// A text entry: its header page (the fixed part, the column, the number of rows, the bytes of
// text and the number of pieces); then, from the content's start, the text, padding, the row
// spans, the Null flags, padding and the rows' ids; then a table of the pieces, each its end in
// the content and its checksum. The text's pieces end at rows' ends, so that each can be
// searched alone; the other pieces are of a fixed size. The header's checksum is the table's.
namespace {

struct TextLayout {
    std::size_t count = 0;
    std::size_t size = 0;
    std::size_t arrays = 0;  // where the spans start, in the content
    std::size_t rowids = 0;  // where the ids start
    std::size_t content = 0; // bytes of content
    std::size_t table = 0;   // where the table starts, in the file
};

TextLayout layoutOf(std::size_t count, std::size_t size)
{
    TextLayout t;
    t.count = count;
    t.size = size;
    t.arrays = alignedUp(size);
    t.rowids = alignedUp(t.arrays + (count + 1) * sizeof(std::size_t) + count);
    t.content = t.rowids + count * sizeof(qint64);
    t.table = kTextHeaderBytes + t.content;
    return t;
}

std::optional<TextLayout> textLayout(std::uint64_t count, std::uint64_t size, std::uint64_t pieces,
                                     std::size_t fileBytes)
{
    // Each row's text ends in a NUL; every count and size is first held to what the file can be.
    if (size > fileBytes || count > size || pieces > fileBytes / 16) {
        return std::nullopt;
    }
    const TextLayout t = layoutOf(count, size);
    if (t.table > fileBytes || fileBytes - t.table != pieces * 16) {
        return std::nullopt;
    }
    return t;
}

struct PieceEntry {
    std::uint64_t end;
    std::uint64_t hash;
};
static_assert(sizeof(PieceEntry) == 16);

} // namespace

KeptTextFile::KeptTextFile(KeptTextFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_textSize(other.m_textSize), m_largestPiece(other.m_largestPiece),
      m_offsets(std::move(other.m_offsets)), m_nulls(std::move(other.m_nulls)), m_rowids(std::move(other.m_rowids)),
      m_pieceRows(std::move(other.m_pieceRows)), m_pieceHashes(std::move(other.m_pieceHashes))
{
}

KeptTextFile::~KeptTextFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool KeptTextFile::readPiece(std::size_t p, char *out) const
{
    const std::size_t from = m_offsets[m_pieceRows[p]];
    const std::size_t to = m_offsets[m_pieceRows[p + 1]];
    return readAll(m_fd, out, to - from, off_t(kTextHeaderBytes + from)) &&
           PieceHash::of(out, to - from) == m_pieceHashes[p];
}

bool KeptTextFile::readText(char *out, const std::atomic<bool> *stop) const
{
    // Copying a large entry is mostly the kernel handing out fresh pages, which several threads
    // do faster than one.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    onThreads(int(std::min<std::size_t>(pieces() / 8, 3)), [&](int) {
        for (std::size_t p; (p = next.fetch_add(1)) < pieces() && !failed.load(std::memory_order_relaxed);) {
            if ((stop && stop->load(std::memory_order_relaxed)) || !readPiece(p, out + m_offsets[m_pieceRows[p]])) {
                failed = true;
            }
        }
    });
    return !failed;
}

std::unique_ptr<TextRegion> KeptTextFile::mapText() const
{
    return TextRegion::mapped(m_fd, off_t(kTextHeaderBytes), m_textSize);
}

bool KeptTextFile::checkPiece(const TextRegion &text, std::size_t p) const
{
    // Read from the page cache where the entry is: no copy, only the checksum at memory speed.
    // A piece the file no longer holds is told apart before it is read, and a cut after that
    // marks the mapping damaged rather than ending the program.
    const std::size_t from = m_offsets[m_pieceRows[p]];
    const std::size_t to = m_offsets[m_pieceRows[p + 1]];
#ifdef MADV_POPULATE_READ
    const std::size_t start = from & ~std::size_t(::sysconf(_SC_PAGESIZE) - 1);
    if (::madvise(const_cast<char *>(text.data()) + start, to - start, MADV_POPULATE_READ) != 0 && errno == EFAULT) {
        return false;
    }
#endif
    return PieceHash::of(text.data() + from, to - from) == m_pieceHashes[p] && !text.damaged();
}

bool KeptTextFile::checkPieces(const TextRegion &text, const std::atomic<bool> *stop) const
{
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    onThreads(int(std::min<std::size_t>(pieces(), 4)) - 1, [&](int) {
        for (std::size_t p; (p = next.fetch_add(1)) < pieces() && !failed.load(std::memory_order_relaxed);) {
            if ((stop && stop->load(std::memory_order_relaxed)) || !checkPiece(text, p)) {
                failed = true;
            }
        }
    });
    return !failed;
}

std::optional<KeptTextFile> SnapshotCache::openText(const BookStamp &stamp, const QString &column,
                                                    std::optional<std::size_t> rows) const
{
    if (!enabled()) {
        return std::nullopt;
    }
    EntryFile file(entryPath(textKind(column)), O_RDONLY);
    if (!file || file.size() < kTextHeaderBytes) {
        return std::nullopt;
    }
    char header[kTextHeaderBytes];
    if (!readAll(file.fd(), header, sizeof header, 0)) {
        return std::nullopt;
    }
    Reader head(header, sizeof header);
    const std::optional<std::uint64_t> checksum = head.head(kTextMagic, m_bookPath, m_table, stamp);
    if (!checksum || head.text() != column) {
        return std::nullopt;
    }
    const auto count = head.value<std::uint64_t>();
    const auto size = head.value<std::uint64_t>();
    const auto pieceCount = head.value<std::uint64_t>();
    const std::optional<TextLayout> layout =
        head.ok() ? textLayout(count, size, pieceCount, file.size()) : std::nullopt;
    if (!layout || (rows && count != *rows)) {
        return std::nullopt;
    }
    // The table, checked against the header; then every piece against the table as it is read.
    std::vector<PieceEntry> table(pieceCount);
    if (!readAll(file.fd(), table.data(), pieceCount * 16, off_t(layout->table)) ||
        PieceHash::of(table.data(), pieceCount * 16) != *checksum) {
        return std::nullopt;
    }
    KeptTextFile kept;
    std::size_t arraysPiece = 0; // the first piece past the text
    for (std::size_t from = 0; arraysPiece < pieceCount && from < size; ++arraysPiece) {
        const std::size_t to = table[arraysPiece].end;
        if (to <= from || to > size) {
            return std::nullopt;
        }
        kept.m_largestPiece = std::max(kept.m_largestPiece, to - from);
        kept.m_pieceHashes.push_back(table[arraysPiece].hash);
        from = to;
    }
    // The spans, flags and ids, read piece by piece straight where they are kept, a piece to a
    // thread, each piece checked.
    if (stopped()) {
        return std::nullopt;
    }
    kept.m_offsets.resize(count + 1);
    kept.m_nulls.resize(count);
    kept.m_rowids.resize(count);
    struct Part {
        std::size_t from; // in the content
        std::size_t bytes;
        char *into; // none: padding, only checked
    };
    const std::size_t nullsAt = layout->arrays + (count + 1) * sizeof(std::size_t);
    const Part parts[] = {
        {size, layout->arrays - size, nullptr},
        {layout->arrays, (count + 1) * sizeof(std::size_t), reinterpret_cast<char *>(kept.m_offsets.data())},
        {nullsAt, count, kept.m_nulls.data()},
        {nullsAt + count, layout->rowids - nullsAt - count, nullptr},
        {layout->rowids, count * sizeof(qint64), reinterpret_cast<char *>(kept.m_rowids.data())},
    };
    std::vector<std::pair<std::size_t, std::size_t>> arrayPieces; // [from, to) in the content
    for (std::size_t p = arraysPiece, from = size; p < pieceCount; ++p) {
        const std::size_t to = table[p].end;
        if (to <= from || to > layout->content) {
            return std::nullopt;
        }
        arrayPieces.emplace_back(from, to);
        from = to;
    }
    if ((arrayPieces.empty() ? size : arrayPieces.back().second) != layout->content) {
        return std::nullopt;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    onThreads(helpersFor(arrayPieces.size()), [&](int) {
        for (std::size_t i; (i = next.fetch_add(1)) < arrayPieces.size() && !failed.load();) {
            const auto [from, to] = arrayPieces[i];
            PieceHash hash;
            for (const Part &part : parts) {
                const std::size_t a = std::max(from, part.from), b = std::min(to, part.from + part.bytes);
                if (a >= b) {
                    continue;
                }
                char padding[8];
                char *into = part.into ? part.into + (a - part.from) : padding;
                if (!readAll(file.fd(), into, b - a, off_t(kTextHeaderBytes + a), m_stop)) {
                    failed = true;
                    break;
                }
                hash.add(into, b - a);
            }
            if (hash.value() != table[arraysPiece + i].hash) {
                failed = true;
            }
        }
    });
    if (failed || stopped()) {
        return std::nullopt;
    }
    if (kept.m_offsets.front() != 0 || kept.m_offsets.back() != size) {
        return std::nullopt;
    }
    // Ids in order, as the rows are read: a search of the entry alone looks its rows up by them.
    for (std::size_t r = 1; r < count; ++r) {
        if (kept.m_rowids[r] <= kept.m_rowids[r - 1]) {
            return std::nullopt;
        }
    }
    // Spans in order and inside the text: a damaged entry must not send a search out of bounds.
    for (std::size_t r = 0; r < count; ++r) {
        if (kept.m_offsets[r + 1] <= kept.m_offsets[r]) {
            return std::nullopt;
        }
    }
    // Each piece of text is of whole rows.
    for (std::size_t p = 0; p < arraysPiece; ++p) {
        const auto row = std::lower_bound(kept.m_offsets.begin(), kept.m_offsets.end(), table[p].end);
        if (row == kept.m_offsets.end() || *row != table[p].end) {
            return std::nullopt;
        }
        kept.m_pieceRows.push_back(std::size_t(row - kept.m_offsets.begin()));
    }
    file.markUsed();
    // The rows entry serves with it, also when a search of this entry alone needs none of it:
    // the two go out of the folder together.
    const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    ::utimensat(AT_FDCWD, QFile::encodeName(entryPath(u"rows"_qs)).constData(), times, AT_SYMLINK_NOFOLLOW);
    kept.m_textSize = size;
    kept.m_fd = file.release();
    return kept;
}

std::optional<CachedText> SnapshotCache::readText(const BookStamp &stamp, const QString &column,
                                                  std::optional<std::size_t> rows) const
{
    std::optional<KeptTextFile> file = openText(stamp, column, rows);
    return file ? readText(*file, m_stop) : std::nullopt;
}

std::optional<CachedText> SnapshotCache::readText(KeptTextFile &file, const std::atomic<bool> *stop)
{
    // Mapped and checked, or where it cannot be mapped copied out and checked as it is copied:
    // only what was checked is ever searched.
    CachedText text;
    text.region = file.mapText();
    if (text.region) {
        if (!file.checkPieces(*text.region, stop)) {
            return std::nullopt;
        }
    } else {
        text.region = TextRegion::anonymous(file.textSize());
        if (!file.readText(text.region->data(), stop)) {
            return std::nullopt;
        }
    }
    text.size = file.textSize();
    text.offsets = file.takeOffsets();
    text.nulls = file.takeNulls();
    return text;
}

bool SnapshotCache::writeText(const BookStamp &stamp, const QString &column, const char *text, std::size_t size,
                              const std::vector<std::size_t> &offsets, const std::vector<char> &nulls,
                              const std::vector<qint64> &rowids) const
{
    if (!enabled() || offsets.size() != nulls.size() + 1 || offsets.back() != size || rowids.size() != nulls.size()) {
        return false;
    }
    // The text in pieces of whole rows, of about a piece's size each.
    std::vector<PieceEntry> table;
    for (std::size_t r = 0, from = 0; r < nulls.size(); ++r) {
        const std::size_t to = offsets[r + 1];
        if (to - from >= ContentHash::kPiece || r + 1 == nulls.size()) {
            if (m_stop && m_stop->load(std::memory_order_relaxed)) {
                return false;
            }
            table.push_back({to, PieceHash::of(text + from, to - from)});
            from = to;
        }
    }
    static const char zeros[8] = {};
    const TextLayout layout = layoutOf(nulls.size(), size);
    const std::size_t offsetBytes = offsets.size() * sizeof(std::size_t);
    const std::size_t nullsEnd = layout.arrays + offsetBytes + nulls.size();
    ContentHash arrays;
    arrays.add(zeros, layout.arrays - size);
    arrays.add(offsets.data(), offsetBytes);
    arrays.add(nulls.data(), nulls.size());
    arrays.add(zeros, layout.rowids - nullsEnd);
    arrays.add(rowids.data(), rowids.size() * sizeof(qint64));
    std::size_t end = size;
    for (const std::uint64_t h : arrays.pieceValues()) {
        end = std::min(end + ContentHash::kPiece, layout.content);
        table.push_back({end, h});
    }
    Writer head;
    head.head(kTextMagic, PieceHash::of(table.data(), table.size() * 16), m_bookPath, m_table, stamp);
    head.text(column);
    head.value(std::uint64_t(nulls.size()));
    head.value(std::uint64_t(size));
    head.value(std::uint64_t(table.size()));
    if (std::size_t(head.data().size()) > kTextHeaderBytes) {
        return false;
    }
    if (!QDir().mkpath(m_folder)) {
        return false;
    }
    FileBeside file(entryPath(textKind(column)), 0600);
    const int fd = file.fd();
    if (fd < 0) {
        return false;
    }
    const auto at = [](std::size_t contentOffset) { return off_t(kTextHeaderBytes + contentOffset); };
    // The header, which makes the entry valid, goes last; the name only once all is on the disk.
    return writeAll(fd, text, size, at(0), m_stop) &&
           writeAll(fd, reinterpret_cast<const char *>(offsets.data()), offsetBytes, at(layout.arrays), m_stop) &&
           writeAll(fd, nulls.data(), nulls.size(), at(layout.arrays + offsetBytes)) &&
           writeAll(fd, reinterpret_cast<const char *>(rowids.data()), rowids.size() * sizeof(qint64),
                    at(layout.rowids), m_stop) &&
           writeAll(fd, reinterpret_cast<const char *>(table.data()), table.size() * 16, off_t(layout.table)) &&
           writeAll(fd, head.data().constData(), std::size_t(head.data().size()), 0, m_stop) && file.commit();
}

} // namespace orv
