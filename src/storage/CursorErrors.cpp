#include "CursorErrors.h"

#include <QDir>

namespace orv {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString describe(CursorError::Kind kind, const QString &subject)
{
    using Kind = CursorError::Kind;
    switch (kind) {
    case Kind::Busy:
        return u"The database " + shown(subject) + u" is locked by another program.";
    case Kind::Moved:
        return u"The database " + shown(subject) + u" has been moved, deleted or replaced since it was opened.";
    case Kind::NoFile:
        return u"The file \"%1\" does not exist."_qs.arg(subject);
    case Kind::NoTable:
        return u"The database has no table named \"%1\"."_qs.arg(subject);
    case Kind::NoField:
        return u"The table has no field named \"%1\"."_qs.arg(subject);
    case Kind::NoRow:
        return u"There is no current row."_qs;
    case Kind::RowGone:
        return u"The row to write to is no longer in the database " + shown(subject) + u'.';
    case Kind::BadBookmark:
        return u"The bookmark is not valid."_qs;
    case Kind::NotOpen:
        return u"The database is not open."_qs;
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
