// SPDX-License-Identifier: GPL-3.0-or-later
// The go-to-page dialog on a real book file: the number as typed, the range message, the ten
// further pages, Cancel and Esc, under a query, and the dialog keeping itself in front.

#include "DialogWidgets.h"
#include "TestSupport.h"
#include "core/AppContext.h"
#include "storage/DataCursor.h"
#include "search/FrmGoto.h"
#include "search/FrmQuery.h"
#include "search/QueryFilter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using namespace orv;
using namespace orv::test;

namespace {

const QString kRange = u"Please enter or choose a number between 1 and 412"_qs;

// Pages 1 to 411 with one section each, except: page 12 has two, pages 13, 50 to 59 and 100 to
// 110 have none, and nothing is on page 412. IDs count from 1 in book order; the sections whose
// body says "alpha" are on pages 5, 12 (its second section) and 20.
std::vector<Section> gappedBook()
{
    std::vector<Section> sections;
    qint64 id = 0;
    const auto add = [&](int page, const QString &extra) {
        ++id;
        sections.push_back({id, page, u"Section %1 on page %2.%3"_qs.arg(id).arg(page).arg(extra), u"H%1"_qs.arg(id)});
    };
    for (int page = 1; page <= 411; ++page) {
        if (page == 13 || (page >= 50 && page <= 59) || (page >= 100 && page <= 110)) {
            continue;
        }
        add(page, page == 5 || page == 20 ? u" alpha"_qs : QString());
        if (page == 12) {
            add(page, u" alpha"_qs);
        }
    }
    return sections;
}

qint64 idOf(const std::vector<Section> &book, int page, int nth = 0)
{
    for (const Section &s : book) {
        if (s.page == page && nth-- == 0) {
            return s.id;
        }
    }
    return -1;
}

qint64 currentId(const MainHarness &h)
{
    return h.form->cursor().field(u"ID").toLongLong();
}

FrmGoto *openGoto(MainHarness &h)
{
    // The menu key works in the main window, as the reader has it in front.
    h.form->activateWindow();
    if (!QTest::qWaitFor([&h] { return QApplication::activeWindow() == h.form; })) {
        return nullptr;
    }
    QTest::keyClick(h.form, Qt::Key_F5);
    return h.form->findChild<FrmGoto *>();
}

// Replaces the edit field's text as the reader does: the field's text is selected on opening.
void typePage(FrmGoto *dialog, const QString &text)
{
    QLineEdit *edit = control<QComboBox>(dialog, "cmbPage")->lineEdit();
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(edit, text);
    }
}

} // namespace

class TestGotoPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opening();
    void go_data();
    void go();
    void cancelAndEsc_data();
    void cancelAndEsc();
    void underQuery_data();
    void underQuery();
    void staysInFront();
    void ownMessageIsNotLeavingTheDialog();
};

void TestGotoPage::opening()
{
    OpenedBook opened(simpleSections(5, 1));
    QVERIFY(opened.started);
    QPointer<FrmGoto> dialog = openGoto(opened.h);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), u"Go to page..."_qs);
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->count(), 412);
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->itemText(0), u"1"_qs);
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->itemText(411), u"412"_qs);
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->currentText(), u"1"_qs);
    QVERIFY(control<QComboBox>(dialog, "cmbPage")->isEditable());
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->lineEdit()->selectedText(), u"1"_qs);
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->accessibleName(), u"Page number"_qs);
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->lineEdit()->accessibleName(), u"Page number"_qs);
    QCOMPARE(control<QPushButton>(dialog, "cmdGoto(0)")->accessibleName(), u"Go!"_qs);
    QCOMPARE(control<QPushButton>(dialog, "cmdGoto(1)")->accessibleName(), u"Cancel"_qs);
    QVERIFY(control<QPushButton>(dialog, "cmdGoto(0)")->isDefault());
    for (QPushButton *b : controls<QPushButton, 2>(dialog, "cmdGoto")) {
        QVERIFY2(captionFits(b), qPrintable(b->objectName()));
    }
    // Fixed border, no minimise or maximise, owned by the main window (so not in the taskbar).
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(opened.h.form));
    QVERIFY(!dialog->isModal());

    // A second F5 brings the open dialog forward rather than opening another.
    control<QComboBox>(dialog, "cmbPage")->lineEdit()->setText(u"77"_qs);
    QTest::keyClick(opened.h.form, Qt::Key_F5);
    QCOMPARE(opened.h.form->findChildren<FrmGoto *>().size(), 1);
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->currentText(), u"77"_qs);
}

void TestGotoPage::go_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");      // Enter in the edit field, else a click on "Go!"
    QTest::addColumn<int>("landsOnPage"); // 0: the page on screen stays
    QTest::addColumn<bool>("rangeMessage");

    QTest::newRow("0") << u"0"_qs << true << 0 << true;
    QTest::newRow("413") << u"413"_qs << false << 0 << true;
    QTest::newRow("empty") << QString() << true << 0 << true;
    QTest::newRow("a word") << u"page"_qs << false << 0 << true;
    QTest::newRow("negative") << u"-5"_qs << true << 0 << true;
    QTest::newRow("a fraction below 1") << u".5"_qs << true << 0 << true;
    QTest::newRow("1") << u"1"_qs << true << 1 << false;
    QTest::newRow("412 without sections") << u"412"_qs << true << 0 << false;
    QTest::newRow("12 followed by letters") << u"12abc"_qs << true << 12 << false;
    QTest::newRow("leading spaces") << u"  301"_qs << false << 301 << false;
    QTest::newRow("12.5 finds no page") << u"12.5"_qs << true << 0 << false;
    QTest::newRow("page without sections") << u"13"_qs << false << 14 << false;
    QTest::newRow("tenth page further") << u"50"_qs << true << 60 << false;
    QTest::newRow("eleven pages without sections") << u"100"_qs << true << 0 << false;
}

void TestGotoPage::go()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(int, landsOnPage);
    QFETCH(bool, rangeMessage);

    const std::vector<Section> book = gappedBook();
    OpenedBook opened(book);
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    const qint64 start = idOf(book, 200);
    QVERIFY(h.form->cursor().findFirst(u"ID = " + QString::number(start)));
    const QString pageBefore = ui(*h.form).txtMain->toPlainText();
    const QString captionBefore = h.form->windowTitle();
    h.messages.clear();

    QPointer<FrmGoto> dialog = openGoto(h);

    QVERIFY(dialog);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    typePage(dialog, typed);
    QCOMPARE(control<QComboBox>(dialog, "cmbPage")->currentText(), typed);
    if (enter) {
        QTest::keyClick(control<QComboBox>(dialog, "cmbPage")->lineEdit(), Qt::Key_Return);
    } else {
        QTest::mouseClick(control<QPushButton>(dialog, "cmdGoto(0)"), Qt::LeftButton);
    }

    QVERIFY(!h.ctx->state.gSeekingPage);
    if (rangeMessage) {
        QCOMPARE(h.messages.shown.size(), size_t(1));
        QCOMPARE(h.messages.shown[0].text, kRange);
        QCOMPARE(h.messages.shown[0].icon, MsgIcon::Information);
        QCOMPARE(h.messages.shown[0].title, u"Orvane"_qs);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget *>(control<QComboBox>(dialog, "cmbPage")));
        // Selected, so the next number typed replaces it.
        QCOMPARE(control<QComboBox>(dialog, "cmbPage")->lineEdit()->selectedText(), typed);
        QCOMPARE(currentId(h), start);
        return;
    }
    // No message at all: neither the range message nor the page view's word for a failed find.
    QCOMPARE(h.messages.texts(), QStringList());
    QTRY_VERIFY(dialog.isNull());
    if (landsOnPage == 0) {
        QCOMPARE(currentId(h), start);
        QCOMPARE(ui(*h.form).txtMain->toPlainText(), pageBefore);
        QCOMPARE(h.form->windowTitle(), captionBefore);
    } else {
        QCOMPARE(currentId(h), idOf(book, landsOnPage));
        QVERIFY(ui(*h.form).txtMain->toPlainText().startsWith(
            u"Section %1 on page %2."_qs.arg(idOf(book, landsOnPage)).arg(landsOnPage)));
    }
}

void TestGotoPage::cancelAndEsc_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
}

void TestGotoPage::cancelAndEsc()
{
    QFETCH(bool, esc);
    OpenedBook opened(simpleSections(20, 1));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    QPointer<FrmGoto> dialog = openGoto(h);
    QVERIFY(dialog);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    typePage(dialog, u"9"_qs);
    if (esc) {
        QTest::keyClick(control<QComboBox>(dialog, "cmbPage")->lineEdit(), Qt::Key_Escape);
    } else {
        QTest::mouseClick(control<QPushButton>(dialog, "cmdGoto(1)"), Qt::LeftButton);
    }
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(currentId(h), 1);
    QVERIFY(!h.ctx->state.gSeekingPage);
    QCOMPARE(h.messages.texts(), QStringList());
}

void TestGotoPage::underQuery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("nth"); // which section of that page; -1: the page on screen stays

    QTest::newRow("the query's section of page 12") << u"12"_qs << 12 << 1;
    QTest::newRow("next query page within ten") << u"6"_qs << 12 << 1;
    QTest::newRow("page 13 goes on to 20") << u"13"_qs << 20 << 0;
    QTest::newRow("no query row within ten") << u"21"_qs << 0 << -1;
}

void TestGotoPage::underQuery()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    QFETCH(int, nth);

    const std::vector<Section> book = gappedBook();
    OpenedBook opened(book);
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    applyQuery(h, u"alpha"_qs);
    QTRY_VERIFY(!topLevel<FrmQuery>(u"frmQuery"_qs));
    QVERIFY(h.ctx->state.gQueryActive);
    QCOMPARE(currentId(h), idOf(book, 5));
    h.messages.clear();

    QPointer<FrmGoto> dialog = openGoto(h);

    QVERIFY(dialog);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    typePage(dialog, typed);
    QTest::keyClick(control<QComboBox>(dialog, "cmbPage")->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(dialog.isNull());
    // The dialog does not refuse under a query, and the query stays applied.
    QCOMPARE(h.messages.texts(), QStringList());
    QVERIFY(h.ctx->state.gQueryActive);
    QCOMPARE(h.form->cursor().recordCount(), 3);
    QCOMPARE(currentId(h), nth < 0 ? idOf(book, 5) : idOf(book, page, nth));
}

void TestGotoPage::staysInFront()
{
    const std::vector<Section> book = gappedBook();
    OpenedBook opened(book);
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    QPointer<FrmGoto> dialog = openGoto(h);
    QVERIFY(dialog);
    QSignalSpy keptInFront(dialog.data(), &FrmGoto::keptInFront);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    QTest::qWait(300);

    h.form->activateWindow();
    QTRY_COMPARE(keptInFront.count(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    // Coming back in front is no reason to do it again.
    QTest::qWait(300);
    QCOMPARE(keptInFront.count(), 1);

    // A seek redraws the main window and closes the dialog without a word or a beep.
    typePage(dialog, u"301"_qs);
    QTest::keyClick(control<QComboBox>(dialog, "cmbPage")->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(dialog.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(h.form));
    QTest::qWait(300);
    QCOMPARE(keptInFront.count(), 1);
    QCOMPARE(currentId(h), idOf(book, 301));
}

void TestGotoPage::ownMessageIsNotLeavingTheDialog()
{
    OpenedBook opened(simpleSections(20, 1));
    QVERIFY(opened.started);
    MainHarness &h = opened.h;
    QPointer<FrmGoto> dialog = openGoto(h);
    QVERIFY(dialog);
    QSignalSpy keptInFront(dialog.data(), &FrmGoto::keptInFront);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    QTest::qWait(300);

    // While the range message is up the front moves to another window of ours, as it does when
    // a real box closes and hands activation back.
    h.messages.onShow = [&h](const ShownMessage &) {
        h.form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(h.form));
    };
    typePage(dialog, u"0"_qs);
    QTest::keyClick(control<QComboBox>(dialog, "cmbPage")->lineEdit(), Qt::Key_Return);
    h.messages.onShow = nullptr;
    QCOMPARE(h.messages.texts(), QStringList{kRange});
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog.data()));
    QTest::qWait(400);
    QCOMPARE(keptInFront.count(), 0);
    QVERIFY(dialog->isVisible());

    // The dialog is open for more: the corrected number goes.
    typePage(dialog, u"7"_qs);
    QTest::mouseClick(control<QPushButton>(dialog, "cmdGoto(0)"), Qt::LeftButton);
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(currentId(h), 7);
}

QTEST_MAIN(TestGotoPage)
#include "test_gotopage.moc"
