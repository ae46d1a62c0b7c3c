// SPDX-License-Identifier: GPL-3.0-or-later
// Whole reads and writes of a kept entry's file, a piece at a time.

#include "EntryFile.h"

#include <algorithm>
#include <cerrno>

namespace orv::kept {

// In pieces, so that a write given up (stop set) ends soon.
bool writeAll(int fd, const char *p, std::size_t n, off_t at, const std::atomic<bool> *stop)
{
    constexpr std::size_t kPiece = std::size_t(8) << 20;
    while (n > 0) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            return false;
        }
        const ssize_t w = ::pwrite(fd, p, std::min(n, kPiece), at);
        if (w < 0 && errno == EINTR) {
            continue;
        }
        if (w <= 0) {
            return false;
        }
        p += w;
        n -= std::size_t(w);
        at += w;
    }
    return true;
}

// Exactly n bytes from at; false when the file ends sooner (it may have been cut meanwhile), or
// once stop is set.
bool readAll(int fd, void *out, std::size_t n, off_t at, const std::atomic<bool> *stop)
{
    constexpr std::size_t kPiece = std::size_t(1) << 20;
    auto *p = static_cast<char *>(out);
    while (n > 0) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            return false;
        }
        const ssize_t r = ::pread(fd, p, std::min(n, kPiece), at);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r <= 0) {
            return false;
        }
        p += r;
        n -= std::size_t(r);
        at += r;
    }
    return true;
}

// Threads besides this one to share n pieces of a small entry.
int helpersFor(std::size_t n)
{
    return n > 1 ? int(std::min<std::size_t>(n, 4)) - 1 : 0;
}

} // namespace orv::kept
