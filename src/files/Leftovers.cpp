// SPDX-License-Identifier: GPL-3.0-or-later
// Removes the temporary files a writer killed half-way left behind in one of our own folders.
#include "Leftovers.h"

#include <QDir>
#include <QFile>

#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

constexpr char kJournal[] = "-journal";

// Whether a live writer holds the file's lock; a file that is gone holds none.
bool held(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

} // namespace

void HoldWhileWriting(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

void RemoveLeftovers(const QString &folder, const QRegularExpression &ours, std::chrono::seconds quiet)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ours.match(name).hasMatch()) {
            continue;
        }
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            std::time(nullptr) - st.st_mtim.tv_sec < quiet.count()) {
            continue;
        }
        const QByteArray lockOn = path.endsWith(kJournal) ? path.chopped(int(sizeof kJournal) - 1) : path;
        if (!held(lockOn)) {
            ::unlink(path.constData());
        }
    }
}

} // namespace orv
