// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file to read that is used only when it is a regular file: a pipe or a device at the
// path is never waited on.

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>

namespace orv {

class RegularFile {
public:
    // Opens without waiting (a pipe with no writer would block a plain open), then keeps the file
    // only when it is a regular one, and from then on reads it as usual.
    explicit RegularFile(const QString &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    // Whether something could be opened there at all, of whatever kind.
    bool opened() const { return m_opened; }
    // Whether it is open and a regular file; only then is fd() valid.
    bool isRegular() const { return m_fd >= 0; }
    // Why nothing could be opened (errno).
    int error() const { return m_error; }
    int fd() const { return m_fd; }
    const struct stat &status() const { return m_stat; }

    // The whole file, or nothing when it holds more than limit bytes or a read fails.
    std::optional<QByteArray> readAll(qint64 limit);

private:
    int m_fd = -1;
    int m_error = 0;
    bool m_opened = false;
    struct stat m_stat {};
};

} // namespace orv
