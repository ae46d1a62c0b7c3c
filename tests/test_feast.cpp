// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/BookSession.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "feast/FeastOutput.h"
#include "feast/FrmFeast.h"
#include "feast/FrmFeastSelect.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

using namespace orv;
using namespace orv::test;

namespace {

// Writings, messages and settings are expected with this break. A QPlainTextEdit gives its own
// text with a bare \n, so comparisons with the field's text use \n instead.
const QString kCrLf = u"\r\n"_qs;
// Ends in a space, so text typed at its end follows on as the next word: with "London" typed the
// name ends in "of London".
const QString kCommunity = u"The Local Spiritual Assembly of the Zentharis of "_qs;

// What the main window shows; the wizard must leave all of it as it was.
struct MainPage {
    // Takes the values at the moment of the call, so an object made before the wizard opens can be
    // compared with one made after it has done its work.
    explicit MainPage(const MainHarness &h)
        : text(h.form->pageView().page().text()), caption(h.form->pageView().caption()),
          id(h.form->cursor().field(u"ID").toLongLong())
    {
    }
    // The defaulted comparison covers every field below, so a field added to the struct is
    // compared without a change here.
    bool operator==(const MainPage &) const = default;
    QString text;
    QString caption;
    // Section number under the main cursor; it shows a move to another record even where text and
    // caption happen to be the same.
    qint64 id;
};

// Opens the wizard as the reader does, through the menu action, and finds it by object name among
// the form's children. Gives nullptr both when there is no such child and when its window does not
// show in time, so callers must check the result before use.
FrmFeast *openWizard(MainHarness &h)
{
    h.form->actions().feastWizard->trigger();
    auto *wizard = h.form->findChild<FrmFeast *>(u"frmFeast"_qs);
    if (wizard && !QTest::qWaitForWindowExposed(wizard)) {
        return nullptr;
    }
    return wizard;
}

// A book open in the main window, on which a test opens the wizard once its set-up is done.
struct WizardBook : OpenedBook {
    using OpenedBook::OpenedBook;

    // Checks that the book started, remembers the main page as it stands, then opens the wizard;
    // nullptr if the book did not start or the wizard did not show.
    FrmFeast *openWizard()
    {
        // QVERIFY leaves the function with a plain return, which a function with a return value
        // cannot use; qVerify records the same failure and leaves the return to this code.
        if (!QTest::qVerify(started, "started", "the book did not start", __FILE__, __LINE__)) {
            return nullptr;
        }
        // Taken before the menu action runs, so a change made by the opening itself also shows in
        // the later comparison.
        before.emplace(h);
        // The leading :: picks the free function; without it the name would mean this member,
        // which takes no argument.
        return ::openWizard(h);
    }

    // Empty until openWizard() has run, because a test may still move the main cursor or change
    // the state after the book is built. Tests read it only after checking that the wizard opened.
    std::optional<MainPage> before;
};

// A failed check here leaves only this helper, not the test that called it; the failure is
// recorded and the test runs on to its own next check or return.
void click(QAbstractButton *button)
{
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

// From step 1 to step 4 with the theme typed; number is the count of writings asked for.
void toTheme(FrmFeast *wizard, const QString &theme, int number = 5)
{
    // cmdNext(0) leaves step 1 and cmdNext(1) leaves step 2; the number of writings is chosen on
    // step 3. The box counts from 1, so the default of 5 is index 4.
    click(control<QPushButton>(wizard, "cmdNext(0)"));
    click(control<QPushButton>(wizard, "cmdNext(1)"));
    control<QComboBox>(wizard, "cmbNumber")->setCurrentIndex(number - 1);
    click(control<QPushButton>(wizard, "cmdNext(2)"));
    // When this fails, the rest of the helper is skipped and the theme is not typed; listFor()
    // notices through currentTestFailed().
    QCOMPARE(wizard->step(), 4);
    // keyClicks adds to what the field holds, so any earlier theme has to go first.
    control<QLineEdit>(wizard, "txtConcept")->clear();
    QTest::keyClicks(control<QLineEdit>(wizard, "txtConcept"), theme);
}

// Presses Next on step 4 and returns the list window that the search opened. nullptr means no list
// opened or it did not show in time. When fewer sections match than were asked for, the wizard
// first puts up a question, so tests using this helper ask for no more than the theme yields.
FrmFeastSelect *search(FrmFeast *wizard)
{
    click(control<QPushButton>(wizard, "cmdNext(3)"));
    FrmFeastSelect *list = wizard->selectWindow();
    if (list && !QTest::qWaitForWindowExposed(list)) {
        return nullptr;
    }
    return list;
}

// From step 1 to the list of the writings found for theme, number of them asked for; nullptr
// when a step on the way failed.
FrmFeastSelect *listFor(FrmFeast *wizard, const QString &theme, int number = 1)
{
    // With the default of one writing asked for, a single match is enough to reach the list
    // without a question: "dawn" is in just one section of feastBook().
    toTheme(wizard, theme, number);
    return QTest::currentTestFailed() ? nullptr : search(wizard);
}

// Selects rows by real mouse clicks, in the order given. The clicks add to the selection, which
// lets a test choose rows bottom first and check that the result still follows the list.
void tick(FrmFeastSelect *list, const QList<int> &rows)
{
    for (int row : rows) {
        QListWidgetItem *item = control<QListWidget>(list, "lstFeast")->item(row);
        QVERIFY(item);
        // A row scrolled out of view has its rectangle outside the viewport, and a click there
        // would miss it; the last of 500 rows needs this.
        control<QListWidget>(list, "lstFeast")->scrollToItem(item);
        // The viewport, not the list widget itself, receives the mouse, and visualItemRect() is in
        // viewport coordinates.
        QTest::mouseClick(control<QListWidget>(list, "lstFeast")->viewport(), Qt::LeftButton, {},
                          control<QListWidget>(list, "lstFeast")->visualItemRect(item).center());
        QVERIFY(item->isSelected());
    }
}

QStringList lines(const FrmFeastSelect *list)
{
    QStringList all;
    for (int i = 0; i < control<QListWidget>(list, "lstFeast")->count(); ++i) {
        all << control<QListWidget>(list, "lstFeast")->item(i)->text();
    }
    return all;
}

// Pairs row i of the list with FeastIDs[i], which holds the section number for that row, and reads
// no further than the rows shown.
QList<qint64> listedIds(const FrmFeastSelect *list)
{
    QList<qint64> ids;
    for (int i = 0; i < control<QListWidget>(list, "lstFeast")->count(); ++i) {
        ids << list->FeastIDs[size_t(i)];
    }
    return ids;
}

// Builds the text expected for one writing. For page 12, heading "FIFTH" and body "Text" it gives
// the heading line, an empty line, "FIFTH  Text", an empty line and "Orvane p.12". The two spaces
// before the body stay when the heading is empty, and there is no line break after the page.
QString writing(const QString &community, const QString &feast, const QString &heading, const QString &body, int page)
{
    return community + u"  -  The Feast of " + feast + kCrLf + kCrLf + heading + u"  " + body + kCrLf + kCrLf +
           u"Orvane p." + QString::number(page);
}

// Nine sections: the theme "unity" is in 1, 3, 4 and 6 (also inside "community"), "Lord's" in 3
// and 5, "grace" in none.
std::vector<Section> feastBook()
{
    // Each entry is number, page, body and heading. The odd ones serve special cases: section 3
    // has spaces around its heading, section 4 has a Null heading, and section 6 has spaces around
    // a body longer than the 70 characters a list line shows. "dawn" is in section 1 alone.
    return {
        {1, 1, u"The community gathered at dawn."_qs, u"CHAPTER I"_qs},
        {2, 2, u"Nothing of the theme here."_qs, u"CHAPTER I"_qs},
        {3, 3, u"Unity is the light of this Lord's day."_qs, u"  CHAPTER II  "_qs},
        {4, 4, u"A section about UNITY without a heading."_qs, QVariant()},
        {5, 5, u"The Lord's house stood open."_qs, u"CHAPTER III"_qs},
        {6, 6,
         u"   Opportunity and unity walked together along the river for a very long way, past the mill and the "
         u"bridge.   "_qs,
         u"CHAPTER IV"_qs},
        {7, 7, u"A quiet page."_qs, u"CHAPTER V"_qs},
        {8, 8, u"Another quiet page."_qs, u"CHAPTER V"_qs},
        {9, 9, u"The last page."_qs, u"CHAPTER V"_qs},
    };
}

// count sections holding "grace", then two that do not.
std::vector<Section> graceBook(int count)
{
    std::vector<Section> sections;
    for (int i = 1; i <= count; ++i) {
        // Two sections share a page: numbers 1 and 2 are on page 1, numbers 3 and 4 on page 2.
        // Page and number therefore differ from section 2 on, and a mix-up of the two shows.
        sections.push_back({i, (i + 1) / 2, u"Section %1 speaks of grace."_qs.arg(i), u"H"_qs});
    }
    // With these two the book is always larger than the search result, so a list filled from the
    // whole book would have the wrong length.
    sections.push_back({count + 1, count, u"No theme."_qs, u"H"_qs});
    sections.push_back({count + 2, count + 1, u"No theme either."_qs, u"H"_qs});
    return sections;
}

// Returns the program's standard output, or a null string when it cannot start, takes longer than
// 30 seconds or ends with an exit code other than 0. Callers see such a failure as missing text,
// not as an error of its own.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the count from the "Pages:" line of pdfinfo; mid(6) drops those six characters. The result
// is -1 when the tool failed, the file cannot be read or the line is not there, so a comparison
// with a real page count fails.
int pdfPages(const QString &pdf)
{
    const QString info = run(u"pdfinfo"_qs, {pdf});
    for (const QString &line : info.split(u'\n')) {
        if (line.startsWith(u"Pages:")) {
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// Giving the same page as first (-f) and last (-l) limits the text to that one page, and "-" sends
// it to standard output. The environment variable can name another program to run in place of
// pdftotext.
QString pdfPageText(const QString &pdf, int page)
{
    const QString tool = qEnvironmentVariable("ORVANE_PDFTOTEXT", u"pdftotext"_qs);
    const QString n = QString::number(page);
    return run(tool, {u"-f"_qs, n, u"-l"_qs, n, pdf, u"-"_qs});
}

// Tells a file that is not there from an empty one: an empty file gives an empty array, a missing
// one the text "<missing>".
QByteArray bytesOrMissing(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test builds its own WizardBook with a temporary home and scripted message and file dialogs,
// changes state or clock, and then opens the wizard. That order matters, since community name and
// Feast are filled in at opening. Most walk through the steps with toTheme(), search() and tick(),
// check gFeastWritings or the output, and end by comparing the main page with the copy taken
// before opening. Answers for boxes and dialogs are queued before the click that brings them up.
class TestFeast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensAtStepOne();
    void comingFeast_data();
    void comingFeast();
    void stepsForwardAndBack();
    void communityNameWrittenOnLeavingStepOne();
    void communityNameNotSavedIsReported();
    void themeRefused_data();
    void themeRefused();
    void searchFindsTheTheme_data();
    void searchFindsTheTheme();
    void ownCursorAndBar();
    void fewerThanAsked_data();
    void fewerThanAsked();
    void atMostFiveHundredLines_data();
    void atMostFiveHundredLines();
    void writingsInListOrder();
    void okWithNothingChosen();
    void leavingTheList_data();
    void leavingTheList();
    void newSearchReplacesOpenList();
    void closingWizardClosesList();
    void printsOneSheetPerWriting();
    void aLongWritingGoesOnToFurtherSheets();
    void printCancelled();
    void savesTheProgramme();
    void saveOverExisting_data();
    void saveOverExisting();
    void failedSaveReported();
    void accessibleNames();
};

void TestFeast::opensAtStepOne()
{
    WizardBook b(feastBook());
    // Set before the wizard opens, because the opening puts the name into the text field.
    b.h.ctx->state.gCommunityName = kCommunity;
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    QCOMPARE(wizard->windowTitle(), u"19-Day Feast Preparation Wizard"_qs);
    QCOMPARE(control<QLabel>(wizard, "lblStepNumber")->text(), u"1 of 5"_qs);
    QVERIFY(control<QGroupBox>(wizard, "famFeast(0)")->isVisible());
    // Group 0 is step 1, so the loop starts at 1 and covers the steps that must be hidden.
    for (int i = 1; i < FrmFeast::kSteps; ++i) {
        QVERIFY(!control<QGroupBox>(wizard, "famFeast", i)->isVisible());
    }
    QCOMPARE(control<QPlainTextEdit>(wizard, "txtCommunityName")->toPlainText(), kCommunity);
    // The text cursor stands after the default text, so the reader can type the place name
    // straight on without moving it.
    QCOMPARE(control<QPlainTextEdit>(wizard, "txtCommunityName")->textCursor().position(), int(kCommunity.size()));
    QCOMPARE(control<QComboBox>(wizard, "cmbFeastname")->count(), 19);
    // The list runs through the year from 21 March, so 2 March comes last, at index 18, although
    // it is early in the calendar year.
    QCOMPARE(control<QComboBox>(wizard, "cmbFeastname")->itemText(0), u"Splendor (March 21)"_qs);
    QCOMPARE(control<QComboBox>(wizard, "cmbFeastname")->itemText(18), u"Loftiness (March 2)"_qs);
    QCOMPARE(control<QComboBox>(wizard, "cmbNumber")->count(), 19);
    QCOMPARE(control<QComboBox>(wizard, "cmbNumber")->currentText(), u"5"_qs);
    QVERIFY(control<QLineEdit>(wizard, "txtConcept")->text().isEmpty());
    // The feast cursor starts on the whole book.
    QCOMPARE(wizard->feastCursor().databaseName(), b.h.form->book().path());
    QCOMPARE(wizard->feastCursor().recordSource(), u"tblMain"_qs);
    QCOMPARE(wizard->feastCursor().recordCount(), 9);

    // The menu entry again brings the same wizard forward at its step; nothing is reloaded.
    click(control<QPushButton>(wizard, "cmdNext(0)"));
    click(control<QPushButton>(wizard, "cmdNext(1)"));
    // Index 2 is the number 3, away from the starting value of 5. If the menu entry filled the
    // wizard afresh, the box would be back at 5 and the step at 1.
    control<QComboBox>(wizard, "cmbNumber")->setCurrentIndex(2);
    b.h.form->actions().feastWizard->trigger();
    QCOMPARE(b.h.form->findChildren<FrmFeast *>().size(), 1);
    QCOMPARE(b.h.form->findChild<FrmFeast *>(), wizard);
    QCOMPARE(wizard->step(), 3);
    QCOMPARE(control<QComboBox>(wizard, "cmbNumber")->currentText(), u"3"_qs);
}

// The preselected Feast is the first one on or after today: 9 April gives 9 April itself, 10 April
// already gives 28 April. The rows also try the turn of the year, a leap day and the end of the
// list.
void TestFeast::comingFeast_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("feast");
    QTest::newRow("on a Feast day, 9 April") << QDate(2025, 4, 9) << u"Glory (April 9)"_qs;
    QTest::newRow("the day after, 10 April") << QDate(2025, 4, 10) << u"Beauty (April 28)"_qs;
    // From 10 February to 2 March 2025 is 20 days, more than the 19 that separate most Feasts,
    // because of the extra days before the last one.
    QTest::newRow("20 days ahead, 10 February") << QDate(2025, 2, 10) << u"Loftiness (March 2)"_qs;
    QTest::newRow("31 December") << QDate(2025, 12, 31) << u"Honour (December 31)"_qs;
    // The new calendar year falls inside the list, not at its start: the Feast of 31 December is
    // followed by that of 19 January.
    QTest::newRow("1 January") << QDate(2026, 1, 1) << u"Sovereignty (January 19)"_qs;
    QTest::newRow("29 February of a leap year") << QDate(2024, 2, 29) << u"Loftiness (March 2)"_qs;
    // One day past the last entry, so the choice has to wrap round from index 18 to index 0.
    QTest::newRow("3 March of a leap year") << QDate(2024, 3, 3) << u"Splendor (March 21)"_qs;
    QTest::newRow("18 days ahead, 1 September") << QDate(2025, 9, 9) << u"Will (September 27)"_qs;
}

void TestFeast::comingFeast()
{
    QFETCH(QDate, today);
    QFETCH(QString, feast);
    WizardBook b(feastBook());
    // The clock is replaced before the opening, when the Feast is chosen; the test's date then
    // stands in for the real one.
    b.h.ctx->clock.today = [today] { return today; };
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    QCOMPARE(control<QComboBox>(wizard, "cmbFeastname")->currentText(), feast);
}

void TestFeast::stepsForwardAndBack()
{
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);

    // No button is a default or cancel button.
    QTest::keyClick(wizard, Qt::Key_Escape);
    QVERIFY(wizard->isVisible());

    for (int i = 0; i < 3; ++i) {
        // At i == 2 step 3 is showing. "unity" is in four sections, fewer than the preset five, so
        // without this the search further down would first put up its question about too few
        // writings.
        if (i == 2) {
            control<QComboBox>(wizard, "cmbNumber")->setCurrentIndex(0);
        }
        click(control<QPushButton>(wizard, "cmdNext", i));
        QCOMPARE(control<QLabel>(wizard, "lblStepNumber")->text(), u"%1 of 5"_qs.arg(i + 2));
        // Exactly one group may be visible: after the first click (i == 0) that is group 1, which
        // is step 2.
        for (int k = 0; k < FrmFeast::kSteps; ++k) {
            QCOMPARE(control<QGroupBox>(wizard, "famFeast", k)->isVisible(), k == i + 1);
        }
    }
    // Step 4 puts the focus into the theme field by itself; the test has not clicked there.
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(wizard, "txtConcept"));
    QTest::keyClicks(control<QLineEdit>(wizard, "txtConcept"), u"unity"_qs);
    // Enter in the theme presses nothing: no button is a default one.
    QTest::keyClick(control<QLineEdit>(wizard, "txtConcept"), Qt::Key_Return);
    QCOMPARE(wizard->step(), 4);
    QVERIFY(!wizard->selectWindow());
    FrmFeastSelect *list = search(wizard);
    QVERIFY(list);
    tick(list, {0});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    QCOMPARE(control<QLabel>(wizard, "lblStepNumber")->text(), u"5 of 5"_qs);
    QVERIFY(control<QPushButton>(wizard, "cmdOutput(0)")->isVisible());

    // Back from 5 to 1, the theme kept on the way.
    click(control<QPushButton>(wizard, "cmdPrevious(3)"));
    QCOMPARE(control<QLabel>(wizard, "lblStepNumber")->text(), u"4 of 5"_qs);
    QCOMPARE(control<QLineEdit>(wizard, "txtConcept")->text(), u"unity"_qs);
    // cmdPrevious(i) is on step i + 2 and leads to step i + 1: button 2 goes from step 4 to step
    // 3, button 0 from step 2 to step 1.
    for (int i = 2; i >= 0; --i) {
        click(control<QPushButton>(wizard, "cmdPrevious", i));
        QCOMPARE(wizard->step(), i + 1);
        QVERIFY(control<QGroupBox>(wizard, "famFeast", i)->isVisible());
    }
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::communityNameWrittenOnLeavingStepOne()
{
    WizardBook b(feastBook());
    b.h.ctx->state.gCommunityName = kCommunity;
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    // Typed straight on after the default, Enter starting a second line.
    QTest::keyClicks(control<QPlainTextEdit>(wizard, "txtCommunityName"), u"London"_qs);
    QTest::keyClick(control<QPlainTextEdit>(wizard, "txtCommunityName"), Qt::Key_Return);
    QTest::keyClicks(control<QPlainTextEdit>(wizard, "txtCommunityName"), u"North"_qs);
    // The Return typed in the field is a single \n there, but the name is kept and saved with
    // \r\n.
    const QString name = kCommunity + u"London\r\nNorth";
    click(control<QPushButton>(wizard, "cmdNext(0)"));
    QCOMPARE(b.h.ctx->state.gCommunityName, name);
    // A new SettingsStore reads the file again, so this proves that the name was written when step
    // 1 was left and not merely held in memory.
    QCOMPARE(SettingsStore(b.home.configFile(), u"Settings"_qs).read(u"CommunityName", QString()), name);
    // The file spells the key with a small n, though the read above asks for CommunityName and
    // finds it. The raw bytes are checked to hold this spelling.
    QVERIFY(bytesOrMissing(b.home.configFile()).contains("Communityname="));

    // Closed before any output: the name stays written and comes back at the next opening.
    wizard->close();
    // The closed window is deleted later, from the event loop. The test waits for that, or the
    // next opening could find the old wizard by its name.
    QTRY_VERIFY(!b.h.form->findChild<FrmFeast *>());
    QCOMPARE(SettingsStore(b.home.configFile(), u"Settings"_qs).read(u"CommunityName", QString()), name);
    // The free function leaves b.before alone, so the comparison at the end covers both openings
    // of the wizard.
    wizard = openWizard(b.h);
    QVERIFY(wizard);
    QCOMPARE(control<QPlainTextEdit>(wizard, "txtCommunityName")->toPlainText(), kCommunity + u"London\nNorth");

    // The line break stands in the heading line of the writings.
    FrmFeastSelect *list = listFor(wizard, u"dawn"_qs);
    QVERIFY(list);
    tick(list, {0});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    QCOMPARE(wizard->gFeastWritings.size(), 1);
    QVERIFY(wizard->gFeastWritings[0].startsWith(name + u"  -  The Feast of "));
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::communityNameNotSavedIsReported()
{
    WizardBook b(feastBook());
    // The settings folder cannot be made: a file stands in its place.
    QFile::remove(b.home.configFile());
    // The folder has to be gone before a file of the same name can be made in its place.
    QDir(b.home.path(u"config/orv"_qs)).removeRecursively();
    {
        QFile f(b.home.path(u"config/orv"_qs));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    QTest::keyClicks(control<QPlainTextEdit>(wizard, "txtCommunityName"), u"Hill"_qs);
    // Drops whatever was shown up to here, so that the count below covers this one click.
    b.h.messages.clear();
    click(control<QPushButton>(wizard, "cmdNext(0)"));
    QCOMPARE(b.h.messages.shown.size(), size_t(1));
    QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Exclamation);
    // Only the opening words are fixed here; what follows them is left open.
    QVERIFY(b.h.messages.shown[0].text.startsWith(u"The community name could not be saved."_qs));
    // The name is kept for the run and for the save at exit; the wizard goes on.
    QVERIFY(b.h.ctx->state.gCommunityName.endsWith(u"Hill"_qs));
    QCOMPARE(wizard->step(), 2);
}

void TestFeast::themeRefused_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");
    QTest::newRow("spaces only") << u"   "_qs << int(MsgIcon::Information)
                                 << u"Please enter a concept or theme for this Feast."_qs;
    // Step 3 still asks for five writings, yet no match at all gives this notice and not the
    // question whether to go on with fewer.
    QTest::newRow("nothing matches") << u"grace"_qs << int(MsgIcon::Information)
                                     << u"Sorry, there were no sections containing your text."_qs;
    // In a Like pattern [ opens a list of characters, so without its ] the pattern is not valid
    // and the search itself fails. The empty message tells themeRefused() to check icon and title
    // but not the wording.
    QTest::newRow("an unclosed bracket") << u"[unity"_qs << int(MsgIcon::Exclamation) << QString();
}

void TestFeast::themeRefused()
{
    QFETCH(QString, theme);
    QFETCH(int, icon);
    QFETCH(QString, message);
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    toTheme(wizard, theme);
    b.h.messages.clear();
    click(control<QPushButton>(wizard, "cmdNext(3)"));
    QCOMPARE(b.h.messages.shown.size(), size_t(1));
    QCOMPARE(int(b.h.messages.shown[0].icon), icon);
    QCOMPARE(b.h.messages.shown[0].title, u"Orvane"_qs);
    if (!message.isEmpty()) {
        QCOMPARE(b.h.messages.shown[0].text, message);
    }
    QVERIFY(!wizard->selectWindow());
    QCOMPARE(wizard->step(), 4);
    // The reader can correct the theme at once, without clicking into the field again.
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(wizard, "txtConcept"));
    // Back on the whole book after a search that gave nothing.
    QCOMPARE(wizard->feastCursor().recordSource(), u"tblMain"_qs);
    QCOMPARE(wizard->feastCursor().recordCount(), 9);
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::searchFindsTheTheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::newRow("inside words, any case")
        << u"unity"_qs << u"select * from tblMain where body like '*unity*'"_qs << QList<qint64>{1, 3, 4, 6};
    // The spaces are cut off before the statement is built, but the case stays as typed; that
    // UNITY still finds "community" comes from the comparison itself.
    QTest::newRow("spaces trimmed") << u"  UNITY  "_qs << u"select * from tblMain where body like '*UNITY*'"_qs
                                    << QList<qint64>{1, 3, 4, 6};
    // The apostrophe is doubled in the statement, because a single one would end the quoted text
    // after "Lord".
    QTest::newRow("an apostrophe") << u"Lord's"_qs << u"select * from tblMain where body like '*Lord''s*'"_qs
                                   << QList<qint64>{3, 5};
}

void TestFeast::searchFindsTheTheme()
{
    QFETCH(QString, theme);
    QFETCH(QString, source);
    QFETCH(QList<qint64>, ids);
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    toTheme(wizard, theme, 1);
    b.h.messages.clear();
    FrmFeastSelect *list = search(wizard);
    QVERIFY(list);
    QVERIFY(b.h.messages.shown.empty());
    QCOMPARE(wizard->feastCursor().recordSource(), source);
    QCOMPARE(list->windowTitle(), u"Select those Writtings for your Feast"_qs);
    QCOMPARE(listedIds(list), ids);
    QCOMPARE(control<QListWidget>(list, "lstFeast")->selectedItems().size(), 0);
    // These lines belong to sections 1 and 6, so the check is for the themes that find both; the
    // "Lord's" row starts with section 3.
    if (ids.contains(6)) {
        // Page, four spaces, the body trimmed and cut at 70 characters, and the dots always.
        QCOMPARE(lines(list).first(), u"Page: 1    The community gathered at dawn...."_qs);
        // The three leading spaces are trimmed before the cut. The 70th character is then the
        // space after "long", which is why a space stands before the dots.
        QCOMPARE(lines(list).last(),
                 u"Page: 6    Opportunity and unity walked together along the river for a very long ..."_qs);
    }
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::ownCursorAndBar()
{
    WizardBook b(feastBook());
    // Section 5 is not among the sections found for "unity". If wizard and main window shared a
    // cursor, the search would have to move the main page off it.
    b.h.form->cursor().findFirst(u"ID = 5"_qs);
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    QCOMPARE(b.before->id, 5);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs);
    QVERIFY(list);
    // The wizard's bar moves the wizard's cursor over the rows found, and nothing else.
    DataCursor &cursor = wizard->feastCursor();
    click(control<DataControl>(wizard, "datFeast")->firstButton());
    QCOMPARE(cursor.field(u"ID").toLongLong(), 1);
    click(control<DataControl>(wizard, "datFeast")->nextButton());
    // Section 2 is not in the result, so the next row after section 1 is section 3.
    QCOMPARE(cursor.field(u"ID").toLongLong(), 3);
    click(control<DataControl>(wizard, "datFeast")->lastButton());
    QCOMPARE(cursor.field(u"ID").toLongLong(), 6);
    // The bar has left the cursor on section 6. Row 1 must still give section 3, so the writing
    // has to follow the row chosen and not the place where the cursor stands.
    tick(list, {1});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    QCOMPARE(wizard->gFeastWritings.size(), 1);
    QVERIFY(wizard->gFeastWritings[0].contains(u"Unity is the light"_qs));
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::fewerThanAsked_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("listed");
    QTest::newRow("Yes") << int(MsgAnswer::Yes) << true;
    QTest::newRow("No") << int(MsgAnswer::No) << false;
}

void TestFeast::fewerThanAsked()
{
    QFETCH(int, answer);
    QFETCH(bool, listed);
    std::vector<Section> sections = graceBook(3);
    WizardBook b(sections);
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    // Three sections match and five are asked for, which brings up the question.
    toTheme(wizard, u"grace"_qs, 5);
    b.h.messages.clear();
    // Queued before the click, because the box is put up and answered while the click is still
    // being handled.
    b.h.messages.answers.push_back(MsgAnswer(answer));
    click(control<QPushButton>(wizard, "cmdNext(3)"));
    QCOMPARE(b.h.messages.shown.size(), size_t(1));
    const ShownMessage &asked = b.h.messages.shown[0];
    QCOMPARE(asked.text, u"Only 3 Writtings were found, while you requested  5\r\n\r\nContinue on?"_qs);
    QCOMPARE(asked.icon, MsgIcon::Question);
    QCOMPARE(asked.buttons, MsgButtons::YesNo);
    QCOMPARE(asked.title, u"Orvane"_qs);
    QCOMPARE(bool(wizard->selectWindow()), listed);
    if (listed) {
        QCOMPARE(control<QListWidget>(wizard->selectWindow(), "lstFeast")->count(), 3);
    }
    // The list is a window of its own: whether it opens or not, the wizard waits on step 4 until a
    // choice is confirmed.
    QCOMPARE(wizard->step(), 4);

    // As many as asked for: no question.
    b.h.messages.clear();
    // Index 2 asks for three writings, exactly the number found: the question is for fewer than
    // asked, not for an equal number. In the Yes case this search also replaces the list already
    // open.
    control<QComboBox>(wizard, "cmbNumber")->setCurrentIndex(2);
    FrmFeastSelect *list = search(wizard);
    QVERIFY(list);
    QVERIFY(b.h.messages.shown.empty());
    QCOMPARE(control<QListWidget>(list, "lstFeast")->count(), 3);
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::atMostFiveHundredLines_data()
{
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("caption");
    QTest::newRow("more than 500") << 620 << 500 << u"Only 500 headers can be shown"_qs;
    // At exactly 500 nothing is left out, yet the caption already speaks of the limit; it changes
    // on reaching 500, and 499 is the last count with the usual title.
    QTest::newRow("exactly 500") << 500 << 500 << u"Only 500 headers can be shown"_qs;
    QTest::newRow("499") << 499 << 499 << u"Select those Writtings for your Feast"_qs;
}

void TestFeast::atMostFiveHundredLines()
{
    QFETCH(int, matches);
    QFETCH(int, shown);
    QFETCH(QString, caption);
    WizardBook b(graceBook(matches));
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    FrmFeastSelect *list = listFor(wizard, u"grace"_qs, 5);
    QVERIFY(list);
    QCOMPARE(list->windowTitle(), caption);
    QCOMPARE(control<QListWidget>(list, "lstFeast")->count(), shown);
    // graceBook() numbers its sections from 1, so the last row, at index 499 for 500 lines, holds
    // section 500.
    QCOMPARE(list->FeastIDs[size_t(shown - 1)], qint64(shown));
    // Both 500 and 499 lines end on page 250, since 501 / 2 and 500 / 2 give 250 in whole numbers.
    QCOMPARE(lines(list).last(), u"Page: %1    Section %2 speaks of grace...."_qs.arg((shown + 1) / 2).arg(shown));

    // The last line listed still yields its own section.
    tick(list, {shown - 1});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    QCOMPARE(wizard->gFeastWritings.size(), 1);
    QVERIFY(wizard->gFeastWritings[0].contains(u"Section %1 speaks of grace."_qs.arg(shown)));
}

void TestFeast::writingsInListOrder()
{
    std::vector<Section> sections;
    for (int i = 1; i <= 7; ++i) {
        // Numbers start at 101 and pages at 11, so section number, page and row all differ. A
        // writing fetched by row, or showing the number in place of the page, would be noticed.
        sections.push_back({100 + i, 10 + i, u"Writing %1 on unity."_qs.arg(i), u"CHAPTER %1"_qs.arg(i)});
    }
    sections[1].roman = QVariant(); // a Null heading
    // Index 4 is "Writing 5"; its heading must come out without the surrounding spaces.
    sections[4].roman = u"  FIFTH  "_qs;
    sections.push_back({200, 30, u"Off the theme."_qs, u"X"_qs});
    WizardBook b(sections);
    b.h.ctx->state.gCommunityName = u"Riverside"_qs;
    b.h.ctx->clock.today = [] { return QDate(2025, 4, 9); };
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs, 2);
    QVERIFY(list);
    QCOMPARE(control<QListWidget>(list, "lstFeast")->count(), 7);
    // A QPointer turns null when its object is deleted, so the test can wait for the list to go
    // without touching a dangling pointer.
    QPointer<FrmFeastSelect> watched(list);
    // Chosen bottom first; the programme follows the list.
    tick(list, {4, 1});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    const QStringList expected{
        writing(u"Riverside"_qs, u"Glory (April 9)"_qs, QString(), u"Writing 2 on unity."_qs, 12),
        writing(u"Riverside"_qs, u"Glory (April 9)"_qs, u"FIFTH"_qs, u"Writing 5 on unity."_qs, 15),
    };
    QCOMPARE(wizard->gFeastWritings, expected);
    // A Null heading leaves the text starting with its two spaces.
    QVERIFY(wizard->gFeastWritings[0].contains(u"\r\n\r\n  Writing 2"_qs));
    QCOMPARE(control<QLabel>(wizard, "lblStepNumber")->text(), u"5 of 5"_qs);
    QTRY_VERIFY(!watched);
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::okWithNothingChosen()
{
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs);
    QVERIFY(list);
    b.h.messages.clear();
    // OK without a selection must change nothing: the list stays open for a choice, no writing is
    // taken and the wizard does not go on to step 5.
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    QCOMPARE(b.h.messages.texts(), QStringList{u"Please select at least one item please."_qs});
    QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Information);
    QVERIFY(list->isVisible());
    QVERIFY(wizard->gFeastWritings.isEmpty());
    QCOMPARE(wizard->step(), 4);
}

void TestFeast::leavingTheList_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("writingsLeft");
    QTest::newRow("Cancel") << u"cancel"_qs << 0;
    QTest::newRow("Esc") << u"esc"_qs << 0;
    // Cancel and Esc also throw away the writings chosen earlier, while closing the window by its
    // frame keeps them. This difference is what the three rows pin down.
    QTest::newRow("close box") << u"close"_qs << 2;
}

void TestFeast::leavingTheList()
{
    QFETCH(QString, how);
    QFETCH(int, writingsLeft);
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs);
    QVERIFY(list);
    // A first choice of two writings, confirmed, so that there is something for the second visit
    // to keep or to lose.
    tick(list, {0, 2});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    QCOMPARE(wizard->gFeastWritings.size(), 2);

    // Back to the theme and a second look at the list, left without a choice.
    click(control<QPushButton>(wizard, "cmdPrevious(3)"));
    list = search(wizard);
    QVERIFY(list);
    QPointer<FrmFeastSelect> watched(list);
    // One row ticked but not confirmed. If it were taken over, one writing would be left, which is
    // neither of the expected counts, 0 and 2.
    tick(list, {1});
    if (how == u"cancel") {
        click(control<QPushButton>(list, "cmdFeastSelect(0)"));
    } else if (how == u"esc") {
        QTest::keyClick(control<QListWidget>(list, "lstFeast"), Qt::Key_Escape);
    } else {
        list->close();
    }
    QTRY_VERIFY(!watched);
    QCOMPARE(wizard->gFeastWritings.size(), writingsLeft);
    QCOMPARE(wizard->step(), 4);
    QVERIFY(!control<QPushButton>(wizard, "cmdOutput(0)")->isVisible());

    if (writingsLeft == 0) {
        // Nothing left to put out: no sheet, and an empty file.
        const QString pdf = b.home.path(u"nothing.pdf"_qs);
        b.h.dialogs.printAnswers.push_back(PrintChoice{pdf});
        // The output buttons are on step 5 and hidden now, so click() would fail on them; the
        // handler is called directly.
        wizard->cmdOutputClick(OutputButton::Print);
        // Both outcomes count as no sheet: no file at all, or a file in which pdfPages() finds no
        // page, where it gives -1 or 0.
        QVERIFY(!QFile::exists(pdf) || pdfPages(pdf) <= 0);
        const QString file = b.home.path(u"nothing.txt"_qs);
        b.h.dialogs.saveAnswers.push_back(file);
        wizard->cmdOutputClick(OutputButton::SaveToDisk);
        // A missing file would give "<missing>" here, so this also proves that the empty file was
        // really made.
        QCOMPARE(bytesOrMissing(file), QByteArray());
    }
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::newSearchReplacesOpenList()
{
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    FrmFeastSelect *first = listFor(wizard, u"unity"_qs);
    QVERIFY(first);
    QPointer<FrmFeastSelect> old(first);
    // Left ticked and not confirmed; this choice must not come through into the result of the next
    // search.
    tick(first, {3});

    // The wizard behind the open list searches again: the list is made anew from the new rows.
    control<QLineEdit>(wizard, "txtConcept")->clear();
    QTest::keyClicks(control<QLineEdit>(wizard, "txtConcept"), u"Lord's"_qs);
    FrmFeastSelect *second = search(wizard);
    QVERIFY(second);
    QTRY_VERIFY(!old);
    // The extra brackets keep the comma in {3, 5} from being read by the macro as the start of
    // another argument.
    QCOMPARE(listedIds(second), (QList<qint64>{3, 5}));
    tick(second, {1});
    click(control<QPushButton>(second, "cmdFeastSelect(1)"));
    QCOMPARE(wizard->gFeastWritings.size(), 1);
    QVERIFY(wizard->gFeastWritings[0].contains(u"The Lord's house stood open."_qs));

    // A search that finds nothing also takes the list away: its rows are gone from the cursor.
    click(control<QPushButton>(wizard, "cmdPrevious(3)"));
    // The theme is still "Lord's" after stepping back, so the search finds its two sections again
    // and opens a list that the next search has to remove.
    FrmFeastSelect *third = search(wizard);
    QVERIFY(third);
    QPointer<FrmFeastSelect> open(third);
    control<QLineEdit>(wizard, "txtConcept")->clear();
    QTest::keyClicks(control<QLineEdit>(wizard, "txtConcept"), u"grace"_qs);
    click(control<QPushButton>(wizard, "cmdNext(3)"));
    QTRY_VERIFY(!open);
    QVERIFY(!wizard->selectWindow());
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::closingWizardClosesList()
{
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs);
    QVERIFY(list);
    tick(list, {0});
    QPointer<FrmFeast> watchedWizard(wizard);
    QPointer<FrmFeastSelect> watchedList(list);
    wizard->close();
    // Hidden as soon as the wizard closes; the deletion of both windows follows from the event
    // loop, hence the waiting checks after it.
    QVERIFY(!list->isVisible());
    QTRY_VERIFY(!watchedList);
    QTRY_VERIFY(!watchedWizard);
    // Looks through all windows of the application, since a list left behind need not be a child
    // of the main form any more.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        QVERIFY(!qobject_cast<FrmFeastSelect *>(w));
    }
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::printsOneSheetPerWriting()
{
    WizardBook b(feastBook());
    b.h.ctx->state.gCommunityName = u"Riverside"_qs;
    b.h.ctx->clock.today = [] { return QDate(2025, 12, 31); };
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs, 3);
    QVERIFY(list);
    tick(list, {0, 1, 2});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    QCOMPARE(wizard->gFeastWritings.size(), 3);

    const QString pdf = b.home.path(u"feast.pdf"_qs);
    // A PrintChoice with a file name sends the output to a PDF, whose pages can then be counted
    // and read.
    b.h.dialogs.printAnswers.push_back(PrintChoice{pdf});
    b.h.messages.clear();
    click(control<QPushButton>(wizard, "cmdOutput(0)"));
    QVERIFY(b.h.messages.shown.empty());
    QCOMPARE(pdfPages(pdf), 3);
    const QString heading = u"Riverside - The Feast of Honour (December 31)"_qs;
    const QStringList bodies{u"The community gathered at dawn."_qs, u"Unity is the light"_qs,
                             u"A section about UNITY"_qs};
    // Rows 0 to 2 are sections 1, 3 and 4, and the page printed is that of the book, so sheet 2
    // carries "p.3" and not "p.2".
    const QStringList sources{u"Orvane p.1"_qs, u"Orvane p.3"_qs, u"Orvane p.4"_qs};
    for (int page = 1; page <= 3; ++page) {
        const QString text = pdfPageText(pdf, page);
        // pdftotext gives the two spaces around the dash as one.
        QVERIFY2(text.simplified().startsWith(heading), qPrintable(text));
        QVERIFY(text.contains(bodies[page - 1]));
        QVERIFY(text.contains(sources[page - 1]));
    }
    // Printing keeps the wizard open at the output, ready to print again.
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->step(), 5);
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::aLongWritingGoesOnToFurtherSheets()
{
    QString longBody = u"Unity"_qs;
    for (int i = 1; i <= 1500; ++i) {
        // Each word has its own number, so one that is lost, repeated or out of place where a
        // sheet ends shows in the comparison of the joined text.
        longBody += u" w%1"_qs.arg(i);
    }
    WizardBook b({{1, 1, longBody, u"CHAPTER I"_qs}, {2, 2, u"Unity in short."_qs, u"CHAPTER II"_qs}});
    b.h.ctx->state.gCommunityName = u"Riverside"_qs;
    b.h.ctx->clock.today = [] { return QDate(2025, 12, 31); };
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    toTheme(wizard, u"unity"_qs, 2);
    FrmFeastSelect *list = search(wizard);
    QVERIFY(list);
    tick(list, {0, 1});
    click(list->findChild<QPushButton *>(u"cmdFeastSelect(1)"_qs));
    const QString pdf = b.home.path(u"feast.pdf"_qs);
    b.h.dialogs.printAnswers.push_back(PrintChoice{pdf});
    b.h.messages.clear();
    click(wizard->findChild<QPushButton *>(u"cmdOutput(0)"_qs));
    QVERIFY(b.h.messages.shown.empty());

    // The long writing on the sheets it needs, its source line ending the last of them; the
    // short one on a sheet of its own after it.
    const int sheets = pdfPages(pdf);
    // At least two sheets for the long writing and one for the short; the exact number depends on
    // font and paper and is not fixed here.
    QVERIFY2(sheets >= 3, qPrintable(QString::number(sheets)));
    QString first;
    for (int page = 1; page < sheets; ++page) {
        // simplified() turns line breaks and the form feed that ends a page into single spaces or
        // drops them at the ends, so the wrapping of lines does not matter.
        const QString text = pdfPageText(pdf, page).simplified();
        // The loop covers the sheets of the long writing. With four sheets in all those are 1 to
        // 3: the heading is on sheet 1 alone and the source line ends sheet 3 alone.
        QCOMPARE(text.startsWith(u"Riverside"_qs), page == 1);
        QCOMPARE(text.endsWith(u"Orvane p.1"_qs), page == sheets - 1);
        first += u' ' + text;
    }
    QCOMPARE(first.simplified(),
             u"Riverside - The Feast of Honour (December 31) CHAPTER I " + longBody + u" Orvane p.1");
    QCOMPARE(pdfPageText(pdf, sheets).simplified(),
             u"Riverside - The Feast of Honour (December 31) CHAPTER II Unity in short. Orvane p.2"_qs);
}

void TestFeast::printCancelled()
{
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs);
    QVERIFY(list);
    tick(list, {0});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    b.h.messages.clear();
    // Compared after the click, this shows that the print dialog did come up, so the silence that
    // follows is due to the cancelling.
    const int calls = b.h.dialogs.calls;
    click(control<QPushButton>(wizard, "cmdOutput(0)")); // no answer scripted: the reader cancels
    QCOMPARE(b.h.dialogs.calls, calls + 1);
    QVERIFY(b.h.messages.shown.empty());
    QVERIFY(wizard->isVisible());

    // A printer that cannot write its file is reported, and the wizard stays.
    b.h.dialogs.printAnswers.push_back(PrintChoice{b.home.path(u"no/such/folder/feast.pdf"_qs)});
    click(control<QPushButton>(wizard, "cmdOutput(0)"));
    QCOMPARE(b.h.messages.shown.size(), size_t(1));
    QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Exclamation);
    QVERIFY(b.h.messages.shown[0].text.startsWith(u"The Writings could not be printed."_qs));
    QVERIFY(wizard->isVisible());
}

void TestFeast::savesTheProgramme()
{
    WizardBook b(feastBook());
    b.h.ctx->state.gCommunityName = u"Riverside"_qs;
    b.h.ctx->clock.today = [] { return QDate(2025, 4, 10); };
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    QPointer<FrmFeast> watched(wizard);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs, 3);
    QVERIFY(list);
    // Rows 0, 2 and 3 are sections 1, 4 and 6: a plain one, one without a heading and one with
    // spaces around its body.
    tick(list, {0, 2, 3});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));

    const QString path = b.home.path(u"programme"_qs); // no extension: used as typed
    b.h.dialogs.saveAnswers.push_back(path);
    b.h.messages.clear();
    click(control<QPushButton>(wizard, "cmdOutput(1)"));
    // The page-break line follows every writing, the last one too. "CHAPTER IV" is followed by
    // five spaces, the two of the layout and the three with which the body begins: the list trims
    // a body, the programme does not.
    const QByteArray expected =
        "Riverside  -  The Feast of Beauty (April 28)\r\n\r\nCHAPTER I  The community gathered at dawn.\r\n\r\n"
        "Orvane p.1\r\n\r\n"
        "---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND PRESS CTRL+ENTER)---------\r\n\r\n"
        "Riverside  -  The Feast of Beauty (April 28)\r\n\r\n  A section about UNITY without a heading.\r\n\r\n"
        "Orvane p.4\r\n\r\n"
        "---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND PRESS CTRL+ENTER)---------\r\n\r\n"
        "Riverside  -  The Feast of Beauty (April 28)\r\n\r\nCHAPTER IV     Opportunity and unity walked together "
        "along the river for a very long way, past the mill and the bridge.   \r\n\r\n"
        "Orvane p.6\r\n\r\n"
        "---------INSERT PAGE BEARK HERE (HIGHLIGHT THIS LINE AND PRESS CTRL+ENTER)---------\r\n\r\n";
    QCOMPARE(bytesOrMissing(path), expected);
    // Ties the constant kFeastPageBreak to the wording spelled out above: three writings, three
    // breaks.
    QCOMPARE(bytesOrMissing(path).count(kFeastPageBreak.toLatin1()), 3);
    QCOMPARE(b.h.messages.texts(),
             QStringList{u"Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or "
                         u"WordPerfect etc. and load the file: \r\n\r\n" +
                         path + u" to edit it."});
    QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Information);
    // Saving closes the wizard.
    QTRY_VERIFY(!watched);
    QVERIFY(b.before == MainPage(b.h));
}

void TestFeast::saveOverExisting_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes replaces the whole file") << int(MsgAnswer::Yes);
    QTest::newRow("No leaves it") << int(MsgAnswer::No);
}

void TestFeast::saveOverExisting()
{
    QFETCH(int, answer);
    WizardBook b(feastBook());
    const QString path = b.home.path(u"old.txt"_qs);
    // Far longer than a programme of one writing, so if the file were overwritten without being
    // emptied first, the rest of the old text would remain and the comparison would fail.
    const QByteArray old = QByteArray("An older and much longer file than the programme.\r\n").repeated(50);
    {
        // The inner block closes the file, and so writes it out, before the wizard comes to it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    QPointer<FrmFeast> watched(wizard);
    FrmFeastSelect *list = listFor(wizard, u"dawn"_qs);
    QVERIFY(list);
    tick(list, {0});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    // Worked out before the save, because saving closes the wizard and its list of writings goes
    // with it.
    const QString programme = FeastProgrammeText(wizard->gFeastWritings);
    b.h.dialogs.saveAnswers.push_back(path);
    b.h.messages.clear();
    b.h.messages.answers.push_back(MsgAnswer(answer));
    click(control<QPushButton>(wizard, "cmdOutput(1)"));
    // The question comes first; on Yes the notice that the file is done follows as a second
    // message, on No nothing more is shown.
    QCOMPARE(b.h.messages.shown[0].text, u"File Exists. Overwrite it?"_qs);
    QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Question);
    if (MsgAnswer(answer) == MsgAnswer::Yes) {
        QCOMPARE(bytesOrMissing(path), programme.toUtf8());
        QCOMPARE(b.h.messages.shown.size(), size_t(2));
        QVERIFY(b.h.messages.shown[1].text.startsWith(u"Done."_qs));
    } else {
        QCOMPARE(bytesOrMissing(path), old);
        QCOMPARE(b.h.messages.shown.size(), size_t(1));
    }
    // Waited for after either answer: the wizard also closes when the reader keeps the old file.
    QTRY_VERIFY(!watched);
}

void TestFeast::failedSaveReported()
{
    WizardBook b(feastBook());
    // A folder that cannot exist: its parent is a file.
    const QString blocker = b.home.path(u"blocker"_qs);
    {
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString path = blocker + u"/feast.txt";
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    QPointer<FrmFeast> watched(wizard);
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs);
    QVERIFY(list);
    tick(list, {0});
    click(control<QPushButton>(list, "cmdFeastSelect(1)"));
    b.h.dialogs.saveAnswers.push_back(path);
    b.h.messages.clear();
    click(control<QPushButton>(wizard, "cmdOutput(1)"));
    // The failure is the only message: neither the overwrite question nor the closing notice may
    // come with it.
    QCOMPARE(b.h.messages.shown.size(), size_t(1));
    QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Exclamation);
    QVERIFY(b.h.messages.shown[0].text.contains(u"could not be written"_qs));
    QVERIFY(!b.h.messages.shown[0].text.startsWith(u"Done."_qs));
    QVERIFY(!QFile::exists(path));
    // A failed save closes the wizard all the same, unlike a failed print, after which it stays
    // open.
    QTRY_VERIFY(!watched);
}

void TestFeast::accessibleNames()
{
    WizardBook b(feastBook());
    FrmFeast *wizard = b.openWizard();
    QVERIFY(wizard);
    QCOMPARE(control<QPlainTextEdit>(wizard, "txtCommunityName")->accessibleName(), u"Community Name"_qs);
    QCOMPARE(control<QComboBox>(wizard, "cmbFeastname")->accessibleName(), u"Feast Name"_qs);
    QCOMPARE(control<QComboBox>(wizard, "cmbNumber")->accessibleName(), u"How Many Writings to Use"_qs);
    QCOMPARE(control<QLineEdit>(wizard, "txtConcept")->accessibleName(), u"Topic for this Feast"_qs);
    // Four buttons of each kind for five steps: Next is on steps 1 to 4 and Previous on steps 2 to
    // 5, each counted from 0.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(control<QPushButton>(wizard, "cmdNext", i)->accessibleName(), u"Next"_qs);
        QCOMPARE(control<QPushButton>(wizard, "cmdNext", i)->objectName(), u"cmdNext(%1)"_qs.arg(i));
        QCOMPARE(control<QPushButton>(wizard, "cmdPrevious", i)->accessibleName(), u"Previous"_qs);
    }
    QCOMPARE(control<QPushButton>(wizard, "cmdOutput(0)")->accessibleName(), u"Print"_qs);
    QCOMPARE(control<QPushButton>(wizard, "cmdOutput(1)")->accessibleName(), u"Save to Disk"_qs);
    QCOMPARE(control<QPushButton>(wizard, "cmdcancel")->accessibleName(), u"Cancel"_qs);
    QCOMPARE(control<QLabel>(wizard, "lblStepNumber")->accessibleName(), u"1 of 5"_qs);
    QCOMPARE(control<QGroupBox>(wizard, "famFeast(3)")->accessibleName(), u"Topic for this Feast"_qs);
    QCOMPARE(control<QPushButton>(wizard, "cmdNext(0)")->text(), u">> &Next"_qs);
    QCOMPARE(control<QPushButton>(wizard, "cmdPrevious(0)")->text(), u"<< Previous"_qs);
    for (QPushButton *button : wizard->findChildren<QPushButton *>()) {
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }
    click(control<QPushButton>(wizard, "cmdNext(0)"));
    // The accessible name has to follow the step shown; a name set once at the opening would still
    // say "1 of 5".
    QCOMPARE(control<QLabel>(wizard, "lblStepNumber")->accessibleName(), u"2 of 5"_qs);
    // Every control the reader can reach carries a name.
    for (QWidget *w : wizard->findChildren<QWidget *>()) {
        // Tests what can take the focus on step 2 and around it; the groups of the other steps are
        // hidden and fall out here. Scroll bars, item views and the inner parts of a combo box are
        // left out, as they are made by Qt and not by the wizard.
        if (w->isVisibleTo(wizard) && w->focusPolicy() != Qt::NoFocus && !w->inherits("QScrollBar") &&
            !w->inherits("QAbstractItemView") && w->parentWidget() && !w->parentWidget()->inherits("QComboBox")) {
            QVERIFY2(!w->accessibleName().isEmpty(),
                     qPrintable(QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName()));
        }
    }

    // listFor() starts from step 1, so the wizard has to go back there first.
    click(control<QPushButton>(wizard, "cmdPrevious(0)"));
    FrmFeastSelect *list = listFor(wizard, u"unity"_qs);
    QVERIFY(list);
    QCOMPARE(control<QListWidget>(list, "lstFeast")->accessibleName(), u"Click on those Writings you would like."_qs);
    QCOMPARE(control<QGroupBox>(list, "famFeast")->accessibleName(), u"Click on those Writings you would like."_qs);
    QCOMPARE(control<QPushButton>(list, "cmdFeastSelect(1)")->accessibleName(), u"Ok"_qs);
    QCOMPARE(control<QPushButton>(list, "cmdFeastSelect(0)")->accessibleName(), u"Cancel"_qs);
    // Here Enter does confirm, in contrast to the wizard, where no button may be the default.
    QVERIFY(control<QPushButton>(list, "cmdFeastSelect(1)")->isDefault());
}

// Makes the QApplication that the widgets need and runs the slots. The class with Q_OBJECT is
// defined in a .cpp file, so its moc code has to be included after it.
QTEST_MAIN(TestFeast)
#include "test_feast.moc"
