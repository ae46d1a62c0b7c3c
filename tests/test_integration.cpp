// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a whole: every window a reader can open, as a screen reader and the window
// system see it, and the keys that several features share.

#include "TestSupport.h"
#include "core/MainActions.h"
#include "widgets/KeepInFront.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <set>

using namespace orv;
using namespace orv::test;

namespace {

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// A part of a compound control (the line of an editable combo box, the scroll bars of a text
// box) is named through the control that holds it.
bool insideCompound(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractScrollArea *>(p)) {
            return true;
        }
    }
    return false;
}

// What a screen reader would meet in the window's tree as Qt hands it over (AT-SPI reads the
// same interfaces): something hidden, or a label with nothing to say.
QStringList treeProblems(QAccessibleInterface *node, const QString &path)
{
    QStringList problems;
    if (!node) {
        return problems;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child) {
            continue;
        }
        const QString name = child->text(QAccessible::Name);
        QString where = path + u"/";
        if (QObject *object = child->object(); object && !object->objectName().isEmpty()) {
            where += object->objectName();
        } else {
            where += u'"' + name + u'"';
        }
        // The parts of a compound control (a combo box's list, a text box's scroll bars) and a
        // closed menu come and go with the control: Qt's own, and read through it.
        const auto *widget = qobject_cast<const QWidget *>(child->object());
        if (qobject_cast<const QMenu *>(widget) || (widget && insideCompound(widget, nullptr))) {
            continue;
        }
        if (child->state().invisible) {
            problems << where + u": hidden, yet reported";
            continue;
        }
        if (child->role() == QAccessible::StaticText && name.trimmed().isEmpty()) {
            problems << where + u": a label with no name";
        }
        // A list's rows scrolled out of sight are rows still, as a screen reader expects.
        if (!qobject_cast<const QAbstractItemView *>(widget)) {
            problems << treeProblems(child, where);
        }
    }
    return problems;
}

// What a screen reader would find wrong in this window: a control it can reach with no name, a
// name that still carries the "&" of its caption, a title that is not the caption.
QStringList problemsOf(QWidget *window)
{
    QStringList problems;
    const QString where = window->objectName();
    if (window->windowHandle() && window->windowHandle()->title() != window->windowTitle()) {
        problems << where + u": the window system shows \"" + window->windowHandle()->title() + u'"';
    }
    if (window->windowTitle().contains(u" — "_qs) || window->windowTitle().isEmpty()) {
        problems << where + u": title \"" + window->windowTitle() + u'"';
    }
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || insideCompound(w, window)) {
            continue;
        }
        const bool reachable =
            (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QGroupBox *>(w);
        if (!reachable) {
            continue;
        }
        // Qt on Linux reads a combo box's name as its value and hands its label over as a relation,
        // so for a combo box the name the program gives it is what is checked.
        const QString name = qobject_cast<QComboBox *>(w) ? w->accessibleName() : accessibleName(w);
        const QString what =
            where + u"/" + w->objectName() + u" (" + QString::fromLatin1(w->metaObject()->className()) + u")";
        if (name.trimmed().isEmpty()) {
            problems << what + u": no accessible name";
        } else if (name.contains(u'&')) {
            problems << what + u": \"" + name + u"\" keeps the &";
        }
    }
    problems << treeProblems(QAccessible::queryAccessibleInterface(window), where);
    return problems;
}

// Tab pressed round the window from its focus widget, by real key presses: the controls it stops
// at, in order; a stop on something hidden is named as such.
QStringList tabRound(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window) || !QTest::qWaitFor([&] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == window;
        })) {
        return {u"(not active)"_qs};
    }
    QStringList stops;
    QWidget *first = QApplication::focusWidget();
    for (int i = 0; i < 60 && QApplication::focusWidget(); ++i) {
        QWidget *at = QApplication::focusWidget();
        stops << (at->isVisible() ? at->objectName() : u"hidden " + at->objectName());
        QTest::keyClick(at, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) {
            break;
        }
    }
    return stops;
}

QList<QWidget *> visibleWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu *>(w)) {
            shown << w;
        }
    }
    return shown;
}

QWidget *newWindow(const QList<QWidget *> &before)
{
    for (QWidget *w : visibleWindows()) {
        if (!before.contains(w)) {
            return w;
        }
    }
    return nullptr;
}

void closeAllBut(QWidget *main)
{
    for (QWidget *w : visibleWindows()) {
        if (w != main) {
            w->close();
        }
    }
}

} // namespace

class TestIntegration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { KeepInFront::setSettleDelayMs(50); }
    void everyMenuEntryIsServed();
    void everyWindowNamedForAScreenReader();
    void saveDialogOpensInAFolderThatExists_data();
    void saveDialogOpensInAFolderThatExists();
    void altLetterOfAMenuOpensTheMenu_data();
    void altLetterOfAMenuOpensTheMenu();
};

void TestIntegration::everyMenuEntryIsServed()
{
    OpenedBook b(simpleSections(12, 3));
    QVERIFY(b.started);
    QStringList idle;
    for (QAction *a : b.h.form->menuBar()->findChildren<QAction *>()) {
        if (!a->isSeparator() && a->isVisible() && !a->menu() && !a->isEnabled()) {
            idle << a->objectName() + u" " + a->text();
        }
    }
    QVERIFY2(idle.isEmpty(), qPrintable(idle.join(u", ")));
}

void TestIntegration::everyWindowNamedForAScreenReader()
{
    OpenedBook b(simpleSections(40, 3));
    QVERIFY(b.started);
    FrmMain *form = b.h.form;
    MainActions &act = form->actions();
    QStringList problems = problemsOf(form);

    // Every window the menus and the main window's buttons open, one at a time.
    const MainWidgets w = ui(*form);
    const std::vector<std::pair<QString, std::function<void()>>> openers = {
        {u"query"_qs, [&] { w.cmdQuery[0]->click(); }},
        {u"headers"_qs, [&] { act.headersIndex->trigger(); }},
        {u"goto"_qs, [&] { act.gotoPage->trigger(); }},
        {u"note search"_qs, [&] { act.findNote->trigger(); }},
        {u"add bookmark"_qs, [&] { act.addBookmark->trigger(); }},
        {u"temporary window"_qs, [&] { act.newWindow->trigger(); }},
        {u"options"_qs, [&] { act.options->trigger(); }},
        {u"about"_qs, [&] { act.about->trigger(); }},
    };
    for (const auto &[what, open] : openers) {
        const QList<QWidget *> before = visibleWindows();
        open();
        QWidget *opened = nullptr;
        QVERIFY2(QTest::qWaitFor([&] { return (opened = newWindow(before)) != nullptr; }), qPrintable(what));
        problems << problemsOf(opened);
        closeAllBut(form);
        QVERIFY(keepersSettled());
    }

    // The bookmarks dialog with rows in it.
    form->activateWindow();
    for (const QString &description : {u"one"_qs, u"two"_qs}) {
        act.addBookmark->trigger();
        auto *add = topLevel<QWidget>(u"frmAddBookMark"_qs);
        QVERIFY(add && add->isVisible());
        QTest::keyClicks(add->findChild<QLineEdit *>(), description);
        QTest::keyClick(add->findChild<QLineEdit *>(), Qt::Key_Return);
        QTRY_VERIFY(!add->isVisible());
    }
    for (const bool cleared : {false, true}) {
        // The dialog closed last is gone before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QWidget *> before = visibleWindows();
        act.editBookmarks->trigger();
        QWidget *edit = newWindow(before);
        QVERIFY(edit);
        // The values of a row say their column and row; a row cleared says nothing any more.
        if (cleared) {
            edit->findChild<QPushButton *>(u"cmdClear(0)"_qs)->click();
        }
        auto *section = edit->findChild<QLabel *>(u"lblSection(1)"_qs);
        QCOMPARE(accessibleName(section), u"Section, row 2: " + section->text().trimmed());
        QCOMPARE(accessibleName(edit->findChild<QLabel *>(u"Label1(1)"_qs)), u"Page, row 2: 1"_qs);
        QCOMPARE(edit->findChild<QLineEdit *>(u"txtBookmark(1)"_qs)->accessibleDescription(),
                 section->text().trimmed() + u", page 1");
        problems << problemsOf(edit);
        edit->findChild<QLineEdit *>(u"txtBookmark(1)"_qs)->setFocus(Qt::TabFocusReason);
        const QStringList rows = {u"txtBookmark(0)"_qs, u"cmdClear(0)"_qs};
        const QStringList rest = {u"txtBookmark(1)"_qs, u"cmdClear(1)"_qs, u"cmdBookmark(1)"_qs, u"cmdBookmark(0)"_qs};
        const QStringList round = tabRound(edit);
        QCOMPARE(round, cleared ? rest : rest + rows);
        closeAllBut(form);
    }

    // The main window with its note pane off: the pane is out of reach as well as out of sight.
    act.noteWindow->trigger();
    QVERIFY(!form->findChild<QWidget *>(u"txtNote"_qs)->isVisible());
    problems << problemsOf(form);
    QVERIFY(!tabRound(form).join(u' ').contains(u"txtNote"_qs));
    act.noteWindow->trigger();
    QVERIFY(tabRound(form).contains(u"txtNote"_qs));

    // Each step of the feast wizard, and its selection window.
    {
        const QList<QWidget *> before = visibleWindows();
        act.feastWizard->trigger();
        QWidget *wizard = newWindow(before);
        QVERIFY(wizard);
        // The first step's own controls, and nothing of the steps out of sight nor of the bar.
        const QStringList firstStep = tabRound(wizard);
        QCOMPARE(firstStep, QStringList({u"txtCommunityName"_qs, u"cmdNext(0)"_qs}));
        QPushButton *next = nullptr;
        for (int step = 1; step <= 4; ++step) {
            problems << problemsOf(wizard);
            for (QPushButton *p : wizard->findChildren<QPushButton *>()) {
                if (p->isVisible() && p->objectName().startsWith(u"cmdNext"_qs)) {
                    next = p;
                }
            }
            QVERIFY(next);
            if (step == 4) {
                auto *theme = wizard->findChild<QLineEdit *>(u"txtConcept"_qs);
                QVERIFY(theme);
                theme->setText(u"body"_qs);
                const QList<QWidget *> beforeList = visibleWindows();
                next->click();
                QWidget *select = nullptr;
                QVERIFY(QTest::qWaitFor([&] { return (select = newWindow(beforeList)) != nullptr; }));
                problems << problemsOf(select);
                auto *list = select->findChild<QListWidget *>();
                QVERIFY(list && list->count() > 1);
                list->item(0)->setSelected(true);
                QPushButton *ok = select->findChild<QPushButton *>(u"cmdFeastSelect(1)"_qs);
                QVERIFY(ok);
                ok->click();
                QTRY_VERIFY(!select->isVisible());
            } else {
                next->click();
            }
        }
        problems << problemsOf(wizard); // step 5
        closeAllBut(form);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n")));
}

void TestIntegration::saveDialogOpensInAFolderThatExists_data()
{
    QTest::addColumn<bool>("made");
    QTest::newRow("documents folder made") << true;
    QTest::newRow("documents folder never made") << false;
}

void TestIntegration::saveDialogOpensInAFolderThatExists()
{
    QFETCH(bool, made);
    OpenedBook b(simpleSections(6, 3));
    QVERIFY(b.started);
    // The reader's own documents folder, as the desktop names it in the user folders file.
    const QString documents = b.home.path(u"My Documents"_qs);
    if (made) {
        QVERIFY(QDir().mkpath(documents));
    }
    QFile dirs(b.home.path(u"config/user-dirs.dirs"_qs));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
    dirs.close();
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);

    // The page export and the feast programme ask through the same dialog.
    b.h.dialogs.saveAnswers.push_back(std::nullopt);
    b.h.form->actions().exportText->trigger();
    QCOMPARE(b.h.dialogs.saveRequests.size(), size_t(1));
    QCOMPARE(b.h.dialogs.saveRequests[0].folder, made ? documents : QDir::homePath());
    QVERIFY(b.h.messages.shown.empty());
}

void TestIntegration::altLetterOfAMenuOpensTheMenu_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("button"); // a button of the main window with the same letter
    QTest::newRow("File, beside First") << 'F' << u"mnuFile"_qs << u"cmdFind(2)"_qs;
    QTest::newRow("Help, beside Headers") << 'H' << u"mnuHelp"_qs << u"cmdGoTo"_qs;
    QTest::newRow("View") << 'V' << u"mnuView"_qs << QString();
    QTest::newRow("BookMark") << 'B' << u"mnuBookMark"_qs << QString();
}

void TestIntegration::altLetterOfAMenuOpensTheMenu()
{
    QFETCH(char, letter);
    QFETCH(QString, menu);
    QFETCH(QString, button);
    OpenedBook b(simpleSections(12, 3));
    QVERIFY(b.started);
    FrmMain *form = b.h.form;
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto *expected = form->findChild<QMenu *>(menu);
    QVERIFY(expected);
    int pressed = 0;
    if (!button.isEmpty()) {
        auto *other = form->findChild<QPushButton *>(button);
        QVERIFY(other);
        connect(other, &QPushButton::clicked, this, [&pressed] { ++pressed; });
    }
    // Pressed again and again, the same letter opens the same menu each time.
    for (int time = 1; time <= 3; ++time) {
        QTest::keyClick(form, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
        QTRY_VERIFY2(QApplication::activePopupWidget() == expected, qPrintable(u"time %1"_qs.arg(time)));
        expected->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    QCOMPARE(pressed, 0);
}

QTEST_MAIN(TestIntegration)
#include "test_integration.moc"
