// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookSession.h"

#include "AppContext.h"
#include "TextHelpers.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "cache/SnapshotCache.h"
#include "widgets/WaitCursor.h"

#include <QDir>
#include <QScopeGuard>

namespace orv {

namespace {

// How many pages after the chosen one a seek tries before it gives up.
constexpr int kSeekRetries = 10;

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

BookSession::BookSession(AppState &state, MessageService &messages, QObject *parent)
    : QObject(parent), m_cursor(std::make_unique<DataCursor>()), m_state(state), m_messages(messages)
{
    m_state.gQueryActive.derivedFrom([this] { return isQueryApplied(); });
}

BookSession::~BookSession()
{
    m_state.gQueryActive.derivedFrom({});
    // What is still being kept of the book for the next run is not worth a wait at the end:
    // that run reads the book again instead.
    m_cursor->giveUpKeeping();
}

void BookSession::open(const QString &path)
{
    m_cursor->setDatabaseName(path);
    // The next run then searches the book without reading it all again.
    m_cursor->setCacheFolder(SnapshotCache::defaultFolder());
    m_cursor->setRecordSource(kTable);
    m_cursor->refresh();
    m_path = path;
}

QString BookSession::bookInUseMessage(const QString &path)
{
    return tr("The book database %1 is in use by another program, which keeps it locked. Try again when that "
              "program has finished with it.")
        .arg(QDir::toNativeSeparators(path));
}

QString BookSession::readerMessage(const CursorError &e)
{
    using Kind = CursorError::Kind;
    switch (e.kind()) {
    case Kind::Busy:
        return bookInUseMessage(e.subject());
    case Kind::Moved:
        return tr("The book database %1 has been moved, deleted or replaced since this program opened it, so "
                  "nothing can be saved in it. Start the program again to open the book where it is now.")
            .arg(QDir::toNativeSeparators(e.subject()));
    case Kind::NoTable:
        return tr("The book database has no table named \"%1\".").arg(e.subject());
    case Kind::RowGone:
        return tr("The section to write to is no longer in the book file %1.").arg(
            QDir::toNativeSeparators(e.subject()));
    case Kind::NotOpen:
        return tr("The book database is not open.");
    default:
        return e.message();
    }
}

bool BookSession::isWholeBook(const DataCursor &cursor)
{
    return cursor.recordSource().compare(kTable, Qt::CaseInsensitive) == 0;
}

void BookSession::setQueryDescription(const QString &terms)
{
    m_queryDescription = terms;
    Q_EMIT queryChanged();
}

bool BookSession::isQueryApplied() const
{
    return !isWholeBook(*m_cursor);
}

bool BookSession::backToWholeBook()
{
    // A note the reader chose to keep unsaved holds the cursor, and the query with it.
    if (!m_cursor->commitPending()) {
        return false;
    }
    return reloadWholeBook();
}

bool BookSession::reloadWholeBook()
{
    return reloadWholeBook(*m_cursor, m_messages);
}

bool BookSession::reloadWholeBook(DataCursor &cursor, MessageService &messages)
{
    cursor.setRecordSource(kTable);
    try {
        cursor.refresh();
    } catch (const CursorError &e) {
        messages.show(MsgIcon::Exclamation, kTitle, readerMessage(e));
        return false;
    }
    return true;
}

QString BookSession::idIs(qint64 id)
{
    return u"ID = " + QString::number(id);
}

QString BookSession::pageIs(double page)
{
    return u"page =" + number(page);
}

QString BookSession::pageIsSigned(int page)
{
    return u"page =" + (page < 0 ? QString::number(page) : u' ' + QString::number(page));
}

QString BookSession::romanIs(const QString &heading)
{
    return u"ROMAN = '" + DoubleQuotes(heading, u'\'') + u'\'';
}

QString BookSession::bodyLike(const QString &text)
{
    return u"body like '*" + DoubleQuotes(text, u'\'') + u"*'";
}

QString BookSession::noteLike(const QString &text)
{
    return u"note like '*" + DoubleQuotes(text, u'\'') + u"*'";
}

QString BookSession::likeTermQuoted(const QString &term)
{
    return u"\"*" + DoubleQuotes(term, u'"') + u"*\"";
}

QString BookSession::bodyLikeSource(const QString &text)
{
    return u"select * from " + kTable + u" where " + bodyLike(text);
}

bool BookSession::seekOnce(const QString &criteria)
{
    // Cleared first, so a find that throws before its event is not taken for a landing.
    m_state.gRepositioned = false;
    try {
        return m_cursor->findFirst(criteria);
    } catch (const CursorError &e) {
        // A seek that cannot run leaves the page as it is, without a word, unless the book
        // itself cannot be read just now.
        if (e.fileUnavailable()) {
            m_messages.show(MsgIcon::Exclamation, kTitle, readerMessage(e));
        }
        return false;
    }
}

bool BookSession::seekPage(double page, bool signedForm)
{
    m_state.gSeekingPage = true;
    const auto done = qScopeGuard([this] { m_state.gSeekingPage = false; });
    const auto criteria = [signedForm](double p) { return signedForm ? pageIsSigned(int(p)) : pageIs(p); };
    {
        WaitCursor wait;
        // A find the note pane refused (its note could not be saved) ends the seek: every
        // further find would only ask again.
        if (!seekOnce(criteria(page))) {
            return false;
        }
    }
    for (int k = 1; k <= kSeekRetries && !m_state.gRepositioned; ++k) {
        if (!seekOnce(criteria(page + k))) {
            return false;
        }
    }
    return m_state.gRepositioned;
}

} // namespace orv
