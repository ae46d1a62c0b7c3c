// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a cursor reads of a whole table: the rowids, the numbers, and the folded text of the
// columns a search reads.

#include "Sqlite.h"
#include "criteria/JetSql.h"
#include "cache/SnapshotCache.h"

#include <QString>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

struct SnapshotColumn {
    QString name;
    jet::ColumnType type = jet::ColumnType::Text;
    jet::ColumnType declared = jet::ColumnType::Text;
    std::vector<qint64> integers;
    std::vector<double> reals;
    // Folded text of every row, each followed by a NUL, so one substring scan covers many rows.
    // Shared with a thread that writes it to the cache folder; not changed once loaded.
    std::shared_ptr<TextRegion> text;
    size_t textSize = 0;
    std::vector<size_t> offsets; // row r spans [offsets[r], offsets[r + 1] - 1)
    std::vector<char> nulls;
    // Text is read and folded on first use: a page needs none of it, a search one column.
    bool loaded = false;
    bool foldedStale = false;
    // A column declared numeric in which some row holds text.
    bool holdsText = false;

    const char *folded() const { return text ? text->data() : ""; }
    void startText(std::shared_ptr<TextRegion> region)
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
        if (text->reserve(textSize + need)) {
            return;
        }
        auto bigger = TextRegion::anonymous(textSize + need + textSize / 2);
        std::memcpy(bigger->data(), text->data(), textSize);
        text = std::move(bigger);
    }
};

struct TableSnapshot {
    QString table;
    // The state of the book file the rows were read from, when it can be told.
    std::optional<BookStamp> stamp;
    std::vector<qint64> rowids;
    std::vector<SnapshotColumn> columns;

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
    SnapshotRow(const TableSnapshot &snapshot, int row) : m_s(snapshot), m_row(size_t(row)) {}
    void setRow(int row) { m_row = size_t(row); }
    bool isNull(int column) const override { return m_s.columns[size_t(column)].nulls[m_row] != 0; }
    qint64 integer(int column) const override { return m_s.columns[size_t(column)].integers[m_row]; }
    double real(int column) const override { return m_s.columns[size_t(column)].reals[m_row]; }
    std::string_view foldedText(int column) const override
    {
        const SnapshotColumn &c = m_s.columns[size_t(column)];
        return std::string_view(c.folded() + c.offsets[m_row], c.offsets[m_row + 1] - c.offsets[m_row] - 1);
    }

private:
    const TableSnapshot &m_s;
    size_t m_row;
};

// Where a cursor stands among a snapshot's rows: rows are indexes into it, ascending.
struct SnapshotPlace {
    std::vector<int> rows;
    bool allRows = true;
    int pos = 0;
    int count() const { return int(rows.size()); }
};

// Every row of the snapshot, in order.
std::vector<int> everyRow(const TableSnapshot &snapshot);

// Resolves field names against the snapshot's columns and notes which ones a criteria reads.
jet::ColumnLookup columnLookup(const TableSnapshot &snapshot, std::vector<int> &used);
bool isText(const SnapshotColumn &c);
// From now on the column is read as text, on first use, whatever its declared type.
void readAsText(SnapshotColumn &c);

} // namespace orv
