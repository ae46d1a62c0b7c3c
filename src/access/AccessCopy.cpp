// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessCopy.h"

#include "AccessFile.h"
#include "files/Leftovers.h"
#include "storage/Sqlite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace orv::access {

namespace {

// A note as the comparison sees it: Null, empty and the note pane's one space (an emptied note)
// are all no note.
QString noteText(const sql::Statement &st, int column)
{
    // Qt holds a null QString equal to an empty one, so the three forms of no note compare equal.
    // A note of two spaces is still a note.
    const QString text = st.isNull(column) ? QString() : st.string(column);
    return text == u" " ? QString() : text;
}

// id and page are column numbers in the result st stands on, counted from 0, not the values
// themselves.
QString sectionName(const sql::Statement &st, int id, int page)
{
    return QCoreApplication::translate("AccessCopy", "ID %1, page %2").arg(st.string(id), st.string(page));
}

} // namespace

std::optional<QByteArray> sha256Of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The file is fed through the hash rather than read whole into memory. A read that fails
    // midway gives nothing, not the hash of a part.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) {
        return std::nullopt;
    }
    return hash.result().toHex();
}

QString copiesFolder()
{
    // The generic location adds no program name, so orv is spelled out here. The path is only put
    // together; convertInChild makes the folder when a copy is written.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"orv/copies"_qs);
}

QString copyPathFor(const QString &jetPath)
{
    const QFileInfo jet(jetPath);
    // canonicalFilePath is empty for a file that does not exist, hence the absolute path then.
    // Otherwise links are resolved, so a Jet file and a link to it get the same key.
    const QString canonical = jet.canonicalFilePath().isEmpty() ? jet.absoluteFilePath() : jet.canonicalFilePath();
    // The key comes from the path, not the bytes: two files called law.mdb in different folders
    // get different copies, each named law- and 12 hex digits.
    const QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return QDir(copiesFolder()).filePath(jet.completeBaseName() + u'-' + QString::fromLatin1(key) + u".mdb");
}

// The cheap tests come first; the whole Jet file is read only when its size or time differs from
// the record.
CopyState copyState(const QString &jetPath, const QString &copyPath)
{
    if (!QFileInfo::exists(copyPath)) {
        return CopyState::None;
    }
    const std::optional<Source> recorded = recordedSource(copyPath);
    const std::optional<Source> now = statOf(jetPath);
    if (!recorded || !now) {
        // A copy that says nothing of its source, or a Jet file gone unreadable: the copy is all
        // there is to open.
        return CopyState::Current;
    }
    // The path is left out of the comparison, so a file that was only moved still counts as
    // unchanged.
    if (recorded->size == now->size && recorded->mtimeNs == now->mtimeNs) {
        return CopyState::Current;
    }
    // Touched, perhaps copied back and forth: only other bytes are a change.
    const std::optional<QByteArray> hash = sha256Of(jetPath);
    // A file that has a size and time but cannot be hashed counts as changed. Nothing is written
    // here, so a file that was merely touched is hashed again at the next call.
    return hash && *hash == recorded->sha256 ? CopyState::Current : CopyState::SourceChanged;
}

QString bothNotesLine() { return u"----- changed in the Access file as well: -----"_qs; }

// A three-way merge: the note in the copy, the note in the fresh conversion, and the base in
// orvJetNotes, which is the Jet note as last seen. The base tells which side changed.
std::variant<NoteMerge, QString> bringOverNotes(const QString &program, const QString &jetPath,
                                                const QString &copyPath)
{
    // The name does not end in .mdb, so findCopy, which lists *.mdb, does not take this file for a
    // copy.
    const QString incoming =
        copyPath + u".incoming-" + QString::number(QRandomGenerator::global()->generate(), 16);
    if (const std::optional<QString> problem = convertInChild(program, jetPath, incoming)) {
        return *problem;
    }
    // Locked while it is read, so another start does not take it for a leftover.
    struct Removed {
        // path must stay declared before fd, whose initialiser uses it. The object outlives the
        // database opened in the try block, and the file is removed before the descriptor is
        // closed.
        QString path;
        int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        ~Removed()
        {
            QFile::remove(path);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    } removeIncoming{incoming};
    if (removeIncoming.fd >= 0) {
        HoldWhileWriting(removeIncoming.fd);
    }

    NoteMerge merge;
    try {
        sql::Database db(copyPath, sql::Database::Mode::ReadWrite);
        {
            // The path is bound, not pasted into the SQL, so quotes in it do no harm.
            sql::Statement attach(db, "ATTACH DATABASE ? AS incoming");
            attach.bind(1, incoming);
            attach.step();
        }
        const auto columnsOf = [&](const char *schema) {
            sql::Statement info(db, QString(u"PRAGMA " + QString::fromLatin1(schema) + u".table_info(tblMain)"));
            QStringList names;
            while (info.step()) {
                // Column 1 of table_info is the field's name; the rows come in table order.
                names << info.string(1);
            }
            return names;
        };
        const QStringList columns = columnsOf("main");
        QStringList differs;
        for (const QString &c : columns) {
            if (c.compare(u"note"_qs, Qt::CaseInsensitive) != 0) {
                const QString q = sql::quoteIdentifier(c);
                // IS NOT takes two Nulls as the same and Null against a value as different, where
                // <> would give Null. The note is left out because it is what gets merged.
                differs << u"m." + q + u" IS NOT i." + q;
            }
        }
        // Takes the write lock before the rows are compared, so no other connection can change a
        // note between the comparison and the update.
        db.exec("BEGIN IMMEDIATE");
        // The lists are compared in order and by case: the same fields in another order also count
        // as different.
        if (columns != columnsOf("incoming")) {
            merge.fieldsDiffer = true;
        } else {
            // The sections that only one of the two has.
            for (const char *sqlText : {"SELECT ID, page FROM main.tblMain WHERE rowid NOT IN "
                                        "(SELECT rowid FROM incoming.tblMain) ORDER BY rowid",
                                        "SELECT ID, page FROM incoming.tblMain WHERE rowid NOT IN "
                                        "(SELECT rowid FROM main.tblMain) ORDER BY rowid"}) {
                sql::Statement alone(db, sqlText);
                while (alone.step()) {
                    merge.differing << sectionName(alone, 0, 1);
                }
            }
            // Columns: 0 rowid, 1 the copy's note, 2 the Jet file's, 3 the base, 4 whether another
            // field differs, 5 and 6 the section. A row without a base gets Null there, which
            // reads as no note.
            sql::Statement rows(db, QString(u"SELECT m.rowid, m.note, i.note, b.note, " +
                                            (differs.isEmpty() ? u"0"_qs : differs.join(u" OR ")) +
                                            u", m.ID, m.page FROM main.tblMain m "
                                            u"JOIN incoming.tblMain i ON i.rowid = m.rowid "
                                            u"LEFT JOIN main.orvJetNotes b ON b.row = m.rowid ORDER BY m.rowid"));
            sql::Statement setNote(db, "UPDATE main.tblMain SET note = ? WHERE rowid = ?");
            // From now on changes in the Jet file are measured against what it holds today.
            sql::Statement setBase(db, "INSERT OR REPLACE INTO main.orvJetNotes VALUES (?, ?)");
            while (rows.step()) {
                const qint64 rowid = rows.integer(0);
                // Skipped before the base is written, so the old base stays for a later merge.
                if (rows.integer(4) != 0) {
                    merge.differing << sectionName(rows, 5, 6);
                    continue;
                }
                // Written for kept and unchanged notes too. With base "a", Jet "b" and copy "a",
                // the copy takes "b" and so does the base; if the copy is then edited to "c", the
                // next merge finds Jet equal to base and keeps "c".
                setBase.bind(1, rowid);
                rows.isNull(2) ? setBase.bindNull(2) : setBase.bind(2, rows.string(2));
                setBase.step();
                setBase.reset();
                const QString copy = noteText(rows, 1);
                const QString jet = noteText(rows, 2);
                // Still the old base: the row's values stay as read until rows is stepped again.
                const QString base = noteText(rows, 3);
                if (jet == copy) {
                    ++merge.unchanged; // also when both were changed the same way
                    continue;
                }
                if (jet == base) {
                    ++merge.kept;
                    continue;
                }
                if (copy == base) {
                    // The value goes in as the Jet file has it, not as noteText reads it, so Null
                    // stays Null and a single space stays a space.
                    rows.isNull(2) ? setNote.bindNull(1) : setNote.bind(1, rows.string(2));
                    ++merge.taken;
                } else {
                    setNote.bind(1, copy + u"\r\n" + bothNotesLine() + u"\r\n" + jet);
                    ++merge.both;
                }
                setNote.bind(2, rowid);
                setNote.step();
                setNote.reset();
            }
        }
        db.exec("DELETE FROM main.orvSource");
        // In the same transaction as the new bases, so the record and the bases speak of the same
        // conversion. SELECT * needs the columns in the same order in both tables.
        db.exec("INSERT INTO main.orvSource SELECT * FROM incoming.orvSource");
        db.exec("COMMIT");
        // Only after COMMIT: SQLite refuses to detach a database inside a transaction.
        db.exec("DETACH DATABASE incoming");
    } catch (const sql::Error &e) {
        return QCoreApplication::translate("AccessCopy", "The notes could not be brought over into the copy %1.").arg(QDir::toNativeSeparators(copyPath)) +
               u"\r\n\r\n" + e.message();
    }
    return merge;
}

} // namespace orv::access
