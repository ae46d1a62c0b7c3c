// SPDX-License-Identifier: GPL-3.0-or-later
// The cache folder's entries of one table: where they are, their new stamp after our own write,
// and the tidy that keeps the folder in bounds.

#include "SnapshotCache.h"

#include "EntryFile.h"
#include "EntryRecord.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

using namespace kept;

// Names the entries of one table of one book, moves them to a new stamp and trims the folder they
// share. Every entry's file name starts with a key made from the book's path and the table,
// followed by a dot and its kind; restamp finds files by that name, and tidy takes it apart again.
// restamp touches this table's entries alone, while tidy goes through the whole folder, whichever
// book an entry belongs to.
SnapshotCache::SnapshotCache(QString folder, const QString &bookPath, const QString &table)
    : m_folder(std::move(folder)), m_bookPath(QFileInfo(bookPath).absoluteFilePath()), m_table(table)
{
    // SHA-1 in hex is always 40 characters, a length tidy relies on to recognise an entry. The
    // path is made absolute first, so a relative and an absolute path to one book give the same
    // key.
    m_key = QString::fromLatin1(
        QCryptographicHash::hash((m_bookPath + u'\n' + m_table).toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString SnapshotCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u"/orv";
}

QString SnapshotCache::entryPath(const QString &kind) const
{
    return m_folder + u'/' + m_key + u'.' + kind;
}

// Case is dropped, so "Name" and "NAME" share one file, and hashing lets a column with any
// characters in its name have one. openText compares the full column name kept in the header, so a
// shared file is not taken for the wrong column.
QString SnapshotCache::textKind(const QString &column)
{
    return u"text-" +
           QString::fromLatin1(
               QCryptographicHash::hash(column.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}
// Looks at names only and opens nothing, so a true answer does not promise that a read will
// succeed. lstat does not follow links: a symbolic link does not count as an entry.
bool SnapshotCache::holdsEntries(const QString &column) const
{
    const auto there = [](const QString &path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
    };
    return enabled() && there(entryPath(u"rows"_qs)) && there(entryPath(textKind(column)));
}

void SnapshotCache::restamp(const BookStamp &was, const BookStamp &now, bool rows, const QStringList &texts) const
{
    if (!enabled()) {
        return;
    }
    const auto restampEntry = [&](const QString &path, const char(&magic)[8]) {
        const EntryFile file(path, O_RDWR);
        if (!file) {
            return;
        }
        // A file shorter than this buffer gives fewer bytes, and a failed read gives -1, which
        // becomes an empty reader.
        char header[kTextHeaderBytes];
        const ssize_t n = ::pread(file.fd(), header, sizeof header, 0);
        Reader in(header, n > 0 ? std::size_t(n) : 0);
        // The checksum covers none of the fixed part: it stays as it was. A stamp torn by a
        // crash only leaves an entry that serves nothing.
        if (const std::optional<std::uint64_t> checksum = in.head(magic, m_bookPath, m_table, was)) {
            // Only an entry that carried the old stamp gets here; one of any other state keeps its
            // own stamp and goes on serving nothing. m_stop is not passed, so a stop request does
            // not interrupt the rewrite.
            Writer out;
            out.head(magic, *checksum, m_bookPath, m_table, now);
            writeAll(file.fd(), out.data().constData(), std::size_t(out.data().size()), 0);
        }
    };
    if (rows) {
        restampEntry(entryPath(u"rows"_qs), kRowsMagic);
    }
    for (const QString &column : texts) {
        restampEntry(entryPath(textKind(column)), kTextMagic);
    }
}

void SnapshotCache::tidy(std::int64_t minimumBytes) const
{
    if (!enabled()) {
        return;
    }
    const QByteArray folder = QFile::encodeName(m_folder);
    DIR *dir = ::opendir(folder.constData());
    if (!dir) {
        return;
    }
    struct Entry {
        QByteArray name;
        QByteArray key;
        std::int64_t bytes = 0;
        timespec used{};
    };
    std::vector<Entry> entries;
    // The stat and unlink calls go through this descriptor, which belongs to dir, so closedir has
    // to stay after the last removal.
    const int at = ::dirfd(dir);
    const uid_t me = ::geteuid();
    const auto remove = [at](const QByteArray &name) { ::unlinkat(at, name.constData(), 0); };
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        struct stat st {};
        // Passes over directories, links and other users' files, which are neither counted nor
        // removed.
        if (::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me) {
            continue;
        }
        // A new entry's file left by a program that ended before it was complete.
        const qsizetype isNew = name.indexOf(".new-");
        if (isNew >= 0) {
            // The process id follows the five characters of the mark: "a.new-1234-x" gives 1234.
            // Text that is no number gives 0, which must not reach kill, where it means the whole
            // process group. Signal 0 only asks whether the process exists, and ESRCH alone says
            // it does not; EPERM means it runs under another user.
            const pid_t pid = pid_t(name.mid(isNew + 5).split('-').value(0).toLong());
            if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) {
                remove(name);
            }
            continue;
        }
        const qsizetype dot = name.indexOf('.');
        const QByteArray kind = name.mid(dot + 1);
        if (dot != 40 || (kind != "rows" && !kind.startsWith("text-"))) {
            continue; // not a name this program gives
        }
        // The book's path is in the fixed part; an entry of another format serves nothing.
        char head[kTextHeaderBytes];
        const EntryFile file(m_folder + u'/' + QFile::decodeName(name), O_RDONLY);
        const ssize_t n = file ? ::pread(file.fd(), head, sizeof head, 0) : -1;
        Reader in(head, n > 0 ? std::size_t(n) : 0);
        char magic[8] = {};
        in.bytes(magic, 8);
        // Reads past the checksum to reach the path; the content is not verified here.
        in.value<std::uint64_t>();
        const QString book = in.text();
        const bool known = std::memcmp(magic, kind == "rows" ? kRowsMagic : kTextMagic, 8) == 0;
        if (!in.ok() || !known || !QFileInfo::exists(book)) {
            remove(name);
            continue;
        }
        // Counts the blocks on the disk, not the file's length: a one-byte file occupying eight
        // blocks counts as 4096.
        entries.push_back({name, name.left(dot), std::int64_t(st.st_blocks) * 512, st.st_mtim});
    }
    std::map<QByteArray, std::int64_t> perBook;
    std::int64_t total = 0;
    for (const Entry &e : entries) {
        // The key covers path and table together, so each sum is that of one table's entries.
        perBook[e.key] += e.bytes;
        total += e.bytes;
    }
    std::int64_t largest = 0;
    for (const auto &[key, bytes] : perBook) {
        largest = std::max(largest, bytes);
    }
    // Room for twice the largest sum: with a minimum of 256 MiB, a largest of 200 MiB gives 400
    // MiB, and one of 100 MiB leaves 256 MiB.
    const std::int64_t bound = std::max(minimumBytes, 2 * largest);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::pair(a.used.tv_sec, a.used.tv_nsec) < std::pair(b.used.tv_sec, b.used.tv_nsec);
    });
    // Oldest first, until the rest fits: with a bound of 400, a total of 450 and oldest entries of
    // 30 and 40, both go and 380 remain.
    for (const Entry &e : entries) {
        if (total <= bound) {
            break;
        }
        remove(e.name);
        total -= e.bytes;
    }
    ::closedir(dir);
}

} // namespace orv
