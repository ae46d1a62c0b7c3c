#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

QString systemReason(int error)
{
    return qt_error_string(error);
}

// The file a link at path stands for, so that replacing it keeps the link.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty()) {
            return target;
        }
    }
    return path;
}

// Opens a new file of a fresh name beside path, mode 0666 less the umask (or the old file's mode).
int createBeside(const QString &path, QString *name, int *error)
{
    const QFileInfo target(path);
    struct stat old = {};
    const bool hasOld = ::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Hidden, and ending as the file it stands in for does (a printer picks its format by it).
        const QString candidate = target.absolutePath() + u"/.~" +
                                  QString::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 36) +
                                  u'-' + target.fileName();
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (hasOld) {
                ::fchmod(fd, old.st_mode & 07777);
            }
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            *error = errno;
            return -1;
        }
    }
    *error = EEXIST;
    return -1;
}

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

// Makes the rename itself durable. A folder that cannot be flushed leaves the new file in place
// and whole; only a crash in the next moments could bring the old one back.
void syncFolderOf(const QString &path)
{
    const int fd =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool putInPlace(int fd, const QString &written, const QString &path, int *error)
{
    bool ok = ::fsync(fd) == 0;
    if (!ok) {
        *error = errno;
    }
    if (::close(fd) != 0 && ok) {
        *error = errno;
        ok = false;
    }
    if (ok && ::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(QFile::encodeName(written).constData());
        return false;
    }
    syncFolderOf(path);
    return true;
}

} // namespace

bool WriteFileWhole(const QString &path, const QByteArray &bytes, QString *errorText)
{
    const QString target = resolved(path);
    if (QFileInfo(target).isDir()) {
        if (errorText) {
            *errorText = systemReason(EISDIR);
        }
        return false;
    }
    QString written;
    int error = 0;
    const int fd = createBeside(target, &written, &error);
    if (fd < 0) {
        if (errorText) {
            *errorText = systemReason(error);
        }
        return false;
    }
    if (!writeAll(fd, bytes, &error)) {
        ::close(fd);
        ::unlink(QFile::encodeName(written).constData());
        if (errorText) {
            *errorText = systemReason(error);
        }
        return false;
    }
    if (!putInPlace(fd, written, target, &error)) {
        if (errorText) {
            *errorText = systemReason(error);
        }
        return false;
    }
    return true;
}

bool WriteTextFile(const QString &path, const QString &text, QString *errorText)
{
    return WriteFileWhole(path, text.toUtf8(), errorText);
}

QString NewFileBeside(const QString &path, QString *errorText)
{
    QString written;
    int error = 0;
    const int fd = createBeside(resolved(path), &written, &error);
    if (fd < 0) {
        if (errorText) {
            *errorText = systemReason(error);
        }
        return QString();
    }
    ::close(fd);
    return written;
}

bool ReplaceWithFile(const QString &written, const QString &path, QString *errorText)
{
    const QString target = resolved(path);
    int error = 0;
    const int fd = ::open(QFile::encodeName(written).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        ::unlink(QFile::encodeName(written).constData());
    } else if (QFileInfo(target).isDir()) {
        ::close(fd);
        ::unlink(QFile::encodeName(written).constData());
        error = EISDIR;
    } else if (putInPlace(fd, written, target, &error)) {
        return true;
    }
    if (errorText) {
        *errorText = systemReason(error);
    }
    return false;
}

QString CouldNotWriteMessage(const QString &path, const QString &reason)
{
    return u"The file " + QDir::toNativeSeparators(path) + u" could not be written: " + reason;
}

} // namespace orv
