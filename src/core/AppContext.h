#pragma once

#include "AppState.h"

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
};

// The title of every message box.
inline const QString kTitle = u"Orvane"_qs;

} // namespace orv
