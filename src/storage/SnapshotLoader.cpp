// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a snapshot: from the book file, or from what an earlier run kept in the cache folder,
// and keeping what was read for the next run.

#include "SnapshotLoader.h"

#include "CursorTypes.h"
#include "FoldedSearch.h"
#include "KeptSnapshot.h"
#include "ReadTransaction.h"

#include <algorithm>
#include <system_error>

namespace orv {

namespace {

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

void appendValue(SnapshotColumn &c, const sql::Statement &st, int i)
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

// Reads the rows st selects onto the ends of rowids and the columns (in the order st reads them).
void readRows(sql::Statement &st, std::vector<qint64> &rowids, const std::vector<SnapshotColumn *> &columns)
{
    while (st.step()) {
        rowids.push_back(st.integer(0));
        for (size_t k = 0; k < columns.size(); ++k) {
            appendValue(*columns[k], st, int(k) + 1);
        }
    }
}

} // namespace

// Another program wrote to the file since the place.rows were read: the whole book is read again
// (keeping the current row); a query keeps its rows and takes their new text.
// Returns whether the book was read again (its columns may have changed).
bool SnapshotLoader::catchUp(TableSnapshot &snapshot, SnapshotPlace &place, const std::vector<int> &texts)
{
    const qint64 now = dataVersion();
    if (now == m_version) {
        return false;
    }
    if (!place.allRows) {
        for (SnapshotColumn &c : snapshot.columns) {
            c.foldedStale = isText(c) && c.loaded;
        }
        m_version = now;
        return false;
    }
    const bool atRow = place.pos >= 0 && place.pos < place.count();
    const qint64 current = atRow ? snapshot.rowids[size_t(place.rows[size_t(place.pos)])] : 0;
    const QString table = snapshot.table;
    snapshot = TableSnapshot(); // the old place.rows go before the new ones come
    snapshot = describe(table);
    load(snapshot, texts);
    place.rows = everyRow(snapshot);
    if (atRow) {
        place.pos =
            int(std::lower_bound(snapshot.rowids.begin(), snapshot.rowids.end(), current) - snapshot.rowids.begin());
    } else {
        place.pos = std::min(place.pos, place.count());
    }
    m_version = now;
    return true;
}

bool SnapshotLoader::materialize(TableSnapshot &snapshot, SnapshotPlace &place, WalkPlace walk, qint64 rowid,
                                 const std::vector<int> &texts)
{
    const bool retyped = load(snapshot, texts);
    place.rows = everyRow(snapshot);
    place.allRows = true;
    switch (walk) {
    case WalkPlace::Row: {
        const auto it = std::lower_bound(snapshot.rowids.begin(), snapshot.rowids.end(), rowid);
        place.pos = int(it - snapshot.rowids.begin());
        break;
    }
    case WalkPlace::BeforeFirst:
        place.pos = -1;
        break;
    case WalkPlace::AfterLast:
    case WalkPlace::Empty:
        place.pos = int(place.rows.size());
        break;
    }
    return retyped;
}

QString SnapshotLoader::canonicalTable(const QString &name)
{
    sql::Statement st(m_db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 "
                            "COLLATE NOCASE");
    st.bind(1, name);
    if (!st.step()) {
        throw CursorError(CursorError::Kind::NoTable, name);
    }
    return st.string(0);
}

SnapshotLoader::SnapshotLoader(sql::Database &db) : m_db(db) {}

SnapshotLoader::~SnapshotLoader() = default;

std::optional<BookStamp> SnapshotLoader::stampNow()
{
    ReadTransaction transaction(m_db);
    std::optional<BookStamp> stamp = readStamp(m_db.handle(), m_path);
    transaction.commit();
    return stamp;
}

void SnapshotLoader::readAhead(const TableSnapshot &s, bool checkLater)
{
    const SnapshotCache cache = cacheOf(s);
    const std::optional<BookStamp> stamp = cache.enabled() ? stampNow() : std::nullopt;
    if (m_ahead && stamp && m_ahead->stamp() == *stamp) {
        m_ahead->checkNow();
        return;
    }
    m_ahead.reset();
    if (!stamp) {
        return;
    }
    // Rows already read are not read again; nor are texts.
    std::vector<CachedColumn> declared;
    QStringList texts;
    for (const SnapshotColumn &c : s.columns) {
        if (!s.stamp) {
            declared.push_back({c.name, int(c.declared), int(c.type), {}, {}});
        }
        if (isText(c) && !c.loaded) {
            texts << c.name;
        }
    }
    m_ahead = std::make_unique<KeptPrefetch>(cache, *stamp, std::move(declared), texts, checkLater);
}

bool SnapshotLoader::keptTextPending(const TableSnapshot &s, int column) const
{
    const SnapshotColumn &c = s.columns[size_t(column)];
    if (!isText(c) || c.loaded) {
        return false;
    }
    if (m_ahead) {
        // Before the first load the snapshot has no stamp of its own: the load then takes up
        // what is read ahead only if it is of the same one.
        return (!s.stamp || m_ahead->stamp() == *s.stamp) && m_ahead->stillReading(c.name);
    }
    return cacheOf(s).holdsEntries(c.name);
}

// The kept text entry of column, while the book is still in the state the rows were read in.
std::optional<KeptTextFile> SnapshotLoader::pendingText(TableSnapshot &s, int column)
{
    if (!s.stamp || !keptTextPending(s, column)) {
        return std::nullopt;
    }
    if (stampNow() != s.stamp) {
        return std::nullopt;
    }
    return cacheOf(s).openText(*s.stamp, s.columns[size_t(column)].name, s.rowids.size());
}

std::optional<int> SnapshotLoader::searchAhead(TableSnapshot &s, int column, const std::string &literal, int from)
{
    if (m_ahead && s.stamp && m_ahead->stamp() == *s.stamp) {
        const auto hit = m_ahead->searchArriving(s.columns[size_t(column)].name, NeedleScan(literal), from);
        if (hit && hit->rowids.size() == s.rowids.size()) {
            return hit->row;
        }
    }
    const std::optional<KeptTextFile> file = pendingText(s, column);
    return file ? searchKept(*file, NeedleScan(literal), from) : std::nullopt;
}

std::optional<SnapshotLoader::WalkHit> SnapshotLoader::searchWalking(const TableSnapshot &s, int column,
                                                                     const std::string &literal,
                                                                     std::optional<qint64> after)
{
    if (!keptTextPending(s, column)) {
        return std::nullopt;
    }
    // The entry serves only the book's state of now, which a walk sees too.
    const std::optional<BookStamp> stamp = stampNow();
    if (!stamp || (m_ahead && m_ahead->stamp() != *stamp)) {
        return std::nullopt;
    }
    if (m_ahead) {
        const auto hit = m_ahead->searchArriving(s.columns[size_t(column)].name, NeedleScan(literal), 0, after);
        if (hit) {
            return WalkHit{hit->row >= 0 ? std::optional<qint64>(hit->rowids[size_t(hit->row)]) : std::nullopt};
        }
    }
    const std::optional<KeptTextFile> file = cacheOf(s).openText(*stamp, s.columns[size_t(column)].name, std::nullopt);
    if (!file) {
        return std::nullopt;
    }
    const std::vector<qint64> &ids = file->rowids();
    const int from = after ? int(std::upper_bound(ids.begin(), ids.end(), *after) - ids.begin()) : 0;
    const std::optional<int> row = searchKept(*file, NeedleScan(literal), from);
    if (!row) {
        return std::nullopt;
    }
    return WalkHit{*row >= 0 ? std::optional<qint64>(ids[size_t(*row)]) : std::nullopt};
}

std::optional<std::vector<int>> SnapshotLoader::selectAhead(TableSnapshot &s, const jet::Criteria &where)
{
    const auto terms = where.containsTerms();
    const std::optional<KeptTextFile> file = terms ? pendingText(s, terms->column) : std::nullopt;
    return file ? selectKept(*file, where) : std::nullopt;
}

void SnapshotLoader::finishKeeping()
{
    if (m_keeping) {
        m_keeping->wait();
        m_keeping.reset();
    }
}

void SnapshotLoader::giveUpKeeping()
{
    if (m_keeping) {
        m_keeping->giveUp();
        m_keeping.reset();
    }
    m_ahead.reset();
}

// Keeps a copy of what was read (the text itself is shared, not copied) on a thread of its own;
// one keeping at a time.
static void keepInBackground(std::unique_ptr<KeptWriter> &keeping, const SnapshotCache &cache, const TableSnapshot &s,
                             const std::vector<size_t> &read, bool rows)
{
    if (keeping) {
        keeping->wait();
        keeping.reset();
    }
    try {
        keeping = std::make_unique<KeptWriter>(cache, s, read, rows);
    } catch (const std::system_error &) {
        // No thread to be had: kept in line, as it was before there were threads for it.
        const KeptSnapshot kept(cache);
        if (rows) {
            kept.keep(s, read);
        } else {
            for (size_t i : read) {
                kept.keepText(s, s.columns[i]);
            }
            cache.tidy();
        }
    }
}

TableSnapshot SnapshotLoader::describe(const QString &table)
{
    TableSnapshot s;
    s.table = canonicalTable(table);
    sql::Statement info(m_db, QString(u"PRAGMA table_info(" + sql::quoteIdentifier(s.table) + u")"));
    while (info.step()) {
        SnapshotColumn c;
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
bool SnapshotLoader::load(TableSnapshot &s, const std::vector<int> &texts)
{
    ReadTransaction transaction(m_db);
    const SnapshotCache cache = cacheOf(s);
    s.stamp = cache.enabled() ? readStamp(m_db.handle(), m_path) : std::nullopt;
    if (s.stamp) {
        const std::optional<bool> retyped = KeptSnapshot(cache).takeUp(s, texts, m_ahead.get());
        if (m_ahead && (m_ahead->stamp() != *s.stamp || !m_ahead->holdsText())) {
            m_ahead.reset();
        }
        if (retyped) {
            m_version = dataVersion();
            transaction.commit();
            return *retyped;
        }
    }
    m_ahead.reset();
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
        SnapshotColumn &c = s.columns[i];
        if (isText(c)) {
            // Room for the whole file's text at once: what is not used is never touched, and each
            // page is written once, by the fold, not faulted in ahead and then written over.
            c.startText(TextRegion::anonymous(room));
        }
    }
    std::vector<SnapshotColumn *> columns;
    for (size_t i : read) {
        columns.push_back(&s.columns[i]);
    }
    {
        sql::Statement st(m_db, sqlText + u" FROM " + sql::quoteIdentifier(s.table) + u" ORDER BY rowid");
        readRows(st, s.rowids, columns);
    }
    for (size_t i : read) {
        SnapshotColumn &c = s.columns[i];
        if (isText(c)) {
            c.loaded = true;
            c.foldedStale = false;
        }
    }
    m_version = dataVersion();
    transaction.commit();
    bool retyped = false;
    for (size_t i : numeric) {
        if (s.columns[i].holdsText) {
            readAsText(s.columns[i]);
            retyped = true;
        }
    }
    if (s.stamp) {
        keepInBackground(m_keeping, cache, s, read, true);
    }
    return retyped;
}

qint64 SnapshotLoader::fileBytes()
{
    sql::Statement count(m_db, "PRAGMA page_count");
    sql::Statement size(m_db, "PRAGMA page_size");
    return count.step() && size.step() ? count.integer(0) * size.integer(0) : 0;
}

// Changes when another connection has written to the file since the last look.
qint64 SnapshotLoader::dataVersion()
{
    sql::Statement st(m_db, "PRAGMA data_version");
    return st.step() ? st.integer(0) : -1;
}

void SnapshotLoader::loadText(TableSnapshot &s, SnapshotColumn &c)
{
    // The old text goes first, so a reload never holds two copies.
    c.text.reset();
    c.offsets = {};
    c.nulls = {};
    ReadTransaction transaction(m_db);
    const SnapshotCache cache = cacheOf(s);
    // The rows are those of the snapshot's stamp: a kept text serves, or is made, only while
    // the book is still in that state.
    const bool same = s.stamp && cache.enabled() && readStamp(m_db.handle(), m_path) == s.stamp;
    if (same) {
        std::optional<CachedText> kept;
        if (m_ahead && m_ahead->stamp() == *s.stamp) {
            kept = m_ahead->takeText(c.name);
            if (kept && kept->offsets.size() != s.rowids.size() + 1) {
                kept.reset();
            }
        }
        if (!kept) {
            kept = cache.readText(*s.stamp, c.name, s.rowids.size());
        }
        if (kept) {
            transaction.commit();
            c.adopt(std::move(*kept));
            return;
        }
    }
    SnapshotColumn fresh;
    fresh.name = c.name;
    fresh.type = c.type;
    fresh.declared = c.declared;
    const size_t room = size_t(std::max<qint64>(fileBytes(), 0));
    fresh.startText(TextRegion::anonymous(room));
    fresh.offsets.reserve(s.rowids.size() + 1);
    fresh.nulls.reserve(s.rowids.size());
    {
        sql::Statement st(m_db, QString(u"SELECT rowid, " + sql::quoteIdentifier(c.name) + u" FROM " +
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
        const int index = s.columnIndex(c.name);
        if (index >= 0) {
            keepInBackground(m_keeping, cache, s, {size_t(index)}, false);
        }
    }
}

bool SnapshotLoader::dropDamaged(TableSnapshot &s)
{
    bool dropped = false;
    for (SnapshotColumn &c : s.columns) {
        if (c.text && c.text->damaged()) {
            c.text.reset();
            c.textSize = 0;
            c.offsets = {};
            c.nulls = {};
            c.loaded = false;
            dropped = true;
        }
    }
    return dropped;
}

void SnapshotLoader::ensureLoaded(TableSnapshot &s, const std::vector<int> &columns)
{
    for (int i : columns) {
        SnapshotColumn &c = s.columns[size_t(i)];
        if (isText(c) && (!c.loaded || c.foldedStale)) {
            loadText(s, c);
        }
    }
}

} // namespace orv
