// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The write path of a cursor: one field of one row in one write transaction, with the checks
// that make it a save, and why a file cannot be written at all.

#include "CursorTypes.h"
#include "SnapshotLoader.h"

#include <QFileInfo>
#include <QString>
#include <QVariant>

namespace orv {

struct FieldWritten {
    WrittenValue written;
    bool storedAsText = false;    // the value went in as text
    bool nobodyElseWrote = false; // since the snapshot's stamp: what is kept of it can follow
};

// Writes wanted to a column of the row rowid of the snapshot's table; with expected, only over
// that value, merged with what the row holds otherwise (see DataCursor::setFieldOver). Throws
// sql::Error or CursorError, and nothing is written then.
FieldWritten writeField(sql::Database &db, RowWalk &walk, const TableSnapshot &snapshot, int column, qint64 rowid,
                        const QVariant &wanted, const QVariant *expected, const ValueMerge &merge,
                        const QString &path);

// Brings the snapshot's copy of the row (none while the table is walked) and what is kept of
// the snapshot up to a write that went through.
void followWrite(sql::Database &db, SnapshotLoader &loader, TableSnapshot &snapshot, int column,
                 std::optional<size_t> row, const FieldWritten &out);

// Why nothing can be saved in the file, in the reader's words; empty when it can be.
QString whyReadOnly(const QFileInfo &file);

} // namespace orv
