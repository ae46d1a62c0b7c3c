// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppState.h"
#include "DisplayPrefs.h"
#include "Clock.h"

#include <QCoreApplication>

namespace orv {

class CommonDialogs;
class MessageService;
class SettingsStore;

// What every window of the program is handed: the services of the platform and the program-wide
// state. Tests build a fresh one with scripted message boxes and dialogs.
struct AppContext {
    AppContext(MessageService &messages, CommonDialogs &dialogs, SettingsStore &store)
        : messages(messages), dialogs(dialogs), store(store)
    {
    }

    MessageService &messages;
    CommonDialogs &dialogs;
    SettingsStore &store;
    AppState state;
    DisplayPrefs prefs; // the display settings
    Clock clock;
    // The program that converts a book of another format in a child process: this one.
    QString converter = QCoreApplication::applicationFilePath();
};

// The title of every message box.
inline const QString kTitle = u"Orvane"_qs;

} // namespace orv
