// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A per-user settings store: texts addressed by key within one section of an INI file, keys
// matched without regard to case, one entry per key whatever case it was written in (the last
// one in the file wins). A value is the whole rest of its line after "=", whatever characters it
// holds; only spaces around it are dropped. A value in a pair of double quotes is one the program
// wrote that way, with its escapes (see write()). Writes reach the file whole (a new
// file, on disk, renamed over the old), never as a half-written file; the file's other sections
// are kept, lines that are not text are dropped. A save writes only what changed since the file
// was read, over the file as it stands then, so two windows of the program keep each other's
// changes.

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

namespace orv {

class SettingsStore {
public:
    SettingsStore(const QString &filePath, const QString &section);

    // ~/.config/<application>/<application>.ini (XDG_CONFIG_HOME honoured).
    static QString defaultPath(const QString &application);

    QString filePath() const { return m_path; }
    QString read(QStringView key, const QString &defaultValue) const;
    bool contains(QStringView key) const;
    // Any text, kept on one line: a value with spaces at its ends, in double quotes of its own or
    // holding control characters other than tabs is written in double quotes, with the escapes
    // \r \n \t \" \\ and \xHH; any other is written as it stands. It reads back as it was.
    void write(const QString &key, const QString &value);

    // Larger than this, the file is not the program's: it is left alone.
    static constexpr qint64 kLargestFile = qint64(1) << 20;
    enum class ReadProblem { None, Unreadable, NotRegular, TooLarge };

    // Whether the file was read, or there was none; false when it is there but could not be read.
    bool wasRead() const { return m_readError.isEmpty(); }
    // Why the file could not be read, and in what way.
    QString readError() const { return m_readError; }
    ReadProblem readProblem() const { return m_problem; }
    // The value the file held when it was read (or last saved).
    QString readAtStart(QStringView key, const QString &defaultValue) const;
    // A store holding the values as the file held them when it was read (or last saved).
    SettingsStore asRead() const;

    // Given the file as it stands at the save, with this store's changed entries already written
    // into it; what it writes into that store is what is saved. readAtStart() there gives the
    // file's values before this store's changes.
    using Merge = std::function<void(SettingsStore &onDisk)>;

    // Reads the file again under a lock on its folder, writes into it each entry whose value changed
    // since this store read the file, runs merge, and writes the file whole. On failure returns
    // false and sets errorText to the reason; the file stays as it was.
    bool save(QString *errorText = nullptr, const Merge &merge = {});

private:
    struct Entry {
        QString key;
        QString value;
    };
    void parse(QByteArray content);
    bool changedSinceRead(const QString &folded, const Entry &entry) const;
    QByteArray content() const;

    QString m_path;
    QString m_section;
    std::map<QString, Entry> m_entries; // by folded key
    std::map<QString, Entry> m_asRead;  // the entries as the file held them
    QString m_readError;
    ReadProblem m_problem = ReadProblem::None;
    // The file's lines outside our section, as they stood, before and after its place.
    QByteArray m_before;
    QByteArray m_after;
    bool m_hasSection = false;
};

} // namespace orv
