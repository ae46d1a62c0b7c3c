// SPDX-License-Identifier: GPL-3.0-or-later
// The reading keys: paging through the book from the page, the find keys, the font size keys
// and the wheel, full screen, and the line that shows a query in force.

#include "TestSupport.h"
#include "core/QueryStatus.h"
#include "storage/DataCursor.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

using namespace orv;
using namespace orv::test;

namespace {

qint64 shownId(const MainHarness &h)
{
    return h.form->cursor().field(u"ID").toLongLong();
}

bool activate(FrmMain &form)
{
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Sections of the given length, "Section <i> ..." each.
std::vector<Section> longSections(int n, int length)
{
    std::vector<Section> sections;
    for (int i = 1; i <= n; ++i) {
        QString body = u"Section %1 "_qs.arg(i);
        while (body.size() < length) {
            body += u"line of the body\r\n"_qs;
        }
        sections.push_back({i, i, body, u"H%1"_qs.arg(i)});
    }
    return sections;
}

int checkedFontEntry(const MainWidgets &w)
{
    for (int n = 0; n < 5; ++n) {
        if (w.mnuFont[size_t(n)]->isChecked()) {
            return n;
        }
    }
    return -1;
}

} // namespace

class TestReadingKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // At the page's end PageDown shows the next view page, at its top PageUp the previous one;
    // the note being typed is saved by the move.
    void pageKeysMoveOneViewPage()
    {
        OpenedBook b(simpleSections(10), Opening().withPerPage(3).withSize({900, 700}));
        QVERIFY(b.started);
        MainHarness &h = b.h;
        QVERIFY(activate(*h.form));
        const MainWidgets w = ui(*h.form);
        w.txtNote->setFocus();
        w.txtNote->selectAll();
        QTest::keyClicks(w.txtNote, u"paged away"_qs);
        w.txtMain->setFocus();
        QCOMPARE(w.txtMain->verticalScrollBar()->maximum(), 0); // three short sections fit
        QTest::keyClick(w.txtMain, Qt::Key_PageDown);
        QCOMPARE(shownId(h), 4);
        QVERIFY(w.txtMain->toPlainText().startsWith(u"Section 4 body."_qs));
        QVERIFY(w.txtMain->toPlainText().contains(u"Section 6 body."_qs));
        QCOMPARE(noteInFile(b.book, 1).toString(), u"paged away"_qs);
        QTest::keyClick(w.txtMain, Qt::Key_PageDown);
        QTest::keyClick(w.txtMain, Qt::Key_PageDown);
        QCOMPARE(shownId(h), 10);
        // The last page reaches the end of the book: it stays.
        QTest::keyClick(w.txtMain, Qt::Key_PageDown);
        QCOMPARE(shownId(h), 10);
        QCOMPARE(w.txtMain->toPlainText().trimmed(), u"Section 10 body."_qs);
        QTest::keyClick(w.txtMain, Qt::Key_PageUp);
        QCOMPARE(shownId(h), 7);
        QTest::keyClick(w.txtMain, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(shownId(h), 1);
        QTest::keyClick(w.txtMain, Qt::Key_PageUp);
        QCOMPARE(shownId(h), 1);
        QTest::keyClick(w.txtMain, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(shownId(h), 10);
        QCOMPARE(h.messages.shown.size(), size_t(0));
    }

    // A page taller than the pane: the keys scroll it first, and come back to its end.
    void pageKeysScrollALongPageFirst()
    {
        OpenedBook b(longSections(6, 2000), Opening().withPerPage(2).withSize({900, 700}));
        QVERIFY(b.started);
        MainHarness &h = b.h;
        QVERIFY(activate(*h.form));
        const MainWidgets w = ui(*h.form);
        QScrollBar *scroll = w.txtMain->verticalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        w.txtMain->setFocus();
        int presses = 0;
        while (scroll->value() < scroll->maximum() && presses < 200) {
            QTest::keyClick(w.txtMain, Qt::Key_PageDown);
            QCOMPARE(shownId(h), 1);
            ++presses;
        }
        QVERIFY(presses > 0);
        QTest::keyClick(w.txtMain, Qt::Key_PageDown);
        QCOMPARE(shownId(h), 3);
        QCOMPARE(scroll->value(), 0);
        // Still at the top: one page back, shown from its end.
        QTest::keyClick(w.txtMain, Qt::Key_PageUp);
        QCOMPARE(shownId(h), 1);
        QCOMPARE(scroll->value(), scroll->maximum());
        QTest::keyClick(w.txtMain, Qt::Key_PageUp);
        QCOMPARE(shownId(h), 1);
        QVERIFY(scroll->value() < scroll->maximum());
    }

    // Ctrl+F goes to the find box with its text selected; F3 and Ctrl+G are Next, Ctrl+Shift+G
    // Previous.
    void findKeys()
    {
        std::vector<Section> sections = simpleSections(8);
        sections[2].body = u"The word alpha here."_qs;
        sections[5].body = u"And alpha there."_qs;
        OpenedBook b(sections, Opening().withPerPage(1));
        QVERIFY(b.started);
        MainHarness &h = b.h;
        QVERIFY(activate(*h.form));
        const MainWidgets w = ui(*h.form);
        w.txtFind->setText(u"alpha"_qs);
        w.txtMain->setFocus();
        QTest::keyClick(w.txtMain, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(w.txtFind->hasFocus());
        QCOMPARE(w.txtFind->selectedText(), u"alpha"_qs);
        QTest::keyClick(w.txtFind, Qt::Key_F3);
        QCOMPARE(shownId(h), 3);
        QTest::keyClick(w.txtMain, Qt::Key_F3);
        QCOMPARE(shownId(h), 6);
        QTest::keyClick(w.txtMain, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shownId(h), 3);
        QCOMPARE(w.txtMain->textCursor().selectedText(), u"alpha"_qs);
        QTest::keyClick(w.txtMain, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(shownId(h), 6);
        // Shift+F3 keeps choosing three sections per page.
        QTest::keyClick(w.txtMain, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(h.ctx->prefs.get().ParagraphsPerPage, 3);
        QCOMPARE(shownId(h), 6);
        QVERIFY(h.messages.shown.empty());
    }

    // The font keys and Ctrl with the wheel choose an entry of the Font Size menu as a click would:
    // check mark, page and settings in step.
    void fontKeys_data()
    {
        QTest::addColumn<int>("startSize");
        QTest::addColumn<QString>("how"); // "plus", "minus", "wheel up", "wheel down"
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("expectedSize");
        QTest::addColumn<int>("expectedEntry"); // -1: none checked
        QTest::addRow("10 larger") << 10 << u"plus"_qs << 1 << 14 << 1;
        QTest::addRow("between entries, larger") << 12 << u"plus"_qs << 1 << 14 << 1;
        QTest::addRow("between entries, smaller") << 12 << u"minus"_qs << 1 << 10 << 0;
        QTest::addRow("three larger") << 10 << u"plus"_qs << 3 << 24 << 3;
        QTest::addRow("past the largest") << 30 << u"plus"_qs << 1 << 30 << -1;
        QTest::addRow("past the smallest") << 8 << u"plus"_qs << 1 << 10 << 0;
        QTest::addRow("below the smallest") << 10 << u"minus"_qs << 1 << 10 << -1;
        QTest::addRow("wheel up") << 12 << u"wheel up"_qs << 1 << 14 << 1;
        QTest::addRow("wheel down twice") << 24 << u"wheel down"_qs << 2 << 14 << 1;
    }

    void fontKeys()
    {
        QFETCH(int, startSize);
        QFETCH(QString, how);
        QFETCH(int, presses);
        QFETCH(int, expectedSize);
        QFETCH(int, expectedEntry);
        OpenedBook b(simpleSections(4), Opening().withSettings(u"FontSize=%1\n"_qs.arg(startSize)));
        QVERIFY(b.started);
        MainHarness &h = b.h;
        QVERIFY(activate(*h.form));
        const MainWidgets w = ui(*h.form);
        w.txtMain->setFocus();
        for (int i = 0; i < presses; ++i) {
            if (how == u"plus") {
                QTest::keyClick(w.txtMain, Qt::Key_Plus, Qt::ControlModifier);
            } else if (how == u"minus") {
                QTest::keyClick(w.txtMain, Qt::Key_Minus, Qt::ControlModifier);
            } else {
                const QPoint at = w.txtMain->viewport()->rect().center();
                const int delta = how == u"wheel up" ? 120 : -120;
                QWheelEvent wheel(at, w.txtMain->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(w.txtMain->viewport(), &wheel);
            }
        }
        QCOMPARE(h.ctx->prefs.get().FontSize, expectedSize);
        QCOMPARE(checkedFontEntry(w), expectedEntry);
        // The page itself, not a zoom of it: its font is the chosen size.
        QCOMPARE(w.txtMain->font().pointSize(), expectedSize);
        QCOMPARE(w.txtNote->font().pointSize(), expectedSize);
        h.form->close();
        QVERIFY2(QString::fromUtf8(fileBytes(b.home.configFile())).contains(u"FontSize=%1\n"_qs.arg(expectedSize)),
                 fileBytes(b.home.configFile()).constData());
    }

    // Keys typed in the note pane are the note's; the font keys still work from there.
    void fontKeysFromTheNote()
    {
        OpenedBook b(simpleSections(4));
        QVERIFY(b.started);
        QVERIFY(activate(*b.h.form));
        const MainWidgets w = ui(*b.h.form);
        w.txtNote->setFocus();
        QTest::keyClick(w.txtNote, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(b.h.ctx->prefs.get().FontSize, 14);
        QVERIFY(w.mnuFont[1]->isChecked());
    }

    void fullScreen()
    {
        OpenedBook b(simpleSections(4));
        QVERIFY(b.started);
        QVERIFY(activate(*b.h.form));
        const MainWidgets w = ui(*b.h.form);
        QVERIFY(!b.h.form->isFullScreen());
        QTest::keyClick(w.txtMain, Qt::Key_F11);
        QTRY_VERIFY(b.h.form->isFullScreen());
        QTest::keyClick(w.txtMain, Qt::Key_F11);
        QTRY_VERIFY(!b.h.form->isFullScreen());
    }

    // While a query is in force a line at the foot of the window says so, and the controls move up
    // to make room for it.
    void queryStatusLine()
    {
        std::vector<Section> sections = simpleSections(8);
        sections[2].body = u"The word alpha here."_qs;
        sections[5].body = u"And alpha there."_qs;
        OpenedBook b(sections, Opening().withSize({1000, 700}));
        QVERIFY(b.started);
        MainHarness &h = b.h;
        const MainWidgets w = ui(*h.form);
        QVERIFY(!h.form->findChild<QStatusBar *>());
        const int clientHeight = w.clientArea->height();
        applyQuery(h, u"alpha"_qs);
        QTRY_COMPARE(h.form->queryStatus().text(),
                     u"Query: \"alpha\", 2 sections. UnQuery shows the whole book again."_qs);
        QStatusBar *bar = h.form->statusBar();
        QVERIFY(bar->isVisible());
        QTRY_VERIFY(w.clientArea->height() < clientHeight);
        // The find frame sits inside what is left of the client area.
        QTRY_VERIFY(w.famTextToLookFor->geometry().bottom() < w.clientArea->height());
        w.cmdQuery[1]->click();
        QTRY_VERIFY(h.form->queryStatus().text().isEmpty());
        QTRY_VERIFY(!bar->isVisible());
        QTRY_COMPARE(w.clientArea->height(), clientHeight);
        QTRY_VERIFY(w.famTextToLookFor->geometry().bottom() < w.clientArea->height());
    }
};

QTEST_MAIN(TestReadingKeys)
#include "test_readingkeys.moc"
