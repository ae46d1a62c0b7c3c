// SPDX-License-Identifier: GPL-3.0-or-later
// What a cursor keeps between runs, damaged in any way behind a header that still matches the
// book: the next run reads it (or refuses it and reads the book) and searches it. Whatever the
// bytes, it must end with results or a CursorError; a crash, a read out of bounds or a hang is a
// fault. The first byte picks the entry and how much of it stays as it was made:
//   0 the rows entry after its identifying head; 1 the text entry after its head;
//   2 the text entry after its whole header page;
// and 3 to 5 the same, with the checksum made to match the damaged content, so that the checks
// after it are reached too.

#include "FuzzSupport.h"
#include "KeptEntryBytes.h"
#include "storage/DataCursor.h"
#include "cache/SnapshotCache.h"
#include "storage/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <utility>

using namespace orv;

namespace {

QTemporaryDir *folder = nullptr;
QString book, cache;
QByteArray rowsEntry, textEntry;
QString rowsPath, textPath;

void openCursor(DataCursor &cursor)
{
    cursor.setDatabaseName(book);
    cursor.setCacheFolder(cache);
    cursor.setRecordSource(u"tblMain"_qs);
    cursor.refresh();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    folder = new QTemporaryDir;
    book = folder->filePath(u"orv.mdb"_qs);
    cache = folder->filePath(u"orv"_qs);
    {
        sql::Database db(book, sql::Database::Mode::Create);
        db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT)");
        db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                "INSERT INTO tblMain SELECT 40000 + i, 1 + i / 10, 'Row ' || i || ' Ölwind and UNITY', NULL, '' "
                "FROM n");
    }
    DataCursor first;
    openCursor(first);
    first.findFirst(u"body like '*zzqx*'"_qs);
    first.finishKeeping();
    for (const QString &name : QDir(cache).entryList(QDir::Files)) {
        QFile f(cache + u'/' + name);
        if (!f.open(QIODevice::ReadOnly)) {
            fuzz::fail("an entry cannot be read", name);
        }
        (name.endsWith(u".rows") ? rowsPath : textPath) = f.fileName();
        (name.endsWith(u".rows") ? rowsEntry : textEntry) = f.readAll();
    }
    if (rowsEntry.isEmpty() || textEntry.isEmpty()) {
        fuzz::fail("no entries were made");
    }
    // ORVANE_FUZZ_SEEDS=DIR writes the undamaged entries there as inputs of each kind.
    if (const QString seeds = qEnvironmentVariable("ORVANE_FUZZ_SEEDS"); !seeds.isEmpty()) {
        const QByteArray inputs[] = {'\0' + rowsEntry.mid(orv::test::keptHeadLength(rowsEntry)),
                                     '\1' + textEntry.mid(orv::test::keptHeadLength(textEntry)),
                                     '\2' + textEntry.mid(4096),
                                     '\3' + rowsEntry.mid(orv::test::keptHeadLength(rowsEntry)),
                                     '\4' + textEntry.mid(orv::test::keptHeadLength(textEntry)),
                                     '\5' + textEntry.mid(4096)};
        for (int i = 0; i < 6; ++i) {
            QFile seed(seeds + u"/valid-"_qs + QString::number(i));
            if (!seed.open(QIODevice::WriteOnly) || seed.write(inputs[i]) != inputs[i].size()) {
                fuzz::fail("cannot write a seed");
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const int mode = data[0] % 3;
    const bool resealed = data[0] % 6 >= 3;
    const QByteArray tail(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QByteArray &valid = mode == 0 ? rowsEntry : textEntry;
    const qsizetype kept = mode == 2 ? std::min<qsizetype>(4096, valid.size()) : orv::test::keptHeadLength(valid);
    QByteArray entry = valid.left(kept) + tail;
    if (resealed) {
        orv::test::reseal(entry);
    }
    {
        // Written under a new name and moved over the entry, as the cursor itself replaces one.
        const QString path = mode == 0 ? rowsPath : textPath;
        QFile out(path + u".fuzz"_qs);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(entry) < 0) {
            fuzz::fail("cannot write the entry");
        }
        out.close();
        QFile::remove(path);
        QFile::rename(out.fileName(), path);
    }
    try {
        DataCursor cursor;
        openCursor(cursor);
        cursor.findFirst(u"body like '*unity*'"_qs);
        cursor.findLast(u"body like '*ölwind*'"_qs);
        cursor.findPrevious(u"body like '*row 1*'"_qs);
        if (cursor.hasCurrentRow()) {
            (void)cursor.field(u"body").toString();
        }
        (void)cursor.recordCount();
        cursor.setRecordSource(u"SELECT * FROM tblMain WHERE body like '*row 2*' OR body like '*zzqx*'"_qs);
        cursor.refresh();
        for (int i = 0; i < 5 && cursor.hasCurrentRow(); ++i) {
            (void)cursor.field(u"ID").toLongLong();
            cursor.moveNext();
        }
    } catch (const CursorError &) {
        // Refused: the reader is told, the program goes on.
    }
    // The next input starts from the entries as they were made.
    for (const auto &[path, bytes] : {std::pair{rowsPath, rowsEntry}, std::pair{textPath, textEntry}}) {
        QFile restore(path + u".fuzz"_qs);
        if (!restore.open(QIODevice::WriteOnly | QIODevice::Truncate) || restore.write(bytes) != bytes.size()) {
            fuzz::fail("cannot restore the entry");
        }
        restore.close();
        QFile::remove(path);
        QFile::rename(restore.fileName(), path);
    }
    return 0;
}
