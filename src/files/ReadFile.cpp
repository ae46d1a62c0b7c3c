// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file to read that is used only when it is a regular file.

#include "ReadFile.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orv {

RegularFile::RegularFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        m_error = errno;
        return;
    }
    m_opened = true;
    if (::fstat(fd, &m_stat) != 0 || !S_ISREG(m_stat.st_mode)) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::optional<QByteArray> RegularFile::readAll(qint64 limit)
{
    if (m_fd < 0) {
        return std::nullopt;
    }
    // One byte past the limit tells a file that grew since fstat from one that fits.
    QByteArray bytes;
    qint64 size = 0;
    for (;;) {
        if (bytes.size() - size < 65536) {
            bytes.resize(std::min<qint64>(size + 65536, limit + 1));
        }
        if (size == bytes.size()) {
            return std::nullopt; // more than limit
        }
        const ssize_t n = ::read(m_fd, bytes.data() + size, size_t(bytes.size() - size));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            m_error = errno;
            return std::nullopt;
        }
        if (n == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += n;
    }
}

} // namespace orv
