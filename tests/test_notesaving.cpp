// SPDX-License-Identifier: GPL-3.0-or-later
// A note being typed is written a moment after the reader stops, also when the program is killed
// right after; failures are reported once.

#include "TestSupport.h"
#include "core/PageView.h"
#include "core/SplitterBar.h"
#include "notes/NotePane.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <csignal>
#include <optional>
#include <sys/fsuid.h>
#include <unistd.h>

using namespace orv;
using namespace orv::test;
using namespace std::chrono_literals;

namespace {

// Short enough to keep the tests quick, yet it must outlast the time between typing and the check
// that the file is still unchanged.
constexpr auto kDelay = 100ms;

// Long enough that a timer of kDelay would have fired several times over.
void waitPastTheDelay()
{
    // Comes to 500 ms. qWait keeps the event loop running, so a timer still pending really fires
    // during the wait; a plain sleep would hold it back and prove nothing.
    QTest::qWait(int(5 * kDelay.count()));
}

// The trigger is stored in the book itself, so it also stops updates made through the reader's own
// connection. Reading still works, and the text given to RAISE is what the reader's message is
// later expected to quote. Call it after the book is written and before the reader opens it.
void makeNotesFail(const QString &path)
{
    sql::Database db(path, sql::Database::Mode::ReadWrite);
    db.exec("CREATE TRIGGER full BEFORE UPDATE ON tblMain BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
}

// A running reader on a fresh book with the short save delay already set. The order inside the
// constructor matters: the book is written first, then the failing trigger if wanted, then the
// page size, then start(), and the delay last on the note pane of the started window. With one
// section per page, each step of the navigation buttons changes the note shown.
struct Pane {
    explicit Pane(const std::vector<Section> &sections, bool failing = false)
    {
        book = home.path(u"orv.mdb"_qs);
        writeBook(book, sections);
        if (failing) {
            makeNotesFail(book);
        }
        h = std::make_unique<MainHarness>(book, home);
        DisplaySettings display = h->ctx->prefs.get();
        display.ParagraphsPerPage = 1;
        h->ctx->prefs.set(display);
        if (!h->start()) {
            // A QVERIFY here would only leave the constructor, and the test would go on with a
            // half-built pane, so the run is ended instead.
            qFatal("the reader did not start");
        }
        h->composition->notePane().setAutoSaveDelay(kDelay);
        note = ui(*h->form).txtNote;
        note->setFocus();
    }
    qint64 id() const { return h->form->cursor().field(u"ID").toLongLong(); }
    void click(QToolButton *button) const { QTest::mouseClick(button, Qt::LeftButton); }
    DataControl &nav() const { return *ui(*h->form).datMain; }

    // Declared before the harness and therefore destroyed after it: the window is gone before the
    // folder holding its book goes.
    TempHome home;
    QString book;
    std::unique_ptr<MainHarness> h;
    // Belongs to the form, so it is valid only as long as h is.
    QPlainTextEdit *note = nullptr;
};

} // namespace

// The tests type into the pane and then look at the note in the book, since what the pane shows
// does not tell whether anything was saved. Checks made straight after typing cover the time
// before the timer, QTRY checks wait for it, and waitPastTheDelay() shows that no further save or
// message follows.
class TestNoteSaving : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs ahead of the tests, so the timeout is in place before the first of them opens a book.
    void initTestCase() { sql::Database::setBusyTimeout(300); }

    void savedAMomentAfterTyping()
    {
        std::vector<Section> sections = simpleSections(3);
        sections[0].note = u"Old"_qs;
        Pane p(sections);
        // The typing has to continue after the stored text, so the text cursor goes to the end
        // first.
        QTest::keyClick(p.note, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(p.note, u" thought"_qs);
        QCOMPARE(noteInFile(p.book, 1).toString(), u"Old"_qs); // not while typing
        QTRY_COMPARE(noteInFile(p.book, 1).toString(), u"Old thought"_qs);
        QTest::keyClick(p.note, Qt::Key_Return);
        QTest::keyClicks(p.note, u"and more"_qs);
        // The pane holds a line break as \n and the book stores it as \r\n, which is why the two
        // expected texts differ.
        QTRY_COMPARE(noteInFile(p.book, 1).toString(), u"Old thought\r\nand more"_qs);
        QCOMPARE(p.id(), 1);
        QCOMPARE(p.note->toPlainText(), u"Old thought\nand more"_qs);
        // Written once: nothing changes on the timer after that, and leaving writes nothing more.
        const QByteArray file = fileBytes(p.book);
        waitPastTheDelay();
        p.click(p.nav().nextButton());
        QCOMPARE(p.id(), 2);
        QCOMPARE(fileBytes(p.book), file);
        QVERIFY(p.h->messages.shown.empty());
    }

    // Each note goes to the row it was typed in, however soon the reader moves on.
    void aMoveWritesTheNoteToItsOwnRow()
    {
        Pane p(simpleSections(4));
        QTest::keyClicks(p.note, u"First"_qs);
        p.click(p.nav().nextButton()); // before the timer: leaving writes it
        QCOMPARE(noteInFile(p.book, 1).toString(), u"First"_qs);
        // The second row has no note yet, so the pane must be empty and not carry the first text
        // along.
        QCOMPARE(p.note->toPlainText(), QString());
        p.note->setFocus();
        QTest::keyClicks(p.note, u"Second"_qs);
        p.click(p.nav().previousButton());
        QCOMPARE(p.note->toPlainText(), u"First"_qs);
        p.click(p.nav().lastButton());
        // Both notes were written by leaving their rows. A timer left over from that typing would
        // fire now, with row 4 on screen, and must not write there.
        waitPastTheDelay();
        QCOMPARE(noteInFile(p.book, 1).toString(), u"First"_qs);
        QCOMPARE(noteInFile(p.book, 2).toString(), u"Second"_qs);
        // Rows that were only visited keep NULL; an empty string would mean that a note had been
        // saved for them.
        QVERIFY(noteInFile(p.book, 3).isNull());
        QVERIFY(noteInFile(p.book, 4).isNull());
        // Typed on the last row and left waiting there: written there.
        p.note->setFocus();
        QTest::keyClicks(p.note, u"Fourth"_qs);
        QTRY_COMPARE(noteInFile(p.book, 4).toString(), u"Fourth"_qs);
        QVERIFY(noteInFile(p.book, 3).isNull());
    }

    void aFailedSaveIsReportedOnce_data()
    {
        // Chooses the scripted answer to the failure box: Yes gives up the typed text, No keeps it
        // in the pane.
        QTest::addColumn<bool>("discard");
        QTest::addRow("kept") << false;
        QTest::addRow("discarded") << true;
    }

    void aFailedSaveIsReportedOnce()
    {
        QFETCH(bool, discard);
        std::vector<Section> sections = simpleSections(3);
        sections[0].note = u"Stored"_qs;
        // The second argument adds the trigger, so each attempt to save in this test fails.
        Pane p(sections, true);
        ScriptedMessages &messages = p.h->messages;
        messages.answers = {discard ? MsgAnswer::Yes : MsgAnswer::No};
        QTest::keyClick(p.note, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(p.note, u" and precious"_qs);
        // This box comes from the timer, with nobody leaving the page, so it has to be waited for.
        QTRY_COMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].title, u"Orvane"_qs);
        QVERIFY(messages.shown[0].text.startsWith(u"Your note could not be saved:\r\n\r\ndisk is full"_qs));
        QCOMPARE(messages.shown[0].buttons, MsgButtons::YesNo);
        // The typed text is still unsaved here when the answer was No. The timer must not keep
        // asking about a text that has not changed since.
        waitPastTheDelay();
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(p.id(), 1);
        QCOMPARE(noteInFile(p.book, 1).toString(), u"Stored"_qs);
        if (discard) {
            // The pane shows the stored note again; nothing is pending, so the page turns freely.
            QCOMPARE(p.note->toPlainText(), u"Stored"_qs);
            p.click(p.nav().nextButton());
            QCOMPARE(p.id(), 2);
            QCOMPARE(messages.shown.size(), size_t(1));
            return;
        }
        QCOMPARE(p.note->toPlainText(), u"Stored and precious"_qs);
        // Leaving at once still asks, as it always did, and the timer of that typing adds no box.
        QTest::keyClicks(p.note, u"!"_qs);
        // Leaving before the timer makes the second box, and the answer No also holds the reader
        // on section 1. In all the kept case counts three boxes: timer, leaving, timer.
        p.click(p.nav().nextButton());
        QCOMPARE(messages.shown.size(), size_t(2));
        QCOMPARE(p.id(), 1);
        QCOMPARE(p.note->toPlainText(), u"Stored and precious!"_qs);
        waitPastTheDelay();
        QCOMPARE(messages.shown.size(), size_t(2));
        // Typing again tries again, once more.
        QTest::keyClicks(p.note, u"?"_qs);
        QTRY_COMPARE(messages.shown.size(), size_t(3));
        waitPastTheDelay();
        QCOMPARE(messages.shown.size(), size_t(3));
        QCOMPARE(noteInFile(p.book, 1).toString(), u"Stored"_qs);
    }

    void aNoteChangedElsewhereKeepsBothTexts_data()
    {
        QTest::addColumn<bool>("secondWindow"); // or another program
        QTest::addColumn<bool>("leave");        // the page is turned before the timer
        QTest::addRow("a second window, saved on the timer") << true << false;
        QTest::addRow("a second window, saved on leaving") << true << true;
        QTest::addRow("another program, saved on the timer") << false << false;
    }

    // Both windows show section 1 with its empty note; the second saves a note first. The first
    // reader's note then goes after it, and the reader is told; nothing is lost.
    void aNoteChangedElsewhereKeepsBothTexts()
    {
        QFETCH(bool, secondWindow);
        QFETCH(bool, leave);
        Pane p(simpleSections(3));
        std::unique_ptr<MainHarness> second;
        if (secondWindow) {
            // Uses the same book and the same home folder as the first reader, so both are open on
            // one file at once.
            second = std::make_unique<MainHarness>(p.book, p.home);
            QVERIFY(second->start());
            second->composition->notePane().setAutoSaveDelay(kDelay);
            QPlainTextEdit *other = ui(*second->form).txtNote;
            other->setFocus();
            QTest::keyClicks(other, u"From the other window"_qs);
            // The other note must be in the file before the first reader types, otherwise there
            // would be no conflict to find.
            QTRY_COMPARE(noteInFile(p.book, 1).toString(), u"From the other window"_qs);
            QVERIFY(second->messages.shown.empty());
        } else {
            // The connection closes at the end of this block, so no lock from it is in the way
            // when the reader saves.
            sql::Database db(p.book, sql::Database::Mode::ReadWrite);
            db.exec("UPDATE tblMain SET note = 'From the other window' WHERE ID = 1");
        }
        // The second window may have become the active one, so the first is brought back before
        // typing.
        p.note->activateWindow();
        p.note->setFocus();
        QCOMPARE(p.note->toPlainText().trimmed(), QString()); // still shows what it was shown
        // Typing replaces whatever the pane holds, so the reader's whole note is the single letter
        // B and the expected text is easy to build.
        p.note->selectAll();
        QTest::keyClicks(p.note, u"B"_qs);
        if (leave) {
            p.click(p.nav().nextButton());
            // Unlike a failed save, a conflict does not hold the reader back: both texts are
            // stored and the page turns.
            QCOMPARE(p.id(), 2);
        }
        // The text already in the file comes first, then a line break, then what was typed here.
        const QString both = u"From the other window\r\nB"_qs;
        QTRY_COMPARE(noteInFile(p.book, 1).toString(), both);
        ScriptedMessages &messages = p.h->messages;
        QTRY_COMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].title, u"Orvane"_qs);
        QVERIFY2(messages.shown[0].text.contains(u"note of this section was changed elsewhere"_qs),
                 qPrintable(messages.shown[0].text));
        // After leaving, the pane shows section 2, so the joined text can be looked for only when
        // the reader stayed.
        if (!leave) {
            QCOMPARE(p.note->toPlainText(), u"From the other window\nB"_qs);
        }
        // Written once: the timer writes nothing more, and neither window's exit loses a text.
        waitPastTheDelay();
        QCOMPARE(messages.shown.size(), size_t(1));
        // The second window still shows its own text alone. Closing it must not write that back
        // over the joined note.
        if (second) {
            second->form->close();
            QCOMPARE(second->messages.shown.size(), size_t(0));
        }
        p.h->form->close();
        QCOMPARE(noteInFile(p.book, 1).toString(), both);
    }

    void readOnlyBook_data()
    {
        QTest::addColumn<QString>("what");
        // Permission bits do not stop a root process on Linux, so the last row does its reading
        // while an AsOrdinaryUser object exists.
        QTest::addColumn<bool>("ordinaryUser");
        QTest::addRow("read-only file") << "file" << false;
        QTest::addRow("read-only folder") << "folder" << false;
        QTest::addRow("read-only folder, ordinary user") << "folder" << true;
    }

    // The reader is told once, at start, and reads on; the pane shows the notes and says they
    // cannot be saved; the book stays as it was to the byte.
    void readOnlyBook()
    {
        QFETCH(QString, what);
        QFETCH(bool, ordinaryUser);
        TempHome home;
        const QString folder = home.path(u"books"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString book = QDir(folder).filePath(u"orv.mdb"_qs);
        std::vector<Section> sections = simpleSections(3);
        sections[0].note = u"Stored one"_qs;
        writeBook(book, sections);
        // Taken before the reader touches the book; the last checks compare against it.
        const QByteArray bytes = fileBytes(book);
        // Read and execute without write. On a folder the execute bit is what allows entering it,
        // so the book can still be reached.
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::ExeOther;
        // Adds to the bits of the home folder and takes none away. The folder must be open to
        // another user as well, or the last row would fail on the way to the book and not on the
        // missing write permission.
        QVERIFY(QFile::setPermissions(home.path(), QFile::permissions(home.path()) | readable));
        if (what == u"file") {
            QVERIFY(QFile::setPermissions(book, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else {
            QVERIFY(QFile::setPermissions(folder, readable));
        }
        // Gives the write permission back even when a check fails and returns early, so the
        // temporary folder can be cleaned up. Its place in the order matters: locals are destroyed
        // in reverse, so the ordinary user ends first, then the harness, then this guard, and the
        // home folder last.
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner);
            QFile::setPermissions(book, QFile::permissions(book) | QFile::WriteOwner);
        });
        MainHarness h(book, home);
        {
            DisplaySettings display = h.ctx->prefs.get();
            display.ParagraphsPerPage = 1;
            h.ctx->prefs.set(display);
        }
        // Optional because two of the rows do without it, and because it has to end at a chosen
        // point before the function returns.
        std::optional<AsOrdinaryUser> user;
        if (ordinaryUser) {
            user.emplace();
        }
        QVERIFY(h.start());
        h.composition->notePane().setAutoSaveDelay(kDelay);
        QCOMPARE(h.messages.shown.size(), size_t(1));
        const ShownMessage &told = h.messages.shown[0];
        QCOMPARE(told.icon, MsgIcon::Information);
        QCOMPARE(told.title, u"Orvane"_qs);
        // The two cases give different reasons. A folder without write permission also prevents
        // saving, though the file itself is writable, because a new file has to be made beside the
        // book.
        const QString why = what == u"file" ? u"The file is read-only."_qs
                                            : u"The folder it is in, " + QDir::toNativeSeparators(folder) +
                                                  u", is read-only, and saving needs to make a new file in it.";
        QCOMPARE(told.text, u"Notes cannot be saved in the book " + QDir::toNativeSeparators(book) + u".\r\n\r\n" +
                                why + u"\r\n\r\nYou can go on reading; the notes are shown but cannot be changed.");

        const MainWidgets w = ui(*h.form);
        QCOMPARE(w.txtNote->toPlainText(), u"Stored one"_qs);
        QVERIFY(w.txtNote->isReadOnly());
        QCOMPARE(w.cmdBar->text(), u"Notes cannot be saved: the book is read-only"_qs);
        QCOMPARE(w.cmdBar->accessibleName(), w.cmdBar->text());
        QVERIFY2(w.txtNote->toolTip().contains(why), qPrintable(w.txtNote->toolTip()));
        // Typing changes nothing; the pages turn; an empty note stays empty.
        w.txtNote->setFocus();
        QTest::keyClicks(w.txtNote, u"More"_qs);
        QCOMPARE(w.txtNote->toPlainText(), u"Stored one"_qs);
        QTest::mouseClick(w.datMain->nextButton(), Qt::LeftButton);
        QVERIFY(h.form->pageView().page().text().startsWith(u"Section 2 body."_qs));
        QCOMPARE(w.txtNote->toPlainText(), QString());
        QVERIFY(!w.txtNote->placeholderText().isEmpty());
        // Moves the mouse over the empty pane, types and then takes the focus away. None of these
        // may put text into the note or leave anything for the timer to save.
        QTest::mouseMove(w.txtNote->viewport(), QPoint(5, 5));
        QTest::mouseMove(w.txtNote->viewport(), QPoint(15, 8));
        w.txtNote->setFocus();
        QTest::keyClicks(w.txtNote, u"New"_qs);
        w.txtMain->setFocus();
        QCOMPARE(w.txtNote->toPlainText(), QString());
        waitPastTheDelay();
        QTest::mouseClick(w.datMain->previousButton(), Qt::LeftButton);
        QCOMPARE(w.txtNote->toPlainText(), u"Stored one"_qs);
        // Ended before the window closes, so the closing and the checks of the file run without
        // it.
        user.reset();
        h.form->close();
        QVERIFY(!h.form->isVisible());
        // Still the single message from the start: typing, turning pages, waiting and closing have
        // added none.
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(fileBytes(book), bytes);
        // Hidden files are listed too, so a temporary or journal file left beside the book would
        // show up.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"orv.mdb"_qs});
    }

    // A child builds the real main window on a book, types a note, waits past the delay and is
    // killed: the note is in the book.
    void survivesAKill()
    {
        // The reader has to run in a process of its own, because SIGKILL cannot be caught: no
        // closing code gets to run, and the note can be in the book only if it was written before.
        TempHome home;
        const QString book = home.path(u"orv.mdb"_qs);
        writeBook(book, simpleSections(3));
        QProcess child;
        // Errors of the child go to the test's own output, while its standard output stays
        // separate for the word the test waits for.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(ORV_NOTECRASH_HELPER), {book, u"Survives the kill"_qs});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // Output may arrive in pieces, so it is gathered until the word is complete. The limit of
        // 60 seconds leaves room for a slow start.
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAll()).contains("typed"), 60000);
        QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished());
        // Shows that the child was ended by the signal and had not already finished by itself,
        // which would have given it the chance to save on closing.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(noteInFile(book, 1).toString(), u"Survives the kill"_qs);
        sql::Database db(book, sql::Database::Mode::ReadOnly);
        // The note being readable does not show that the rest of the file is intact. SQLite
        // answers this check with a single row "ok" when it finds no damage.
        sql::Statement check(db, "PRAGMA integrity_check");
        QVERIFY(check.step());
        QCOMPARE(check.string(0), u"ok"_qs);
    }
};

QTEST_MAIN(TestNoteSaving)
#include "test_notesaving.moc"
