// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookStamp.h"

#include <QFile>

#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace orv {

namespace {

// SQLite's header keeps its integers most significant byte first, so the bytes 0, 0, 1, 2 give 258
// whatever the machine's byte order.
std::uint32_t bigEndian32(const unsigned char *p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

std::optional<BookStamp> readStamp(sqlite3 *db, const QString &path)
{
    sqlite3_file *file = nullptr;
    // The header is read through SQLite's own handle: opening and closing the file separately
    // would drop the POSIX locks this process holds on it.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods) {
        return std::nullopt;
    }
    unsigned char header[100];
    // Sixteen bytes are compared, the literal's closing zero included, as the header has it too.
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK ||
        std::memcmp(header, "SQLite format 3", 16) != 0) {
        return std::nullopt;
    }
    if (header[18] != 1 || header[19] != 1) {
        return std::nullopt; // write-ahead log: commits do not reach the header
    }
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    // The header came from the open file but stat went by path. Asking after stat whether the file
    // has moved keeps the stamp from mixing two files.
    int moved = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved) {
        return std::nullopt;
    }
    BookStamp s;
    s.device = std::uint64_t(st.st_dev);
    s.inode = std::uint64_t(st.st_ino);
    s.size = std::int64_t(st.st_size);
    s.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = std::int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.changeCounter = bigEndian32(header + 24);
    s.pageCount = bigEndian32(header + 28);
    s.schemaCookie = bigEndian32(header + 40);
    s.validFor = bigEndian32(header + 92);
    return s;
}

} // namespace orv
