// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The copy of our own form that is read in place of a Jet file: where it is kept, whether the Jet
// file changed since it was made, and bringing the notes changed there over.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include <variant>

namespace orv::access {

// The SHA-256 of a file's bytes, in hex; nothing when it cannot be read.
std::optional<QByteArray> sha256Of(const QString &path);

// $XDG_DATA_HOME/orv/copies, where the copies are kept.
QString copiesFolder();

// The name a new copy of this Jet file takes first: a folder of copies under $XDG_DATA_HOME/orv/,
// one name per Jet file's path. findCopy (CopyFinder.h) finds the copy of a file that moved.
QString copyPathFor(const QString &jetPath);

// Empty: the copy was cut to nothing (a full disk, a crash); it holds no book and no notes.
enum class CopyState { None, Current, SourceChanged, Empty };
CopyState copyState(const QString &jetPath, const QString &copyPath);

// What bringing the Jet file's notes over did, row by row. Rows are matched in book order; only
// the notes of rows whose other fields are the same in both are brought over.
struct NoteMerge {
    int taken = 0;     // changed only in the Jet file: the copy takes it
    int kept = 0;      // changed only in the copy: kept
    int both = 0;      // changed in both: both texts kept, the copy's first
    int unchanged = 0; // changed in neither (or the same way in both)
    // The sections whose text differs, or that only one of the two has, as "ID 2, page 1": their
    // notes were not brought over, and the copy keeps its own text of them.
    QStringList differing;
    bool fieldsDiffer = false; // the two tables have other fields: nothing was compared or changed
};

// The line of its own between the copy's note and the Jet file's when both were changed.
QString bothNotesLine();

// Converts the Jet file again (in a child, as convertInChild) and brings its changed notes over
// into the copy in one transaction. The reason, in the reader's words, on failure; the copy is
// then as it was.
std::variant<NoteMerge, QString> bringOverNotes(const QString &program, const QString &jetPath,
                                                const QString &copyPath);

} // namespace orv::access
