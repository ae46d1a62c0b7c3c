#include "BookCopy.h"

#include "AppContext.h"
#include "Startup.h"
#include "access/AccessCopy.h"
#include "access/AccessFile.h"
#include "widgets/Messages.h"
#include "widgets/WaitCursor.h"

#include <QDir>

#include <variant>

namespace orv {

namespace {

QString mergeReport(const access::NoteMerge &m)
{
    return u"The notes changed in the Access file were brought over into the copy.\r\n\r\n" +
           QString::number(m.taken) + u" changed only in the Access file: taken.\r\n" + QString::number(m.kept) +
           u" changed only in the copy: kept.\r\n" + QString::number(m.both) +
           u" changed in both: both texts kept, the copy's first.\r\n" + QString::number(m.unchanged) +
           u" not changed.";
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
                          u"This book is in the Access format. Make a copy of it that this program can read and "
                          u"write? Your file stays as it is."_qs,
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
                          u"The Access file " + QDir::toNativeSeparators(found) +
                              u" has changed since the copy this program reads was made from it.\r\n\r\nBring the "
                              u"notes changed there over into the copy? No note is lost: where a note was changed "
                              u"in both, both texts are kept.",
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
                          u"The notes could not be brought over from " + QDir::toNativeSeparators(found) +
                              u".\r\n\r\n" + *problem + u"\r\n\r\nThe copy is opened as it was.");
        } else if (const auto &merge = std::get<access::NoteMerge>(result); merge.sectionsDiffer) {
            messages.show(MsgIcon::Exclamation, kTitle,
                          u"The sections of the Access file " + QDir::toNativeSeparators(found) +
                              u" differ from the copy's (sections were added, removed or changed), so no notes "
                              u"were brought over. The copy is kept as it is."_qs);
        } else {
            messages.show(MsgIcon::Information, kTitle, mergeReport(merge));
        }
        return copy;
    }
    }
    return copy;
}

} // namespace orv
