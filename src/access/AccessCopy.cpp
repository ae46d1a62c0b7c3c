#include "AccessCopy.h"

#include "AccessFile.h"
#include "storage/Sqlite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

namespace orv::access {

namespace {

std::optional<QByteArray> hashOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) {
        return std::nullopt;
    }
    return hash.result().toHex();
}

// A note as the comparison sees it: Null and empty are both no note.
QString noteText(const sql::Statement &st, int column) { return st.isNull(column) ? QString() : st.string(column); }

} // namespace

QString copyPathFor(const QString &jetPath)
{
    const QFileInfo jet(jetPath);
    const QString canonical = jet.canonicalFilePath().isEmpty() ? jet.absoluteFilePath() : jet.canonicalFilePath();
    const QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(home).filePath(u"orv/copies/" + jet.completeBaseName() + u'-' + QString::fromLatin1(key) + u".mdb");
}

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
    if (recorded->size == now->size && recorded->mtimeNs == now->mtimeNs) {
        return CopyState::Current;
    }
    // Touched, perhaps copied back and forth: only other bytes are a change.
    const std::optional<QByteArray> hash = hashOf(jetPath);
    return hash && *hash == recorded->sha256 ? CopyState::Current : CopyState::SourceChanged;
}

QString bothNotesLine() { return u"----- changed in the Access file as well: -----"_qs; }

std::variant<NoteMerge, QString> bringOverNotes(const QString &program, const QString &jetPath,
                                                const QString &copyPath)
{
    const QString incoming =
        copyPath + u".incoming-" + QString::number(QRandomGenerator::global()->generate(), 16);
    if (const std::optional<QString> problem = convertInChild(program, jetPath, incoming)) {
        return *problem;
    }
    struct Removed {
        QString path;
        ~Removed() { QFile::remove(path); }
    } removeIncoming{incoming};

    NoteMerge merge;
    try {
        sql::Database db(copyPath, sql::Database::Mode::ReadWrite);
        {
            sql::Statement attach(db, "ATTACH DATABASE ? AS incoming");
            attach.bind(1, incoming);
            attach.step();
        }
        const auto columnsOf = [&](const char *schema) {
            sql::Statement info(db, QString(u"PRAGMA " + QString::fromLatin1(schema) + u".table_info(tblMain)"));
            QStringList names;
            while (info.step()) {
                names << info.string(1);
            }
            return names;
        };
        const QStringList columns = columnsOf("main");
        const auto count = [&](const char *sqlText) {
            sql::Statement st(db, sqlText);
            st.step();
            return st.integer(0);
        };
        QStringList differs;
        for (const QString &c : columns) {
            if (c.compare(u"note"_qs, Qt::CaseInsensitive) != 0) {
                const QString q = sql::quoteIdentifier(c);
                differs << u"m." + q + u" IS NOT i." + q;
            }
        }
        const bool sameShape = columns == columnsOf("incoming") &&
                               count("SELECT count(*) FROM main.tblMain") == count("SELECT count(*) FROM incoming.tblMain");
        qint64 changedRows = 0;
        if (sameShape) {
            sql::Statement st(db, QString(u"SELECT count(*) FROM main.tblMain m JOIN incoming.tblMain i ON i.rowid = "
                                          u"m.rowid WHERE " +
                                          (differs.isEmpty() ? u"0"_qs : differs.join(u" OR "))));
            st.step();
            changedRows = st.integer(0);
        }
        db.exec("BEGIN IMMEDIATE");
        if (!sameShape || changedRows > 0) {
            merge.sectionsDiffer = true;
        } else {
            sql::Statement rows(db, "SELECT m.rowid, m.note, i.note, b.note FROM main.tblMain m "
                                    "JOIN incoming.tblMain i ON i.rowid = m.rowid "
                                    "LEFT JOIN main.orvJetNotes b ON b.row = m.rowid ORDER BY m.rowid");
            sql::Statement setNote(db, "UPDATE main.tblMain SET note = ? WHERE rowid = ?");
            while (rows.step()) {
                const qint64 rowid = rows.integer(0);
                const QString copy = noteText(rows, 1);
                const QString jet = noteText(rows, 2);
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
                    rows.isNull(2) ? setNote.bindNull(1) : setNote.bind(1, jet);
                    ++merge.taken;
                } else {
                    setNote.bind(1, copy + u"\r\n" + bothNotesLine() + u"\r\n" + jet);
                    ++merge.both;
                }
                setNote.bind(2, rowid);
                setNote.step();
                setNote.reset();
            }
            // From now on changes in the Jet file are measured against what it holds today.
            db.exec("DELETE FROM main.orvJetNotes");
            db.exec("INSERT INTO main.orvJetNotes SELECT row, note FROM incoming.orvJetNotes");
        }
        db.exec("DELETE FROM main.orvSource");
        db.exec("INSERT INTO main.orvSource SELECT * FROM incoming.orvSource");
        db.exec("COMMIT");
        db.exec("DETACH DATABASE incoming");
    } catch (const sql::Error &e) {
        return u"The notes could not be brought over into the copy " + QDir::toNativeSeparators(copyPath) +
               u".\r\n\r\n" + e.message();
    }
    return merge;
}

} // namespace orv::access
