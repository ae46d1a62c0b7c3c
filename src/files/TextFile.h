// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files the program writes for the reader, written whole or not at all: the new content goes to a
// file of its own beside the old one, is flushed to disk and only then renamed over it, so the old
// file stays whole until the new one is complete and on disk. QSaveFile is not enough: in Qt 6.4
// its commit() reports success when its last flush fails, and leaves an empty file in place.
// A link at the path is followed (and kept) only where the kernel's protected_symlinks would
// follow it; a link planted by another user in a shared folder, or one leading nowhere, is refused.

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace orv {

// Whether a link may be followed: it is the follower's or root's, or its folder's owner's, or its
// folder is not both sticky and writable by all.
bool MayFollowLink(uid_t linkOwner, uid_t follower, mode_t folderMode, uid_t folderOwner);

// A new file, hidden beside path and ending as it does (a printer picks its format by the name),
// that takes path's place only once it is complete and on the disk. path is used as it is: a link
// there is replaced, not followed.
class FileBeside {
public:
    // mode: the new file's permissions; without it, the old file's, or 0666 less the umask.
    explicit FileBeside(const QString &path, std::optional<mode_t> mode = std::nullopt);
    // Removes the new file unless it took path's place or was let go.
    ~FileBeside();
    FileBeside(const FileBeside &) = delete;
    FileBeside &operator=(const FileBeside &) = delete;

    // -1 when no file could be made; error() says why.
    int fd() const { return m_fd; }
    int error() const { return m_error; }
    // Flushes the file to disk, renames it over path and flushes the folder. On failure the new
    // file is removed, path is left as it was and error() says why.
    bool commit();
    // Closes the file and leaves it in place for another writer (the printer); its name.
    QString release();

private:
    QString m_path;
    QString m_name;
    int m_fd = -1;
    int m_error = 0;
};

// Writes bytes to path. On failure returns false, sets errorText to the reason and leaves whatever
// stood at path as it was.
bool WriteFileWhole(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);

// The same for a text, as UTF-8.
bool WriteTextFile(const QString &path, const QString &text, QString *errorText = nullptr);

// For a writer that makes the file itself (the printer): a new empty file beside path, made for
// it to write into; empty (with the reason) when none could be made.
QString NewFileBeside(const QString &path, QString *errorText = nullptr);

// Puts the finished file written in the place of path: flushed to disk, then renamed over it. On
// failure written is removed, path is left as it was, and errorText says why.
bool ReplaceWithFile(const QString &written, const QString &path, QString *errorText = nullptr);

// What the reader is told when a file could not be written: "The file ... could not be written:
// <reason>".
QString CouldNotWriteMessage(const QString &path, const QString &reason);

} // namespace orv
