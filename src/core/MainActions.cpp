// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainActions.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace orv {

namespace {

// Builds the whole menu bar in one pass: menus, entries and separators are created in display
// order, given object names, and the entries that features use are kept in the members declared in
// the header. Entries start disabled, and serve() enables one when a feature connects its handler.
// The two lists of choices, sections per page and font size, are checkable actions in groups. A
// last pass over the finished tree sets tooltips, so it has to come after everything is built.
QString withoutAmpersand(QString caption)
{
    return caption.remove(u'&');
}

// The menu and the action that opens it are separate objects, so the action gets its own name:
// mnuFile and mnuFileTitle.
QMenu *addMenu(QMenuBar *bar, const QString &caption, const QString &name)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + u"Title");
    return menu;
}

// Without a shortcut argument the entry gets an empty key sequence, which means no key.
QAction *addEntry(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    a->setEnabled(false);
    return a;
}

QAction *addSeparator(QMenu *menu, const QString &name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

} // namespace

MainActions::MainActions(QMenuBar *bar, QObject *parent) : QObject(parent)
{
    // Object names keep each entry's place in its menu, as the program has always named them.
    fileMenu = addMenu(bar, tr("&File"), u"mnuFile"_qs);
    print = addEntry(fileMenu, u"mnuFile(0)"_qs, tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    addSeparator(fileMenu, u"mnuFile(1)"_qs);
    exportText = addEntry(fileMenu, u"mnuFile(2)"_qs, tr("&Export to Text File"), QKeySequence(Qt::CTRL | Qt::Key_T));
    addSeparator(fileMenu, u"mnuFile(3)"_qs);
    exit = addEntry(fileMenu, u"mnuFile(4)"_qs, tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));

    editMenu = addMenu(bar, tr("&Edit"), u"mnuEdit"_qs);
    copy = addEntry(editMenu, u"mnuEdit(0)"_qs, tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));

    viewMenu = addMenu(bar, tr("&View"), u"mnuView"_qs);
    newWindow =
        addEntry(viewMenu, u"mnuView(0)"_qs, tr("&This text in new window..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    headersIndex = addEntry(viewMenu, u"mnuView(1)"_qs, tr("&Headers Index..."), QKeySequence(Qt::CTRL | Qt::Key_H));
    noteWindow = addEntry(viewMenu, u"mnuView(2)"_qs, tr("&Note Window"));
    // A click flips the check mark by itself; MainLayout then sets it from the ViewNote setting,
    // so the setting decides.
    noteWindow->setCheckable(true);
    addSeparator(viewMenu, u"mnuView(3)"_qs);

    paraMenu = viewMenu->addMenu(tr("&Sections per page"));
    paraMenu->setObjectName(u"mnuPara"_qs);
    paraMenu->menuAction()->setObjectName(u"mnuView(4)"_qs);
    // An action group is exclusive by default: checking one entry clears the one checked before.
    sectionsPerPageGroup = new QActionGroup(this);
    for (int n = 1; n <= 10; ++n) {
        // Shift+F10 is the context-menu key, so entry 10 takes Shift+F11.
        const QKeySequence key(Qt::SHIFT | (n < 10 ? Qt::Key(Qt::Key_F1 + n - 1) : Qt::Key_F11));
        QAction *a = addEntry(paraMenu, u"mnuPara(%1)"_qs.arg(n), QString::number(n), key);
        a->setCheckable(true);
        sectionsPerPageGroup->addAction(a);
        // The index is the number of sections itself, so slot 0 stays null and loops over this
        // array must start at 1.
        sectionsPerPage[size_t(n)] = a;
    }

    fontMenu = viewMenu->addMenu(tr("&Font Size"));
    fontMenu->setObjectName(u"mnuFont"_qs);
    fontMenu->menuAction()->setObjectName(u"mnuView(5)"_qs);
    fontSizeGroup = new QActionGroup(this);
    // The order must match kFontSizes in MainLayout.cpp, which is read with the same index: entry
    // 2, Large, sets size 17.
    const QString fontCaptions[5] = {tr("&Small"), tr("&Medium"), tr("&Large"), tr("&Extra Large"),
                                     tr("&Really too large")};
    for (int n = 0; n < 5; ++n) {
        QAction *a = addEntry(fontMenu, u"mnuFont(%1)"_qs.arg(n), fontCaptions[n]);
        a->setCheckable(true);
        fontSizeGroup->addAction(a);
        fontSize[size_t(n)] = a;
    }

    toolsMenu = addMenu(bar, tr("&Tools"), u"mnuTools"_qs);
    options = addEntry(toolsMenu, u"mnuTools(1)"_qs, tr("&Options..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    addSeparator(toolsMenu, u"mnuTools(2)"_qs);
    findNote = addEntry(toolsMenu, u"mnuTools(3)"_qs, tr("&Find Your Note..."), QKeySequence(Qt::CTRL | Qt::Key_Y));
    gotoPage = addEntry(toolsMenu, u"mnuTools(4)"_qs, tr("&Goto Page..."), QKeySequence(Qt::Key_F5));
    addSeparator(toolsMenu, u"mnuTools(5)"_qs);
    feastWizard = addEntry(toolsMenu, u"mnuTools(6)"_qs, tr("&Feast Preparation Wizard..."));

    bookMarkMenu = addMenu(bar, tr("&BookMark"), u"mnuBookMark"_qs);
    addBookmark = addEntry(bookMarkMenu, u"mnuBookMark(0)"_qs, tr("&Add Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_A));
    editBookmarks = addEntry(bookMarkMenu, u"mnuBookMark(1)"_qs, tr("&Edit/Remove BookMarks"));
    bookmarksSeparator = addSeparator(bookMarkMenu, u"mnuBookMark(2)"_qs);

    helpMenu = addMenu(bar, tr("&Help"), u"mnuHelp"_qs);
    about = addEntry(helpMenu, u"mnuHelp(0)"_qs, tr("&About..."));

    // The search is recursive, so it also reaches submenu entries and the menus' own title
    // actions. Entries added later are not covered and need their own tooltip.
    for (QAction *a : bar->findChildren<QAction *>()) {
        a->setStatusTip(QString());
        if (!a->isSeparator()) {
            // "E&xit" gives the tooltip "Exit"; the menu text keeps its mnemonic because the
            // helper works on a copy.
            a->setToolTip(withoutAmpersand(a->text()));
        }
    }
}

} // namespace orv
