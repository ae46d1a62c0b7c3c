// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as a keyboard and screen-reader user meets it: Enter on a focused button, Tab out
// of the text panes, the labels a screen reader hears for each combo box, the role each window
// reports, and where the focus goes in the feast wizard.

#include "TestSupport.h"
#include "app/Translations.h"
#include "core/AppContext.h"
#include "core/Startup.h"
#include "storage/DataCursor.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QAccessible>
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
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace orv;
using namespace orv::test;

namespace {

// Thirty sections, one a page, IDs 1 to 30; every body holds "Section".
std::vector<Section> book()
{
    return simpleSections(30);
}

// The sections are numbered from 1 in order, so the ID also tells the place in the book: 1 after
// opening, 5 after going to page 5.
qint64 currentId(const MainHarness &h)
{
    return h.form->cursor().field(u"ID").toLongLong();
}

// A null window gives null back, so a window that did not open can be passed on here and is caught
// by the caller's check. The search goes through all levels below the window, not only its direct
// children.
template <typename W> W *child(const QWidget *window, const QString &name)
{
    return window ? window->findChild<W *>(name) : nullptr;
}

// The window is looked for once and must exist by the time of the call; only its appearing on the
// screen is waited for. Null stands for both a missing window and one that was not exposed in
// time.
QWidget *waitShown(const QString &name)
{
    QWidget *w = topLevel<QWidget>(name);
    if (!w || !QTest::qWaitForWindowExposed(w)) {
        return nullptr;
    }
    return w;
}

// Presses a button as the reader does from the keyboard: Tab brings the focus, Space presses.
void press(QPushButton *button)
{
    // A failed check here leaves only this function. The test is marked as failed, but its caller
    // goes on, so callers still check what the press should have brought about.
    QVERIFY(button && button->isVisible());
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
}

// The wizard at step 4 with the theme typed.
QWidget *wizardAtTheme(MainHarness &h, const QString &theme)
{
    h.form->actions().feastWizard->trigger();
    QWidget *wizard = waitShown(u"frmFeast"_qs);
    if (!wizard) {
        return nullptr;
    }
    // Three presses, of cmdNext(0) to cmdNext(2), lead from step 1 to step 4. Whatever the first
    // three steps offer at the start is accepted as it stands.
    for (int i = 0; i < 3; ++i) {
        press(child<QPushButton>(wizard, u"cmdNext(%1)"_qs.arg(i)));
    }
    auto *themeBox = child<QLineEdit>(wizard, u"txtConcept"_qs);
    if (!themeBox) {
        return nullptr;
    }
    // The theme is only typed here. Pressing cmdNext(3), which searches with it, is left to the
    // caller.
    themeBox->setText(theme);
    return wizard;
}

// The text has the form "2 of 5". An empty string means that there is no wizard or no such label,
// and it equals none of the expected steps.
QString wizardStep(const QWidget *wizard)
{
    const auto *number = child<QLabel>(wizard, u"lblStepNumber"_qs);
    return number ? number->text() : QString();
}

// Opens a window of the program by its way in from the main window; its object name is name.
QWidget *openWindow(MainHarness &h, const QString &name)
{
    // A name that is not in the chain triggers nothing and ends as null, unless that window is
    // already open. The comparison is exact, hence the lower-case o in frmoptions.
    MainActions &a = h.form->actions();
    h.form->activateWindow();
    if (name == u"frmGoto") {
        a.gotoPage->trigger();
    } else if (name == u"frmHeaders") {
        a.headersIndex->trigger();
    } else if (name == u"frmQuery") {
        child<QPushButton>(h.form, u"cmdQuery(0)"_qs)->click();
    } else if (name == u"frmoptions") {
        a.options->trigger();
    } else if (name == u"frmAbout") {
        a.about->trigger();
    } else if (name == u"frmTempWindow") {
        a.newWindow->trigger();
    } else if (name == u"frmNoteSearch") {
        a.findNote->trigger();
    } else if (name == u"frmAddBookMark") {
        a.addBookmark->trigger();
    } else if (name == u"frmBookMark") {
        a.editBookmarks->trigger();
    } else if (name == u"frmFeast") {
        a.feastWizard->trigger();
    } else if (name == u"frmFeastSelect") {
        // This dialog is reached only through the wizard. Every section's body holds the word
        // "Section", so the choice offered has entries to select.
        QWidget *wizard = wizardAtTheme(h, u"Section"_qs);
        if (!wizard) {
            return nullptr;
        }
        press(child<QPushButton>(wizard, u"cmdNext(3)"_qs));
    }
    return waitShown(name);
}

// Gives the names of the labels tied to a control, counting a label only if the tie can be
// followed from both ends. A control without an accessible interface, or without labels, gives an
// empty list.
QStringList labelsOf(QWidget *control)
{
    QStringList names;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    if (!iface) {
        return names;
    }
    for (const auto &[label, relation] : iface->relations(QAccessible::Label)) {
        // The label's own side says so too: it labels this control.
        bool labels = false;
        for (const auto &[labelled, back] : label->relations(QAccessible::Labelled)) {
            // One label may name several controls, so it is enough that this one is among them; a
            // match already found is kept while the rest are looked at.
            labels = labels || labelled->object() == control;
        }
        if (labels) {
            names << label->text(QAccessible::Name);
        }
    }
    return names;
}

} // namespace

// Each test opens a book of its own and reaches its window through openWindow, so no test depends
// on the windows or the place in the book that another left. The translations are a member so that
// they stay loaded for the whole run; QTEST_MAIN makes the application before this object, so they
// are installed into one that exists.
class TestDialogs : public QObject {
    Q_OBJECT
    // The language of the locale ctest gives; under C, none.
    const Translations m_translations{QLocale::system()};

private Q_SLOTS:
    // This runs once, before the first test. Without the animation a drop-down list is open or
    // closed at once and never met halfway.
    void initTestCase() { QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false); }

    // Each window's controls stand under their own object names and are of their kind: the
    // names are how the reader's tools and the tests find them. "name(0..n)" is a control array.
    void everyControlByItsName_data()
    {
        // An entry is the class, a space and the object name; the bounds of an array are both
        // included, so cmdNext(0..3) stands for four buttons.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("about") << u"frmAbout"_qs
                               << QStringList{u"QLabel lblTitle"_qs,           u"QLabel lblVersion"_qs,
                                              u"QLineEdit txtVersion"_qs,      u"QLabel lblBookFile"_qs,
                                              u"QLineEdit txtBookFile"_qs,     u"QLabel lblSettingsFile"_qs,
                                              u"QLineEdit txtSettingsFile"_qs, u"QPushButton cmdClose"_qs};
        QTest::newRow("feast wizard") << u"frmFeast"_qs
                                      << QStringList{u"QLabel lblStep"_qs,
                                                     u"QLabel lblStepNumber"_qs,
                                                     u"orv::DataControl datFeast"_qs,
                                                     u"QGroupBox famFeast(0..4)"_qs,
                                                     u"QLabel lblPrompt(0..4)"_qs,
                                                     u"QPlainTextEdit txtCommunityName"_qs,
                                                     u"QComboBox cmbFeastname"_qs,
                                                     u"QComboBox cmbNumber"_qs,
                                                     u"QLineEdit txtConcept"_qs,
                                                     u"QPushButton cmdNext(0..3)"_qs,
                                                     u"QPushButton cmdPrevious(0..3)"_qs,
                                                     u"QPushButton cmdOutput(0..1)"_qs,
                                                     u"QPushButton cmdcancel"_qs};
        QTest::newRow("feast writings") << u"frmFeastSelect"_qs
                                        << QStringList{u"QGroupBox famFeast"_qs, u"QListWidget lstFeast"_qs,
                                                       u"QPushButton cmdFeastSelect(0..1)"_qs};
        QTest::newRow("add bookmark") << u"frmAddBookMark"_qs
                                      << QStringList{u"QGroupBox famAddBookMark"_qs, u"QLineEdit txtAddBookMark"_qs,
                                                     u"QPushButton cmdAddBookMark(0..1)"_qs};
        QTest::newRow("bookmarks") << u"frmBookMark"_qs
                                   << QStringList{
                                          u"QGroupBox famBookMark"_qs,       u"QLabel lblTitleSection(0..2)"_qs,
                                          u"QLabel lblSection(0..8)"_qs,     u"QLabel Label1(0..8)"_qs,
                                          u"QLineEdit txtBookmark(0..8)"_qs, u"QPushButton cmdClear(0..8)"_qs,
                                          u"QLabel txtID(0..11)"_qs,         u"QPushButton cmdBookmark(0..1)"_qs};
        QTest::newRow("options") << u"frmoptions"_qs
                                 << QStringList{u"QGroupBox famGeneral"_qs,
                                                u"QLabel Label1"_qs,
                                                u"QComboBox cboParagraphsPerPage"_qs,
                                                u"QGroupBox famFont"_qs,
                                                u"QLineEdit txtSample"_qs,
                                                u"QPushButton cmdChangeFont"_qs,
                                                u"QPushButton cmdColor"_qs,
                                                u"QPushButton cmdBackColor"_qs,
                                                u"QPushButton cmdOptions(0..1)"_qs};
        QTest::newRow("temporary window")
            << u"frmTempWindow"_qs << QStringList{u"QPlainTextEdit txtTempWindow"_qs, u"QPushButton cmdTemp(0..2)"_qs};
        QTest::newRow("go to page") << u"frmGoto"_qs
                                    << QStringList{u"QComboBox cmbPage"_qs, u"QPushButton cmdGoto(0..1)"_qs};
        QTest::newRow("headers") << u"frmHeaders"_qs
                                 << QStringList{u"QGroupBox famList"_qs, u"QListWidget lstAll"_qs,
                                                u"QPushButton cmdOk"_qs, u"QPushButton cmdAll"_qs};
        QTest::newRow("note search") << u"frmNoteSearch"_qs
                                     << QStringList{u"QLabel lblNoteSearch"_qs, u"QLineEdit txtNoteSearch"_qs,
                                                    u"QPushButton cmdNoteSearch(0..3)"_qs};
        QTest::newRow("query") << u"frmQuery"_qs
                               << QStringList{u"QGroupBox famQuery"_qs, u"QCheckBox chkHeader"_qs,
                                              u"QLineEdit txtQuery(0..6)"_qs, u"QComboBox cboAndOr(0..5)"_qs,
                                              u"QPushButton cmdQuery(0..2)"_qs};
    }

    void everyControlByItsName()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, controls);
        OpenedBook b(book());
        QVERIFY(b.started);
        QWidget *dialog = openWindow(b.h, window);
        QVERIFY(dialog);
        // The groups are the class, the name and the two bounds, which are absent for a single
        // control. The class may be any run without spaces, which lets orv::DataControl through.
        // An entry that does not fit the form fails the test and is not passed over.
        static const QRegularExpression entry(u"^(\\S+) (\\w+)(?:\\((\\d+)\\.\\.(\\d+)\\))?$"_qs);
        for (const QString &control : controls) {
            const QRegularExpressionMatch m = entry.match(control);
            QVERIFY2(m.hasMatch(), qPrintable(control));
            QStringList names{m.captured(2)};
            if (m.hasCaptured(3)) {
                names.clear();
                // From "QPushButton cmdNext(0..3)" this makes cmdNext(0), cmdNext(1), cmdNext(2)
                // and cmdNext(3), which replace the bare name put in the list above.
                for (int i = m.captured(3).toInt(); i <= m.captured(4).toInt(); ++i) {
                    names << m.captured(2) + u'(' + QString::number(i) + u')';
                }
            }
            for (const QString &name : names) {
                const QList<QWidget *> found = dialog->findChildren<QWidget *>(name);
                // Several widgets may carry one name, so one of the right class is enough. A
                // derived class counts as well, because inherits looks through the base classes.
                const bool ofItsKind = std::any_of(found.begin(), found.end(), [&m](const QWidget *w) {
                    return w->inherits(m.captured(1).toLatin1().constData());
                });
                QVERIFY2(ofItsKind, qPrintable(m.captured(1) + u' ' + name));
            }
            // The array ends where the table says.
            if (m.hasCaptured(4)) {
                // For cmdNext(0..3) this is cmdNext(4), which must not exist. A control added to
                // an array therefore fails here until the table has the new bound.
                const QString past = m.captured(2) + u'(' + QString::number(m.captured(4).toInt() + 1) + u')';
                QVERIFY2(!dialog->findChild<QWidget *>(past), qPrintable(past));
            }
        }
    }

    void enterOnFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        // The outcome is one string: whether the dialog is still open, then the ID of the current
        // section or, for the two feast windows, the wizard's step.
        QTest::addColumn<QString>("outcome");
        QTest::newRow("go to page, Go!") << u"frmGoto"_qs << u"cmdGoto(0)"_qs << u"closed, at 5"_qs;
        QTest::newRow("go to page, Cancel") << u"frmGoto"_qs << u"cmdGoto(1)"_qs << u"closed, at 1"_qs;
        QTest::newRow("headers, Go to this text") << u"frmHeaders"_qs << u"cmdOk"_qs << u"closed, at 4"_qs;
        QTest::newRow("headers, Close") << u"frmHeaders"_qs << u"cmdAll"_qs << u"closed, at 1"_qs;
        QTest::newRow("writings, Ok") << u"frmFeastSelect"_qs << u"cmdFeastSelect(1)"_qs << u"closed, 5 of 5"_qs;
        // Cancel closes only the choice of writings. The wizard behind it stays at step 4, where
        // it was when the choice opened.
        QTest::newRow("writings, Cancel") << u"frmFeastSelect"_qs << u"cmdFeastSelect(0)"_qs << u"closed, 4 of 5"_qs;
        QTest::newRow("wizard, Next") << u"frmFeast"_qs << u"cmdNext(0)"_qs << u"open, 2 of 5"_qs;
    }

    void enterOnFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, outcome);
        OpenedBook b(book());
        QVERIFY(b.started);
        // The dialog may be deleted when it closes. The guarded pointer then turns null, so it can
        // still be asked about after the key press.
        QPointer<QWidget> dialog = openWindow(b.h, window);
        QVERIFY(dialog);
        // Each dialog with something chosen that its default button would act on.
        if (window == u"frmGoto") {
            auto *page = child<QComboBox>(dialog, u"cmbPage"_qs);
            page->lineEdit()->setText(u"5"_qs);
        } else if (window == u"frmHeaders") {
            // Rows count from 0, so row 3 is the fourth header and leads to the section with ID 4.
            child<QListWidget>(dialog, u"lstAll"_qs)->setCurrentRow(3);
        } else if (window == u"frmFeastSelect") {
            auto *list = child<QListWidget>(dialog, u"lstFeast"_qs);
            list->item(0)->setSelected(true);
        }
        auto *target = child<QPushButton>(dialog, button);
        QVERIFY(target);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        target->setFocus(Qt::TabFocusReason);
        // The application has a focus widget only while one of its windows is active, which is why
        // the activation is waited for first. Without the focus on the button the key press would
        // prove nothing.
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Return);

        QString seen = dialog && dialog->isVisible() ? u"open"_qs : u"closed"_qs;
        // Both frmFeast and frmFeastSelect begin this way. Neither moves the book in these rows,
        // so it is the wizard's step that tells what happened.
        if (window.startsWith(u"frmFeast")) {
            seen += u", " + wizardStep(topLevel<QWidget>(u"frmFeast"_qs));
        } else {
            seen += u", at " + QString::number(currentId(b.h));
        }
        QCOMPARE(seen, outcome);
    }

    void tabLeavesTextPanes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("pane");
        QTest::newRow("note pane") << u"frmMain"_qs << u"txtNote"_qs;
        QTest::newRow("temporary window") << u"frmTempWindow"_qs << u"txtTempWindow"_qs;
    }

    void tabLeavesTextPanes()
    {
        QFETCH(QString, window);
        QFETCH(QString, pane);
        OpenedBook b(book());
        QVERIFY(b.started);
        // The main window is open with the book already and has no branch in openWindow.
        QWidget *w = window == u"frmMain" ? b.h.form : openWindow(b.h, window);
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *text = child<QPlainTextEdit>(w, pane);
        QVERIFY(text);
        text->setPlainText(u"written"_qs);

        // The focus is put back for each direction, and the cursor goes to the end, where a tab
        // that was typed by mistake would show as "written" with a tab after it.
        for (const Qt::KeyboardModifiers mods :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            text->setFocus(Qt::MouseFocusReason);
            text->moveCursor(QTextCursor::End);
            QTest::keyClick(text, Qt::Key_Tab, mods);
            QVERIFY2(QApplication::focusWidget() != text, mods ? "Shift+Tab" : "Tab");
            // Leaving the pane is not enough: the focus must have arrived at another widget and
            // not been dropped.
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(text->toPlainText(), u"written"_qs);
        }
        // Ctrl+Tab types the tab the reader wants, and the focus stays.
        text->setFocus(Qt::MouseFocusReason);
        text->moveCursor(QTextCursor::End);
        QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), text);
        QCOMPARE(text->toPlainText(), u"written\t"_qs);
    }

    void tabbedThroughNoteIsNotSaved()
    {
        // A reader who tabs through the whole main window leaves the note as it was.
        OpenedBook b(book());
        QVERIFY(b.started);
        b.h.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.h.form));
        auto *note = child<QPlainTextEdit>(b.h.form, u"txtNote"_qs);
        note->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 40; ++i) {
            // Each key goes to whichever widget has the focus by then, so the presses follow the
            // window's own tab order from the note onwards, and may come past the note again.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(!note->toPlainText().contains(u'\t'));
        // The move leaves the first section, and its note is then read from the book's file. The
        // box alone would not tell what had been stored.
        b.h.form->cursor().moveNext();
        QVERIFY(!noteInFile(b.book, 1).toString().contains(u'\t'));
    }

    void comboBoxesAreLabelled_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("label");
        QTest::newRow("section list") << u"frmMain"_qs << u"cmbGoto"_qs << u"To Section..."_qs;
        QTest::newRow("page box") << u"frmGoto"_qs << u"cmbPage"_qs << u"Page number"_qs;
        // Seven terms have six joins between them. For k = 0 the row is "join 1", the box
        // cboAndOr(0) and the label "Join of terms 1 and 2"; the last, k = 5, joins terms 6 and 7.
        for (int k = 0; k < 6; ++k) {
            QTest::addRow("join %d", k + 1)
                << u"frmQuery"_qs << u"cboAndOr(%1)"_qs.arg(k) << u"Join of terms %1 and %2"_qs.arg(k + 1).arg(k + 2);
        }
        QTest::newRow("sections per page")
            << u"frmoptions"_qs << u"cboParagraphsPerPage"_qs << u"# of sections to display per page"_qs;
        QTest::newRow("feast name") << u"frmFeast"_qs << u"cmbFeastname"_qs << u"Feast Name"_qs;
        QTest::newRow("number of writings") << u"frmFeast"_qs << u"cmbNumber"_qs << u"How Many Writings to Use"_qs;
    }

    void comboBoxesAreLabelled()
    {
        QFETCH(QString, window);
        QFETCH(QString, combo);
        QFETCH(QString, label);
        OpenedBook b(book());
        QVERIFY(b.started);
        QWidget *w = window == u"frmMain" ? b.h.form : openWindow(b.h, window);
        QVERIFY(w);
        auto *box = child<QComboBox>(w, combo);
        QVERIFY(box);
        // The name a screen reader hears for a combo box is its value; the label comes beside it.
        QVERIFY(labelsOf(box).contains(label));
        // Each of the window's combo boxes has a label of its own, so none is heard like another.
        QStringList firstLabels;
        // The loop takes in every combo box of the window and not just the one in the row, so a
        // new box without a label fails here before it has a row of its own.
        for (QComboBox *other : w->findChildren<QComboBox *>()) {
            const QStringList labels = labelsOf(other);
            // This has to come first, since the next line takes the first entry of the list.
            QVERIFY2(!labels.isEmpty(), qPrintable(other->objectName()));
            QVERIFY2(!firstLabels.contains(labels.first()), qPrintable(other->objectName()));
            firstLabels << labels.first();
        }
    }

    void everyWindowIsADialogOrFrame_data()
    {
        QTest::addColumn<QString>("window");
        // These are the windows openWindow can reach. The main window is not among them because
        // its role is another one, checked at the start of each row.
        for (const char *name : {"frmGoto", "frmHeaders", "frmQuery", "frmoptions", "frmAbout", "frmTempWindow",
                                 "frmNoteSearch", "frmAddBookMark", "frmBookMark", "frmFeast", "frmFeastSelect"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void everyWindowIsADialogOrFrame()
    {
        QFETCH(QString, window);
        OpenedBook b(book());
        QVERIFY(b.started);
        // The main window reports a plain window while all those opened from it report a dialog; a
        // screen reader announces the two differently.
        QCOMPARE(QAccessible::queryAccessibleInterface(b.h.form)->role(), QAccessible::Window);
        QWidget *w = openWindow(b.h, window);
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), w->windowTitle());
        // tools/screenshots.sh keeps a picture of each window as it opens.
        if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(w->grab().save(QDir(QFile::decodeName(dir)).filePath(u"window-%1.png"_qs.arg(window))));
        }
    }

    void plainWindowsAreWindows()
    {
        // The splash and the reader's guide are plain widgets shown as windows; a screen reader
        // hears each as a window.
        OpenedBook b(book());
        QVERIFY(b.started);
        // The splash is asked without being shown, so its role cannot depend on its being visible.
        FrmSplash splash;
        QCOMPARE(QAccessible::queryAccessibleInterface(&splash)->role(), QAccessible::Window);
        b.h.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.h.form));
        QTest::keyClick(b.h.form, Qt::Key_F1);
        QWidget *guide = nullptr;
        QTRY_VERIFY((guide = topLevel<QWidget>(u"frmGuide"_qs)) && guide->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(guide)->role(), QAccessible::Window);
        // A control that is no window keeps its own role.
        QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>(b.h.form, u"datMain"_qs))->role(),
                 QAccessible::Client);
    }

    void wizardFocusFollowsTheStep()
    {
        OpenedBook b(book());
        QVERIFY(b.started);
        QWidget *wizard = openWindow(b.h, u"frmFeast"_qs);
        QVERIFY(wizard);
        QVERIFY(QTest::qWaitForWindowActive(wizard));
        // Pressing a button first puts the focus on that button, so any other name returned shows
        // that the wizard itself moved the focus on. An empty string means that nothing in the
        // wizard has it.
        const auto focusAfter = [&](const QString &button) {
            press(child<QPushButton>(wizard, button));
            return wizard->focusWidget() ? wizard->focusWidget()->objectName() : QString();
        };
        QCOMPARE(wizard->focusWidget()->objectName(), u"txtCommunityName"_qs);
        // Tab goes on to the step's own button before the navigator bar.
        QTest::keyClick(wizard->focusWidget(), Qt::Key_Tab);
        QCOMPARE(wizard->focusWidget()->objectName(), u"cmdNext(0)"_qs);
        QTest::keyClick(wizard->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(wizard->focusWidget()->objectName(), u"txtCommunityName"_qs);
        // cmdNext(i) stands on step i + 1 and cmdPrevious(i) on step i + 2. So cmdNext(1) leaves
        // step 2 for step 3, and cmdPrevious(1) comes back from step 3 to step 2. The presses must
        // keep to this order, since press fails on a button that is not visible.
        QCOMPARE(focusAfter(u"cmdNext(0)"_qs), u"cmbFeastname"_qs);
        QCOMPARE(focusAfter(u"cmdNext(1)"_qs), u"cmbNumber"_qs);
        QCOMPARE(focusAfter(u"cmdPrevious(1)"_qs), u"cmbFeastname"_qs);
        QCOMPARE(focusAfter(u"cmdPrevious(0)"_qs), u"txtCommunityName"_qs);
        QCOMPARE(focusAfter(u"cmdNext(0)"_qs), u"cmbFeastname"_qs);
        QCOMPARE(focusAfter(u"cmdNext(1)"_qs), u"cmbNumber"_qs);
        QCOMPARE(focusAfter(u"cmdNext(2)"_qs), u"txtConcept"_qs);
        QCOMPARE(focusAfter(u"cmdPrevious(2)"_qs), u"cmbNumber"_qs);

        // After the choice of writings, the output step; back from it, the theme.
        QCOMPARE(focusAfter(u"cmdNext(2)"_qs), u"txtConcept"_qs);
        child<QLineEdit>(wizard, u"txtConcept"_qs)->setText(u"Section"_qs);
        // This press opens another window, so it is followed by a wait for that window and not by
        // a look at the wizard's focus.
        press(child<QPushButton>(wizard, u"cmdNext(3)"_qs));
        QWidget *select = waitShown(u"frmFeastSelect"_qs);
        QVERIFY(select);
        // One selected writing is enough for Ok to take the wizard on to its last step.
        child<QListWidget>(select, u"lstFeast"_qs)->item(0)->setSelected(true);
        press(child<QPushButton>(select, u"cmdFeastSelect(1)"_qs));
        QCOMPARE(wizardStep(wizard), u"5 of 5"_qs);
        QCOMPARE(wizard->focusWidget()->objectName(), u"cmdOutput(0)"_qs);
        if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QVERIFY(wizard->grab().save(QDir(QFile::decodeName(dir)).filePath(u"feast-step5.png"_qs)));
        }
        QCOMPARE(focusAfter(u"cmdPrevious(3)"_qs), u"txtConcept"_qs);
    }

    void wizardAtItsOwnSize()
    {
        OpenedBook b(book());
        QVERIFY(b.started);
        QWidget *wizard = openWindow(b.h, u"frmFeast"_qs);
        // The expected sizes are in twips and go through the program's own conversion, so the
        // comparison is made in the pixels the layout uses.
        QVERIFY(wizard);
        // Its height as drawn; its width as drawn or as much wider as its text needs.
        QCOMPARE(wizard->height(), twips::toPixels(2310));
        const int extra = wizard->width() - twips::toPixels(4365);
        QVERIFY2(extra >= 0, qPrintable(QString::number(extra)));
        QCOMPARE(child<QGroupBox>(wizard, u"famFeast(0)"_qs)->height(), twips::toPixels(2115));
        QCOMPARE(child<QPushButton>(wizard, u"cmdNext(0)"_qs)->height(), twips::toPixels(435));

        // Every prompt shows whole, and every list its longest entry; the window is wider only
        // as far as one of them needed.
        bool needed = extra == 0;
        const auto *first = child<QLabel>(wizard, u"lblPrompt(0)"_qs);
        for (int i = 0; i < 5; ++i) {
            const auto *prompt = child<QLabel>(wizard, u"lblPrompt(%1)"_qs.arg(i));
            QVERIFY(prompt);
            QVERIFY2(prompt->heightForWidth(prompt->width()) <= prompt->height(), qPrintable(prompt->text()));
            // The prompt fits at its present width. If it would need more height than it has when
            // one pixel narrower, then the width was set by this prompt.
            needed = needed || prompt->heightForWidth(prompt->width() - 1) > prompt->height();
        }
        for (const char *name : {"cmbFeastname", "cmbNumber"}) {
            const auto *list = child<QComboBox>(wizard, QString::fromLatin1(name));
            QVERIFY2(list->width() >= list->sizeHint().width(), name);
            QVERIFY(list->geometry().right() < list->parentWidget()->width());
            // A list that reaches exactly to the right edge of the first prompt is taken as the
            // one that set the width.
            needed = needed || list->geometry().right() == first->geometry().right();
        }
        QVERIFY2(needed, qPrintable(QString::number(extra)));
        for (QPushButton *button : wizard->findChildren<QPushButton *>()) {
            QVERIFY2(captionFits(button), qPrintable(button->objectName()));
            QVERIFY(button->geometry().right() < button->parentWidget()->width());
        }
    }

    void everyCaptionFitsTheDesktopFont_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("window");
        // Two sizes and twelve windows make 24 rows, with names such as "frmGoto, 14 pt".
        for (const double points : {9.0, 14.0}) {
            for (const char *name : {"frmMain", "frmGoto", "frmHeaders", "frmQuery", "frmoptions", "frmAbout",
                                     "frmTempWindow", "frmNoteSearch", "frmAddBookMark", "frmBookMark", "frmFeast",
                                     "frmFeastSelect"}) {
                QTest::addRow("%s, %g pt", name, points) << points << QString::fromLatin1(name);
            }
        }
    }

    // The controls take the desktop's font and the layouts grow with it: every caption whole and
    // no two controls over each other, at the usual size (9 pt) and a larger one.
    void everyCaptionFitsTheDesktopFont()
    {
        QFETCH(double, points);
        QFETCH(QString, window);
        const QFont usual = QApplication::font();
        QFont desktop = usual;
        desktop.setPointSizeF(points);
        // The font is set before the book is opened, so the windows are built and laid out with
        // it. It holds for the whole application, hence the guard that restores it even after a
        // failed check.
        QApplication::setFont(desktop);
        const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
        // A twip is as many pixels more as the font is larger than the usual one.
//X

        OpenedBook b(book(), Opening().withSize(QSize(1600, 1000)));
        QVERIFY(b.started);
        QWidget *w = window == u"frmMain" ? b.h.form : openWindow(b.h, window);
        QVERIFY(w);
        // The layouts get a moment to settle before anything is measured.
        QTest::qWait(50);
        // A control counts as shown if it is not hidden within the window and at least part of it
        // lies inside the window's area. Its position is first translated to the window's
        // coordinates, because it may sit several parents deep.
        const auto shown = [w](const QWidget *c) {
            return c->isVisibleTo(w) && QRect(QPoint(0, 0), w->size()).intersects(QRect(c->mapTo(w, QPoint(0, 0)), c->size()));
        };
        for (const QWidget *c : w->findChildren<QWidget *>()) {
            if (!shown(c)) {
                continue;
            }
            const QString name = c->objectName();
            // The order of the branches matters: a push button is an abstract button too and must
            // be caught by its own branch first, so the later one is left with check boxes and the
            // like. A label without text matches no branch and is not measured.
            if (const auto *label = qobject_cast<const QLabel *>(c); label && !label->text().isEmpty()) {
                if (label->wordWrap()) {
                    // A wrapped label has to have the height its text takes at the present width;
                    // one that does not wrap is measured below by the width of its line and the
                    // height of the font.
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
                } else {
                    QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name + u": " + label->text()));
                    QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(name));
                }
            } else if (const auto *button = qobject_cast<const QPushButton *>(c)) {
                QVERIFY2(captionFits(button), qPrintable(name + u": " + button->text()));
                // The splitter bar is as low as the page leaves room for; its caption is a hint.
                QVERIFY2(name == u"cmdBar" || button->fontMetrics().height() + 4 <= button->height(),
                         qPrintable(name));
            } else if (const auto *check = qobject_cast<const QAbstractButton *>(c); check && !check->text().isEmpty()) {
                QVERIFY2(check->sizeHint().width() <= check->width(), qPrintable(name + u": " + check->text()));
            } else if (const auto *frame = qobject_cast<const QGroupBox *>(c)) {
                // The title needs its own width and 10 pixels for the frame around it: a title 90
                // pixels wide asks for a frame of at least 100.
                QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) + 10 <= frame->width(),
                         qPrintable(name + u": " + frame->title()));
            } else if (qobject_cast<const QLineEdit *>(c) || qobject_cast<const QComboBox *>(c)) {
                // What is typed or chosen varies, so these are measured by the height of a line
                // alone, with one pixel above and one below.
                QVERIFY2(c->fontMetrics().height() + 2 <= c->height(), qPrintable(name));
            }
            // Controls side by side in one parent stand apart; the two step labels of the wizard,
            // one colour, touch by the rounding of a twip, and its navigator bar reaches under the
            // step frame as drawn.
            if (c->parentWidget() && !c->isWindow()) {
                // Only widgets with the same parent are compared, since a child always lies over
                // its parent. Comparing the names lets each pair through once, when c has the
                // later name; widgets without a name are left out.
                for (const QWidget *other : c->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    if (other != c && shown(other) && !other->isWindow() && !other->objectName().isEmpty() &&
                        !name.isEmpty() && other->objectName() < name && other->objectName() != u"datFeast") {
                        const QRect over = c->geometry().intersected(other->geometry());
                        // The smaller side of the overlap counts, so a narrow strip along a shared
                        // edge passes however long it is. If 15 twips come to 1 pixel, a strip 2
                        // pixels wide is allowed and one of 3 is not.
                        QVERIFY2(over.isEmpty() || std::min(over.width(), over.height()) <= twips::toPixels(15) + 1,
                                 qPrintable(name + u" over " + other->objectName()));
                    }
                }
            }
        }
    }
};

// The generated main makes the application first and then runs the tests one after another. The
// moc file follows because the test class is declared in this source file.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
