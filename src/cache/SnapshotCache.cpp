#include "SnapshotCache.h"

#include "files/TextFile.h"
#include "textsearch/WorkThreads.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace orv {

namespace {

std::size_t alignedUp(std::size_t n)
{
    return (n + 7) & ~std::size_t(7);
}

// The last letter is the format's version. An entry of an earlier one is not read: the rows entry
// before 3 and the text entry before 4 were summed with another hash.
constexpr char kRowsMagic[8] = {'O', 'R', 'V', 'R', 'O', 'W', 'S', '3'};
constexpr char kTextMagic[8] = {'O', 'R', 'V', 'T', 'E', 'X', 'T', '4'};
// A text entry's header has a page of its own; the text follows it.
constexpr std::size_t kTextHeaderBytes = 4096;

// Builds and reads the fixed part of an entry: magic, checksum, book, table, stamp, then
// kind-specific fields. The checksum covers what follows the fixed part (a text entry's: what
// follows its header page), so a new stamp leaves it as it is.
class Writer {
public:
    void bytes(const void *p, std::size_t n) { m_out.append(static_cast<const char *>(p), qsizetype(n)); }
    template <typename T> void value(const T &v) { bytes(&v, sizeof v); }
    void text(const QString &s)
    {
        const QByteArray utf8 = s.toUtf8();
        value(std::uint32_t(utf8.size()));
        m_out.append(utf8);
    }
    void head(const char (&magic)[8], std::uint64_t checksum, const QString &book, const QString &table,
              const BookStamp &stamp)
    {
        bytes(magic, 8);
        value(checksum);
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

class Reader {
public:
    Reader(const char *p, std::size_t n) : m_p(p), m_n(n) {}
    bool bytes(void *out, std::size_t n)
    {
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
    // The checksum of an entry whose fixed part says it is of this book, table and stamp.
    std::optional<std::uint64_t> head(const char (&magic)[8], const QString &book, const QString &table,
                                      const BookStamp &stamp)
    {
        char m[8];
        if (!bytes(m, 8) || std::memcmp(m, magic, 8) != 0) {
            return std::nullopt;
        }
        const auto checksum = value<std::uint64_t>();
        if (text() == book && text() == table && value<BookStamp>() == stamp && m_ok) {
            return checksum;
        }
        return std::nullopt;
    }
    void align() { m_at = std::min(m_n, alignedUp(m_at)); }
    template <typename T> bool array(std::vector<T> &out, std::size_t count)
    {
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

// In pieces, so that a write given up (stop set) ends soon.
bool writeAll(int fd, const char *p, std::size_t n, off_t at, const std::atomic<bool> *stop = nullptr)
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
bool readAll(int fd, void *out, std::size_t n, off_t at, const std::atomic<bool> *stop = nullptr)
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

} // namespace

// ---------------------------------------------------------------------------------------------

SnapshotCache::SnapshotCache(QString folder, const QString &bookPath, const QString &table)
    : m_folder(std::move(folder)), m_bookPath(QFileInfo(bookPath).absoluteFilePath()), m_table(table)
{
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
    return u"text-" +
           QString::fromLatin1(
               QCryptographicHash::hash(column.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

bool SnapshotCache::holdsEntries(const QString &column) const
{
    const auto there = [](const QString &path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
    };
    return enabled() && there(entryPath(u"rows"_qs)) && there(entryPath(textKind(column)));
}

std::optional<CachedRows> SnapshotCache::readRows(const BookStamp &stamp,
                                                  const std::vector<CachedColumn> &declared) const
{
    if (!enabled()) {
        return std::nullopt;
    }
    const EntryFile file(entryPath(u"rows"_qs), O_RDONLY);
    if (!file) {
        return std::nullopt;
    }
    // A copy of its own: the file may change or be cut short while it is read.
    // Not zeroed first: a read given up then stops at once, and every byte is read over anyway.
    // Read and checked a piece to a thread: a find typed at once waits for it.
    const std::size_t size = file.size();
    const std::unique_ptr<char[]> bytes(new char[size]);
    const std::size_t pieces = (size + ContentHash::kPiece - 1) / ContentHash::kPiece;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    onThreads(helpersFor(pieces), [&](int) {
        for (std::size_t i; (i = next.fetch_add(1)) < pieces && !failed.load(std::memory_order_relaxed);) {
            const std::size_t from = i * ContentHash::kPiece;
            if (!readAll(file.fd(), bytes.get() + from, std::min(ContentHash::kPiece, size - from), off_t(from),
                         m_stop)) {
                failed = true;
            }
        }
    });
    if (failed || stopped()) {
        return std::nullopt;
    }
    Reader in(bytes.get(), size);
    const std::optional<std::uint64_t> checksum = in.head(kRowsMagic, m_bookPath, m_table, stamp);
    if (!checksum) {
        return std::nullopt;
    }
    const std::size_t content = size - in.at();
    std::vector<std::uint64_t> hashes((content + ContentHash::kPiece - 1) / ContentHash::kPiece);
    next = 0;
    onThreads(helpersFor(hashes.size()), [&](int) {
        for (std::size_t i; (i = next.fetch_add(1)) < hashes.size() && !stopped();) {
            const std::size_t from = i * ContentHash::kPiece;
            hashes[i] = PieceHash::of(bytes.get() + in.at() + from, std::min(ContentHash::kPiece, content - from));
        }
    });
    if (stopped() || ContentHash::ofPieces(hashes) != *checksum) {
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
        if (!in.ok() || c.name != declared[i].name || c.declaredType != declared[i].declaredType) {
            return std::nullopt;
        }
        rows.columns.push_back(std::move(c));
    }
    in.align();
    in.array(rows.rowids, count);
    for (CachedColumn &c : rows.columns) {
        const bool numeric = in.value<std::uint32_t>() != 0;
        if (stopped()) {
            return std::nullopt;
        }
        if (numeric) {
            in.array(c.values, count);
            in.array(c.nulls, count);
            in.align();
        }
    }
    if (!in.ok() || in.at() != size) {
        return std::nullopt;
    }
    file.markUsed();
    return rows;
}

bool SnapshotCache::writeRows(const BookStamp &stamp, const qint64 *rowids, std::size_t count,
                              const std::vector<ColumnToKeep> &columns) const
{
    if (!enabled()) {
        return false;
    }
    Writer head;
    head.head(kRowsMagic, 0, m_bookPath, m_table, stamp);
    const std::size_t fixed = std::size_t(head.data().size());
    head.value(std::uint64_t(count));
    head.value(std::uint32_t(columns.size()));
    for (const ColumnToKeep &c : columns) {
        head.text(c.name);
        head.value(std::int32_t(c.declaredType));
        head.value(std::int32_t(c.effectiveType));
    }
    head.pad();
    // Only this user's, and named as an entry only once complete and on the disk.
    if (!QDir().mkpath(m_folder)) {
        return false;
    }
    FileBeside file(entryPath(u"rows"_qs), 0600);
    const int fd = file.fd();
    if (fd < 0) {
        return false;
    }
    // Straight from the cursor's own arrays: no copy of them is made.
    ContentHash hash;
    hash.add(head.data().constData() + fixed, std::size_t(head.data().size()) - fixed);
    off_t at = off_t(head.data().size());
    const auto put = [this, fd, &at, &hash](const void *p, std::size_t n) {
        hash.add(p, n);
        const bool ok = writeAll(fd, static_cast<const char *>(p), n, at, m_stop);
        at += off_t(n);
        return ok;
    };
    const auto padded = [&put, &at] {
        static const char zeros[8] = {};
        return put(zeros, alignedUp(std::size_t(at)) - std::size_t(at));
    };
    bool ok = put(rowids, count * sizeof(qint64));
    for (const ColumnToKeep &c : columns) {
        const std::uint32_t numeric = c.values && c.nulls ? 1 : 0;
        ok = ok && put(&numeric, sizeof numeric);
        if (numeric) {
            ok = ok && put(c.values, count * 8) && put(c.nulls, count) && padded();
        }
    }
    const std::uint64_t checksum = hash.value();
    std::memcpy(head.data().data() + 8, &checksum, sizeof checksum);
    return ok && writeAll(fd, head.data().constData(), std::size_t(head.data().size()), 0, m_stop) &&
           file.commit();
}

// A text entry: its header page (the fixed part, the column, the number of rows, the bytes of
// text and the number of pieces); then, from the content's start, the text, padding, the row
// spans, the Null flags, padding and the rows' ids; then a table of the pieces, each its end in
// the content and its checksum. The text's pieces end at rows' ends, so that each can be
// searched alone; the other pieces are of a fixed size. The header's checksum is the table's.
namespace {

struct TextLayout {
    std::size_t count = 0;
    std::size_t size = 0;
    std::size_t arrays = 0;  // where the spans start, in the content
    std::size_t rowids = 0;  // where the ids start
    std::size_t content = 0; // bytes of content
    std::size_t table = 0;   // where the table starts, in the file
};

TextLayout layoutOf(std::size_t count, std::size_t size)
{
    TextLayout t;
    t.count = count;
    t.size = size;
    t.arrays = alignedUp(size);
    t.rowids = alignedUp(t.arrays + (count + 1) * sizeof(std::size_t) + count);
    t.content = t.rowids + count * sizeof(qint64);
    t.table = kTextHeaderBytes + t.content;
    return t;
}

std::optional<TextLayout> textLayout(std::uint64_t count, std::uint64_t size, std::uint64_t pieces,
                                     std::size_t fileBytes)
{
    // Each row's text ends in a NUL; every count and size is first held to what the file can be.
    if (size > fileBytes || count > size || pieces > fileBytes / 16) {
        return std::nullopt;
    }
    const TextLayout t = layoutOf(count, size);
    if (t.table > fileBytes || fileBytes - t.table != pieces * 16) {
        return std::nullopt;
    }
    return t;
}

struct PieceEntry {
    std::uint64_t end;
    std::uint64_t hash;
};
static_assert(sizeof(PieceEntry) == 16);

} // namespace

KeptTextFile::KeptTextFile(KeptTextFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_textSize(other.m_textSize), m_largestPiece(other.m_largestPiece),
      m_offsets(std::move(other.m_offsets)), m_nulls(std::move(other.m_nulls)), m_rowids(std::move(other.m_rowids)),
      m_pieceRows(std::move(other.m_pieceRows)), m_pieceHashes(std::move(other.m_pieceHashes))
{
}

KeptTextFile::~KeptTextFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool KeptTextFile::readPiece(std::size_t p, char *out) const
{
    const std::size_t from = m_offsets[m_pieceRows[p]];
    const std::size_t to = m_offsets[m_pieceRows[p + 1]];
    return readAll(m_fd, out, to - from, off_t(kTextHeaderBytes + from)) && PieceHash::of(out, to - from) == m_pieceHashes[p];
}

bool KeptTextFile::readText(char *out, const std::atomic<bool> *stop) const
{
    // Copying a large entry is mostly the kernel handing out fresh pages, which several threads
    // do faster than one.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    onThreads(int(std::min<std::size_t>(pieces() / 8, 3)), [&](int) {
        for (std::size_t p; (p = next.fetch_add(1)) < pieces() && !failed.load(std::memory_order_relaxed);) {
            if ((stop && stop->load(std::memory_order_relaxed)) || !readPiece(p, out + m_offsets[m_pieceRows[p]])) {
                failed = true;
            }
        }
    });
    return !failed;
}

std::optional<KeptTextFile> SnapshotCache::openText(const BookStamp &stamp, const QString &column,
                                                    std::optional<std::size_t> rows) const
{
    if (!enabled()) {
        return std::nullopt;
    }
    EntryFile file(entryPath(textKind(column)), O_RDONLY);
    if (!file || file.size() < kTextHeaderBytes) {
        return std::nullopt;
    }
    char header[kTextHeaderBytes];
    if (!readAll(file.fd(), header, sizeof header, 0)) {
        return std::nullopt;
    }
    Reader head(header, sizeof header);
    const std::optional<std::uint64_t> checksum = head.head(kTextMagic, m_bookPath, m_table, stamp);
    if (!checksum || head.text() != column) {
        return std::nullopt;
    }
    const auto count = head.value<std::uint64_t>();
    const auto size = head.value<std::uint64_t>();
    const auto pieceCount = head.value<std::uint64_t>();
    const std::optional<TextLayout> layout =
        head.ok() ? textLayout(count, size, pieceCount, file.size()) : std::nullopt;
    if (!layout || (rows && count != *rows)) {
        return std::nullopt;
    }
    // The table, checked against the header; then every piece against the table as it is read.
    std::vector<PieceEntry> table(pieceCount);
    if (!readAll(file.fd(), table.data(), pieceCount * 16, off_t(layout->table)) ||
        PieceHash::of(table.data(), pieceCount * 16) != *checksum) {
        return std::nullopt;
    }
    KeptTextFile kept;
    std::size_t arraysPiece = 0; // the first piece past the text
    for (std::size_t from = 0; arraysPiece < pieceCount && from < size; ++arraysPiece) {
        const std::size_t to = table[arraysPiece].end;
        if (to <= from || to > size) {
            return std::nullopt;
        }
        kept.m_largestPiece = std::max(kept.m_largestPiece, to - from);
        kept.m_pieceHashes.push_back(table[arraysPiece].hash);
        from = to;
    }
    // The spans, flags and ids, read piece by piece straight where they are kept, a piece to a
    // thread, each piece checked.
    if (stopped()) {
        return std::nullopt;
    }
    kept.m_offsets.resize(count + 1);
    kept.m_nulls.resize(count);
    kept.m_rowids.resize(count);
    struct Part {
        std::size_t from; // in the content
        std::size_t bytes;
        char *into; // none: padding, only checked
    };
    const std::size_t nullsAt = layout->arrays + (count + 1) * sizeof(std::size_t);
    const Part parts[] = {
        {size, layout->arrays - size, nullptr},
        {layout->arrays, (count + 1) * sizeof(std::size_t), reinterpret_cast<char *>(kept.m_offsets.data())},
        {nullsAt, count, kept.m_nulls.data()},
        {nullsAt + count, layout->rowids - nullsAt - count, nullptr},
        {layout->rowids, count * sizeof(qint64), reinterpret_cast<char *>(kept.m_rowids.data())},
    };
    std::vector<std::pair<std::size_t, std::size_t>> arrayPieces; // [from, to) in the content
    for (std::size_t p = arraysPiece, from = size; p < pieceCount; ++p) {
        const std::size_t to = table[p].end;
        if (to <= from || to > layout->content) {
            return std::nullopt;
        }
        arrayPieces.emplace_back(from, to);
        from = to;
    }
    if ((arrayPieces.empty() ? size : arrayPieces.back().second) != layout->content) {
        return std::nullopt;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    onThreads(helpersFor(arrayPieces.size()), [&](int) {
        for (std::size_t i; (i = next.fetch_add(1)) < arrayPieces.size() && !failed.load();) {
            const auto [from, to] = arrayPieces[i];
            PieceHash hash;
            for (const Part &part : parts) {
                const std::size_t a = std::max(from, part.from), b = std::min(to, part.from + part.bytes);
                if (a >= b) {
                    continue;
                }
                char padding[8];
                char *into = part.into ? part.into + (a - part.from) : padding;
                if (!readAll(file.fd(), into, b - a, off_t(kTextHeaderBytes + a), m_stop)) {
                    failed = true;
                    break;
                }
                hash.add(into, b - a);
            }
            if (hash.value() != table[arraysPiece + i].hash) {
                failed = true;
            }
        }
    });
    if (failed || stopped()) {
        return std::nullopt;
    }
    if (kept.m_offsets.front() != 0 || kept.m_offsets.back() != size) {
        return std::nullopt;
    }
    // Ids in order, as the rows are read: a search of the entry alone looks its rows up by them.
    for (std::size_t r = 1; r < count; ++r) {
        if (kept.m_rowids[r] <= kept.m_rowids[r - 1]) {
            return std::nullopt;
        }
    }
    // Spans in order and inside the text: a damaged entry must not send a search out of bounds.
    for (std::size_t r = 0; r < count; ++r) {
        if (kept.m_offsets[r + 1] <= kept.m_offsets[r]) {
            return std::nullopt;
        }
    }
    // Each piece of text is of whole rows.
    for (std::size_t p = 0; p < arraysPiece; ++p) {
        const auto row = std::lower_bound(kept.m_offsets.begin(), kept.m_offsets.end(), table[p].end);
        if (row == kept.m_offsets.end() || *row != table[p].end) {
            return std::nullopt;
        }
        kept.m_pieceRows.push_back(std::size_t(row - kept.m_offsets.begin()));
    }
    file.markUsed();
    // The rows entry serves with it, also when a search of this entry alone needs none of it:
    // the two go out of the folder together.
    const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
    ::utimensat(AT_FDCWD, QFile::encodeName(entryPath(u"rows"_qs)).constData(), times, AT_SYMLINK_NOFOLLOW);
    kept.m_textSize = size;
    kept.m_fd = file.release();
    return kept;
}

std::optional<CachedText> SnapshotCache::readText(const BookStamp &stamp, const QString &column,
                                                  std::optional<std::size_t> rows) const
{
    std::optional<KeptTextFile> file = openText(stamp, column, rows);
    return file ? readText(*file, m_stop) : std::nullopt;
}

std::optional<CachedText> SnapshotCache::readText(KeptTextFile &file, const std::atomic<bool> *stop)
{
    // Copied out and checked as it is copied: only what was checked is ever searched.
    CachedText text;
    text.region = TextRegion::anonymous(file.textSize());
    if (!file.readText(text.region->data(), stop)) {
        return std::nullopt;
    }
    text.size = file.textSize();
    text.offsets = file.takeOffsets();
    text.nulls = file.takeNulls();
    return text;
}

bool SnapshotCache::writeText(const BookStamp &stamp, const QString &column, const char *text, std::size_t size,
                              const std::vector<std::size_t> &offsets, const std::vector<char> &nulls,
                              const std::vector<qint64> &rowids) const
{
    if (!enabled() || offsets.size() != nulls.size() + 1 || offsets.back() != size || rowids.size() != nulls.size()) {
        return false;
    }
    // The text in pieces of whole rows, of about a piece's size each.
    std::vector<PieceEntry> table;
    for (std::size_t r = 0, from = 0; r < nulls.size(); ++r) {
        const std::size_t to = offsets[r + 1];
        if (to - from >= ContentHash::kPiece || r + 1 == nulls.size()) {
            if (m_stop && m_stop->load(std::memory_order_relaxed)) {
                return false;
            }
            table.push_back({to, PieceHash::of(text + from, to - from)});
            from = to;
        }
    }
    static const char zeros[8] = {};
    const TextLayout layout = layoutOf(nulls.size(), size);
    const std::size_t offsetBytes = offsets.size() * sizeof(std::size_t);
    const std::size_t nullsEnd = layout.arrays + offsetBytes + nulls.size();
    ContentHash arrays;
    arrays.add(zeros, layout.arrays - size);
    arrays.add(offsets.data(), offsetBytes);
    arrays.add(nulls.data(), nulls.size());
    arrays.add(zeros, layout.rowids - nullsEnd);
    arrays.add(rowids.data(), rowids.size() * sizeof(qint64));
    std::size_t end = size;
    for (const std::uint64_t h : arrays.pieceValues()) {
        end = std::min(end + ContentHash::kPiece, layout.content);
        table.push_back({end, h});
    }
    Writer head;
    head.head(kTextMagic, PieceHash::of(table.data(), table.size() * 16), m_bookPath, m_table, stamp);
    head.text(column);
    head.value(std::uint64_t(nulls.size()));
    head.value(std::uint64_t(size));
    head.value(std::uint64_t(table.size()));
    if (std::size_t(head.data().size()) > kTextHeaderBytes) {
        return false;
    }
    if (!QDir().mkpath(m_folder)) {
        return false;
    }
    FileBeside file(entryPath(textKind(column)), 0600);
    const int fd = file.fd();
    if (fd < 0) {
        return false;
    }
    const auto at = [](std::size_t contentOffset) { return off_t(kTextHeaderBytes + contentOffset); };
    // The header, which makes the entry valid, goes last; the name only once all is on the disk.
    return writeAll(fd, text, size, at(0), m_stop) &&
           writeAll(fd, reinterpret_cast<const char *>(offsets.data()), offsetBytes, at(layout.arrays), m_stop) &&
           writeAll(fd, nulls.data(), nulls.size(), at(layout.arrays + offsetBytes)) &&
           writeAll(fd, reinterpret_cast<const char *>(rowids.data()), rowids.size() * sizeof(qint64),
                    at(layout.rowids), m_stop) &&
           writeAll(fd, reinterpret_cast<const char *>(table.data()), table.size() * 16, off_t(layout.table)) &&
           writeAll(fd, head.data().constData(), std::size_t(head.data().size()), 0, m_stop) &&
           file.commit();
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
        char header[kTextHeaderBytes];
        const ssize_t n = ::pread(file.fd(), header, sizeof header, 0);
        Reader in(header, n > 0 ? std::size_t(n) : 0);
        // The checksum covers none of the fixed part: it stays as it was. A stamp torn by a
        // crash only leaves an entry that serves nothing.
        if (const std::optional<std::uint64_t> checksum = in.head(magic, m_bookPath, m_table, was)) {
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
    const int at = ::dirfd(dir);
    const uid_t me = ::geteuid();
    const auto remove = [at](const QByteArray &name) { ::unlinkat(at, name.constData(), 0); };
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        struct stat st {};
        if (::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me) {
            continue;
        }
        // A new entry's file left by a program that ended before it was complete.
        const qsizetype isNew = name.indexOf(".new-");
        if (isNew >= 0) {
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
        in.value<std::uint64_t>();
        const QString book = in.text();
        const bool known = std::memcmp(magic, kind == "rows" ? kRowsMagic : kTextMagic, 8) == 0;
        if (!in.ok() || !known || !QFileInfo::exists(book)) {
            remove(name);
            continue;
        }
        entries.push_back({name, name.left(dot), std::int64_t(st.st_blocks) * 512, st.st_mtim});
    }
    std::map<QByteArray, std::int64_t> perBook;
    std::int64_t total = 0;
    for (const Entry &e : entries) {
        perBook[e.key] += e.bytes;
        total += e.bytes;
    }
    std::int64_t largest = 0;
    for (const auto &[key, bytes] : perBook) {
        largest = std::max(largest, bytes);
    }
    const std::int64_t bound = std::max(minimumBytes, 2 * largest);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::pair(a.used.tv_sec, a.used.tv_nsec) < std::pair(b.used.tv_sec, b.used.tv_nsec);
    });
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
