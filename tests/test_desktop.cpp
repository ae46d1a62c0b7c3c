// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop sees of the program: the icon on its windows, the name that matches them to the
// menu entry, the style a reader chooses, and the reader's guide.

#include "TestSupport.h"
#include "XServer.h"
#include "about/ReaderGuide.h"
#include "app/Program.h"

#include <QAccessible>
#include <QAction>
#include <QPlainTextEdit>
#include <QIcon>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <functional>
#include <cmath>

using namespace orv;
using namespace orv::test;

namespace {

// The contrast ratio of the web's accessibility guidelines: 1 (none) to 21; text asks 4.5.
double contrast(const QColor &a, const QColor &b)
{
    // The weights add up to 1, so black gives 0 and white 1. White on black is then (1 + 0.05) /
    // (0 + 0.05) = 21, the top of the range.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes over the darker, so the order of the arguments does not matter and
    // the result is never below 1; two equal colours give exactly 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// F1 pressed in the main window; the guide's window once it shows, or null.
QWidget *guideOpenedWithF1(OpenedBook &b)
{
    // The key is sent only once the form is the active window. A form that does not become active
    // gives null, which the calling test then reports with its own QVERIFY.
    b.h.form->activateWindow();
    if (!QTest::qWaitForWindowActive(b.h.form)) {
        return nullptr;
    }
    QTest::keyClick(b.h.form, Qt::Key_F1);
    QWidget *guide = nullptr;
    // The condition looks the window up afresh at each poll and leaves the result in guide. After
    // a timeout guide may still point to a hidden window, so the outcome of the wait decides what
    // is returned, not the pointer.
    const bool shown =
        QTest::qWaitFor([&guide] { return (guide = topLevel<QWidget>(u"frmGuide"_qs)) && guide->isVisible(); });
    return shown ? guide : nullptr;
}

// A desktop's dark palette as the KDE theme gives it, its link colour left the light one's blue.
QPalette darkPalette()
{
    // The seven roles below are replaced and every other role, the link colour among them, stays
    // as in the style's standard palette. Setting a colour by role alone sets it for active,
    // inactive and disabled widgets alike.
    QPalette p = QApplication::style()->standardPalette();
    const QColor light(239, 240, 241);
    for (const auto &[role, colour] : {std::pair{QPalette::Window, QColor(34, 32, 32)},
                                       std::pair{QPalette::Base, QColor(27, 30, 32)},
                                       std::pair{QPalette::AlternateBase, QColor(35, 38, 41)},
                                       std::pair{QPalette::Button, QColor(49, 54, 59)}, std::pair{QPalette::WindowText, light},
                                       std::pair{QPalette::Text, light}, std::pair{QPalette::ButtonText, light}}) {
        p.setColor(role, colour);
    }
    return p;
}

} // namespace

// The tests run in the order they are declared, within one application object, so what one sets on
// the application is there for the next. The icon test needs an application without an icon at its
// start and leaves one behind; the palette test puts back what it changed. A function ending in
// _data fills the table, and the test of the same name runs once for each row.
class TestDesktop : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void styleChosenByReader_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("chosen");
        QTest::addRow("nothing") << QStringList{u"orvane"_qs} << false;
        QTest::addRow("a book") << QStringList{u"orvane"_qs, u"book.mdb"_qs} << false;
        QTest::addRow("-style Windows") << QStringList{u"orvane"_qs, u"-style"_qs, u"Windows"_qs} << true;
        QTest::addRow("-style=Windows") << QStringList{u"orvane"_qs, u"-style=Windows"_qs} << true;
        QTest::addRow("--style Windows") << QStringList{u"orvane"_qs, u"--style"_qs, u"Windows"_qs} << true;
        QTest::addRow("--style=Windows") << QStringList{u"orvane"_qs, u"--style=Windows"_qs, u"b.mdb"_qs} << true;
        // An option that merely begins like -style must not count, so matching on the prefix alone
        // would fail this row.
        QTest::addRow("-stylesheet is another option")
            << QStringList{u"orvane"_qs, u"-stylesheet"_qs, u"a.qss"_qs} << false;
        QTest::addRow("a book called -style, after --") << QStringList{u"orvane"_qs, u"--"_qs, u"-style"_qs} << false;
        // As in argv, the first entry is the program itself and not an argument, even when it is
        // spelt like the option.
        QTest::addRow("the program's own name") << QStringList{u"-style"_qs} << false;
    }

    void styleChosenByReader()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, chosen);
        QCOMPARE(StyleChosenByReader(arguments), chosen);
        // With the variable set the answer must be yes for every row, also for those whose
        // arguments choose nothing. It is taken away again at the end because the next row's first
        // comparison needs it absent.
        qputenv("QT_STYLE_OVERRIDE", "Windows");
        QVERIFY(StyleChosenByReader(arguments));
        qunsetenv("QT_STYLE_OVERRIDE");
    }

    // Every window of the program carries its icon: the main window and those it opens.
    void iconOnEveryWindow()
    {
        // Without this check the comparisons below could pass on an icon that was there already.
        // It holds only as long as no earlier test calls SetDesktopIdentity.
        QVERIFY(QApplication::windowIcon().isNull());
        SetDesktopIdentity();
        QCOMPARE(QGuiApplication::desktopFileName(), u"org.orvane.StudyTool"_qs);
        QCOMPARE(QApplication::windowIcon().availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
        // Each size as the picture rendered at that size.
        for (int size : {16, 48, 128}) {
            // For size 16 the name ends in StudyTool-16.png. An image that cannot be loaded is
            // null, and the next line reports that before the pictures are compared.
            const QImage rendered(u"%1/data/org.orvane.StudyTool-%2.png"_qs.arg(QStringLiteral(ORV_BUILD_DIR)).arg(size));
            QVERIFY(!rendered.isNull());
            // The file's picture takes the same way through a pixmap as the icon's. Two images in
            // different pixel formats could differ although they look the same.
            QCOMPARE(QApplication::windowIcon().pixmap(size).toImage(), QPixmap::fromImage(rendered).toImage());
        }
        OpenedBook b(simpleSections(4));
        QVERIFY(b.started);
        FrmMain &form = *b.h.form;
        // The windows are left open beside each other, so the loop below meets them all in one
        // pass.
        form.actions().about->trigger();
        form.actions().options->trigger();
        form.actions().headersIndex->trigger();
        QTest::keyClick(&form, Qt::Key_F1);
        QStringList names;
        QTRY_VERIFY(topLevel<QWidget>(u"frmGuide"_qs) && topLevel<QWidget>(u"frmGuide"_qs)->isVisible());
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Hidden windows, drop-down lists and tooltips are passed over: they are top-level
            // widgets too, but none that a reader would see with an icon.
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) {
                continue;
            }
            names << w->objectName();
            const QPixmap shown = w->windowIcon().pixmap(32, 32);
            QVERIFY2(!shown.isNull(), qPrintable(w->objectName()));
            // A widget without an icon of its own answers with the application's, so this fails
            // only for a window that was given a different one.
            QCOMPARE(shown.toImage(), QApplication::windowIcon().pixmap(32, 32).toImage());
        }
        // The loop above would also pass if no window had opened. This makes sure that each of the
        // five was visible and therefore had its icon compared.
        for (const char16_t *name : {u"frmMain", u"frmAbout", u"frmoptions", u"frmHeaders", u"frmGuide"}) {
            QVERIFY2(names.contains(QString::fromUtf16(name)), qPrintable(names.join(u' ')));
        }
    }

    // The installed program's main window gives the window system its icon and the class that
    // matches it to the menu entry.
    void theProgramTellsTheWindowSystem()
    {
        ProgramOnXServer x;
        // Where something the X server run depends on is absent, the test is skipped with the
        // reason instead of failing.
        if (!x.missing().isEmpty()) {
            QSKIP(qPrintable(x.missing()));
        }
        QVERIFY(x.start(QStringLiteral(ORV_PROGRAM), simpleSections(3)));
        QString shown;
        QVERIFY2(x.properties(u"Orvane - Section: H1  pp.1-3"_qs, {u"_NET_WM_ICON"_qs, u"WM_CLASS"_qs}, shown),
                 qPrintable(shown));
        // The sizes a task bar and a window switcher show.
        QVERIFY2(shown.contains(u"Icon (32 x 32)"_qs), qPrintable(shown.left(300)));
        QVERIFY2(shown.contains(u"Icon (128 x 128)"_qs), qPrintable(shown.left(300)));
        QVERIFY2(shown.contains(u"WM_CLASS(STRING) = \"orvane\""_qs), qPrintable(shown.right(200)));
    }

    // F1, and the About box's button, open the installed guide in a window of the program.
    void readersGuide()
    {
        QVERIFY(!InstalledGuide().isEmpty());
        OpenedBook b(simpleSections(4));
        QVERIFY(b.started);
        FrmMain &form = *b.h.form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The key goes to the text pane and not to the form, so F1 has to work from where a
        // reader's focus is.
        QTest::keyClick(ui(form).txtMain, Qt::Key_F1);
        QWidget *guide = nullptr;
        QTRY_VERIFY((guide = topLevel<QWidget>(u"frmGuide"_qs)) && guide->isVisible());
        QCOMPARE(guide->windowTitle(), u"Reader's Guide"_qs);
        auto *text = guide->findChild<QTextBrowser *>(u"txtGuide"_qs);
        QVERIFY(text);
        QVERIFY(text->toPlainText().contains(u"Where things are kept"_qs));
        QVERIFY(text->toPlainText().contains(u"Access-format book"_qs));
        // The page must have been loaded from the installed file; the same text set by hand would
        // leave another source.
        QCOMPARE(text->source(), QUrl::fromLocalFile(InstalledGuide()));
        // A link inside the page moves in it.
        QVERIFY(text->toHtml().contains(u"#files"_qs));
        // Escape closes it.
        QTest::keyClick(text, Qt::Key_Escape);
        // Closing may hide the window or delete it, and either may happen a little later, so both
        // count and the check is repeated until it holds.
        QTRY_VERIFY(!topLevel<QWidget>(u"frmGuide"_qs) || !topLevel<QWidget>(u"frmGuide"_qs)->isVisible());

        form.actions().about->trigger();
        QWidget *about = nullptr;
        QTRY_VERIFY((about = topLevel<QWidget>(u"frmAbout"_qs)) && about->isVisible());
        auto *button = about->findChild<QPushButton *>(u"cmdGuide"_qs);
        QVERIFY(button);
        QVERIFY(captionFits(button));
        // In the box's free area: clear of the Close button and of the fields.
        const auto *close = about->findChild<QPushButton *>(u"cmdClose"_qs);
        QVERIFY(!button->geometry().intersects(close->geometry()));
        QVERIFY(button->geometry().right() < about->width());
        QVERIFY(button->geometry().bottom() < about->height());
        button->click();
        // The pointer is looked up again, since the window closed above may be gone and the one
        // shown now may be another.
        QTRY_VERIFY((guide = topLevel<QWidget>(u"frmGuide"_qs)) && guide->isVisible());
        QVERIFY(b.h.messages.shown.empty());
    }

    // A screen reader meets the guide's page as a document: its headings, tables and links, in
    // order, each link pressed as a click would follow it.
    void guidePartsForScreenReaders()
    {
        OpenedBook b(simpleSections(4));
        QVERIFY(b.started);
        QWidget *guide = guideOpenedWithF1(b);
        QVERIFY(guide);
        auto *text = guide->findChild<QTextBrowser *>(u"txtGuide"_qs);
        QVERIFY(text);
        QAccessibleInterface *browser = QAccessible::queryAccessibleInterface(text);
        QVERIFY(browser);
        // The browser keeps its own text for reading; its page is the document.
        QVERIFY(browser->textInterface());
        QAccessibleInterface *page = nullptr;
        // The search ends at the first child with the document role. If there is none, page stays
        // null and the check after the loop fails.
        for (int i = 0; i < browser->childCount() && !page; ++i) {
            if (browser->child(i)->role() == QAccessible::Document) {
                page = browser->child(i);
            }
        }
        QVERIFY(page);
        QCOMPARE(page->text(QAccessible::Name), u"Orvane Study Tool: Reader's Guide"_qs);
        QCOMPARE(page->parent(), browser);

        QStringList headings, tables, links;
        QList<QAccessibleInterface *> linkParts;
        int paragraphs = 0;
        // The lambda calls itself, so it needs a declared type to be named inside its own body. It
        // returns nothing because QVERIFY and QCOMPARE leave a function with a plain return.
        const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *part) {
            for (int i = 0; i < part->childCount(); ++i) {
                QAccessibleInterface *c = part->child(i);
                QVERIFY(c && c->isValid());
                // Parent, child and index must agree in both directions, since a screen reader
                // moves up and sideways as well as down.
                QCOMPARE(c->parent(), part);
                QCOMPARE(part->indexOfChild(c), i);
                const QString name = c->text(QAccessible::Name);
                switch (c->role()) {
                case QAccessible::Heading: headings << name + u" (" + c->text(QAccessible::Description) + u')'; break;
                case QAccessible::Paragraph: ++paragraphs; break;
                case QAccessible::Table: tables << name + u": " + c->text(QAccessible::Description); break;
                case QAccessible::Link: links << name; linkParts << c; break;
                default: break;
                }
                // A part is noted before its own children are visited, so the lists come out in
                // reading order, and links are found however deep they lie.
                walk(c);
            }
        };
        walk(page);
        // These lists are compared whole and in order, so a heading, table or link added to the
        // guide, or a table row, has to be added here too.
        QCOMPARE(headings, (QStringList{u"Orvane Study Tool: Reader's Guide (level 1)"_qs, u"Keys (level 2)"_qs,
                                        u"Menus (level 2)"_qs, u"Finding and queries (level 2)"_qs,
                                        u"Where things are kept (level 2)"_qs, u"An Access-format book (level 2)"_qs}));
        QCOMPARE(tables, (QStringList{u"Key, What it does: 17 rows, 2 columns"_qs, u"Menu, Entries: 7 rows, 2 columns"_qs,
                                      u"What, Where: 6 rows, 2 columns"_qs}));
        QCOMPARE(links, (QStringList{u"Keys"_qs, u"Menus"_qs, u"Finding and queries"_qs, u"Where things are kept"_qs,
                                     u"An Access-format book"_qs}));
        QVERIFY(paragraphs >= 8);
        // The table's cells say where they stand.
        QAccessibleInterface *keys = page->child(4);
        QCOMPARE(keys->role(), QAccessible::Table);
        QCOMPARE(keys->child(3)->role(), QAccessible::Cell);
        // Cells are counted along the rows from 0. With two columns, child 2 is 2 / 2 = 1 row down
        // and 2 % 2 = 0 columns across, which is spoken, counting from 1, as row 2, column 1.
        QCOMPARE(keys->child(2)->text(QAccessible::Name), u"row 2, column 1: PageDown, PageUp"_qs);

        // Pressing "Where things are kept" brings its heading to the top of the page.
        QAccessibleInterface *files = linkParts[3];
        QVERIFY(files->actionInterface());
        QCOMPARE(files->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The page starts at its top with the link in view, so the scrolling seen afterwards comes
        // from the press.
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QVERIFY(!files->state().offscreen);
        files->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(text->verticalScrollBar()->value() > 0);
        QCOMPARE(text->source().fragment(), u"files"_qs);
        QAccessibleInterface *heading = nullptr;
        for (int i = 0; i < page->childCount() && !heading; ++i) {
            // The link has the same name as the heading it leads to, so the role is compared as
            // well.
            if (page->child(i)->text(QAccessible::Name) == u"Where things are kept" && page->child(i)->role() == QAccessible::Heading) {
                heading = page->child(i);
            }
        }
        QVERIFY(heading);
        const QRect shown = page->rect();
        // The heading's corner must lie inside the page and less than 20 pixels below its top:
        // with the page at 100, a heading at 119 passes, while 120 or 99 does not.
        QVERIFY2(shown.contains(heading->rect().topLeft()) && heading->rect().top() - shown.top() < 20,
                 qPrintable(u"%1 in %2"_qs.arg(heading->rect().top()).arg(shown.top())));
        // The same link object now reports itself out of view, so its state has to follow the
        // scrolling and cannot be one kept from when it was made.
        QVERIFY(files->state().offscreen);
    }

    void guideInThePalettesColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The guide's headings, tables and links read in the desktop's palette, light or dark.
    void guideInThePalettesColours()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        // The palette belongs to the whole application, so the guard puts it back even when a
        // check leaves the test early. The book is declared after the guard and is therefore
        // destroyed first, still under the palette it was opened with.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        OpenedBook b(simpleSections(4));
        QVERIFY(b.started);
        QWidget *guide = guideOpenedWithF1(b);
        QVERIFY(guide);
        auto *text = guide->findChild<QTextBrowser *>(u"txtGuide"_qs);
        QVERIFY(text);
        const QColor base = text->palette().color(QPalette::Base);
        const QColor plain = text->palette().color(QPalette::Text);
        // Text without a brush of its own is drawn in the widget's colour, so that is the one to
        // measure. Asking an unset brush for its colour would give black whatever the palette.
        const auto shown = [](const QBrush &brush, const QColor &otherwise) {
            return brush.style() == Qt::NoBrush ? otherwise : brush.color();
        };

        // Each table's header row, its text on its ground; and the page's text on the page.
        int tables = 0;
        QStringList headings;
        // The blocks run through the whole document, including those inside table cells, so each
        // one's text is measured against the page here before the table headers get their own
        // check.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            const QTextCharFormat format = block.charFormat();
            QVERIFY2(contrast(shown(format.foreground(), plain), base) >= 4.5, qPrintable(block.text()));
            if (block.blockFormat().headingLevel() > 0) {
                headings << block.text();
            }
            auto *table = qobject_cast<QTextTable *>(QTextCursor(block).currentTable());
            // Every cell holds at least one block, so a table of 7 rows and 2 columns comes by 14
            // times or more. Only the block that starts its first cell is let through, and the
            // table is counted once.
            if (!table || QTextCursor(block).position() != table->cellAt(0, 0).firstPosition()) {
                continue;
            }
            ++tables;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(0, column);
                const QColor ground = shown(cell.format().background(), base);
                QTextCursor inCell(text->document());
                // A cursor reports the format of the character before it, so it is set one past
                // the start of the cell to read the cell's first character.
                inCell.setPosition(cell.firstPosition() + 1);
                const QColor ink = shown(inCell.charFormat().foreground(), plain);
                QVERIFY2(contrast(ink, ground) >= 4.5, qPrintable(u"%1 on %2"_qs.arg(ink.name(), ground.name())));
            }
        }
        // With nothing found the loops would pass without measuring anything; the count here and
        // that of the links below rule that out.
        QCOMPARE(tables, 3);
        QVERIFY2(headings.contains(u"Where things are kept"_qs), qPrintable(headings.join(u", ")));
        // Every link, on the page's ground.
        int links = 0;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // An anchor without an address is a place to jump to and not a link, so it is not
                // counted.
                if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                    ++links;
                    const QColor ink = shown(format.foreground(), plain);
                    QVERIFY2(contrast(ink, base) >= 4.5, qPrintable(u"%1 on %2"_qs.arg(ink.name(), base.name())));
                }
            }
        }
        QCOMPARE(links, 5);
        if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty()) {
            guide->resize(guide->width(), guide->height());
            QTest::qWait(200);
            const QString name = dark ? u"dark-palette-guide.png"_qs : u"guide-from-f1.png"_qs;
            QVERIFY(guide->grab().save(QDir(QFile::decodeName(dir)).filePath(name)));
        }
    }
};

// This supplies main with a QApplication. The moc file is included after it because the class is
// declared in this source file and not in a header.
QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
