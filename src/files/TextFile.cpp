// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orv {

namespace {

// The result is a temporary, so each caller takes constData() within the same system call
// expression; a pointer kept longer would dangle.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Works on the text alone: "/x/a.txt" gives "/x", "/a.txt" gives "/" and "a.txt" gives ".".
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? u"."_qs : slash == 0 ? u"/"_qs : path.left(slash);
}

// The file a link at path stands for, so that replacing it keeps the link; path itself when it is
// no link. Nothing, with the reason, for a link that is not to be followed.
std::optional<QString> resolved(const QString &path, QString *reason)
{
    QString at = path;
    // Each round follows one link, so every link of a chain is put to MayFollowLink(). The limit
    // ends a loop of links, which comes out as ELOOP.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat link {};
        // A path with nothing at it also ends here and is its own target, which lets a new file be
        // made.
        if (::lstat(encoded(at).constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            return at;
        }
        const QString folder = folderOf(at);
        struct stat dir {};
        if (::stat(encoded(folder).constData(), &dir) != 0 ||
            !MayFollowLink(link.st_uid, ::geteuid(), dir.st_mode, dir.st_uid)) {
            *reason = QCoreApplication::translate("TextFile", "it is a link owned by another user.");
            return std::nullopt;
        }
        QByteArray to(4096, '\0');
        const ssize_t n = ::readlink(encoded(at).constData(), to.data(), size_t(to.size()));
        // readlink() cuts a long target without an error, so a full buffer is taken as too long
        // rather than followed to a wrong path.
        if (n <= 0 || n >= to.size()) {
            *reason = qt_error_string(n < 0 ? errno : ENAMETOOLONG);
            return std::nullopt;
        }
        to.resize(n);
        // A relative target counts from the link's own folder: /x/a.ini pointing to conf/a.ini
        // becomes /x/conf/a.ini.
        const QString next = to.startsWith('/') ? QFile::decodeName(to) : folder + u'/' + QFile::decodeName(to);
        struct stat there {};
        // Tested here because the next round would take the missing name for a new file and have
        // it made at the link's far end.
        if (::lstat(encoded(next).constData(), &there) != 0 && errno == ENOENT) {
            *reason = QCoreApplication::translate("TextFile", "it is a link to a file that does not exist.");
            return std::nullopt;
        }
        at = next;
    }
    *reason = qt_error_string(ELOOP);
    return std::nullopt;
}

// Makes the rename itself durable. A folder that cannot be flushed leaves the new file in place
// and whole; only a crash in the next moments could bring the old one back.
void syncFolderOf(const QString &path)
{
    const int fd = ::open(encoded(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Flushes and closes fd, the file written, and renames it over path; removes it on failure.
bool putInPlace(int fd, const QString &written, const QString &path, int *error)
{
    struct stat old {};
    bool ok = true;
    // stat() follows links, so a link to a folder is refused too; rename() alone would replace
    // that link.
    if (::stat(encoded(path).constData(), &old) == 0 && S_ISDIR(old.st_mode)) {
        *error = EISDIR;
        ok = false;
    }
    // Must come before the rename: otherwise a crash could leave the new name on a file whose
    // content never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        *error = errno;
        ok = false;
    }
    // close() stands first in the condition so that it runs even after a failure, while the first
    // error is the one kept.
    if (::close(fd) != 0 && ok) {
        *error = errno;
        ok = false;
    }
    if (ok && ::rename(encoded(written).constData(), encoded(path).constData()) != 0) {
        *error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(encoded(written).constData());
        return false;
    }
    syncFolderOf(path);
    return true;
}

// write() may take only part of the bytes, so the loop moves on by what was taken and retries when
// a signal interrupts it.
bool writeAll(int fd, const QByteArray &bytes, int *error)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            *error = errno;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

bool MayFollowLink(uid_t linkOwner, uid_t follower, mode_t folderMode, uid_t folderOwner)
{
    // A folder such as /tmp with mode 1777 has both bits. There user 1000 may not follow a link of
    // user 1001 when root owns the folder; in a folder with mode 0755 the link's owner does not
    // matter.
    const bool shared = (folderMode & S_ISVTX) && (folderMode & S_IWOTH);
    return !shared || linkOwner == follower || linkOwner == 0 || linkOwner == folderOwner;
}

FileBeside::FileBeside(const QString &path, std::optional<mode_t> mode) : m_path(path)
{
    struct stat old {};
    if (!mode && ::stat(encoded(path).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        // The old file's permission bits carry over, with set-user-ID, set-group-ID and sticky,
        // since the rename puts a different file in its place.
        mode = old.st_mode & 07777;
    }
    // The same folder as path, because rename() cannot cross file systems.
    const QString folder = folderOf(path);
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // The process in the name lets a later run tell a file left by one that ended from one in use.
    const QString stem = folder + u"/.new-" + QString::number(::getpid()) + u'-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate =
            stem + QString::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 36) + u'-' + name;
        // O_EXCL makes open() fail on a name already taken, even by a link, so an existing file is
        // never opened; the loop then tries another random name.
        m_fd = ::open(encoded(candidate).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
        if (m_fd >= 0) {
            // open() takes the umask off the mode, so a wanted 0664 under umask 022 starts as 0644
            // and is set right here. Without a mode the umask's result stands.
            if (mode) {
                ::fchmod(m_fd, *mode);
            }
            m_name = candidate;
            return;
        }
        // Another name would not help against an error such as EACCES, so only a taken name is
        // retried.
        if (errno != EEXIST) {
            m_error = errno;
            return;
        }
    }
    m_error = EEXIST;
}

FileBeside::~FileBeside()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(encoded(m_name).constData());
    }
}

bool FileBeside::commit()
{
    if (m_fd < 0) {
        return false;
    }
    // putInPlace() closes the descriptor and removes the file on failure, so m_fd is given up
    // first and the destructor does neither again.
    return putInPlace(std::exchange(m_fd, -1), m_name, m_path, &m_error);
}

// With m_fd at -1 the destructor no longer removes the file, which is the caller's from here on.
// The name is empty if no file was made.
QString FileBeside::release()
{
    if (m_fd >= 0) {
        ::close(std::exchange(m_fd, -1));
    }
    return m_name;
}

bool WriteFileWhole(const QString &path, const QByteArray &bytes, QString *errorText)
{
    QString reason;
    const std::optional<QString> target = resolved(path, &reason);
    int error = 0;
    if (target) {
        // If writing fails, the destructor removes the partial file at the end of this block.
        FileBeside file(*target);
        if (file.fd() >= 0 && writeAll(file.fd(), bytes, &error) && file.commit()) {
            return true;
        }
        // error is set only by writeAll(); at 0, the failure was in making the file or in
        // commit(), and file.error() holds it.
        reason = qt_error_string(error ? error : file.error());
    }
    if (errorText) {
        *errorText = reason;
    }
    return false;
}

bool WriteTextFile(const QString &path, const QString &text, QString *errorText)
{
    return WriteFileWhole(path, text.toUtf8(), errorText);
}

QString NewFileBeside(const QString &path, QString *errorText)
{
    QString reason;
    // The link is followed first so that the new file lies in the real target's folder, where
    // ReplaceWithFile() can rename it.
    if (const std::optional<QString> target = resolved(path, &reason)) {
        FileBeside file(*target);
        if (file.fd() >= 0) {
            return file.release();
        }
        reason = qt_error_string(file.error());
    }
    if (errorText) {
        *errorText = reason;
    }
    return QString();
}

// The file at written is used up either way: renamed on success, removed on failure, also when the
// link at path is refused. It must be on the same file system as path's target for the rename to
// work.
bool ReplaceWithFile(const QString &written, const QString &path, QString *errorText)
{
    QString reason;
    if (const std::optional<QString> target = resolved(path, &reason)) {
        int error = 0;
        // Another writer filled this file, but fsync() on a new descriptor still flushes its data.
        const int fd = ::open(encoded(written).constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0 && putInPlace(fd, written, *target, &error)) {
            return true;
        }
        reason = qt_error_string(fd < 0 ? errno : error);
    }
    ::unlink(encoded(written).constData());
    if (errorText) {
        *errorText = reason;
    }
    return false;
}

QString CouldNotWriteMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("TextFile", "The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace orv
