/*
 * Finds the first, last and neighbouring rows of a table by rowid and fetches single fields, with
 * one small query a call. A query is prepared at its first use and kept until setTable() drops
 * them all. A run that does not throw ends in a reset, so that no read lock stays held between two
 * calls.
 */
#include "RowWalk.h"

namespace orv {

namespace {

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
        // A table name cannot be bound as a parameter, so it goes quoted into the text, while ?1
        // stays for bind().
        slot = sql::Statement(m_db, QString::fromLatin1(form).arg(sql::quoteIdentifier(m_table)));
    }
    // A step that threw may have left its statement without a reset, and SQLite refuses to bind to
    // one until it is reset.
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
    // from need not be a row itself: with rowids 2, 5 and 9, next(3) gives 5 and next(9) gives
    // none.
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
    // Found by column number alone: name counts only when the statement is made.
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
        // The row exists: from here on a null QVariant means Null, not a missing row.
        value.emplace();
        if (!st.isNull(0)) {
            // A column declared numeric may hold text in some rows; that text is what it holds.
            switch (st.holdsText(0) ? jet::ColumnType::Text : type) {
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

void RowWalk::waitUntilReadable()
{
    if (!m_probe.isValid()) {
        m_probe = sql::Statement(m_db, "SELECT 1 FROM sqlite_master LIMIT 1");
    }
    m_probe.step();
    m_probe.reset(); // lets go of the read lock at once
}

} // namespace orv
