// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot's rows and columns as a criteria and a search see them.

#include "TableSnapshot.h"

namespace orv {

std::vector<int> everyRow(const TableSnapshot &snapshot)
{
    std::vector<int> rows(snapshot.rowids.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r] = int(r);
    }
    return rows;
}

// Resolves field names against the snapshot's columns and notes which ones a criteria reads.
jet::ColumnLookup columnLookup(const TableSnapshot &snapshot, std::vector<int> &used)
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

bool isText(const SnapshotColumn &c)
{
    return c.type == jet::ColumnType::Text;
}

// From now on the column is read as text, on first use, whatever its declared type.
void readAsText(SnapshotColumn &c)
{
    c.type = jet::ColumnType::Text;
    c.integers.clear();
    c.reals.clear();
    c.nulls.clear();
    c.loaded = false;
    c.holdsText = false;
}

} // namespace orv
