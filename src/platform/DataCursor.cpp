#include "DataCursor.h"

#include "JetSql.h"
#include "Sqlite.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <optional>
#include <sqlite3.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace orv {

CursorError::CursorError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {

struct Column {
    QString name;
    jet::ColumnType type = jet::ColumnType::Text;
    std::vector<qint64> integers;
    std::vector<double> reals;
    // Folded text of every row, each followed by a NUL, so one substring scan covers many rows.
    std::string folded;
    std::vector<size_t> offsets; // row r spans [offsets[r], offsets[r + 1] - 1)
    std::vector<char> nulls;
    // Text is read and folded on first use: a page needs none of it, a search one column.
    bool loaded = false;
    bool foldedStale = false;
};

struct Snapshot {
    QString table;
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
        return std::string_view(c.folded.data() + c.offsets[m_row], c.offsets[m_row + 1] - c.offsets[m_row] - 1);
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
    switch (c.type) {
    case jet::ColumnType::Integer:
        c.integers.push_back(null ? 0 : st.integer(i));
        break;
    case jet::ColumnType::Real:
        c.reals.push_back(null ? 0.0 : st.real(i));
        break;
    case jet::ColumnType::Text:
        if (!null) {
            jet::appendFolded(st.text(i), c.folded);
        }
        c.folded.push_back('\0');
        c.offsets.push_back(c.folded.size());
        break;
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

} // namespace

struct DataCursor::Data {
    sql::Database db;
    QString openedPath;
    bool loaded = false;
    Snapshot snapshot;
    std::vector<int> rows; // indexes into the snapshot, ascending
    bool allRows = true;
    int pos = 0;
    std::vector<RowBinding *> bindings;
    std::unordered_map<int, sql::Statement> fetch;
    qint64 version = -1;
    bool committing = false;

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
        // Honour the file's own write bits even for a user (root) whom the system would let write.
        const bool writable =
            info.isWritable() && (info.ownerId() != ::geteuid() || info.permission(QFileDevice::WriteOwner));
        try {
            db = sql::Database(path, writable ? sql::Database::Mode::ReadWrite : sql::Database::Mode::ReadOnly);
            db.exec("PRAGMA cache_size = -512");
        } catch (const sql::Error &e) {
            throw CursorError(e.message());
        }
        openedPath = path;
        fetch.clear();
        loaded = false;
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
            s.columns.push_back(std::move(c));
        }
        return s;
    }

    void load(Snapshot &s)
    {
        QString sqlText = u"SELECT rowid"_qs;
        std::vector<size_t> numeric;
        for (size_t i = 0; i < s.columns.size(); ++i) {
            if (!isText(s.columns[i])) {
                sqlText += u", " + sql::quoteIdentifier(s.columns[i].name);
                numeric.push_back(i);
            }
        }
        sqlText += u" FROM " + sql::quoteIdentifier(s.table) + u" ORDER BY rowid";
        sql::Statement st(db, sqlText);
        while (st.step()) {
            s.rowids.push_back(st.integer(0));
            for (size_t k = 0; k < numeric.size(); ++k) {
                appendValue(s.columns[numeric[k]], st, int(k) + 1);
            }
        }
        version = dataVersion();
    }

    // Changes when another connection has written to the file since the last look.
    qint64 dataVersion()
    {
        sql::Statement st(db, "PRAGMA data_version");
        return st.step() ? st.integer(0) : -1;
    }

    void loadText(Snapshot &s, Column &c)
    {
        Column fresh;
        fresh.name = c.name;
        fresh.type = c.type;
        fresh.offsets.reserve(s.rowids.size() + 1);
        fresh.nulls.reserve(s.rowids.size());
        fresh.offsets.push_back(0);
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
            fresh.folded.push_back('\0');
            fresh.offsets.push_back(fresh.folded.size());
        }
        fresh.loaded = true;
        c = std::move(fresh);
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
                const char *begin = c.folded.data() + c.offsets[size_t(row)];
                const size_t size = c.offsets[size_t(row) + 1] - c.offsets[size_t(row)] - 1;
                return !c.nulls[size_t(row)] && memmem(begin, size, needle.data(), needle.size()) != nullptr;
            };
            if (forward && allRows) {
                // One scan over the contiguous text of all remaining rows.
                size_t at = c.offsets[size_t(from)];
                const size_t end = c.offsets[size_t(to)];
                while (at < end) {
                    const void *hit = memmem(c.folded.data() + at, end - at, needle.data(), needle.size());
                    if (!hit) {
                        return -1;
                    }
                    const size_t offset = size_t(static_cast<const char *>(hit) - c.folded.data());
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
    std::optional<Snapshot> fresh;
    try {
        source = jet::parseRecordSource(m_recordSource);
        d->open(m_databaseName);
        // The rows read last time serve again while nobody else has written to the file.
        const bool reuse = d->loaded && d->snapshot.table.compare(source.table, Qt::CaseInsensitive) == 0 &&
                           d->dataVersion() == d->version;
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
        if (!reuse) {
            d->load(snapshot);
        }
        d->ensureLoaded(snapshot, used);
        const int total = int(snapshot.rowids.size());
        rows.reserve(size_t(total));
        if (source.where) {
            allRows = false;
            SnapshotRow row(snapshot, 0);
            for (int r = 0; r < total; ++r) {
                row.setRow(r);
                if (source.where->matches(row)) {
                    rows.push_back(r);
                }
            }
        } else {
            for (int r = 0; r < total; ++r) {
                rows.push_back(r);
            }
        }
    } catch (const jet::JetError &e) {
        throw CursorError(e.message());
    } catch (const sql::Error &e) {
        throw CursorError(e.message());
    }
    if (fresh) {
        d->snapshot = std::move(*fresh);
        d->fetch.clear();
    }
    d->rows = std::move(rows);
    d->allRows = allRows;
    d->loaded = true;
    d->pos = 0;
    m_noMatch = false;
    arrive();
    Q_EMIT reposition();
}

bool DataCursor::isEOF() const
{
    return !d->loaded || d->pos >= d->count();
}

bool DataCursor::isBOF() const
{
    return !d->loaded || d->pos < 0 || d->count() == 0;
}

int DataCursor::recordCount() const
{
    return d->loaded ? d->count() : 0;
}

int DataCursor::position() const
{
    return d->loaded ? std::min(d->pos, d->count()) : -1;
}

bool DataCursor::moveTo(int position)
{
    if (!d->loaded) {
        throw CursorError(u"The book database is not open."_qs);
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
    return moveTo(d->count() == 0 ? d->count() : 0);
}

bool DataCursor::moveLast()
{
    return moveTo(d->count() - 1);
}

bool DataCursor::moveNext()
{
    if (isEOF()) {
        return true;
    }
    return moveTo(d->pos + 1);
}

bool DataCursor::movePrevious()
{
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
        jet::Criteria c = jet::Criteria::parse(criteria);
        std::vector<int> used;
        c.bind(columnLookup(d->snapshot, used));
        if (!commitPending()) {
            return false;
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
        throw CursorError(e.message());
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
    return d->snapshot.rowids[size_t(d->rows[size_t(d->pos)])];
}

bool DataCursor::setBookmark(Bookmark mark)
{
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
    const size_t row = size_t(d->rows[size_t(d->pos)]);
    const Column &c = d->snapshot.columns[size_t(column)];
    if (c.type == jet::ColumnType::Integer) {
        return c.nulls[row] ? QVariant() : QVariant(c.integers[row]);
    }
    if (c.type == jet::ColumnType::Real) {
        return c.nulls[row] ? QVariant() : QVariant(c.reals[row]);
    }
    if (c.loaded && !c.foldedStale && c.nulls[row]) {
        return QVariant();
    }
    try {
        sql::Statement &st = d->fetchStatement(column);
        st.reset();
        st.bind(1, d->snapshot.rowids[row]);
        QVariant value;
        if (st.step() && !st.isNull(0)) {
            value = st.string(0);
        }
        st.reset();
        return value;
    } catch (const sql::Error &e) {
        throw CursorError(e.message());
    }
}

void DataCursor::setField(QStringView name, const QVariant &value)
{
    const int column = d->snapshot.columnIndex(name);
    if (column < 0) {
        throw CursorError(u"The table has no field named \"%1\"."_qs.arg(name));
    }
    if (!hasCurrentRow()) {
        throw CursorError(u"There is no current row."_qs);
    }
    const size_t row = size_t(d->rows[size_t(d->pos)]);
    Column &c = d->snapshot.columns[size_t(column)];
    bool isWhole = true;
    if (!value.isNull() && c.type != jet::ColumnType::Text) {
        value.toString().toLongLong(&isWhole);
    }
    if (!isWhole) {
        // Storing it as a number would keep 0 in place of the text.
        throw CursorError(u"The field \"%1\" holds whole numbers, so this text cannot be stored in it."_qs.arg(c.name));
    }
    try {
        sql::Statement st(d->db, QString(u"UPDATE " + sql::quoteIdentifier(d->snapshot.table) + u" SET " +
                                         sql::quoteIdentifier(c.name) + u" = ?1 WHERE rowid = ?2"));
        if (value.isNull()) {
            st.bindNull(1);
        } else if (c.type == jet::ColumnType::Text) {
            st.bind(1, value.toString());
        } else {
            st.bind(1, value.toLongLong());
        }
        st.bind(2, d->snapshot.rowids[row]);
        d->db.exec("BEGIN IMMEDIATE");
        try {
            st.step();
            // A row that is gone (or a damaged file) updates nothing: that is no save.
            if (sqlite3_changes(d->db.handle()) != 1) {
                throw CursorError(u"The section to write to is no longer in the book file %1."_qs.arg(
                    QDir::toNativeSeparators(m_databaseName)));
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
        throw CursorError(e.message());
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
}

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
    if (d->committing || !hasCurrentRow()) {
        return true;
    }
    d->committing = true; // a binding's own message box must not start a second save
    bool ok = true;
    for (RowBinding *b : d->bindings) {
        ok = b->leavingRow() && ok;
    }
    d->committing = false;
    return ok;
}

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
