// SPDX-License-Identifier: GPL-3.0-or-later
// Bookmarks: the BookMark menu, the add and edit dialogs, and the slots kept in the settings file,
// driven through the real main window.

#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/BookSession.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "core/Settings.h"
#include "notes/FrmAddBookmark.h"
#include "notes/FrmBookmarks.h"
#include "storage/DataCursor.h"

#include <QAction>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <optional>

using namespace orv;
using namespace orv::test;

namespace {

const QString kNoDescription = u"Please enter a description for this section's bookmark."_qs;
const QString kNoSpace = u"There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one."_qs;
// The leading space belongs to the text. QCOMPARE matches these messages whole, so dropping it
// here makes editDialogWithNoBookmarks fail.
const QString kNothingToEdit = u" There are no Bookmarks to edit/remove. Please add at least one."_qs;
const QString kNotFound = u"No more text found with your attributes."_qs;

// Replaces the whole settings file, so it has to run before a Reader is made on the same home:
// Reader loads the settings in its constructor and would miss anything written later. A failed
// QVERIFY returns from this helper only; the calling test is marked failed but runs on.
void writeSettings(const TempHome &home, const QString &lines)
{
    // Opening a file for writing does not create its directory, and a fresh home may not have one
    // yet.
    QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
    QFile file(home.configFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // There is one group header for all the lines, so the results of several slotLines() calls can
    // be joined and passed together. The file is closed, and so flushed, when the function
    // returns.
    file.write(u"[Settings]\n"_qs.append(lines).toUtf8());
}

// Slot n's four keys as the settings file holds them.
QString slotLines(int n, const QString &text, const QString &section, const QString &page, const QString &id)
{
    // The first arg(n) fills every %1 and the second call fills %2 to %5 in a single pass, so a
    // percent sign inside a description is not taken for a placeholder. slotLines(0, "Kept", "H2",
    // "1", "2") gives BookMarkText0=Kept, BookMarkSection0=H2, BookMarkPage0=1 and BookMarkID0=2.
    return u"BookMarkText%1=%2\nBookMarkSection%1=%3\nBookMarkPage%1=%4\nBookMarkID%1=%5\n"_qs.arg(n).arg(text, section,
                                                                                                          page, id);
}

// Deferred deletions wait for the event loop, which a test function does not return to between its
// steps. Sending them here removes dialogs that closed earlier and scheduled their own deletion,
// so a pointer to a closed dialog must not be used after this call.
void dropDeleted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks for the visible dialog among the window's children of that name, because a closed one can
// still be a child until its deletion runs. Gives null when none is showing, so callers check the
// result before using it.
template <typename Dialog> Dialog *openDialog(QWidget *window, const char16_t *name)
{
    for (Dialog *d : window->findChildren<Dialog *>(QString::fromUtf16(name))) {
        if (d->isVisible()) {
            return d;
        }
    }
    return nullptr;
}

// A main window started as the program starts: the settings file is read before the window is
// made. One section per page unless told, so the section current is the one the page shows.
struct Reader {
    // The book must already be on disk under the name orv.mdb, which Book sees to. The page size
    // is set after LoadSettings so that loading cannot replace it, and before start() so that the
    // first page is already laid out with it. A constructor cannot report failure, so the result
    // is kept in started and each test checks that first.
    explicit Reader(TempHome &home, int perPage = 1) : h(home.path(u"orv.mdb"_qs), home)
    {
        LoadSettings(h.ctx->state, h.ctx->prefs, *h.store);
        DisplaySettings display = h.ctx->prefs.get();
        display.ParagraphsPerPage = perPage;
        h.ctx->prefs.set(display);
        started = h.start();
    }

    FrmMain &form() const { return *h.form; }
    AppState &state() const { return h.ctx->state; }
    DataCursor &cursor() const { return h.form->cursor(); }
    qint64 id() const { return cursor().field(u"ID").toLongLong(); }
    // Moves the cursor by section ID without using the bookmark menu, so a test can leave a
    // bookmarked section and then see whether the menu entry brings it back.
    void goTo(qint64 id) const { cursor().findFirst(BookSession::idIs(id)); }
    QString pageText() const { return h.form->pageView().page().text(); }

    // Gives the add dialog through the real menu action, or null if none shows. The lookup
    // directly after trigger() works because the action returns while the dialog is still open.
    // When one is open already, the same dialog comes back with its text, and add() then types on
    // from there.
    FrmAddBookmark *openAdd() const
    {
        dropDeleted();
        h.form->actions().addBookmark->trigger();
        return openDialog<FrmAddBookmark>(h.form, u"frmAddBookMark");
    }
    // Works as openAdd() does, including the clearing of closed dialogs first, so a pointer kept
    // from an earlier edit dialog that was closed is no longer usable after this call.
    FrmBookmarks *openEdit() const
    {
        dropDeleted();
        h.form->actions().editBookmarks->trigger();
        return openDialog<FrmBookmarks>(h.form, u"frmBookMark");
    }
    // Types the description in the add dialog and presses Ok; true when the dialog closed.
    bool add(const QString &description) const
    {
        FrmAddBookmark *dialog = openAdd();
        if (!dialog) {
            return false;
        }
        QTest::keyClicks(control<QLineEdit>(dialog, "txtAddBookMark"), description);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdAddBookMark(0)"), Qt::LeftButton);
        // The dialog is read again after the click, so closing must hide it at once and leave its
        // deletion for later. A refused description keeps it visible, which gives false here.
        return !dialog->isVisible();
    }
    // The move comes first because the bookmark takes the section that is current when Ok is
    // pressed.
    bool addAt(qint64 section, const QString &description) const
    {
        goTo(section);
        return add(description);
    }

    // The bookmark entries the menu shows, as their captions read.
    QStringList menu() const
    {
        QStringList captions;
        const QList<QAction *> entries = h.form->actions().bookMarkMenu->actions();
        // The bookmark entries follow the separator; what stands before it is the menu's fixed
        // part. Entries of unused slots are present but hidden, hence the visibility check.
        for (qsizetype i = entries.indexOf(h.form->actions().bookmarksSeparator) + 1; i < entries.size(); ++i) {
            if (entries[i]->isVisible()) {
                // A doubled ampersand is how an action's text shows a literal one, so "Tom &&
                // Jerry" is turned back into what the user reads, "Tom & Jerry".
                captions << entries[i]->text().replace(u"&&"_qs, u"&"_qs);
            }
        }
        return captions;
    }
    // The index is the slot number plus 3: entry(3) belongs to slot 0 and entry(4) to slot 1. The
    // nine usable slots therefore reach up to index 11.
    QAction *entry(int index) const { return h.form->findChild<QAction *>(u"mnuBookMark(%1)"_qs.arg(index)); }

    QStringList texts() const { return column(state().BookmarkText); }
    QStringList ids() const { return column(state().BookmarkID); }
    // Copies the nine usable slots and leaves out the last one of the array. Tests that care about
    // slot 9 read it from the state directly.
    static QStringList column(const std::array<QString, kBookmarkSlots> &slots)
    {
        QStringList list;
        for (int n = 0; n < kUsableBookmarks; ++n) {
            list << slots[size_t(n)];
        }
        return list;
    }

    MainHarness h;
    bool started = false;
};

// A book of 20 sections, two to a printed page, headed H1 to H20, IDs 1 to 20.
struct Book {
    // Section n stands on printed page (n + 1) / 2 in whole numbers, so section 9 is on page 5 and
    // section 12 on page 6. The page numbers expected throughout the tests come from this.
    explicit Book(const std::vector<Section> &sections = simpleSections(20, 2))
    {
        writeBook(home.path(u"orv.mdb"_qs), sections);
    }
    TempHome home;
};

// Gives each visible row as section|page|description, for example "H12|6|Two". A child of a hidden
// window does not count as visible, so this must be called while the dialog is open; afterwards
// the list is empty.
QStringList visibleRows(const FrmBookmarks &window)
{
    QStringList rows;
    for (int r = 0; r < kUsableBookmarks; ++r) {
        const QLineEdit *bookmark = control<QLineEdit>(&window, "txtBookmark", r);
        if (bookmark->isVisible()) {
            rows << control<QLabel>(&window, "lblSection", r)->text() + u'|' +
                        control<QLabel>(&window, "Label1", r)->text() + u'|' + bookmark->text();
        }
    }
    return rows;
}

// Fills a list up to nine entries with empty strings, the value an untouched slot holds. It does
// not fit the IDs after the edit dialog's Ok or after a restart, since unused slots then hold
// "-1".
QStringList padded(QStringList list, int size = kUsableBookmarks)
{
    while (list.size() < size) {
        list << QString();
    }
    return list;
}

} // namespace

// Each test makes its own Book, and with it a temporary home, so no settings or bookmarks pass
// from one test to another. Tests that check what survives a restart close the main window, which
// writes the settings, and then read the file or start another Reader on the same home.
class TestBookmarks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addTakesTheSectionCurrentAtOkAndTheMenuGoesThere()
    {
        Book book;
        // With three sections to a page, going to section 4 shows 4 to 6. That puts "Section 6" on
        // the page while section 4 stays current, so the two can be told apart.
        Reader r(book.home, 3);
        QVERIFY(r.started);
        r.goTo(4);
        // A selection further down the page does not change which section is bookmarked.
        r.form().pageView().selectInPage(int(r.pageText().indexOf(u"Section 6"_qs)), 9);
        FrmAddBookmark *dialog = r.openAdd();
        QVERIFY(dialog);
        // The caption names the current section 4, on page (4 + 1) / 2 = 2, and not the selected
        // section 6.
        QCOMPARE(dialog->windowTitle(), u"Add BookMark to Section: H4, page 2"_qs);
        QCOMPARE(control<QGroupBox>(dialog, "famAddBookMark")->accessibleName(), u"Describe your bookmark"_qs);
        QCOMPARE(control<QLineEdit>(dialog, "txtAddBookMark")->accessibleName(), u"Describe your bookmark"_qs);
        QCOMPARE(control<QPushButton>(dialog, "cmdAddBookMark(0)")->accessibleName(), u"Ok"_qs);
        QCOMPARE(control<QPushButton>(dialog, "cmdAddBookMark(1)")->accessibleName(), u"Cancel"_qs);
        QTest::keyClicks(control<QLineEdit>(dialog, "txtAddBookMark"), u"  My place "_qs);

        // The page moves on while the dialog is open; a second Add brings the same dialog forward.
        r.goTo(9);
        // The same pointer shows that the second request reused the open dialog. The caption and
        // the typed text below must also be untouched, although the cursor is now on section 9.
        QCOMPARE(r.openAdd(), dialog);
        QCOMPARE(dialog->windowTitle(), u"Add BookMark to Section: H4, page 2"_qs);
        QCOMPARE(control<QLineEdit>(dialog, "txtAddBookMark")->text(), u"  My place "_qs);
        QTest::keyClick(control<QLineEdit>(dialog, "txtAddBookMark"), Qt::Key_Return); // Ok is the default button
        QVERIFY(!dialog->isVisible());
        // The description is stored trimmed. The section, page and ID in the next lines come from
        // section 9, current when Return was pressed, and not from section 4 that the caption
        // still names.
        QCOMPARE(r.state().BookmarkText[0], u"My place"_qs);
        QCOMPARE(r.state().BookmarkSection[0], u"H9"_qs);
        QCOMPARE(r.state().BookmarkPage[0], u"5"_qs);
        QCOMPARE(r.state().BookmarkID[0], u"9"_qs);
        QCOMPARE(r.menu(), QStringList{u"H9 My place"_qs});
        QVERIFY(r.entry(3)->isVisible());
        QVERIFY(!r.entry(4)->isVisible());

        r.goTo(1);
        r.entry(3)->trigger();
        QCOMPARE(r.id(), 9);
        QVERIFY(r.pageText().startsWith(u"Section 9 body."_qs));
        // The page starting at section 9 holds 9 to 11, which lie on printed pages 5 and 6.
        QCOMPARE(r.form().windowTitle(), u"Orvane - Section: H9  pp.5-6"_qs);

        // Esc and Cancel add nothing.
        for (bool escape : {true, false}) {
            // Opening the dialog again may delete the one closed in the pass before, so the
            // pointer is taken anew each time.
            dialog = r.openAdd();
            QVERIFY(dialog);
            // A description that Ok would accept is typed, so an unchanged slot list proves that
            // leaving the dialog discarded it and not that the text was refused.
            QTest::keyClicks(control<QLineEdit>(dialog, "txtAddBookMark"), u"Not kept"_qs);
            if (escape) {
                QTest::keyClick(control<QLineEdit>(dialog, "txtAddBookMark"), Qt::Key_Escape);
            } else {
                QTest::mouseClick(control<QPushButton>(dialog, "cmdAddBookMark(1)"), Qt::LeftButton);
            }
            QVERIFY(!dialog->isVisible());
            QCOMPARE(r.texts(), padded({u"My place"_qs}));
        }
        QVERIFY(r.h.messages.shown.empty());
    }

    // Each row is a widget where Ctrl+A would normally select the text. The menu shortcut has to
    // win over that in all three.
    void ctrlAOpensTheAddDialog_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addRow("page text") << "txtMain";
        QTest::addRow("note pane") << "txtNote";
        QTest::addRow("find box") << "txtFind";
    }

    void ctrlAOpensTheAddDialog()
    {
        QFETCH(QString, focus);
        Book book;
        Reader r(book.home);
        QVERIFY(r.started);
        r.form().activateWindow();
        // A window's shortcuts act only while it is active, so the key press has to wait for the
        // activation to arrive.
        QVERIFY(QTest::qWaitForWindowActive(&r.form()));
        auto *target = r.form().findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        // Retries while events are processed, so the test passes even if the dialog does not
        // appear within the key press itself.
        QTRY_VERIFY(openDialog<FrmAddBookmark>(&r.form(), u"frmAddBookMark"));
    }

    // The section column is what the slot stores, and the menu caption is that text, a space and
    // the description. The dialog's caption is separate and can look alike where the stored texts
    // differ, as the null and empty headings show.
    void sectionCaptions_data()
    {
        QTest::addColumn<QVariant>("roman");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("dialogCaption");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("menuCaption");
        QTest::addRow("heading") << QVariant(u"XII"_qs) << "My place"
                                 << "Add BookMark to Section: XII, page 37"
                                 << "XII"
                                 << "XII My place";
        QTest::addRow("heading with spaces") << QVariant(u"  XII "_qs) << "My place"
                                             << "Add BookMark to Section: XII, page 37"
                                             << "XII"
                                             << "XII My place";
        // A null heading is stored as one space, so the menu shows two spaces before the
        // description: the stored one and the separator. An empty heading, in the next row, is
        // stored empty and leaves only the separator.
        QTest::addRow("null heading") << QVariant() << "My place"
                                      << "Add BookMark to Section: , page 37"
                                      << " "
                                      << "  My place";
        QTest::addRow("empty heading") << QVariant(u""_qs) << "My place"
                                       << "Add BookMark to Section: , page 37"
                                       << ""
                                       << " My place";
        // An ampersand in an action's text marks a shortcut letter unless doubled, so this row
        // shows that the menu keeps the character visible.
        QTest::addRow("ampersand") << QVariant(u"XII"_qs) << "Tom & Jerry"
                                   << "Add BookMark to Section: XII, page 37"
                                   << "XII"
                                   << "XII Tom & Jerry";
    }

    void sectionCaptions()
    {
        QFETCH(QVariant, roman);
        QFETCH(QString, description);
        QFETCH(QString, dialogCaption);
        QFETCH(QString, section);
        QFETCH(QString, menuCaption);
        // The marked section's ID, 1234, differs from its position, so finding it again proves
        // that the bookmark goes by ID. The section before it gives the test somewhere to move to
        // before it uses the menu entry.
        Book book({{1, 36, u"Before."_qs, u"XI"_qs}, {1234, 37, u"Marked."_qs, roman}, {1235, 38, u"After."_qs}});
        Reader r(book.home);
        QVERIFY(r.started);
        r.goTo(1234);
        FrmAddBookmark *dialog = r.openAdd();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), dialogCaption);
        QTest::keyClicks(control<QLineEdit>(dialog, "txtAddBookMark"), description);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdAddBookMark(0)"), Qt::LeftButton);
        QCOMPARE(r.state().BookmarkSection[0], section);
        QCOMPARE(r.state().BookmarkID[0], u"1234"_qs);
        QCOMPARE(r.menu(), QStringList{menuCaption});

        // The edit dialog's OK writes the row back as it found it.
        FrmBookmarks *edit = r.openEdit();
        QVERIFY(edit);
        // The label must hold the stored text exactly, including the single space of a null
        // heading. If the dialog trimmed it, the comparison after Ok would find another section
        // and menu caption.
        QCOMPARE(control<QLabel>(edit, "lblSection(0)")->text(), section);
        QTest::mouseClick(control<QPushButton>(edit, "cmdBookmark(1)"), Qt::LeftButton);
        QCOMPARE(r.state().BookmarkSection[0], section);
        QCOMPARE(r.state().BookmarkPage[0], u"37"_qs);
        QCOMPARE(r.state().BookmarkID[0], u"1234"_qs);
        QCOMPARE(r.menu(), QStringList{menuCaption});

        r.goTo(1);
        r.entry(3)->trigger();
        QCOMPARE(r.id(), 1234);
        QVERIFY(r.h.messages.shown.empty());
    }

    // add() gives false here because the dialog is still showing after Ok, not because it failed
    // to open.
    void emptyDescriptionIsRefused()
    {
        Book book;
        Reader r(book.home);
        QVERIFY(r.started);
        QVERIFY(!r.add(QString()));
        QCOMPARE(r.h.messages.texts(), QStringList{kNoDescription});
        QCOMPARE(r.h.messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(r.h.messages.shown[0].title, u"Orvane"_qs);
        QCOMPARE(r.texts(), padded({}));
        // Looks the dialog up without triggering the menu action again, so finding it shows that
        // the refusal itself left it open.
        FrmAddBookmark *dialog = openDialog<FrmAddBookmark>(&r.form(), u"frmAddBookMark");
        QVERIFY(dialog); // stays open for a description
        QTest::keyClicks(control<QLineEdit>(dialog, "txtAddBookMark"), u"Now named"_qs);
        QTest::mouseClick(control<QPushButton>(dialog, "cmdAddBookMark(0)"), Qt::LeftButton);
        QCOMPARE(r.texts(), padded({u"Now named"_qs}));
    }

    void spacesOnlyDescription()
    {
        Book book;
        Reader r(book.home);
        QVERIFY(r.started);
        QVERIFY(r.addAt(2, u"First"_qs));
        QVERIFY(r.addAt(5, u"   "_qs)); // passes the empty check, kept trimmed: empty
        QVERIFY(r.h.messages.shown.empty());
        QCOMPARE(r.texts(), padded({u"First"_qs, QString()}));
        // The ID is what shows that slot 1 was written at all, since its description is as empty
        // as that of an unused slot. The menu goes by the description and leaves it out.
        QCOMPARE(r.ids(), padded({u"2"_qs, u"5"_qs}));
        QCOMPARE(r.menu(), QStringList{u"H2 First"_qs});

        // Listed in the edit dialog by its ID, with no description; Cancel keeps the slots.
        FrmBookmarks *edit = r.openEdit();
        QVERIFY(edit);
        QCOMPARE(visibleRows(*edit), (QStringList{u"H2|1|First"_qs, u"H5|3|"_qs}));
        QTest::mouseClick(control<QPushButton>(edit, "cmdBookmark(0)"), Qt::LeftButton);
        QVERIFY(!edit->isVisible());
        QCOMPARE(r.ids(), padded({u"2"_qs, u"5"_qs}));

        // Its slot is free: the next Add takes it.
        QVERIFY(r.addAt(7, u"Second"_qs));
        // A slot counts as free when its description is empty, even if it holds an ID. The new
        // bookmark therefore replaces ID 5 with 7 in slot 1 and does not go to slot 2.
        QCOMPARE(r.texts(), padded({u"First"_qs, u"Second"_qs}));
        QCOMPARE(r.ids(), padded({u"2"_qs, u"7"_qs}));

        // The edit dialog's OK drops a row without description.
        QVERIFY(r.addAt(9, u" "_qs));
        edit = r.openEdit();
        QVERIFY(edit);
        // The rows are First, Second and the new spaces-only bookmark of section 9.
        QCOMPARE(visibleRows(*edit).size(), 3);
        QTest::mouseClick(control<QPushButton>(edit, "cmdBookmark(1)"), Qt::LeftButton);
        QCOMPARE(r.texts(), padded({u"First"_qs, u"Second"_qs}));
        // Ok rewrites all nine slots and gives the unused ones the ID "-1", where they were empty
        // before. That is why padded() is not used for this comparison.
        QCOMPARE(r.ids(),
                 (QStringList{u"2"_qs, u"7"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs}));
    }

    // Covers both ends and the middle of the list, where the moving up of later rows differs, and
    // the two ways to empty a row: its Clear button and deleting its text.
    void nineThenRefusedThenOneRemoved_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byClear");
        QTest::addRow("first row, Clear") << 0 << true;
        QTest::addRow("middle row, Clear") << 4 << true;
        QTest::addRow("last row, Clear") << 8 << true;
        QTest::addRow("middle row, text deleted") << 4 << false;
    }

    void nineThenRefusedThenOneRemoved()
    {
        QFETCH(int, row);
        QFETCH(bool, byClear);
        Book book;
        Reader r(book.home);
        QVERIFY(r.started);
        QStringList names;
        for (int n = 1; n <= kUsableBookmarks; ++n) {
            names << u"Mark %1"_qs.arg(n);
            // Section n goes into slot n - 1, so the checks further down can work out each slot's
            // section from its position.
            QVERIFY(r.addAt(n, names.last()));
        }
        QCOMPARE(r.texts(), names);
        QCOMPARE(r.menu().size(), 9);
        QCOMPARE(r.menu()[8], u"H9 Mark 9"_qs);

        // This also leaves the cursor on section 15, and nothing later in the test moves it. The
        // last step depends on that.
        QVERIFY(!r.addAt(15, u"Tenth"_qs));
        QCOMPARE(r.h.messages.texts(), QStringList{kNoSpace});
        QCOMPARE(r.h.messages.shown[0].icon, MsgIcon::Information);
        // This dialog is never closed before the end, so the clearing of closed dialogs in
        // openEdit() leaves it alone and the pointer stays usable.
        FrmAddBookmark *add = openDialog<FrmAddBookmark>(&r.form(), u"frmAddBookMark");
        QVERIFY(add);
        QCOMPARE(control<QLineEdit>(add, "txtAddBookMark")->text(), u"Tenth"_qs);
        QCOMPARE(r.texts(), names);
        QVERIFY(r.state().BookmarkText[9].isEmpty()); // slot 9 is never filled

        FrmBookmarks *edit = r.openEdit();
        QVERIFY(edit);
        QCOMPARE(visibleRows(*edit).size(), 9);
        if (byClear) {
            QTest::mouseClick(control<QPushButton>(edit, "cmdClear", row), Qt::LeftButton);
            QVERIFY(!control<QLineEdit>(edit, "txtBookmark", row)->isVisible());
            QVERIFY(!control<QPushButton>(edit, "cmdClear", row)->isVisible());
            QVERIFY(control<QLabel>(edit, "lblSection", row)->text().isEmpty());
        } else {
            // Only the text goes here and the row's other parts are left alone. Ok must still
            // treat the row as removed because its description is empty.
            control<QLineEdit>(edit, "txtBookmark", row)->selectAll();
            QTest::keyClick(control<QLineEdit>(edit, "txtBookmark", row), Qt::Key_Delete);
        }
        QCOMPARE(r.texts(), names); // nothing changes before OK
        QTest::mouseClick(control<QPushButton>(edit, "cmdBookmark(1)"), Qt::LeftButton);
        QVERIFY(!edit->isVisible());
        QStringList kept = names;
        const QString removed = kept.takeAt(row);
        QCOMPARE(r.texts(), padded(kept));
        // Eight bookmarks are left, so slot 8 is unused whichever row was removed.
        QCOMPARE(r.state().BookmarkID[8], u"-1"_qs);
        QCOMPARE(r.state().BookmarkSection[8], QString());
        QCOMPARE(r.state().BookmarkPage[8], QString());
        QCOMPARE(r.menu().size(), 8);
        QVERIFY(!r.menu().contains(u"H%1 %2"_qs.arg(row + 1).arg(removed)));
        // The remaining bookmarks moved up with their own sections.
        for (int n = 0; n < 8; ++n) {
            // Slots before the removed row keep their sections and the later ones move by one.
            // With row 4 removed, slots 0 to 3 hold sections 1 to 4 and slots 4 to 7 hold sections
            // 6 to 9.
            const int section = n < row ? n + 1 : n + 2;
            QCOMPARE(r.state().BookmarkID[size_t(n)], QString::number(section));
            QCOMPARE(r.state().BookmarkSection[size_t(n)], u"H%1"_qs.arg(section));
            QCOMPARE(r.state().BookmarkPage[size_t(n)], QString::number((section + 1) / 2));
        }

        // The add dialog kept open takes slot 8 from the section current now.
        QCOMPARE(r.id(), 15);
        QTest::mouseClick(control<QPushButton>(add, "cmdAddBookMark(0)"), Qt::LeftButton);
        QVERIFY(!add->isVisible());
        // Nothing was typed again: the refused description was still in the dialog, and pressing
        // Ok tried the slots afresh.
        QCOMPARE(r.state().BookmarkText[8], u"Tenth"_qs);
        QCOMPARE(r.state().BookmarkID[8], u"15"_qs);
        QCOMPARE(r.menu().last(), u"H15 Tenth"_qs);
        QCOMPARE(r.h.messages.texts(), QStringList{kNoSpace});
    }

    // The sections are added in the order 3, 12, 7, so a list sorted by section would show up as a
    // failure. Rows and menu follow the order of adding.
    void editDialogRenamesAndKeepsOrder()
    {
        Book book;
        Reader r(book.home);
        QVERIFY(r.started);
        QVERIFY(r.addAt(3, u"One"_qs));
        QVERIFY(r.addAt(12, u"Two"_qs));
        QVERIFY(r.addAt(7, u"Three"_qs));
        FrmBookmarks *edit = r.openEdit();
        QVERIFY(edit);
        QCOMPARE(edit->windowTitle(), u"Bookmarks"_qs);
        QCOMPARE(visibleRows(*edit), (QStringList{u"H3|2|One"_qs, u"H12|6|Two"_qs, u"H7|4|Three"_qs}));
        QCOMPARE(control<QGroupBox>(edit, "famBookMark")->accessibleName(), u"Edit/Remove your bookmark"_qs);
        for (int n = 0; n < kUsableBookmarks; ++n) {
            QCOMPARE(control<QLineEdit>(edit, "txtBookmark", n)->accessibleName(),
                     u"Description, row %1"_qs.arg(n + 1));
            QCOMPARE(control<QPushButton>(edit, "cmdClear", n)->accessibleName(), u"Clear, row %1"_qs.arg(n + 1));
            // All nine rows exist in the dialog at any time; only the three that hold bookmarks
            // are shown.
            QCOMPARE(control<QLineEdit>(edit, "txtBookmark", n)->isVisible(), n < 3);
        }
        QCOMPARE(control<QPushButton>(edit, "cmdBookmark(1)")->accessibleName(), u"Ok"_qs);
        QCOMPARE(control<QPushButton>(edit, "cmdBookmark(0)")->accessibleName(), u"Cancel"_qs);
        QCOMPARE(control<QLabel>(edit, "lblSection(0)")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(control<QLabel>(edit, "lblSection(0)")->font().bold());

        QTest::mouseClick(control<QPushButton>(edit, "cmdClear(0)"), Qt::LeftButton);
        control<QLineEdit>(edit, "txtBookmark(2)")->selectAll();
        // The typing replaces the selected text. The spaces around the word are there because this
        // dialog keeps them, while the add dialog trims its description.
        QTest::keyClicks(control<QLineEdit>(edit, "txtBookmark(2)"), u" Renamed "_qs);
        // Esc does not cancel this dialog.
        QTest::keyClick(control<QLineEdit>(edit, "txtBookmark(2)"), Qt::Key_Escape);
        QVERIFY(edit->isVisible());
        QTest::keyClick(control<QLineEdit>(edit, "txtBookmark(2)"), Qt::Key_Return); // Ok is the default button
        QVERIFY(!edit->isVisible());
        QCOMPARE(r.texts(), padded({u"Two"_qs, u" Renamed "_qs})); // a row's text is kept as typed
        QCOMPARE(r.ids(), (QStringList{u"12"_qs, u"7"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs,
                                       u"-1"_qs}));
        // The two spaces after H7 are the separator and the description's own leading space.
        QCOMPARE(r.menu(), (QStringList{u"H12 Two"_qs, u"H7  Renamed "_qs}));
        // Entry 4 belongs to slot 1, which held section 12 before Ok. Arriving at section 7 shows
        // that the menu's targets moved up together with the captions.
        r.entry(4)->trigger();
        QCOMPARE(r.id(), 7);
    }

    void editDialogReadsInEitherPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << false;
        QTest::newRow("dark desktop") << true;
    }

    // The grey frame keeps the dark text it was drawn for, and the red section names stand on the
    // frame's own grey, whatever the desktop's palette.
    void editDialogReadsInEitherPalette()
    {
        QFETCH(bool, dark);
        // Declared before the book and the window, so the dark palette is in place when the
        // widgets are made and is released only after they are gone.
        std::optional<DarkPalette> palette;
        if (dark) {
            palette.emplace();
        }
        Book book;
        Reader r(book.home);
        QVERIFY(r.started);
        QVERIFY(r.addAt(12, u"Twelve"_qs));
        FrmBookmarks *edit = r.openEdit();
        QVERIFY(edit);
        for (const QString &name : {u"lblTitleSection(0)"_qs, u"lblTitleSection(1)"_qs, u"lblTitleSection(2)"_qs,
                                    u"Label1(0)"_qs}) {
            const auto *label = edit->findChild<QLabel *>(name);
            QVERIFY2(label && !label->text().isEmpty(), qPrintable(name));
            const DrawnColours drawn = drawnColours(label);
            QVERIFY2(drawn.contrast >= 4.5, qPrintable(u"%1: %2 on %3, %4"_qs.arg(name, drawn.text.name(),
                                                                                  drawn.ground.name())
                                                           .arg(drawn.contrast)));
        }
        const auto *section = edit->findChild<QLabel *>(u"lblSection(0)"_qs);
        QVERIFY(section);
        QCOMPARE(section->text(), u"H12"_qs);
        const DrawnColours drawn = drawnColours(section);
        QCOMPARE(drawn.text, QColor(0xFF, 0, 0));
        QCOMPARE(drawn.ground, QColor(0xC0, 0xC0, 0xC0));
        // A picture of the dialog for the reader's trial of a desktop, when one is asked for.
        if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty() && !dark) {
            // Both data rows would write the same file name, so only the light one saves a
            // picture. Without the environment variable nothing is written.
            QVERIFY(edit->grab().save(QDir(QFile::decodeName(dir)).filePath(u"bookmarks-dialog.png"_qs)));
        }
        edit->close();
    }

    void editDialogWithNoBookmarks_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addRow("first run") << QString();
        // Shows that slots holding "-1" and no description count as no bookmarks, just like a
        // settings file that does not exist.
        QTest::addRow("emptied slots") << slotLines(0, QString(), QString(), QString(), u"-1"_qs) +
                                              slotLines(1, QString(), QString(), QString(), u"-1"_qs);
        // This slot has a section and a page, but ID 0 and no description, and must not be listed
        // either.
        QTest::addRow("ID zero") << slotLines(0, QString(), u"H1"_qs, u"1"_qs, u"0"_qs);
    }

    void editDialogWithNoBookmarks()
    {
        QFETCH(QString, settings);
        Book book;
        // For the first run no file is written at all, which is not the same as a file with an
        // empty group.
        if (!settings.isEmpty()) {
            writeSettings(book.home, settings);
        }
        {
            // The inner block ends the Reader before the settings file is read below. Closing the
            // main window is what writes the slots.
            Reader r(book.home);
            QVERIFY(r.started);
            QVERIFY(r.menu().isEmpty());
            FrmBookmarks *edit = r.openEdit();
            QCOMPARE(r.h.messages.texts(), QStringList{kNothingToEdit});
            QCOMPARE(r.h.messages.shown[0].icon, MsgIcon::Information);
            QCOMPARE(r.h.messages.shown[0].title, u"Orvane"_qs);
            QVERIFY(edit); // opens all the same, with no rows
            QVERIFY(visibleRows(*edit).isEmpty());
            QTest::mouseClick(control<QPushButton>(edit, "cmdBookmark(1)"), Qt::LeftButton);
            QVERIFY(!edit->isVisible());
            // Ok with no rows still rewrites the nine usable slots, so their IDs become "-1" even
            // on a first run. Slot 9 is left as it was, empty here.
            QCOMPARE(r.ids(), QStringList(kUsableBookmarks, u"-1"_qs));
            QCOMPARE(r.texts(), padded({}));
            QVERIFY(r.state().BookmarkID[9].isEmpty());
            r.form().close();
        }
        QSettings ini(book.home.configFile(), QSettings::IniFormat);
        for (int n = 0; n < kUsableBookmarks; ++n) {
            QCOMPARE(ini.value(u"Settings/BookMarkID%1"_qs.arg(n)).toString(), u"-1"_qs);
            QCOMPARE(ini.value(u"Settings/BookMarkText%1"_qs.arg(n)).toString(), QString());
        }
        // Passes whether the key is missing or blank, because both give an empty string.
        QCOMPARE(ini.value(u"Settings/BookMarkID9"_qs).toString(), QString());
    }

    void bookmarkToASectionNoLongerInTheBook()
    {
        Book book;
        {
            Reader r(book.home);
            QVERIFY(r.started);
            QVERIFY(r.addAt(5, u"Gone"_qs));
            QVERIFY(r.addAt(6, u"Still here"_qs));
            r.form().close();
        }
        // The book is written again without ID 5, while the other sections keep their IDs. The
        // bookmark to ID 6 must therefore still work although that section now stands one place
        // earlier.
        std::vector<Section> sections = simpleSections(20, 2);
        sections.erase(sections.begin() + 4); // ID 5
        writeBook(book.home.path(u"orv.mdb"_qs), sections);

        Reader r(book.home);
        QVERIFY(r.started);
        // The menu is built from the settings alone, so the bookmark to the missing section is
        // still listed.
        QCOMPARE(r.menu(), (QStringList{u"H5 Gone"_qs, u"H6 Still here"_qs}));
        r.goTo(11);
        // Page and caption are kept for comparison, since a search that finds nothing must leave
        // the reader where they were. The bookmark itself is not removed either.
        const QString page = r.pageText();
        const QString caption = r.form().windowTitle();
        r.entry(3)->trigger();
        QCOMPARE(r.h.messages.texts(), QStringList{kNotFound});
        QCOMPARE(r.h.messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(r.id(), 11);
        QCOMPARE(r.pageText(), page);
        QCOMPARE(r.form().windowTitle(), caption);
        QCOMPARE(r.texts(), padded({u"Gone"_qs, u"Still here"_qs}));
        QCOMPARE(r.ids(), padded({u"5"_qs, u"6"_qs}));
        r.entry(4)->trigger();
        QCOMPARE(r.id(), 6);
        QCOMPARE(r.h.messages.shown.size(), size_t(1));
    }

    void slotNineRoundTrip()
    {
        Book book;
        // Slot 9 is filled by hand because the program does not fill it. Its text contains an
        // equals sign, so the round trip also shows that only the first one on the line separates
        // key and value.
        writeSettings(book.home, slotLines(0, u"Kept"_qs, u"H2"_qs, u"1"_qs, u"2"_qs) +
                                     slotLines(9, u"Tenth = hand-made"_qs, u"XX"_qs, u"400"_qs, u"12"_qs));
        {
            Reader r(book.home);
            QVERIFY(r.started);
            QCOMPARE(r.menu(), QStringList{u"H2 Kept"_qs}); // slot 9 is never listed
            // Slot 9 would have index 9 + 3 = 12.
            QVERIFY(!r.form().findChild<QAction *>(u"mnuBookMark(12)"_qs));
            FrmBookmarks *edit = r.openEdit();
            QVERIFY(edit);
            QCOMPARE(visibleRows(*edit), QStringList{u"H2|1|Kept"_qs});
            // Ok rewrites the usable slots, and the Add after it writes one more. Both have to
            // leave slot 9 alone for the checks after the restart to hold.
            QTest::mouseClick(control<QPushButton>(edit, "cmdBookmark(1)"), Qt::LeftButton);
            QVERIFY(r.addAt(8, u"Added"_qs));
            r.form().close();
        }
        Reader again(book.home);
        QVERIFY(again.started);
        const AppState &st = again.state();
        QCOMPARE(again.texts(), padded({u"Kept"_qs, u"Added"_qs}));
        QCOMPARE(again.ids(),
                 (QStringList{u"2"_qs, u"8"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs, u"-1"_qs}));
        QCOMPARE(st.BookmarkText[9], u"Tenth = hand-made"_qs);
        QCOMPARE(st.BookmarkSection[9], u"XX"_qs);
        QCOMPARE(st.BookmarkPage[9], u"400"_qs);
        QCOMPARE(st.BookmarkID[9], u"12"_qs);
        QCOMPARE(again.menu(), (QStringList{u"H2 Kept"_qs, u"H8 Added"_qs}));
        again.entry(4)->trigger();
        QCOMPARE(again.id(), 8);
    }

    void addedWhileTheEditDialogIsOpen_data()
    {
        QTest::addColumn<QStringList>("before"); // descriptions of slots 0.. ("_" for spaces only)
        QTest::addColumn<QString>("edits");      // in the edit dialog: "c<row>" Clear, "t<row>" type "Typed"
        QTest::addColumn<bool>("ok");            // the edit dialog's Ok, else its Cancel
        QTest::addColumn<bool>("added");         // whether the Add went through
        QTest::addColumn<QStringList>("after");  // slot descriptions at the end
        QTest::addColumn<QStringList>("dialog"); // the edit dialog's rows after the Add
        QTest::addRow("free row") << QStringList{u"A"_qs, u"B"_qs} << "" << true << true
                                  << QStringList{u"A"_qs, u"B"_qs, u"New"_qs}
                                  << QStringList{u"H1|1|A"_qs, u"H2|1|B"_qs, u"H15|8|New"_qs};
        // The clear and the Add meet in the dialog: the cleared row is gone, the new bookmark
        // appears as a row, and Ok then closes the gap, so B moves to slot 0 and New to slot 1.
        QTest::addRow("after a clear") << QStringList{u"A"_qs, u"B"_qs} << "c0" << true << true
                                       << QStringList{u"B"_qs, u"New"_qs} << QStringList{u"H2|1|B"_qs, u"H15|8|New"_qs};
        QTest::addRow("with a rename") << QStringList{u"A"_qs, u"B"_qs} << "t1" << true << true
                                       << QStringList{u"A"_qs, u"BTyped"_qs, u"New"_qs}
                                       << QStringList{u"H1|1|A"_qs, u"H2|1|BTyped"_qs, u"H15|8|New"_qs};
        QTest::addRow("over a spaces-only bookmark")
            << QStringList{u"A"_qs, u"B"_qs, u"_"_qs} << "" << true << true << QStringList{u"A"_qs, u"B"_qs, u"New"_qs}
            << QStringList{u"H1|1|A"_qs, u"H2|1|B"_qs, u"H15|8|New"_qs};
        // Cancel gives back the cleared A but keeps New, since the Add does not wait for the edit
        // dialog's Ok. The dialog's rows and the final slots therefore differ in this case.
        QTest::addRow("edit dialog cancelled")
            << QStringList{u"A"_qs, u"B"_qs} << "c0" << false << true << QStringList{u"A"_qs, u"B"_qs, u"New"_qs}
            << QStringList{u"H2|1|B"_qs, u"H15|8|New"_qs};
        // The ninth slot is free as stored, with only spaces as its description, but the user has
        // typed into its row in the open dialog. The Add is refused, because taking the slot would
        // lose that text.
        QTest::addRow("nine rows to keep")
            << QStringList{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs, u"F"_qs, u"G"_qs, u"H"_qs, u"_"_qs} << "t8"
            << true << false
            << QStringList{u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs, u"F"_qs, u"G"_qs, u"H"_qs, u"Typed"_qs}
            << QStringList{u"H1|1|A"_qs, u"H2|1|B"_qs, u"H3|2|C"_qs, u"H4|2|D"_qs,    u"H5|3|E"_qs,
                           u"H6|3|F"_qs, u"H7|4|G"_qs, u"H8|4|H"_qs, u"H9|5|Typed"_qs};
    }

    void addedWhileTheEditDialogIsOpen()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, edits);
        QFETCH(bool, ok);
        QFETCH(bool, added);
        QFETCH(QStringList, after);
        QFETCH(QStringList, dialog);
        Book book;
        Reader r(book.home);
        QVERIFY(r.started);
        for (int n = 0; n < before.size(); ++n) {
            // Slot n comes from section n + 1. The underscore stands for two spaces, which the add
            // dialog stores as an empty description with an ID.
            QVERIFY(r.addAt(n + 1, before[n] == u"_" ? u"  "_qs : before[n]));
        }
        FrmBookmarks *edit = r.openEdit();
        QVERIFY(edit);
        if (!edits.isEmpty()) {
            const auto row = size_t(edits.mid(1).toInt());
            if (edits[0] == u'c') {
                QTest::mouseClick(control<QPushButton>(edit, "cmdClear", row), Qt::LeftButton);
            } else {
                // Moves to the end without selecting, so the typing adds to what is there: B
                // becomes BTyped, and the empty row becomes just Typed.
                control<QLineEdit>(edit, "txtBookmark", row)->end(false);
                QTest::keyClicks(control<QLineEdit>(edit, "txtBookmark", row), u"Typed"_qs);
            }
        }
        QCOMPARE(r.addAt(15, u"New"_qs), added);
        QCOMPARE(r.h.messages.texts(), added ? QStringList() : QStringList{kNoSpace});
        QVERIFY(edit->isVisible());
        // Joined into one string so that a failure prints all the rows and not only the first that
        // differs.
        QCOMPARE(visibleRows(*edit).join(u";"), dialog.join(u";"));
        // Index 1 is the dialog's Ok and index 0 its Cancel.
        QTest::mouseClick(control<QPushButton>(edit, "cmdBookmark", ok ? 1 : 0), Qt::LeftButton);
        QVERIFY(!edit->isVisible());
        QCOMPARE(r.texts(), padded(after));
        if (added) {
            // The slot is looked up because it depends on the case: New ends in slot 2 beside A
            // and B, but in slot 1 once A has been cleared.
            const qsizetype slot = after.indexOf(u"New"_qs);
            QCOMPARE(r.state().BookmarkID[size_t(slot)], u"15"_qs);
            QCOMPARE(r.state().BookmarkSection[size_t(slot)], u"H15"_qs);
            QCOMPARE(r.state().BookmarkPage[size_t(slot)], u"8"_qs);
            QVERIFY(r.menu().contains(u"H15 New"_qs));
        }
    }

    // Two windows on one book: a bookmark added in either is kept at both exits; past nine, the
    // later exit's additions are the ones left out, and that window says which.
    void twoWindowsKeepEachOthersBookmarks_data()
    {
        QTest::addColumn<int>("firstAdds");
        QTest::addColumn<int>("secondAdds");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("dropped");
        QTest::addRow("one each") << 1 << 1 << QStringList{u"A1"_qs, u"B1"_qs} << QStringList();
        // Six and five make eleven for nine places. The first window to close keeps all six, the
        // second adds B1 to B3, and B4 and B5 are left out.
        QTest::addRow("eleven in all") << 6 << 5
                                       << QStringList{u"A1"_qs, u"A2"_qs, u"A3"_qs, u"A4"_qs, u"A5"_qs, u"A6"_qs,
                                                      u"B1"_qs, u"B2"_qs, u"B3"_qs}
                                       << QStringList{u"B4"_qs, u"B5"_qs};
    }

    void twoWindowsKeepEachOthersBookmarks()
    {
        QFETCH(int, firstAdds);
        QFETCH(int, secondAdds);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, dropped);
        Book book;
        Reader first(book.home);
        // Both windows load the settings before either adds a bookmark, so neither has the other's
        // in its own slots. Only the exits can bring the two lists together.
        Reader second(book.home);
        QVERIFY(first.started && second.started);
        for (int n = 1; n <= firstAdds; ++n) {
            QVERIFY(first.addAt(n, u"A%1"_qs.arg(n)));
        }
        for (int n = 1; n <= secondAdds; ++n) {
            // The second window uses sections 11 and up, so no section is bookmarked in both.
            QVERIFY(second.addAt(n + 10, u"B%1"_qs.arg(n)));
        }
        // The order of closing decides the result: the first finds nothing new in the file and
        // stays silent, while the second has to fit its additions in after it and report what
        // found no place.
        first.form().close();
        second.form().close();
        QCOMPARE(first.h.messages.texts(), QStringList());
        if (dropped.isEmpty()) {
            QCOMPARE(second.h.messages.texts(), QStringList());
        } else {
            QCOMPARE(second.h.messages.texts(),
                     QStringList{u"Only nine bookmarks are kept. Another window of the program added bookmarks "
                                 u"meanwhile, so these bookmarks added here were not kept:\r\n\r\n"_qs +
                                 dropped.join(u"\r\n"_qs)});
        }
        TempHome &home = book.home;
        // Another start on the same home shows what the file really holds after both exits,
        // independent of the slots the two closed windows still have in memory.
        Reader again(home);
        QVERIFY(again.started);
        QCOMPARE(again.texts(), padded(kept));
    }
};

QTEST_MAIN(TestBookmarks)
#include "test_bookmarks.moc"
