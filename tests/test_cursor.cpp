// SPDX-License-Identifier: GPL-3.0-or-later
// The data cursor over real SQLite files: moves, finds, bookmarks, record sources, field writes.

#include "BookFiles.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"
#include "widgets/TextFieldBinding.h"

#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace orv;
using namespace orv::test;

namespace {

// A cursor opened on a small book: bodies "alpha", "beta", ... with a few shared words.
struct Fixture {
    // Each row is ID, page, body and heading. The gaps are deliberate: row 3 has a Null heading,
    // row 4 an empty one, row 5 a Null body. "community" contains "unity", so the pattern
    // '*unity*' matches rows 1, 2 and 4, and many expected IDs below rest on that.
    Fixture()
    {
        path = home.path(u"book.mdb"_qs);
        writeBook(path, {{1, 1, u"alpha unity"_qs, u"FORWARD"_qs},
                         {2, 1, u"beta community"_qs, u"CHAPTER I"_qs},
                         {3, 2, u"gamma"_qs, QVariant()},
                         {4, 3, u"delta unity"_qs, u""_qs},
                         {5, 3, QVariant(), u"CHAPTER II"_qs}});
        cursor.setDatabaseName(path);
        cursor.setRecordSource(u"tblMain"_qs);
        // The record source takes effect here, and the cursor then stands on the first row; tests
        // rely on starting at ID 1.
        cursor.refresh();
    }
    // Goes through field(), so it throws CursorError when the cursor stands on no row, for example
    // at EOF.
    qint64 id() const { return cursor.field(u"ID").toLongLong(); }

    // Members are destroyed in reverse order, so the cursor goes before the temporary home that
    // holds its file. Keep home declared first.
    TempHome home;
    QString path;
    DataCursor cursor;
};

// A book for reading many rows at once: an ID that is Null and one that is text, a Null body,
// leading spaces, and a word ("garden") in every second row for a query.
QString rowsBook(const TempHome &home)
{
    // Pages run 1, 1, 2, 2, 3, 3, 4, 4, and the garden rows 2, 4, 6 and 8 have pages 1, 2, 3, 4.
    // Tests on this book identify rows by page or rowid, because two of the IDs are overwritten
    // below.
    const QString path = home.path(u"rows.mdb"_qs);
    writeBook(path, {{1, 1, u"alpha"_qs},
                     {2, 1, u"beta garden"_qs},
                     {3, 2, u"gamma"_qs},
                     {4, 2, u"delta garden"_qs},
                     {5, 3, QVariant()},
                     {6, 3, u"   epsilon garden"_qs},
                     {7, 4, u"zeta"_qs},
                     {8, 4, u"eta garden"_qs}});
    sql::Database db(path, sql::Database::Mode::ReadWrite);
    // From here on ID no longer finds these two rows: row 3 has none, and row 4 holds text in a
    // column that otherwise holds numbers. Both must survive a bulk read unchanged.
    db.exec("UPDATE tblMain SET ID = NULL WHERE ID = 3");
    db.exec("UPDATE tblMain SET ID = 'x4' WHERE ID = 4");
    return path;
}

// What a walk with moveNext() and field() reads, from where the cursor stands (or its first
// row), the reference for readRows().
std::vector<QVariantList> walked(DataCursor &cursor, DataCursor::From from, int count, const QStringList &names)
{
    // This moves the cursor, so compare with readRows() first and call this last. A count of 0
    // reads nothing, and a count beyond the end stops at the last row, as hasCurrentRow() then
    // turns false.
    std::vector<QVariantList> rows;
    if (from == DataCursor::From::First) {
        cursor.moveFirst();
    }
    while (int(rows.size()) < count && cursor.hasCurrentRow()) {
        QVariantList row;
        for (const QString &name : names) {
            row << cursor.field(name);
        }
        rows.push_back(row);
        cursor.moveNext();
    }
    return rows;
}

// Counts what the cursor asks of a binding.
struct CountingBinding : RowBinding {
    // The comma expression counts the call and then yields true, so the answer to the cursor is
    // the same each time.
    bool leavingRow() override { return ++left, true; }
    void arrivedAtRow() override { ++arrived; }
    int left = 0;
    int arrived = 0;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data function once per row
// added there. Every test builds its own book in a temporary home, so writes, deletes and locks in
// one do not reach another.
class TestCursor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // BOF and EOF are positions outside the rows: one step past the last row reaches EOF, and one
    // step back returns to a real row. With rows present only one of the two flags is set at a
    // time.
    void movesAndEnds()
    {
        Fixture f;
        QCOMPARE(f.id(), 1);
        QVERIFY(!f.cursor.isBOF() && !f.cursor.isEOF());
        f.cursor.moveLast();
        QCOMPARE(f.id(), 5);
        QCOMPARE(f.cursor.recordCount(), 5);
        f.cursor.moveNext();
        QVERIFY(f.cursor.isEOF());
        QVERIFY(!f.cursor.isBOF());
        // At EOF there is no row to read, and field() must throw instead of giving back a Null
        // that could be taken for an empty field.
        QVERIFY_THROWS_EXCEPTION(CursorError, f.cursor.field(u"ID"));
        f.cursor.movePrevious(); // back from EOF onto the last row
        QCOMPARE(f.id(), 5);
        f.cursor.moveFirst();
        f.cursor.movePrevious();
        QVERIFY(f.cursor.isBOF());
        f.cursor.moveNext();
        QCOMPARE(f.id(), 1);
    }

    // startId is where the cursor stands before the find, and endId where it must stand
    // afterwards. When noMatch is true the two are equal, because a failed find stays on its row.
    void finds_data()
    {
        QTest::addColumn<int>("startId");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<bool>("noMatch");
        QTest::addColumn<int>("endId");

        QTest::addRow("first") << 3 << "first"
                               << "body like '*unity*'" << false << 1;
        QTest::addRow("last") << 1 << "last"
                              << "body like '*unity*'" << false << 4;
        // The search begins after the current row: row 1 matches too, yet the answer is row 2,
        // through "community".
        QTest::addRow("next skips the current row") << 1 << "next"
                                                    << "body like '*unity*'" << false << 2;
        // Going back from row 4, "gamma" fails and row 2 matches. The capitals in the pattern show
        // that like ignores case.
        QTest::addRow("previous") << 4 << "previous"
                                  << "body like '*UNITY*'" << false << 2;
        // Only row 5 lies ahead, and its body is Null.
        QTest::addRow("next without a match keeps the row") << 4 << "next"
                                                            << "body like '*unity*'" << true << 4;
        QTest::addRow("previous without a match keeps the row") << 1 << "previous"
                                                                << "body like '*unity*'" << true << 1;
        QTest::addRow("nothing anywhere") << 3 << "first"
                                          << "body like '*zzz*'" << true << 3;
        // Rows 4 and 5 are both on page 3, so a first find must give the earlier one.
        QTest::addRow("page number") << 1 << "first"
                                     << "page = 3" << false << 4;
        QTest::addRow("ID with a space") << 1 << "first"
                                         << "ID = 5" << false << 5;
        // Column name and value both differ in case from the book. Row 2 holds "CHAPTER I", which
        // must not count as equal to "chapter ii".
        QTest::addRow("heading") << 1 << "first"
                                 << "ROMAN = 'chapter ii'" << false << 5;
        // The pattern '*' accepts any text but not a missing one, so the last match is row 4 and
        // not row 5.
        QTest::addRow("null body never matches") << 1 << "last"
                                                 << "body like '*'" << false << 4;
    }

    void finds()
    {
        QFETCH(int, startId);
        QFETCH(QString, op);
        QFETCH(QString, criteria);
        QFETCH(bool, noMatch);
        QFETCH(int, endId);
        Fixture f;
        // The start row is reached before the spy exists, so this find's own signal is not counted
        // below.
        f.cursor.findFirst(u"ID = %1"_qs.arg(startId));
        QSignalSpy reposition(&f.cursor, &DataCursor::reposition);
        bool matchInsideEvent = false;
        // Records noMatch() while the signal is being delivered. A slot reacting to reposition
        // reads it there, so the cursor has to set it before emitting, not after.
        connect(&f.cursor, &DataCursor::reposition, this, [&] { matchInsideEvent = f.cursor.noMatch(); });
        if (op == u"first") {
            f.cursor.findFirst(criteria);
        } else if (op == u"last") {
            f.cursor.findLast(criteria);
        } else if (op == u"next") {
            f.cursor.findNext(criteria);
        } else {
            f.cursor.findPrevious(criteria);
        }
        QCOMPARE(reposition.count(), 1); // also for a failed find
        QCOMPARE(f.cursor.noMatch(), noMatch);
        QCOMPARE(matchInsideEvent, noMatch);
        QCOMPARE(f.id(), endId);
        // A plain move clears the result of the last find, including a failed one.
        f.cursor.moveFirst();
        QVERIFY(!f.cursor.noMatch());
    }

    // Three ways to be refused: a pattern whose bracket is never closed, a column the table does
    // not have, and a comparison with its right side missing.
    void refusedCriteriaLeaveTheCursor_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addRow("unbalanced bracket") << "body like '*[abc*'";
        QTest::addRow("unknown field") << "colour = 'red'";
        QTest::addRow("syntax") << "body like";
    }

    void refusedCriteriaLeaveTheCursor()
    {
        QFETCH(QString, criteria);
        Fixture f;
        // Row 3 is neither the first nor the last, so a cursor that wrongly jumped to either end
        // would be noticed.
        f.cursor.findFirst(u"ID = 3"_qs);
        QSignalSpy reposition(&f.cursor, &DataCursor::reposition);
        // Refused criteria differ from a find without a match: they throw and emit nothing,
        // whereas a failed find emits reposition once and sets noMatch().
        QVERIFY_THROWS_EXCEPTION(CursorError, f.cursor.findNext(criteria));
        QCOMPARE(reposition.count(), 0);
        QCOMPARE(f.id(), 3);
    }

    void bookmarks()
    {
        Fixture f;
        f.cursor.findFirst(u"ID = 4"_qs);
        const DataCursor::Bookmark mark = f.cursor.bookmark();
        f.cursor.moveFirst();
        // Created after moveFirst(), so the one signal counted belongs to setBookmark().
        QSignalSpy reposition(&f.cursor, &DataCursor::reposition);
        f.cursor.setBookmark(mark);
        QCOMPARE(reposition.count(), 1);
        QCOMPARE(f.id(), 4);
        // A row outside the record source is not a place to go.
        f.cursor.setRecordSource(u"SELECT * FROM tblMain WHERE body like \"*unity*\""_qs);
        // The narrower source leaves rows 1, 2 and 4 in the cursor.
        f.cursor.refresh();
        f.cursor.findFirst(u"ID = 1"_qs);
        const DataCursor::Bookmark first = f.cursor.bookmark();
        // Bookmarks here follow the rows of the table, not positions in the query: two past row 1
        // is row 3, which the query leaves out. The call must throw and leave the cursor on row 1.
        QVERIFY_THROWS_EXCEPTION(CursorError, f.cursor.setBookmark(first + 2)); // "gamma"
        QCOMPARE(f.id(), 1);
    }

    void recordSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<int>>("ids");
        QTest::addRow("whole table") << "tblMain" << QList<int>{1, 2, 3, 4, 5};
        QTest::addRow("one term") << "SELECT * FROM tblMain WHERE body like \"*unity*\"" << QList<int>{1, 2, 4};
        // AND binds tighter: (unity and delta) or gamma gives rows 4 and 3, listed in table order
        // as 3, 4. Grouped the other way, unity and (delta or gamma), only row 4 would be left.
        QTest::addRow("AND before OR")
            << "SELECT * FROM tblMain WHERE body like \"*unity*\" AND BODY LIKE \"*delta*\" OR BODY LIKE \"*gamma*\""
            << QList<int>{3, 4};
        QTest::addRow("lower case") << "select * from tblMain where body like '*beta*'" << QList<int>{2};
        QTest::addRow("nothing") << "SELECT * FROM tblMain WHERE body like \"*zzz*\"" << QList<int>{};
    }

    void recordSources()
    {
        QFETCH(QString, source);
        QFETCH(QList<int>, ids);
        Fixture f;
        QSignalSpy reposition(&f.cursor, &DataCursor::reposition);
        f.cursor.setRecordSource(source);
        f.cursor.refresh();
        // Setting the source and refreshing emit one signal between them, even when the new source
        // has no rows.
        QCOMPARE(reposition.count(), 1);
        QList<int> seen;
        // With no rows, moveFirst() does not throw but leaves the cursor at EOF, so the loop body
        // is skipped and seen stays empty.
        for (f.cursor.moveFirst(); !f.cursor.isEOF(); f.cursor.moveNext()) {
            seen << int(f.id());
        }
        QCOMPARE(seen, ids);
        QCOMPARE(f.cursor.recordCount(), ids.size());
        if (ids.isEmpty()) {
            // An empty source is the one case here where both ends are true together.
            QVERIFY(f.cursor.isEOF() && f.cursor.isBOF());
        }
    }

    void badRecordSourceKeepsTheRows()
    {
        Fixture f;
        f.cursor.findFirst(u"ID = 2"_qs);
        // The unclosed bracket is not reported here; the source is checked when refresh() uses it.
        f.cursor.setRecordSource(u"SELECT * FROM tblMain WHERE body like \"*[unity*\""_qs);
        QVERIFY_THROWS_EXCEPTION(CursorError, f.cursor.refresh());
        // A failed refresh must leave the earlier rows and the position in them untouched, so a
        // caller can report the error and carry on from row 2 of 5.
        QCOMPARE(f.id(), 2);
        QCOMPARE(f.cursor.recordCount(), 5);
    }

    void fieldsIgnoreCaseAndKeepNull()
    {
        Fixture f;
        QCOMPARE(f.cursor.field(u"BODY").toString(), u"alpha unity"_qs);
        QCOMPARE(f.cursor.field(u"Roman").toString(), u"FORWARD"_qs);
        // Null comes back as a null QVariant. An unknown column throws instead, as the last line
        // of this test checks, so a caller can tell the two apart.
        QVERIFY(f.cursor.field(u"note").isNull());
        f.cursor.findFirst(u"ID = 5"_qs);
        QVERIFY(f.cursor.field(u"body").isNull());
        QVERIFY_THROWS_EXCEPTION(CursorError, f.cursor.field(u"colour"));
    }

    void writtenFieldsReachTheFileAndTheFinds()
    {
        Fixture f;
        f.cursor.findFirst(u"ID = 3"_qs);
        f.cursor.setField(u"note", u"Remember the garden's gate"_qs);
        // Reads the note from the file by its path, not through the cursor, so a value kept only
        // in memory would fail here.
        QCOMPARE(noteInFile(f.path, 3).toString(), u"Remember the garden's gate"_qs);
        f.cursor.moveFirst();
        // Inside quoted criteria two apostrophes stand for one, so the pattern looks for GARDEN'S.
        // The find has to see the value just written, not the one loaded before.
        f.cursor.findNext(u"note like '*GARDEN''S*'"_qs);
        QVERIFY(!f.cursor.noMatch());
        QCOMPARE(f.id(), 3);
    }

    // Notes kept in a column declared numeric are read, searched and written as text.
    void textInAColumnDeclaredNumeric()
    {
        TempHome home;
        const QString path = home.path(u"book.mdb"_qs);
        {
            sql::Database db(path, sql::Database::Mode::Create);
            db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note INTEGER, roman TEXT)");
            // SQLite column types are only a preference: 'old words' cannot become a number and
            // stays text in the INTEGER column, next to the number 12 and a Null.
            db.exec("INSERT INTO tblMain VALUES (1, 1, 'a', 12, 'H'), (2, 2, 'b', 'old words', 'H'), "
                    "(3, 3, 'c', NULL, 'H')");
        }
        DataCursor cursor;
        cursor.setDatabaseName(path);
        // The second pattern matches the number 12 only if it is compared as the text "12", with ?
        // standing for one character. Row 3 is Null and matches neither, which leaves two rows.
        cursor.setRecordSource(u"SELECT * FROM tblMain WHERE note like '*word*' OR note like '1?'"_qs);
        cursor.refresh();
        QCOMPARE(cursor.recordCount(), 2);
        QCOMPARE(cursor.field(u"note").toString(), u"12"_qs);
        cursor.moveNext();
        QCOMPARE(cursor.field(u"note").toString(), u"old words"_qs);

        DataCursor fresh; // a book whose notes are all numbers or Null until one is typed
        {
            sql::Database db(path, sql::Database::Mode::ReadWrite);
            // Leaves only 12 and Nulls, so nothing in the data shows that the column may have to
            // hold text.
            db.exec("UPDATE tblMain SET note = NULL WHERE ID = 2");
        }
        fresh.setDatabaseName(path);
        fresh.setRecordSource(u"tblMain"_qs);
        fresh.refresh();
        fresh.findFirst(u"ID = 3"_qs);
        // An INTEGER column would by SQLite's rules turn the text 0042 into the number 42. The
        // zeros must survive in the file, in the cursor and in later finds, which the checks below
        // take in turn.
        fresh.setField(u"note", u"0042"_qs);
        QCOMPARE(noteInFile(path, 3).toString(), u"0042"_qs);
        QCOMPARE(fresh.field(u"note").toString(), u"0042"_qs);
        fresh.moveFirst();
        QVERIFY(fresh.findNext(u"note like '00*'"_qs));
        QVERIFY(!fresh.noMatch());
        QCOMPARE(fresh.field(u"ID").toInt(), 3);
        QCOMPARE(fresh.field(u"page").toInt(), 3); // the other columns keep their numbers
    }

    void failedWritesAreErrors()
    {
        Fixture f;
        {
            sql::Database db(f.path, sql::Database::Mode::ReadWrite);
            // The trigger makes SQLite reject every UPDATE on the table, which gives a write
            // failure that does not depend on the state of the disk.
            db.exec("CREATE TRIGGER full BEFORE UPDATE ON tblMain BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
        }
        DataCursor cursor;
        cursor.setDatabaseName(f.path);
        cursor.setRecordSource(u"tblMain"_qs);
        cursor.refresh();
        QVERIFY_THROWS_EXCEPTION(CursorError, cursor.setField(u"note", u"lost?"_qs));
        // The refused text must not have reached the file: the note is still Null, as the fixture
        // made it.
        QVERIFY(noteInFile(f.path, 1).isNull());
        // The connection is still usable after the failed transaction.
        cursor.moveNext();
        QCOMPARE(cursor.field(u"ID").toInt(), 2);
    }

    // Two windows on one book, or another program: a note is written only over the text its
    // reader saw, and a text written elsewhere meanwhile stays, before the reader's.
    void notesAreWrittenOnlyOverWhatWasShown_data()
    {
        QTest::addColumn<QString>("before");   // the note when both are shown it
        QTest::addColumn<int>("elsewhere");    // 0 nobody, 1 a second cursor's box, 2 another program
        QTest::addColumn<QString>("theirs");   // what was written there meanwhile
        QTest::addColumn<QString>("typed");    // the reader's text
        QTest::addColumn<QString>("expected"); // the note in the file after the reader's save
        QTest::addColumn<bool>("toldChanged");

        QTest::addRow("nobody else wrote") << "" << 0 << ""
                                           << "mine"
                                           << "mine" << false;
        // Both texts are kept, the one already in the file first, joined by a line break:
        // "theirs", then "mine".
        QTest::addRow("a second window saved first") << "" << 1 << "theirs"
                                                     << "mine"
                                                     << "theirs\r\nmine" << true;
        QTest::addRow("another program wrote") << "old" << 2 << "new words"
                                               << "mine"
                                               << "new words\r\nmine" << true;
        // The file differs from what this reader was shown but equals what was typed, so nothing
        // is merged and the handler is not called.
        QTest::addRow("the same text written there") << "" << 1 << "mine"
                                                     << "mine"
                                                     << "mine" << false;
        QTest::addRow("emptied there: nothing to keep") << "old" << 2 << ""
                                                        << "mine"
                                                        << "mine" << false;
        // The pane's one space for no note adds nothing to the other's.
        QTest::addRow("a blank over another's note") << "" << 1 << "theirs"
                                                     << " "
                                                     << "theirs" << true;
    }

    void notesAreWrittenOnlyOverWhatWasShown()
    {
        QFETCH(QString, before);
        QFETCH(int, elsewhere);
        QFETCH(QString, theirs);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, toldChanged);
        Fixture f;
        // An empty "before" writes nothing, so in those rows the note starts as Null in the file.
        if (!before.isEmpty()) {
            f.cursor.setField(u"note", before);
        }
        // Opens a separate cursor on the same file and ties a text box to its note. The binding is
        // made after refresh(), so arrivedAtRow() is called by hand to fill the box. The cursor
        // and box are passed by reference and have to outlive the returned binding.
        const auto openOn = [&f](DataCursor &cursor, QPlainTextEdit &box) {
            cursor.setDatabaseName(f.path);
            cursor.setRecordSource(u"tblMain"_qs);
            cursor.refresh();
            auto binding = std::make_unique<TextFieldBinding>(cursor, &box, u"note"_qs);
            binding->arrivedAtRow();
            return binding;
        };
        DataCursor mine;
        QPlainTextEdit myBox;
        const auto myBinding = openOn(mine, myBox);
        int told = 0;
        myBinding->setChangedElsewhereHandler([&told] { ++told; });
        DataCursor other;
        QPlainTextEdit otherBox;
        // The second box is opened before anything is written elsewhere, so both have been shown
        // the same "before".
        const auto otherBinding = openOn(other, otherBox);
        QCOMPARE(myBox.toPlainText(), before);
        if (elsewhere == 1) {
            otherBox.setPlainText(theirs);
            QVERIFY(otherBinding->save());
        } else if (elsewhere == 2) {
            sql::Database db(f.path, sql::Database::Mode::ReadWrite);
            // Writes with plain SQL on its own connection, so neither cursor is told of the
            // change.
            sql::Statement st(db, "UPDATE tblMain SET note = ?1 WHERE ID = 1");
            st.bind(1, theirs);
            st.step();
        }
        myBox.setPlainText(typed);
        // save() also returns true when it had to merge; the handler is what reports that the note
        // had changed.
        QVERIFY(myBinding->save());
        QCOMPARE(noteInFile(f.path, 1).toString(), expected);
        QCOMPARE(told, toldChanged ? 1 : 0);
        QCOMPARE(myBox.toPlainText(), QString(expected).replace(u"\r\n"_qs, u"\n"_qs)); // shows what it holds
        // What was merged is what the box was last shown: a further edit goes over it unasked.
        myBox.setPlainText(myBox.toPlainText() + u" again"_qs);
        QVERIFY(myBinding->save());
        QCOMPARE(noteInFile(f.path, 1).toString(), expected + u" again");
        QCOMPARE(told, toldChanged ? 1 : 0);
    }

    // Each failure says what went wrong by its kind, in words of files, tables and rows; the
    // reader's words are the caller's.
    void errorsSayWhatWentWrong_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("kind");
        using Kind = CursorError::Kind;
        QTest::addRow("no such file") << "file" << int(Kind::NoFile);
        QTest::addRow("no such table") << "table" << int(Kind::NoTable);
        QTest::addRow("no such field") << "field" << int(Kind::NoField);
        QTest::addRow("past the last row") << "row" << int(Kind::NoRow);
        QTest::addRow("a bookmark of no row") << "bookmark" << int(Kind::BadBookmark);
        QTest::addRow("criteria that cannot be used") << "criteria" << int(Kind::Refused);
        QTest::addRow("a find before the first refresh") << "closed" << int(Kind::NotOpen);
        QTest::addRow("a row deleted elsewhere") << "gone" << int(Kind::RowGone);
        QTest::addRow("locked by another program") << "busy" << int(Kind::Busy);
    }

    void errorsSayWhatWentWrong()
    {
        QFETCH(QString, what);
        QFETCH(int, kind);
        Fixture f;
        DataCursor fresh;
        std::optional<sql::Database> other;
        // Each branch provokes one kind of error in its last call. The steps before it must
        // succeed, or the kind caught below would be the wrong one.
        const auto fail = [&]() {
            if (what == u"file") {
                fresh.setDatabaseName(f.home.path(u"nowhere.mdb"_qs));
                fresh.setRecordSource(u"tblMain"_qs);
                fresh.refresh();
            } else if (what == u"table") {
                f.cursor.setRecordSource(u"tblNothing"_qs);
                f.cursor.refresh();
            } else if (what == u"field") {
                f.cursor.field(u"colour");
            } else if (what == u"row") {
                f.cursor.moveLast();
                f.cursor.moveNext();
                f.cursor.field(u"ID");
            } else if (what == u"bookmark") {
                // The book has five rows, so this number belongs to none of them.
                f.cursor.setBookmark(987654);
            } else if (what == u"criteria") {
                f.cursor.findFirst(u"body like"_qs);
            } else if (what == u"closed") {
                fresh.findFirst(u"ID = 1"_qs);
            } else if (what == u"gone") {
                other.emplace(f.path, sql::Database::Mode::ReadWrite);
                // The cursor still stands on row 1 when another connection deletes it; the write
                // then finds no row to change and must say so instead of passing silently.
                other->exec("DELETE FROM tblMain WHERE ID = 1");
                f.cursor.setField(u"note", u"lost?"_qs);
            } else if (what == u"busy") {
                other.emplace(f.path, sql::Database::Mode::ReadWrite);
                // The exclusive lock lasts as long as this connection stays open. It is held in
                // the optional outside the lambda, so it is still there while setField() tries to
                // write.
                other->exec("BEGIN EXCLUSIVE");
                f.cursor.setField(u"note", u"later"_qs);
            }
        };
        try {
            fail();
            QFAIL("no error");
        } catch (const CursorError &e) {
            QCOMPARE(int(e.kind()), kind);
            // Only the locked file counts as unavailable. A file that does not exist is reported
            // by its kind alone.
            QCOMPARE(e.fileUnavailable(), what == u"busy");
            const QString said = e.message().toLower();
            QVERIFY2(!said.contains(u"the book "_qs) && !said.contains(u"section"_qs), qPrintable(said));
            QVERIFY(!e.message().isEmpty());
        }
    }

    // A REAL column is written the value it is given, as the rows in memory keep it.
    void realFieldsKeepTheirFraction()
    {
        TempHome home;
        const QString path = home.path(u"book.mdb"_qs);
        {
            sql::Database db(path, sql::Database::Mode::Create);
            db.exec("CREATE TABLE tblMain (ID INTEGER, page REAL, body TEXT, note TEXT, roman TEXT)");
            db.exec("INSERT INTO tblMain VALUES (1, 1.0, 'a', NULL, 'H'), (2, 2.0, 'b', NULL, 'H')");
        }
        DataCursor cursor;
        cursor.setDatabaseName(path);
        cursor.setRecordSource(u"tblMain"_qs);
        cursor.refresh();
        QCOMPARE(cursor.recordCount(), 2);
        // 2.75 is exact in binary, so the comparisons need no tolerance, and a value passed
        // through an integer on the way would show up as a whole number.
        cursor.setField(u"page", 2.75);
        QCOMPARE(cursor.field(u"page").toDouble(), 2.75);
        sql::Database db(path, sql::Database::Mode::ReadOnly);
        sql::Statement st(db, "SELECT page FROM tblMain WHERE ID = 1");
        QVERIFY(st.step());
        QCOMPARE(st.real(0), 2.75);
        cursor.moveFirst();
        // True for row 1 only with its fraction kept: 2.75 is above 2.5, while 2 would not be, and
        // row 2 holds 2.0.
        QVERIFY(cursor.findFirst(u"page > 2.5"_qs));
        QVERIFY(!cursor.noMatch());
        QCOMPARE(cursor.field(u"ID").toInt(), 1);
    }

    // Many rows read at once are what a walk with moveNext() and field() reads, from the current
    // row or the first, within a query's rows, without moving the cursor or waking its bindings.
    void readRowsAsAWalkReadsThem_data()
    {
        // The expected rows are given by page, since ID is Null or text in two of them.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("whole"); // every row read into memory first (as a find or count does)
        QTest::addColumn<int>("skip");   // moveNext() from the first row before reading
        QTest::addColumn<bool>("fromFirst");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("deleted"); // a row deleted by another program before the read
        QTest::addColumn<QList<int>>("pages");

        const QString table = u"tblMain"_qs;
        const QString query = u"SELECT * FROM tblMain WHERE body like '*garden*'"_qs;
        // Two steps from the first row reach row 3, and rows 3, 4 and 5 are on pages 2, 2 and 3.
        // The next entry repeats this with the rows already in memory, as both ways must agree.
        QTest::addRow("from the middle, walked")
            << table << false << 2 << false << 3 << QString() << QList<int>{2, 2, 3};
        QTest::addRow("from the middle, in memory")
            << table << true << 2 << false << 3 << QString() << QList<int>{2, 2, 3};
        // Six steps reach row 7, so only two of the five rows asked for exist. The shorter result
        // is not an error.
        QTest::addRow("near the end, walked") << table << false << 6 << false << 5 << QString() << QList<int>{4, 4};
        QTest::addRow("near the end, in memory") << table << true << 6 << false << 5 << QString() << QList<int>{4, 4};
        QTest::addRow("the current row alone") << table << true << 4 << false << 1 << QString() << QList<int>{3};
        QTest::addRow("none asked") << table << false << 4 << false << 0 << QString() << QList<int>{};
        QTest::addRow("from the first, walked")
            << table << false << 4 << true << 100 << QString() << QList<int>{1, 1, 2, 2, 3, 3, 4, 4};
        // Reading from the first ignores the current position, and only the four garden rows
        // count.
        QTest::addRow("query from its first")
            << query << true << 2 << true << 500 << QString() << QList<int>{1, 2, 3, 4};
        QTest::addRow("query from its current") << query << true << 1 << false << 2 << QString() << QList<int>{2, 3};
        // Row 3 was loaded before it was deleted and is still returned with its page: rows 2, 3, 4
        // and 5 give 1, 2, 2, 3. Skipping it would give 1, 2, 3, 3.
        QTest::addRow("a row gone, in memory")
            << table << true << 1 << false << 4 << u"rowid = 3"_qs << QList<int>{1, 2, 2, 3};
        // The deleted row under the cursor still takes up one of the three places, but its page
        // has no value and reads as 0 through toInt(); rows 3 and 4 follow with page 2.
        QTest::addRow("the current row gone, walked")
            << table << false << 1 << false << 3 << u"rowid = 2"_qs << QList<int>{0, 2, 2};
    }

    void readRowsAsAWalkReadsThem()
    {
        QFETCH(QString, source);
        QFETCH(bool, whole);
        QFETCH(int, skip);
        QFETCH(bool, fromFirst);
        QFETCH(int, count);
        QFETCH(QString, deleted);
        QFETCH(QList<int>, pages);
        TempHome home;
        const QString path = rowsBook(home);
        DataCursor cursor;
        cursor.setDatabaseName(path);
        cursor.setRecordSource(source);
        QVERIFY(cursor.refresh());
        if (whole) {
            QVERIFY(cursor.recordCount() > 0);
        }
        for (int i = 0; i < skip; ++i) {
            cursor.moveNext();
        }
        // Done after the moves and through another connection, so the cursor has already reached
        // its row and is not told of the deletion.
        if (!deleted.isEmpty()) {
            sql::Database other(path, sql::Database::Mode::ReadWrite);
            other.exec(qPrintable(u"DELETE FROM tblMain WHERE " + deleted));
        }
        const DataCursor::Bookmark at = cursor.bookmark();
        CountingBinding binding;
        // Added after the moves so that only readRows() could wake it. Adding a binding must not
        // call it either, since the total checked below is zero.
        cursor.addBinding(&binding);
        QSignalSpy moves(&cursor, &DataCursor::reposition);
        const QStringList names{u"id"_qs, u"PAGE"_qs, u"body"_qs};
        const DataCursor::From from = fromFirst ? DataCursor::From::First : DataCursor::From::Current;

        const std::vector<QVariantList> rows = cursor.readRows(from, count, names);
        QCOMPARE(moves.count(), 0);
        QCOMPARE(binding.left + binding.arrived, 0);
        QCOMPARE(cursor.bookmark(), at);
        QList<int> read;
        for (const QVariantList &row : rows) {
            read << row[1].toInt();
        }
        QCOMPARE(read, pages);
        // The walk below moves the cursor, so the binding is taken off first. The walk comes last
        // because from the current row it has to start where readRows() did, which the bookmark
        // check has confirmed.
        cursor.removeBinding(&binding);
        QCOMPARE(rows, walked(cursor, from, count, names));
    }

    // Null stays Null and text in a numeric column stays text; texts cut short keep whole pairs.
    void readRowsKeepValuesAndCutTexts()
    {
        TempHome home;
        const QString path = rowsBook(home);
        sql::Database db(path, sql::Database::Mode::ReadWrite);
        sql::Statement emoji(db, "UPDATE tblMain SET body = ?1 WHERE rowid = 7");
        // Six UTF-16 units: é, b, two for the emoji, c and d. The cuts below are counted in these
        // units.
        emoji.bind(1, u"\u00e9b\U0001F600cd"_qs);
        emoji.step();
        // Ends the statement, so it does not keep a lock on the file while the cursors read it.
        emoji.reset();
        for (const bool whole : {false, true}) {
            DataCursor cursor;
            cursor.setDatabaseName(path);
            cursor.setRecordSource(u"tblMain"_qs);
            QVERIFY(cursor.refresh());
            if (whole) {
                cursor.recordCount();
            }
            // Reading starts at row 2, so index i in the results is row i + 2 of the book, and
            // only seven of the eight rows asked for are there.
            cursor.moveNext();
            const std::vector<QVariantList> rows =
                cursor.readRows(DataCursor::From::Current, 8, {u"ID"_qs, u"page"_qs, u"body"_qs});
            QCOMPARE(rows.size(), size_t(7));
            QVERIFY(rows[1][0].isNull());
            QCOMPARE(rows[2][0], QVariant(u"x4"_qs));
            QVERIFY(rows[3][2].isNull());
            const auto cut = [&](int chars) {
                return cursor.readRows(DataCursor::From::Current, 8, {u"ID"_qs, u"body"_qs}, chars);
            };
            // Four units end exactly after the emoji. With three the cut would fall inside it, so
            // the text stops one unit sooner, at two.
            QCOMPARE(cut(4)[5][1], QVariant(u"\u00e9b\U0001F600"_qs));
            QCOMPARE(cut(3)[5][1], QVariant(u"\u00e9b"_qs)); // not half of the pair
            QCOMPARE(cut(0)[5][1], QVariant(QString()));
            QCOMPARE(cut(50)[5][1], QVariant(u"\u00e9b\U0001F600cd"_qs));
            // Row 6 begins with three spaces, and they count toward the limit; nothing is trimmed
            // before the cut.
            QCOMPARE(cut(3)[4][1], QVariant(u"   "_qs));
            QVERIFY(cut(3)[3][1].isNull());
            // The limit applies to texts only: the number comes through as it is, and a Null body
            // stays Null.
            QCOMPARE(cut(3)[0][0].toLongLong(), 2);
        }
    }

    void readRowsErrors_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("kind");
        using Kind = CursorError::Kind;
        QTest::addRow("an unknown field") << "field" << int(Kind::NoField);
        QTest::addRow("past the last row") << "eof" << int(Kind::NoRow);
        QTest::addRow("a query without rows, from its first") << "empty" << int(Kind::NoRow);
        // The same cursor gives NotOpen for a find, but for readRows() the kind is NoField.
        QTest::addRow("before the first refresh") << "closed" << int(Kind::NoField);
        QTest::addRow("locked by another program") << "busy" << int(Kind::Busy);
    }

    void readRowsErrors()
    {
        QFETCH(QString, what);
        QFETCH(int, kind);
        // Not the usual two seconds' wait for the other program's lock.
        sql::Database::setBusyTimeout(100);
        // The timeout is a setting shared by the whole class, so it has to be put back for later
        // tests. The guard does this even when a failed check returns from the test early.
        const auto usualWait = qScopeGuard([] { sql::Database::setBusyTimeout(2000); });
        Fixture f;
        f.cursor.recordCount();
        DataCursor::From from = DataCursor::From::Current;
        QStringList names{u"ID"_qs, u"body"_qs};
        std::optional<sql::Database> other;
        DataCursor fresh;
        // The read below goes through this pointer; the branches point it at the fresh cursor
        // where the fixture's own will not do.
        DataCursor *cursor = &f.cursor;
        if (what == u"field") {
            names << u"colour"_qs;
        } else if (what == u"eof") {
            f.cursor.moveLast();
            f.cursor.moveNext();
        } else if (what == u"empty") {
            f.cursor.setRecordSource(u"SELECT * FROM tblMain WHERE body like '*zzz*'"_qs);
            f.cursor.refresh();
            // Asking for the first row of a query that has none is an error, not an empty result.
            from = DataCursor::From::First;
        } else if (what == u"closed") {
            cursor = &fresh;
        } else if (what == u"busy") {
            fresh.setDatabaseName(f.path);
            fresh.setRecordSource(u"tblMain"_qs);
            fresh.refresh();
            // Counting first brings every row into the cursor, and the read is still expected to
            // fail with Busy once the lock is taken.
            fresh.recordCount();
            other.emplace(f.path, sql::Database::Mode::ReadWrite);
            other->exec("BEGIN EXCLUSIVE");
            cursor = &fresh;
        }
        try {
            cursor->readRows(from, 10, names);
            QFAIL("no error");
        } catch (const CursorError &e) {
            QCOMPARE(int(e.kind()), kind);
        }
    }

    void readOnlyFile()
    {
        Fixture f;
        // The fixture's cursor opened the file while it could be written, so a second one is
        // opened after the change to meet the new permissions.
        QFile::setPermissions(f.path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        DataCursor cursor;
        cursor.setDatabaseName(f.path);
        cursor.setRecordSource(u"tblMain"_qs);
        cursor.refresh();
        QVERIFY(cursor.isReadOnly());
        QCOMPARE(cursor.field(u"body").toString(), u"alpha unity"_qs);
        // A read-only book opens and reads as usual; only the write throws, and the note in the
        // file stays Null.
        QVERIFY_THROWS_EXCEPTION(CursorError, cursor.setField(u"note", u"x"_qs));
        QVERIFY(noteInFile(f.path, 1).isNull());
    }
};

// Creates the application object that the QPlainTextEdit boxes need before they can be built. The
// .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCursor)
#include "test_cursor.moc"
