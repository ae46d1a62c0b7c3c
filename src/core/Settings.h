// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace orv {

class DisplayPrefs;
class SettingsStore;
struct AppState;
struct DisplaySettings;

// The font sizes the font menu and the font dialog can give; a stored size outside them reads as
// the default.
inline constexpr int kSmallestFontSize = 1;
inline constexpr int kLargestFontSize = 512;

// Reads the display settings, the community name and the bookmark slots. A value that is not a
// usable number reads as that key's default.
void LoadSettings(AppState &state, DisplayPrefs &prefs, const SettingsStore &store);
// Saves what this run changed over the file as it stands, and its other keys where the file has
// none; false (with the reason) when the file could not be written. Bookmarks another window added meanwhile are kept;
// those of this run that no longer fit are named in droppedBookmarks. A store whose file could not
// be read is not saved at all (true).
bool SaveSettings(const AppState &state, const DisplaySettings &display, SettingsStore &store,
                  QString *errorText = nullptr, QStringList *droppedBookmarks = nullptr);

// Said at start when the settings file is there but could not be read.
QString SettingsUnreadMessage(const SettingsStore &store);
// Said at exit when some of this run's bookmarks did not fit beside another window's.
QString BookmarksDroppedMessage(const QStringList &dropped);

} // namespace orv
