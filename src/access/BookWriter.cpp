// SPDX-License-Identifier: GPL-3.0-or-later
// The copy written in one transaction: the book table as Jet held it, the Jet notes it started
// with, and its source.

#include "BookWriter.h"

#include <QCoreApplication>

namespace orv::access {

// Opens no transaction of its own; in writeBook it runs inside the one that writes the book.
void putSource(sql::Database &db, const Source &source)
{
    db.exec("CREATE TABLE IF NOT EXISTS orvSource (path TEXT, size INTEGER, mtime_ns INTEGER, sha256 TEXT)");
    // Keeps the table at one row, as recordedSource reads just the first.
    db.exec("DELETE FROM orvSource");
    sql::Statement put(db, "INSERT INTO orvSource VALUES (?, ?, ?, ?)");
    put.bind(1, source.path);
    put.bind(2, source.size);
    put.bind(3, source.mtimeNs);
    put.bind(4, QString::fromLatin1(source.sha256));
    put.step();
}

std::optional<QString> writeBook(const Table &table, const Source &source, const QString &path)
{
    try {
        sql::Database db(path, sql::Database::Mode::Create);
        QStringList defs;
        QStringList marks;
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            // columns and declaredTypes run in step, one type to a column. Columns ID and note of
            // types INTEGER and TEXT give two definitions and the marks "?, ?".
            defs << sql::quoteIdentifier(table.columns[i]) + u' ' + table.declaredTypes[i];
            marks << u"?"_qs;
        }
        // The rows, the base notes and the source become visible together at COMMIT, or not at
        // all.
        db.exec("BEGIN");
        sql::Statement(db, QString(u"CREATE TABLE tblMain (" + defs.join(u", ") + u')')).step();
        // Prepared only after the table is made, since SQLite looks the table up when it prepares.
        sql::Statement insert(db, QString(u"INSERT INTO tblMain VALUES (" + marks.join(u", ") + u')'));
        // The notes as the Jet file holds them: what later changes there are measured against.
        db.exec("CREATE TABLE orvJetNotes (row INTEGER PRIMARY KEY, note TEXT)");
        sql::Statement base(db, "INSERT INTO orvJetNotes VALUES (?, ?)");
        int noteColumn = 0;
        while (table.columns[noteColumn].compare(u"note"_qs, Qt::CaseInsensitive) != 0) {
            ++noteColumn; // readBook made sure there is one
        }
        // Counts along with the rowids SQLite gives the rows of a new table: 1, 2, 3.
        // bringOverNotes joins orvJetNotes to tblMain on this number.
        qint64 rowid = 0;
        for (const auto &row : table.rows) {
            for (size_t i = 0; i < row.size(); ++i) {
                const QVariant &v = row[i];
                // Parameters count from 1, the row's values from 0.
                const int at = int(i) + 1;
                // Asked before the type, because a null QVariant can still carry one, and
                // toLongLong would turn it into 0.
                if (v.isNull()) {
                    insert.bindNull(at);
                } else if (v.typeId() == QMetaType::LongLong) {
                    insert.bind(at, v.toLongLong());
                } else if (v.typeId() == QMetaType::Double) {
                    insert.bindReal(at, v.toDouble());
                } else if (v.typeId() == QMetaType::QByteArray) {
                    insert.bindBytes(at, v.toByteArray());
                } else {
                    // Every other type is stored as text, including integers that are not
                    // LongLong.
                    insert.bind(at, v.toString());
                }
            }
            insert.step();
            insert.reset();
            base.bind(1, ++rowid);
            const QVariant &note = row[size_t(noteColumn)];
            note.isNull() ? base.bindNull(2) : base.bind(2, note.toString());
            base.step();
            base.reset();
        }
        putSource(db, source);
        db.exec("COMMIT");
    } catch (const sql::Error &e) {
        return QCoreApplication::translate("AccessFile", "The copy could not be written: %1").arg(e.message());
    }
    return std::nullopt;
}

} // namespace orv::access
