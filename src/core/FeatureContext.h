// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a feature of the main window is handed: the services and state of the program, the book
// open in it, the page on screen, the named menu entries, and the window to parent its own
// windows to. A feature attaches its handlers through these and never reaches into the window.

class QWidget;

namespace orv {

struct AppContext;
class BookSession;
class MainActions;
class PageView;

struct FeatureContext {
    AppContext &app; // messages, common dialogs, settings store, program state, display prefs
    BookSession &book;
    PageView &page;
    MainActions &actions;
    QWidget *window; // the main window
};

} // namespace orv
