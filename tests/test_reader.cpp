// SPDX-License-Identifier: GPL-3.0-or-later
// The page view, the note pane and shutdown, driven through the real main window.

#include "TestSupport.h"
#include "core/PageView.h"
#include "notes/NotePane.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"
#include "widgets/TextFieldBinding.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <cstdio>

using namespace orv;
using namespace orv::test;

namespace {

// Runs a real main window over small books in temporary folders, presses its controls as a reader
// would, and checks three places: the window, the cursor and the book file. A Reader opens a book
// with a chosen number of sections per page and gives access to the form, the cursor and the
// recorded messages; tests that must alter the book or the settings before the start build a
// MainHarness themselves. Notes are read back from the file, so a note that only reached the pane
// does not pass. Message boxes are answered from a list filled before the action that raises them,
// and a hook runs test code while a box is up. Apart from the busy timeout set once at the
// beginning, tests share no state.
const QString kWarning = u"\r\n\r\n-----------------\r\nWARNING: You requested more than 32,000 characters, which is "
                         u"more than can be displayed. This output has been truncated to 31500 characters."_qs;

// One started program with its book, for tests that need no step between writing the book and
// starting. It must outlive whatever uses form() or cursor(), since both hand out references into
// it.
struct Reader {
    // Four sections per page unless told otherwise. Tests about notes mostly pass 1 or 2, while
    // the page text tests pick the number that makes the page end where they need it.
    explicit Reader(const std::vector<Section> &sections, int perPage = 4)
        : opened(sections, Opening().withPerPage(perPage))
    {
        // A constructor has no result to hand back, and QVERIFY would only return from here and
        // let the test go on with a form that never came up. qFatal ends the whole run instead.
        if (!opened.started) {
            qFatal("the reader did not start");
        }
    }
    FrmMain &form() const { return *h->form; }
    DataCursor &cursor() const { return h->form->cursor(); }
    qint64 id() const { return cursor().field(u"ID").toLongLong(); }
    // Moves the cursor itself, not a widget. The page follows because the form reacts to the
    // cursor, which pageAtTheEndOfTheBook relies on when it reads the new page straight after this
    // call.
    void goTo(qint64 id) const { cursor().findFirst(BookSession::idIs(id)); }

    // Must stay the first member: home and h below point into it, and members are initialised in
    // the order they are declared.
    OpenedBook opened;
    TempHome &home = opened.home;
    MainHarness *h = &opened.h;
};

// Builds one section for each length, with ID and page both counting from 1. Each body repeats a
// single letter, 'a' for the first and 'j' for the tenth, so the end of a page text shows which
// body it was cut in.
std::vector<Section> bodiesOfLength(const std::vector<int> &lengths)
{
    std::vector<Section> sections;
    for (size_t i = 0; i < lengths.size(); ++i) {
        sections.push_back({qint64(i) + 1, qint64(i) + 1, QString(lengths[i], QChar(u'a' + int(i))), u"H"_qs});
    }
    return sections;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row. The row's values arrive through QFETCH,
// whose names and types must match the addColumn calls.
class TestReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots, so the books opened later wait for a lock no longer than
    // this. bookLockedWhileTurningPages meets a held lock on purpose and would otherwise sit
    // through the usual wait.
    void initTestCase() { sql::Database::setBusyTimeout(300); }

    void firstPageAtStart()
    {
        Reader r({{1, 1, u"One."_qs, u"FORWARD"_qs},
                  {2, 1, u"Two."_qs, u"FORWARD"_qs},
                  {3, 2, u"Three."_qs, u"FORWARD"_qs},
                  {4, 2, u"Four."_qs, u"FORWARD"_qs},
                  {5, 3, u"Five."_qs, u"FIRST PERIOD"_qs}});
        // The caption takes its heading from the first section shown and its last page from the
        // section after the page. Sections 1 to 4 lie on pages 1 and 2, but section 5 follows on
        // page 3, hence pp.1-3.
        QCOMPARE(r.form().windowTitle(), u"Orvane - Section: FORWARD  pp.1-3"_qs);
        // The page keeps CR LF line ends and puts two after each body, the last one included. The
        // widget holds the same text with bare LF, so positions in the two differ by one for each
        // line break passed.
        QCOMPARE(r.form().pageView().page().text(), u"One.\r\n\r\nTwo.\r\n\r\nThree.\r\n\r\nFour.\r\n\r\n"_qs);
        QCOMPARE(ui(r.form()).txtMain->toPlainText(), u"One.\n\nTwo.\n\nThree.\n\nFour.\n\n"_qs);
        QCOMPARE(r.id(), 1); // the rebuild ends on the first section shown
        QVERIFY(r.h->messages.shown.empty());
    }

    // The navigator moves by one section, not by one page: with two sections per page, Next goes
    // from section 1 to 2 and the pages overlap.
    void navigatorRedraws()
    {
        Reader r(simpleSections(6), 2);
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(r.id(), 2);
        // Sections 2 and 3 are shown and section 4 follows them, so the range ends on page 4.
        QCOMPARE(r.form().windowTitle(), u"Orvane - Section: H2  pp.2-4"_qs);
        QTest::mouseClick(ui(r.form()).datMain->lastButton(), Qt::LeftButton);
        QCOMPARE(r.id(), 6);
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton); // never past the end
        QCOMPARE(r.id(), 6);
        // Next on the last section must leave the cursor on a real row. On the end-of-file
        // position there would be no current section to show or to hang a note on.
        QVERIFY(!r.cursor().isEOF());
        QTest::mouseClick(ui(r.form()).datMain->firstButton(), Qt::LeftButton);
        // Pressed while already on the first section, this is the mirror case: the cursor stays on
        // section 1 and does not slip to the position before it.
        QTest::mouseClick(ui(r.form()).datMain->previousButton(), Qt::LeftButton);
        QCOMPARE(r.id(), 1);
        QVERIFY(!r.cursor().isBOF());
    }

    // The heading travels as a QVariant so that a database NULL and an empty string are separate
    // rows. Both must drop the "Section:" part.
    void captions_data()
    {
        QTest::addColumn<QVariant>("heading");
        QTest::addColumn<int>("secondPage");
        QTest::addColumn<bool>("query");
        QTest::addColumn<QString>("caption");
        QTest::addRow("page range") << QVariant(u"CHAPTER XII"_qs) << 213 << false
                                    << "Orvane - Section: CHAPTER XII  pp.212-213";
        QTest::addRow("one page") << QVariant(u"CHAPTER XII"_qs) << 212 << false
                                  << "Orvane - Section: CHAPTER XII  p.212";
        QTest::addRow("null heading") << QVariant() << 213 << false << "Orvane  pp.212-213";
        QTest::addRow("empty heading") << QVariant(u""_qs) << 213 << false << "Orvane  pp.212-213";
        // Under a query the row after the page is not used for the range: with the second section
        // on page 300, the caption still says p.212 and not pp.212-300.
        QTest::addRow("under a query") << QVariant(u"CHAPTER XII"_qs) << 300 << true
                                       << "Orvane - Section: CHAPTER XII  p.212";
    }

    void captions()
    {
        QFETCH(QVariant, heading);
        QFETCH(int, secondPage);
        QFETCH(bool, query);
        QFETCH(QString, caption);
        // With one section per page the last page is the page of the row after it.
        Reader r({{1, 212, u"First."_qs, heading}, {2, secondPage, u"Second."_qs, u"X"_qs}}, 1);
        if (query) {
            // Both rows, narrowed all the same: a query is applied.
            r.cursor().setRecordSource(u"SELECT * FROM tblMain WHERE ID >= 1"_qs);
            r.cursor().refresh();
            QVERIFY(r.form().book().isQueryApplied());
        }
        // Redraws explicitly, so the caption is also worked out afresh in the rows that did not
        // touch the cursor.
        r.form().pageView().WriteTextToScreen();
        QCOMPARE(r.form().windowTitle(), caption);
    }

    void pageAtTheEndOfTheBook()
    {
        std::vector<Section> sections;
        for (int i = 1; i <= 8; ++i) {
            sections.push_back({i, 10 + i, u"Body %1."_qs.arg(i), u"H"_qs});
        }
        // Three sections remain from section 6 on, one fewer than fit on a page, so the page is
        // filled short and no section follows it.
        Reader r(sections, 4);
        r.goTo(6); // the third-last section
        // The page starts at the section asked for and is not moved back to fill up: section 5
        // does not appear. With no row after it, the range ends on the page of the last section
        // shown, 18.
        QCOMPARE(r.form().pageView().page().text(), u"Body 6.\r\n\r\nBody 7.\r\n\r\nBody 8.\r\n\r\n"_qs);
        QCOMPARE(r.id(), 6);
        QCOMPARE(r.form().windowTitle(), u"Orvane - Section: H  pp.16-18"_qs);
    }

    void pageLimit_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("cut");
        // Ten bodies plus their line breaks: 9 x 3146 + 3146 + extra + 40 = 31,500 + extra.
        QTest::addRow("exactly 31,500 characters") << 0 << false;
        QTest::addRow("31,501 characters") << 1 << true;
    }

    void pageLimit()
    {
        QFETCH(int, extra);
        QFETCH(bool, cut);
        std::vector<int> lengths(10, 3146);
        // Only the last body grows, so the one character too many falls at the very end of the
        // page.
        lengths.back() += extra;
        Reader r(bodiesOfLength(lengths), 10);
        const QString &text = r.form().pageView().page().text();
        if (cut) {
            // The limit counts the page text alone and the warning is added after it, so a cut
            // page is longer than the limit.
            QCOMPARE(text.size(), qsizetype(kPageLimit + kWarning.size()));
            QVERIFY(text.endsWith(kWarning));
            // At 31,501 characters the cut removes just the final LF. The kept part therefore ends
            // in the middle of a line break, after its CR.
            QVERIFY(text.left(kPageLimit).endsWith(u"j\r\n\r"_qs));
        } else {
            QCOMPARE(text.size(), qsizetype(kPageLimit));
            // A page of exactly the limit is whole: it ends with the complete pair of line breaks
            // and carries no warning.
            QVERIFY(text.endsWith(u"j\r\n\r\n"_qs));
        }
        QVERIFY(r.h->messages.shown.empty());
    }

    // Two finds select nothing although the text is there: a single character, and a match at
    // position 0. The other positions count from 0 in the page text with its CR LF line ends.
    void findTextHighlight_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("start"); // -1: nothing selected
        QTest::addRow("one character") << "n" << -1;
        QTest::addRow("at the very start") << "Al" << -1;
        QTest::addRow("further on, any case") << "GARDEN" << 19;
        // The first body has 26 characters, two CR LF pairs make 30, and "The " brings "beta" to
        // 34. In the widget, with bare LF, the same word starts at 32.
        QTest::addRow("after a line break") << "beta" << 34;
        QTest::addRow("absent") << "zebra" << -1;
    }

    void findTextHighlight()
    {
        QFETCH(QString, find);
        QFETCH(int, start);
        Reader r({{1, 1, u"Alpha walks in the garden."_qs, u"H"_qs}, {2, 1, u"The beta path."_qs, u"H"_qs}}, 2);
        ui(r.form()).txtFind->setText(find);
        // Setting the find box alone does not select anything here; the highlight is worked out
        // while the page is written.
        r.form().pageView().WriteTextToScreen();
        const PageView &view = r.form().pageView();
        if (start < 0) {
            QCOMPARE(view.selectionLength(), 0);
        } else {
            QCOMPARE(view.selectionStart(), start);
            QCOMPARE(view.selectionLength(), find.size());
            // Checks the widget's own selection as well, since a start of 34 used there without
            // allowing for the shorter line breaks would select text two characters too far on.
            // Case is levelled because "GARDEN" finds "garden".
            QCOMPARE(ui(r.form()).txtMain->textCursor().selectedText().toLower(), find.toLower());
        }
    }

    // A note belongs to the current section, not to the page. Both sections 1 and 2 are on screen
    // at first, yet the text goes to section 1 only.
    void noteWrittenWhenThePageTurns()
    {
        Reader r(simpleSections(5), 2);
        QTest::keyClicks(ui(r.form()).txtNote, u"My thought"_qs);
        QVERIFY(noteInFile(r.h->book, 1).isNull()); // not before the move
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(noteInFile(r.h->book, 1).toString(), u"My thought"_qs);
        QCOMPARE(ui(r.form()).txtNote->toPlainText(), QString()); // section 2 has none
        QTest::mouseClick(ui(r.form()).datMain->previousButton(), Qt::LeftButton);
        QCOMPARE(ui(r.form()).txtNote->toPlainText(), u"My thought"_qs);
        // Coming back and leaving without a change writes nothing.
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton);
        QVERIFY(noteInFile(r.h->book, 2).isNull());
    }

    // Follows a note made of spaces through the pane and the file over three sections, one per
    // page.
    void emptyNoteBecomesASpace()
    {
        Reader r(simpleSections(3), 1);
        QCOMPARE(ui(r.form()).txtNote->toPlainText(), QString());
        // No key is pressed: moving the mouse over an empty pane is enough to put a space in it.
        QTest::mouseMove(ui(r.form()).txtNote->viewport(), QPoint(5, 5));
        QTest::mouseMove(ui(r.form()).txtNote->viewport(), QPoint(15, 8));
        QCOMPARE(ui(r.form()).txtNote->toPlainText(), u" "_qs);
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton);
        // The space counts as a change and is saved on the move, so a section with no note holds
        // one space afterwards instead of NULL.
        QCOMPARE(noteInFile(r.h->book, 1).toString(), u" "_qs);

        // A note of several spaces stays as it is; a pane with text is not marked changed.
        ui(r.form()).txtNote->setFocus();
        QTest::keyClicks(ui(r.form()).txtNote, u"   "_qs);
        // Takes the focus away from the pane, to show that leaving it does not trim the three
        // spaces down to one.
        ui(r.form()).txtMain->setFocus();
        QCOMPARE(ui(r.form()).txtNote->toPlainText(), u"   "_qs);
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(noteInFile(r.h->book, 2).toString(), u"   "_qs);
        QTest::mouseClick(ui(r.form()).datMain->previousButton(), Qt::LeftButton);
        QTest::mouseMove(ui(r.form()).txtNote->viewport(), QPoint(20, 9));
        QCOMPARE(ui(r.form()).txtNote->toPlainText(), u"   "_qs);
        // Moving on writes nothing: the file stays as it was to the byte.
        const QByteArray file = fileBytes(r.h->book);
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(fileBytes(r.h->book), file);
    }

    void firstCharacterReplacesTheSingleSpace_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("written");
        // Starts with a NULL note, so the space comes from the mouse moves in the test itself. The
        // other rows start with the spaces already stored.
        QTest::addRow("filled by the mouse, then clicked") << QVariant() << "click"
                                                           << "Hello";
        QTest::addRow("stored space, clicked") << QVariant(u" "_qs) << "click"
                                               << "Hello";
        QTest::addRow("stored space, tabbed into") << QVariant(u" "_qs) << "tab"
                                                   << "Hello";
        // Only a note of exactly one space is replaced. Two spaces are the reader's own text, so
        // "Hello" is added after them.
        QTest::addRow("two spaces are a note") << QVariant(u"  "_qs) << "click"
                                               << "  Hello";
    }

    // The pane is never empty once the mouse has passed, but the one space it holds then is
    // selected when the reader comes into the pane, so that typing replaces it.
    void firstCharacterReplacesTheSingleSpace()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, how);
        QFETCH(QString, written);
        Reader r({{1, 1, u"One."_qs, u"H"_qs, stored}, {2, 2, u"Two."_qs, u"H"_qs}}, 1);
        FrmMain &form = r.form();
        QPlainTextEdit *pane = ui(form).txtNote;
        form.activateWindow();
        // Keyboard focus reaches a widget only in the active window, and activation may come later
        // than the call that asks for it.
        QTRY_VERIFY(form.isActiveWindow());
        QWidget *viewport = pane->viewport();
        QTest::mouseMove(viewport, QPoint(viewport->width() - 10, 8));
        QTest::mouseMove(viewport, QPoint(viewport->width() - 20, 9));
        QVERIFY(!pane->toPlainText().isEmpty());
        if (how == u"click") {
            // The click lands far to the right of the text, which puts the text cursor at the end
            // of the line. That is why two spaces give "  Hello" and not "Hello" before or between
            // them.
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 20, 9));
        } else {
            // The focus must first be elsewhere: setting it on a pane that already has it sends no
            // focus event, and the single space would not be selected.
            ui(form).txtMain->setFocus();
            QVERIFY(ui(form).txtMain->hasFocus());
            pane->setFocus(Qt::TabFocusReason);
        }
        QTRY_VERIFY(pane->hasFocus());
        QTest::keyClicks(pane, u"Hello"_qs);
        QCOMPARE(pane->toPlainText(), written);
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(noteInFile(r.h->book, 1).toString(), written);
    }

    void noteKeepsItsLineEndsAndCharacters_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("typed"); // '\n' is Enter, '\v' Shift+Enter, '\t' Ctrl+Tab
        QTest::addColumn<QString>("written");
        QTest::addRow("typed in two lines") << QVariant() << u"first\nsecond"_qs << u"first\r\nsecond"_qs;
        QTest::addRow("a line break by Shift+Enter") << QVariant() << u"a\vb"_qs << u"a\r\nb"_qs;
        QTest::addRow("old note with CR LF edited") << QVariant(u"x\r\ny\r\nz"_qs) << u"!"_qs << u"x\r\ny\r\nz!"_qs;
        // Editing makes the line ends uniform: the bare CR between y and z comes back as CR LF,
        // though the edit only added a "!" at the end.
        QTest::addRow("old note with a bare CR edited") << QVariant(u"x\r\ny\rz"_qs) << u"!"_qs << u"x\r\ny\r\nz!"_qs;
        // QPlainTextEdit::toPlainText turns a non-breaking space into an ordinary one, so a note
        // saved from that text would fail this row and the next.
        QTest::addRow("non-breaking space typed") << QVariant() << u"a\u00A0b"_qs << u"a\u00A0b"_qs;
        QTest::addRow("old non-breaking spaces kept")
            << QVariant(u"1\u00A0000\r\nend"_qs) << u"."_qs << u"1\u00A0000\r\nend."_qs;
        QTest::addRow("tabs and trailing spaces") << QVariant() << u"\tx  \n"_qs << u"\tx  \r\n"_qs;
    }

    // A note is stored with CR LF line ends and every other character as typed.
    void noteKeepsItsLineEndsAndCharacters()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Reader r({{1, 1, u"One."_qs, u"H"_qs, stored}, {2, 2, u"Two."_qs, u"H"_qs}}, 1);
        QPlainTextEdit *pane = ui(r.form()).txtNote;
        pane->setFocus();
        // Moves to the end of the stored note, so that typed characters follow it: "x\r\ny\r\nz"
        // and "!" give "z!" and not "!x".
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        // Enter, Shift+Enter and Ctrl+Tab are sent as key presses because the pane handles them by
        // key, and Shift+Enter makes a line break inside a paragraph, which must reach the file as
        // CR LF too.
        for (QChar c : typed) {
            if (c == u'\n') {
                QTest::keyClick(pane, Qt::Key_Return);
            } else if (c == u'\v') {
                QTest::keyClick(pane, Qt::Key_Return, Qt::ShiftModifier);
            } else if (c == u'\t') {
                QTest::keyClick(pane, Qt::Key_Tab, Qt::ControlModifier);
            } else {
                QTest::keyClicks(pane, QString(c));
            }
        }
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(r.id(), 2);
        QCOMPARE(noteInFile(r.h->book, 1).toString(), written);
        // Coming back and leaving again writes nothing new.
        QTest::mouseClick(ui(r.form()).datMain->previousButton(), Qt::LeftButton);
        QCOMPARE(noteInFile(r.h->book, 1).toString(), written);
    }

    // Tries six column declarations with four notes each, 24 rows. In SQLite a column declared
    // INTEGER, NUMERIC, REAL or DATE turns text that looks like a number into one, so "007" would
    // be kept as 7 and "1.50" as 1.5; the untyped and TEXT columns leave it alone.
    void noteIsTextWhateverTheColumnSays_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("typed");
        for (const char *declared : {"INTEGER", "NUMERIC", "REAL", "DATE", "", "TEXT"}) {
            for (const char *typed : {"My note", "007", "1.50", "42"}) {
                // An empty declaration gives the column no type at all, and the row needs a
                // readable name in its place.
                QTest::addRow("%s, %s", *declared ? declared : "no type", typed)
                    << QString::fromLatin1(declared) << QString::fromLatin1(typed);
            }
        }
    }

    void noteIsTextWhateverTheColumnSays()
    {
        QFETCH(QString, declared);
        QFETCH(QString, typed);
        TempHome home;
        // The block closes this connection before the program opens the same file.
        const QString path = home.path(u"orv.mdb"_qs);
        {
            sql::Database db(path, sql::Database::Mode::Create);
            // The type is joined into the statement text because SQLite cannot bind a parameter in
            // a column definition.
            sql::Statement(db, QString(u"CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note " + declared +
                                       u", roman TEXT)"))
                .step();
            db.exec("INSERT INTO tblMain VALUES (1, 1, 'One.', NULL, 'H'), (2, 2, 'Two.', 'Old words', 'H'), "
                    "(3, 3, 'Three.', NULL, 'H')");
        }
        MainHarness h(path, home);
        // Settings must be in place before start(), which draws the first page. With one section
        // per page, each press of Next brings up a page of its own.
        h.ctx->prefs.set([&] {
            DisplaySettings d = h.ctx->prefs.get();
            d.ParagraphsPerPage = 1;
            return d;
        }());
        QVERIFY(h.start());
        FrmMain &form = *h.form;
        ui(form).txtNote->setFocus();
        QTest::keyClicks(ui(form).txtNote, typed);
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(ui(form).txtNote->toPlainText(), u"Old words"_qs); // an old note in such a column reads as text
        QCOMPARE(noteInFile(path, 1).toString(), typed);
        // Section 2 already holds "Old words"; the cursor goes behind it so that the edit adds to
        // the old text.
        QTest::keyClick(ui(form).txtNote, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ui(form).txtNote, u" and more"_qs);
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(noteInFile(path, 2).toString(), u"Old words and more"_qs);
        // Reads the typed note back through the program as well: "007" must still show its zeros
        // in the pane, not only in the file.
        QTest::mouseClick(ui(form).datMain->firstButton(), Qt::LeftButton);
        QCOMPARE(ui(form).txtNote->toPlainText(), typed);
        QVERIFY(h.messages.shown.empty());
    }

    void longNoteShowsWithoutAFreeze_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("pasted");
        QString words;
        // Appends whole phrases until the text is at least 1,048,576 characters long; the
        // truncation below then brings it to exactly that, perhaps within a word.
        while (words.size() < (1 << 20)) {
            words += u"a long day of quiet reading "_qs;
        }
        words.truncate(1 << 20);
        QTest::addRow("one word of 1 MiB") << QString(1 << 20, u'x') << false;
        QTest::addRow("1 MiB of words in one line") << words << false;
        QTest::addRow("one word of 1 MiB pasted in") << QString(1 << 20, u'x') << true;
    }

    // A note of a MiB in one line is shown, saved and left again without holding up the window,
    // each time its section comes up; a short note beside it still wraps at its words.
    void longNoteShowsWithoutAFreeze()
    {
        QFETCH(QString, note);
        QFETCH(bool, pasted);
        std::vector<Section> sections = simpleSections(3, 1);
        // In the pasted row section 2 starts without a note, and the text comes in through the
        // clipboard instead.
        sections[1].note = pasted ? QVariant() : QVariant(note);
        sections[2].note = u"A short note that wraps at its words"_qs;
        Reader r(sections, 1);
        FrmMain &form = r.form();
        QPlainTextEdit *pane = ui(form).txtNote;
        QElapsedTimer timer;
        timer.start();
        // Repainting at once makes the pane lay out and draw the text inside the timed stretch,
        // where it would otherwise wait for the event loop. The count is one more than the note
        // because QTextDocument includes the closing paragraph mark: 1,048,577 for this note.
        const auto showsTheLongNote = [&] {
            pane->repaint();
            return pane->document()->characterCount() == note.size() + 1;
        };
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        if (pasted) {
            QGuiApplication::clipboard()->setText(note);
            pane->setFocus();
            QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
        }
        QVERIFY(showsTheLongNote());
        // Leaving section 2 is also what saves a pasted note, so the time covers that write as
        // well.
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        pane->repaint();
        QCOMPARE(pane->toPlainText(), u"A short note that wraps at its words"_qs);
        // Whatever the pane does to cope with the long note must not carry over to the short one.
        QCOMPARE(pane->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTest::mouseClick(ui(form).datMain->previousButton(), Qt::LeftButton);
        QVERIFY(showsTheLongNote());
        QTest::mouseClick(ui(form).datMain->previousButton(), Qt::LeftButton);
        QCOMPARE(r.id(), 1);
        // One limit covers the whole walk: two showings of the long note, the short note between
        // them and the moves, not each step by itself.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(u"took %1 ms"_qs.arg(timer.elapsed())));
        QCOMPARE(noteInFile(r.h->book, 2).toString(), note);
        QVERIFY(r.h->messages.shown.empty());
    }

    void noteThatCannotBeWritten_data()
    {
        // A read-only book takes no typing at all (test_notesaving).
        QTest::addColumn<bool>("discard");
        QTest::addRow("disk full, keep it") << false;
        QTest::addRow("disk full, discard it") << true;
    }

    void noteThatCannotBeWritten()
    {
        QFETCH(bool, discard);
        TempHome home;
        const QString path = home.path(u"orv.mdb"_qs);
        writeBook(path, simpleSections(4));
        {
            sql::Database db(path, sql::Database::Mode::ReadWrite);
            // The trigger lives in the database file, so it also acts on the program's own
            // connection. It makes any UPDATE of a row fail while reads go on working, as when the
            // disk is full.
            db.exec("CREATE TRIGGER full BEFORE UPDATE ON tblMain BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
        }
        MainHarness h(path, home);
        QVERIFY(h.start());
        FrmMain &form = *h.form;
        QTest::keyClicks(ui(form).txtNote, u"Precious"_qs);
        // Queued before the click, because the box opens and is answered inside it. Yes gives up
        // the note, No keeps it.
        h.messages.answers = {discard ? MsgAnswer::Yes : MsgAnswer::No};
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.messages.shown[0].title, u"Orvane"_qs);
        QVERIFY(h.messages.shown[0].text.startsWith(u"Your note could not be saved"_qs));
        QVERIFY(noteInFile(path, 1).isNull());
        // Giving up the note lets the move go on, to section 2 and its empty pane. Keeping it
        // cancels the move, and the pane still holds the only copy of the text.
        if (discard) {
            QCOMPARE(form.cursor().field(u"ID").toInt(), 2);
            QCOMPARE(ui(form).txtNote->toPlainText(), QString());
        } else {
            QCOMPARE(form.cursor().field(u"ID").toInt(), 1);
            QCOMPARE(ui(form).txtNote->toPlainText(), u"Precious"_qs);
        }
    }

    void bookLockedWhileTurningPages_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("how");
        QTest::addRow("held before the navigator moves") << "before"
                                                         << "navigator";
        QTest::addRow("held before the scroll bar seeks") << "before"
                                                          << "scroll bar";
        QTest::addRow("taken while the page is built") << "during"
                                                       << "navigator";
    }

    // A book another program keeps locked: the page on screen stays whole, the cursor stays with
    // it, and the reader is told the book is in use.
    void bookLockedWhileTurningPages()
    {
        QFETCH(QString, when);
        QFETCH(QString, how);
        std::vector<Section> sections = simpleSections(9, 1);
        sections[0].note = u"First note"_qs;
        Reader r(sections, 3);
        FrmMain &form = r.form();
        const QString page = form.pageView().page().text();
        const QString caption = form.windowTitle();
        // A second connection plays the other program. It can hold the lock in the same thread,
        // since SQLite locks between connections.
        sql::Database other(r.h->book, sql::Database::Mode::ReadWrite);
        bool locked = false;
        bool lockWhileBuilding = false;
        if (when == u"before") {
            other.exec("BEGIN EXCLUSIVE");
            locked = true;
        } else {
            // The lock comes after the move, while the page's later sections are read.
            lockWhileBuilding = true;
            // The cursor signals each new position, so the first signal while gShowingPage is set
            // comes from the middle of the page build. The flag is cleared before the lock is
            // taken, so later signals do not try to begin a second transaction.
            connect(&r.cursor(), &DataCursor::reposition, &form, [&] {
                if (lockWhileBuilding && r.h->ctx->state.gShowingPage) {
                    lockWhileBuilding = false;
                    other.exec("BEGIN EXCLUSIVE");
                    locked = true;
                }
            });
        }
        // The reader reads the box; meanwhile the other program lets go.
        r.h->messages.onShow = [&](const ShownMessage &) {
            if (locked) {
                other.exec("ROLLBACK");
                locked = false;
            }
        };
        if (how == u"navigator") {
            QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        } else {
            ui(form).hsbMain->setValue(5);
        }
        QCOMPARE(r.h->messages.shown.size(), size_t(1));
        QCOMPARE(r.h->messages.shown[0].title, u"Orvane"_qs);
        QVERIFY2(r.h->messages.shown[0].text.contains(u"is in use by another program"_qs),
                 qPrintable(r.h->messages.shown[0].text));
        // The old page must be back in full. In the "during" row some sections of the new page may
        // already have been read, and none of them may show.
        QCOMPARE(form.pageView().page().text(), page);
        QCOMPARE(ui(form).txtMain->toPlainText(), form.pageView().page().widgetText());
        QCOMPARE(form.windowTitle(), caption);
        // The cursor had already moved when the lock came in the "during" row, so it has to be
        // brought back to section 1; otherwise a note typed now would go to a section not on
        // screen.
        QCOMPARE(r.id(), 1);
        QCOMPARE(ui(form).txtNote->toPlainText(), u"First note"_qs);
        // A flag left set after the failure would make later moves look like part of a page build.
        QVERIFY(!r.h->ctx->state.gShowingPage);
        // Once the book is free the same move works.
        QVERIFY(!locked);
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(r.id(), 2);
        QVERIFY(form.pageView().page().text().startsWith(u"Section 2 body."_qs));
        // Still one message in all: the second move succeeded without a new box.
        QCOMPARE(r.h->messages.shown.size(), size_t(1));
    }

    void bookMovedWhileOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("deleted") << "deleted";
        QTest::addRow("moved away") << "moved";
        QTest::addRow("replaced by another file") << "replaced";
    }

    // The book file goes away under the running program: the note that cannot be saved is kept,
    // and the reader is told what happened to the file.
    void bookMovedWhileOpen()
    {
        QFETCH(QString, how);
        Reader r(simpleSections(4), 1);
        const QString path = r.h->book;
        QTest::keyClicks(ui(r.form()).txtNote, u"Precious"_qs);
        if (how == u"deleted") {
            QVERIFY(QFile::remove(path));
        } else if (how == u"moved") {
            QVERIFY(QFile::rename(path, r.home.path(u"elsewhere.mdb"_qs)));
        } else {
            writeBook(r.home.path(u"new.mdb"_qs), simpleSections(2));
            // Uses the C rename because it replaces an existing file in one step, while
            // QFile::rename refuses when the target exists. The program keeps the old file open,
            // and the path now leads to another book.
            QVERIFY(::rename(QFile::encodeName(r.home.path(u"new.mdb"_qs)).constData(),
                             QFile::encodeName(path).constData()) == 0);
        }
        // The reader declines to discard the note, so the move is called off and the pane keeps
        // the text.
        r.h->messages.answers = {MsgAnswer::No};
        QTest::mouseClick(ui(r.form()).datMain->nextButton(), Qt::LeftButton);
        QCOMPARE(r.h->messages.shown.size(), size_t(1));
        const QString text = r.h->messages.shown[0].text;
        QVERIFY2(text.startsWith(u"Your note could not be saved"_qs), qPrintable(text));
        QVERIFY2(text.contains(u"has been moved, deleted or replaced"_qs), qPrintable(text));
        // SQLite's own message for writing to a moved database calls it a readonly database, which
        // would send the reader looking at file permissions.
        QVERIFY2(!text.contains(u"readonly"_qs), qPrintable(text));
        QCOMPARE(r.id(), 1);
        QCOMPARE(ui(r.form()).txtNote->toPlainText(), u"Precious"_qs);
    }

    void noMoveWhileTheNoteBoxIsOpen_data()
    {
        QTest::addColumn<QString>("move"); // made while the box is up
        QTest::addColumn<bool>("discard");
        QTest::addColumn<int>("endsOn");
        QTest::addRow("navigator, then No") << "navigator" << false << 1;
        // The answer finishes the move that raised the box, one step on to section 2. The press of
        // Last made behind the box is dropped, not kept for later, or the cursor would end on
        // section 6.
        QTest::addRow("navigator, then Yes") << "navigator" << true << 2;
        QTest::addRow("scroll bar, then No") << "scroll bar" << false << 1;
        QTest::addRow("find, then No") << "find" << false << 1;
    }

    // A screen reader can press controls behind the modal box about a note that could not be
    // saved; none of that may move the cursor or overwrite the pane before the reader answers.
    void noMoveWhileTheNoteBoxIsOpen()
    {
        QFETCH(QString, move);
        QFETCH(bool, discard);
        QFETCH(int, endsOn);
        TempHome home;
        const QString path = home.path(u"orv.mdb"_qs);
        writeBook(path, simpleSections(6));
        {
            sql::Database db(path, sql::Database::Mode::ReadWrite);
            db.exec("CREATE TRIGGER full BEFORE UPDATE ON tblMain BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
        }
        MainHarness h(path, home);
        h.ctx->prefs.set([&] {
            DisplaySettings d = h.ctx->prefs.get();
            d.ParagraphsPerPage = 1;
            return d;
        }());
        QVERIFY(h.start());
        FrmMain &form = *h.form;
        QTest::keyClicks(ui(form).txtNote, u"Precious"_qs);
        h.messages.answers = {discard ? MsgAnswer::Yes : MsgAnswer::No};
        // Runs while the box is up, before the queued answer is given, and tries one of the three
        // ways to move.
        h.messages.onShow = [&](const ShownMessage &) {
            if (move == u"navigator") {
                QTest::mouseClick(ui(form).datMain->lastButton(), Qt::LeftButton);
            } else if (move == u"scroll bar") {
                ui(form).hsbMain->setValue(5);
            } else {
                ui(form).txtFind->setText(u"Section 4"_qs);
                QTest::mouseClick(ui(form).cmdFind[0], Qt::LeftButton);
            }
            // Nothing has moved while the box is up.
            QCOMPARE(form.cursor().field(u"ID").toInt(), 1);
            QCOMPARE(ui(form).txtNote->toPlainText(), u"Precious"_qs);
        };
        QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
        // Stops the hook, so a later box would not press the controls again.
        h.messages.onShow = nullptr;
        QVERIFY(h.messages.shown.size() >= 1);
        QVERIFY(h.messages.shown[0].text.startsWith(u"Your note could not be saved"_qs));
        // The cursor, the page text and the pane must agree on the same section after the answer,
        // whichever way it went.
        QCOMPARE(form.cursor().field(u"ID").toInt(), endsOn);
        QVERIFY(form.pageView().page().text().startsWith(u"Section %1 body."_qs.arg(endsOn)));
        QCOMPARE(ui(form).txtNote->toPlainText(), discard ? QString() : u"Precious"_qs);
        QVERIFY(noteInFile(path, 1).isNull());
    }

    void exitWritesThePendingNoteAndTheSettings()
    {
        Reader r(simpleSections(3), 3);
        // Changed after the start and not saved by hand, so the value 7 can reach the file only
        // through the shutdown.
        DisplaySettings display = r.h->ctx->prefs.get();
        display.ParagraphsPerPage = 7;
        r.h->ctx->prefs.set(display);
        QTest::keyClicks(ui(r.form()).txtNote, u"Last words"_qs);
        r.form().close();
        QCOMPARE(noteInFile(r.h->book, 1).toString(), u"Last words"_qs);
        // Opened after close(), so it reads what the shutdown wrote to disk.
        QSettings ini(r.home.configFile(), QSettings::IniFormat);
        QCOMPARE(ini.value(u"Settings/ParagraphsPerPage"_qs).toString(), u"7"_qs);
        QCOMPARE(ini.value(u"Settings/NoteHeight"_qs).toString(), u"700"_qs); // Load always starts at 700
        QVERIFY(!r.form().isVisible());
    }

    // Closing saves the note first and the settings after it. A refused close therefore leaves the
    // window up, the text in the pane and no settings file.
    void exitKeepsTheWindowWhenTheNoteWouldBeLost()
    {
        TempHome home;
        const QString path = home.path(u"orv.mdb"_qs);
        writeBook(path, simpleSections(2));
        {
            sql::Database db(path, sql::Database::Mode::ReadWrite);
            db.exec("CREATE TRIGGER full BEFORE UPDATE ON tblMain BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
        }
        MainHarness h(path, home);
        QVERIFY(h.start());
        QTest::keyClicks(ui(*h.form).txtNote, u"Unsaved"_qs);
        h.messages.answers = {MsgAnswer::No};
        h.form->close();
        QVERIFY(h.form->isVisible());
        QCOMPARE(ui(*h.form).txtNote->toPlainText(), u"Unsaved"_qs);
        QVERIFY(!QFile::exists(home.configFile()));
        QCoreApplication::processEvents(); // the reader's next action
        // On the second try the reader gives up the note, and the shutdown now runs to its end,
        // settings included.
        h.messages.answers = {MsgAnswer::Yes};
        h.form->close();
        QVERIFY(!h.form->isVisible());
        QVERIFY(QFile::exists(home.configFile()));
    }

    void ctrlXEndsTheProgramFromATextBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addRow("find box") << "txtFind";
        QTest::addRow("note pane") << "txtNote";
    }

    // Ctrl+X is the usual key for Cut in a text box; here it must end the program even when the
    // box has the focus and its text is selected.
    void ctrlXEndsTheProgramFromATextBox()
    {
        QFETCH(QString, box);
        Reader r(simpleSections(3), 2);
        QWidget *target = r.form().findChild<QWidget *>(box);
        QVERIFY(target);
        r.form().activateWindow();
        target->setFocus();
        QTest::keyClicks(target, u"cut me"_qs);
        // Selects the whole text, so that a cut would visibly empty the box. With nothing
        // selected, a cut would change nothing and the test would pass either way.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!r.form().isVisible());
        QVERIFY(QFile::exists(r.home.configFile()));
        if (box == u"txtFind") {
            QCOMPARE(ui(r.form()).txtFind->text(), u"cut me"_qs); // ended, not cut
        } else {
            // The note typed just before the key must be saved on this way out, as it is when the
            // window is closed.
            QVERIFY(noteInFile(r.h->book, 1).toString().contains(u"cut me"_qs));
        }
    }

    // The folder makes the write fail with the system's own error text, which the message has to
    // pass on together with the path.
    void unsavedSettingsAreReported()
    {
        Reader r(simpleSections(2), 2);
        QDir().mkpath(r.home.configFile()); // a folder stands where the file should go
        r.form().close();
        QCOMPARE(r.h->messages.shown.size(), size_t(1));
        QCOMPARE(r.h->messages.shown[0].text,
                 u"The file " + r.home.configFile() + u" could not be written: Is a directory");
    }

    void savedNoteHeightDoesNotApply()
    {
        TempHome home;
        writeBook(home.path(u"orv.mdb"_qs), simpleSections(2));
        MainHarness h(home.path(u"orv.mdb"_qs), home);
        DisplaySettings display = h.ctx->prefs.get();
        // Set before start(), as if an earlier run had saved it. Starting puts the height back to
        // 700.
        display.NoteHeight = 3000;
        h.ctx->prefs.set(display);
        QVERIFY(h.start());
        QCOMPARE(h.ctx->prefs.get().NoteHeight, 700);
    }

    void bookEmptiedWhileOpenIsReportedOnce()
    {
        Reader r(simpleSections(3), 2);
        {
            sql::Database db(r.h->book, sql::Database::Mode::ReadWrite);
            // Deletes the rows through a separate connection; the program learns of it only when
            // refresh() reads the table again.
            db.exec("DELETE FROM tblMain");
        }
        r.cursor().refresh();
        QCOMPARE(r.h->messages.shown.size(), size_t(1));
        QVERIFY(r.h->messages.shown[0].text.startsWith(u"There were no paragraphs"_qs));
        // Both flags set at once mean that there is no row to stand on. Drawing the page must
        // accept that state and report it with a single box.
        QVERIFY(r.cursor().isEOF() && r.cursor().isBOF());
    }

    void accessibleNames()
    {
        Reader r(simpleSections(2), 2);
        QCOMPARE(ui(r.form()).txtMain->accessibleName(), u"Page text"_qs);
        QCOMPARE(ui(r.form()).txtNote->accessibleName(), u"Note"_qs);
        QCOMPARE(ui(r.form()).txtFind->accessibleName(), u"Text to look for"_qs);
        QCOMPARE(ui(r.form()).datMain->firstButton()->accessibleName(), u"First section"_qs);
        QCOMPARE(ui(r.form()).datMain->previousButton()->accessibleName(), u"Previous section"_qs);
        QCOMPARE(ui(r.form()).datMain->nextButton()->accessibleName(), u"Next section"_qs);
        QCOMPARE(ui(r.form()).datMain->lastButton()->accessibleName(), u"Last section"_qs);
        // In button texts '&' marks the access key, so a name that contains one was taken over
        // from the button's label as it stands and would be read out wrongly.
        for (QPushButton *b : r.form().findChildren<QPushButton *>()) {
            QVERIFY2(!b->accessibleName().isEmpty() && !b->accessibleName().contains(u'&'),
                     qPrintable(b->objectName()));
        }
    }
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT stands in a
// .cpp file, so the moc output has to be included after it, or its meta-object is missing at link
// time.
QTEST_MAIN(TestReader)
#include "test_reader.moc"
