// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookCopy.h"

#include "AppContext.h"
#include "FirstRun.h"
#include "BookMessages.h"
#include "access/AccessCopy.h"
#include "access/AccessFile.h"
#include "access/CopyFinder.h"
#include "files/Leftovers.h"
#include "widgets/Messages.h"
#include "widgets/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <variant>

namespace orv {

namespace {

// Turns the path of a found book into the path of the file to open. BookToOpen hands back a file
// that is not in an Access format unchanged; for the others it asks findCopy how the copy stands,
// then opens it, has makeCopy convert the source, or merges notes and reports the counts through
// mergeReport. An empty result means there is no book to open, while a merge that fails or is
// declined still yields the copy. RemoveLeftoverParts works apart from this, clearing partly
// written files by their names.
QString mergeReport(const access::NoteMerge &m)
{
    // The literals are marked for translation where they are passed in, because the extraction
    // tool cannot follow a variable. The count n fills %n and picks the plural form.
    const auto counted = [](const char *text, int n) { return QCoreApplication::translate("BookCopy", text, nullptr, n); };
    QString text = QCoreApplication::translate("BookCopy", "The notes changed in the Access file were brought over into the copy.") +
                   u"\r\n\r\n" + counted(QT_TRANSLATE_N_NOOP("BookCopy", "%n changed only in the Access file: taken."), m.taken) +
                   u"\r\n" + counted(QT_TRANSLATE_N_NOOP("BookCopy", "%n changed only in the copy: kept."), m.kept) + u"\r\n" +
                   counted(QT_TRANSLATE_N_NOOP("BookCopy", "%n changed in both: both texts kept, the copy's first."), m.both) +
                   u"\r\n" + counted(QT_TRANSLATE_N_NOOP("BookCopy", "%n not changed."), m.unchanged);
    if (!m.differing.isEmpty()) {
        // A long list would not fit a message box: the first ones, and how many more.
        constexpr qsizetype kListed = 20;
        // With 23 differing sections this joins the first 20 and the suffix below says 3 more;
        // with 20 or fewer there is no suffix.
        QString listed = m.differing.mid(0, kListed).join(u"; ");
        if (m.differing.size() > kListed) {
            listed += counted(QT_TRANSLATE_N_NOOP("BookCopy", "; and %n more"), int(m.differing.size() - kListed));
        }
        // The count is of all differing sections, not only those listed. The list goes in last,
        // through %1, so a percent sign in a section's name is not taken for %n.
        text += u"\r\n\r\n" +
                counted(QT_TRANSLATE_N_NOOP("BookCopy", "%n sections differ between the Access file and the copy (added, "
                                                   "removed or changed): their notes were not brought over, and the "
                                                   "copy keeps its own text of them: %1."),
                   int(m.differing.size()))
                    .arg(listed);
    }
    return text;
}

// Converts found into copy, first making the copies' folder. A copy that another window made for
// the same source meanwhile is used. Nothing when it fails; the reader was told why.
std::optional<QString> makeCopy(const QString &found, const QString &copy, const QString &converter,
                                MessageService &messages)
{
    // A value here is the text of a failure; an empty optional means the folder is ready. It comes
    // before the conversion, which writes into that folder.
    if (const std::optional<QString> problem = access::makeFolder(QFileInfo(copy).absolutePath())) {
        messages.show(MsgIcon::Critical, kTitle,
                      *problem + u"\r\n\r\n" +
                          QCoreApplication::translate("BookCopy", "The copy of the Access file %1 that this program reads is kept there. The Access file "
                                                      "is left as it is.")
                              .arg(QDir::toNativeSeparators(found)));
        return std::nullopt;
    }
    std::optional<QString> problem;
    {
        // The block ends the wait cursor before a message box can open below.
        const WaitCursor wait;
        problem = access::convertInChild(converter, found, copy);
    }
    if (problem) {
        // A failed conversion may only mean that another window finished first, so the copy is
        // looked up again. Only a Current one is accepted; in any other state the first problem is
        // reported.
        if (const access::FoundCopy again = access::findCopy(found); again.state == access::CopyState::Current) {
            return again.path;
        }
        messages.show(MsgIcon::Critical, kTitle, NotABookMessage(found, *problem));
        return std::nullopt;
    }
    return copy;
}

} // namespace

void RemoveLeftoverParts()
{
    // Both patterns are anchored and demand a suffix after .mdb, so a finished copy such as
    // book.mdb never matches. The second takes names like book.mdb.part-1f and
    // book.mdb.incoming-1f.part-2a-journal, with lower-case hex digits only.
    static const QRegularExpression demo(u"^\\.orv\\.mdb-[0-9]+\\.part$"_qs);
    static const QRegularExpression copies(u"^.+\\.mdb\\.(part|incoming)-[0-9a-f]+(\\.part-[0-9a-f]+)?(-journal)?$"_qs);
    RemoveLeftovers(QFileInfo(DemoCopyPath()).absolutePath(), demo);
    RemoveLeftovers(access::copiesFolder(), copies);
}

// The path in findCopy's answer is used in every state, even None, where it is the place the new
// copy is to be made.
std::optional<QString> BookToOpen(const QString &found, const QString &converter, MessageService &messages,
                                  const std::function<void()> &beforeAsking)
{
    if (access::formatOf(found) == access::Format::None) {
        return found;
    }
    const access::FoundCopy copy = access::findCopy(found);
    // Every state but Current shows a message, so the callback runs once, ahead of whichever comes
    // first. The default argument is an empty function, which must not be called.
    if (copy.state != access::CopyState::Current && beforeAsking) {
        beforeAsking();
    }
    switch (copy.state) {
    case access::CopyState::Current:
        return copy.path;
    case access::CopyState::Empty:
        // An empty file holds neither book nor notes: nothing is lost by making it again.
        messages.show(MsgIcon::Exclamation, kTitle,
                      QCoreApplication::translate("BookCopy", "The copy %1 that this program reads in place of the Access file %2 is empty (it was cut "
                                                  "short, perhaps by a full disk). It is made again from the Access "
                                                  "file now; the notes written in this program were kept in that "
                                                  "copy and cannot be brought back.")
                          .arg(QDir::toNativeSeparators(copy.path), QDir::toNativeSeparators(found)));
        // The size is read afresh, since another window may have written the copy while the
        // message stood open. Only a file still at 0 bytes is removed.
        if (QFileInfo(copy.path).size() == 0) {
            QFile::remove(copy.path);
        }
        return makeCopy(found, copy.path, converter, messages);
    case access::CopyState::None: {
        // Without a Yes nothing is converted and the caller gets no path, as there is no copy to
        // fall back on.
        if (messages.show(MsgIcon::Question, kTitle,
                          QCoreApplication::translate("BookCopy", "This book is in the Access format. Make a copy of it that this "
                                                   "program can read and write? Your file stays as it is."),
                          MsgButtons::YesNo) != MsgAnswer::Yes) {
            return std::nullopt;
        }
        // Another window may have made it while the question stood.
        if (const access::FoundCopy now = access::findCopy(found); now.state == access::CopyState::Current) {
            return now.path;
        }
        return makeCopy(found, copy.path, converter, messages);
    }
    case access::CopyState::SourceChanged: {
        if (messages.show(MsgIcon::Question, kTitle,
                          QCoreApplication::translate("BookCopy", "The Access file %1 has changed since the copy this program reads "
                                                   "was made from it.\r\n\r\nBring the notes changed there over "
                                                   "into the copy? No note is lost: where a note was changed in "
                                                   "both, both texts are kept.")
                              .arg(QDir::toNativeSeparators(found)),
                          MsgButtons::YesNo) != MsgAnswer::Yes) {
            // Declining the merge still opens a book: the copy is readable as it stands, only
            // without the newer notes.
            return copy.path;
        }
        // Holds either the merge counts or the text of a problem. It is declared outside the block
        // so that it outlives the wait cursor.
        std::variant<access::NoteMerge, QString> result;
        {
            const WaitCursor wait;
            result = access::bringOverNotes(converter, found, copy.path);
        }
        // get_if gives null when the counts are held, so std::get in the next branch cannot throw.
        // fieldsDiffer is tested before the report, because no notes were merged then and the
        // counts would mislead.
        if (const QString *problem = std::get_if<QString>(&result)) {
            messages.show(MsgIcon::Exclamation, kTitle,
                          QCoreApplication::translate("BookCopy", "The notes could not be brought over from %1.").arg(QDir::toNativeSeparators(found)) +
                              u"\r\n\r\n" + *problem + u"\r\n\r\n" +
                              QCoreApplication::translate("BookCopy", "The copy is opened as it was."));
        } else if (const auto &merge = std::get<access::NoteMerge>(result); merge.fieldsDiffer) {
            messages.show(MsgIcon::Exclamation, kTitle,
                          QCoreApplication::translate("BookCopy", "The sections of the Access file %1 differ from the copy's (sections "
                                                   "were added, removed or changed), so no notes were brought "
                                                   "over. The copy is kept as it is.")
                              .arg(QDir::toNativeSeparators(found)));
        } else {
            // Sections left out of the merge turn the report into a warning.
            messages.show(merge.differing.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation, kTitle,
                          mergeReport(merge));
        }
        return copy.path;
    }
    }
    // Each case above returns, so this serves only a state outside them.
    return copy.path;
}

} // namespace orv
