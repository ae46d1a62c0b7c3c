// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessFile.h"

#include "storage/Sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>


#include <filesystem>
#include <sys/stat.h>

namespace orv::access {

namespace {

std::optional<Source> statNow(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    Source s;
    // Absolute, but with links left unresolved; findCopy compares canonical paths as well.
    s.path = QFileInfo(path).absoluteFilePath();
    s.size = qint64(st.st_size);
    // Whole nanoseconds: 5 s and 7 ns give 5000000007. The seconds are widened to 64 bits before
    // they are multiplied.
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // sha256 stays empty, so comparing two such results, as convertHere does, compares path, size
    // and time only.
    return s;
}

} // namespace

std::optional<Source> statOf(const QString &path) { return statNow(path); }

QString damaged(const QString &what)
{
    return QCoreApplication::translate("AccessFile", "The file is damaged: %1").arg(what);
}

std::optional<QString> makeFolder(const QString &folder)
{
    std::error_code error;
    // With an error_code this overload reports a failed call there instead of throwing, and a
    // folder that already exists is no error.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error) {
        return QCoreApplication::translate("AccessFile", "The folder %1 cannot be made: %2.")
            .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(error.message()));
    }
    return std::nullopt;
}

std::optional<Source> recordedSource(const QString &copyPath)
{
    try {
        sql::Database db(copyPath, sql::Database::Mode::ReadOnly);
        sql::Statement get(db, "SELECT path, size, mtime_ns, sha256 FROM orvSource");
        if (!get.step()) {
            return std::nullopt;
        }
        Source s;
        s.path = get.string(0);
        s.size = get.integer(1);
        s.mtimeNs = get.integer(2);
        s.sha256 = get.string(3).toLatin1();
        return s;
    } catch (const sql::Error &) {
        // A book without the orvSource table ends here, and is answered like one whose table has
        // no row.
        return std::nullopt;
    }
}

} // namespace orv::access
