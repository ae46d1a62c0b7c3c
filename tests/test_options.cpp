// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog on a real main window and a real settings file: the font, colours and
// sections per page tried on the sample, handed to the main window with OK, and dropped by
// Cancel, Esc or turning to the main window.

#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "core/Settings.h"
#include "options/FrmOptions.h"
#include "widgets/CommonDialogs.h"
#include "storage/DataCursor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace orv;
using namespace orv::test;

namespace {

// Everything of the main window that the dialog may change.
struct Look {
    // The stored settings stand beside what the widgets really show, so a change that reached only
    // one of the two makes the snapshots differ.
    DisplaySettings prefs;
    QString page;
    QString caption;
    QFont pageFont;
    QFont noteFont;
    QColor pageText, pageBack, noteText, noteBack;
    // The texts of the checked menu entries, joined by commas. Two marks at once would read "4,7"
    // and so fail a comparison with "7".
    QString sectionsMark;
    QString fontSizeMarks;
    // The geometry rather than a visible flag, as both the height and a hidden pane's place must
    // survive.
    QRect notePane;

    // The defaulted comparison takes in every field, so a field added to the struct is compared
    // without further work, provided that lookOf() fills it.
    bool operator==(const Look &) const = default;
};

// Null entries in the list are skipped, so a menu array with unused places can be passed whole.
QString checkedOf(const QList<QAction *> &actions)
{
    QStringList checked;
    for (const QAction *a : actions) {
        if (a && a->isChecked()) {
            checked << a->text();
        }
    }
    return checked.join(u',');
}

// Takes a copy of all values, so the snapshot stays as it was while the window goes on changing.
// Tests take one before the dialog opens and compare it with a later one.
Look lookOf(const MainHarness &h)
{
    const FrmMain &f = *h.form;
    const MainWidgets w = ui(f);
    Look l;
    l.prefs = h.ctx->prefs.get();
    l.page = f.pageView().page().text();
    l.caption = f.windowTitle();
    l.pageFont = w.txtMain->font();
    l.noteFont = w.txtNote->font();
    l.pageText = w.txtMain->palette().color(QPalette::Text);
    l.pageBack = w.txtMain->palette().color(QPalette::Base);
    l.noteText = w.txtNote->palette().color(QPalette::Text);
    l.noteBack = w.txtNote->palette().color(QPalette::Base);
    l.sectionsMark = checkedOf({w.mnuPara.begin(), w.mnuPara.end()});
    l.fontSizeMarks = checkedOf({w.mnuFont.begin(), w.mnuFont.end()});
    l.notePane = w.txtNote->geometry();
    return l;
}

// Sections on the page, which the test books write as "Section <n> body.".
int sectionsShown(const MainHarness &h)
{
    return int(h.form->pageView().page().text().count(u"body."_qs));
}

// Counts how often the page text is rebuilt: each rebuild empties it and writes it anew.
struct RebuildCounter {
    // Attach it after the setup and before the step under test, since it counts from its
    // construction on. The page widget must exist by then.
    explicit RebuildCounter(QPlainTextEdit *page)
    {
        // A rebuild puts the whole page text in at once.
        QObject::connect(page->document(), &QTextDocument::contentsChange, &context,
                         [this, page](int position, int, int added) {
                             // characterCount() includes the final paragraph mark: a page of 100
                             // characters counts 101, so a full rewrite adds at least 100 at
                             // position 0. Emptying the page adds nothing and is not counted, nor
                             // is an edit that puts in just a part of the text.
                             if (position == 0 && added > 0 && added >= page->document()->characterCount() - 1) {
                                 ++rebuilds;
                             }
                         });
    }
    // Receiver of the connection. The lambda holds a pointer to the counter, and destroying this
    // object together with the counter cuts the connection, so no later change of the document
    // calls into a dead counter.
    QObject context;
    int rebuilds = 0;
};

// Takes the size as a double because the rounding test needs halves such as 10.5.
QFont fontOf(const QString &family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A main window on 40 one-section pages.
struct Reader {
    // The constructor only opens the book. Tests check book.started before they use form() or h().
    Reader() : book(simpleSections(40)) {}
    MainHarness &h() { return book.h; }
    FrmMain &form() { return *book.h.form; }

    // Tools, Options, as the reader opens it; the dialog is active when this returns.
    FrmOptions *open()
    {
        // The main window is activated first and the dialog opened after it. The other way round,
        // the activation would close the dialog.
        form().activateWindow();
        if (!QTest::qWaitForWindowActive(&form())) {
            return nullptr;
        }
        form().actions().options->trigger();
        // The dialog is picked out by type among the top-level windows, and only a visible one
        // counts.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<FrmOptions *>(w); dialog && dialog->isVisible()) {
                return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
            }
        }
        return nullptr;
    }

    // Changes every field the dialog edits, through its controls and the scripted dialogs.
    void changeEverything(FrmOptions *d)
    {
        h().dialogs.fontAnswers = {fontOf(u"DejaVu Sans Mono"_qs, 20, true, true)};
        // Answers are handed out in order: the first colour goes to the text button and the second
        // to the background button, so the clicks below must keep that order.
        h().dialogs.colorAnswers = {QColor(0x20, 0x30, 0x40), QColor(0xF0, 0xE0, 0xD0)};
        QTest::mouseClick(control<QPushButton>(d, "cmdChangeFont"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, "cmdColor"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, "cmdBackColor"), Qt::LeftButton);
        control<QComboBox>(d, "cboParagraphsPerPage")->setFocus();
        // Three steps down the list take the box from 4 to 7.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(control<QComboBox>(d, "cboParagraphsPerPage"), Qt::Key_Down);
        }
    }

    // Holds the book, the main window and the scripted dialogs for as long as the test's Reader
    // lives.
    OpenedBook book;
};

} // namespace

// Most tests answer the font and colour dialogs from a script. The last three and
// ownDialogsDoNotCloseIt() open the real ones and steer them with a timer.
class TestOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dialogShowsTheSettingsInUse();
    void discardingLeavesEverythingAsItWas_data();
    void discardingLeavesEverythingAsItWas();
    void okWithoutChangeRebuildsThePageOnce();
    void fontSizeIsRoundedHalfToEven_data();
    void fontSizeIsRoundedHalfToEven();
    void okAppliesEverythingAndMovesOnlyTheSectionsMark();
    void cancelledDialogsChangeNothing();
    void ownDialogsDoNotCloseIt();
    void settingsReachTheFileAtExitAndComeBack();
    void realFontDialogListsEveryFontWithoutEffects();
    void realFontDialogOpensOnTheFontDrawn();
    void realColorDialogStartsOnTheColour();
};

// Sets values of its own before the dialog opens, since the dialog takes the settings in use at
// that moment, and then looks for them in the controls and the sample.
void TestOptions::dialogShowsTheSettingsInUse()
{
    Reader r;
    QVERIFY(r.book.started);
    DisplaySettings s = r.h().ctx->prefs.get();
    s.FontName = u"DejaVu Serif"_qs;
    s.FontSize = 15;
    s.FontItalic = true;
    s.ParagraphsPerPage = 9;
    s.ForeColor = QColor(0x11, 0x22, 0x33);
    s.BackColor = QColor(0xEE, 0xDD, 0xCC);
    r.h().ctx->prefs.set(s);

    FrmOptions *d = r.open();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), u"Options"_qs);
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QRect screen = d->screen()->geometry();
    // Two pixels of play, because the centre of a rectangle with an even side falls between pixels
    // and is rounded.
    QVERIFY(std::abs(d->frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(std::abs(d->frameGeometry().center().y() - screen.center().y()) <= 2);

    QCOMPARE(d->WorkSettings, s);
    // The list runs from "1" at index 0 to "10" at index 9, so the index is always one less than
    // the number of sections.
    QCOMPARE(control<QComboBox>(d, "cboParagraphsPerPage")->count(), 10);
    QCOMPARE(control<QComboBox>(d, "cboParagraphsPerPage")->itemText(0), u"1"_qs);
    QCOMPARE(control<QComboBox>(d, "cboParagraphsPerPage")->itemText(9), u"10"_qs);
    QCOMPARE(control<QComboBox>(d, "cboParagraphsPerPage")->currentText(), u"9"_qs);
    QCOMPARE(control<QLineEdit>(d, "txtSample")->text(), u"Sample"_qs);
    QCOMPARE(control<QLineEdit>(d, "txtSample")->font().family(), s.FontName);
    QCOMPARE(control<QLineEdit>(d, "txtSample")->font().pointSize(), 15);
    QVERIFY(control<QLineEdit>(d, "txtSample")->font().italic());
    QVERIFY(!control<QLineEdit>(d, "txtSample")->font().bold());
    QCOMPARE(control<QLineEdit>(d, "txtSample")->palette().color(QPalette::Text), s.ForeColor);
    QCOMPARE(control<QLineEdit>(d, "txtSample")->palette().color(QPalette::Base), s.BackColor);

    // What a screen reader calls each control.
    QCOMPARE(control<QComboBox>(d, "cboParagraphsPerPage")->accessibleName(), u"# of sections to display per page"_qs);
    QCOMPARE(control<QLabel>(d, "Label1")->text(), u"# of sections to display per page"_qs);
    QCOMPARE(control<QLineEdit>(d, "txtSample")->accessibleName(), u"Sample"_qs);
    QCOMPARE(control<QGroupBox>(d, "famGeneral")->accessibleName(), u"General settings"_qs);
    QCOMPARE(control<QGroupBox>(d, "famFont")->accessibleName(), u"Display font"_qs);
    const QList<std::pair<QPushButton *, QString>> buttons = {
        {control<QPushButton>(d, "cmdChangeFont"), u"Font"_qs},
        {control<QPushButton>(d, "cmdColor"), u"Text Color"_qs},
        {control<QPushButton>(d, "cmdBackColor"), u"Back Color"_qs},
        {control<QPushButton>(d, "cmdOptions(0)"), u"Ok"_qs},
        {control<QPushButton>(d, "cmdOptions(1)"), u"Cancel"_qs}};
    for (const auto &[button, name] : buttons) {
        QCOMPARE(button->accessibleName(), name);
        // The ampersand only marks the access key. It is removed from a copy of the caption, so
        // the button itself is unchanged.
        QCOMPARE(button->text().remove(u'&'), name);
    }
    // The three buttons stand one under the other to the right of the sample.
    QVERIFY(control<QPushButton>(d, "cmdChangeFont")->x() > control<QLineEdit>(d, "txtSample")->geometry().right());
    QVERIFY(control<QPushButton>(d, "cmdChangeFont")->y() < control<QPushButton>(d, "cmdColor")->y() &&
            control<QPushButton>(d, "cmdColor")->y() < control<QPushButton>(d, "cmdBackColor")->y());
    QVERIFY(control<QPushButton>(d, "cmdOptions(0)")->isDefault());
}

// Four ways of leaving without OK, all held to the same result.
void TestOptions::discardingLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << u"cancel"_qs;
    QTest::newRow("Esc") << u"esc"_qs;
    QTest::newRow("Enter on Cancel") << u"enter on cancel"_qs;
    QTest::newRow("main window activated") << u"main"_qs;
}

void TestOptions::discardingLeavesEverythingAsItWas()
{
    QFETCH(QString, how);
    Reader r;
    QVERIFY(r.book.started);
    // Taken before the dialog opens, to be compared both while the choices are on trial and after
    // they are dropped.
    const Look before = lookOf(r.h());
    QPointer<FrmOptions> d = r.open();
    QVERIFY(d);
    // The spy and the rebuild counter are in place before the first edit, so a setting that leaked
    // out during the trial would be caught even if it were put back later.
    QSignalSpy changes(&r.h().ctx->prefs, &DisplayPrefs::changed);
    RebuildCounter page(ui(r.form()).txtMain);

    r.changeEverything(d);
    // The sample shows the choices; the main window does not.
    QCOMPARE(d->WorkSettings.FontName, u"DejaVu Sans Mono"_qs);
    QCOMPARE(d->WorkSettings.ParagraphsPerPage, 7);
    QCOMPARE(control<QLineEdit>(d, "txtSample")->font().pointSize(), 20);
    QCOMPARE(control<QLineEdit>(d, "txtSample")->palette().color(QPalette::Base), QColor(0xF0, 0xE0, 0xD0));
    // At this point every edited field differs in the dialog, yet the main window must look
    // exactly as before.
    QCOMPARE(lookOf(r.h()), before);

    if (how == u"cancel") {
        QTest::mouseClick(control<QPushButton>(d, "cmdOptions(1)"), Qt::LeftButton);
    } else if (how == u"esc") {
        // Sent to the combo box, where the focus is after the edits, so the key has to get from
        // there to the dialog.
        QTest::keyClick(control<QComboBox>(d, "cboParagraphsPerPage"), Qt::Key_Escape);
    } else if (how == u"enter on cancel") {
        // The button that has the focus takes Enter, as in every dialog.
        control<QPushButton>(d, "cmdOptions(1)")->setFocus();
        QTest::keyClick(control<QPushButton>(d, "cmdOptions(1)"), Qt::Key_Return);
    } else {
        // No button is pressed here: the activation of the main window alone must close the dialog
        // and drop the choices.
        r.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&r.form()));
    }
    // The dialog deletes itself, perhaps some turns of the event loop later, hence the wait.
    QTRY_VERIFY(d.isNull());
    // Dropping the choices must not announce a change at all, not even one with the old values.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(page.rebuilds, 0);
    QCOMPARE(lookOf(r.h()), before);

    // The next opening starts again from the settings in use.
    d = r.open();
    QVERIFY(d);
    QCOMPARE(d->WorkSettings, before.prefs);
    // Back to 4, not the 7 chosen before, so nothing of the dropped choices is kept for the next
    // opening.
    QCOMPARE(control<QComboBox>(d, "cboParagraphsPerPage")->currentText(), u"4"_qs);
}

// OK announces the settings even when they are the same. The page must then be rebuilt exactly
// once and come out identical, on the same section.
void TestOptions::okWithoutChangeRebuildsThePageOnce()
{
    Reader r;
    QVERIFY(r.book.started);
    r.form().cursor().moveNext(); // a page other than the first
    const Look before = lookOf(r.h());
    QPointer<FrmOptions> d = r.open();
    QVERIFY(d);
    QSignalSpy changes(&r.h().ctx->prefs, &DisplayPrefs::changed);
    RebuildCounter page(ui(r.form()).txtMain);
    QTest::keyClick(control<QComboBox>(d, "cboParagraphsPerPage"), Qt::Key_Return); // Enter presses OK
    QTRY_VERIFY(d.isNull());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(page.rebuilds, 1);
    QCOMPARE(lookOf(r.h()), before);
}

// Both halves are needed to pin the rule. Rounding half up would turn 10.5 into 11, and cutting
// off the fraction would turn 11.5 into 11, whereas half to even gives 10 and 12. The other rows
// cover plain rounding down and up, and a size that needs none.
void TestOptions::fontSizeIsRoundedHalfToEven_data()
{
    QTest::addColumn<double>("chosen");
    QTest::addColumn<int>("stored");
    QTest::newRow("10.5") << 10.5 << 10;
    QTest::newRow("11.5") << 11.5 << 12;
    QTest::newRow("12.4") << 12.4 << 12;
    QTest::newRow("12.6") << 12.6 << 13;
    QTest::newRow("whole") << 9.0 << 9;
}

void TestOptions::fontSizeIsRoundedHalfToEven()
{
    QFETCH(double, chosen);
    QFETCH(int, stored);
    Reader r;
    QVERIFY(r.book.started);
    QPointer<FrmOptions> d = r.open();
    QVERIFY(d);
    r.h().dialogs.fontAnswers = {fontOf(u"DejaVu Sans"_qs, chosen, false, false)};
    QTest::mouseClick(control<QPushButton>(d, "cmdChangeFont"), Qt::LeftButton);
    QCOMPARE(d->WorkSettings.FontSize, stored);
    // The sample is drawn in the rounded size, so the reader sees what will be stored: 10 points
    // for a chosen 10.5.
    QCOMPARE(control<QLineEdit>(d, "txtSample")->font().pointSizeF(), double(stored));
    QTest::mouseClick(control<QPushButton>(d, "cmdOptions(0)"), Qt::LeftButton);
    QTRY_VERIFY(d.isNull());
    QCOMPARE(r.h().ctx->prefs.get().FontSize, stored);
    // The panes are compared in fractional points, so a size handed on unrounded would show.
    QCOMPARE(ui(r.form()).txtMain->font().pointSizeF(), double(stored));
    QCOMPARE(ui(r.form()).txtNote->font().pointSizeF(), double(stored));
}

// Puts the menu marks and the note pane into a state that OK has to leave alone, then changes all
// the dialog's fields and checks each effect on the main window.
void TestOptions::okAppliesEverythingAndMovesOnlyTheSectionsMark()
{
    Reader r;
    QVERIFY(r.book.started);
    FrmMain &form = r.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A Font Size mark and a hidden note pane of a chosen height, none of which OK may touch.
    ui(form).mnuFont[2]->trigger();
    // Settings are changed by copy and set, so the height goes in without touching the size chosen
    // by the menu just above.
    DisplaySettings s = r.h().ctx->prefs.get();
    s.NoteHeight = 1230;
    r.h().ctx->prefs.set(s);
    // Hides the note pane, as the check on the next line confirms.
    ui(form).mnuView[2]->trigger();
    QVERIFY(!r.h().ctx->prefs.get().ViewNote);
    // The snapshot, the spy and the counter all come after the setup, so that its own changes are
    // not counted as the work of OK.
    const Look before = lookOf(r.h());
    QCOMPARE(before.fontSizeMarks, u"&Large"_qs);
    QCOMPARE(before.sectionsMark, u"4"_qs);
    QCOMPARE(sectionsShown(r.h()), 4);

    QPointer<FrmOptions> d = r.open();
    QVERIFY(d);
    QSignalSpy changes(&r.h().ctx->prefs, &DisplayPrefs::changed);
    RebuildCounter page(ui(form).txtMain);
    r.changeEverything(d);
    QTest::mouseClick(control<QPushButton>(d, "cmdOptions(0)"), Qt::LeftButton);
    QTRY_VERIFY(d.isNull());

    // Font, colours and sections all changed, but they must arrive as one change with one rebuild,
    // not one for each field.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(page.rebuilds, 1);
    const DisplaySettings &now = r.h().ctx->prefs.get();
    QCOMPARE(now.FontName, u"DejaVu Sans Mono"_qs);
    QCOMPARE(now.FontSize, 20);
    QVERIFY(now.FontBold && now.FontItalic);
    QCOMPARE(now.ForeColor, QColor(0x20, 0x30, 0x40));
    QCOMPARE(now.BackColor, QColor(0xF0, 0xE0, 0xD0));
    QCOMPARE(now.ParagraphsPerPage, 7);
    // The note pane takes the same font and colours as the page, even while it is hidden.
    for (const QPlainTextEdit *pane : {ui(form).txtMain, ui(form).txtNote}) {
        QCOMPARE(pane->font().family(), u"DejaVu Sans Mono"_qs);
        QCOMPARE(pane->font().pointSize(), 20);
        QVERIFY(pane->font().bold() && pane->font().italic());
        QCOMPARE(pane->palette().color(QPalette::Text), QColor(0x20, 0x30, 0x40));
        QCOMPARE(pane->palette().color(QPalette::Base), QColor(0xF0, 0xE0, 0xD0));
    }
    QCOMPARE(sectionsShown(r.h()), 7);
    // Seven one-page sections cover pages 1 to 7, and the eighth section begins on page 8, hence
    // "1-8".
    QCOMPARE(form.windowTitle(), u"Orvane - Section: H1  pp.1-8"_qs); // to the page of the next section
    const Look after = lookOf(r.h());
    QCOMPARE(after.sectionsMark, u"7"_qs);
    // The mark stays on Large although the size is now 20. Only the sections mark follows the
    // dialog.
    QCOMPARE(after.fontSizeMarks, before.fontSizeMarks);
    QCOMPARE(now.NoteHeight, 1230);
    QVERIFY(!now.ViewNote);
    QVERIFY(!ui(form).mnuView[2]->isChecked());
    QCOMPARE(after.notePane, before.notePane);
}

// Mixes cancelled and accepted dialogs, to show that a cancelled one keeps the value chosen last,
// not the one the options dialog opened with.
void TestOptions::cancelledDialogsChangeNothing()
{
    Reader r;
    QVERIFY(r.book.started);
    const DisplaySettings before = r.h().ctx->prefs.get();
    QPointer<FrmOptions> d = r.open();
    QVERIFY(d);
    ScriptedDialogs &dialogs = r.h().dialogs;
    // In the order of the clicks below: text colour cancelled, background red, text colour yellow,
    // background cancelled.
    dialogs.colorAnswers = {std::nullopt, QColor(Qt::red), QColor(Qt::yellow), std::nullopt};
    dialogs.fontAnswers = {std::nullopt};

    QTest::mouseClick(control<QPushButton>(d, "cmdColor"), Qt::LeftButton); // cancelled
    QCOMPARE(d->WorkSettings, before);
    QCOMPARE(control<QLineEdit>(d, "txtSample")->palette().color(QPalette::Text), before.ForeColor);
    QTest::mouseClick(control<QPushButton>(d, "cmdBackColor"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(d, "cmdColor"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(d, "cmdBackColor"), Qt::LeftButton);  // cancelled: red stays
    QTest::mouseClick(control<QPushButton>(d, "cmdChangeFont"), Qt::LeftButton); // cancelled
    // Each dialog opens on the colour or font being edited.
    const std::vector<QColor> asked = {before.ForeColor, before.BackColor, before.ForeColor, QColor(Qt::red)};
    QCOMPARE(dialogs.colorsAsked, asked);
    QCOMPARE(dialogs.fontsAsked.size(), size_t(1));
    QCOMPARE(dialogs.fontsAsked[0].family(), before.FontName);
    QCOMPARE(dialogs.fontsAsked[0].pointSize(), before.FontSize);
    QCOMPARE(dialogs.fontsAsked[0].bold(), before.FontBold);
    QCOMPARE(dialogs.fontsAsked[0].italic(), before.FontItalic);

    QVERIFY(d->isVisible());
    QTest::mouseClick(control<QPushButton>(d, "cmdOptions(0)"), Qt::LeftButton);
    QTRY_VERIFY(d.isNull());
    // Built from the settings before, so any other field that changed on the way would fail the
    // comparison as well.
    DisplaySettings expected = before;
    expected.ForeColor = QColor(Qt::yellow);
    expected.BackColor = QColor(Qt::red);
    QCOMPARE(r.h().ctx->prefs.get(), expected);
}

void TestOptions::ownDialogsDoNotCloseIt()
{
    // The real colour and font dialogs, as the buttons open them: on top of the options dialog,
    // taking the activation while the reader chooses and giving it back.
    Reader r;
    QVERIFY(r.book.started);
    QPointer<FrmOptions> d = r.open();
    QVERIFY(d);
    // Called directly instead of through the buttons, whose dialogs are answered by the script in
    // this harness.
    QtCommonDialogs real;
    for (const bool font : {true, false}) {
        bool wasActive = false;
        bool stayedOpen = false;
        // The calls below block until their dialog is closed. The timer fires inside that wait,
        // when the dialog is already up, and the locals it captures by reference are still alive
        // then.
        QTimer::singleShot(0, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            wasActive = dialog && QTest::qWaitForWindowActive(dialog);
            QTest::qWait(20); // a change of active window is answered after the change
            stayedOpen = d && d->isVisible();
            if (auto *asked = qobject_cast<QDialog *>(dialog)) {
                // Ends the blocking call. Accepting also makes it return a value, which the checks
                // below need.
                asked->accept();
            }
        });
        if (font) {
            QVERIFY(real.font(control<QLineEdit>(d, "txtSample")->font()));
        } else {
            QVERIFY(real.color(QColor(Qt::green)));
        }
        QVERIFY(wasActive);
        QVERIFY(stayedOpen);
        // The window manager hands the activation back to the window the dialog stood on.
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        // Leaves time for a late answer to the change of active window before the dialog is
        // declared still open.
        QTest::qWait(20);
        QVERIFY(!d.isNull() && d->isVisible());
    }
    // The main window still closes it.
    r.form().activateWindow();
    QTRY_VERIFY(d.isNull());
}

// Goes through two runs of the program on one home directory: the first changes the settings and
// exits, the second must start with them.
void TestOptions::settingsReachTheFileAtExitAndComeBack()
{
    // Declared before both harnesses, so the directory with the book and the settings file
    // outlives each of them.
    TempHome home;
    const QString book = home.path(u"orv.mdb"_qs);
    writeBook(book, simpleSections(40));
    {
        // The block ends the first run completely before the file is read and the second run
        // begins.
        MainHarness h(book, home);
        // The settings are loaded before start(), so the window is built with them from the
        // beginning.
        LoadSettings(h.ctx->state, h.ctx->prefs, *h.store);
        QVERIFY(h.start());
        h.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.form));
        h.form->actions().options->trigger();
        FrmOptions *d = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<FrmOptions *>(w); found && found->isVisible()) {
                d = found;
            }
        }
        QVERIFY(d);
        h.dialogs.fontAnswers = {fontOf(u"DejaVu Serif"_qs, 14, true, false)};
        h.dialogs.colorAnswers = {QColor(0x01, 0x02, 0x03), QColor(0xFF, 0xFF, 0xE0)};
        QTest::mouseClick(control<QPushButton>(d, "cmdChangeFont"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, "cmdColor"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, "cmdBackColor"), Qt::LeftButton);
        // From 4 to 7 sections, as the line expected in the file further down says.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(control<QComboBox>(d, "cboParagraphsPerPage"), Qt::Key_Down);
        }
        QTest::mouseClick(control<QPushButton>(d, "cmdOptions(0)"), Qt::LeftButton);
        // Nothing reaches the file before the program ends.
        QVERIFY(!QFile::exists(home.configFile()));
        h.form->close();
        QVERIFY(!h.form->isVisible());
    }

    QFile file(home.configFile());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Bold and italic are written as -1 and 0, but ViewNote as True. Colours are one decimal
    // number with red in the lowest byte: 0x01, 0x02, 0x03 give 1 + 512 + 196608 = 197121, and
    // 0xFF, 0xFF, 0xE0 give 14745599.
    for (const QString &line : {u"FontName=DejaVu Serif"_qs, u"FontSize=14"_qs, u"FontBold=-1"_qs, u"FontItalic=0"_qs,
                                u"ParagraphsPerPage=7"_qs, u"ForeColor=%1"_qs.arg(0x01 | 0x02 << 8 | 0x03 << 16),
                                u"BackColor=%1"_qs.arg(0xFF | 0xFF << 8 | 0xE0 << 16), u"ViewNote=True"_qs}) {
        // Compares whole lines, so "FontSize=14" would not be met by "FontSize=140".
        QVERIFY2(lines.contains(line), qPrintable(line));
    }

    // A second main window on the same home, which knows of the choices only through the file.
    MainHarness again(book, home);
    LoadSettings(again.ctx->state, again.ctx->prefs, *again.store);
    QVERIFY(again.start());
    const FrmMain &form = *again.form;
    QCOMPARE(ui(form).txtMain->font().family(), u"DejaVu Serif"_qs);
    QCOMPARE(ui(form).txtMain->font().pointSize(), 14);
    QVERIFY(ui(form).txtMain->font().bold());
    QCOMPARE(ui(form).txtNote->palette().color(QPalette::Text), QColor(0x01, 0x02, 0x03));
    QCOMPARE(ui(form).txtMain->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
    QCOMPARE(sectionsShown(again), 7);
    // The entry at index 7 is the one for 7 sections, so the menu mark is restored along with the
    // page.
    QVERIFY(ui(form).mnuPara[7]->isChecked());
}

void TestOptions::realFontDialogListsEveryFontWithoutEffects()
{
    QtCommonDialogs dialogs;
    const QString family = u"DejaVu Sans"_qs;
    // Run once with OK and once with Cancel, on the same new font, so the result can differ only
    // through the way the dialog was left.
    for (const bool accept : {true, false}) {
        // Set inside the timer's function. Without the check after the call, a timer that found no
        // font dialog would leave the inspection undone unnoticed.
        bool inspected = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            inspected = true;
            QVERIFY(dialog->testOption(QFontDialog::DontUseNativeDialog));
            // No filter: scalable and bitmap, fixed and proportional fonts alike.
            for (const auto filter : {QFontDialog::ScalableFonts, QFontDialog::NonScalableFonts,
                                      QFontDialog::MonospacedFonts, QFontDialog::ProportionalFonts}) {
                QVERIFY(!dialog->testOption(filter));
            }
            // The loop below would pass on an empty list, so the effect boxes must exist first,
            // and then be hidden.
            QVERIFY(!dialog->findChildren<QCheckBox *>().isEmpty());
            for (const QCheckBox *effect : dialog->findChildren<QCheckBox *>()) {
                QVERIFY(!effect->isVisible());
            }
            QCOMPARE(dialog->currentFont().family(), family);
            QCOMPARE(dialog->currentFont().pointSize(), 13);
            // Differs from the opening font in size and slant, so the values checked after OK
            // cannot come from the font passed in.
            dialog->setCurrentFont(fontOf(family, 18, false, true));
            if (accept) {
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        const std::optional<QFont> chosen = dialogs.font(fontOf(family, 13, true, false));
        QVERIFY(inspected);
        // Cancel gives an empty result rather than the font the dialog opened with, so the caller
        // can tell the two apart.
        QCOMPARE(chosen.has_value(), accept);
        if (accept) {
            QCOMPARE(chosen->family(), family);
            QCOMPARE(chosen->pointSize(), 18);
            QVERIFY(chosen->italic() && !chosen->underline() && !chosen->strikeOut());
        }
    }
}

void TestOptions::realFontDialogOpensOnTheFontDrawn()
{
    // "Times New Roman" is not installed here: fontconfig draws it with another font, and the list
    // holds only that font's name.
    const QString asked = u"Times New Roman"_qs;
    // With the family installed, asked and drawn names would be the same and the test would prove
    // nothing.
    if (QFontDatabase::hasFamily(asked)) {
        QSKIP("the font is installed under its own name");
    }
    // QFont keeps the name asked for, while QFontInfo tells which family is really used to draw
    // it.
    const QString drawn = QFontInfo(QFont(asked)).family();
    QtCommonDialogs dialogs;
    // The first pass accepts the dialog untouched, the second changes the size alone. In neither
    // did the reader choose another family.
    for (const bool changeSize : {false, true}) {
        QString shown;
        QTimer::singleShot(0, this, [&] {
            if (auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
                shown = dialog->currentFont().family();
                if (changeSize) {
                    QFont bigger = dialog->currentFont();
                    bigger.setPointSize(16);
                    dialog->setCurrentFont(bigger);
                }
                dialog->accept();
            }
        });
        const std::optional<QFont> chosen = dialogs.font(fontOf(asked, 12, false, false));
        QCOMPARE(shown, drawn);
        QVERIFY(chosen);
        // Left on the font it opened on, the font keeps its name.
        QCOMPARE(chosen->family(), asked);
        QCOMPARE(chosen->pointSize(), changeSize ? 16 : 12);
    }
}

// Checks the colour shown on opening and the one returned, with OK and with Cancel.
void TestOptions::realColorDialogStartsOnTheColour()
{
    QtCommonDialogs dialogs;
    for (const bool accept : {true, false}) {
        QColor shown;
        QTimer::singleShot(0, this, [&] {
            if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
                shown = dialog->currentColor();
                // Set before Cancel too, so that there is a real choice for the rejection to throw
                // away.
                dialog->setCurrentColor(QColor(0x10, 0x80, 0x40));
                accept ? dialog->accept() : dialog->reject();
            }
        });
        const std::optional<QColor> chosen = dialogs.color(QColor(0xC0, 0x40, 0x20));
        // Still invalid if the timer found no colour dialog, which makes this comparison fail.
        QCOMPARE(shown, QColor(0xC0, 0x40, 0x20));
        QCOMPARE(chosen.has_value(), accept);
        if (accept) {
            QCOMPARE(*chosen, QColor(0x10, 0x80, 0x40));
        }
    }
}

QTEST_MAIN(TestOptions)
#include "test_options.moc"
