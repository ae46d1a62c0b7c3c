// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/PageView.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"
#include "widgets/KeepInFront.h"
#include "widgets/LineList.h"
#include "search/FrmHeaders.h"
#include "search/FrmQuery.h"
#include "search/HeadersIndex.h"
#include "search/QueryFilter.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

using namespace orv;
using namespace orv::test;

namespace {

// Reads the ID of the row the form's cursor stands on now, so calls before and after an action
// show whether the cursor moved. A value that does not convert to a number comes back as 0.
qint64 currentId(const MainHarness &h)
{
    return h.form->cursor().field(u"ID").toLongLong();
}

void goToId(MainHarness &h, qint64 id)
{
    // The result of the search is dropped here. Tests that depend on the landing compare
    // currentId() or the listed IDs afterwards.
    h.form->cursor().findFirst(u"ID = " + QString::number(id));
}

// Applies a query of one term through the query dialog, as the reader does.
FrmHeaders *openHeaders(MainHarness &h)
{
    // The window is looked up as soon as the trigger returns, with no wait between, so the action
    // has to create it and fill its list within this call.
    h.form->actions().headersIndex->trigger();
    return topLevel<FrmHeaders>(u"frmHeaders"_qs);
}

QList<qint64> listedIds(const FrmHeaders *w)
{
    // Line i of the list belongs to HeaderIDs[i]. The loop runs by the list's own count, so
    // HeaderIDs must hold at least as many entries as there are lines.
    QList<qint64> ids;
    for (int i = 0; i < control<QListWidget>(w, "lstAll")->count(); ++i) {
        ids << w->HeaderIDs[size_t(i)];
    }
    return ids;
}

// Both ends are included: range(7, 12) gives the six IDs 7 to 12. A first above last gives an
// empty list.
QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> ids;
    for (qint64 id = first; id <= last; ++id) {
        ids << id;
    }
    return ids;
}

// Page, body and header follow the position in the list, not the ID. {1, -40000, 3} puts ID -40000
// on page 2 with "Body of row 2." and "H2", so a query for "Body of row" finds the rows whatever
// their IDs are.
std::vector<Section> withIds(const QList<qint64> &ids)
{
    std::vector<Section> sections;
    int i = 0;
    for (qint64 id : ids) {
        ++i;
        sections.push_back({id, i, u"Body of row %1."_qs.arg(i), u"H%1"_qs.arg(i)});
    }
    return sections;
}

} // namespace

// Qt Test runs initTestCase() once before the tests, then each test slot, once per row where a
// slot of the same name ending in _data supplies rows. The tests on the demo book share the one
// file made at the start; the others write a small book of their own, so that they can choose its
// IDs and texts or damage it.
class TestHeaders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listStopsAtFiveHundred();
    void listRunsToTheEndOfTheBook();
    void lineFormat_data();
    void lineFormat();
    void startingRow_data();
    void startingRow();
    void openingLeavesCursorAndPage();
    void jump_data();
    void jump();
    void noSelectedLineDoesNothing();
    void closeLeavesCursor_data();
    void closeLeavesCursor();
    void idsOfAnySize_data();
    void idsOfAnySize();
    void errorPath_data();
    void errorPath();
    void pendingNote_data();
    void pendingNote();
    void listLaysOutAsAPlainList_data();
    void listLaysOutAsAPlainList();
    void staysInFront();
    void accessibleNames();

private:
    // Removes its directory, and the demo book in it, when the test object goes, so it has to live
    // as long as any test that opens m_demo.
    QTemporaryDir m_demoDir;
    QString m_demo;
    // IDs of the demo book in rowid order. Slices of this list are what the headers list is
    // compared with.
    QList<qint64> m_demoIds;
};

void TestHeaders::initTestCase()
{
    // Short, so that waiting for our own activation changes to settle is quick.
    KeepInFront::setSettleDelayMs(50);
    // The IDs are read straight from the file through SQLite, not through the program's cursor, so
    // the expected order does not depend on the code under test.
    m_demo = demoBook(m_demoDir.path());
    sql::Database db(m_demo, sql::Database::Mode::ReadOnly);
    sql::Statement st(db, "SELECT ID FROM tblMain ORDER BY rowid");
    while (st.step()) {
        m_demoIds << st.integer(0);
    }
    // listStopsAtFiveHundred() starts at index 100 and needs 500 rows from there, that is 600 at
    // least. With a shorter book the end of the file, not the limit, could decide the count.
    QVERIFY(m_demoIds.size() > 1000);
}

void TestHeaders::listStopsAtFiveHundred()
{
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    // Starting away from the first row shows two things at once: the list begins at the current
    // row, and it stops after 500 lines, at index 599, though the book goes on.
    goToId(h, m_demoIds[100]);
    const FrmHeaders *w = openHeaders(h);
    QVERIFY(w);
    QCOMPARE(control<QListWidget>(w, "lstAll")->count(), 500);
    QCOMPARE(listedIds(w), m_demoIds.mid(100, 500));
    QCOMPARE(w->windowTitle(), u"All headers from current page onward (500 displayed)"_qs);
}

void TestHeaders::listRunsToTheEndOfTheBook()
{
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    // With 37 rows left, the current one included, the end of the book comes well before the limit
    // of 500.
    const qsizetype start = m_demoIds.size() - 37;
    goToId(h, m_demoIds[start]);
    const FrmHeaders *w = openHeaders(h);
    QCOMPARE(control<QListWidget>(w, "lstAll")->count(), 37);
    QCOMPARE(listedIds(w), m_demoIds.mid(start));
    QCOMPARE(w->windowTitle(), u"All headers from current page onward (37 displayed)"_qs);
}

// The rows fix the line format: a space, "Page: " and the number, two spaces, the body trimmed and
// cut to 70 characters, then three dots, which are added whether or not anything was cut.
void TestHeaders::lineFormat_data()
{
    QTest::addColumn<QVariant>("body");
    QTest::addColumn<QString>("line");

    const QString seventy = QString(u"0123456789"_qs).repeated(7);
    // The body's own full stop stays in front of the three added dots, so the line ends in four.
    QTest::newRow("short body keeps the dots") << QVariant(u"ten chars."_qs) << u" Page: 7  ten chars...."_qs;
    QTest::newRow("spaces trimmed") << QVariant(u"   padded body   "_qs) << u" Page: 7  padded body..."_qs;
    QTest::newRow("exactly seventy") << QVariant(seventy) << QString(u" Page: 7  " + seventy + u"...");
    QTest::newRow("cut at seventy") << QVariant(QString(seventy + u"TAIL"))
                                    << QString(u" Page: 7  " + seventy + u"...");
    // The order matters: cutting first would let the five leading spaces use up five of the
    // seventy places, and only 65 digits would show.
    QTest::newRow("trimmed before the cut")
        << QVariant(QString(u"     " + seventy + u"TAIL")) << QString(u" Page: 7  " + seventy + u"...");
    // A Null body gives a line too, with nothing between the page number and the dots, so lines
    // and rows stay in step.
    QTest::newRow("null body") << QVariant() << u" Page: 7  ..."_qs;
    // One line per section: a line break within the 70 characters shows as a space.
    QTest::newRow("CR LF inside") << QVariant(u"First line\r\nsecond line"_qs)
                                  << u" Page: 7  First line second line..."_qs;
    QTest::newRow("bare LF, bare CR, paragraph break")
        << QVariant(u"a\nb\rc\u2029d\u2028e"_qs) << u" Page: 7  a b c d e..."_qs;
    // A CR LF pair counts as one break and shows as one space, so two pairs give two spaces, not
    // four and not one.
    QTest::newRow("two line breaks") << QVariant(u"verse\r\n\r\nnext"_qs) << u" Page: 7  verse  next..."_qs;
    // The CR is character 70 and its LF falls outside the cut. The CR left alone must still show
    // as one space, which makes 69 digits and a space before the dots.
    QTest::newRow("CR LF cut in half at seventy")
        << QVariant(QString(seventy.left(69) + u"\r\nTAIL")) << QString(u" Page: 7  " + seventy.left(69) + u" ...");
    // Only the start of each body is read for its line, unless spaces fill that start.
    QTest::newRow("two hundred leading spaces")
        << QVariant(QString(QString(200, u' ') + seventy + u"TAIL")) << QString(u" Page: 7  " + seventy + u"...");
    // "word" and 66 spaces make up the seventy characters. The spaces stay at the end of the text
    // because trimming comes before the cut, and "tail" lies too far back to show.
    QTest::newRow("a long run of spaces after the start") << QVariant(QString(u"word" + QString(150, u' ') + u"tail"))
                                                          << QString(u" Page: 7  word" + QString(66, u' ') + u"...");
    QTest::newRow("line break after seventy")
        << QVariant(QString(seventy + u"\r\nTAIL")) << QString(u" Page: 7  " + seventy + u"...");
}

void TestHeaders::lineFormat()
{
    QFETCH(QVariant, body);
    QFETCH(QString, line);
    // The second section shows that whatever the first body holds, breaks included, takes up one
    // line and leaves the next line as it should be.
    OpenedBook opened({{1, 7, body, u"H1"_qs}, {2, 8, u"Second."_qs, u"H2"_qs}});
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    const FrmHeaders *w = openHeaders(h);
    QCOMPARE(control<QListWidget>(w, "lstAll")->count(), 2);
    QCOMPARE(control<QListWidget>(w, "lstAll")->item(0)->text(), line);
    QCOMPARE(control<QListWidget>(w, "lstAll")->item(1)->text(), u" Page: 8  Second...."_qs);
}

void TestHeaders::startingRow_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<qint64>("pageStart");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QString>("caption");

    // Without a query the list starts at the current row: 7 to 12 are six lines of the twelve.
    QTest::newRow("no query: from the page on screen")
        << QString() << qint64(7) << range(7, 12) << u"All headers from current page onward (6 displayed)"_qs;
    // "Section 1" also matches the bodies of sections 10, 11 and 12. The cursor is put on 11, yet
    // the list has to begin with 1, the first row of the query.
    QTest::newRow("query: from its first row") << u"Section 1"_qs << qint64(11) << QList<qint64>{1, 10, 11, 12}
                                               << u"Headers from your 'Query' (4 displayed)"_qs;
}

void TestHeaders::startingRow()
{
    QFETCH(QString, query);
    QFETCH(qint64, pageStart);
    QFETCH(QList<qint64>, ids);
    QFETCH(QString, caption);
    OpenedBook opened(simpleSections(12, 2));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    if (!query.isEmpty()) {
        applyQuery(h, query);
        QVERIFY(h.form->book().isQueryApplied());
    }
    // Comes after the query, since applying one moves the cursor to a row of its result.
    goToId(h, pageStart);
    const FrmHeaders *w = openHeaders(h);
    QCOMPARE(listedIds(w), ids);
    QCOMPARE(w->windowTitle(), caption);
    // Current row and selection are separate states in a Qt list. Both are checked, so that the
    // first line is marked and ready to be used without another key or click.
    QCOMPARE(control<QListWidget>(w, "lstAll")->currentRow(), 0);
    QVERIFY(control<QListWidget>(w, "lstAll")->item(0)->isSelected());
    QCOMPARE(currentId(h), pageStart);
}

void TestHeaders::openingLeavesCursorAndPage()
{
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    h.form->cursor().findFirst(u"page = 200"_qs);
    const qint64 id = currentId(h);
    const QString page = h.form->pageView().page().text();
    const QString shown = ui(*h.form).txtMain->toPlainText();
    const QString caption = h.form->windowTitle();
    const QString note = ui(*h.form).txtNote->toPlainText();
    // Guards the comparison further down, which would prove nothing if the page were empty both
    // before and after.
    QVERIFY(!page.isEmpty());

    // The rows are read, not walked: the page view, the note pane and the rest hear of no move.
    QSignalSpy moves(&h.form->cursor(), &DataCursor::reposition);
    // The spy is connected after findFirst(), so the moves it counts are those made while the list
    // opens. Walking the cursor over the 500 rows would give hundreds of signals; the test allows
    // one at most.
    const FrmHeaders *w = openHeaders(h);
    QCOMPARE(control<QListWidget>(w, "lstAll")->count(), 500);
    QVERIFY2(moves.count() <= 1, qPrintable(QString::number(moves.count())));
    QCOMPARE(qint64(w->HeaderIDs[0]), id);
    QCOMPARE(currentId(h), id);
    QCOMPARE(h.form->pageView().page().text(), page);
    QCOMPARE(ui(*h.form).txtMain->toPlainText(), shown);
    QCOMPARE(h.form->windowTitle(), caption);
    QCOMPARE(ui(*h.form).txtNote->toPlainText(), note);
    // Neither flag may be left set once the window is open.
    QVERIFY(!h.ctx->state.gShowingPage);
    QVERIFY(!h.ctx->state.gSuppressGoto);
    QVERIFY(h.messages.shown.empty());
}

void TestHeaders::jump_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("line");
    QTest::addColumn<qint64>("id");

    QTest::newRow("double-click") << u"double-click"_qs << QString() << 5 << qint64(6);
    QTest::newRow("Enter in the list") << u"enter"_qs << QString() << 3 << qint64(4);
    QTest::newRow("Go to this text") << u"button"_qs << QString() << 9 << qint64(10);
    QTest::newRow("first line at once") << u"enter"_qs << QString() << 0 << qint64(1);
    QTest::newRow("within a query") << u"button"_qs << u"Section 2"_qs << 2 << qint64(21);
}

void TestHeaders::jump()
{
    QFETCH(QString, how);
    QFETCH(QString, query);
    QFETCH(int, line);
    QFETCH(qint64, id);
    OpenedBook opened(simpleSections(30, 3));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    if (!query.isEmpty()) {
        applyQuery(h, query);
    }
    h.messages.clear();
    QPointer<FrmHeaders> w = openHeaders(h);
    QVERIFY(QTest::qWaitForWindowExposed(w.data()));
    if (line > 0) {
        control<QListWidget>(w, "lstAll")->setCurrentRow(line);
    }
    QSignalSpy keptInFront(w.data(), &FrmHeaders::keptInFront);
    if (how == u"double-click") {
        QListWidgetItem *item = control<QListWidget>(w, "lstAll")->item(line);
        // The click is aimed at a point in the viewport, so the line must be scrolled into view
        // before its rectangle is taken.
        control<QListWidget>(w, "lstAll")->scrollToItem(item);
        const QPoint at = control<QListWidget>(w, "lstAll")->visualItemRect(item).center();
        // The view takes a double-click only on the item its press went to, as with a real mouse.
        QTest::mouseClick(control<QListWidget>(w, "lstAll")->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(control<QListWidget>(w, "lstAll")->viewport(), Qt::LeftButton, {}, at);
    } else if (how == u"enter") {
        QTest::keyClick(control<QListWidget>(w, "lstAll"), Qt::Key_Return);
    } else {
        QTest::mouseClick(control<QPushButton>(w, "cmdOk"), Qt::LeftButton);
    }
    // The window is deleted some time after the click or key, so the test waits until the guarded
    // pointer turns null.
    QTRY_VERIFY(w.isNull());
    QCOMPARE(currentId(h), id);
    QVERIFY(h.form->pageView().page().text().startsWith(u"Section %1 body.\r\n\r\n"_qs.arg(id)));
    QVERIFY(h.messages.shown.empty());
    // A jump closes the window and gives way to the main window. That must not be taken for a loss
    // of the front that has to be reversed.
    QCOMPARE(keptInFront.count(), 0);
}

void TestHeaders::noSelectedLineDoesNothing()
{
    OpenedBook opened(simpleSections(10, 1));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    goToId(h, 4);
    FrmHeaders *w = openHeaders(h);
    // Both calls are made because a line can be current without being selected; the button must
    // find neither.
    control<QListWidget>(w, "lstAll")->setCurrentRow(-1);
    control<QListWidget>(w, "lstAll")->clearSelection();
    QSignalSpy moves(&h.form->cursor(), &DataCursor::reposition);
    QTest::mouseClick(control<QPushButton>(w, "cmdOk"), Qt::LeftButton);
    // With no line to go to, the button leaves the window open and the cursor where it was, with
    // no reposition signal at all.
    QVERIFY(w->isVisible());
    QCOMPARE(moves.count(), 0);
    QCOMPARE(currentId(h), 4);
}

void TestHeaders::closeLeavesCursor_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Close") << false;
    QTest::newRow("Esc") << true;
}

void TestHeaders::closeLeavesCursor()
{
    QFETCH(bool, escape);
    OpenedBook opened(simpleSections(10, 1));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    goToId(h, 4);
    QPointer<FrmHeaders> w = openHeaders(h);
    // Connected once the window is open, so a move made while the list was read is not counted
    // against closing.
    QSignalSpy moves(&h.form->cursor(), &DataCursor::reposition);
    if (escape) {
        // The key goes to the list, which has to let Esc through to the window.
        QTest::keyClick(control<QListWidget>(w, "lstAll"), Qt::Key_Escape);
    } else {
        QTest::mouseClick(control<QPushButton>(w, "cmdAll"), Qt::LeftButton);
    }
    QTRY_VERIFY(w.isNull());
    QCOMPARE(moves.count(), 0);
    QCOMPARE(currentId(h), 4);
}

void TestHeaders::idsOfAnySize_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("line");

    // The IDs are chosen to go wrong in narrower integers: 40000 is above 32767, -40000 is below
    // -32768, and 7000000000 does not fit in 32 bits. They are also out of numeric order, and the
    // list must keep the order in which they were written.
    QTest::newRow("above 16 bits") << QList<qint64>{1, 2, 3, 40000, 5} << QString() << 3;
    QTest::newRow("below 16 bits") << QList<qint64>{1, -40000, 3} << QString() << 1;
    QTest::newRow("above 32 bits in a query") << QList<qint64>{7, 32767, 7000000000, 9} << u"Body of row"_qs << 2;
}

void TestHeaders::idsOfAnySize()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(QString, query);
    QFETCH(int, line);
    OpenedBook opened(withIds(ids));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    if (!query.isEmpty()) {
        applyQuery(h, query);
    }
    h.messages.clear();
    QPointer<FrmHeaders> w = openHeaders(h);
    QCOMPARE(listedIds(w), ids);
    // The line with the unusual ID is the one jumped to, so the ID has to come through both the
    // filling of the list and the search for its section unchanged.
    control<QListWidget>(w, "lstAll")->setCurrentRow(line);
    QTest::mouseClick(control<QPushButton>(w, "cmdOk"), Qt::LeftButton);
    QTRY_VERIFY(w.isNull());
    QCOMPARE(currentId(h), ids[line]);
    QVERIFY(h.messages.shown.empty());
}

// Each row makes reading stop at a different point. What was read before that point stays listed,
// and nothing after it is.
void TestHeaders::errorPath_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QString>("query");
    QTest::addColumn<qint64>("pageStart"); // 0: the cursor past its last row
    QTest::addColumn<QString>("damage");   // done to the book file before it opens
    QTest::addColumn<QList<qint64>>("listed");

    QTest::newRow("no current row") << QList<qint64>{1, 2, 3} << QString() << qint64(0) << QString() << QList<qint64>{};
    // Reading starts at ID 2, takes 2 and 3 and stops at the text in place of 4. Section 5 has a
    // good ID but comes after the stop, so it is missing as well.
    QTest::newRow("an ID that is not a number")
        << QList<qint64>{1, 2, 3, 4, 5} << QString() << qint64(2) << u"UPDATE tblMain SET ID = 'four' WHERE ID = 4"_qs
        << QList<qint64>{2, 3};
    // Under a query reading begins at the query's first row, which is the damaged one. The list
    // stays empty although the cursor was put on ID 5, a good row.
    QTest::newRow("a Null ID, first in a query") << QList<qint64>{1, 2, 3, 4, 5} << u"Body of row"_qs << qint64(5)
                                                 << u"UPDATE tblMain SET ID = NULL WHERE ID = 1"_qs << QList<qint64>{};
}

void TestHeaders::errorPath()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(QString, query);
    QFETCH(qint64, pageStart);
    QFETCH(QString, damage);
    QFETCH(QList<qint64>, listed);
    TempHome bookHome;
    const QString book = bookHome.path(u"orv.mdb"_qs);
    writeBook(book, withIds(ids));
    if (!damage.isEmpty()) {
        // The connection lives in this block alone, so it is closed before the program opens the
        // same file.
        sql::Database db(book, sql::Database::Mode::ReadWrite);
        db.exec(damage.toUtf8().constData());
    }
    OpenedBook opened({}, Opening().withBook(book));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    if (!query.isEmpty()) {
        applyQuery(h, query);
        QVERIFY(h.form->book().isQueryApplied());
    }
    DataCursor &cursor = h.form->cursor();
    if (pageStart == 0) {
        // Moving on from the last row leaves the cursor past the end, with no row for the list to
        // start from.
        cursor.moveLast();
        cursor.moveNext();
        QVERIFY(cursor.isEOF());
    } else {
        goToId(h, pageStart);
    }
    h.messages.clear();

    const FrmHeaders *w = openHeaders(h);
    QVERIFY(w->isVisible());
    // The plain title, without a count, sets this outcome apart from a list that was read to its
    // end.
    QCOMPARE(w->windowTitle(), u"All Headers"_qs);
    QCOMPARE(listedIds(w), listed);
    // The whole book is back, from its first section.
    QVERIFY(!h.form->book().isQueryApplied());
    QVERIFY(!h.ctx->state.gShowingPage);
    QVERIFY(!h.ctx->state.gSuppressGoto);
    QCOMPARE(cursor.recordSource(), u"tblMain"_qs);
    // The damaged row is still in the book and is counted; it is only the list that stopped at it.
    QCOMPARE(cursor.recordCount(), int(ids.size()));
    QVERIFY(cursor.isFirstRow());
    QVERIFY(h.form->pageView().page().text().startsWith(u"Body of row 1.\r\n\r\n"_qs));
    // The first 25 characters end with "pp.", so the page numbers that follow do not matter here.
    QCOMPARE(h.form->windowTitle().left(25), u"Orvane - Section: H1  pp."_qs);

    // Every line it did list still leads to its section.
    if (!listed.isEmpty()) {
        QPointer<const FrmHeaders> guard(w);
        // The last listed line is the one read just before the stop, ID 3 in the second data row,
        // and so the likeliest to be spoiled by it.
        control<QListWidget>(w, "lstAll")->setCurrentRow(int(listed.size()) - 1);
        control<QPushButton>(w, "cmdOk")->click();
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(currentId(h), listed.last());
        QVERIFY(h.messages.shown.empty());
    }
}

void TestHeaders::pendingNote_data()
{
    QTest::addColumn<bool>("writable"); // false: the book refuses every write
    QTest::addColumn<bool>("discard");  // the reader's answer to the box about the note
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<qint64>>("listed");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("caption");

    const QString all = u"All headers from current page onward (%1 displayed)"_qs;
    const QString query = u"Headers from your 'Query' (%1 displayed)"_qs;
    // Once the note is saved the list is read as usual: from section 3 to 8, six lines.
    QTest::newRow("saved before the list") << true << false << QString() << range(3, 8) << u"Precious"_qs << all.arg(6);
    // The reader keeps the unsaved note, so the cursor may not leave its row, and the list holds
    // section 3 and nothing else.
    QTest::newRow("not saved and kept: the row alone")
        << false << false << QString() << QList<qint64>{3} << u"Precious"_qs << all.arg(1);
    QTest::newRow("not saved and dropped") << false << true << QString() << range(3, 8) << QString() << all.arg(6);
    QTest::newRow("in a query, saved") << true << false << u"body"_qs << range(1, 8) << u"Precious"_qs << query.arg(8);
    // The list holds the current row, section 3, rather than the query's first row, while the
    // caption remains the one for a query.
    QTest::newRow("in a query, not saved and kept")
        << false << false << u"body"_qs << QList<qint64>{3} << u"Precious"_qs << query.arg(1);
}

// A note typed and not yet saved is saved, or refused, before the list is read, as the first move
// of a walk would: the reader's text is never lost unseen, nor overwritten in the pane.
void TestHeaders::pendingNote()
{
    QFETCH(bool, writable);
    QFETCH(bool, discard);
    QFETCH(QString, query);
    QFETCH(QList<qint64>, listed);
    QFETCH(QString, pane);
    QFETCH(QString, caption);
    TempHome bookHome;
    const QString book = bookHome.path(u"orv.mdb"_qs);
    writeBook(book, simpleSections(8));
    if (!writable) {
        sql::Database db(book, sql::Database::Mode::ReadWrite);
        // The trigger aborts each UPDATE of tblMain, so saving the note fails while the book can
        // still be opened, read and queried.
        db.exec("CREATE TRIGGER full BEFORE UPDATE ON tblMain BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    }
    OpenedBook opened({}, Opening().withBook(book));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    if (!query.isEmpty()) {
        applyQuery(h, query);
        QVERIFY(h.form->book().isQueryApplied());
    }
    // The move comes before the typing, so that the note belongs to section 3 and is still unsaved
    // when the list opens.
    goToId(h, 3);
    h.messages.clear();
    QTest::keyClicks(ui(*h.form).txtNote, u"Precious"_qs);
    // Queued beforehand because the box comes up inside openHeaders(), before the test gets
    // control back. Yes drops the note, No keeps it. A writable book shows no box and leaves the
    // answer unused.
    h.messages.answers = {discard ? MsgAnswer::Yes : MsgAnswer::No};

    const FrmHeaders *w = openHeaders(h);
    QCOMPARE(listedIds(w), listed);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(h.messages.shown.size(), size_t(writable ? 0 : 1));
    if (!writable) {
        QVERIFY(h.messages.shown[0].text.startsWith(u"Your note could not be saved"_qs));
    }
    QCOMPARE(currentId(h), 3);
    QCOMPARE(ui(*h.form).txtNote->toPlainText(), pane);
    // Looks in the file itself, since the pane shows "Precious" both when the note was saved and
    // when it was refused and kept.
    QCOMPARE(noteInFile(book, 3), writable ? QVariant(u"Precious"_qs) : QVariant());
    QVERIFY(h.form->pageView().page().text().startsWith(u"Section 3 body."_qs));
}

void TestHeaders::listLaysOutAsAPlainList_data()
{
    QTest::addColumn<QStringList>("lines");

    QStringList headers;
    for (int i = 0; i < 300; ++i) {
        // Lines of one length whose widths differ by their letters, the widest somewhere inside.
        headers << u" Page: %1  "_qs.arg(i) + QString(70, QChar(u"iltmwWAV."[i % 9])) + u"..."_qs;
    }
    QTest::newRow("headers") << headers;
    QTest::newRow("widest last") << QStringList{u"short"_qs, u"a little longer"_qs,
                                                u"the longest line of all of them"_qs};
    // In these letter pairs a font may draw the letters closer together, so the width of a line
    // need not be the sum of its letters' widths.
    QTest::newRow("kerned pairs") << QStringList{u"AVAVAVAVAVAVAVAVAVAVAVAVAVAVAVAV"_qs,
                                                 u"WWWWWWWWWWWWWWWWWWWWWWWWWW"_qs, u"To Ty Yo Te Va Wa LT"_qs};
    QTest::newRow("a tab") << QStringList{u"one\ttwo\tthree"_qs, u"one two three four five"_qs};
    // Characters that the list's font lacks are drawn from another font with its own widths. The
    // last line also begins with a character that takes two UTF-16 units.
    QTest::newRow("letters from another font")
        << QStringList{u"Page: 1  \u6587\u5b57\u6587\u5b57\u6587\u5b57"_qs, u"Page: 2  plain"_qs, u"\U0001F600 x"_qs};
    // Both lines show six letters, but the first has twelve characters, as each accent is one of
    // its own without adding a place.
    QTest::newRow("marks over letters") << QStringList{u"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"_qs, u"eeeeee"_qs};
    QTest::newRow("empty lines") << QStringList{QString(), QString(), u"x"_qs};
    QTest::newRow("none") << QStringList{};
}

// The list that fills at once draws and scrolls as Qt's own list of the same lines does.
void TestHeaders::listLaysOutAsAPlainList()
{
    QFETCH(QStringList, lines);
    QWidget window;
    window.resize(600, 300);
    // The style the program draws with.
    std::unique_ptr<QStyle> style(QStyleFactory::create(u"Fusion"_qs));
    window.setStyle(style.get());
    // Both lists get the same style, size and lines, so any difference in scroll range, line
    // rectangles or pixels comes from how LineList lays itself out.
    auto *fast = new LineList(&window);
    auto *plain = new QListWidget(&window);
    fast->setStyle(style.get());
    plain->setStyle(style.get());
    fast->setGeometry(0, 0, 300, 150);
    plain->setGeometry(300, 0, 300, 150);
    fast->setLines(lines);
    plain->addItems(lines);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A failed QCOMPARE in here returns from the lambda, not from the test, which is why the test
    // asks currentTestFailed() after the first round.
    const auto same = [&] {
        QCOMPARE(fast->count(), plain->count());
        QCOMPARE(fast->horizontalScrollBar()->maximum(), plain->horizontalScrollBar()->maximum());
        QCOMPARE(fast->verticalScrollBar()->maximum(), plain->verticalScrollBar()->maximum());
        for (int row = 0; row < fast->count(); ++row) {
            QCOMPARE(fast->visualItemRect(fast->item(row)), plain->visualItemRect(plain->item(row)));
        }
    };
    // Drawn alike, pixel for pixel: a plain line, the selected one, and that one with the focus.
    const auto drawnAlike = [&] {
        // An empty list has no line to select, and currentItem() would be null. Its count and
        // scroll ranges are still compared by same().
        if (lines.isEmpty()) {
            return;
        }
        for (QListWidget *list : {static_cast<QListWidget *>(fast), plain}) {
            // The middle line is selected and the view moved a third of the way across, so the
            // pictures cover a scrolled state and not just the top left corner.
            list->setCurrentRow(int(lines.size()) / 2);
            list->scrollToItem(list->currentItem());
            list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum() / 3);
            list->clearFocus();
        }
        // Selected lines may be drawn differently with and without the focus, so neither list may
        // have it when this pair is compared.
        QTRY_VERIFY(!fast->hasFocus() && !plain->hasFocus());
        QCOMPARE(fast->viewport()->grab().toImage(), plain->viewport()->grab().toImage());
        fast->setFocus();
        QTRY_VERIFY(fast->hasFocus());
        // Only one widget can have the focus at a time. The first picture is therefore kept while
        // the focus moves to the other list.
        const QImage focused = fast->viewport()->grab().toImage();
        plain->setFocus();
        QTRY_VERIFY(plain->hasFocus());
        QCOMPARE(focused, plain->viewport()->grab().toImage());
    };
    same();
    drawnAlike();
    if (QTest::currentTestFailed()) {
        return;
    }
    // Measured again in another font.
    QFont bigger = window.font();
    bigger.setPointSize(bigger.pointSize() + 5);
    // The font is set on the window and reaches both lists by inheritance. LineList must then drop
    // the widths it measured before, or its scroll range and rectangles would no longer match.
    window.setFont(bigger);
    QTRY_COMPARE(fast->font(), bigger);
    QCoreApplication::processEvents();
    same();
    drawnAlike();
}

void TestHeaders::staysInFront()
{
    OpenedBook opened(simpleSections(10, 1));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    QPointer<FrmHeaders> w = openHeaders(h);
    QSignalSpy keptInFront(w.data(), &FrmHeaders::keptInFront);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.data()));
    // Waits until the activation changes caused by opening are over; otherwise one of them could
    // be mixed up with the switch made next.
    QVERIFY(keepersSettled());

    // Stands for the reader clicking the main window: the headers window has to come back in front
    // and report it once.
    h.form->activateWindow();
    QTRY_COMPARE(keptInFront.count(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(w.data()));
    // Coming back in front is not itself a reason to do it again.
    QVERIFY(keepersSettled());
    QCOMPARE(keptInFront.count(), 1);
    QVERIFY(w->isVisible());

    // The jump hands the front to the main window without a word.
    control<QListWidget>(w, "lstAll")->setCurrentRow(2);
    control<QPushButton>(w, "cmdOk")->click();
    QTRY_VERIFY(w.isNull());
    // Still the one from before: closing by a jump adds no further signal.
    QCOMPARE(keptInFront.count(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(h.form));
    QCOMPARE(currentId(h), 3);
}

void TestHeaders::accessibleNames()
{
    OpenedBook opened(simpleSections(3, 1));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    const FrmHeaders *w = openHeaders(h);
    QCOMPARE(control<QListWidget>(w, "lstAll")->accessibleName(), u"Double-Click the Paragraph to View"_qs);
    QCOMPARE(control<QPushButton>(w, "cmdOk")->accessibleName(), u"Go to this text"_qs);
    QCOMPARE(control<QPushButton>(w, "cmdAll")->accessibleName(), u"Close"_qs);
    QVERIFY(control<QPushButton>(w, "cmdOk")->isDefault());
}

// Supplies main() with a QApplication. The .moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestHeaders)
#include "test_headers.moc"
