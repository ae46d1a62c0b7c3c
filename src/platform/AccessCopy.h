#pragma once

// The copy of our own form that is read in place of a Jet file: where it is kept, whether the Jet
// file changed since it was made, and bringing the notes changed there over.

#include <QString>

#include <variant>

namespace orv::access {

// Where the copy of this Jet file is kept: a folder of copies under $XDG_DATA_HOME/orv/, one name
// per Jet file's path.
QString copyPathFor(const QString &jetPath);

enum class CopyState { None, Current, SourceChanged };
CopyState copyState(const QString &jetPath, const QString &copyPath);

// What bringing the Jet file's notes over did, row by row.
struct NoteMerge {
    int taken = 0;     // changed only in the Jet file: the copy takes it
    int kept = 0;      // changed only in the copy: kept
    int both = 0;      // changed in both: both texts kept, the copy's first
    int unchanged = 0; // changed in neither (or the same way in both)
    bool sectionsDiffer = false; // rows or their texts differ: nothing was changed
};

// The line of its own between the copy's note and the Jet file's when both were changed.
QString bothNotesLine();

// Converts the Jet file again (in a child, as convertInChild) and brings its changed notes over
// into the copy in one transaction. The reason, in the reader's words, on failure; the copy is
// then as it was.
std::variant<NoteMerge, QString> bringOverNotes(const QString &program, const QString &jetPath,
                                                const QString &copyPath);

} // namespace orv::access
