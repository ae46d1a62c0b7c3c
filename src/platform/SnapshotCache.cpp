/*
 * Keeps the rows and the column texts of a book's table as files in a cache folder, and takes them
 * up again while the book's stamp is unchanged. An entry starts with a head (magic, boot, book,
 * table, stamp) that a reader compares before anything else; a mismatch or a wrong length means no
 * entry, not an error. New entries are filled in a NewFile and get their final name by a rename,
 * so a reader finds the former entry or the complete new one. Row arrays are copied in and out,
 * while a text is written and searched in place through a TextRegion. For a text the order is
 * newTextRegion(), filling the region, then publishText().
 */
#include "SnapshotCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// SQLite stores the numbers of its header big-endian; the shifts give the same result on any host:
// bytes 0, 0, 1, 2 make 258.
std::uint32_t bigEndian32(const unsigned char *p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Rounds up to a multiple of 8: 13 becomes 16, and 16 stays 16.
std::size_t alignedUp(std::size_t n)
{
    return (n + 7) & ~std::size_t(7);
}

// Entries made before the machine last started are not trusted: a crash of the system may have
// kept an entry's name and header but not all of its text.
const QByteArray &bootId()
{
    // Read once per process. When it cannot be read the id is empty, and the SnapshotCache
    // constructor then clears its folder.
    static const QByteArray id = [] {
        QFile f(u"/proc/sys/kernel/random/boot_id"_qs);
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }();
    return id;
}

// The two kinds differ in their magic, so neither is read as the other. A change to the layout of
// an entry needs a new magic, or entries kept since the same boot would be read by the wrong
// layout.
constexpr char kRowsMagic[8] = {'O', 'R', 'V', 'R', 'O', 'W', 'S', '1'};
constexpr char kTextMagic[8] = {'O', 'R', 'V', 'T', 'E', 'X', 'T', '1'};

// Builds and reads the fixed part of an entry: magic, boot, book, stamp, then kind-specific fields.
class Writer {
public:
    void bytes(const void *p, std::size_t n) { m_out.append(static_cast<const char *>(p), qsizetype(n)); }
    // Copies the bytes as they lie in memory, so T must be trivially copyable, and Reader::value()
    // must ask for the same type.
    template <typename T> void value(const T &v) { bytes(&v, sizeof v); }
    // The length in front counts UTF-8 bytes, not QChars: a single "é" is stored with length 2.
    void text(const QString &s)
    {
        const QByteArray utf8 = s.toUtf8();
        value(std::uint32_t(utf8.size()));
        m_out.append(utf8);
    }
    // Reader::head() reads these fields in this order, so the two change together. The stamp has a
    // fixed size: heads of the same book and table are equally long whatever the stamp, which lets
    // restamp() overwrite one in place.
    void head(const char (&magic)[8], const QString &book, const QString &table, const BookStamp &stamp)
    {
        bytes(magic, 8);
        text(QString::fromLatin1(bootId()));
        text(book);
        text(table);
        value(stamp);
    }
    void pad()
    {
        m_out.append(QByteArray(qsizetype(alignedUp(std::size_t(m_out.size())) - std::size_t(m_out.size())), '\0'));
    }
    QByteArray &data() { return m_out; }

private:
    QByteArray m_out;
};

// Reads an entry front to back within its bounds. A failure sticks: ok() stays false from then on,
// so a caller may read several values and ask once, but must not use them before asking.
class Reader {
public:
    Reader(const char *p, std::size_t n) : m_p(p), m_n(n) {}
    bool bytes(void *out, std::size_t n)
    {
        // m_at never passes m_n, so the subtraction cannot wrap, as m_at + n could with a huge n
        // from a damaged file.
        if (n > m_n - m_at) {
            m_ok = false;
            return false;
        }
        if (n == 0) {
            return true; // out may be the data of an empty vector
        }
        std::memcpy(out, m_p + m_at, n);
        m_at += n;
        return true;
    }
    template <typename T> T value()
    {
        T v{};
        bytes(&v, sizeof v);
        return v;
    }
    QString text()
    {
        const auto n = value<std::uint32_t>();
        if (!m_ok || n > m_n - m_at) {
            m_ok = false;
            return QString();
        }
        const QString s = QString::fromUtf8(m_p + m_at, qsizetype(n));
        m_at += n;
        return s;
    }
    bool head(const char (&magic)[8], const QString &book, const QString &table, const BookStamp &stamp)
    {
        char m[8];
        // A text() that fails returns an empty string, which would equal an empty name; m_ok at
        // the end settles that case.
        return bytes(m, 8) && std::memcmp(m, magic, 8) == 0 && text() == QString::fromLatin1(bootId()) &&
               text() == book && text() == table && value<BookStamp>() == stamp && m_ok;
    }
    // Held at the end of the data, which keeps m_n - m_at from wrapping in later reads.
    void align() { m_at = std::min(m_n, alignedUp(m_at)); }
    template <typename T> bool array(std::vector<T> &out, std::size_t count)
    {
        // The count comes from the file, so it is checked before resize() takes memory for it, and
        // by division, because count * sizeof(T) could wrap. With 100 bytes left, 12 elements of 8
        // bytes pass and 13 do not.
        if (count > (m_n - m_at) / sizeof(T)) {
            m_ok = false;
            return false;
        }
        out.resize(count);
        return bytes(out.data(), count * sizeof(T));
    }
    bool ok() const { return m_ok; }
    std::size_t at() const { return m_at; }

private:
    const char *m_p;
    std::size_t m_n;
    std::size_t m_at = 0;
    bool m_ok = true;
};

bool writeAll(int fd, const char *p, std::size_t n, off_t at)
{
    // pwrite may take only part of the data or be interrupted by a signal; the loop goes on from
    // where it stopped. A result of 0 counts as failure, or the loop might not end.
    while (n > 0) {
        const ssize_t w = ::pwrite(fd, p, n, at);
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

} // namespace

NewFile NewFile::in(const QString &folder)
{
    NewFile f;
    if (!QDir().mkpath(folder)) {
        return f;
    }
    // An unnamed file disappears with its last descriptor, so a run killed halfway leaves nothing
    // in the folder.
    f.fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (f.fd >= 0) {
        return f;
    }
    // Some file systems take no unnamed files: a named one then, removed again unless published.
    static std::atomic<int> serial{0};
    f.temporary =
        QFile::encodeName(folder) + "/.new-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(serial++);
    // O_EXCL makes the open fail when the name is already there, instead of writing into a file
    // that belongs to something else.
    f.fd = ::open(f.temporary.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (f.fd < 0) {
        // The destructor unlinks whatever is named here, and this name was not created by this
        // object.
        f.temporary.clear();
    }
    return f;
}

NewFile::~NewFile()
{
    if (!temporary.isEmpty()) {
        ::unlink(temporary.constData());
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

bool NewFile::publishAs(const QString &path)
{
    const QByteArray target = QFile::encodeName(path);
    if (!temporary.isEmpty()) {
        const bool renamed = ::rename(temporary.constData(), target.constData()) == 0;
        if (renamed) {
            // The file now lives under the entry's name, so the destructor has nothing left to
            // remove.
            temporary.clear();
        }
        return renamed;
    }
    // An unnamed file gets a name of its own first, then takes the entry's name at once.
    const QByteArray named = target + ".new-" + QByteArray::number(::getpid());
    ::unlink(named.constData());
    // linkat cannot replace an existing name, hence the step through a name beside the target.
    // Following the link in /proc gives a name to a file that has only a descriptor.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) != 0) {
        return false;
    }
    if (::rename(named.constData(), target.constData()) != 0) {
        ::unlink(named.constData());
        return false;
    }
    return true;
}

namespace {

// The whole of a regular file, mapped read-only; fd is kept by the region.
std::unique_ptr<TextRegion> mapEntry(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    // An empty file is turned away here because a mapping of length 0 fails.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        ::close(fd);
        return nullptr;
    }
    auto region = TextRegion::mapped(fd, std::size_t(st.st_size));
    // mapped() takes over the descriptor only when it succeeds; otherwise it is still to be closed
    // here.
    if (!region) {
        ::close(fd);
    }
    return region;
}

} // namespace

std::optional<BookStamp> readStamp(sqlite3 *db, const QString &path)
{
    // The header is read through SQLite's own file handle: closing a second descriptor of the book
    // would drop the POSIX locks this process holds on it. xRead takes no lock itself, so the
    // stamp stands for one state of the book only while the caller keeps it from changing.
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods) {
        return std::nullopt;
    }
    unsigned char header[100];
    // The 16 bytes compared include the zero byte that ends the string.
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
    // stat went by path, but the header came from the open file. If the path now leads to another
    // file, the stamp would mix the two.
    int moved = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved) {
        return std::nullopt;
    }
    // The file's times and SQLite's counters cover for each other: two commits within one tick of
    // the file clock still differ in the change counter, and a change made without SQLite shows in
    // size or times. The change time also moves when a program sets the modification time back.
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

// ---------------------------------------------------------------------------------------------

std::unique_ptr<TextRegion> TextRegion::anonymous(std::size_t capacity)
{
    std::unique_ptr<TextRegion> r(new TextRegion);
    // mmap refuses a length of 0, so even an empty text gets a page's worth.
    r->m_mapped = std::max<std::size_t>(capacity, 4096);
    void *p = ::mmap(nullptr, r->m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        // newTextRegion() has nothing to fall back on after this, so failure is thrown here, while
        // inFolder() returns nullptr.
        throw std::bad_alloc();
    }
    r->m_base = static_cast<char *>(p);
    r->m_capacity = r->m_mapped;
    return r;
}

std::unique_ptr<TextRegion> TextRegion::inFolder(const QString &folder, std::size_t capacity)
{
    NewFile file = NewFile::in(folder);
    if (file.fd < 0) {
        return nullptr;
    }
    std::unique_ptr<TextRegion> r(new TextRegion);
    // Once moved, the file belongs to m_file, which closes it and removes its temporary name if it
    // is never published. m_fd is the same number, and the destructor compares the two so as not
    // to close it twice.
    const int fd = file.fd;
    r->m_file = std::move(file);
    r->m_fd = fd;
    // The text starts behind a gap of kHeaderBytes, which publishText() fills with the head at the
    // very end.
    r->m_start = kHeaderBytes;
    r->m_mapped = kHeaderBytes + std::max<std::size_t>(capacity, 4096);
    // Room taken on the disk now: writing through a mapping into a full disk would end the program.
    if (::posix_fallocate(fd, 0, off_t(r->m_mapped)) != 0) {
        return nullptr;
    }
    void *p = ::mmap(nullptr, r->m_mapped, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED) {
        return nullptr;
    }
    r->m_base = static_cast<char *>(p);
    r->m_capacity = r->m_mapped - kHeaderBytes;
    return r;
}

std::unique_ptr<TextRegion> TextRegion::mapped(int fd, std::size_t fileSize)
{
    void *p = ::mmap(nullptr, fileSize, PROT_READ, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED) {
        return nullptr;
    }
    // From here the region owns fd; m_file stays unused, so the destructor closes m_fd itself.
    std::unique_ptr<TextRegion> r(new TextRegion);
    r->m_fd = fd;
    r->m_base = static_cast<char *>(p);
    r->m_mapped = fileSize;
    r->m_start = kHeaderBytes;
    // A rows entry is mapped this way too and may be shorter than kHeaderBytes; a plain
    // subtraction would then wrap.
    r->m_capacity = fileSize > kHeaderBytes ? fileSize - kHeaderBytes : 0;
    r->m_writable = false;
    return r;
}

void TextRegion::prefault()
{
#ifdef MADV_POPULATE_WRITE
    // One thread at a time, and none for a region mapped read-only.
    if (m_prefault.joinable() || !m_writable) {
        return;
    }
    m_stopPrefault = false;
    // base and length are copies, so the thread must have ended before the mapping moves or goes
    // away; reserve() and the destructor call finishWriting() for that.
    m_prefault = std::thread([this, base = m_base, length = m_mapped, start = m_start] {
        // Fresh pages cost about as much as the folding itself; faulted in here they cost the
        // writer nothing, and no more than a little beyond what it writes is taken.
        pthread_setname_np(pthread_self(), "orv-prefault");
        constexpr std::size_t kStep = std::size_t(2) << 20;
        constexpr std::size_t kAhead = std::size_t(24) << 20;
        std::size_t at = 0;
        while (at < length && !m_stopPrefault.load(std::memory_order_relaxed)) {
            // With start at 0 and nothing written, the thread takes 12 steps of 2 MiB, then waits
            // at 24 MiB until m_written grows.
            if (at >= start + m_written.load(std::memory_order_relaxed) + kAhead) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                continue;
            }
            // Populating leaves the contents of the pages alone, so it can run beside the writer.
            if (::madvise(base + at, std::min(kStep, length - at), MADV_POPULATE_WRITE) != 0) {
                break; // an older system: the writer faults its pages in itself
            }
            at += kStep;
        }
    });
#endif
}

void TextRegion::finishWriting()
{
    // Does nothing when no thread runs. After the join prefault() may start a new one; reserve()
    // does not do so by itself.
    if (m_prefault.joinable()) {
        m_stopPrefault = true;
        m_prefault.join();
    }
}

TextRegion::~TextRegion()
{
    // The thread must not touch the pages once they are unmapped.
    finishWriting();
    if (m_base) {
        ::munmap(m_base, m_mapped);
    }
    if (m_fd >= 0 && m_file.fd != m_fd) {
        ::close(m_fd);
    }
}

// Makes room for need bytes of text. Success may move the mapping, so pointers taken into it
// before are no longer valid; on failure the former mapping and its text stay usable.
bool TextRegion::reserve(std::size_t need)
{
    if (need <= m_capacity) {
        return true;
    }
    if (!m_writable) {
        return false;
    }
    finishWriting(); // the mapping may move
    // Grows by at least half, so that many small requests do not each remap: a capacity of 4096
    // asked for 5000 becomes 6144.
    const std::size_t grown = m_start + std::max(need, m_capacity + m_capacity / 2);
    // The file grows before the mapping does, because touching a mapped page beyond the end of the
    // file ends the program with SIGBUS.
    if (m_fd >= 0 && ::posix_fallocate(m_fd, 0, off_t(grown)) != 0) {
        return false;
    }
    void *p = ::mremap(m_base, m_mapped, grown, MREMAP_MAYMOVE);
    if (p == MAP_FAILED) {
        return false;
    }
    m_base = static_cast<char *>(p);
    m_mapped = grown;
    m_capacity = grown - m_start;
    return true;
}

// ---------------------------------------------------------------------------------------------

SnapshotCache::SnapshotCache(QString folder, const QString &bookPath, const QString &table)
    : m_folder(std::move(folder)), m_bookPath(QFileInfo(bookPath).absoluteFilePath()), m_table(table)
{
    if (bootId().isEmpty()) {
        m_folder.clear(); // entries could not be told from those of an earlier boot
    }
    // The path is made absolute but links in it are not followed, so a book reached by two paths
    // has two sets of entries. The hash only names the file; the head holds path and table in full
    // and decides.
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

static QString textKind(const QString &column)
{
    // The hash turns any column name into a valid file name. Spellings that differ only in case
    // share one file, but readText() compares the name exactly, so the entry serves only the
    // spelling it was written with.
    return u"text-" +
           QString::fromLatin1(
               QCryptographicHash::hash(column.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Returns the kept rows only when stamp, columns and length all fit. The reads follow writeRows()
// field by field, so a change in one needs the same change in the other.
std::optional<CachedRows> SnapshotCache::readRows(const BookStamp &stamp,
                                                  const std::vector<CachedColumn> &declared) const
{
    if (!enabled()) {
        return std::nullopt;
    }
    const auto entry = mapEntry(entryPath(u"rows"_qs));
    if (!entry) {
        return std::nullopt;
    }
    Reader in(entry->base(), entry->mappedBytes());
    if (!in.head(kRowsMagic, m_bookPath, m_table, stamp)) {
        return std::nullopt;
    }
    const auto count = in.value<std::uint64_t>();
    const auto columns = in.value<std::uint32_t>();
    if (!in.ok() || columns != declared.size()) {
        return std::nullopt;
    }
    CachedRows rows;
    for (std::uint32_t i = 0; i < columns; ++i) {
        CachedColumn c;
        c.name = in.text();
        c.declaredType = in.value<std::int32_t>();
        c.effectiveType = in.value<std::int32_t>();
        // Name, declared type and order must match the table. The effective type is not compared
        // but handed back as it was kept.
        if (!in.ok() || c.name != declared[i].name || c.declaredType != declared[i].declaredType) {
            return std::nullopt;
        }
        rows.columns.push_back(std::move(c));
    }
    in.align();
    // count is still unchecked here; array() measures it against the bytes left before it
    // allocates.
    in.array(rows.rowids, count);
    for (CachedColumn &c : rows.columns) {
        const bool numeric = in.value<std::uint32_t>() != 0;
        if (numeric) {
            in.array(c.values, count);
            in.array(c.nulls, count);
            // Only a numeric column is followed by padding. Starting at a multiple of 8, three
            // rows take 4 bytes of flag, 24 of values and 3 of nulls, 31 in all, and the next
            // column starts at 32.
            in.align();
        }
    }
    // Failures in the arrays above are caught here at once, since ok() keeps them. The last array
    // must also end exactly at the end of the file: surplus bytes refuse the entry as missing ones
    // do.
    if (!in.ok() || in.at() != entry->mappedBytes()) {
        return std::nullopt;
    }
    return rows;
}

bool SnapshotCache::writeRows(const BookStamp &stamp, const qint64 *rowids, std::size_t count,
                              const std::vector<ColumnToKeep> &columns) const
{
    if (!enabled()) {
        return false;
    }
    Writer head;
    head.head(kRowsMagic, m_bookPath, m_table, stamp);
    head.value(std::uint64_t(count));
    head.value(std::uint32_t(columns.size()));
    for (const ColumnToKeep &c : columns) {
        head.text(c.name);
        head.value(std::int32_t(c.declaredType));
        head.value(std::int32_t(c.effectiveType));
    }
    head.pad();
    NewFile file = NewFile::in(m_folder);
    const int fd = file.fd;
    if (fd < 0) {
        return false;
    }
    // Straight from the cursor's own arrays: no copy of them is made.
    off_t at = 0;
    const auto put = [fd, &at](const void *p, std::size_t n) {
        // writeAll() is given its position, so at alone says where the next piece goes. It
        // advances after a failure too, but ok then stops the pieces that follow.
        const bool ok = writeAll(fd, static_cast<const char *>(p), n, at);
        at += off_t(n);
        return ok;
    };
    const auto padded = [&put, &at] {
        static const char zeros[8] = {};
        return put(zeros, alignedUp(std::size_t(at)) - std::size_t(at));
    };
    bool ok = put(head.data().constData(), std::size_t(head.data().size())) && put(rowids, count * sizeof(qint64));
    for (const ColumnToKeep &c : columns) {
        // A column without both arrays is stored as the flag 0 alone, and readRows() leaves its
        // values empty.
        const std::uint32_t numeric = c.values && c.nulls ? 1 : 0;
        ok = ok && put(&numeric, sizeof numeric);
        if (numeric) {
            ok = ok && put(c.values, count * 8) && put(c.nulls, count) && padded();
        }
    }
    // After a failed write the file is not published, and its destructor discards it, so the
    // former entry stays in place.
    return ok && file.publishAs(entryPath(u"rows"_qs));
}

std::optional<CachedText> SnapshotCache::readText(const BookStamp &stamp, const QString &column, std::size_t rows) const
{
    if (!enabled()) {
        return std::nullopt;
    }
    auto region = mapEntry(entryPath(textKind(column)));
    // The Reader below is told that kHeaderBytes are there; in a shorter file it would run past
    // the mapping.
    if (!region || region->mappedBytes() < TextRegion::kHeaderBytes) {
        return std::nullopt;
    }
    const std::size_t fileBytes = region->mappedBytes();
    Reader head(region->base(), TextRegion::kHeaderBytes);
    if (!head.head(kTextMagic, m_bookPath, m_table, stamp) || head.text() != column) {
        return std::nullopt;
    }
    const auto count = head.value<std::uint64_t>();
    const auto size = head.value<std::uint64_t>();
    // Once size is known to fit in the file, the sum for arraysAt cannot wrap.
    if (!head.ok() || count != rows || size > fileBytes - TextRegion::kHeaderBytes) {
        return std::nullopt;
    }
    const std::size_t arraysAt = alignedUp(TextRegion::kHeaderBytes + size);
    if (arraysAt > fileBytes) {
        return std::nullopt;
    }
    Reader in(region->base() + arraysAt, fileBytes - arraysAt);
    CachedText text;
    // One offset more than there are rows: row r runs from offsets[r] to offsets[r + 1].
    in.array(text.offsets, count + 1);
    in.array(text.nulls, count);
    // ok() is asked first, because an array that failed may be empty, and front() needs an
    // element.
    if (!in.ok() || text.offsets.front() != 0 || text.offsets.back() != size) {
        return std::nullopt;
    }
    // Spans in order and inside the text: a damaged entry must not send a search out of bounds.
    for (std::size_t r = 0; r < count; ++r) {
        // Equal offsets are refused too: 0, 4, 4 does not serve. So whoever fills a region must
        // give each row at least one byte, even an empty or null one.
        if (text.offsets[r + 1] <= text.offsets[r]) {
            return std::nullopt;
        }
    }
    text.size = size;
    // The text is not copied: it is searched in the mapped file, which lives as long as this
    // region. An entry renamed over it later does not disturb the mapping.
    text.region = std::move(region);
    return text;
}

std::unique_ptr<TextRegion> SnapshotCache::newTextRegion(std::size_t capacity) const
{
    if (enabled()) {
        // Without a file in the folder the text goes into plain memory; it can be searched there,
        // but publishText() turns it down.
        if (auto region = TextRegion::inFolder(m_folder, capacity)) {
            return region;
        }
    }
    return TextRegion::anonymous(capacity);
}

bool SnapshotCache::publishText(const BookStamp &stamp, const QString &column, const TextRegion &region,
                                std::size_t size, const std::vector<std::size_t> &offsets,
                                const std::vector<char> &nulls) const
{
    // The spans must cover the whole text, with one null flag a row, or readText() would refuse
    // the entry later.
    if (!enabled() || !region.fileBacked() || offsets.size() != nulls.size() + 1 || offsets.back() != size) {
        return false;
    }
    Writer head;
    head.head(kTextMagic, m_bookPath, m_table, stamp);
    head.text(column);
    head.value(std::uint64_t(nulls.size()));
    head.value(std::uint64_t(size));
    // The text begins at kHeaderBytes, so a longer head, as from a very long path, would overwrite
    // its start.
    if (std::size_t(head.data().size()) > TextRegion::kHeaderBytes) {
        return false;
    }
    const int fd = region.fd();
    const std::size_t arraysAt = alignedUp(TextRegion::kHeaderBytes + size);
    const std::size_t offsetBytes = offsets.size() * sizeof(std::size_t);
    // Room reserved beyond the text is cut off at end, unless the spans already reach as far as
    // the mapping. After the cut, pages of the mapping wholly past the end of the file must not be
    // touched.
    const std::size_t end = arraysAt + offsetBytes + nulls.size();
    // The text is in the file already, written through the mapping; the spans go after it, and
    // the header, which makes the entry valid, last.
    return writeAll(fd, reinterpret_cast<const char *>(offsets.data()), offsetBytes, off_t(arraysAt)) &&
           writeAll(fd, nulls.data(), nulls.size(), off_t(arraysAt + offsetBytes)) &&
           (end >= region.mappedBytes() || ::ftruncate(fd, off_t(end)) == 0) &&
           writeAll(fd, head.data().constData(), std::size_t(head.data().size()), 0) &&
           region.publishAs(entryPath(textKind(column)));
}

void SnapshotCache::restamp(const BookStamp &was, const BookStamp &now, bool rows, const QStringList &texts) const
{
    if (!enabled()) {
        return;
    }
    // Changes an entry in place instead of writing it anew. A missing entry is passed over.
    const auto restampEntry = [&](const QString &path, const char(&magic)[8]) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            return;
        }
        char header[TextRegion::kHeaderBytes];
        // A rows entry can be shorter than the buffer; the Reader gets only the bytes that were
        // read.
        const ssize_t n = ::pread(fd, header, sizeof header, 0);
        Reader in(header, n > 0 ? std::size_t(n) : 0);
        // Only an entry that carries the stamp was is moved on. One from an earlier state of the
        // book keeps its own stamp and goes on being refused.
        if (in.head(magic, m_bookPath, m_table, was)) {
            Writer out;
            out.head(magic, m_bookPath, m_table, now);
            writeAll(fd, out.data().constData(), std::size_t(out.data().size()), 0);
        }
        ::close(fd);
    };
    if (rows) {
        restampEntry(entryPath(u"rows"_qs), kRowsMagic);
    }
    for (const QString &column : texts) {
        restampEntry(entryPath(textKind(column)), kTextMagic);
    }
}

} // namespace orv
