/*
 * Puts engine errors about the book file into the reader's words: a locked or moved file gets its
 * own message and is flagged as unavailable, while other errors keep the engine's text.
 */
#include "CursorErrors.h"

#include <QDir>

namespace orv {

// The base class gets a UTF-8 copy for what(); m_message keeps the QString itself.
CursorError::CursorError(const QString &message, bool bookUnavailable)
    : std::runtime_error(message.toStdString()), m_message(message), m_bookUnavailable(bookUnavailable)
{
}

QString BookInUseMessage(const QString &path)
{
    return u"The book database " + QDir::toNativeSeparators(path) +
           u" is in use by another program, which keeps it locked. Try again when that program has finished "
           u"with it.";
}

// The engine's error in the reader's words when it is about the book file itself.
CursorError bookError(const sql::Error &e, const QString &path)
{
    if (e.isBusy()) {
        // The true marks the book itself as unavailable, as opposed to one failed statement.
        return CursorError(BookInUseMessage(path), true);
    }
    if (e.isMoved()) {
        return CursorError(u"The book database " + QDir::toNativeSeparators(path) +
                               u" has been moved, deleted or replaced since this program opened it, so nothing "
                               u"can be saved in it. Start the program again to open the book where it is now.",
                           true);
    }
    return CursorError(e.message());
}

} // namespace orv
