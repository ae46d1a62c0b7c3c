// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookMessages.h"

#include <QCoreApplication>
#include <QDir>

namespace orv {

// Their texts stand in the translations under "Startup", where they were first said.
QString NotABookMessage(const QString &path, const QString &reason)
{
    // The path is filled in before the reason is appended, so a %1 inside the reason stays as
    // written.
    return QCoreApplication::translate("Startup", "The file %1 is not a book database that this program can read.")
               .arg(QDir::toNativeSeparators(path)) +
           u"\r\n\r\n" + reason;
}

// Names no file itself: the reader learns which book is meant only if problem says so.
QString KeptBookMessage(const QString &problem)
{
    return QCoreApplication::translate("Startup", "The book you chose at an earlier start cannot be opened.") +
           u"\r\n\r\n" + problem;
}

// Three paragraphs: the file, the reason, then what the reader can still do.
QString ReadOnlyBookMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Startup", "Notes cannot be saved in the book %1.").arg(QDir::toNativeSeparators(path)) +
           u"\r\n\r\n" + reason + u"\r\n\r\n" +
           QCoreApplication::translate("Startup", "You can go on reading; the notes are shown but cannot be changed.");
}

QString DamagedBookMessage(const QString &path, const QString &detail)
{
    // The detail continues the first sentence on the same line. The space after the colon belongs
    // to the translated text, so a translation must keep it.
    return QCoreApplication::translate("Startup", "The book %1 is damaged: ").arg(QDir::toNativeSeparators(path)) + detail + u"\r\n\r\n" +
           QCoreApplication::translate("Startup", "The notes saved in it so far are kept. Make a copy of the book before you write more "
                                                 "notes in it.");
}

} // namespace orv
