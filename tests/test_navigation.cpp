// SPDX-License-Identifier: GPL-3.0-or-later
// Page navigation in the main window: the page scroll bar and its floating page button, the
// section list and the sections-per-page menu, on real book files.

#include "TestSupport.h"
#include "core/PageView.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"
#include "widgets/Twips.h"
#include "search/FrmHeaders.h"
#include "search/HeadersIndex.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

using namespace orv;
using namespace orv::test;

namespace {

// Runs on its own read-only connection, so the expected ID comes from the book file and does not
// depend on where the form's cursor stands. The column name is pasted into the SQL text and must
// be a fixed name from the test; only the value is bound. ORDER BY rowid with LIMIT 1 picks the
// earliest row when several share a page or heading. The result is -1 when no row matches.
qint64 firstId(const QString &book, const char *where, const QString &value)
{
    sql::Database db(book, sql::Database::Mode::ReadOnly);
    sql::Statement st(
        db, QString(u"SELECT ID FROM tblMain WHERE " + QString::fromLatin1(where) + u" = ?1 ORDER BY rowid LIMIT 1"));
    st.bind(1, value);
    return st.step() ? st.integer(0) : -1;
}

// Reads the ID through the form's own cursor, so comparing it with firstId() sets the reader's
// position against the book file.
qint64 currentId(const FrmMain &form)
{
    return form.cursor().field(u"ID").toLongLong();
}

// What the scroll bar does for a drag of its thumb, without the pixels: press, move, let go.
void dragThumbTo(QScrollBar *bar, int value)
{
    // Qt emits sliderMoved for a new position only while the slider is down, and letting go turns
    // a changed position into the new value. Without the first call the move would not count as a
    // drag. If the position equals the value at release, the value does not change.
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    bar->setSliderDown(false);
}

// Builds the style option by hand, because the thumb's place depends on the style as well as on
// range, page step and position. The rectangle is in the bar's own coordinates, which is what the
// mouse events below take. It is true only for the moment of the call and must be asked for again
// once the thumb has moved. State_Horizontal is set regardless of orientation, so use it for a
// horizontal bar.
QRect thumbRect(const QScrollBar *bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
}

QRect pixels(double left, double top, double width, double height)
{
    return twips::toPixels(left, top, width, height);
}

// Joins the numbers of all ticked entries instead of returning the first, so comparing the result
// with a single number also proves that no second entry is ticked. With entries 4 and 9 both
// ticked it gives "4,9". Entries are counted from 1, and index 0 of mnuPara is not read.
QString checkedParaEntries(const FrmMain &form)
{
    QStringList checked;
    for (int n = 1; n <= 10; ++n) {
        if (ui(form).mnuPara[size_t(n)]->isChecked()) {
            checked << QString::number(n);
        }
    }
    return checked.join(u',');
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots one by one; a slot whose name
// ends in _data fills the table for the slot of the same name without the ending. The demo book is
// made once and shared, while each test that opens a window gets its own TempHome and harness. A
// test added here should therefore leave the demo book unchanged, or write its own book into its
// TempHome as sectionList does.
class TestNavigation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void seek_data();
    void seek();
    void seekWithPagesKeptAsText_data();
    void seekWithPagesKeptAsText();
    void arrowClickSeeksNextPage();
    void thumbDragShowsPageButton();
    void thumbLetGoWhereItStartedHidesPageButton();
    void seekAndSectionListRefusedUnderQuery();

    void sectionList_data();
    void sectionList();
    void loadSelectsFirstHeadingWithoutMoving();

    void sectionsPerPage_data();
    void sectionsPerPage();

    void otherMovesKeepScrollBarAndList();

    void headersIndexOpens_data();
    void headersIndexOpens();

private:
    // The folder is removed together with this object, so the demo book lasts for the whole run
    // and m_demo must not be used beyond it.
    QTemporaryDir m_books;
    QString m_demo;
};

void TestNavigation::initTestCase()
{
    // A failure here stops the whole run, since Qt Test executes no test function after a failed
    // initTestCase.
    QVERIFY(m_books.isValid());
    m_demo = demoBook(m_books.path());
}

void TestNavigation::seek_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("landsOn"); // 0: nothing moves

    QTest::newRow("page with sections") << 100 << 100;
    QTest::newRow("single empty page") << 47 << 48;
    // The rows from here to 343 pin how far a seek looks: the page asked for and the ten after it.
    // Pages 341 to 352 are empty. From 342 the last page tried is 352, still empty, so the reader
    // stays; from 343 the tenth page ahead is 353, which has sections.
    QTest::newRow("first page of a run of twelve empty ones") << 341 << 0;
    QTest::newRow("eleven empty pages ahead") << 342 << 0;
    QTest::newRow("tenth page ahead has sections") << 343 << 353;
    QTest::newRow("last page") << 412 << 412;
}

// Drags the thumb to a page and checks where the reader ends up. The bar keeps the value it was
// dragged to even when the record comes from a later page or does not move, so the bar and the
// cursor are compared separately.
void TestNavigation::seek()
{
    QFETCH(int, value);
    QFETCH(int, landsOn);
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    FrmMain &form = *h.form;
    // Starts from page 30, which is no target in the table, so a seek that wrongly stayed put and
    // one that wrongly moved can both be seen.
    form.cursor().findFirst(u"page = 30"_qs);
    const qint64 before = currentId(form);
    const QString pageBefore = form.pageView().page().text();
    const QString captionBefore = form.windowTitle();

    dragThumbTo(ui(form).hsbMain, value);

    QCOMPARE(ui(form).hsbMain->value(), value);
    QVERIFY(!ui(form).cmdLocate->isVisible());
    // The flag has to be down again after each outcome, including the one where no page with
    // sections was found.
    QVERIFY(!h.ctx->state.gSeekingPage);
    QCOMPARE(h.messages.texts(), QStringList());
    // With no section in reach the record, the page text and the caption must all be as before,
    // and the check above has already shown that no message appears either.
    if (landsOn == 0) {
        QCOMPARE(currentId(form), before);
        QCOMPARE(form.pageView().page().text(), pageBefore);
        QCOMPARE(form.windowTitle(), captionBefore);
    } else {
        // A page can hold several sections, and the seek has to stop at the first of them.
        QCOMPARE(currentId(form), firstId(m_demo, "page", QString::number(landsOn)));
        QVERIFY2(form.windowTitle().contains(u"p." + QString::number(landsOn)), qPrintable(form.windowTitle()));
        QVERIFY(form.pageView().page().text().startsWith(form.cursor().field(u"body").toString()));
    }
}

void TestNavigation::seekWithPagesKeptAsText_data()
{
    // SQLite gives TEXT and VARCHAR(10) columns text affinity, and a column without a type gets no
    // conversion at all. In the untyped column the text '30' is not equal to the number 30, so a
    // seek that compares with a bare number could pass for the other two rows and find no page
    // there.
    QTest::addColumn<QString>("declared");
    QTest::addRow("page declared TEXT") << u"TEXT"_qs;
    QTest::addRow("page without a type") << QString();
    QTest::addRow("page declared VARCHAR(10)") << u"VARCHAR(10)"_qs;
}

// A table made by hand or imported keeps its page numbers as text; the scroll bar still seeks.
void TestNavigation::seekWithPagesKeptAsText()
{
    QFETCH(QString, declared);
    TempHome home;
    const QString path = home.path(u"orv.mdb"_qs);
    {
        // The inner block ends the connection and its statements before the harness opens the same
        // file.
        sql::Database db(path, sql::Database::Mode::Create);
        sql::Statement(
            db, QString(u"CREATE TABLE tblMain (ID INTEGER, page " + declared + u", body TEXT, note TEXT, roman TEXT)"))
            .step();
        sql::Statement insert(db, "INSERT INTO tblMain VALUES (?1, ?2, ?3, NULL, 'H')");
        for (int id = 1; id <= 12; ++id) {
            // SQLite accepts no new bindings on a statement that has been stepped until it is
            // reset. On the first pass the reset does no harm.
            insert.reset();
            insert.bind(1, id);
            insert.bind(2, QString::number((id + 1) / 2 * 10)); // pages 10, 10, 20, 20, ... as text
            insert.bind(3, u"Body %1."_qs.arg(id));
            insert.step();
        }
    }
    MainHarness h(path, home);
    // The page size is set before start(), so the first page is already laid out with one section.
    h.ctx->prefs.set([&] { DisplaySettings d = h.ctx->prefs.get(); d.ParagraphsPerPage = 1; return d; }());
    QVERIFY(h.start());
    FrmMain &form = *h.form;
    dragThumbTo(ui(form).hsbMain, 30);
    // ID 5 is the first row on page 30: (5 + 1) / 2 * 10 = 30, and ID 6 gives 30 as well because
    // the division drops the remainder.
    QCOMPARE(currentId(form), 5);
    QCOMPARE(form.windowTitle(), u"Orvane - Section: H  p.30"_qs);
    dragThumbTo(ui(form).hsbMain, 45); // no section: the seek tries the following pages
    // Pages 45 to 49 do not exist, so the seek reaches 50 on the fifth step ahead, within its ten.
    // The first row there is ID 9: (9 + 1) / 2 * 10 = 50.
    QCOMPARE(currentId(form), 9);
    QVERIFY(form.pageView().page().text().startsWith(u"Body 9."_qs));
    QCOMPARE(h.messages.texts(), QStringList());
}

// Goes through a real mouse click instead of dragThumbTo(), because an arrow changes the value
// without the thumb ever being held down.
void TestNavigation::arrowClickSeeksNextPage()
{
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    QScrollBar *bar = ui(*h.form).hsbMain;
    dragThumbTo(bar, 46);
    QCOMPARE(currentId(*h.form), firstId(m_demo, "page", u"46"_qs));

    // The right arrow: one page on, to 47, which has no section of its own.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 3, bar->height() / 2));

    // The bar stays on the page asked for, 47, while the record is from 48. Another click would
    // count on from 47, not from the page that was found.
    QCOMPARE(bar->value(), 47);
    QCOMPARE(currentId(*h.form), firstId(m_demo, "page", u"48"_qs));
    QCOMPARE(h.messages.texts(), QStringList());
}

// Drives a whole drag with mouse events: press on the thumb, two moves, then the release. The page
// button must follow the thumb while it is held, and the seek must wait for the release.
void TestNavigation::thumbDragShowsPageButton()
{
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    FrmMain &form = *h.form;
    QScrollBar *bar = ui(form).hsbMain;
    const qint64 before = currentId(form);
    // The thumb is measured before the press, while the bar is still at its opening value. A press
    // beside the thumb would land on the groove and start no drag.
    const QPoint grip = thumbRect(bar).center();

    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, QPoint(bar->width() / 2, grip.y()));
    QVERIFY(ui(form).cmdLocate->isVisible());
    const int midway = bar->sliderPosition();
    // The exact page under the middle of the bar depends on style and width, so only the range is
    // fixed here, and the button's text is checked against the position the bar reports.
    QVERIFY(midway > 1 && midway < 412);
    QCOMPARE(ui(form).cmdLocate->text(), u"Page  "_qs + QString::number(midway));
    const int midwayLeft = ui(form).cmdLocate->x();

    QTest::mouseMove(bar, QPoint(bar->width() - 1, grip.y()));
    QCOMPARE(bar->sliderPosition(), 412);
    QCOMPARE(ui(form).cmdLocate->text(), u"Page  412"_qs);
    // Nothing is sought while the thumb is held.
    QCOMPARE(bar->value(), 1);
    QCOMPARE(currentId(form), before);
    // The button floats above the bar, at its rightmost place for the last page.
    const double left = 1380 * 1.15 + twips::fromPixels(ui(form).famMove->x());
    const double top = twips::fromPixels(ui(form).famMove->y()) + twips::fromPixels(bar->y()) - 330 + 20;
    QCOMPARE(ui(form).cmdLocate->geometry(), pixels(left, top, 1380, 330));
    QVERIFY(ui(form).cmdLocate->x() > midwayLeft);
    // The picture is taken while the button is still showing, and only when the environment
    // variable names a folder; an ordinary run skips it.
    if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QVERIFY(form.grab().save(QDir(QFile::decodeName(dir)).filePath(u"screenshot-drag.png"_qs)));
    }

    // Released at the same point as the last move, so the value goes straight from 1 to 412 and
    // one seek follows.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 1, grip.y()));
    QVERIFY(!ui(form).cmdLocate->isVisible());
    QCOMPARE(bar->value(), 412);
    QCOMPARE(currentId(form), firstId(m_demo, "page", u"412"_qs));
    QVERIFY2(form.windowTitle().endsWith(u"p.412"_qs), qPrintable(form.windowTitle()));
}

// Dragging back to the start leaves position and value equal, so Qt reports no new value on
// release. The page button must still disappear, which means hiding it cannot depend on a change
// of value or on a seek.
void TestNavigation::thumbLetGoWhereItStartedHidesPageButton()
{
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    QScrollBar *bar = ui(*h.form).hsbMain;
    const QPoint grip = thumbRect(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, QPoint(bar->width() / 2, grip.y()));
    QVERIFY(ui(*h.form).cmdLocate->isVisible());
    QTest::mouseMove(bar, grip);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip);
    QCOMPARE(bar->value(), 1);
    QVERIFY(!ui(*h.form).cmdLocate->isVisible());
}

// While a query is applied, both tools must decline with their own message and leave the record,
// the page and the query as they were.
void TestNavigation::seekAndSectionListRefusedUnderQuery()
{
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    FrmMain &form = *h.form;
    DataCursor &cursor = form.cursor();
    cursor.setRecordSource(u"SELECT * FROM tblMain WHERE body like \"*unity*\""_qs);
    cursor.refresh();
    QVERIFY(form.book().isQueryApplied());
    // Steps off the first record of the result, so a tool that jumped back to the start would be
    // noticed.
    cursor.moveNext();
    const qint64 before = currentId(form);
    const QString page = form.pageView().page().text();

    dragThumbTo(ui(form).hsbMain, 200);
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(h.messages.shown[0].icon, MsgIcon::Information);
    QCOMPARE(h.messages.shown[0].title, u"Orvane"_qs);
    QCOMPARE(h.messages.shown[0].text,
             u"Please press the UnQuery button to return all the paragraphs back before using this tool."_qs);
    QVERIFY(!h.ctx->state.gSeekingPage);
    QCOMPARE(currentId(form), before);

    // Emptied so that the count of one below belongs to the section list alone.
    h.messages.clear();
    ui(form).cmbGoto->setFocus();
    QTest::keyClick(ui(form).cmbGoto, Qt::Key_Down);
    QCOMPARE(h.messages.shown.size(), size_t(1));
    QCOMPARE(h.messages.shown[0].icon, MsgIcon::Exclamation);
    QCOMPARE(h.messages.shown[0].title, u"Orvane"_qs);
    QCOMPARE(h.messages.shown[0].text, u"You can't use this tool in a query. Press the UnQuery button if need be."_qs);
    QCOMPARE(currentId(form), before);
    QCOMPARE(form.pageView().page().text(), page);
    // A refusal must not lift the query on the reader's behalf; the record source is still the
    // filtered one.
    QCOMPARE(cursor.recordSource(), u"SELECT * FROM tblMain WHERE body like \"*unity*\""_qs);
}

void TestNavigation::sectionList_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QString>("message");

    // The list's own selection at start moves nothing: loadSelectsFirstHeadingWithoutMoving.
    QTest::newRow("heading found") << true << true << QString();
    QTest::newRow("heading missing") << false << false << u"No more text found with your attributes."_qs;
}

// Picks the second heading of the list with the Down key, once in a book that contains it and once
// in a small book that does not. The cursor is first moved off the opening record, so staying in
// place differs from returning to the start.
void TestNavigation::sectionList()
{
    QFETCH(bool, demo);
    QFETCH(bool, moves);
    QFETCH(QString, message);
    TempHome home;
    const QString book = demo ? m_demo : home.path(u"orv.mdb"_qs);
    if (!demo) {
        writeBook(book, simpleSections(12, 3));
    }
    MainHarness h(book, home);
    QVERIFY(h.start());
    FrmMain &form = *h.form;
    form.cursor().moveNext();
    const qint64 before = currentId(form);

    ui(form).cmbGoto->setFocus();
    QTest::keyClick(ui(form).cmbGoto, Qt::Key_Down);

    // The list shows the picked heading even when the book has no such section; only the record
    // stays where it was.
    QCOMPARE(ui(form).cmbGoto->currentText(), u"FIRST PERIOD"_qs);
    QCOMPARE(h.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(h.messages.shown[0].icon, MsgIcon::Information);
    }
    if (moves) {
        QCOMPARE(currentId(form), firstId(book, "roman", u"FIRST PERIOD"_qs));
        QVERIFY(form.windowTitle().contains(u" - Section: FIRST PERIOD"_qs));
    } else {
        QCOMPARE(currentId(form), before);
    }
}

void TestNavigation::loadSelectsFirstHeadingWithoutMoving()
{
    TempHome home;
    const QString book = home.path(u"orv.mdb"_qs);
    std::vector<Section> sections = simpleSections(8, 2);
    // The first heading of the list is given to the fifth section. If the list's opening selection
    // were treated as a choice, the reader would stand on that section instead of ID 1.
    sections[4].roman = u"FORWARD"_qs;
    writeBook(book, sections);
    MainHarness h(book, home);
    QVERIFY(h.start());
    QCOMPARE(ui(*h.form).cmbGoto->count(), 30);
    QCOMPARE(ui(*h.form).cmbGoto->currentIndex(), 0);
    QCOMPARE(ui(*h.form).cmbGoto->currentText(), u"FORWARD"_qs);
    QCOMPARE(currentId(*h.form), qint64(1));
    QCOMPARE(h.messages.texts(), QStringList());
    // The flag must be down once loading is over, not only while the list is being filled.
    QVERIFY(!h.ctx->state.gSuppressGoto);
}

void TestNavigation::sectionsPerPage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("Shift+F1") << int(Qt::Key_F1) << 1;
    QTest::newRow("Shift+F9") << int(Qt::Key_F9) << 9;
    // The keys skip F10: entry 10 answers to Shift+F11, and Shift+F10 must leave the starting
    // value of 4 as it is.
    QTest::newRow("Shift+F11") << int(Qt::Key_F11) << 10;
    QTest::newRow("Shift+F10 is not entry 10") << int(Qt::Key_F10) << 4;
}

void TestNavigation::sectionsPerPage()
{
    QFETCH(int, key);
    QFETCH(int, expected);
    // Thirty sections are enough for the longest page: ten of them from ID 3 end at ID 12.
    OpenedBook opened(simpleSections(30, 2));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    FrmMain &form = *h.form;
    // The Shift+F10 row expects an unchanged 4, so this starting value is part of the test.
    QCOMPARE(h.ctx->prefs.get().ParagraphsPerPage, 4);
    form.activateWindow();
    // Qt delivers shortcuts only in the active window; without this wait the key press could
    // arrive too early and have no effect.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.cursor().findFirst(u"ID = 3"_qs);

    QTest::keyClick(&form, Qt::Key(key), Qt::ShiftModifier);

    QCOMPARE(h.ctx->prefs.get().ParagraphsPerPage, expected);
    QCOMPARE(checkedParaEntries(form), QString::number(expected));
    // The expected page begins with the current section and adds a blank line after each body, the
    // last one included. For Shift+F9 it runs from ID 3 to ID 11.
    QString page;
    for (int id = 3; id < 3 + expected; ++id) {
        page += u"Section %1 body.\r\n\r\n"_qs.arg(id);
    }
    QCOMPARE(form.pageView().page().text(), page);
    QCOMPARE(currentId(form), qint64(3));
}

// The bar and the list show what was last asked of them, not where the reader is. Picking a
// heading, the next and last buttons and a find move the record four times, and the bar stays at
// 100 and the list at its heading.
void TestNavigation::otherMovesKeepScrollBarAndList()
{
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    FrmMain &form = *h.form;
    dragThumbTo(ui(form).hsbMain, 100);
    ui(form).cmbGoto->setFocus();
    QTest::keyClick(ui(form).cmbGoto, Qt::Key_Down);
    const qint64 atHeading = currentId(form);
    QCOMPARE(atHeading, firstId(m_demo, "roman", u"FIRST PERIOD"_qs));

    QTest::mouseClick(ui(form).datMain->nextButton(), Qt::LeftButton);
    QVERIFY(currentId(form) != atHeading);
    QTest::mouseClick(ui(form).datMain->lastButton(), Qt::LeftButton);
    // Positions count from 0, so the last record is at recordCount() - 1.
    QCOMPARE(form.cursor().position(), form.cursor().recordCount() - 1);
    form.cursor().findFirst(u"body like '*unity*'"_qs);
    QVERIFY(!form.cursor().noMatch());

    QCOMPARE(ui(form).hsbMain->value(), 100);
    QCOMPARE(ui(form).cmbGoto->currentText(), u"FIRST PERIOD"_qs);
    QVERIFY(!ui(form).cmdLocate->isVisible());
    QCOMPARE(h.messages.texts(), QStringList());
}

void TestNavigation::headersIndexOpens_data()
{
    QTest::addColumn<bool>("button");

    QTest::newRow("Headers button") << true;
    QTest::newRow("Ctrl+H") << false;
}

// Opens the headers window by its button or by its key. The window must be absent beforehand,
// otherwise the later check could find one that this test did not open.
void TestNavigation::headersIndexOpens()
{
    QFETCH(bool, button);
    TempHome home;
    MainHarness h(m_demo, home);
    QVERIFY(h.start());
    FrmMain &form = *h.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!topLevel<FrmHeaders>(u"frmHeaders"_qs));

    if (button) {
        QTest::mouseClick(ui(form).cmdGoTo, Qt::LeftButton);
    } else {
        QTest::keyClick(&form, Qt::Key_H, Qt::ControlModifier);
    }

    // Opening may need the event loop, so the check is repeated until it holds or times out. The
    // first lookup guards the second against a null result.
    QTRY_VERIFY(topLevel<FrmHeaders>(u"frmHeaders"_qs) && topLevel<FrmHeaders>(u"frmHeaders"_qs)->isVisible());
    topLevel<FrmHeaders>(u"frmHeaders"_qs)->close();
}

// Supplies main() with a QApplication, which the widgets need. The moc include that follows has to
// stay, because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
