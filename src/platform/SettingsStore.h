#pragma once

// A per-user settings store: texts addressed by key within one section of an INI file, keys
// matched without regard to case, one entry per key whatever case it was written in. Writes
// reach the file atomically (a new file renamed over the old), never as a half-written file.

#include <QString>

#include <map>

namespace orv {

class SettingsStore {
public:
    SettingsStore(const QString &filePath, const QString &section);

    // ~/.config/<application>/<application>.ini (XDG_CONFIG_HOME honoured).
    static QString defaultPath(const QString &application);

    QString filePath() const { return m_path; }
    QString read(QStringView key, const QString &defaultValue) const;
    void write(const QString &key, const QString &value);

    // Writes every entry to the file. On failure returns false and sets errorText.
    bool save(QString *errorText = nullptr);

private:
    struct Entry {
        QString key;
        QString value;
    };
    QString m_path;
    QString m_section;
    std::map<QString, Entry> m_entries; // by folded key
};

} // namespace orv
