// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A cursor's way through a table before it has read all of it: one statement a step, by rowid,
// and single fields fetched from the file. A book opens after reading the rows it shows,
// whatever its size.

#include "criteria/JetSql.h"
#include "Sqlite.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <unordered_map>
#include <vector>

namespace orv {

// Where a walk stands.
enum class WalkPlace { Row, BeforeFirst, AfterLast, Empty };

// A field read in bulk: its name in the file, the type it is read as and, for text, the most
// UTF-16 characters of it wanted (-1: all of it).
struct WalkField {
    QString name;
    jet::ColumnType type = jet::ColumnType::Text;
    int maxChars = -1;
};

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
    // The fields of up to count rows from rowid from onward (itself included), in one statement:
    // the rowids go to rowids, the values row after row to values.
    void valuesFrom(const std::vector<WalkField> &fields, qint64 from, int count, std::vector<qint64> &rowids,
                    std::vector<QVariant> &values);
    // The fields of each of rowids, row after row, in one read transaction: a row that is gone
    // gives Nulls.
    std::vector<QVariant> valuesOf(const std::vector<WalkField> &fields, const std::vector<qint64> &rowids);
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
