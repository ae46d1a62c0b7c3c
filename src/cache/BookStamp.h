// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state of a SQLite file as far as a kept entry must match it.

#include <QString>

#include <cstdint>
#include <optional>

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

} // namespace orv
