// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldWrite.h"

#include "KeptSnapshot.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <sqlite3.h>
#include <unistd.h>

namespace orv {

namespace {

// Whether this user may write the file or folder, honouring its own write bits even for a user
// (root) whom the system would let write.
bool mayWrite(const QFileInfo &info)
{
    return info.isWritable() && (info.ownerId() != ::geteuid() || info.permission(QFileDevice::WriteOwner));
}

} // namespace

// Saving also makes a journal file beside the file, so its folder must take new files.
QString whyReadOnly(const QFileInfo &book)
{
    const QByteArray name = QFile::encodeName(book.absoluteFilePath());
    if (::access(name.constData(), W_OK) != 0 && errno == EROFS) {
        return QCoreApplication::translate("FieldWrite", "It is on a disk that is read-only.");
    }
    if (!mayWrite(book)) {
        return QCoreApplication::translate("FieldWrite", "The file is read-only.");
    }
    const QFileInfo folder(book.absolutePath());
    if (!mayWrite(folder)) {
        return QCoreApplication::translate("FieldWrite", "The folder it is in, %1, is read-only, and saving needs to make a new file in it.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    }
    return QString();
}

FieldWritten writeField(sql::Database &db, RowWalk &walk, const TableSnapshot &snapshot, int column, qint64 rowid,
                        const QVariant &wanted, const QVariant *expected, const ValueMerge &merge,
                        const QString &path)
{
    const SnapshotColumn &c = snapshot.columns[size_t(column)];
    FieldWritten out{{wanted}};
    WrittenValue &written = out.written;
    const QVariant &value = written.value;
    const QString table = sql::quoteIdentifier(snapshot.table);
    const QString field = sql::quoteIdentifier(c.name);
    sql::Statement st(db, QString(u"UPDATE " + table + u" SET " + field + u" = ?1 WHERE rowid = ?2"));
    db.exec("BEGIN IMMEDIATE");
    try {
        if (expected) {
            // Checked inside the write transaction: nobody can write between the look and the write.
            const std::optional<QVariant> stored = walk.value(column, c.name, c.type, rowid);
            if (!stored) {
                throw CursorError(CursorError::Kind::RowGone, path);
            }
            const QString now = stored->toString();
            if (now != expected->toString() && now != wanted.toString()) {
                written.value = merge ? merge(*stored) : wanted;
                written.changedElsewhere = true;
            }
        }
        // A text is stored as text whatever the column's declared type says.
        out.storedAsText = !value.isNull() && value.typeId() == QMetaType::QString;
        if (value.isNull()) {
            st.bindNull(1);
        } else if (out.storedAsText || c.type == jet::ColumnType::Text) {
            st.bind(1, value.toString());
        } else if (c.type == jet::ColumnType::Real) {
            st.bindReal(1, value.toDouble());
        } else {
            st.bind(1, value.toLongLong());
        }
        st.bind(2, rowid);
        // Nobody else has written since the rows were read: what is kept of them can follow
        // this write.
        out.nobodyElseWrote = snapshot.stamp && readStamp(db.handle(), path) == snapshot.stamp;
        st.step();
        // A row that is gone (or a damaged file) updates nothing: that is no save.
        if (sqlite3_changes(db.handle()) != 1) {
            throw CursorError(CursorError::Kind::RowGone, path);
        }
        bool converted = false;
        if (out.storedAsText) {
            sql::Statement kind(db, QString(u"SELECT typeof(" + field + u") FROM " + table + u" WHERE rowid = ?1"));
            kind.bind(1, rowid);
            converted = kind.step() && kind.string(0) != u"text";
        }
        if (converted) {
            // A column declared numeric turns a text that looks like a number ("007", "1.50")
            // into that number; stored as bytes it keeps every character.
            st.reset();
            st.bindBytes(1, value.toString().toUtf8());
            st.bind(2, rowid);
            st.step();
        }
        db.exec("COMMIT");
    } catch (...) {
        try {
            db.exec("ROLLBACK");
        } catch (const sql::Error &) {
            // The failed statement may already have ended the transaction.
        }
        throw;
    }
    return out;
}

void followWrite(sql::Database &db, SnapshotLoader &loader, TableSnapshot &snapshot, int column,
                 std::optional<size_t> row, const FieldWritten &out)
{
    SnapshotColumn &c = snapshot.columns[size_t(column)];
    if (out.nobodyElseWrote && row) {
        // The entries being written meanwhile are of the state before this write.
        loader.finishKeeping();
        KeptSnapshot(loader.cacheOf(snapshot)).restampAfterOwnWrite(db, loader.path(), snapshot, c);
    }
    if (out.storedAsText && !isText(c)) {
        readAsText(c);
    }
    if (!row) {
        return;
    }
    const QVariant &value = out.written.value;
    switch (c.type) {
    case jet::ColumnType::Integer:
        c.nulls[*row] = value.isNull();
        c.integers[*row] = value.toLongLong();
        break;
    case jet::ColumnType::Real:
        c.nulls[*row] = value.isNull();
        c.reals[*row] = value.toDouble();
        break;
    case jet::ColumnType::Text:
        c.foldedStale = true;
        break;
    }
}

} // namespace orv
