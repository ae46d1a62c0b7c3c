#pragma once

// Files the program writes for the reader, written whole or not at all: the new content goes to a
// file of its own beside the old one, is flushed to disk and only then renamed over it, so the old
// file stays whole until the new one is complete and on disk. QSaveFile is not enough: in Qt 6.4
// its commit() reports success when its last flush fails, and leaves an empty file in place.

#include <QByteArray>
#include <QString>

namespace orv {

// Writes bytes to path. On failure returns false, sets errorText to the system's reason and
// leaves whatever stood at path as it was.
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
