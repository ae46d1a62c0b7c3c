#include "BookCopy.h"

#include "AppContext.h"
#include "Startup.h"
#include "platform/AccessCopy.h"
#include "platform/AccessFile.h"
#include "platform/Messages.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>

#include <variant>

namespace orv {

namespace {

QString mergeReport(const access::NoteMerge &m)
{
    return QCoreApplication::translate("BookCopy", "The notes changed in the Access file were brought over into the copy.") +
           u"\r\n\r\n" + QCoreApplication::translate("BookCopy", "%1 changed only in the Access file: taken.").arg(m.taken) + u"\r\n" +
           QCoreApplication::translate("BookCopy", "%1 changed only in the copy: kept.").arg(m.kept) + u"\r\n" +
           QCoreApplication::translate("BookCopy", "%1 changed in both: both texts kept, the copy's first.").arg(m.both) + u"\r\n" +
           QCoreApplication::translate("BookCopy", "%1 not changed.").arg(m.unchanged);
}

} // namespace

std::optional<QString> BookToOpen(const QString &found, const QString &converter, MessageService &messages,
                                  const std::function<void()> &beforeAsking)
{
    if (access::formatOf(found) == access::Format::None) {
        return found;
    }
    const QString copy = access::copyPathFor(found);
    const access::CopyState state = access::copyState(found, copy);
    if (state != access::CopyState::Current && beforeAsking) {
        beforeAsking();
    }
    switch (state) {
    case access::CopyState::Current:
        return copy;
    case access::CopyState::None: {
        if (messages.show(MsgIcon::Question, kTitle,
                          QCoreApplication::translate("BookCopy", "This book is in the Access format. Make a copy of it that this "
                                                   "program can read and write? Your file stays as it is."),
                          MsgButtons::YesNo) != MsgAnswer::Yes) {
            return std::nullopt;
        }
        std::optional<QString> problem;
        {
            const WaitCursor wait;
            problem = access::convertInChild(converter, found, copy);
        }
        if (problem) {
            messages.show(MsgIcon::Critical, kTitle, NotABookMessage(found, *problem));
            return std::nullopt;
        }
        return copy;
    }
    case access::CopyState::SourceChanged: {
        if (messages.show(MsgIcon::Question, kTitle,
                          QCoreApplication::translate("BookCopy", "The Access file %1 has changed since the copy this program reads "
                                                   "was made from it.\r\n\r\nBring the notes changed there over "
                                                   "into the copy? No note is lost: where a note was changed in "
                                                   "both, both texts are kept.")
                              .arg(QDir::toNativeSeparators(found)),
                          MsgButtons::YesNo) != MsgAnswer::Yes) {
            return copy;
        }
        std::variant<access::NoteMerge, QString> result;
        {
            const WaitCursor wait;
            result = access::bringOverNotes(converter, found, copy);
        }
        if (const QString *problem = std::get_if<QString>(&result)) {
            messages.show(MsgIcon::Exclamation, kTitle,
                          QCoreApplication::translate("BookCopy", "The notes could not be brought over from %1.")
                                  .arg(QDir::toNativeSeparators(found)) +
                              u"\r\n\r\n" + *problem + u"\r\n\r\n" + QCoreApplication::translate("BookCopy", "The copy is opened as it was."));
        } else if (const auto &merge = std::get<access::NoteMerge>(result); merge.sectionsDiffer) {
            messages.show(MsgIcon::Exclamation, kTitle,
                          QCoreApplication::translate("BookCopy", "The sections of the Access file %1 differ from the copy's (sections "
                                                   "were added, removed or changed), so no notes were brought "
                                                   "over. The copy is kept as it is.")
                              .arg(QDir::toNativeSeparators(found)));
        } else {
            messages.show(MsgIcon::Information, kTitle, mergeReport(merge));
        }
        return copy;
    }
    }
    return copy;
}

} // namespace orv
