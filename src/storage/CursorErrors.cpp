// SPDX-License-Identifier: GPL-3.0-or-later
#include "CursorErrors.h"

#include <QCoreApplication>
#include <QDir>

namespace orv {

namespace {

// Turns cursor errors into translated text for the reader. CursorError keeps its kind and subject,
// so message() builds the text anew with the translators then installed, while what() keeps the
// text made at construction. bookError sorts the engine's errors into these kinds.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What the subject holds depends on the kind: a database path for Busy, Moved and RowGone, a file,
// table or field name for the kinds that name one, and a finished message for Refused and Failed,
// which is returned unchanged. The other kinds ignore it.
QString describe(CursorError::Kind kind, const QString &subject)
{
    using Kind = CursorError::Kind;
    switch (kind) {
    case Kind::Busy:
        return QCoreApplication::translate("CursorErrors", "The database %1 is locked by another program.").arg(shown(subject));
    case Kind::Moved:
        return QCoreApplication::translate("CursorErrors", "The database %1 has been moved, deleted or replaced since it was opened.")
            .arg(shown(subject));
    case Kind::NoFile:
        return QCoreApplication::translate("CursorErrors", "The file \"%1\" does not exist.").arg(subject);
    case Kind::NoTable:
        return QCoreApplication::translate("CursorErrors", "The database has no table named \"%1\".").arg(subject);
    case Kind::NoField:
        return QCoreApplication::translate("CursorErrors", "The table has no field named \"%1\".").arg(subject);
    case Kind::NoRow:
        return QCoreApplication::translate("CursorErrors", "There is no current row.");
    case Kind::RowGone:
        return QCoreApplication::translate("CursorErrors", "The row to write to is no longer in the database %1.").arg(shown(subject));
    case Kind::BadBookmark:
        return QCoreApplication::translate("CursorErrors", "The bookmark is not valid.");
    case Kind::NotOpen:
        return QCoreApplication::translate("CursorErrors", "The database is not open.");
    case Kind::Refused:
    case Kind::Failed:
        break;
    }
    return subject;
}

} // namespace

CursorError::CursorError(Kind kind, const QString &subject)
    : std::runtime_error(describe(kind, subject).toStdString()), m_kind(kind), m_subject(subject)
{
}

QString CursorError::message() const
{
    return describe(m_kind, m_subject);
}

// The path is used only for Busy and Moved, whose texts name the database. For anything else the
// engine's own message becomes the subject, so the path is not part of the text.
CursorError bookError(const sql::Error &e, const QString &path)
{
    if (e.isBusy()) {
        return CursorError(CursorError::Kind::Busy, path);
    }
    if (e.isMoved()) {
        return CursorError(CursorError::Kind::Moved, path);
    }
    return CursorError(CursorError::Kind::Failed, e.message());
}

} // namespace orv
