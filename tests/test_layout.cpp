// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout at every size, the note pane's splitter bar, and the View and Font Size
// menus, on a real book file and a real settings file.

#include "TestSupport.h"
#include "core/PageView.h"
#include "core/Settings.h"
#include "core/SplitterBar.h"
#include "widgets/DataControl.h"
#include "storage/DataCursor.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace orv;
using namespace orv::test;

namespace {

double tw(int pixels)
{
    return twips::fromPixels(pixels);
}

// Chooses a menu entry as the reader does from the keyboard: the menu open, its mnemonic typed.
void chooseFromMenu(QMenu *menu, Qt::Key mnemonic)
{
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, mnemonic);
    QTRY_VERIFY(!menu->isVisible());
}

QString checkedFontEntries(const FrmMain &form)
{
    QStringList checked;
    for (int n = 0; n < 5; ++n) {
        if (ui(form).mnuFont[size_t(n)]->isChecked()) {
            checked << QString::number(n);
        }
    }
    return checked.join(u',');
}

// A main window on a small book, started as the program starts it: settings read from the file.
struct Window {
    explicit Window(const QString &settings = QString()) : settingsLines(settings) {}
    bool startAt(QSize size)
    {
        opened.emplace(simpleSections(40, 3), Opening().withSettings(settingsLines).withSize(size));
        h = &opened->h;
        return opened->started;
    }
    FrmMain &form() const { return *h->form; }
    const DisplaySettings &settings() const { return h->ctx->prefs.get(); }
    void setNoteHeight(int twips) const
    {
        DisplaySettings s = settings();
        s.NoteHeight = twips;
        h->ctx->prefs.set(s);
    }

    QString settingsLines;
    std::optional<OpenedBook> opened;
    MainHarness *h = nullptr;
};

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resizeSpringsBack_data();
    void resizeSpringsBack();

    void layout_data();
    void layout();
    void tooTallNoteSkipsOnlyThePageHeight();
    void tinyWindowSkipsOnlyImpossibleSteps();

    void splitter_data();
    void splitter();
    void splitterFollowsOnlyTheLeftButton();

    void noteWindowToggle();
    void fontSizeMenu();
    void captionsAreNotCutOff();
};

void TestLayout::resizeSpringsBack_data()
{
    QTest::addColumn<int>("width");  // twips
    QTest::addColumn<int>("height"); // twips
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedHeight");

    QTest::newRow("narrow") << 500 << 6000 << 1000 << 6000;
    QTest::newRow("low") << 6000 << 500 << 6000 << 1000;
    QTest::newRow("both") << 300 << 300 << 1000 << 1000;
    QTest::newRow("just wide enough") << 1005 << 6000 << 1005 << 6000;
}

void TestLayout::resizeSpringsBack()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);
    Window w;
    QVERIFY(w.startAt(QSize(800, 600)));

    w.form().resize(twips::toPixels(width), twips::toPixels(height));

    QTRY_COMPARE(w.form().size(), QSize(twips::toPixels(expectedWidth), twips::toPixels(expectedHeight)));
    QVERIFY(tw(w.form().width()) >= 1000);
    QVERIFY(tw(w.form().height()) >= 1000);
}

void TestLayout::layout_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("noteShown");
    QTest::addColumn<QSize>("size");

    QTest::newRow("note pane on") << QString() << true << QSize(1000, 700);
    QTest::newRow("note pane on, small window") << u"ViewNote=True\n"_qs << true << QSize(660, 420);
    QTest::newRow("note pane off") << u"ViewNote=False\nNoteHeight=2000\n"_qs << false << QSize(1000, 700);
    QTest::newRow("note pane off, wide window") << u"ViewNote=False\n"_qs << false << QSize(1900, 1000);
}

void TestLayout::layout()
{
    QFETCH(QString, settings);
    QFETCH(bool, noteShown);
    QFETCH(QSize, size);
    Window w(settings);
    QVERIFY(w.startAt(size));
    FrmMain &form = w.form();
    QCOMPARE(ui(form).mnuView[2]->isChecked(), noteShown);
    // The height saved last time does not carry over: every run starts with 700 twips.
    QCOMPARE(w.settings().NoteHeight, 700);

    const MainWidgets c = ui(form);
    const QRect client = c.clientArea->rect();
    // A small margin, in pixels: the layout leaves a few twips between its parts and room for
    // the page frame's border.
    const int slack = twips::toPixels(240);

    // The lower frames sit in one row along the bottom of the window, left to right, apart.
    const std::array<QWidget *, 4> lower{c.famTextToLookFor, c.famMove, c.famQuery, c.famGoTo};
    for (size_t i = 0; i < lower.size(); ++i) {
        QCOMPARE(lower[i]->y(), lower[0]->y());
        QVERIFY(client.contains(lower[i]->geometry()) || lower[i]->geometry().right() >= client.right());
        if (i > 0) {
            QVERIFY(lower[i]->x() > lower[i - 1]->geometry().right());
        }
    }
    QCOMPARE(c.famTextToLookFor->x(), 0);
    QVERIFY(c.famTextToLookFor->geometry().bottom() < client.bottom());
    QVERIFY(client.bottom() - c.famTextToLookFor->geometry().bottom() <= slack);

    // The page frame fills the window above them.
    QCOMPARE(c.famPage->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(c.famPage->width(), client.width());
    QVERIFY(c.famPage->geometry().bottom() < c.famTextToLookFor->y());
    QVERIFY(c.famTextToLookFor->y() - c.famPage->geometry().bottom() <= slack);

    // Inside it the page text, and with the note pane on, the bar and the pane under it: one
    // column, in that order, not overlapping, filling the frame but for its margins.
    const QRect frame = c.famPage->rect();
    std::vector<QWidget *> column{c.txtMain};
    if (noteShown) {
        column.push_back(c.cmdBar);
        column.push_back(c.txtNote);
    }
    for (size_t i = 0; i < column.size(); ++i) {
        QVERIFY(frame.contains(column[i]->geometry()));
        QCOMPARE(column[i]->x(), c.txtMain->x());
        QCOMPARE(column[i]->width(), c.txtMain->width());
        if (i > 0) {
            QCOMPARE(column[i]->y(), column[i - 1]->geometry().bottom() + 1);
        }
    }
    QVERIFY(c.txtMain->x() > 0 && c.txtMain->x() <= slack);
    QVERIFY(frame.right() - c.txtMain->geometry().right() <= slack);
    QVERIFY(c.txtMain->y() > 0 && c.txtMain->y() <= slack);
    QVERIFY(frame.bottom() - column.back()->geometry().bottom() <= slack);
    if (noteShown) {
        QVERIFY(c.txtMain->height() > c.txtNote->height());
        QCOMPARE(c.txtNote->height(), twips::toPixels(700));
    } else {
        // The note pane and its bar are out of sight, the pane keeping its height for later.
        QVERIFY(c.txtNote->geometry().right() < 0);
        QVERIFY(c.cmdBar->geometry().right() < 0);
        QCOMPARE(c.txtNote->height(), twips::toPixels(700));
    }
}

void TestLayout::tooTallNoteSkipsOnlyThePageHeight()
{
    Window w;
    QVERIFY(w.startAt(QSize(800, 500)));
    FrmMain &form = w.form();
    const QRect textBefore = ui(form).txtMain->geometry();

    w.setNoteHeight(30000);
    form.resize(820, 500);
    QTRY_COMPARE(form.width(), 820);

    // The page text cannot get a negative height, so it keeps the one it had; every other step
    // of the layout still applies.
    QCOMPARE(ui(form).txtMain->height(), textBefore.height());
    QCOMPARE(ui(form).txtMain->width(), twips::toPixels(tw(ui(form).famPage->width()) - 100));
    QCOMPARE(ui(form).txtNote->height(), twips::toPixels(30000));
    QCOMPARE(ui(form).txtNote->width(), ui(form).txtMain->width());
    QVERIFY(std::abs(ui(form).txtNote->y() - (ui(form).txtMain->geometry().bottom() + 1 + ui(form).cmdBar->height())) <=
            1);
    QCOMPARE(ui(form).cmdBar->y(), ui(form).txtNote->y() - ui(form).cmdBar->height());
}

void TestLayout::tinyWindowSkipsOnlyImpossibleSteps()
{
    Window w;
    QVERIFY(w.startAt(QSize(800, 500)));
    FrmMain &form = w.form();
    const int pageHeightBefore = ui(form).famPage->height();

    form.resize(400, twips::toPixels(1000));
    QTRY_COMPARE(form.width(), 400);

    const double H = tw(ui(form).clientArea->height());
    QVERIFY(H < 1195);
    QCOMPARE(ui(form).famPage->height(), pageHeightBefore);
    QCOMPARE(ui(form).famPage->width(), ui(form).clientArea->width());
    QVERIFY(std::abs(ui(form).famTextToLookFor->y() - twips::toPixels(H - 1095 - 50)) <= 1);
    QCOMPARE(ui(form).famGoTo->y(), ui(form).famTextToLookFor->y());
    QCOMPARE(ui(form).txtMain->width(), twips::toPixels(tw(ui(form).famPage->width()) - 100));
}

void TestLayout::splitter_data()
{
    QTest::addColumn<int>("dy"); // pixels the mouse moves while the bar is held
    QTest::addColumn<QString>("limit");

    QTest::newRow("to the top of the frame") << -2000 << u"top"_qs;
    QTest::newRow("to the bottom of the frame") << 2000 << u"bottom"_qs;
    QTest::newRow("up a little") << -60 << QString();
    QTest::newRow("down a little") << 3 << QString();
}

void TestLayout::splitter()
{
    QFETCH(int, dy);
    QFETCH(QString, limit);
    Window w;
    QVERIFY(w.startAt(QSize(900, 700)));
    FrmMain &form = w.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    SplitterBar *bar = ui(form).cmdBar;
    const QPoint grip(40, 5);
    const int barTop = bar->y();
    const QString page = form.pageView().page().text();

    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(0, dy));
    QCOMPARE(bar->cursor().shape(), Qt::SizeVerCursor);
    // Only the bar moves while it is dragged.
    const int droppedAt = barTop + grip.y() + dy;
    QCOMPARE(bar->y(), droppedAt);
    QCOMPARE(ui(form).txtNote->height(), twips::toPixels(700));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(grip.x(), 0));

    const double frame = tw(ui(form).famPage->height());
    const int noteHeight = w.settings().NoteHeight;
    if (limit == u"top") {
        QCOMPARE(noteHeight, qRound(frame - 500));
    } else if (limit == u"bottom") {
        QCOMPARE(noteHeight, 500);
    } else {
        QVERIFY(noteHeight > 500 && noteHeight < frame - 500);
        // The bar stays where it was let go.
        QVERIFY2(std::abs(bar->y() - droppedAt) <= 1, qPrintable(u"%1 vs %2"_qs.arg(bar->y()).arg(droppedAt)));
    }
    QVERIFY(std::abs(ui(form).txtNote->height() - twips::toPixels(noteHeight)) <= 1);
    QVERIFY(std::abs(ui(form).txtNote->y() - (bar->y() + bar->height())) <= 1);
    QVERIFY(std::abs(ui(form).txtMain->geometry().bottom() + 1 - bar->y()) <= 1);
    QVERIFY(!bar->testAttribute(Qt::WA_SetCursor));
    QTRY_VERIFY(ui(form).txtNote->hasFocus());
    QCOMPARE(form.pageView().page().text(), page);
}

void TestLayout::splitterFollowsOnlyTheLeftButton()
{
    Window w;
    QVERIFY(w.startAt(QSize(900, 700)));
    FrmMain &form = w.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    SplitterBar *bar = ui(form).cmdBar;
    const QRect barBefore = bar->geometry();
    const QRect noteBefore = ui(form).txtNote->geometry();

    // Hovering shows the sizing pointer and moves nothing.
    QMouseEvent hover(QEvent::MouseMove, QPointF(40, 5), bar->mapToGlobal(QPointF(40, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &hover);
    QCOMPARE(bar->cursor().shape(), Qt::SizeVerCursor);
    QCOMPARE(bar->geometry(), barBefore);

    QTest::mousePress(bar, Qt::RightButton, {}, QPoint(40, 5));
    QTest::mouseMove(bar, QPoint(40, -100));
    QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(40, -100));
    QCOMPARE(bar->geometry(), barBefore);
    QCOMPARE(ui(form).txtNote->geometry(), noteBefore);
    QCOMPARE(w.settings().NoteHeight, 700);
    // The focus goes to the note pane whichever button was let go.
    QTRY_VERIFY(ui(form).txtNote->hasFocus());
}

void TestLayout::noteWindowToggle()
{
    Window w;
    QVERIFY(w.startAt(QSize(900, 700)));
    FrmMain &form = w.form();
    QVERIFY(ui(form).mnuView[2]->isChecked());
    const QRect noteShown = ui(form).txtNote->geometry();
    const QRect textShown = ui(form).txtMain->geometry();

    chooseFromMenu(ui(form).mnuViewMenu, Qt::Key_N);
    QCOMPARE(w.settings().ViewNote, false);
    QVERIFY(!ui(form).mnuView[2]->isChecked());
    QCOMPARE(ui(form).txtNote->x(), twips::toPixels(-20000));
    QVERIFY(ui(form).txtMain->height() > textShown.height() + noteShown.height());

    chooseFromMenu(ui(form).mnuViewMenu, Qt::Key_N);
    QCOMPARE(w.settings().ViewNote, true);
    QVERIFY(ui(form).mnuView[2]->isChecked());
    QCOMPARE(ui(form).txtNote->geometry(), noteShown);
    QCOMPARE(ui(form).txtMain->geometry(), textShown);
}

void TestLayout::fontSizeMenu()
{
    Window w;
    QVERIFY(w.startAt(QSize(900, 700)));
    FrmMain &form = w.form();
    QCOMPARE(checkedFontEntries(form), QString());
    const QString page = form.pageView().page().text();

    struct Step {
        Qt::Key mnemonic;
        int points;
        const char16_t *checked;
    };
    for (const Step &step : {Step{Qt::Key_R, 30, u"4"}, Step{Qt::Key_S, 10, u"0"}}) {
        // Rebuilt means drawn again from the cursor, whatever stood in the pane before.
        ui(form).txtMain->setPlainText(u"stale"_qs);
        chooseFromMenu(ui(form).mnuFontMenu, step.mnemonic);
        QCOMPARE(w.settings().FontSize, step.points);
        QCOMPARE(ui(form).txtMain->font().pointSize(), step.points);
        QCOMPARE(ui(form).txtNote->font().pointSize(), step.points);
        QCOMPARE(checkedFontEntries(form), QString::fromUtf16(step.checked));
        QCOMPARE(form.pageView().page().text(), page);
        QVERIFY(ui(form).txtMain->toPlainText().startsWith(u"Section 1 body."_qs));
    }
}

void TestLayout::captionsAreNotCutOff()
{
    Window w;
    QVERIFY(w.startAt(QSize(1000, 700)));
    FrmMain &form = w.form();
    for (QRadioButton *option : ui(form).optFind) {
        QVERIFY2(option->width() >= option->sizeHint().width(), qPrintable(option->text()));
    }
    // The list's size hint allows for its widest heading.
    QVERIFY(ui(form).cmbGoto->width() >= ui(form).cmbGoto->sizeHint().width());
    const QLabel *caption = ui(form).datMain->findChild<QLabel *>();
    QVERIFY(caption);
    QCOMPARE(caption->text(), u"Click to move around"_qs);
    QVERIFY(caption->width() >= caption->sizeHint().width());
    for (QGroupBox *frame : {ui(form).famTextToLookFor, ui(form).famMove, ui(form).famQuery, ui(form).famGoTo}) {
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) + 10 <= frame->width(),
                 qPrintable(frame->title()));
        for (const QAbstractButton *button : frame->findChildren<QPushButton *>()) {
            const QString text = QString(button->text()).remove(u'&');
            QVERIFY2(button->fontMetrics().horizontalAdvance(text) + 6 <= button->width(), qPrintable(text));
        }
        // Nothing sticks out of its frame.
        for (const QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(frame->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
