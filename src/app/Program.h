// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole run of the program.

#include <QString>
#include <QStringList>

#include <functional>

namespace orv {

class CommonDialogs;
class EndRequests;
class MessageService;

// Tables, settings, splash, the book found and opened, then the main window with its features
// over it. Returns the program's exit code. afterFirstPage runs once the first page is drawn (the
// start-up benchmark ends the run there). An end asked for through ends ends the program as
// File, Exit does, also while start-up still shows a box of its own.
int StartMain(const QString &commandLineBook, const std::function<void()> &afterFirstPage = {},
              EndRequests *ends = nullptr);

// The same with the message boxes and common dialogs given (tests script them).
int RunProgram(const QString &commandLineBook, MessageService &messages, CommonDialogs &dialogs,
               EndRequests *ends = nullptr, const std::function<void()> &afterFirstPage = {});

// For --help: the places searched for the book, the folders of settings, cache and data, and the
// keys that are in no menu.
QString PlacesAndKeys();

// What the desktop knows the program by: its icon on every window, and the name of its menu entry,
// which lets task bars and Wayland match the windows to it.
void SetDesktopIdentity();
// Whether the command line (-style) or the environment chose a widget style; without one the
// program takes Fusion, which its layout is drawn for.
bool StyleChosenByReader(const QStringList &arguments);

} // namespace orv
