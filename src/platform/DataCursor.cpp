#include "DataCursor.h"

#include "JetSql.h"
#include "SnapshotCache.h"
#include "Sqlite.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace orv {

CursorError::CursorError(const QString &message, bool bookUnavailable)
    : std::runtime_error(message.toStdString()), m_message(message), m_bookUnavailable(bookUnavailable)
{
}

QString BookInUseMessage(const QString &path)
{
    return u"The book database " + QDir::toNativeSeparators(path) +
           u" is in use by another program, which keeps it locked. Try again when that program has finished "
           u"with it.";
}

namespace {

// The engine's error in the reader's words when it is about the book file itself.
CursorError bookError(const sql::Error &e, const QString &path)
{
    if (e.isBusy()) {
        return CursorError(BookInUseMessage(path), true);
    }
    if (e.isMoved()) {
        return CursorError(u"The book database " + QDir::toNativeSeparators(path) +
                               u" has been moved, deleted or replaced since this program opened it, so nothing "
                               u"can be saved in it. Start the program again to open the book where it is now.",
                           true);
    }
    return CursorError(e.message());
}

struct Column {
    QString name;
    jet::ColumnType type = jet::ColumnType::Text;
    jet::ColumnType declared = jet::ColumnType::Text;
    std::vector<qint64> integers;
    std::vector<double> reals;
    // Folded text of every row, each followed by a NUL, so one substring scan covers many rows.
    std::unique_ptr<TextRegion> text;
    size_t textSize = 0;
    std::vector<size_t> offsets; // row r spans [offsets[r], offsets[r + 1] - 1)
    std::vector<char> nulls;
    // Text is read and folded on first use: a page needs none of it, a search one column.
    bool loaded = false;
    bool foldedStale = false;
    // A column declared numeric in which some row holds text.
    bool holdsText = false;

    const char *folded() const { return text ? text->data() : ""; }
    void startText(std::unique_ptr<TextRegion> region)
    {
        text = std::move(region);
        textSize = 0;
        offsets.assign(1, 0);
        nulls.clear();
    }
    // The text of a kept entry, as it was read and checked.
    void adopt(CachedText &&kept)
    {
        text = std::move(kept.region);
        textSize = kept.size;
        offsets = std::move(kept.offsets);
        nulls = std::move(kept.nulls);
        loaded = true;
        foldedStale = false;
    }
    // Room for need more bytes of text; moves when the region cannot grow in place.
    void roomFor(size_t need)
    {
        text->noteWritten(textSize);
        if (text->reserve(textSize + need)) {
            return;
        }
        auto bigger = TextRegion::anonymous(textSize + need + textSize / 2);
        std::memcpy(bigger->data(), text->data(), textSize);
        text = std::move(bigger);
    }
};

struct Snapshot {
    QString table;
    // The state of the book file the rows were read from, when it can be told.
    std::optional<BookStamp> stamp;
    std::vector<qint64> rowids;
    std::vector<Column> columns;

    int columnIndex(QStringView name) const
    {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                return int(i);
            }
        }
        return -1;
    }
};

class SnapshotRow : public jet::RowValues {
public:
    SnapshotRow(const Snapshot &snapshot, int row) : m_s(snapshot), m_row(size_t(row)) {}
    void setRow(int row) { m_row = size_t(row); }
    bool isNull(int column) const override { return m_s.columns[size_t(column)].nulls[m_row] != 0; }
    qint64 integer(int column) const override { return m_s.columns[size_t(column)].integers[m_row]; }
    double real(int column) const override { return m_s.columns[size_t(column)].reals[m_row]; }
    std::string_view foldedText(int column) const override
    {
        const Column &c = m_s.columns[size_t(column)];
        return std::string_view(c.folded() + c.offsets[m_row], c.offsets[m_row + 1] - c.offsets[m_row] - 1);
    }

private:
    const Snapshot &m_s;
    size_t m_row;
};

jet::ColumnType typeOf(const QString &declared)
{
    const QString t = declared.toUpper();
    if (t.contains(u"INT")) {
        return jet::ColumnType::Integer;
    }
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB") || t.contains(u"NUMERIC")) {
        return jet::ColumnType::Real;
    }
    return jet::ColumnType::Text;
}

void appendValue(Column &c, const sql::Statement &st, int i)
{
    const bool null = st.isNull(i);
    c.nulls.push_back(null ? 1 : 0);
    if (!null && c.type != jet::ColumnType::Text && st.holdsText(i)) {
        c.holdsText = true;
    }
    switch (c.type) {
    case jet::ColumnType::Integer:
        c.integers.push_back(null ? 0 : st.integer(i));
        break;
    case jet::ColumnType::Real:
        c.reals.push_back(null ? 0.0 : st.real(i));
        break;
    case jet::ColumnType::Text: {
        const std::string_view raw = null ? std::string_view() : st.text(i);
        c.roomFor(jet::foldedRoom(raw.size()) + 1);
        char *end = jet::foldInto(raw, c.text->data() + c.textSize);
        *end++ = '\0';
        c.textSize = size_t(end - c.text->data());
        c.offsets.push_back(c.textSize);
        break;
    }
    }
}

// Resolves field names against the snapshot's columns and notes which ones a criteria reads.
jet::ColumnLookup columnLookup(const Snapshot &snapshot, std::vector<int> &used)
{
    return [&snapshot, &used](QStringView name) -> std::optional<jet::ColumnRef> {
        const int i = snapshot.columnIndex(name);
        if (i < 0) {
            return std::nullopt;
        }
        used.push_back(i);
        return jet::ColumnRef{i, snapshot.columns[size_t(i)].type};
    };
}

bool isText(const Column &c)
{
    return c.type == jet::ColumnType::Text;
}

// From now on the column is read as text, on first use, whatever its declared type.
void readAsText(Column &c)
{
    c.type = jet::ColumnType::Text;
    c.integers.clear();
    c.reals.clear();
    c.nulls.clear();
    c.loaded = false;
    c.holdsText = false;
}

// Whether this user may write the file or folder, honouring its own write bits even for a user
// (root) whom the system would let write.
bool mayWrite(const QFileInfo &info)
{
    return info.isWritable() && (info.ownerId() != ::geteuid() || info.permission(QFileDevice::WriteOwner));
}

// Why nothing can be saved in the book, in the reader's words; empty when it can be. Saving also
// makes a journal file beside the book, so its folder must take new files.
QString whyReadOnly(const QFileInfo &book)
{
    const QByteArray name = QFile::encodeName(book.absoluteFilePath());
    if (::access(name.constData(), W_OK) != 0 && errno == EROFS) {
        return u"It is on a disk that is read-only."_qs;
    }
    if (!mayWrite(book)) {
        return u"The file is read-only."_qs;
    }
    const QFileInfo folder(book.absolutePath());
    if (!mayWrite(folder)) {
        return u"The folder it is in, " + QDir::toNativeSeparators(folder.absoluteFilePath()) +
               u", is read-only, and saving needs to make a file beside the book.";
    }
    return QString();
}

} // namespace

// Where needle first occurs in [text, text + size), or nullptr. Folded book text is mostly
// lower-case letters and spaces: a needle with a letter that is rare in prose is found by
// scanning for that byte alone, which runs at memory speed, and checking around each one.
const char *findFolded(const char *text, size_t size, const std::string &needle)
{
    if (needle.empty() || needle.size() > size) {
        return needle.empty() ? text : nullptr;
    }
    // Bytes by how often they turn up in English prose, most often first.
    static constexpr std::string_view common = " etaoinshrdlcumwfgypb,.\nvk";
    size_t pick = 0;
    size_t rank = 0;
    for (size_t k = 0; k < needle.size(); ++k) {
        const size_t at = common.find(needle[k]);
        const size_t r = at == std::string_view::npos ? common.size() : at;
        if (r > rank || k == 0) {
            rank = r;
            pick = k;
        }
    }
    if (rank < 20) {
        return static_cast<const char *>(memmem(text, size, needle.data(), needle.size()));
    }
    const char c = needle[pick];
    const char *from = text + pick;
    const char *end = text + size - (needle.size() - pick) + 1;
    while (from < end) {
        const auto *hit = static_cast<const char *>(memchr(from, c, size_t(end - from)));
        if (!hit) {
            return nullptr;
        }
        const char *start = hit - pick;
        if (std::memcmp(start, needle.data(), needle.size()) == 0) {
            return start;
        }
        from = hit + 1;
    }
    return nullptr;
}

// Reads the rows st selects onto the ends of rowids and the columns (in the order st reads them).
void readRows(sql::Statement &st, std::vector<qint64> &rowids, const std::vector<Column *> &columns)
{
    while (st.step()) {
        rowids.push_back(st.integer(0));
        for (size_t k = 0; k < columns.size(); ++k) {
            appendValue(*columns[k], st, int(k) + 1);
        }
    }
}

// A read transaction that has read: no writer can commit before it ends, so what is read of the
// file's header inside it describes the rows read inside it.
class ReadTransaction {
public:
    explicit ReadTransaction(sql::Database &db) : m_db(db)
    {
        m_db.exec("BEGIN");
        try {
            sql::Statement probe(m_db, "SELECT 1 FROM sqlite_master LIMIT 1");
            probe.step();
        } catch (...) {
            end();
            throw;
        }
    }
    ~ReadTransaction() { end(); }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;
    void commit()
    {
        if (m_open) {
            m_open = false;
            m_db.exec("COMMIT");
        }
    }

private:
    void end() noexcept
    {
        if (m_open) {
            m_open = false;
            try {
                m_db.exec("ROLLBACK");
            } catch (const sql::Error &) {
                // Nothing was written; the transaction ends with the connection at worst.
            }
        }
    }
    sql::Database &m_db;
    bool m_open = true;
};

struct DataCursor::Data {
    sql::Database db;
    QString openedPath;
    bool loaded = false;
    Snapshot snapshot;
    // Whether the snapshot holds the rows (rowids and numbers). The whole table is walked row by
    // row through SQLite until something needs every row (a find, a count), so a book opens after
    // reading the rows it shows, whatever its size.
    bool materialized = false;
    std::vector<int> rows; // indexes into the snapshot, ascending
    bool allRows = true;
    int pos = 0;
    // The current place while the whole table is walked without a snapshot.
    enum class Place { Row, BeforeFirst, AfterLast, Empty };
    Place place = Place::Empty;
    qint64 rowid = 0;
    sql::Statement firstRow, lastRow, nextRow, previousRow, hasRow;
    sql::Statement probe;
    std::vector<RowBinding *> bindings;
    std::unordered_map<int, sql::Statement> fetch;
    qint64 version = -1;
    QString cacheFolder; // empty: nothing is kept between runs
    bool committing = false;
    QString readOnlyReason;

    int count() const { return int(rows.size()); }

    void open(const QString &path)
    {
        if (db.isOpen() && openedPath == path) {
            return;
        }
        const QFileInfo info(path);
        if (!info.exists()) {
            throw CursorError(u"The file \"%1\" does not exist."_qs.arg(path));
        }
        readOnlyReason = whyReadOnly(info);
        const bool writable = readOnlyReason.isEmpty();
        try {
            db = sql::Database(path, writable ? sql::Database::Mode::ReadWrite : sql::Database::Mode::ReadOnly);
            db.exec("PRAGMA cache_size = -512");
        } catch (const sql::Error &e) {
            throw bookError(e, path);
        }
        openedPath = path;
        fetch.clear();
        resetWalk();
        probe = sql::Statement();
        loaded = false;
        materialized = false;
    }

    void resetWalk()
    {
        firstRow = {};
        lastRow = {};
        nextRow = {};
        previousRow = {};
        hasRow = {};
    }

    bool walking() const { return loaded && !materialized; }

    sql::Statement &walkStatement(sql::Statement &slot, const char *form)
    {
        if (!slot.isValid()) {
            slot = sql::Statement(db, QString::fromLatin1(form).arg(sql::quoteIdentifier(snapshot.table)));
        }
        slot.reset();
        return slot;
    }

    // The rowid the statement finds, if any.
    std::optional<qint64> rowidOf(sql::Statement &st)
    {
        std::optional<qint64> found;
        if (st.step()) {
            found = st.integer(0);
        }
        st.reset();
        return found;
    }

    std::optional<qint64> walkFirst()
    {
        return rowidOf(walkStatement(firstRow, "SELECT rowid FROM %1 ORDER BY rowid LIMIT 1"));
    }
    std::optional<qint64> walkLast()
    {
        return rowidOf(walkStatement(lastRow, "SELECT rowid FROM %1 ORDER BY rowid DESC LIMIT 1"));
    }
    std::optional<qint64> walkNext(qint64 from)
    {
        sql::Statement &st = walkStatement(nextRow, "SELECT rowid FROM %1 WHERE rowid > ?1 ORDER BY rowid LIMIT 1");
        st.bind(1, from);
        return rowidOf(st);
    }
    std::optional<qint64> walkPrevious(qint64 from)
    {
        sql::Statement &st =
            walkStatement(previousRow, "SELECT rowid FROM %1 WHERE rowid < ?1 ORDER BY rowid DESC LIMIT 1");
        st.bind(1, from);
        return rowidOf(st);
    }
    bool walkHas(qint64 id)
    {
        sql::Statement &st = walkStatement(hasRow, "SELECT rowid FROM %1 WHERE rowid = ?1");
        st.bind(1, id);
        return rowidOf(st).has_value();
    }

    // Another program wrote to the file since the rows were read: the whole book is read again
    // (keeping the current row); a query keeps its rows and takes their new text.
    // Returns whether the book was read again (its columns may have changed).
    bool catchUp(const std::vector<int> &texts)
    {
        const qint64 now = dataVersion();
        if (now == version) {
            return false;
        }
        if (!allRows) {
            for (Column &c : snapshot.columns) {
                c.foldedStale = isText(c) && c.loaded;
            }
            version = now;
            return false;
        }
        const bool atRow = pos >= 0 && pos < count();
        const qint64 current = atRow ? snapshot.rowids[size_t(rows[size_t(pos)])] : 0;
        const QString table = snapshot.table;
        snapshot = Snapshot(); // the old rows go before the new ones come
        snapshot = describe(table);
        fetch.clear();
        load(snapshot, texts);
        rows.resize(snapshot.rowids.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            rows[r] = int(r);
        }
        if (atRow) {
            pos = int(std::lower_bound(snapshot.rowids.begin(), snapshot.rowids.end(), current) -
                      snapshot.rowids.begin());
        } else {
            pos = std::min(pos, count());
        }
        version = now;
        return true;
    }

    // Reads every row's rowid and numbers, keeping the current place.
    // Returns whether a column was found to hold other values than its type says (see load()).
    bool materialize(const std::vector<int> &texts = {})
    {
        if (!walking()) {
            return false;
        }
        const bool retyped = load(snapshot, texts);
        rows.resize(snapshot.rowids.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            rows[r] = int(r);
        }
        allRows = true;
        switch (place) {
        case Place::Row: {
            const auto it = std::lower_bound(snapshot.rowids.begin(), snapshot.rowids.end(), rowid);
            pos = int(it - snapshot.rowids.begin());
            break;
        }
        case Place::BeforeFirst:
            pos = -1;
            break;
        case Place::AfterLast:
        case Place::Empty:
            pos = int(rows.size());
            break;
        }
        materialized = true;
        return retyped;
    }

    QString canonicalTable(const QString &name)
    {
        sql::Statement st(db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 "
                              "COLLATE NOCASE");
        st.bind(1, name);
        if (!st.step()) {
            throw CursorError(u"The book database has no table named \"%1\"."_qs.arg(name));
        }
        return st.string(0);
    }

    Snapshot describe(const QString &table)
    {
        Snapshot s;
        s.table = canonicalTable(table);
        sql::Statement info(db, QString(u"PRAGMA table_info(" + sql::quoteIdentifier(s.table) + u")"));
        while (info.step()) {
            Column c;
            c.name = info.string(1);
            c.type = typeOf(info.string(2));
            c.declared = c.type;
            s.columns.push_back(std::move(c));
        }
        return s;
    }

    // Returns whether a column declared numeric turned out to hold text, and is now read as text.
    // The text columns named in texts are read and folded in the same pass, so a first find
    // reads the file once; what a kept entry of this very state of the book holds is not read
    // from the book at all, and what is read is kept for the next run.
    bool load(Snapshot &s, const std::vector<int> &texts = {})
    {
        ReadTransaction transaction(db);
        const SnapshotCache cache = cacheOf(s);
        s.stamp = cache.enabled() ? readStamp(db.handle(), openedPath) : std::nullopt;
        if (s.stamp) {
            if (const std::optional<bool> retyped = loadKept(s, cache, texts)) {
                version = dataVersion();
                transaction.commit();
                return *retyped;
            }
        }
        QString sqlText = u"SELECT rowid"_qs;
        std::vector<size_t> numeric;
        std::vector<size_t> read;
        for (size_t i = 0; i < s.columns.size(); ++i) {
            const bool wanted = std::find(texts.begin(), texts.end(), int(i)) != texts.end();
            if (!isText(s.columns[i]) || wanted) {
                sqlText += u", " + sql::quoteIdentifier(s.columns[i].name);
                read.push_back(i);
            }
            if (!isText(s.columns[i])) {
                numeric.push_back(i);
            }
        }
        const size_t room = size_t(std::max<qint64>(fileBytes(), 0));
        for (size_t i : read) {
            Column &c = s.columns[i];
            if (isText(c)) {
                // Room for the whole file's text at once: what is not used is never touched.
                c.startText(TextRegion::anonymous(room));
                c.text->prefault();
            }
        }
        std::vector<Column *> columns;
        for (size_t i : read) {
            columns.push_back(&s.columns[i]);
        }
        {
            sql::Statement st(db, sqlText + u" FROM " + sql::quoteIdentifier(s.table) + u" ORDER BY rowid");
            readRows(st, s.rowids, columns);
        }
        for (size_t i : read) {
            Column &c = s.columns[i];
            if (isText(c)) {
                c.text->finishWriting();
                c.loaded = true;
                c.foldedStale = false;
            }
        }
        version = dataVersion();
        transaction.commit();
        bool retyped = false;
        for (size_t i : numeric) {
            if (s.columns[i].holdsText) {
                readAsText(s.columns[i]);
                retyped = true;
            }
        }
        if (s.stamp) {
            keep(s, cache, read);
        }
        return retyped;
    }

    // After this program's own write to written, which nobody else's write came before: the
    // kept entries of everything else serve the new state of the book, so that the next run
    // need not read the book again because a note was saved.
    void restampAfterOwnWrite(const Column &written) noexcept
    {
        try {
            ReadTransaction transaction(db);
            const std::optional<BookStamp> now = readStamp(db.handle(), openedPath);
            transaction.commit();
            const BookStamp &was = *snapshot.stamp;
            // Exactly one commit, this one, since the stamp the rows were read at.
            if (!now || now->changeCounter != was.changeCounter + 1 || now->device != was.device ||
                now->inode != was.inode || now->schemaCookie != was.schemaCookie) {
                return;
            }
            QStringList others;
            for (const Column &c : snapshot.columns) {
                if (&c != &written) {
                    others << c.name;
                }
            }
            const bool rowsAsTheyWere = written.type == jet::ColumnType::Text && written.declared == written.type;
            cacheOf(snapshot).restamp(was, *now, rowsAsTheyWere, others);
            snapshot.stamp = now;
        } catch (...) {
            // Unstamped, the entries are only made again by the next run.
        }
    }

    SnapshotCache cacheOf(const Snapshot &s) const { return SnapshotCache(cacheFolder, openedPath, s.table); }

    static CachedColumn declaredColumn(const Column &c)
    {
        CachedColumn d;
        d.name = c.name;
        d.declaredType = int(c.declared);
        d.effectiveType = int(c.type);
        return d;
    }

    // Fills s from the kept entries of its stamp when they hold every row and the texts asked
    // for; returns whether a numeric column is read as text, or nothing when they do not serve.
    std::optional<bool> loadKept(Snapshot &s, const SnapshotCache &cache, const std::vector<int> &texts)
    {
        std::vector<CachedColumn> declared;
        for (const Column &c : s.columns) {
            declared.push_back(declaredColumn(c));
        }
        std::optional<CachedRows> rows = cache.readRows(*s.stamp, declared);
        if (!rows) {
            return std::nullopt;
        }
        std::vector<std::optional<CachedText>> kept(s.columns.size());
        for (int i : texts) {
            const Column &c = s.columns[size_t(i)];
            if (isText(c) && !(kept[size_t(i)] = cache.readText(*s.stamp, c.name, rows->rowids.size()))) {
                return std::nullopt;
            }
        }
        const size_t n = rows->rowids.size();
        // Every column as the entry says it was read, with a value for each row where numeric.
        for (size_t i = 0; i < s.columns.size(); ++i) {
            const CachedColumn &from = rows->columns[i];
            const auto type = jet::ColumnType(from.effectiveType);
            if (type != s.columns[i].type && type != jet::ColumnType::Text) {
                return std::nullopt;
            }
            if (type != jet::ColumnType::Text && (from.values.size() != n || from.nulls.size() != n)) {
                return std::nullopt;
            }
        }
        s.rowids = std::move(rows->rowids);
        bool retyped = false;
        for (size_t i = 0; i < s.columns.size(); ++i) {
            Column &c = s.columns[i];
            CachedColumn &from = rows->columns[i];
            if (!isText(c) && jet::ColumnType(from.effectiveType) == jet::ColumnType::Text) {
                readAsText(c);
                retyped = true;
                continue;
            }
            if (c.type == jet::ColumnType::Integer) {
                c.integers.assign(from.values.begin(), from.values.end());
            } else if (c.type == jet::ColumnType::Real) {
                c.reals.resize(n);
                std::memcpy(c.reals.data(), from.values.data(), n * sizeof(double));
            }
            if (!isText(c)) {
                c.nulls = std::move(from.nulls);
            } else if (kept[i]) {
                c.adopt(std::move(*kept[i]));
            }
        }
        return retyped;
    }

    // Keeps what was just read of the whole table (the columns in read) for the next run. A
    // folder that cannot take it only costs the next run the time to read the book again.
    void keep(const Snapshot &s, const SnapshotCache &cache, const std::vector<size_t> &read)
    {
        std::vector<ColumnToKeep> columns;
        for (const Column &c : s.columns) {
            ColumnToKeep k{c.name, int(c.declared), int(c.type)};
            if (c.type == jet::ColumnType::Integer) {
                k.values = c.integers.data();
                k.nulls = c.nulls.data();
            } else if (c.type == jet::ColumnType::Real) {
                k.values = c.reals.data();
                k.nulls = c.nulls.data();
            }
            columns.push_back(std::move(k));
        }
        for (size_t i : read) {
            const Column &c = s.columns[i];
            if (isText(c) && c.loaded) {
                keepText(s, cache, c);
            }
        }
        cache.writeRows(*s.stamp, s.rowids.data(), s.rowids.size(), columns);
        cache.tidy();
    }

    static void keepText(const Snapshot &s, const SnapshotCache &cache, const Column &c)
    {
        if (c.text) {
            cache.writeText(*s.stamp, c.name, c.folded(), c.textSize, c.offsets, c.nulls);
        }
    }

    // Waits briefly for a lock another program holds, and throws when it is still held, before
    // anything moves: every move goes on to read the rows it lands on.
    void waitUntilReadable()
    {
        if (!probe.isValid()) {
            probe = sql::Statement(db, "SELECT 1 FROM sqlite_master LIMIT 1");
        }
        probe.step();
        probe.reset(); // lets go of the read lock at once
    }

    qint64 fileBytes()
    {
        sql::Statement count(db, "PRAGMA page_count");
        sql::Statement size(db, "PRAGMA page_size");
        return count.step() && size.step() ? count.integer(0) * size.integer(0) : 0;
    }

    // Changes when another connection has written to the file since the last look.
    qint64 dataVersion()
    {
        sql::Statement st(db, "PRAGMA data_version");
        return st.step() ? st.integer(0) : -1;
    }

    void loadText(Snapshot &s, Column &c)
    {
        // The old text goes first, so a reload never holds two copies.
        c.text.reset();
        c.offsets = {};
        c.nulls = {};
        ReadTransaction transaction(db);
        const SnapshotCache cache = cacheOf(s);
        // The rows are those of the snapshot's stamp: a kept text serves, or is made, only while
        // the book is still in that state.
        const bool same = s.stamp && cache.enabled() && readStamp(db.handle(), openedPath) == s.stamp;
        if (same) {
            if (std::optional<CachedText> kept = cache.readText(*s.stamp, c.name, s.rowids.size())) {
                transaction.commit();
                c.adopt(std::move(*kept));
                return;
            }
        }
        Column fresh;
        fresh.name = c.name;
        fresh.type = c.type;
        fresh.declared = c.declared;
        const size_t room = size_t(std::max<qint64>(fileBytes(), 0));
        fresh.startText(TextRegion::anonymous(room));
        fresh.offsets.reserve(s.rowids.size() + 1);
        fresh.nulls.reserve(s.rowids.size());
        {
            sql::Statement st(db, QString(u"SELECT rowid, " + sql::quoteIdentifier(c.name) + u" FROM " +
                                          sql::quoteIdentifier(s.table) + u" ORDER BY rowid"));
            size_t r = 0;
            while (r < s.rowids.size() && st.step()) {
                if (st.integer(0) != s.rowids[r]) {
                    continue; // a row added by someone else since the refresh
                }
                appendValue(fresh, st, 1);
                ++r;
            }
            for (; r < s.rowids.size(); ++r) { // rows removed by someone else read as Null
                fresh.nulls.push_back(1);
                fresh.roomFor(1);
                fresh.text->data()[fresh.textSize++] = '\0';
                fresh.offsets.push_back(fresh.textSize);
            }
        }
        transaction.commit();
        fresh.loaded = true;
        c = std::move(fresh);
        if (same) {
            keepText(s, cache, c);
            cache.tidy();
        }
    }

    void ensureLoaded(Snapshot &s, const std::vector<int> &columns)
    {
        for (int i : columns) {
            Column &c = s.columns[size_t(i)];
            if (isText(c) && (!c.loaded || c.foldedStale)) {
                loadText(s, c);
            }
        }
    }

    // The rows of the snapshot that the criteria selects, in order.
    static std::vector<int> select(const Snapshot &snapshot, const jet::Criteria &where)
    {
        const int total = int(snapshot.rowids.size());
        std::vector<int> rows;
        if (const auto terms = where.containsTerms()) {
            // A substring search per term, and only for the terms that decide the row.
            const Column &c = snapshot.columns[size_t(terms->column)];
            const std::vector<std::string> &literals = terms->foldedLiterals;
            for (int r = 0; r < total; ++r) {
                if (c.nulls[size_t(r)]) {
                    continue;
                }
                const char *text = c.folded() + c.offsets[size_t(r)];
                const size_t size = c.offsets[size_t(r) + 1] - c.offsets[size_t(r)] - 1;
                const auto holds = [&literals, text, size](int term) {
                    const std::string &needle = literals[size_t(term)];
                    return findFolded(text, size, needle) != nullptr;
                };
                if (where.matchesTerms(holds)) {
                    rows.push_back(r);
                }
            }
            return rows;
        }
        SnapshotRow row(snapshot, 0);
        for (int r = 0; r < total; ++r) {
            row.setRow(r);
            if (where.matches(row)) {
                rows.push_back(r);
            }
        }
        return rows;
    }

    // Scans rows[from, to) forward or (to, from] backward; returns a position or -1.
    int search(const jet::Criteria &criteria, int from, int to, bool forward)
    {
        if (forward ? from >= to : from < to) {
            return -1;
        }
        if (const auto contains = criteria.singleContains()) {
            const Column &c = snapshot.columns[size_t(contains->column)];
            const std::string &needle = contains->foldedLiteral;
            const auto rowHas = [&](int row) {
                const char *begin = c.folded() + c.offsets[size_t(row)];
                const size_t size = c.offsets[size_t(row) + 1] - c.offsets[size_t(row)] - 1;
                return !c.nulls[size_t(row)] && findFolded(begin, size, needle) != nullptr;
            };
            if (forward && allRows) {
                // One scan over the contiguous text of all remaining rows.
                size_t at = c.offsets[size_t(from)];
                const size_t end = c.offsets[size_t(to)];
                while (at < end) {
                    const void *hit = findFolded(c.folded() + at, end - at, needle);
                    if (!hit) {
                        return -1;
                    }
                    const size_t offset = size_t(static_cast<const char *>(hit) - c.folded());
                    const auto next = std::upper_bound(c.offsets.begin(), c.offsets.end(), offset);
                    const int row = int(next - c.offsets.begin()) - 1;
                    if (offset + needle.size() < *next && !c.nulls[size_t(row)]) {
                        return row;
                    }
                    at = *next;
                }
                return -1;
            }
            for (int p = from; forward ? p < to : p >= to; p += forward ? 1 : -1) {
                if (rowHas(rows[size_t(p)])) {
                    return p;
                }
            }
            return -1;
        }
        SnapshotRow row(snapshot, 0);
        for (int p = from; forward ? p < to : p >= to; p += forward ? 1 : -1) {
            row.setRow(rows[size_t(p)]);
            if (criteria.matches(row)) {
                return p;
            }
        }
        return -1;
    }

    // What the book holds in a field of a row, a null QVariant for Null; none when the row is gone.
    std::optional<QVariant> storedValue(int column, qint64 rowid)
    {
        sql::Statement &st = fetchStatement(column);
        st.reset();
        st.bind(1, rowid);
        std::optional<QVariant> value;
        if (st.step()) {
            value.emplace();
            if (!st.isNull(0)) {
                // A column declared numeric may hold text in some rows; that text is what it holds.
                switch (st.holdsText(0) ? jet::ColumnType::Text : snapshot.columns[size_t(column)].type) {
                case jet::ColumnType::Integer:
                    *value = st.integer(0);
                    break;
                case jet::ColumnType::Real:
                    *value = st.real(0);
                    break;
                case jet::ColumnType::Text:
                    *value = st.string(0);
                    break;
                }
            }
        }
        st.reset();
        return value;
    }

    sql::Statement &fetchStatement(int column)
    {
        auto it = fetch.find(column);
        if (it == fetch.end()) {
            const QString text = u"SELECT " + sql::quoteIdentifier(snapshot.columns[size_t(column)].name) + u" FROM " +
                                 sql::quoteIdentifier(snapshot.table) + u" WHERE rowid = ?1";
            it = fetch.emplace(column, sql::Statement(db, text)).first;
        }
        return it->second;
    }
};

DataCursor::DataCursor(QObject *parent) : QObject(parent), d(std::make_unique<Data>()) {}

DataCursor::~DataCursor() = default;

void DataCursor::setCacheFolder(const QString &folder)
{
    d->cacheFolder = folder;
}

// Stored for the next refresh(), which opens the file. A cursor that is already open goes on with
// its present rows.
void DataCursor::setDatabaseName(const QString &path)
{
    m_databaseName = path;
}

bool DataCursor::isOpen() const
{
    return d->loaded;
}

bool DataCursor::isReadOnly() const
{
    return d->db.isReadOnly();
}

QString DataCursor::readOnlyReason() const
{
    if (!isReadOnly()) {
        return QString();
    }
    return d->readOnlyReason.isEmpty() ? u"The book cannot be written."_qs : d->readOnlyReason;
}

QStringList DataCursor::fieldNames() const
{
    QStringList names;
    for (const Column &c : d->snapshot.columns) {
        names << c.name;
    }
    return names;
}

void DataCursor::refresh()
{
    jet::RecordSource source;
    std::vector<int> rows;
    bool allRows = true;
    bool materialized = false;
    std::optional<qint64> first;
    std::optional<Snapshot> fresh;
    qint64 version = -1;
    try {
        source = jet::parseRecordSource(m_recordSource);
        d->open(m_databaseName);
        d->waitUntilReadable();
        version = d->dataVersion();
        // What was read last time serves again while nobody else has written to the file.
        const bool reuse =
            d->loaded && d->snapshot.table.compare(source.table, Qt::CaseInsensitive) == 0 && version == d->version;
        if (!reuse) {
            fresh = d->describe(source.table);
        }
        Snapshot &snapshot = reuse ? d->snapshot : *fresh;
        std::vector<int> used;
        if (source.where) {
            source.where->bind(columnLookup(snapshot, used));
        }
        if (!commitPending()) {
            return;
        }
        if (source.where || (reuse && d->materialized)) {
            if ((!reuse || !d->materialized) && d->load(snapshot, used) && source.where) {
                used.clear();
                source.where->bind(columnLookup(snapshot, used));
            }
            materialized = true;
            d->ensureLoaded(snapshot, used);
            const int total = int(snapshot.rowids.size());
            if (source.where) {
                allRows = false;
                rows = Data::select(snapshot, *source.where);
            } else {
                rows.reserve(size_t(total));
                for (int r = 0; r < total; ++r) {
                    rows.push_back(r);
                }
            }
        } else {
            if (fresh) {
                // The statements of the walk name the table; they are made again for the new one.
                d->resetWalk();
                d->snapshot = std::move(*fresh);
                fresh.reset();
                d->fetch.clear();
            }
            d->materialized = false;
            first = d->walkFirst();
        }
    } catch (const jet::JetError &e) {
        throw CursorError(e.message());
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
    if (fresh) {
        d->resetWalk();
        d->snapshot = std::move(*fresh);
        d->fetch.clear();
    }
    d->version = version;
    d->materialized = materialized;
    if (materialized) {
        d->rows = std::move(rows);
        d->allRows = allRows;
        d->pos = 0;
    } else {
        d->place = first ? Data::Place::Row : Data::Place::Empty;
        d->rowid = first.value_or(0);
    }
    d->loaded = true;
    m_noMatch = false;
    arrive();
    Q_EMIT reposition();
}

bool DataCursor::isEOF() const
{
    if (d->walking()) {
        return d->place == Data::Place::AfterLast || d->place == Data::Place::Empty;
    }
    return !d->loaded || d->pos >= d->count();
}

bool DataCursor::isBOF() const
{
    if (d->walking()) {
        return d->place == Data::Place::BeforeFirst || d->place == Data::Place::Empty;
    }
    return !d->loaded || d->pos < 0 || d->count() == 0;
}

int DataCursor::recordCount() const
{
    if (!d->loaded) {
        return 0;
    }
    materialize();
    return d->count();
}

int DataCursor::position() const
{
    if (!d->loaded) {
        return -1;
    }
    materialize();
    return std::min(d->pos, d->count());
}

bool DataCursor::isLastRow() const
{
    if (!hasCurrentRow()) {
        return false;
    }
    try {
        return d->walking() ? !d->walkNext(d->rowid) : d->pos == d->count() - 1;
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
}

bool DataCursor::isFirstRow() const
{
    if (!hasCurrentRow()) {
        return false;
    }
    try {
        return d->walking() ? !d->walkPrevious(d->rowid) : d->pos == 0;
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
}

void DataCursor::materialize() const
{
    try {
        d->materialize();
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
}

bool DataCursor::walkTo(Walk step)
{
    try {
        d->waitUntilReadable();
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
    if (!commitPending()) {
        return false;
    }
    using Place = Data::Place;
    std::optional<qint64> to;
    Place miss = Place::AfterLast;
    try {
        switch (step) {
        case Walk::First:
            to = d->walkFirst();
            break;
        case Walk::Last:
            to = d->walkLast();
            miss = Place::BeforeFirst;
            break;
        case Walk::Next:
            to = d->place == Place::BeforeFirst ? d->walkFirst() : d->walkNext(d->rowid);
            break;
        case Walk::Previous:
            to = d->place == Place::AfterLast ? d->walkLast() : d->walkPrevious(d->rowid);
            miss = Place::BeforeFirst;
            break;
        }
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
    m_noMatch = false;
    if (!to) {
        // An empty table stays empty; otherwise the walk steps off the end it went past.
        if (d->place != Place::Empty) {
            d->place = (step == Walk::First || step == Walk::Last) ? Place::Empty : miss;
        }
        return true;
    }
    d->place = Place::Row;
    d->rowid = *to;
    arrive();
    Q_EMIT reposition();
    return true;
}

bool DataCursor::moveTo(int position)
{
    if (!d->loaded) {
        throw CursorError(u"The book database is not open."_qs);
    }
    try {
        d->waitUntilReadable();
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
    if (!commitPending()) {
        return false;
    }
    d->pos = std::clamp(position, -1, d->count());
    m_noMatch = false;
    if (hasCurrentRow()) {
        arrive();
        Q_EMIT reposition();
    }
    return true;
}

bool DataCursor::moveFirst()
{
    if (d->walking()) {
        return walkTo(Walk::First);
    }
    return moveTo(d->count() == 0 ? d->count() : 0);
}

bool DataCursor::moveLast()
{
    if (d->walking()) {
        return walkTo(Walk::Last);
    }
    return moveTo(d->count() - 1);
}

bool DataCursor::moveNext()
{
    if (isEOF()) {
        return true;
    }
    if (d->walking()) {
        return walkTo(Walk::Next);
    }
    return moveTo(d->pos + 1);
}

bool DataCursor::movePrevious()
{
    if (d->walking()) {
        if (d->place == Data::Place::BeforeFirst || d->place == Data::Place::Empty) {
            return true;
        }
        return walkTo(Walk::Previous);
    }
    if (d->pos < 0) {
        return true;
    }
    return moveTo(d->pos - 1);
}

bool DataCursor::findFirst(const QString &criteria)
{
    return find(Direction::First, criteria);
}

bool DataCursor::findLast(const QString &criteria)
{
    return find(Direction::Last, criteria);
}

bool DataCursor::findNext(const QString &criteria)
{
    return find(Direction::Next, criteria);
}

bool DataCursor::findPrevious(const QString &criteria)
{
    return find(Direction::Previous, criteria);
}

bool DataCursor::find(Direction direction, const QString &criteria)
{
    if (!d->loaded) {
        throw CursorError(u"The book database is not open."_qs);
    }
    int found = -1;
    try {
        const jet::Criteria parsed = jet::Criteria::parse(criteria);
        jet::Criteria c = parsed;
        std::vector<int> used;
        c.bind(columnLookup(d->snapshot, used));
        d->waitUntilReadable();
        if (!commitPending()) {
            return false;
        }
        // The first find reads every row, with the text it searches, in one pass.
        bool reread = d->materialize(used);
        reread = d->catchUp(used) || reread;
        if (reread) {
            used.clear();
            c = parsed;
            c.bind(columnLookup(d->snapshot, used));
        }
        d->ensureLoaded(d->snapshot, used);
        const int n = d->count();
        switch (direction) {
        case Direction::First:
            found = d->search(c, 0, n, true);
            break;
        case Direction::Last:
            found = d->search(c, n - 1, 0, false);
            break;
        case Direction::Next:
            found = d->search(c, std::max(d->pos + 1, 0), n, true);
            break;
        case Direction::Previous:
            found = d->search(c, std::min(d->pos, n) - 1, 0, false);
            break;
        }
    } catch (const jet::JetError &e) {
        throw CursorError(e.message());
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
    m_noMatch = found < 0;
    if (found >= 0) {
        d->pos = found;
    }
    arrive();
    Q_EMIT reposition();
    // The moves that a handler makes inside that event report no failed find of their own; the
    // caller still sees this find's result.
    m_noMatch = found < 0;
    return true;
}

DataCursor::Bookmark DataCursor::bookmark() const
{
    if (!hasCurrentRow()) {
        throw CursorError(u"There is no current row."_qs);
    }
    if (d->walking()) {
        return d->rowid;
    }
    return d->snapshot.rowids[size_t(d->rows[size_t(d->pos)])];
}

bool DataCursor::setBookmark(Bookmark mark)
{
    if (d->walking()) {
        bool present = false;
        try {
            present = d->walkHas(mark);
        } catch (const sql::Error &e) {
            throw bookError(e, m_databaseName);
        }
        if (!present) {
            throw CursorError(u"The bookmark is not valid."_qs);
        }
        if (!commitPending()) {
            return false;
        }
        d->place = Data::Place::Row;
        d->rowid = mark;
        m_noMatch = false;
        arrive();
        Q_EMIT reposition();
        return true;
    }
    const auto &ids = d->snapshot.rowids;
    const auto it = std::lower_bound(ids.begin(), ids.end(), mark);
    int position = -1;
    if (it != ids.end() && *it == mark) {
        const int row = int(it - ids.begin());
        if (d->allRows) {
            position = row;
        } else {
            const auto at = std::lower_bound(d->rows.begin(), d->rows.end(), row);
            if (at != d->rows.end() && *at == row) {
                position = int(at - d->rows.begin());
            }
        }
    }
    if (position < 0) {
        throw CursorError(u"The bookmark is not valid."_qs);
    }
    return moveTo(position);
}

QVariant DataCursor::field(QStringView name) const
{
    const int column = d->snapshot.columnIndex(name);
    if (column < 0) {
        throw CursorError(u"The table has no field named \"%1\"."_qs.arg(name));
    }
    if (!hasCurrentRow()) {
        throw CursorError(u"There is no current row."_qs);
    }
    const Column &c = d->snapshot.columns[size_t(column)];
    qint64 rowid = d->rowid;
    if (!d->walking()) {
        const size_t row = size_t(d->rows[size_t(d->pos)]);
        rowid = d->snapshot.rowids[row];
        if (c.type == jet::ColumnType::Integer) {
            return c.nulls[row] ? QVariant() : QVariant(c.integers[row]);
        }
        if (c.type == jet::ColumnType::Real) {
            return c.nulls[row] ? QVariant() : QVariant(c.reals[row]);
        }
        if (c.loaded && !c.foldedStale && c.nulls[row]) {
            return QVariant();
        }
    }
    try {
        return d->storedValue(column, rowid).value_or(QVariant());
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
}

void DataCursor::setField(QStringView name, const QVariant &value)
{
    // Without an expected value there is nothing to compare with, so no merge is needed either.
    write(name, value, nullptr, {});
}

DataCursor::Written DataCursor::setFieldOver(QStringView name, const QVariant &expected, const QVariant &value,
                                             const Merge &merge)
{
    return write(name, value, &expected, merge);
}

DataCursor::Written DataCursor::write(QStringView name, const QVariant &wanted, const QVariant *expected,
                                      const Merge &merge)
{
    const int column = d->snapshot.columnIndex(name);
    if (column < 0) {
        throw CursorError(u"The table has no field named \"%1\"."_qs.arg(name));
    }
    if (!hasCurrentRow()) {
        throw CursorError(u"There is no current row."_qs);
    }
    const bool walking = d->walking();
    const size_t row = walking ? 0 : size_t(d->rows[size_t(d->pos)]);
    const qint64 rowid = walking ? d->rowid : d->snapshot.rowids[row];
    Column &c = d->snapshot.columns[size_t(column)];
    Written written{wanted};
    const QVariant &value = written.value;
    bool text = false;
    bool unchanged = false;
    try {
        const QString table = sql::quoteIdentifier(d->snapshot.table);
        const QString field = sql::quoteIdentifier(c.name);
        sql::Statement st(d->db, QString(u"UPDATE " + table + u" SET " + field + u" = ?1 WHERE rowid = ?2"));
        d->db.exec("BEGIN IMMEDIATE");
        try {
            if (expected) {
                // Checked inside the write transaction: nobody can write between the look and the write.
                const std::optional<QVariant> stored = d->storedValue(column, rowid);
                if (!stored) {
                    throw CursorError(u"The section to write to is no longer in the book file %1."_qs.arg(
                        QDir::toNativeSeparators(m_databaseName)));
                }
                const QString now = stored->toString();
                if (now != expected->toString() && now != wanted.toString()) {
                    written.value = merge ? merge(*stored) : wanted;
                    written.changedElsewhere = true;
                }
            }
            // A text is stored as text whatever the column's declared type says.
            text = !value.isNull() && value.typeId() == QMetaType::QString;
            if (value.isNull()) {
                st.bindNull(1);
            } else if (text || c.type == jet::ColumnType::Text) {
                st.bind(1, value.toString());
            } else if (c.type == jet::ColumnType::Real) {
                st.bindReal(1, value.toDouble());
            } else {
                st.bind(1, value.toLongLong());
            }
            st.bind(2, rowid);
            // Nobody else has written since the rows were read: what is kept of them can follow
            // this write.
            unchanged = !walking && d->snapshot.stamp && readStamp(d->db.handle(), d->openedPath) == d->snapshot.stamp;
            st.step();
            // A row that is gone (or a damaged file) updates nothing: that is no save.
            if (sqlite3_changes(d->db.handle()) != 1) {
                throw CursorError(u"The section to write to is no longer in the book file %1."_qs.arg(
                    QDir::toNativeSeparators(m_databaseName)));
            }
            bool converted = false;
            if (text) {
                sql::Statement kind(d->db,
                                    QString(u"SELECT typeof(" + field + u") FROM " + table + u" WHERE rowid = ?1"));
                kind.bind(1, rowid);
                converted = kind.step() && kind.string(0) != u"text";
            }
            if (converted) {
                // A column declared numeric turns a text that looks like a number ("007", "1.50")
                // into that number; stored as bytes it keeps every character.
                st.reset();
                st.bindBytes(1, value.toString().toUtf8());
                st.bind(2, rowid);
                st.step();
            }
            d->db.exec("COMMIT");
        } catch (...) {
            try {
                d->db.exec("ROLLBACK");
            } catch (const sql::Error &) {
                // The failed statement may already have ended the transaction.
            }
            throw;
        }
    } catch (const sql::Error &e) {
        throw bookError(e, m_databaseName);
    }
    if (unchanged) {
        d->restampAfterOwnWrite(c);
    }
    if (text && !isText(c)) {
        readAsText(c);
    }
    if (walking) {
        return written;
    }
    switch (c.type) {
    case jet::ColumnType::Integer:
        c.nulls[row] = value.isNull();
        c.integers[row] = value.toLongLong();
        break;
    case jet::ColumnType::Real:
        c.nulls[row] = value.isNull();
        c.reals[row] = value.toDouble();
        break;
    case jet::ColumnType::Text:
        c.foldedStale = true;
        break;
    }
    return written;
}

// The binding must be removed before it is destroyed, because commitPending() and arrive() call it
// through this pointer.
void DataCursor::addBinding(RowBinding *binding)
{
    d->bindings.push_back(binding);
}

void DataCursor::removeBinding(RowBinding *binding)
{
    std::erase(d->bindings, binding);
}

bool DataCursor::commitPending()
{
    // A binding is asking the reader what to do with an edit it could not save: no move may
    // leave the row (and overwrite the edit) before the answer.
    if (d->committing) {
        return false;
    }
    if (!hasCurrentRow()) {
        return true;
    }
    d->committing = true; // a binding's own message box must not start a second save
    bool ok = true;
    for (RowBinding *b : d->bindings) {
        // leavingRow() stands before ok so that the remaining bindings are still asked, and can
        // save their edits, after one has refused.
        ok = b->leavingRow() && ok;
    }
    d->committing = false;
    return ok;
}

// Off either end the bindings are told nothing, so they go on with what they had from the last
// row.
void DataCursor::arrive()
{
    if (!hasCurrentRow()) {
        return;
    }
    for (RowBinding *b : d->bindings) {
        b->arrivedAtRow();
    }
}

} // namespace orv
