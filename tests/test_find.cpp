// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"
#include "core/PageView.h"
#include "storage/DataCursor.h"
#include "search/FindArea.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <cstdlib>
#include <map>

using namespace orv;
using namespace orv::test;

namespace {

// A search that finds nothing shows kNoMoreText first and kNoMoreFound second. The tests compare
// the whole message list, so wording, order and number all matter.
const QString kNoMoreFound = u"There were no more paragraphs found containing your search text."_qs;
const QString kNoMoreText = u"No more text found with your attributes."_qs;
const QString kEnterText = u"Please enter some text to first look for."_qs;

// The values index cmdFind on the form, and accessibleNames() pins the same order. Being unscoped,
// they convert to the int that Step and the data columns hold.
enum Button { Next = 0, Previous = 1, First = 2, Last = 3 };

// One press of a find button and where it leaves the page.
struct Step {
    int button;
    qint64 id;
    // Zero-based offset into the page text, which may run over several sections, not only the
    // found one.
    int selStart;
    // Counts the two spaces added around a whole word, so "cat" gives 5. Zero means a bare caret,
    // and steps() then skips comparing the selected text.
    int selLength;
    // False demands at least one reposition signal, even for a press that ends on the record it
    // began on.
    bool inPage;      // the cursor did not move at all
    bool reportsNone; // "no more paragraphs" was shown
};

// Body i gets ID i + 1, so an expected ID in the tests is the body's place in the list counted
// from one.
std::vector<Section> sectionsOf(const QStringList &bodies)
{
    std::vector<Section> sections;
    for (int i = 0; i < bodies.size(); ++i) {
        sections.push_back({i + 1, i + 1, bodies[i], u"H%1"_qs.arg(i + 1)});
    }
    return sections;
}

// Reads the form's own cursor, the one whose reposition signal the tests spy on, so it tells where
// a search really left the reader.
qint64 currentId(const MainHarness &h)
{
    return h.form->cursor().field(u"ID").toLongLong();
}

// A main window on a book of these bodies, IDs and pages 1.., the first page on screen.
struct FindHarness {
    // The book is opened here, but a failure only shows in opened.started. Each test therefore
    // checks start() before it touches the form.
    FindHarness(const QStringList &bodies, int perPage) : opened(sectionsOf(bodies), Opening().withPerPage(perPage)) {}
    bool start() const { return opened.started; }
    // Sends real key events instead of setting the text, so whatever the form does on a key press
    // happens here too. Spaces for a whole word are not expected yet; the box shows them after a
    // press.
    void type(const QString &text, bool wholeWord)
    {
        ui(*h->form).optFind[wholeWord ? 0 : 1]->click();
        ui(*h->form).txtFind->clear();
        QTest::keyClicks(ui(*h->form).txtFind, text);
    }
    void press(int button) { QTest::mouseClick(ui(*h->form).cmdFind[size_t(button)], Qt::LeftButton); }
    PageView &view() const { return h->form->pageView(); }

    OpenedBook opened;
    // Points into this object's own opened member, so a copied FindHarness would still refer to
    // the harness of the one it was copied from.
    MainHarness *h = &opened.h;
};

} // namespace

// Lets QVariant carry a Step, and with it the QList<Step> column of steps_data(). The macro
// specializes a Qt template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(Step)

class TestFind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs slots by name: a slot ending in _data fills a table, and its partner runs once
    // for each row. Renaming one without the other breaks the pair.
    void wholeWord_data();
    void wholeWord();
    void wholeWordSpacesComeOffForAnyPart();
    void steps_data();
    void steps();
    void enterRunsNextAndCollapses();
    void everyKeyCollapsesTheSelection();
    void emptyText_data();
    void emptyText();
    void refusedPattern_data();
    void refusedPattern();
    void accessibleNames();
    void foundTextInThePageColoursInverted_data();
    void foundTextInThePageColoursInverted();
};

void TestFind::wholeWord_data()
{
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("selStart");

    // In "a community spirit" the letters "unity" begin at offset 6, after "a " and "comm".
    QTest::newRow("any part inside a word") << false << u"unity"_qs << u"a community spirit"_qs << true << 6;
    QTest::newRow("whole word inside a word") << true << u"unity"_qs << u"a community spirit"_qs << false << 0;
    // A whole word is looked for with a space on both sides, so a word at the very start or end of
    // a body, or next to punctuation, is expected not to match.
    QTest::newRow("whole word first in the body") << true << u"unity"_qs << u"unity begins it"_qs << false << 0;
    QTest::newRow("whole word last in the body") << true << u"unity"_qs << u"it ends in unity"_qs << false << 0;
    QTest::newRow("whole word before a comma") << true << u"unity"_qs << u"in unity, then"_qs << false << 0;
    QTest::newRow("whole word before a full stop") << true << u"unity"_qs << u"in unity. Then"_qs << false << 0;
    // The match starts at the space before the word: " unity " lies at offset 3 and is 7
    // characters long.
    QTest::newRow("whole word between spaces") << true << u"unity"_qs << u"the unity of all"_qs << true << 3;
    QTest::newRow("whole word ignores case") << true << u"UNITY"_qs << u"the Unity of all"_qs << true << 3;
}

void TestFind::wholeWord()
{
    QFETCH(bool, wholeWord);
    QFETCH(QString, text);
    QFETCH(QString, body);
    QFETCH(bool, found);
    QFETCH(int, selStart);
    // The tested body is section 2, between two that cannot match. A hit must therefore move off
    // the opening section, and a miss must stay on it.
    FindHarness f({u"Opening words here."_qs, body, u"Closing words."_qs}, 1);
    QVERIFY(f.start());
    f.type(text, wholeWord);
    f.press(First);

    // The press rewrites the search box itself, so the box is compared with the spaced form and
    // the selection length is taken from it.
    const QString looked = wholeWord ? QString(u' ' + text + u' ') : text;
    QCOMPARE(ui(*f.h->form).txtFind->text(), looked);
    if (found) {
        QVERIFY(f.h->messages.shown.empty());
        QCOMPARE(currentId(*f.h), 2);
        QCOMPARE(f.view().selectionStart(), selStart);
        QCOMPARE(f.view().selectionLength(), int(looked.size()));
        QVERIFY(ui(*f.h->form).txtMain->hasFocus());
    } else {
        QCOMPARE(f.h->messages.texts(), QStringList({kNoMoreText, kNoMoreFound}));
        QCOMPARE(f.h->messages.shown.back().icon, MsgIcon::Information);
        QCOMPARE(f.h->messages.shown.back().title, u"Orvane"_qs);
        QCOMPARE(currentId(*f.h), 1);
        QVERIFY(f.view().page().text().startsWith(u"Opening words here."_qs));
    }
}

void TestFind::wholeWordSpacesComeOffForAnyPart()
{
    FindHarness f({u"Opening words."_qs, u"a community spirit"_qs, u"the unity of all"_qs}, 1);
    QVERIFY(f.start());
    // Uneven spaces typed by hand must come down to exactly one on each side, so "  unity "
    // becomes " unity ".
    f.type(u"  unity "_qs, true);
    f.press(First);
    QCOMPARE(ui(*f.h->form).txtFind->text(), u" unity "_qs);
    QCOMPARE(currentId(*f.h), 3);

    // The box still holds " unity " when the option changes. Unless those spaces came off, the
    // search would go to section 3 again instead of finding "community" in section 2.
    ui(*f.h->form).optFind[1]->click();
    f.press(First);
    QCOMPARE(ui(*f.h->form).txtFind->text(), u"unity"_qs);
    QCOMPARE(currentId(*f.h), 2);
    QCOMPARE(f.view().selectionStart(), 6);
    QCOMPARE(f.view().selectionLength(), 5);
    QVERIFY(f.h->messages.shown.empty());
}

// Offsets count the "\r\n\r\n" between sections. In the shared-space row the page starts at
// section 2, whose 15 characters and 4 line-end characters put section 3 at 19 and its " cat " at
// 20. The hits at 3 and 7 overlap by one space: looking on from the end of the first, offset 8,
// would miss the second. The following Next then finds section 3 again as a record, at offset 1 of
// its own page.
void TestFind::steps_data()
{
    QTest::addColumn<QStringList>("bodies");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Step>>("steps");

    // Page of sections 1 and 2: "ab q cd q\r\n\r\nef gh\r\n\r\n".
    QTest::newRow("one character: hit by hit, then the next section")
        << QStringList{u"ab q cd q"_qs, u"ef gh"_qs, u"ij kl"_qs, u"mn q op"_qs} << 2 << false << u"q"_qs
        << QList<Step>{{First, 1, 3, 1, false, false},
                       {Next, 1, 8, 1, true, false},
                       {Next, 4, 3, 1, false, false},
                       {Next, 4, 0, 0, false, true}};
    // Two whole-word hits share the space between them; the page runs on into section 3.
    QTest::newRow("whole words sharing a space")
        << QStringList{u"intro text"_qs, u"the cat cat sat"_qs, u"a cat here"_qs} << 3 << true << u"cat"_qs
        << QList<Step>{{First, 2, 3, 5, false, false},
                       {Next, 2, 7, 5, true, false},
                       {Next, 2, 20, 5, true, false},
                       {Next, 3, 1, 5, false, false},
                       {Next, 3, 1, 5, false, true}};
    // A hit at offset 0 is told by the record alone: the cursor lands on section 1 and then 3,
    // while the expected selection stays empty at 0.
    QTest::newRow("only at the first character of the page")
        << QStringList{u"zeta one"_qs, u"alpha"_qs, u"zeta two"_qs, u"beta"_qs} << 2 << false << u"zeta"_qs
        << QList<Step>{{First, 1, 0, 0, false, false}, {Next, 3, 0, 0, false, false}, {Next, 3, 0, 0, false, true}};
    // Page of section 3 alone holds a second "word", which Previous passes by.
    QTest::newRow("previous, first and last never look in the page")
        << QStringList{u"x1 word"_qs, u"x2 word"_qs, u"x3 word word"_qs, u"x4 word"_qs} << 4 << false << u"word"_qs
        << QList<Step>{{Last, 4, 3, 4, false, false},     {Previous, 3, 3, 4, false, false},
                       {Previous, 2, 3, 4, false, false}, {First, 1, 3, 4, false, false},
                       {Next, 1, 14, 4, true, false},     {Previous, 1, 3, 4, false, true}};
    // The apostrophe must count as an ordinary character of the search text. The hit starts at
    // offset 4 and is 8 long.
    QTest::newRow("apostrophe") << QStringList{u"plain start"_qs, u"the reader's own book"_qs} << 1 << false
                                << u"reader's"_qs << QList<Step>{{Next, 2, 4, 8, false, false}};
    // Section 1 begins with "it's" and has no space before it, so First passes it by and selects "
    // it's " at offset 3 of section 2.
    QTest::newRow("apostrophe, whole word") << QStringList{u"it's not here"_qs, u"and it's here"_qs} << 1 << true
                                            << u"it's"_qs << QList<Step>{{First, 2, 3, 6, false, false}};
}

// The steps of a row share one window, and each starts from the record and selection the last one
// left. Their order is part of the test.
void TestFind::steps()
{
    QFETCH(QStringList, bodies);
    QFETCH(int, perPage);
    QFETCH(bool, wholeWord);
    QFETCH(QString, text);
    QFETCH(QList<Step>, steps);
    FindHarness f(bodies, perPage);
    QVERIFY(f.start());
    f.type(text, wholeWord);
    const QString looked = wholeWord ? QString(u' ' + text + u' ') : text;

    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        // All steps run inside one row, so a failure needs the step number to be traceable.
        const QByteArray where = "step " + QByteArray::number(i);
        // Messages are cleared and the spy is made anew for each step, so both hold only what this
        // press caused.
        f.h->messages.clear();
        const QString pageBefore = f.view().page().text();
        QSignalSpy moves(&f.h->form->cursor(), &DataCursor::reposition);
        f.press(step.button);
        QVERIFY2(ui(*f.h->form).txtFind->text() == looked, where.constData());
        QVERIFY2(currentId(*f.h) == step.id, where.constData());
        QVERIFY2(f.view().selectionStart() == step.selStart, where.constData());
        QVERIFY2(f.view().selectionLength() == step.selLength, where.constData());
        if (step.selLength > 0) {
            // The search ignores case, so the selected text may differ from the typed text in case
            // alone.
            QVERIFY2(f.view().page().text().mid(step.selStart, step.selLength).compare(looked, Qt::CaseInsensitive) ==
                         0,
                     where.constData());
        }
        if (step.inPage) {
            QVERIFY2(moves.isEmpty(), where.constData());
            QVERIFY2(f.view().page().text() == pageBefore, where.constData());
        } else {
            // A fruitless search also signals a reposition, yet it must end on the same record
            // with the page text unchanged.
            QVERIFY2(!moves.isEmpty(), where.constData());
        }
        const QStringList expected = step.reportsNone ? QStringList{kNoMoreText, kNoMoreFound} : QStringList{};
        QVERIFY2(f.h->messages.texts() == expected, where.constData());
        if (step.reportsNone) {
            QVERIFY2(f.view().page().text() == pageBefore, where.constData());
        }
    }
}

void TestFind::enterRunsNextAndCollapses()
{
    FindHarness f({u"nothing here"_qs, u"one word then word again"_qs, u"a word more"_qs}, 1);
    QVERIFY(f.start());
    f.type(u"word"_qs, false);
    QTest::keyClick(ui(*f.h->form).txtFind, Qt::Key_Return);
    // One Next: to section 2, its hit selected and then collapsed to a caret at the hit's start.
    QCOMPARE(currentId(*f.h), 2);
    // The caret goes to the start of the hit, 4, not its end at 8.
    QCOMPARE(f.view().selectionStart(), 4);
    QCOMPARE(f.view().selectionLength(), 0);
    QVERIFY(f.h->messages.shown.empty());

    // Made after Return, so the move to section 2 is not counted. From the caret at 4, Next must
    // go on to the second "word" at 14 without finding the first again and without moving the
    // cursor.
    QSignalSpy moves(&f.h->form->cursor(), &DataCursor::reposition);
    f.press(Next);
    QCOMPARE(f.view().selectionStart(), 14);
    QCOMPARE(f.view().selectionLength(), 4);
    QCOMPARE(moves.count(), 0);
}

void TestFind::everyKeyCollapsesTheSelection()
{
    FindHarness f({u"nothing here"_qs, u"one word then word again"_qs}, 1);
    QVERIFY(f.start());
    f.type(u"word"_qs, false);
    f.press(Next);
    QCOMPARE(f.view().selectionLength(), 4);
    QCOMPARE(f.view().selectionStart(), 4);
    // The key only edits the box. No search runs, so the record stays and the selection shrinks to
    // a caret at its start.
    QTest::keyClick(ui(*f.h->form).txtFind, Qt::Key_S);
    QCOMPARE(ui(*f.h->form).txtFind->text(), u"words"_qs);
    QCOMPARE(f.view().selectionStart(), 4);
    QCOMPARE(f.view().selectionLength(), 0);
    QCOMPARE(currentId(*f.h), 2);
}

void TestFind::emptyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<int>("button");
    QTest::newRow("empty, any part, Next") << QString() << false << int(Next);
    // Spaces alone count as no text, with either option.
    QTest::newRow("spaces, any part, Last") << u"   "_qs << false << int(Last);
    QTest::newRow("empty, whole word, First") << QString() << true << int(First);
    QTest::newRow("spaces, whole word, Next") << u"    "_qs << true << int(Next);
}

void TestFind::emptyText()
{
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    QFETCH(int, button);
    FindHarness f({u"one"_qs, u"two"_qs, u"three"_qs}, 1);
    QVERIFY(f.start());
    // Starting from the middle record makes a stray move in either direction visible. It comes
    // before the spy so that its own signal is not counted.
    f.h->form->cursor().moveNext();
    f.type(text, wholeWord);
    QSignalSpy moves(&f.h->form->cursor(), &DataCursor::reposition);
    f.press(button);
    QCOMPARE(f.h->messages.texts(), QStringList{kEnterText});
    QCOMPARE(f.h->messages.shown.front().icon, MsgIcon::Information);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(currentId(*f.h), 2);
}

// Square brackets are pattern syntax in the search text, so an unclosed set or a backwards range
// is refused with a message rather than looked for.
void TestFind::refusedPattern_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeWord");
    QTest::newRow("Next, unbalanced bracket") << int(Next) << u"[abc"_qs << false;
    QTest::newRow("Previous, unbalanced bracket") << int(Previous) << u"a[b"_qs << false;
    QTest::newRow("First, range backwards") << int(First) << u"[z-a]x"_qs << false;
    QTest::newRow("Last, unbalanced bracket") << int(Last) << u"it's [here"_qs << false;
    QTest::newRow("Next, open range") << int(Next) << u"[a-"_qs << false;
    QTest::newRow("Next, open range, whole word") << int(Next) << u"[a-"_qs << true;
    QTest::newRow("First, open set, whole word") << int(First) << u"x[!"_qs << true;
}

void TestFind::refusedPattern()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    QFETCH(bool, wholeWord);
    // Several bodies hold the typed text letter for letter, such as "[abc" and "a[b". A search
    // that took the bracket literally could find them and would fail the test.
    FindHarness f({u"one [abc"_qs, u"two a[b"_qs, u"three"_qs, u"four it's [here"_qs}, 1);
    QVERIFY(f.start());
    f.h->form->cursor().moveNext();
    const QString page = f.view().page().text();
    f.type(text, wholeWord);
    QSignalSpy moves(&f.h->form->cursor(), &DataCursor::reposition);
    f.press(button);
    // One message only: a refused pattern must not also be reported as text that was not found.
    QCOMPARE(f.h->messages.shown.size(), size_t(1));
    const ShownMessage &m = f.h->messages.shown.front();
    QCOMPARE(m.icon, MsgIcon::Exclamation);
    QCOMPARE(m.title, u"Orvane"_qs);
    QVERIFY2(m.text.contains(u"search pattern"), qPrintable(m.text));
    // What the reader typed is quoted, not the pattern the program wrapped around it.
    QVERIFY2(m.text.contains(u'"' + text + u'"'), qPrintable(m.text));
    // An asterisk would show that the wrapped pattern had leaked into the message. The quoted text
    // also lacks the whole-word spaces, although the box does receive them.
    QVERIFY2(!m.text.contains(u'*'), qPrintable(m.text));
    QCOMPARE(moves.count(), 0);
    QCOMPARE(currentId(*f.h), 2);
    QCOMPARE(f.view().page().text(), page);
    QCOMPARE(ui(*f.h->form).txtFind->text(), wholeWord ? u' ' + text + u' ' : text);
}

void TestFind::accessibleNames()
{
    FindHarness f({u"one"_qs}, 1);
    QVERIFY(f.start());
    QCOMPARE(ui(*f.h->form).txtFind->accessibleName(), u"Text to look for"_qs);
    const QStringList names = {u"Next"_qs, u"Previous"_qs, u"First"_qs, u"Last"_qs};
    for (int i = 0; i < 4; ++i) {
        // Ties each accessible name to its index in cmdFind, and so to the Button values used by
        // the other tests.
        QCOMPARE(ui(*f.h->form).cmdFind[size_t(i)]->accessibleName(), names[i]);
    }
    QCOMPARE(ui(*f.h->form).optFind[0]->accessibleName(), u"Whole Word"_qs);
    // Any part is the option in force when the window opens.
    QVERIFY(ui(*f.h->form).optFind[1]->isChecked());
}

// The stored numbers unpack from the low byte as red, green, blue. 128 gives (128, 0, 0), and
// 13434879 is 0xCCFFFF, which gives (255, 255, 204). Empty settings leave the starting colours.
void TestFind::foundTextInThePageColoursInverted_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::newRow("white on blue, as at first") << QString() << QColor(Qt::white) << QColor(0, 0, 255);
    // Colours are kept red in the low byte.
    QTest::newRow("the reader's dark red on pale yellow")
        << u"ForeColor=128\nBackColor=13434879\n"_qs << QColor(128, 0, 0) << QColor(255, 255, 204);
}

void TestFind::foundTextInThePageColoursInverted()
{
    QFETCH(QString, settings);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    OpenedBook b(sectionsOf({u"Some hay, a needle, more hay."_qs}), Opening().withSettings(settings));
    QVERIFY(b.started);
    QPlainTextEdit *page = ui(*b.h.form).txtMain;
    QLineEdit *find = ui(*b.h.form).txtFind;
    QTest::keyClicks(find, u"needle"_qs);
    QTest::mouseClick(ui(*b.h.form).cmdFind[Next], Qt::LeftButton);
    // The selection keeps its place and length.
    PageView &view = b.h.form->pageView();
    // "Some hay, a " is 12 characters long, so "needle" starts at 12.
    QCOMPARE(view.selectionStart(), 12);
    QCOMPARE(view.selectionLength(), 6);
    QCOMPARE(view.selectedText(), u"needle"_qs);

    // Drawn as the reader sees it, the focus on the button: inside the found word the
    // page's text colour is the ground and its background colour the letters.
    const QImage image = page->viewport()->grab().toImage();
    QTextCursor from = page->textCursor();
    // Copied before from is moved, because setPosition() drops the selection and its end could no
    // longer be read from that cursor.
    QTextCursor to = from;
    from.setPosition(from.selectionStart());
    to.setPosition(to.selectionEnd());
    // cursorRect() and the grabbed image both use viewport coordinates. The rectangle starts one
    // pixel past the caret at either end, which keeps the caret itself out of the count.
    const QRect word(QPoint(page->cursorRect(from).right() + 1, page->cursorRect(from).top()),
                     QPoint(page->cursorRect(to).left() - 1, page->cursorRect(to).bottom()));
    // A collapsed or misplaced rectangle would make the pixel counts below meaningless, so it
    // fails here first.
    QVERIFY(word.width() > 10 && word.height() > 5);
    std::map<QRgb, int> count;
    int letters = 0; // nearer the page's background than its text colour
    const auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    for (int y = word.top(); y <= word.bottom(); ++y) {
        for (int x = word.left(); x <= word.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            ++count[pixel.rgb()];
            // Smoothed letter edges are blends of the two colours, so each pixel goes to whichever
            // colour is nearer instead of needing an exact match.
            letters += distance(pixel, background) < distance(pixel, text) ? 1 : 0;
        }
    }
    // The ground covers more of the word than any other single colour, so the commonest pixel must
    // be exactly the page's text colour.
    const auto commonest = std::max_element(count.begin(), count.end(),
                                            [](const auto &a, const auto &b) { return a.second < b.second; });
    QCOMPARE(QColor(commonest->first), text);
    // Letters must be there but stay the minority. For a word 40 by 15 pixels, the count has to
    // lie between 41 and 299.
    QVERIFY2(letters > word.width() && letters < word.width() * word.height() / 2, qPrintable(QString::number(letters)));
    // Beside it the page stands as ever.
    const QRect before(QPoint(0, word.top()), QPoint(page->cursorRect(from).left() - 1, word.bottom()));
    // One pixel near the left edge, on the same line as the word, shows that the inversion is
    // confined to the selection.
    QCOMPARE(QColor(image.pixel(before.left() + 1, before.top())), background);
    // A picture of the window for the reader's trial of a desktop, when one is asked for.
    if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        // Each row has its own file name, so the second picture does not overwrite the first. A
        // picture that cannot be saved fails the test.
        const QString file = settings.isEmpty() ? u"found-text.png"_qs : u"found-text-reader-colours.png"_qs;
        QVERIFY(b.h.form->window()->grab().save(QDir(QFile::decodeName(dir)).filePath(file)));
    }
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestFind)
#include "test_find.moc"
