// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/PageView.h"
#include "storage/DataCursor.h"
#include "widgets/KeepInFront.h"
#include "storage/Sqlite.h"
#include "search/FrmHeaders.h"
#include "search/FrmQuery.h"
#include "search/HeadersIndex.h"
#include "search/QueryFilter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace orv;
using namespace orv::test;

namespace {

// Drives the query dialog of the main window with simulated clicks and keys, and checks the SQL it
// builds, the rows the main cursor ends on, the messages shown and which window stays in front. A
// test builds a QueryHarness, checks start(), opens the dialog, fills the boxes and presses OK,
// then compares the results. The harness owns the opened book and main window, and looks the
// dialog up afresh whenever it is needed. Closing and activation finish later in the event loop,
// so tests wait for them with QTRY macros or keepersSettled().
const QString kNoRows = u"There were no paragraphs with the text you chose. Try other text, or less text."_qs;
const QString kFirstBoxEmpty = u"Please enter some text to look for in at least the first text box."_qs;
// The first term follows a lower-case "body like " while later ones are joined with "BODY LIKE".
// The SQL tests compare whole strings, so the difference in case matters to them.
const QString kSelect = u"SELECT * FROM tblMain WHERE body like "_qs;

QString countMessage(int n)
{
    // The wording does not change with the number: one match still reads "There were 1
    // paragraph/sections found." The line breaks are CR LF pairs and are part of the comparison.
    return u"Query Results:\r\n\r\nThere were " + QString::number(n) +
           u" paragraph/sections found.\r\n\r\nTo see a nice list of their headers choose the VIEW menu then the "
           u"HEADERS INDEX option.";
}

// Numbers the sections from 1, so expected values can be read off a test's list of bodies: the
// third body gets ID 3, page 30 and header "H3", which the main window shows as "Section: H3
// p.30".
std::vector<Section> sectionsOf(const QStringList &bodies)
{
    std::vector<Section> sections;
    for (int i = 0; i < bodies.size(); ++i) {
        sections.push_back({i + 1, 10 * (i + 1), bodies[i], u"H%1"_qs.arg(i + 1)});
    }
    return sections;
}

qint64 currentId(const MainHarness &h)
{
    return h.form->cursor().field(u"ID").toLongLong();
}

// The IDs of the rows the main cursor holds, read through a cursor of its own on the same record
// source, so the main one neither moves nor redraws.
QList<qint64> cursorIds(MainHarness &h)
{
    DataCursor c;
    c.setDatabaseName(h.book);
    c.setRecordSource(h.form->cursor().recordSource());
    c.refresh();
    QList<qint64> ids;
    // An empty record source is at EOF right after moveFirst, so the loop is skipped and the list
    // comes back empty.
    for (c.moveFirst(); !c.isEOF(); c.moveNext()) {
        ids << c.field(u"ID").toLongLong();
    }
    return ids;
}

// Wraps the path in a type of its own to pick the constructor that opens a book already on disk.
// Because it can also be built from one braced string, a harness with a single body has to spell
// out QStringList{...}; a bare {u"one"_qs} would fit both constructors and be ambiguous.
struct ExistingBook {
    QString path;
};

struct QueryHarness {
    explicit QueryHarness(const QStringList &bodies) : opened(sectionsOf(bodies)) {}
    explicit QueryHarness(const ExistingBook &existing) : opened({}, Opening().withBook(existing.path)) {}
    bool start() const { return opened.started; }
    // Clicks the main window's own button instead of constructing the dialog, so the normal
    // opening path is tested too.
    FrmQuery *open()
    {
        QTest::mouseClick(ui(*h->form).cmdQuery[0], Qt::LeftButton);
        return dialog();
    }
    // Searches again on each call because the dialog object does not last: closing destroys it,
    // and leaving it for the main window replaces it with a new one. Tests that outlive a dialog
    // hold it in a QPointer.
    FrmQuery *dialog() const { return topLevel<FrmQuery>(u"frmQuery"_qs); }
    // Types the terms into the boxes and picks the connectives ("AND" or "OR") by keyboard.
    void fill(const QStringList &terms, const QStringList &connectives = {})
    {
        FrmQuery *d = dialog();
        for (int k = 0; k < terms.size(); ++k) {
            // A reopened dialog shows the terms kept from last time, so the box is emptied before
            // typing. An empty term therefore leaves its box blank, while boxes beyond the end of
            // the list are not touched.
            control<QLineEdit>(d, "txtQuery", k)->clear();
            QTest::keyClicks(control<QLineEdit>(d, "txtQuery", k), terms[k]);
        }
        for (int k = 0; k < connectives.size(); ++k) {
            QComboBox *combo = control<QComboBox>(d, "cboAndOr", k);
            // Relies on AND standing above OR in the list: Down moves from AND to OR, and Up on
            // AND changes nothing. Anything other than "OR" counts as "AND". Connective k belongs
            // to box k + 1.
            QTest::keyClick(combo, connectives[k] == u"OR" ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    void ok() { QTest::mouseClick(control<QPushButton>(dialog(), "cmdQuery(0)"), Qt::LeftButton); }

    OpenedBook opened;
    // Points into the member above, so it is valid only as long as this harness, and a memberwise
    // copy would still point at the original's window.
    MainHarness *h = &opened.h;
};

} // namespace

// Each test builds its own harness and book, so rows, kept terms and messages do not carry over
// from one test to the next. The settle delay is static and, once set in initTestCase, holds for
// all of them.
class TestQuery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Short, so that waiting for our own activation changes to settle is quick.
    void initTestCase() { KeepInFront::setSettleDelayMs(50); }
    void sqlText_data();
    void sqlText();
    void appliedRows_data();
    void appliedRows();
    void countOnTheDemoBook();
    void singleResult();
    void emptyResult();
    void firstBoxEmpty();
    void refusedTerm_data();
    void refusedTerm();
    void clearFormLeavesOr();
    void reopeningShowsKeptTerms_data();
    void reopeningShowsKeptTerms();
    void gotFocusSelectsAll();
    void unQuery_data();
    void unQuery();
    void findsStayInTheQuery();
    void headerIndexInsteadOfCount_data();
    void headerIndexInsteadOfCount();
    void enterOnOkLeavesTheHeadersOpen_data();
    void enterOnOkLeavesTheHeadersOpen();
    void reopensWhenLeftBehind();
    void keepersDoNotFight();
    void accessibleNames();
};

void TestQuery::sqlText_data()
{
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("connectives");
    QTest::addColumn<QString>("sql");

    QTest::newRow("first box only") << QStringList{u"unity"_qs} << QStringList{} << QString(kSelect + u"\"*unity*\"");
    // Box 2 is blank, so the connective in front of it, index 1, drops out with it. Box 3 is
    // joined by index 2, giving a AND b OR d.
    QTest::newRow("boxes 0, 1 and 3; row 2's connective ignored")
        << QStringList{u"a"_qs, u"b"_qs, QString(), u"d"_qs} << QStringList{u"AND"_qs, u"OR"_qs, u"OR"_qs}
        << QString(kSelect + u"\"*a*\" AND BODY LIKE \"*b*\" OR BODY LIKE \"*d*\"");
    // Only boxes 0 and 6 are filled. The five ANDs belong to blank boxes and leave no trace; the
    // OR at index 5 joins the last term straight to the first.
    QTest::newRow("seventh box joined by the sixth list")
        << QStringList{u"a"_qs, QString(), QString(), QString(), QString(), QString(), u"g"_qs}
        << QStringList{u"AND"_qs, u"AND"_qs, u"AND"_qs, u"AND"_qs, u"AND"_qs, u"OR"_qs}
        << QString(kSelect + u"\"*a*\" OR BODY LIKE \"*g*\"");
    // A box is blank only when it holds no characters at all. Three spaces are searched for as
    // they are, and the untouched connective gives AND.
    QTest::newRow("only spaces count as a term")
        << QStringList{u"a"_qs, u"   "_qs} << QStringList{} << QString(kSelect + u"\"*a*\" AND BODY LIKE \"*   *\"");
    QTest::newRow("not trimmed") << QStringList{u" love "_qs} << QStringList{} << QString(kSelect + u"\"* love *\"");
    // The pattern is delimited by double quotes, so a quote inside a term is doubled to stay part
    // of the text. An apostrophe needs no such treatment and passes unchanged.
    QTest::newRow("double quote doubled") << QStringList{u"say \"yes\""_qs, u"it's"_qs} << QStringList{}
                                          << QString(kSelect + u"\"*say \"\"yes\"\"*\" AND BODY LIKE \"*it's*\"");
}

void TestQuery::sqlText()
{
    QFETCH(QStringList, terms);
    QFETCH(QStringList, connectives);
    QFETCH(QString, sql);
    QueryHarness q(QStringList{u"one"_qs});
    QVERIFY(q.start());
    q.open();
    q.fill(terms, connectives);
    // Asks for the statement without pressing OK, so nothing is run or applied. The comparison
    // also requires that the optional holds a value.
    QCOMPARE(q.dialog()->MakeSQLString(), std::optional<QString>(sql));
    QVERIFY(q.h->messages.shown.empty());
}

void TestQuery::appliedRows_data()
{
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("connectives");
    QTest::addColumn<QList<qint64>>("ids");

    // Read as (apple AND berry) OR cherry: rows 1 and 7 hold both fruits, rows 4, 5 and 7 hold
    // cherry, which together gives 1, 4, 5, 7.
    QTest::newRow("AND before OR") << QStringList{u"apple"_qs, u"berry"_qs, u"cherry"_qs}
                                   << QStringList{u"AND"_qs, u"OR"_qs} << QList<qint64>{1, 4, 5, 7};
    // AND still binds first, as cherry OR (apple AND berry). Strict left-to-right reading would be
    // (cherry OR apple) AND berry and give 1, 5, 7, so row 4 tells the two apart.
    QTest::newRow("OR then AND") << QStringList{u"cherry"_qs, u"apple"_qs, u"berry"_qs}
                                 << QStringList{u"OR"_qs, u"AND"_qs} << QList<qint64>{1, 4, 5, 7};
    // Row 6 has the word in quotes and row 8 has it without, so only a search that includes the
    // quote characters returns row 6 alone.
    QTest::newRow("double quote matched literally") << QStringList{u"\"yes\""_qs} << QStringList{} << QList<qint64>{6};
    // Rows 5 and 7 end in "cherry" with no space after it. Trimming the term would bring them in.
    QTest::newRow("trailing space needed") << QStringList{u"cherry "_qs} << QStringList{} << QList<qint64>{4};
    QTest::newRow("apostrophe in a term") << QStringList{u"it's"_qs} << QStringList{} << QList<qint64>{7};
}

void TestQuery::appliedRows()
{
    QFETCH(QStringList, terms);
    QFETCH(QStringList, connectives);
    QFETCH(QList<qint64>, ids);
    QueryHarness q({u"apple berry pie"_qs, u"apple only"_qs, u"berry alone"_qs, u"cherry only"_qs, u"berry cherry"_qs,
                    u"he said \"yes\" then"_qs, u"it's apple, berry and cherry"_qs, u"said yes without quotes"_qs});
    QVERIFY(q.start());
    q.open();
    q.fill(terms, connectives);
    q.ok();
    QVERIFY(q.h->form->book().isQueryApplied());
    QCOMPARE(cursorIds(*q.h), ids);
    QCOMPARE(currentId(*q.h), ids.first());
    QCOMPARE(q.h->messages.texts(), QStringList{countMessage(int(ids.size()))});
}

void TestQuery::countOnTheDemoBook()
{
    // Declared before the harness so that it is destroyed after it; the book's folder has to exist
    // until the main window has let go of the file.
    QTemporaryDir dir;
    const QString book = demoBook(dir.path());
    int expected = 0;
    {
        // The expected count comes straight from SQLite, independent of the dialog. The inner
        // scope closes this connection before the main window opens the same book. SQLite's LIKE
        // ignores ASCII case, so '%unity%' counts the same rows as the "UNITY" typed below.
        sql::Database db(book, sql::Database::Mode::ReadOnly);
        sql::Statement st(db, "SELECT count(*) FROM tblMain WHERE body LIKE '%unity%'");
        QVERIFY(st.step());
        expected = int(st.integer(0));
    }
    // Makes sure the book has enough matches for the comparison to mean something; a count of zero
    // would lead to the no-rows message instead.
    QVERIFY(expected > 50);
    QueryHarness q(ExistingBook{book});
    QVERIFY(q.start());
    q.open();
    q.fill({u"UNITY"_qs});
    q.ok();
    QCOMPARE(q.h->messages.texts(), QStringList{countMessage(expected)});
    QCOMPARE(q.h->form->cursor().recordCount(), expected);
    QVERIFY(q.h->form->pageView().page().text().contains(u"unity", Qt::CaseInsensitive));
}

void TestQuery::singleResult()
{
    QueryHarness q({u"first section"_qs, u"second section"_qs, u"the only lamp here"_qs, u"fourth"_qs});
    QVERIFY(q.start());
    QPointer<FrmQuery> d = q.open();
    q.fill({u"lamp"_qs});
    q.ok();
    const AppState &st = q.h->ctx->state;
    QCOMPARE(q.h->messages.shown.size(), size_t(1));
    QCOMPARE(q.h->messages.shown[0].text, countMessage(1));
    QCOMPARE(q.h->messages.shown[0].icon, MsgIcon::Information);
    QCOMPARE(q.h->messages.shown[0].title, u"Orvane"_qs);
    QVERIFY(q.h->form->book().isQueryApplied());
    QCOMPARE(ui(*q.h->form).txtFind->text(), u"lamp"_qs);
    QCOMPARE(currentId(*q.h), 3);
    QCOMPARE(q.h->form->windowTitle(), u"Orvane - Section: H3  p.30"_qs);
    // "the only lamp here" has nine characters before "lamp", so the selection starting at 9 shows
    // that the term is highlighted in the page, not just copied to the find box.
    QCOMPARE(q.h->form->pageView().selectionStart(), 9);
    QCOMPARE(st.gQueryTexts[0], u"lamp"_qs);
    QTRY_VERIFY(d.isNull());
}

void TestQuery::emptyResult()
{
    QueryHarness q({u"first section"_qs, u"second section"_qs, u"third"_qs});
    QVERIFY(q.start());
    // Starts on row 3 so that ending on row 1 proves a move: a query without matches puts the
    // whole table back and goes to its first row.
    q.h->form->cursor().moveLast();
    QPointer<FrmQuery> d = q.open();
    q.fill({u"qq"_qs});
    q.ok();
    QCOMPARE(q.h->messages.texts(), QStringList{kNoRows});
    QVERIFY(!q.h->form->book().isQueryApplied());
    QCOMPARE(q.h->form->cursor().recordSource(), u"tblMain"_qs);
    QCOMPARE(q.h->form->cursor().recordCount(), 3);
    QCOMPARE(currentId(*q.h), 1);
    QVERIFY(q.h->form->pageView().page().text().startsWith(u"first section\r\n\r\n"_qs));
    // With no query applied the page joins several sections, here all three, so the title gives
    // the range of pages 10 to 30 and not a single page.
    QCOMPARE(q.h->form->windowTitle(), u"Orvane - Section: H1  pp.10-30"_qs);
    QTRY_VERIFY(d.isNull());
}

void TestQuery::firstBoxEmpty()
{
    QueryHarness q({u"one apple"_qs, u"two"_qs});
    QVERIFY(q.start());
    QPointer<FrmQuery> d = q.open();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d));
    q.fill({QString(), u"apple"_qs});
    // Puts the focus on another box first, so that finding it in box 0 at the end shows that the
    // dialog moved it there.
    control<QLineEdit>(d, "txtQuery(1)")->setFocus();
    QSignalSpy moves(&q.h->form->cursor(), &DataCursor::reposition);
    q.ok();
    QCOMPARE(q.h->messages.texts(), QStringList{kFirstBoxEmpty});
    QCOMPARE(q.h->messages.shown[0].icon, MsgIcon::Information);
    QCOMPARE(moves.count(), 0);
    QVERIFY(!q.h->form->book().isQueryApplied());
    QCOMPARE(q.h->form->cursor().recordSource(), u"tblMain"_qs);
    // Closing is not immediate, so the dialog is given time to disappear before it is checked to
    // be still open.
    QTest::qWait(50);
    QVERIFY(d && d->isVisible());
    QCOMPARE(d->focusWidget(), static_cast<QWidget *>(control<QLineEdit>(d, "txtQuery(0)")));
}

void TestQuery::refusedTerm_data()
{
    QTest::addColumn<bool>("queryBefore");
    QTest::newRow("no query applied before") << false;
    QTest::newRow("a query applied before") << true;
}

void TestQuery::refusedTerm()
{
    QFETCH(bool, queryBefore);
    QueryHarness q({u"one apple"_qs, u"two"_qs, u"three apple"_qs});
    QVERIFY(q.start());
    if (queryBefore) {
        q.open();
        q.fill({u"apple"_qs});
        q.ok();
        QVERIFY(q.h->form->book().isQueryApplied());
    }
    // Remembers the source and rows before the refused term. They are the whole table in one case
    // and the rows for "apple", 1 and 3, in the other, and both must survive unchanged.
    const QString source = q.h->form->cursor().recordSource();
    const QList<qint64> rows = cursorIds(*q.h);
    q.h->messages.clear();

    QPointer<FrmQuery> d = q.open();
    // The third term has an opening bracket that is never closed, so it is not a valid pattern.
    // The two valid terms before it must not be applied on their own.
    q.fill({u"apple"_qs, u"one"_qs, u"[a-"_qs});
    q.ok();
    QCOMPARE(q.h->messages.shown.size(), size_t(1));
    const ShownMessage &m = q.h->messages.shown[0];
    QCOMPARE(m.icon, MsgIcon::None);
    QCOMPARE(m.title, u"Orvane"_qs);
    QVERIFY2(m.text.startsWith(u"Error in Displaying Query: \n\n"_qs), qPrintable(m.text));
    QVERIFY2(m.text.contains(u"search pattern"), qPrintable(m.text));
    QVERIFY2(m.text.contains(u"\"[a-\""_qs), qPrintable(m.text)); // the reader's term, not the statement
    // The statement wraps each term in asterisks, so their absence shows that the message does not
    // quote the SQL.
    QVERIFY2(!m.text.contains(u'*'), qPrintable(m.text));
    QTest::qWait(50);
    QVERIFY(d && d->isVisible());
    QCOMPARE(control<QLineEdit>(d, "txtQuery(2)")->text(), u"[a-"_qs);
    // What was applied before stays applied, and the flag says so.
    QCOMPARE(q.h->form->cursor().recordSource(), source);
    QCOMPARE(cursorIds(*q.h), rows);
    QCOMPARE(q.h->form->book().isQueryApplied(), queryBefore);
    // A busy cursor set while the query runs must be taken off on the failing path as well, or it
    // would stay over the whole application.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestQuery::clearFormLeavesOr()
{
    QueryHarness q(QStringList{u"one"_qs});
    QVERIFY(q.start());
    FrmQuery *d = q.open();
    q.fill({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, u"f"_qs, u"g"_qs});
    QTest::mouseClick(control<QCheckBox>(d, "chkHeader"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(d, "cmdQuery(1)"), Qt::LeftButton);
    for (QLineEdit *box : controls<QLineEdit, kQueryBoxes>(d, "txtQuery")) {
        QVERIFY(box->text().isEmpty());
    }
    // Clearing sets the connectives to OR, although fill() left them at AND and a newly opened
    // dialog starts with AND. The header check box keeps its tick.
    for (QComboBox *combo : controls<QComboBox, kQueryBoxes - 1>(d, "cboAndOr")) {
        QCOMPARE(combo->currentText(), u"OR"_qs);
    }
    QVERIFY(control<QCheckBox>(d, "chkHeader")->isChecked());
    QVERIFY(d->isVisible());
}

void TestQuery::reopeningShowsKeptTerms_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"cancel"_qs;
    QTest::newRow("Esc") << u"esc"_qs;
    QTest::newRow("OK") << u"ok"_qs;
}

void TestQuery::reopeningShowsKeptTerms()
{
    QFETCH(QString, how);
    QueryHarness q({u"apple berry"_qs, u"cherry"_qs});
    QVERIFY(q.start());
    QPointer<FrmQuery> d = q.open();
    // The blanks in between and the trailing space in the last box check that terms are kept by
    // position and without trimming.
    const QStringList terms = {u"apple"_qs, u"berry"_qs, QString(), QString(), QString(), QString(), u"cherry "_qs};
    q.fill(terms, {u"OR"_qs, u"OR"_qs, u"OR"_qs, u"OR"_qs, u"OR"_qs, u"OR"_qs});
    QSignalSpy moves(&q.h->form->cursor(), &DataCursor::reposition);
    if (how == u"cancel") {
        QTest::mouseClick(control<QPushButton>(d, "cmdQuery(2)"), Qt::LeftButton);
    } else if (how == u"esc") {
        QTest::keyClick(control<QLineEdit>(d, "txtQuery(1)"), Qt::Key_Escape);
    } else {
        q.ok();
    }
    QTRY_VERIFY(d.isNull());
    if (how != u"ok") {
        QCOMPARE(moves.count(), 0);
        QVERIFY(!q.h->form->book().isQueryApplied());
        QVERIFY(q.h->messages.shown.empty());
    }
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(q.h->form));

    FrmQuery *again = q.open();
    for (int k = 0; k < kQueryBoxes; ++k) {
        QCOMPARE(control<QLineEdit>(again, "txtQuery", k)->text(), terms.value(k));
    }
    for (QComboBox *combo : controls<QComboBox, kQueryBoxes - 1>(again, "cboAndOr")) {
        // Only the terms are kept between openings. The connectives are back at AND although OR
        // was picked in all of them.
        QCOMPARE(combo->currentText(), u"AND"_qs);
    }
    QVERIFY(!control<QCheckBox>(again, "chkHeader")->isChecked());
}

void TestQuery::gotFocusSelectsAll()
{
    QueryHarness q(QStringList{u"one"_qs});
    QVERIFY(q.start());
    FrmQuery *d = q.open();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d));
    q.fill({u"first"_qs, u"second term"_qs});
    control<QLineEdit>(d, "txtQuery(0)")->setFocus(Qt::MouseFocusReason);
    // Setting the cursor position drops any selection, so the full selection found below can come
    // only from the box gaining the focus.
    control<QLineEdit>(d, "txtQuery(1)")->setCursorPosition(3);
    // QLineEdit selects its text by itself when focused by Tab or a shortcut, but not for this
    // reason, so the selection has to come from the dialog.
    control<QLineEdit>(d, "txtQuery(1)")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(control<QLineEdit>(d, "txtQuery(1)")->selectedText(), u"second term"_qs);
    QCOMPARE(control<QLineEdit>(d, "txtQuery(1)")->selectionStart(), 0);
}

void TestQuery::unQuery_data()
{
    QTest::addColumn<bool>("queryApplied");
    QTest::newRow("with a query") << true;
    QTest::newRow("without a query") << false;
}

void TestQuery::unQuery()
{
    QFETCH(bool, queryApplied);
    QueryHarness q({u"one"_qs, u"two apple"_qs, u"three"_qs, u"four apple"_qs, u"five"_qs});
    QVERIFY(q.start());
    if (queryApplied) {
        q.open();
        q.fill({u"apple"_qs});
        q.ok();
        // Both branches leave row 1, to row 4 of the query or row 3 of the table, so that the
        // return to the first row can be seen.
        q.h->form->cursor().moveLast();
    } else {
        q.h->form->cursor().findFirst(u"ID = 3"_qs);
    }
    q.h->messages.clear();
    QTest::mouseClick(ui(*q.h->form).cmdQuery[1], Qt::LeftButton);
    QVERIFY(!q.h->form->book().isQueryApplied());
    QCOMPARE(q.h->form->cursor().recordSource(), u"tblMain"_qs);
    QCOMPARE(cursorIds(*q.h), (QList<qint64>{1, 2, 3, 4, 5}));
    QCOMPARE(currentId(*q.h), 1);
    QVERIFY(q.h->form->pageView().page().text().startsWith(u"one\r\n\r\n"_qs));
    QVERIFY(q.h->messages.shown.empty());
}

void TestQuery::findsStayInTheQuery()
{
    QueryHarness q(
        {u"apple one"_qs, u"lamp two"_qs, u"apple lamp"_qs, u"lamp three"_qs, u"apple four"_qs, u"lamp five"_qs});
    QVERIFY(q.start());
    q.open();
    q.fill({u"apple"_qs});
    q.ok();
    q.h->messages.clear();
    MainHarness &h = *q.h;
    ui(*h.form).txtFind->setText(u"lamp"_qs);
    // The query holds rows 1, 3 and 5, and of these only row 3 contains "lamp". Rows 2, 4 and 6
    // contain it too, so a search over the whole table could stop at one of them.
    QTest::mouseClick(ui(*h.form).cmdFind[3], Qt::LeftButton);
    QCOMPARE(currentId(h), 3);
    QTest::mouseClick(ui(*h.form).cmdFind[0], Qt::LeftButton);
    QCOMPARE(currentId(h), 3);
    QVERIFY(h.messages.texts().contains(u"There were no more paragraphs found containing your search text."_qs));
}

void TestQuery::headerIndexInsteadOfCount_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QList<qint64>>("listed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("rows matched") << u"apple"_qs << QList<qint64>{2, 4} << u"Headers from your 'Query' (2 displayed)"_qs
                                  << QStringList{};
    // The search starts from row 3, yet all five headers are listed: the failed query first
    // returns the cursor to row 1, and the index then lists from there onward. From row 3 it would
    // list three.
    QTest::newRow("nothing matched") << u"qq"_qs << QList<qint64>{1, 2, 3, 4, 5}
                                     << u"All headers from current page onward (5 displayed)"_qs
                                     << QStringList{kNoRows};
}

void TestQuery::headerIndexInsteadOfCount()
{
    QFETCH(QString, term);
    QFETCH(QList<qint64>, listed);
    QFETCH(QString, caption);
    QFETCH(QStringList, messages);
    QueryHarness q({u"one"_qs, u"two apple"_qs, u"three"_qs, u"four apple"_qs, u"five"_qs});
    QVERIFY(q.start());
    q.h->form->cursor().findFirst(u"ID = 3"_qs);
    QPointer<FrmQuery> d = q.open();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d));
    q.fill({term});
    QTest::mouseClick(control<QCheckBox>(d, "chkHeader"), Qt::LeftButton);
    q.ok();
    QCOMPARE(q.h->messages.texts(), messages);
    QPointer<FrmHeaders> headers = topLevel<FrmHeaders>(u"frmHeaders"_qs);
    QVERIFY(headers);
    QSignalSpy keptInFront(headers.data(), &FrmHeaders::keptInFront);
    QTRY_VERIFY(d.isNull());
    QCOMPARE(headers->windowTitle(), caption);
    QList<qint64> ids;
    for (int i = 0; i < control<QListWidget>(headers, "lstAll")->count(); ++i) {
        // HeaderIDs runs parallel to the lines of the list, so line i stands for the section with
        // the ID at index i.
        ids << headers->HeaderIDs[size_t(i)];
    }
    QCOMPARE(ids, listed);
    QCOMPARE(currentId(*q.h), listed.first());
    // Opened by the dialog, the index is in front without a beep, and the dialog stays closed.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(headers.data()));
    QVERIFY(keepersSettled());
    QCOMPARE(keptInFront.count(), 0);
    QVERIFY(headers->isVisible());
    QVERIFY(!q.dialog());
}

void TestQuery::enterOnOkLeavesTheHeadersOpen_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<qint64>("firstListed");
    QTest::addRow("rows matched") << u"apple"_qs << qint64(2);
    QTest::addRow("nothing matched, a box in between") << u"qq"_qs << qint64(1);
}

// Enter pressed in the dialog opens the headers index, which has the focus when the key comes
// up: that release is not an Enter of the list's own, so the list stays open.
void TestQuery::enterOnOkLeavesTheHeadersOpen()
{
    QFETCH(QString, term);
    QFETCH(qint64, firstListed);
    QueryHarness q({u"one"_qs, u"two apple"_qs, u"three"_qs, u"four apple"_qs, u"five"_qs});
    QVERIFY(q.start());
    q.h->form->cursor().findFirst(u"ID = 3"_qs);
    QPointer<FrmQuery> d = q.open();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d));
    q.fill({term});
    control<QCheckBox>(d, "chkHeader")->setChecked(true);
    control<QLineEdit>(d, "txtQuery(0)")->setFocus();
    // Sends only the press. Return in a text box triggers the default button, OK, and the matching
    // release is sent further down to the list that has taken the focus.
    QTest::keyPress(control<QLineEdit>(d, "txtQuery(0)"), Qt::Key_Return);
    QPointer<FrmHeaders> headers = topLevel<FrmHeaders>(u"frmHeaders"_qs);
    QVERIFY(headers);
    QTRY_VERIFY(d.isNull());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(control<QListWidget>(headers, "lstAll")));
    QTest::keyRelease(control<QListWidget>(headers, "lstAll"), Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(headers);
    QVERIFY(headers->isVisible());
    QCOMPARE(currentId(*q.h), firstListed);

    // An Enter of its own, press and release, jumps to the line chosen.
    control<QListWidget>(headers, "lstAll")->setCurrentRow(1);
    QTest::keyClick(control<QListWidget>(headers, "lstAll"), Qt::Key_Return);
    QTRY_VERIFY(headers.isNull());
    QCOMPARE(currentId(*q.h), term == u"apple" ? 4 : 2);
}

void TestQuery::reopensWhenLeftBehind()
{
    QueryHarness q(QStringList{u"one"_qs});
    QVERIFY(q.start());
    QPointer<FrmQuery> d = q.open();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d));
    q.fill({u"apple"_qs, u"berry"_qs}, {u"OR"_qs});
    QTest::mouseClick(control<QCheckBox>(d, "chkHeader"), Qt::LeftButton);

    // Going to the main window makes the dialog close and come back as a new object, so the old
    // pointer turns null and the lookup finds another dialog.
    q.h->form->activateWindow();
    QTRY_VERIFY(d.isNull());
    FrmQuery *again = q.dialog();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(again));
    QCOMPARE(control<QLineEdit>(again, "txtQuery(0)")->text(), u"apple"_qs);
    QCOMPARE(control<QLineEdit>(again, "txtQuery(1)")->text(), u"berry"_qs);
    // The replacement behaves like any reopened dialog: the terms return, but the OR and the tick
    // set above do not.
    QCOMPARE(control<QComboBox>(again, "cboAndOr(0)")->currentText(), u"AND"_qs);
    QVERIFY(!control<QCheckBox>(again, "chkHeader")->isChecked());
    // Back in front, it stays put.
    QPointer<FrmQuery> kept = again;
    QVERIFY(keepersSettled());
    QCOMPARE(q.dialog(), kept.data());
}

void TestQuery::keepersDoNotFight()
{
    QueryHarness q({u"one"_qs, u"two"_qs});
    QVERIFY(q.start());
    q.h->form->actions().headersIndex->trigger();
    QPointer<FrmHeaders> headers = topLevel<FrmHeaders>(u"frmHeaders"_qs);
    QSignalSpy keptInFront(headers.data(), &FrmHeaders::keptInFront);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(headers.data()));
    // Lets the index settle first, so that a keptInFront signal counted later belongs to the
    // dialog's opening and not to its own.
    QVERIFY(keepersSettled());

    QPointer<FrmQuery> d = q.open();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(d.data()));
    QVERIFY(keepersSettled());
    QCOMPARE(keptInFront.count(), 0);
    QCOMPARE(q.dialog(), d.data());
    QVERIFY(headers->isVisible());

    // The reader goes to the main window: each answers at most once, and then all is quiet.
    q.h->form->activateWindow();
    QVERIFY(keepersSettled());
    const int answered = keptInFront.count();
    QPointer<FrmQuery> settled = q.dialog();
    // Waits a second time and compares with the values taken after the first wait. An unchanged
    // count and the same dialog object show that the two windows are not reacting to each other in
    // a loop.
    QVERIFY(keepersSettled());
    QVERIFY(answered <= 1);
    QCOMPARE(keptInFront.count(), answered);
    QVERIFY(settled);
    QCOMPARE(q.dialog(), settled.data());
    QVERIFY(headers->isVisible());
    QVERIFY(QApplication::activeWindow() != static_cast<QWidget *>(q.h->form));
}

void TestQuery::accessibleNames()
{
    QueryHarness q(QStringList{u"one"_qs});
    QVERIFY(q.start());
    FrmQuery *d = q.open();
    QCOMPARE(d->windowTitle(), u"Query to view only certain paragraphs"_qs);
    QCOMPARE(control<QPushButton>(d, "cmdQuery(0)")->accessibleName(), u"OK"_qs);
    QCOMPARE(control<QPushButton>(d, "cmdQuery(1)")->accessibleName(), u"Clear Form"_qs);
    QCOMPARE(control<QPushButton>(d, "cmdQuery(2)")->accessibleName(), u"Cancel"_qs);
    QCOMPARE(control<QCheckBox>(d, "chkHeader")->accessibleName(), u"View results in a header index (Like a list)"_qs);
    QSet<QString> names;
    for (QLineEdit *box : controls<QLineEdit, kQueryBoxes>(d, "txtQuery")) {
        QVERIFY(box->accessibleName().startsWith(u"Enter text(s) to search for"_qs));
        names.insert(box->accessibleName());
    }
    for (QComboBox *combo : controls<QComboBox, kQueryBoxes - 1>(d, "cboAndOr")) {
        QVERIFY(!combo->accessibleName().isEmpty());
        names.insert(combo->accessibleName());
    }
    // A set drops duplicates, so the full size of n boxes plus n - 1 lists proves that a screen
    // reader user can tell every one of them apart by name.
    QCOMPARE(names.size(), kQueryBoxes + kQueryBoxes - 1);
    // The Enter test depends on this: Return pressed in a text box reaches OK only while OK is the
    // default button.
    QVERIFY(control<QPushButton>(d, "cmdQuery(0)")->isDefault());
    QCOMPARE(ui(*q.h->form).cmdQuery[0]->accessibleName(), u"Query"_qs);
    QCOMPARE(ui(*q.h->form).cmdQuery[1]->accessibleName(), u"UnQuery"_qs);
}

QTEST_MAIN(TestQuery)
#include "test_query.moc"
