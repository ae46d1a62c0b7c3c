// SPDX-License-Identifier: GPL-3.0-or-later
// Help, "About...": the box's title, what it tells the reader, and the ways it closes.

#include "DialogWidgets.h"
#include "TestSupport.h"
#include "about/FrmAbout.h"
#include "core/MainActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <optional>

using namespace orv;
using namespace orv::test;

namespace {

// Only visible boxes count: a closed one can stay among the top-level widgets until it is deleted.
// The cast gives null for windows of other kinds, which drops them.
QList<FrmAbout *> openBoxes()
{
    QList<FrmAbout *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<FrmAbout *>(w); box && box->isVisible()) {
            boxes << box;
        }
    }
    return boxes;
}

// Help, About, from an active main window; the box is active when this returns.
FrmAbout *openAbout(FrmMain &form)
{
    // The boxes are counted straight after trigger(), so the action has to show the box and return
    // without waiting for it to close. No box, a second box or one that never becomes active gives
    // nullptr, which callers check first.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        return nullptr;
    }
    form.actions().about->trigger();
    const QList<FrmAbout *> boxes = openBoxes();
    if (boxes.size() != 1 || !QTest::qWaitForWindowActive(boxes[0])) {
        return nullptr;
    }
    return boxes[0];
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests; titleVersionAndFiles expects this same text in the version
    // field.
    void initTestCase() { QCoreApplication::setApplicationVersion(u"3.2.1"_qs); }
    void titleVersionAndFiles();
    void closes_data();
    void closes();
    void titleReadsInEitherPalette_data();
    void titleReadsInEitherPalette();
};

void TestAbout::titleReadsInEitherPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// The blue title on the light face it was drawn for, whatever the desktop's palette.
void TestAbout::titleReadsInEitherPalette()
{
    QFETCH(bool, dark);
    // Declared before the book, so the dark palette is in place when the windows are made and goes
    // away only after they are destroyed.
    std::optional<DarkPalette> palette;
    if (dark) {
        palette.emplace();
    }
    OpenedBook b(simpleSections(3));
    QVERIFY(b.started);
    FrmAbout *box = openAbout(*b.h.form);
    QVERIFY(box);
    const auto *title = box->findChild<QLabel *>(u"lblTitle"_qs);
    QVERIFY(title);
    const DrawnColours drawn = drawnColours(title);
    QCOMPARE(drawn.text, QColor(0, 0, 255));
    // 4.5 is the WCAG minimum for normal text. Pure blue on white gives about 8.6, while on black
    // it gives only about 2.4, so a title left on a dark ground fails here.
    QVERIFY2(drawn.contrast >= 4.5, qPrintable(u"%1 on %2: %3"_qs.arg(drawn.text.name(), drawn.ground.name())
                                                   .arg(drawn.contrast)));
    box->close();
}

void TestAbout::titleVersionAndFiles()
{
    OpenedBook b(simpleSections(3));
    QVERIFY(b.started);
    QVERIFY(b.h.form->actions().about->isEnabled());
    FrmAbout *box = openAbout(*b.h.form);
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), u"About..."_qs);
    QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The centre is that of the full screen, not of the area panels leave free; two pixels allow
    // for rounding with odd sizes.
    const QRect screen = box->screen()->geometry();
    QVERIFY(std::abs(box->frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(std::abs(box->frameGeometry().center().y() - screen.center().y()) <= 2);

    QCOMPARE(control<QLabel>(box, "lblTitle")->text(), u"Orvane: Study Tool"_qs);
    QCOMPARE(control<QLabel>(box, "lblTitle")->accessibleName(), u"Orvane: Study Tool"_qs);
    QCOMPARE(control<QLabel>(box, "lblTitle")->font().family(), u"Times New Roman"_qs);
    // At 96 dots per inch 15.75 points are exactly 21 pixels.
    QCOMPARE(control<QLabel>(box, "lblTitle")->font().pointSizeF(), 15.75);
    QCOMPARE(control<QLabel>(box, "lblTitle")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(control<QPushButton>(box, "cmdClose")->text(), u"&Close"_qs);
    QCOMPARE(control<QPushButton>(box, "cmdClose")->accessibleName(), u"Close"_qs);

    QCOMPARE(control<QLineEdit>(box, "txtVersion")->text(), u"3.2.1"_qs);
    QCOMPARE(control<QLineEdit>(box, "txtBookFile")->text(), QFileInfo(b.book).absoluteFilePath());
    QCOMPARE(control<QLineEdit>(box, "txtSettingsFile")->text(), QFileInfo(b.home.configFile()).absoluteFilePath());
    QCOMPARE(control<QLineEdit>(box, "txtBookFile")->accessibleName(), u"Book file"_qs);
    QCOMPARE(control<QLineEdit>(box, "txtSettingsFile")->accessibleName(), u"Settings file"_qs);
    QCOMPARE(control<QLineEdit>(box, "txtVersion")->accessibleName(), u"Version"_qs);
    // The reader selects a path and copies it, but cannot change it.
    for (QLineEdit *field : {control<QLineEdit>(box, "txtBookFile"), control<QLineEdit>(box, "txtSettingsFile")}) {
        QVERIFY(field->isReadOnly());
        field->setFocus();
        // Delete comes between selecting and copying: the copy matches only if the selection
        // outlives it. On the second pass the clipboard still holds the book's path, so a match
        // there needs a fresh copy.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), field->text());
    }
    // Compared with the path itself, as the loop only compares the field with the clipboard.
    QCOMPARE(control<QLineEdit>(box, "txtBookFile")->text(), QFileInfo(b.book).absoluteFilePath());

    // Asked for again, the open box comes to the front; there is still one.
    b.h.form->actions().about->trigger();
    QCOMPARE(openBoxes().size(), 1);
}

void TestAbout::closes_data()
{
    QTest::addColumn<QString>("how");
    // closes() branches on these words, and a word it does not know is treated as "main".
    QTest::newRow("Close") << u"button"_qs;
    QTest::newRow("Esc") << u"esc"_qs;
    QTest::newRow("main window activated") << u"main"_qs;
}

void TestAbout::closes()
{
    QFETCH(QString, how);
    OpenedBook b(simpleSections(3));
    QVERIFY(b.started);
    // QPointer turns null when the box is destroyed, so the test can tell deletion from mere
    // hiding and never touches a dead box.
    QPointer<FrmAbout> box = openAbout(*b.h.form);
    QVERIFY(box);
    if (how == u"button") {
        QTest::mouseClick(control<QPushButton>(box, "cmdClose"), Qt::LeftButton);
    } else if (how == u"esc") {
        // The key goes to a field inside the box, so Esc has to work wherever the focus is.
        QTest::keyClick(control<QLineEdit>(box, "txtBookFile"), Qt::Key_Escape);
    } else {
        b.h.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.h.form));
    }
    // Keeps the event loop running until the box is gone, since deletion may come later than the
    // close.
    QTRY_VERIFY(box.isNull());
    QVERIFY(b.h.form->isVisible());
    // It opens again afterwards.
    QVERIFY(openAbout(*b.h.form));
}

// Supplies a main() with a QApplication. The .moc include below is needed because the Q_OBJECT
// class is declared in a .cpp.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
