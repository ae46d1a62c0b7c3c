// SPDX-License-Identifier: GPL-3.0-or-later
// The rows entry: the rowids and the numeric columns of a table, kept and read back.

#include "SnapshotCache.h"

#include "EntryFile.h"
#include "EntryRecord.h"
#include "files/TextFile.h"
#include "textsearch/WorkThreads.h"

#include <QDir>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <fcntl.h>

namespace orv {

using namespace kept;

// Keeps a table's rowids and numeric columns in one file and reads them back only when stamp,
// columns and checksum all match. writeRows lays down a header, the rowids, then for each column a
// flag with its values and null flags, hashing on the way. readRows copies the file to memory,
// checks it and walks the same layout in the same order, so a change to one needs the same change
// in the other. Without a cache folder neither touches the disk.
std::optional<CachedRows> SnapshotCache::readRows(const BookStamp &stamp,
                                                  const std::vector<CachedColumn> &declared) const
{
    if (!enabled()) {
        return std::nullopt;
    }
    const EntryFile file(entryPath(u"rows"_qs), O_RDONLY);
    if (!file) {
        return std::nullopt;
    }
    // A copy of its own: the file may change or be cut short while it is read.
    // Not zeroed first: a read given up then stops at once, and every byte is read over anyway.
    // Read and checked a piece to a thread: a find typed at once waits for it.
    const std::size_t size = file.size();
    const std::unique_ptr<char[]> bytes(new char[size]);
    // Rounded up, so that a rest shorter than kPiece is a piece too: kPiece + 1 bytes make two
    // pieces, the second of one byte.
    const std::size_t pieces = (size + ContentHash::kPiece - 1) / ContentHash::kPiece;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    onThreads(helpersFor(pieces), [&](int) {
        // fetch_add gives each index to one thread alone, so no two threads write the same part of
        // the buffer.
        for (std::size_t i; (i = next.fetch_add(1)) < pieces && !failed.load(std::memory_order_relaxed);) {
            const std::size_t from = i * ContentHash::kPiece;
            if (!readAll(file.fd(), bytes.get() + from, std::min(ContentHash::kPiece, size - from), off_t(from),
                         m_stop)) {
                failed = true;
            }
        }
    });
    if (failed || stopped()) {
        return std::nullopt;
    }
    Reader in(bytes.get(), size);
    const std::optional<std::uint64_t> checksum = in.head(kRowsMagic, m_bookPath, m_table, stamp);
    if (!checksum) {
        return std::nullopt;
    }
    // Pieces are counted from the end of the fixed part, not from the file's start, because
    // writeRows began its hash there.
    const std::size_t content = size - in.at();
    std::vector<std::uint64_t> hashes((content + ContentHash::kPiece - 1) / ContentHash::kPiece);
    next = 0;
    onThreads(helpersFor(hashes.size()), [&](int) {
        for (std::size_t i; (i = next.fetch_add(1)) < hashes.size() && !stopped();) {
            const std::size_t from = i * ContentHash::kPiece;
            hashes[i] = PieceHash::of(bytes.get() + in.at() + from, std::min(ContentHash::kPiece, content - from));
        }
    });
    if (stopped() || ContentHash::ofPieces(hashes) != *checksum) {
        return std::nullopt;
    }
    const auto count = in.value<std::uint64_t>();
    const auto columns = in.value<std::uint32_t>();
    // Held to the declared number before the loop, which indexes declared by the same i.
    if (!in.ok() || columns != declared.size()) {
        return std::nullopt;
    }
    CachedRows rows;
    for (std::uint32_t i = 0; i < columns; ++i) {
        CachedColumn c;
        c.name = in.text();
        c.declaredType = in.value<std::int32_t>();
        c.effectiveType = in.value<std::int32_t>();
        // The effective type is not compared: it tells how the column was read, and goes back to
        // the caller.
        if (!in.ok() || c.name != declared[i].name || c.declaredType != declared[i].declaredType) {
            return std::nullopt;
        }
        rows.columns.push_back(std::move(c));
    }
    in.align();
    in.array(rows.rowids, count);
    for (CachedColumn &c : rows.columns) {
        const bool numeric = in.value<std::uint32_t>() != 0;
        if (stopped()) {
            return std::nullopt;
        }
        if (numeric) {
            in.array(c.values, count);
            in.array(c.nulls, count);
            in.align();
        }
    }
    // Bytes left over mean another layout than the one just walked, so the entry is refused even
    // when every read succeeded.
    if (!in.ok() || in.at() != size) {
        return std::nullopt;
    }
    file.markUsed();
    return rows;
}

// Writes the arrays first, past room left for the header, and the header last, since its checksum
// is known only once everything has been hashed. rowids and each array given must hold count rows.
bool SnapshotCache::writeRows(const BookStamp &stamp, const qint64 *rowids, std::size_t count,
                              const std::vector<ColumnToKeep> &columns) const
{
    if (!enabled()) {
        return false;
    }
    Writer head;
    head.head(kRowsMagic, 0, m_bookPath, m_table, stamp);
    // Where the fixed part ends and the hashed content begins. The stamp lies before this point,
    // which lets restamp change it without hashing the arrays again.
    const std::size_t fixed = std::size_t(head.data().size());
    head.value(std::uint64_t(count));
    head.value(std::uint32_t(columns.size()));
    for (const ColumnToKeep &c : columns) {
        head.text(c.name);
        head.value(std::int32_t(c.declaredType));
        head.value(std::int32_t(c.effectiveType));
    }
    head.pad();
    // Only this user's, and named as an entry only once complete and on the disk.
    if (!QDir().mkpath(m_folder)) {
        return false;
    }
    FileBeside file(entryPath(u"rows"_qs), 0600);
    const int fd = file.fd();
    if (fd < 0) {
        return false;
    }
    // Straight from the cursor's own arrays: no copy of them is made.
    ContentHash hash;
    // The counts and column descriptions come first in the content, so they are hashed before any
    // array.
    hash.add(head.data().constData() + fixed, std::size_t(head.data().size()) - fixed);
    off_t at = off_t(head.data().size());
    // Hashes and writes the same bytes and moves the offset on, so that the hash follows file
    // order.
    const auto put = [this, fd, &at, &hash](const void *p, std::size_t n) {
        hash.add(p, n);
        const bool ok = writeAll(fd, static_cast<const char *>(p), n, at, m_stop);
        at += off_t(n);
        return ok;
    };
    const auto padded = [&put, &at] {
        static const char zeros[8] = {};
        return put(zeros, alignedUp(std::size_t(at)) - std::size_t(at));
    };
    bool ok = put(rowids, count * sizeof(qint64));
    for (const ColumnToKeep &c : columns) {
        // Both arrays are needed for a numeric column. Otherwise the flag 0 stands alone and the
        // column reads back without values. With five rows a numeric column takes 4 + 40 + 5 = 49
        // bytes before its padding.
        const std::uint32_t numeric = c.values && c.nulls ? 1 : 0;
        ok = ok && put(&numeric, sizeof numeric);
        if (numeric) {
            ok = ok && put(c.values, count * 8) && put(c.nulls, count) && padded();
        }
    }
    const std::uint64_t checksum = hash.value();
    // The magic fills bytes 0 to 7 and the checksum bytes 8 to 15, where head() was given 0 as a
    // placeholder.
    std::memcpy(head.data().data() + 8, &checksum, sizeof checksum);
    return ok && writeAll(fd, head.data().constData(), std::size_t(head.data().size()), 0, m_stop) &&
           file.commit();
}

} // namespace orv
