// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the cursor's values: one field of the current row, or many rows at once.

#include "DataCursor.h"

#include "CursorState.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace orv {

// Reads one field of the current row, or a run of rows, from the snapshot in memory or from the
// file. Column names are checked before the row, so an unknown name is reported even when there is
// no current row. While the table is being walked, values come from the file by rowid. Otherwise
// numbers come from memory, and text comes from the file unless memory already knows it is Null.
int DataCursor::currentColumn(QStringView name) const
{
    const int column = d->snapshot.columnIndex(name);
    if (column < 0) {
        throw CursorError(CursorError::Kind::NoField, name.toString());
    }
    if (!hasCurrentRow()) {
        throw CursorError(CursorError::Kind::NoRow);
    }
    return column;
}

QVariant DataCursor::field(QStringView name) const
{
    const int column = currentColumn(name);
    const SnapshotColumn &c = d->snapshot.columns[size_t(column)];
    if (!d->walking()) {
        // The position counts in the cursor's order, and at.rows turns it into a snapshot row:
        // with rows {4, 7, 9} and pos 1, the value is element 7 of the column.
        const size_t row = size_t(d->at.rows[size_t(d->at.pos)]);
        if (c.type == jet::ColumnType::Integer) {
            return c.nulls[row] ? QVariant() : QVariant(c.integers[row]);
        }
        if (c.type == jet::ColumnType::Real) {
            return c.nulls[row] ? QVariant() : QVariant(c.reals[row]);
        }
        // The Null flag of a text column counts only while the column is loaded and not stale;
        // otherwise the file is asked.
        if (c.loaded && !c.foldedStale && c.nulls[row]) {
            return QVariant();
        }
    }
    // A row that has gone from the file gives no value and reads as Null.
    return translated(m_databaseName,
                      [&] { return d->walk.value(column, c.name, c.type, d->currentRowid()).value_or(QVariant()); });
}

// Returns up to count rows, each with its values in the order of names. Names and the starting row
// are checked before count, so a bad name throws even when count is zero. With a positive count,
// finding nothing to read throws NoRow instead of returning an empty list.
std::vector<QVariantList> DataCursor::readRows(From from, int count, const QStringList &names, int maxTextChars) const
{
    std::vector<int> columns;
    for (const QString &name : names) {
        const int column = d->snapshot.columnIndex(name);
        if (column < 0) {
            throw CursorError(CursorError::Kind::NoField, name);
        }
        columns.push_back(column);
    }
    const bool fromFirst = from == From::First;
    if (!d->loaded || (!fromFirst && !hasCurrentRow())) {
        throw CursorError(CursorError::Kind::NoRow);
    }
    std::vector<QVariantList> rows;
    if (count <= 0) {
        return rows;
    }
    const auto fieldOf = [&](int column) {
        const SnapshotColumn &c = d->snapshot.columns[size_t(column)];
        return WalkField{c.name, c.type, maxTextChars};
    };
    if (d->walking()) {
        // Every field from the file, as field() reads them while the table is walked.
        std::vector<WalkField> fields;
        for (const int column : columns) {
            fields.push_back(fieldOf(column));
        }
        std::vector<qint64> rowids;
        std::vector<QVariant> values;
        translated(m_databaseName, [&] {
            std::optional<qint64> start = d->rowid;
            if (fromFirst) {
                start = d->walk.first();
            }
            // There is no start when the table has no first row; nothing is read then, and NoRow
            // follows below.
            if (start) {
                d->walk.valuesFrom(fields, *start, count, rowids, values);
            }
        });
        if (!fromFirst && (rowids.empty() || rowids.front() != d->rowid)) {
            // The current row is gone from the file: its fields read as Null, as field() has them.
            rows.emplace_back(qsizetype(fields.size()));
            // The Null row takes one of the places asked for. If row 12 is gone and count is 3, a
            // read of 13, 14 and 15 becomes the Null row, 13 and 14.
            if (rowids.size() == size_t(count)) {
                rowids.pop_back();
            }
        } else if (rowids.empty()) {
            throw CursorError(CursorError::Kind::NoRow);
        }
        // The values lie in one flat list, row after row: with 3 fields, row 2 takes elements 6 to
        // 8.
        for (size_t r = 0; r < rowids.size(); ++r) {
            rows.emplace_back(values.begin() + qsizetype(r * fields.size()),
                              values.begin() + qsizetype((r + 1) * fields.size()));
        }
        return rows;
    }
    const int first = fromFirst ? 0 : d->at.pos;
    // Added in 64 bits because a large count could overflow an int, then cut to the rows there
    // are.
    const int end = int(std::min<qint64>(qint64(first) + count, d->count()));
    if (first >= end) {
        throw CursorError(CursorError::Kind::NoRow);
    }
    // Numbers come from the rows in memory, text from the file in one read: as field() does it.
    std::vector<WalkField> texts;
    // Maps each requested column to its place among the text columns, or -1 for a number: number,
    // text, number, text gives -1, 0, -1, 1.
    std::vector<int> textAt(columns.size(), -1);
    for (size_t i = 0; i < columns.size(); ++i) {
        const SnapshotColumn &c = d->snapshot.columns[size_t(columns[i])];
        if (c.type != jet::ColumnType::Integer && c.type != jet::ColumnType::Real) {
            textAt[i] = int(texts.size());
            texts.push_back(fieldOf(columns[i]));
        }
    }
    std::vector<qint64> rowids;
    rowids.reserve(size_t(end - first));
    for (int pos = first; pos < end; ++pos) {
        // Collected in cursor order, so that row r of the text read below belongs to row r of the
        // result.
        rowids.push_back(d->snapshot.rowids[size_t(d->at.rows[size_t(pos)])]);
    }
    const std::vector<QVariant> read =
        texts.empty() ? std::vector<QVariant>()
                      : translated(m_databaseName, [&] { return d->walk.valuesOf(texts, rowids); });
    rows.resize(rowids.size());
    for (int pos = first; pos < end; ++pos) {
        const size_t row = size_t(d->at.rows[size_t(pos)]);
        const size_t r = size_t(pos - first);
        QVariantList &values = rows[r];
        values.reserve(qsizetype(columns.size()));
        for (size_t i = 0; i < columns.size(); ++i) {
            const SnapshotColumn &c = d->snapshot.columns[size_t(columns[i])];
            if (c.type == jet::ColumnType::Integer) {
                values.push_back(c.nulls[row] ? QVariant() : QVariant(c.integers[row]));
            } else if (c.type == jet::ColumnType::Real) {
                values.push_back(c.nulls[row] ? QVariant() : QVariant(c.reals[row]));
            } else if (c.loaded && !c.foldedStale && c.nulls[row]) {
                values.push_back(QVariant());
            } else {
                // Only text columns get here, so textAt is not -1. With 2 text columns, the second
                // one of row 3 is element 3 * 2 + 1 = 7.
                values.push_back(read[r * texts.size() + size_t(textAt[i])]);
            }
        }
    }
    return rows;
}

} // namespace orv
