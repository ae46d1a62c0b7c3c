#pragma once

// A cursor's way through a table before it has read all of it: one statement a step, by rowid,
// and single fields fetched from the file. A book opens after reading the rows it shows,
// whatever its size.

#include "JetSql.h"
#include "Sqlite.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <unordered_map>

namespace orv {

// Where a walk stands.
enum class WalkPlace { Row, BeforeFirst, AfterLast, Empty };

class RowWalk {
public:
    explicit RowWalk(sql::Database &db) : m_db(db) {}
    RowWalk(const RowWalk &) = delete;
    RowWalk &operator=(const RowWalk &) = delete;

    // The statements name the table: they are made again for another one, or another file.
    void setTable(const QString &table);
    void reset() { setTable(m_table); }

    // Each throws sql::Error.
    std::optional<qint64> first();
    std::optional<qint64> last();
    std::optional<qint64> next(qint64 from);
    std::optional<qint64> previous(qint64 from);
    bool has(qint64 rowid);
    // What the file holds in a field of a row (a null QVariant for Null), read as type unless it
    // holds text; none when the row is gone.
    std::optional<QVariant> value(int column, const QString &name, jet::ColumnType type, qint64 rowid);
    // Waits briefly for a lock another program holds, and throws when it is still held.
    void waitUntilReadable();

private:
    sql::Statement &statement(sql::Statement &slot, const char *form);

    sql::Database &m_db;
    QString m_table;
    sql::Statement m_first, m_last, m_next, m_previous, m_has, m_probe;
    std::unordered_map<int, sql::Statement> m_fetch; // by column
};

} // namespace orv
