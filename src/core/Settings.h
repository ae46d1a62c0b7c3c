#pragma once

#include <QString>

namespace orv {

class DisplayPrefs;
class SettingsStore;
struct AppState;
struct DisplaySettings;

// Reads the display settings, the community name and the bookmark slots. A value that is not a
// usable number reads as that key's default.
void LoadSettings(AppState &state, DisplayPrefs &prefs, const SettingsStore &store);
// Writes every key and saves the file; false (with the reason) when the file could not be written.
bool SaveSettings(const AppState &state, const DisplaySettings &display, SettingsStore &store,
                  QString *errorText = nullptr);

} // namespace orv
