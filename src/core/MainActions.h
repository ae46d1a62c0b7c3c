// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every entry of the main window's menu bar as a named action. Each is unavailable until the
// feature that serves it calls serve(), so an entry never does nothing when chosen.

#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace orv {

class MainActions : public QObject {
    Q_OBJECT

public:
    // Builds the menus into bar.
    explicit MainActions(QMenuBar *bar, QObject *parent = nullptr);

    // Connects action to handler and makes it available.
    template <typename Handler> void serve(QAction *action, const QObject *context, Handler &&handler)
    {
        connectTriggered(action, context, std::forward<Handler>(handler));
    }

    QMenu *fileMenu = nullptr;
    QAction *print = nullptr;      // "&Print", Ctrl+P
    QAction *exportText = nullptr; // "&Export to Text File", Ctrl+T
    QAction *exit = nullptr;       // "E&xit", Ctrl+X

    QMenu *editMenu = nullptr;
    QAction *copy = nullptr; // "&Copy", Ctrl+C

    QMenu *viewMenu = nullptr;
    QAction *newWindow = nullptr;                // "&This text in new window...", Ctrl+N
    QAction *headersIndex = nullptr;             // "&Headers Index...", Ctrl+H
    QAction *noteWindow = nullptr;               // "&Note Window", checkable
    QMenu *paraMenu = nullptr;                   // "&Sections per page"
    std::array<QAction *, 11> sectionsPerPage{}; // 1 to 10, one group
    QActionGroup *sectionsPerPageGroup = nullptr;
    QMenu *fontMenu = nullptr;           // "&Font Size"
    std::array<QAction *, 5> fontSize{}; // Small to Really too large, one group
    QActionGroup *fontSizeGroup = nullptr;

    QMenu *toolsMenu = nullptr;
    QAction *options = nullptr;     // "&Options...", Ctrl+O
    QAction *findNote = nullptr;    // "&Find Your Note...", Ctrl+Y
    QAction *gotoPage = nullptr;    // "&Goto Page...", F5
    QAction *feastWizard = nullptr; // "&Feast Preparation Wizard..."

    QMenu *bookMarkMenu = nullptr;
    QAction *addBookmark = nullptr;   // "&Add Bookmark", Ctrl+A
    QAction *editBookmarks = nullptr; // "&Edit/Remove BookMarks"
    // The separator after which the bookmark entries are listed.
    QAction *bookmarksSeparator = nullptr;

    QMenu *helpMenu = nullptr;
    QAction *about = nullptr; // "&About..."

private:
    template <typename Handler> void connectTriggered(QAction *action, const QObject *context, Handler &&handler);
};

} // namespace orv

#include <QAction>

template <typename Handler>
void orv::MainActions::connectTriggered(QAction *action, const QObject *context, Handler &&handler)
{
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, context, std::forward<Handler>(handler));
}
