// SPDX-License-Identifier: GPL-3.0-or-later
// The book opener on any file: the bytes are written to orv.mdb and opened as start-up opens
// the book (found by LoadDataBase, checked by BookProblem, then the main cursor on tblMain).
// It must be refused with a message or opened; when opened, the first rows are read, found in
// and written to as the page view, a find and the note pane would. Any other end is a fault.

#include "FuzzSupport.h"
#include "core/Startup.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "storage/Sqlite.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace orv;

namespace {

class NoMessages : public MessageService {
public:
    bool isShowing() const override { return false; }
    MsgAnswer show(MsgIcon, const QString &, const QString &text, MsgButtons) override
    {
        last = text;
        return MsgAnswer::Ok;
    }
    QString last;
};

QTemporaryDir *folder = nullptr;

// Start-up checks the file for damage just after the first page is shown, before a reader can
// type a note; a damaged file may read back anything, so only a sound one is written to here.
bool passesDamageCheck(const QString &path)
{
    try {
        sql::Database db(path, sql::Database::Mode::ReadOnly);
        sql::Statement check(db, "PRAGMA quick_check(1)");
        return check.step() && check.string(0) == u"ok"_qs;
    } catch (const sql::Error &) {
        return false;
    }
}

void readRows(DataCursor &cursor)
{
    for (int i = 0; i < 3 && cursor.hasCurrentRow(); ++i) {
        for (const char16_t *field : {u"ID", u"page", u"body", u"note", u"roman"}) {
            (void)cursor.field(QStringView(field)).toString();
        }
        cursor.moveNext();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = folder->filePath(u"orv.mdb"_qs);
    for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
        QFile::remove(path + QString::fromLatin1(suffix));
    }
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size)) {
            fuzz::fail("cannot write the input file");
        }
    }

    NoMessages messages;
    const std::optional<QString> found = LoadDataBase(path, messages);
    if (!found) {
        fuzz::fail("the written book was not found", messages.last);
    }
    if (const std::optional<QString> problem = BookProblem(*found)) {
        if (problem->isEmpty()) {
            fuzz::fail("a book was refused without a reason");
        }
        return 0;
    }
    DataCursor cursor;
    cursor.setDatabaseName(*found);
    cursor.setRecordSource(u"tblMain"_qs);
    try {
        cursor.refresh();
    } catch (const CursorError &e) {
        if (e.message().isEmpty()) {
            fuzz::fail("the cursor refused a book without a reason");
        }
        return 0;
    }
    try {
        readRows(cursor);
        cursor.moveFirst();
        cursor.findNext(u"body like '*a?c*' or note like '*[!x]' or page > 3"_qs);
        cursor.moveLast();
        cursor.findPrevious(u"roman = 'CHAPTER I'"_qs);
        cursor.moveFirst();
        if (cursor.hasCurrentRow() && !cursor.isReadOnly() && passesDamageCheck(*found)) {
            const QString note = u"a note, \u00e9 and \u20ac"_qs;
            cursor.setField(u"note", note);
            if (cursor.field(u"note").toString() != note) {
                fuzz::fail("a note written to the book reads back different", cursor.field(u"note").toString());
            }
        }
        cursor.setRecordSource(u"SELECT * FROM tblMain WHERE ID >= 1"_qs);
        cursor.refresh();
        readRows(cursor);
    } catch (const CursorError &e) {
        if (e.message().isEmpty()) {
            fuzz::fail("the cursor failed without a reason");
        }
    }
    return 0;
}
