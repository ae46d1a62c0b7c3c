// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the cursor's callers and its own parts both speak of: its errors, and what a write over a
// value seen earlier found.

#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace orv {

class CursorError : public std::runtime_error {
public:
    // What went wrong; the subject is what it is about, where there is one.
    enum class Kind {
        Busy,        // another program keeps the file locked beyond a brief wait (subject: the file)
        Moved,       // the file was moved, deleted or replaced since it was opened (subject: the file)
        NoFile,      // subject: the file
        NoTable,     // subject: the table asked for
        NoField,     // subject: the field asked for
        NoRow,       // there is no current row
        RowGone,     // the row to write to is no longer in the file (subject: the file)
        BadBookmark, // the bookmark is of no row of the source
        NotOpen,     // the cursor has not been refreshed yet
        Refused,     // criteria or a record source that cannot be used (subject: why)
        Failed,      // anything else the engine reports (subject: its message)
    };
    explicit CursorError(Kind kind, const QString &subject = QString());
    // A failure of code that uses the cursor, reported the same way.
    explicit CursorError(const QString &message) : CursorError(Kind::Failed, message) {}

    Kind kind() const { return m_kind; }
    QString subject() const { return m_subject; }
    // In terms of files, tables and rows; whoever speaks to the reader puts it in the reader's.
    QString message() const;
    // The file itself cannot be used: in use by another program, or moved or replaced.
    bool fileUnavailable() const { return m_kind == Kind::Busy || m_kind == Kind::Moved; }

private:
    Kind m_kind;
    QString m_subject;
};

// What a field holds after a write over a value seen earlier, and whether it was written
// elsewhere meanwhile.
struct WrittenValue {
    QVariant value;
    bool changedElsewhere = false;
};
// Turns what the field holds, written elsewhere meanwhile, into the value written instead.
using ValueMerge = std::function<QVariant(const QVariant &stored)>;

} // namespace orv
