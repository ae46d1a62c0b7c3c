#pragma once

// A per-user settings store: texts addressed by key within one section of an INI file, keys
// matched without regard to case, one entry per key whatever case it was written in (the last
// one in the file wins). A value is the whole rest of its line after "=", whatever characters it
// holds; only spaces around it are dropped, and a pair of double quotes around it is removed,
// which is how a value with surrounding spaces is written. Writes reach the file atomically (a
// new file renamed over the old), never as a half-written file; the file's other sections are
// kept, lines that are not text are dropped.

#include <QByteArray>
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
    // A value is one line: line breaks and other control characters (but tabs) become spaces.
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
    // The file's lines outside our section, as they stood, before and after its place.
    QByteArray m_before;
    QByteArray m_after;
    bool m_hasSection = false;
};

} // namespace orv
