// SPDX-License-Identifier: GPL-3.0-or-later
// The note search dialog on a real book file: the text in any letter case, spaces and
// apostrophes, First/Next/Previous from the page on screen, under a query, the selection in the
// note pane, and the dialog staying open while the reader edits the note found.

#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/AppContext.h"
#include "core/MainActions.h"
#include "storage/DataCursor.h"
#include "search/FrmNoteSearch.h"
#include "search/FrmQuery.h"
#include "search/QueryFilter.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

using namespace orv;
using namespace orv::test;

namespace {

// The message that comes first when a find fails. kNoMoreNotes is the start of the second message,
// and the tests append the text as it was typed, so a failed search for "unity" must end in
// exactly "unity".
const QString kNoMoreText = u"No more text found with your attributes."_qs;
const QString kNoMoreNotes = u"No more notes contain the text: \n\n"_qs;

// Indexes into the dialog's cmdNoteSearch buttons. Close sits between the finds, so a loop over
// the three finds has to name them rather than count from 0 to 2.
enum { First = 0, Close = 1, Next = 2, Previous = 3 };

// Ten sections on pages 1 to 10; odd ones say "odd" in their body, even ones "even".
std::vector<Section> notedBook()
{
    // The entry at index i - 1 belongs to section i. The text "unity" stands in the notes of
    // sections 1, 3 and 8 in differing case, while sections 2, 4 and 9 carry a null, an empty and
    // a blank note. Section 8 has a CR LF inside. Several tests depend on these exact positions,
    // so a changed note moves their expected ids.
    const QVariant notes[10] = {
        u"Remember Unity here"_qs,
        QVariant(),
        u"unity and community"_qs,
        u""_qs,
        u"the reader's place"_qs,
        u"two  spaces"_qs,
        u"one space only"_qs,
        u"First line\r\nsee Unity again"_qs,
        u" "_qs,
        u"last"_qs,
    };
    std::vector<Section> sections;
    for (int i = 1; i <= 10; ++i) {
        // For i = 3 this gives ID 3 on page 3, the body "Section 3 body, odd.", the heading "H3"
        // and the note notes[2].
        sections.push_back(
            {i, i, u"Section %1 body, %2."_qs.arg(i).arg(i % 2 ? u"odd" : u"even"), u"H%1"_qs.arg(i), notes[i - 1]});
    }
    return sections;
}

// Reads the ID under the main window's cursor. As the book numbers its sections from 1, the value
// names the section a find stopped on.
qint64 currentId(const MainHarness &h)
{
    return h.form->cursor().field(u"ID").toLongLong();
}

// Returns null when the main window does not become active in time or no dialog appears, so
// callers check the result first. It looks for a child of the main window, which means that a
// dialog already open is returned as well.
FrmNoteSearch *openNoteSearch(MainHarness &h)
{
    // The menu key works in the main window, as the reader has it in front.
    h.form->activateWindow();
    // Key events sent before the window is active could miss the menu shortcut.
    if (!QTest::qWaitFor([&h] { return QApplication::activeWindow() == h.form; })) {
        return nullptr;
    }
    QTest::keyClick(h.form, Qt::Key_Y, Qt::ControlModifier);
    return h.form->findChild<FrmNoteSearch *>();
}

void click(FrmNoteSearch *dialog, int index)
{
    QTest::mouseClick(control<QPushButton>(dialog, "cmdNoteSearch", index), Qt::LeftButton);
}

// What is selected in the main window's note pane. It is empty when nothing is selected, which is
// how a find that marks nothing shows up.
QString selectedInNote(const MainHarness &h)
{
    return ui(*h.form).txtNote->textCursor().selectedText();
}

// A hidden note pane is moved out of sight to the left.
bool noteShown(const MainHarness &h)
{
    return ui(*h.form).txtNote->geometry().left() >= 0;
}

} // namespace

// Each test builds its own book and main window, so no cursor position, query or edit carries
// over. Qt Test runs a slot once per row of the slot that has the same name with _data added.
class TestNoteSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opening();
    void closing_data();
    void closing();
    void findFirst_data();
    void findFirst();
    void nextAndPrevious();
    void underQuery();
    void emptyText();
    void patternRefused();
    void editTheNoteFound();
};

// Starts with the note pane hidden, since opening the dialog has to bring it back, in the
// settings, on screen and in the menu mark alike.
void TestNoteSearch::opening()
{
    OpenedBook opened(notedBook());
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    DisplaySettings hidden = h.ctx->prefs.get();
    hidden.ViewNote = false;
    h.ctx->prefs.set(hidden);
    QVERIFY(!noteShown(h));

    // A QPointer turns null when the dialog is deleted, so the checks below never touch a dead
    // object.
    QPointer<FrmNoteSearch> dialog = openNoteSearch(h);

    QVERIFY(dialog);
    QVERIFY(h.ctx->prefs.get().ViewNote);
    QVERIFY(noteShown(h));
    QVERIFY(h.form->actions().noteWindow->isChecked());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), u"Search Notes"_qs);
    QCOMPARE(control<QLineEdit>(dialog, "txtNoteSearch")->text(), QString());
    QCOMPARE(control<QLabel>(dialog, "lblNoteSearch")->text(), u"Find what:"_qs);
    QCOMPARE(control<QLineEdit>(dialog, "txtNoteSearch")->accessibleName(), u"Find what"_qs);
    // In the order of the button indexes: First, Close, Next, Previous.
    const QStringList names = {u"Find First"_qs, u"Close"_qs, u"Find Next"_qs, u"Find Previous"_qs};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(control<QPushButton>(dialog, "cmdNoteSearch", i)->accessibleName(), names[i]);
    }
    // This is what lets Enter in the text field start Find First, which findFirst() relies on.
    QVERIFY(control<QPushButton>(dialog, "cmdNoteSearch", First)->isDefault());
    // Every caption shows whole in the platform font, and nothing overlaps or sticks out.
    QList<QWidget *> placed = {control<QLabel>(dialog, "lblNoteSearch"), control<QLineEdit>(dialog, "txtNoteSearch")};
    for (QPushButton *b : controls<QPushButton, 4>(dialog, "cmdNoteSearch")) {
        placed << b;
    }
    for (QWidget *w : placed) {
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            QVERIFY2(captionFits(b), qPrintable(w->objectName()));
        } else if (w == control<QLabel>(dialog, "lblNoteSearch")) {
            // The label has no button frame to allow for, so its own size hint is the measure.
            QVERIFY(w->width() >= w->sizeHint().width());
        }
        QVERIFY2(dialog->rect().contains(w->geometry()), qPrintable(w->objectName()));
        for (QWidget *other : placed) {
            // The inner loop meets each widget itself too, and a widget always intersects itself,
            // hence the first half of the condition.
            QVERIFY2(w == other || !w->geometry().intersects(other->geometry()),
                     qPrintable(w->objectName() + u" / " + other->objectName()));
        }
    }
    // Fixed border, no close box, no minimise or maximise, owned by the main window.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!(dialog->windowFlags() &
              (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(h.form));
    QVERIFY(!dialog->isModal());
    // The top right corner of the screen.
    const QRect screen = dialog->screen()->geometry();
    // Measured with the window frame and against the full screen, not the area left free by
    // panels.
    QCOMPARE(dialog->frameGeometry().top(), screen.top());
    QCOMPARE(dialog->frameGeometry().right(), screen.right());
    // Focus arrives with the activation of the window, which may take a few turns of the event
    // loop.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(control<QLineEdit>(dialog, "txtNoteSearch")));

    // A second Ctrl+Y keeps the one dialog and its text; opening the pane again changes nothing.
    QTest::keyClicks(control<QLineEdit>(dialog, "txtNoteSearch"), u"unity"_qs);
    // Moved off its opening place, so that a second Ctrl+Y that placed the dialog anew would show
    // in the position.
    dialog->move(100, 200);
    QVERIFY(openNoteSearch(h) == dialog);
    QCOMPARE(dialog->pos(), QPoint(100, 200));
    // findChild returns a single match even if there are several, so the count is what rules out a
    // second dialog.
    QCOMPARE(h.form->findChildren<FrmNoteSearch *>().size(), 1);
    QCOMPARE(control<QLineEdit>(dialog, "txtNoteSearch")->text(), u"unity"_qs);
    QCOMPARE(h.messages.texts(), QStringList());
}

void TestNoteSearch::closing_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("Close") << false;
    QTest::newRow("Esc") << true;
}

// Both ways out must delete the dialog and leave the cursor on section 1, although a text was
// already typed.
void TestNoteSearch::closing()
{
    QFETCH(bool, esc);
    OpenedBook opened(notedBook());
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    QPointer<FrmNoteSearch> dialog = openNoteSearch(h);
    QVERIFY(dialog);
    QTest::keyClicks(control<QLineEdit>(dialog, "txtNoteSearch"), u"unity"_qs);
    if (esc) {
        QTest::keyClick(control<QLineEdit>(dialog, "txtNoteSearch"), Qt::Key_Escape);
    } else {
        click(dialog, Close);
    }
    // Waits for the deletion itself, which may come only after the click or key has been handled.
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(currentId(h), 1);
    // Each opening starts empty.
    dialog = openNoteSearch(h);
    QVERIFY(dialog);
    QCOMPARE(control<QLineEdit>(dialog, "txtNoteSearch")->text(), QString());
}

// The columns are the text typed, the section it must stop on and the characters then selected in
// the note pane.
void TestNoteSearch::findFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("selected");

    QTest::newRow("exact case") << u"Unity"_qs << qint64(1) << u"Unity"_qs;
    // The match ignores case, but the place of the selection is found by exact case. Without an
    // exact hit the selection starts at 0 and is as long as the text: "UNITY" has 5 characters, so
    // "Remem" out of "Remember Unity here".
    QTest::newRow("other case selects from 0") << u"UNITY"_qs << qint64(1) << u"Remem"_qs;
    QTest::newRow("a word inside a word") << u"community"_qs << qint64(3) << u"community"_qs;
    // Notes 1 to 5 have no two spaces in a row, so stopping on 6 shows that the typed spaces are
    // neither trimmed nor merged.
    QTest::newRow("spaces as spaces") << u"  "_qs << qint64(6) << u"  "_qs;
    QTest::newRow("one space") << u" "_qs << qint64(1) << u" "_qs;
    QTest::newRow("apostrophe") << u"reader's"_qs << qint64(5) << u"reader's"_qs;
    QTest::newRow("apostrophe first") << u"'s pl"_qs << qint64(5) << u"'s pl"_qs;
    // The stored note has CR LF where the pane counts one character. "see Unity" starts at 12 in
    // the stored text but at 11 in the pane; using 12 would select "ee Unity " instead.
    QTest::newRow("second line") << u"see Unity"_qs << qint64(8) << u"see Unity"_qs;
    // Nine characters typed and no exact hit, so the first nine of the note are selected.
    QTest::newRow("second line, other case") << u"SEE UNITY"_qs << qint64(8) << u"First lin"_qs;
    // The asterisks act as wildcards. Six characters were typed but the note has four, so the
    // selection stops at the end of the note.
    QTest::newRow("pattern longer than the note") << u"*last*"_qs << qint64(10) << u"last"_qs;
}

void TestNoteSearch::findFirst()
{
    QFETCH(QString, text);
    QFETCH(qint64, id);
    QFETCH(QString, selected);

    OpenedBook opened(notedBook());
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    // Find First starts from the first row, wherever the page on screen is.
    QVERIFY(h.form->cursor().findFirst(u"ID = 9"_qs));
    QPointer<FrmNoteSearch> dialog = openNoteSearch(h);
    QVERIFY(dialog);
    // The dialog must be active before Return is sent, as that key is meant for its default
    // button.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    QTest::keyClicks(control<QLineEdit>(dialog, "txtNoteSearch"), text);
    QTest::keyClick(control<QLineEdit>(dialog, "txtNoteSearch"), Qt::Key_Return);

    QCOMPARE(h.messages.texts(), QStringList());
    QCOMPARE(currentId(h), id);
    // The page is rebuilt to begin with the section found, so its text has to agree with the
    // cursor.
    QVERIFY(ui(*h.form).txtMain->toPlainText().startsWith(u"Section %1 body"_qs.arg(id)));
    // The focus goes over to the note pane in the main window while the dialog stays on screen.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui(*h.form).txtNote));
    QCOMPARE(selectedInNote(h), selected);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(control<QLineEdit>(dialog, "txtNoteSearch")->text(), text);
}

void TestNoteSearch::nextAndPrevious()
{
    OpenedBook opened(notedBook());
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    QPointer<FrmNoteSearch> dialog = openNoteSearch(h);
    QVERIFY(dialog);
    QTest::keyClicks(control<QLineEdit>(dialog, "txtNoteSearch"), u"unity"_qs);

    // From the first page, whose first section's note matches: Next goes on after it.
    const struct {
        int button;
        qint64 id;
        bool noMore;
    } steps[] = {
        {Next, 3, false},     {Next, 8, false},    {Next, 8, true},   {Previous, 3, false},
        {Previous, 1, false}, {Previous, 1, true}, {First, 1, false}, {Next, 3, false},
    };
    int step = 0;
    for (const auto &s : steps) {
        ++step;
        // Each step is judged by its own messages alone.
        h.messages.clear();
        const QString pageBefore = ui(*h.form).txtMain->toPlainText();
        click(dialog, s.button);
        QVERIFY2(dialog && dialog->isVisible(), qPrintable(QString::number(step)));
        QVERIFY2(currentId(h) == s.id, qPrintable(u"step %1: at %2"_qs.arg(step).arg(currentId(h))));
        if (s.noMore) {
            // The page view's word for a failed find, then the search's own, the cursor back.
            QCOMPARE(h.messages.texts(), (QStringList{kNoMoreText, kNoMoreNotes + u"unity"}));
            QCOMPARE(h.messages.shown[1].icon, MsgIcon::Information);
            QCOMPARE(h.messages.shown[1].title, u"Orvane"_qs);
            QCOMPARE(ui(*h.form).txtMain->toPlainText(), pageBefore);
        } else {
            QCOMPARE(h.messages.texts(), QStringList());
            // Which characters are selected depends on the case in the note, for example "Remem"
            // in section 1 and "unity" in section 3, so it is enough here that something is.
            QVERIFY(!selectedInNote(h).isEmpty());
        }
    }
}

// The query "odd" leaves sections 1, 3, 5, 7 and 9, and the search has to stay within them.
void TestNoteSearch::underQuery()
{
    OpenedBook opened(notedBook());
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    applyQuery(h, u"odd"_qs);
    QTRY_VERIFY(!topLevel<FrmQuery>(u"frmQuery"_qs));
    QCOMPARE(h.form->cursor().recordCount(), 5);
    QPointer<FrmNoteSearch> dialog = openNoteSearch(h);
    QVERIFY(dialog);
    QTest::keyClicks(control<QLineEdit>(dialog, "txtNoteSearch"), u"unity"_qs);
    // Drops whatever applying the query may have shown, so that only the search's messages are
    // compared.
    h.messages.clear();

    click(dialog, Next);
    QCOMPARE(currentId(h), 3);
    // Section 8's note holds the text too, but the query leaves it out.
    click(dialog, Next);
    QCOMPARE(h.messages.texts(), (QStringList{kNoMoreText, kNoMoreNotes + u"unity"}));
    QCOMPARE(currentId(h), 3);
    h.messages.clear();
    control<QLineEdit>(dialog, "txtNoteSearch")->clear();
    // "last" stands only in the note of section 10, an even one, so even Find First fails and must
    // put the cursor back on 3.
    QTest::keyClicks(control<QLineEdit>(dialog, "txtNoteSearch"), u"last"_qs);
    click(dialog, First);
    QCOMPARE(h.messages.texts(), (QStringList{kNoMoreText, kNoMoreNotes + u"last"}));
    QCOMPARE(currentId(h), 3);
    // A failed search must neither lift the query nor change its five records.
    QVERIFY(h.ctx->state.gQueryActive);
    QCOMPARE(h.form->cursor().recordCount(), 5);
    QVERIFY(dialog->isVisible());
}

void TestNoteSearch::emptyText()
{
    OpenedBook opened(notedBook());
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    QPointer<FrmNoteSearch> dialog = openNoteSearch(h);
    QVERIFY(dialog);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    // Close is left out, as it needs no text.
    for (int button : {First, Next, Previous}) {
        h.messages.clear();
        click(dialog, button);
        QCOMPARE(h.messages.texts(), QStringList{u"Please enter text to search for."_qs});
        QCOMPARE(h.messages.shown[0].icon, MsgIcon::Information);
        QVERIFY(dialog && dialog->isVisible());
        // Asks the dialog for its own focus widget, which does not depend on the dialog being the
        // active window.
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(control<QLineEdit>(dialog, "txtNoteSearch")));
        QCOMPARE(currentId(h), 1);
    }
}

// An opening bracket without its closing one is a pattern the search cannot use. It is reported
// with another icon than a search without a hit, and the dialog then closes.
void TestNoteSearch::patternRefused()
{
    OpenedBook opened(notedBook());
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    // Starts away from section 1, so that a refused Find First that still moved the cursor would
    // be noticed.
    QVERIFY(h.form->cursor().findFirst(u"ID = 4"_qs));
    QPointer<FrmNoteSearch> dialog = openNoteSearch(h);
    QVERIFY(dialog);
    QTest::keyClicks(control<QLineEdit>(dialog, "txtNoteSearch"), u"[unity"_qs);
    click(dialog, First);
    // Told why, rather than the dialog vanishing without a word.
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(h.messages.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(h.messages.shown[0].title, u"Orvane"_qs);
    QVERIFY(!h.messages.shown[0].text.isEmpty());
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(currentId(h), 4);
}

// Typed as "Unity", the text matches section 3 in another case and section 8 exactly, so in
// section 8 the word itself is selected and can be typed over.
void TestNoteSearch::editTheNoteFound()
{
    OpenedBook opened(notedBook());
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    QPointer<FrmNoteSearch> dialog = openNoteSearch(h);
    QVERIFY(dialog);
    QTest::keyClicks(control<QLineEdit>(dialog, "txtNoteSearch"), u"Unity"_qs);
    click(dialog, Next);
    QCOMPARE(currentId(h), 3);
    click(dialog, Next);
    QCOMPARE(currentId(h), 8);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui(*h.form).txtNote));
    // The found text is selected in the pane: typing replaces it.
    QTest::keyClicks(ui(*h.form).txtNote, u"the Union"_qs);
    QVERIFY(dialog->isVisible());

    // The next find saves the edit before the cursor moves on.
    click(dialog, Previous);
    QCOMPARE(currentId(h), 3);
    // Read from the book file, not from the pane. "Unity" became "the Union", and the line break
    // is still CR LF after its trip through the editor.
    QCOMPARE(noteInFile(opened.book, 8).toString(), u"First line\r\nsee the Union again"_qs);
    QVERIFY(dialog->isVisible());
    click(dialog, Next);
    // Section 8 no longer holds the text once the edit is saved, so Next from 3 finds nothing. The
    // messages were not cleared in this test, so the exact list also shows that the earlier finds
    // were silent.
    QCOMPARE(h.messages.texts(), (QStringList{kNoMoreText, kNoMoreNotes + u"Unity"}));
    QCOMPARE(currentId(h), 3);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestNoteSearch)
#include "test_notesearch.moc"
