// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opening a kept entry's file without trusting its name, and reading or writing it whole.

#include <QFile>
#include <QString>

#include <atomic>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace orv::kept {

// In pieces, so that a write given up (stop set) ends soon.
bool writeAll(int fd, const char *p, std::size_t n, off_t at, const std::atomic<bool> *stop = nullptr);
// Exactly n bytes from at; false when the file ends sooner (it may have been cut meanwhile), or
// once stop is set.
bool readAll(int fd, void *out, std::size_t n, off_t at, const std::atomic<bool> *stop = nullptr);
// Threads besides this one to share n pieces of a small entry.
int helpersFor(std::size_t n);

// An entry's file for reading (or writing), or none. Nothing in the folder is trusted to be what
// its name says: a link is not followed, a pipe or device not waited on, and only a regular file
// of this user's is used.
class EntryFile {
public:
    EntryFile(const QString &path, int access)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0) {
            return;
        }
        if (::fstat(m_fd, &m_stat) != 0 || !S_ISREG(m_stat.st_mode) || m_stat.st_uid != ::geteuid() ||
            m_stat.st_size <= 0) {
            ::close(std::exchange(m_fd, -1));
        }
    }
    ~EntryFile()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    EntryFile(const EntryFile &) = delete;
    EntryFile &operator=(const EntryFile &) = delete;
    explicit operator bool() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    std::size_t size() const { return std::size_t(m_stat.st_size); }
    // The file's time says when it was last used: the least recently used go first.
    void markUsed() const
    {
        const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        ::futimens(m_fd, times);
    }

private:
    int m_fd = -1;
    struct stat m_stat {};
};

} // namespace orv::kept
