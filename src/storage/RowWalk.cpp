// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowWalk.h"

#include "ReadTransaction.h"

#include <algorithm>

namespace orv {

namespace {

// At most maxChars UTF-16 characters from the start of a UTF-8 text, never half a pair, without
// converting the rest.
QString startOf(std::string_view utf8, int maxChars)
{
    // No character takes more than three bytes a UTF-16 character.
    size_t take = std::min(utf8.size(), size_t(maxChars) * 3 + 3);
    // Cut before a character's lead byte, not inside its sequence.
    for (int back = 0; back < 3 && take < utf8.size() && take > 0 && (uchar(utf8[take]) & 0xC0) == 0x80; ++back) {
        --take;
    }
    QString text = QString::fromUtf8(utf8.data(), qsizetype(take));
    if (text.size() > maxChars) {
        text.truncate(maxChars > 0 && text[maxChars - 1].isHighSurrogate() ? maxChars - 1 : maxChars);
    }
    return text;
}

// What the file holds in a column of the statement's row, read as the field's type unless it
// holds text: a column declared numeric may hold text in some rows, and that text is what it holds.
QVariant valueAt(const sql::Statement &st, int column, const WalkField &field)
{
    if (st.isNull(column)) {
        return QVariant();
    }
    switch (st.holdsText(column) ? jet::ColumnType::Text : field.type) {
    case jet::ColumnType::Integer:
        return st.integer(column);
    case jet::ColumnType::Real:
        return st.real(column);
    case jet::ColumnType::Text:
        break;
    }
    return field.maxChars >= 0 ? startOf(st.text(column), field.maxChars) : st.string(column);
}

QString fieldList(const std::vector<WalkField> &fields)
{
    QStringList names;
    for (const WalkField &f : fields) {
        names << sql::quoteIdentifier(f.name);
    }
    return names.join(u", ");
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

} // namespace

void RowWalk::setTable(const QString &table)
{
    m_table = table;
    m_first = {};
    m_last = {};
    m_next = {};
    m_previous = {};
    m_has = {};
    m_probe = {};
    m_fetch.clear();
}

sql::Statement &RowWalk::statement(sql::Statement &slot, const char *form)
{
    if (!slot.isValid()) {
        slot = sql::Statement(m_db, QString::fromLatin1(form).arg(sql::quoteIdentifier(m_table)));
    }
    slot.reset();
    return slot;
}

std::optional<qint64> RowWalk::first()
{
    return rowidOf(statement(m_first, "SELECT rowid FROM %1 ORDER BY rowid LIMIT 1"));
}

std::optional<qint64> RowWalk::last()
{
    return rowidOf(statement(m_last, "SELECT rowid FROM %1 ORDER BY rowid DESC LIMIT 1"));
}

std::optional<qint64> RowWalk::next(qint64 from)
{
    sql::Statement &st = statement(m_next, "SELECT rowid FROM %1 WHERE rowid > ?1 ORDER BY rowid LIMIT 1");
    st.bind(1, from);
    return rowidOf(st);
}

std::optional<qint64> RowWalk::previous(qint64 from)
{
    sql::Statement &st = statement(m_previous, "SELECT rowid FROM %1 WHERE rowid < ?1 ORDER BY rowid DESC LIMIT 1");
    st.bind(1, from);
    return rowidOf(st);
}

bool RowWalk::has(qint64 rowid)
{
    sql::Statement &st = statement(m_has, "SELECT rowid FROM %1 WHERE rowid = ?1");
    st.bind(1, rowid);
    return rowidOf(st).has_value();
}

std::optional<QVariant> RowWalk::value(int column, const QString &name, jet::ColumnType type, qint64 rowid)
{
    auto it = m_fetch.find(column);
    if (it == m_fetch.end()) {
        const QString text =
            u"SELECT " + sql::quoteIdentifier(name) + u" FROM " + sql::quoteIdentifier(m_table) + u" WHERE rowid = ?1";
        it = m_fetch.emplace(column, sql::Statement(m_db, text)).first;
    }
    sql::Statement &st = it->second;
    st.reset();
    st.bind(1, rowid);
    std::optional<QVariant> value;
    if (st.step()) {
        value = valueAt(st, 0, WalkField{name, type});
    }
    st.reset();
    return value;
}

void RowWalk::valuesFrom(const std::vector<WalkField> &fields, qint64 from, int count, std::vector<qint64> &rowids,
                         std::vector<QVariant> &values)
{
    rowids.clear();
    values.clear();
    if (count <= 0) {
        return;
    }
    const QString text = u"SELECT rowid" + (fields.empty() ? QString() : u", " + fieldList(fields)) + u" FROM " +
                         sql::quoteIdentifier(m_table) + u" WHERE rowid >= ?1 ORDER BY rowid LIMIT ?2";
    sql::Statement st(m_db, text);
    st.bind(1, from);
    st.bind(2, qint64(count));
    rowids.reserve(size_t(count));
    values.reserve(size_t(count) * fields.size());
    while (st.step()) {
        rowids.push_back(st.integer(0));
        for (size_t i = 0; i < fields.size(); ++i) {
            values.push_back(valueAt(st, int(i) + 1, fields[i]));
        }
    }
}

std::vector<QVariant> RowWalk::valuesOf(const std::vector<WalkField> &fields, const std::vector<qint64> &rowids)
{
    std::vector<QVariant> values(rowids.size() * fields.size());
    if (fields.empty() || rowids.empty()) {
        return values;
    }
    const auto store = [&](const sql::Statement &st, int firstColumn, size_t row) {
        for (size_t i = 0; i < fields.size(); ++i) {
            values[row * fields.size() + i] = valueAt(st, firstColumn + int(i), fields[i]);
        }
    };
    const QString from = u" FROM " + sql::quoteIdentifier(m_table);
    // Rows close together are read in one pass over them, rows far apart one by one.
    const qint64 span = rowids.back() - rowids.front();
    if (std::is_sorted(rowids.begin(), rowids.end()) && span / 4 < qint64(rowids.size())) {
        sql::Statement st(m_db, u"SELECT rowid, " + fieldList(fields) + from +
                                    u" WHERE rowid >= ?1 AND rowid <= ?2 ORDER BY rowid");
        st.bind(1, rowids.front());
        st.bind(2, rowids.back());
        size_t row = 0;
        while (row < rowids.size() && st.step()) {
            const qint64 rowid = st.integer(0);
            while (row < rowids.size() && rowids[row] < rowid) {
                ++row; // gone from the file: stays Null
            }
            if (row < rowids.size() && rowids[row] == rowid) {
                store(st, 1, row++);
            }
        }
        return values;
    }
    sql::Statement st(m_db, u"SELECT " + fieldList(fields) + from + u" WHERE rowid = ?1");
    // One lock for all of them, and every row read from the same state of the file.
    ReadTransaction read(m_db);
    for (size_t row = 0; row < rowids.size(); ++row) {
        st.reset();
        st.bind(1, rowids[row]);
        if (st.step()) {
            store(st, 0, row);
        }
    }
    st.reset();
    read.commit();
    return values;
}

void RowWalk::waitUntilReadable()
{
    if (!m_probe.isValid()) {
        m_probe = sql::Statement(m_db, "SELECT 1 FROM sqlite_master LIMIT 1");
    }
    m_probe.step();
    m_probe.reset(); // lets go of the read lock at once
}

} // namespace orv
