// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstRun.h"

#include "AppContext.h"
#include "files/Leftovers.h"
#include "widgets/CommonDialogs.h"
#include "widgets/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {

namespace {

// Gets a reader without a book to a path that can be opened. ChooseFirstBook asks in a loop and
// returns the picked file, the found book or a fresh copy of the demo. For the demo, the caller
// passes in the source path, DemoCopyPath gives the target and CopyToNewFile makes the copy, whose
// error text is shown before the question comes again. The copy goes through a temporary file in
// the target's folder, so the final name appears only once the data is on disk.
const QString kDemoInData = u"orvane/demo/orv.mdb"_qs;

QString reason(int error)
{
    return qt_error_string(error);
}

// Writes all of data to fd; false (errno set) when it could not.
bool writeAll(int fd, const QByteArray &data)
{
    // A write may take fewer bytes than asked: with 10 bytes and a first write of 6, done is 6 and
    // the next call offers the remaining 4. A call interrupted by a signal before writing anything
    // is repeated.
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

QString InstalledDemoBook()
{
    QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kDemoInData);
    if (found.isEmpty()) {
        // A program installed under a prefix the data folders do not list keeps its data beside it.
        const QString beside =
            QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../share/"_qs + kDemoInData);
        // For a program in /opt/x/bin this tests /opt/x/bin/../share/orvane/demo/orv.mdb;
        // cleanPath then folds it to /opt/x/share/orvane/demo/orv.mdb. When it is no file, found
        // stays empty.
        if (QFileInfo(beside).isFile()) {
            found = QDir::cleanPath(beside);
        }
    }
    return found;
}

QString DemoCopyPath()
{
    // Usually ~/.local/share/orv/orv.mdb. The folder need not exist yet, as CopyToNewFile makes
    // it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"orv/orv.mdb"_qs);
}

bool CopyToNewFile(const QString &source, const QString &target, QString *errorText)
{
    // Returns false in every case, so that a failing step can report and leave in one statement;
    // errorText may be null.
    const auto fail = [&](const QString &text) {
        if (errorText) {
            *errorText = text;
        }
        return false;
    };
    const QString shownTarget = QDir::toNativeSeparators(target);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return fail(QCoreApplication::translate("FirstRun", "The demo book %1 cannot be read.").arg(QDir::toNativeSeparators(source)) + u"\r\n\r\n" +
                    in.errorString());
    }
    const QByteArray data = in.readAll();
    // readAll returns the bytes it got even when reading broke off, so without this test a
    // truncated book could be copied as a whole one.
    if (in.error() != QFileDevice::NoError) {
        return fail(QCoreApplication::translate("FirstRun", "The demo book %1 cannot be read.").arg(QDir::toNativeSeparators(source)) + u"\r\n\r\n" +
                    in.errorString());
    }
    const QFileInfo info(target);
    // exists() follows links and is false for a dangling one, hence the second test. This is only
    // an early answer: the name can still be taken before the link below.
    if (info.exists() || info.isSymLink()) {
        return fail(QCoreApplication::translate("FirstRun", "There is already a file at %1; it was left as it is.").arg(shownTarget));
    }
    if (!QDir().mkpath(info.absolutePath())) {
        return fail(QCoreApplication::translate("FirstRun", "The folder %1 cannot be made.").arg(QDir::toNativeSeparators(info.absolutePath())));
    }
    // Written under a name of its own, on disk before it takes the book's name, and linked to
    // that name only if nothing took it meanwhile: a reader's book is never replaced.
    const QString temporary = info.absolutePath() + u"/.orv.mdb-" + QString::number(::getpid()) + u".part";
    const QByteArray tempName = QFile::encodeName(temporary);
    // The same folder means the same file system, which link and rename both need. O_EXCL fails on
    // an existing name instead of writing into that file.
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(QCoreApplication::translate("FirstRun", "The demo book cannot be copied to %1.").arg(shownTarget) + u"\r\n\r\n" + reason(errno));
    }
    HoldWhileWriting(fd);
    if (!writeAll(fd, data) || ::fsync(fd) != 0) {
        // Kept at once, because close and unlink may overwrite errno.
        const int error = errno;
        ::close(fd);
        ::unlink(tempName.constData());
        return fail(QCoreApplication::translate("FirstRun", "The demo book cannot be copied to %1.").arg(shownTarget) + u"\r\n\r\n" + reason(error));
    }
    // Some file systems report a failed write only on close. The descriptor must not be closed
    // again after this, whatever the result.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempName.constData());
        return fail(QCoreApplication::translate("FirstRun", "The demo book cannot be copied to %1.").arg(shownTarget) + u"\r\n\r\n" + reason(error));
    }
    const QByteArray targetName = QFile::encodeName(target);
    // link fails with EEXIST rather than replace a file. After success both names mean the same
    // file, and the unlink below removes only the temporary one; after a rename that name is
    // already gone and the unlink does nothing.
    int linked = ::link(tempName.constData(), targetName.constData());
    int error = linked == 0 ? 0 : errno;
    if (linked != 0 && error != EEXIST) {
        // File systems without hard links still refuse to rename over an existing name this way.
        linked = ::renameat2(AT_FDCWD, tempName.constData(), AT_FDCWD, targetName.constData(), RENAME_NOREPLACE);
        error = linked == 0 ? 0 : errno;
    }
    ::unlink(tempName.constData());
    if (linked != 0) {
        if (error == EEXIST) {
            return fail(QCoreApplication::translate("FirstRun", "There is already a file at %1; it was left as it is.").arg(shownTarget));
        }
        return fail(QCoreApplication::translate("FirstRun", "The demo book cannot be copied to %1.").arg(shownTarget) + u"\r\n\r\n" + reason(error));
    }
    // Syncing the folder makes the new name itself last through a crash. A failure here is
    // ignored, since the complete copy is already in place.
    const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<FirstBook> ChooseFirstBook(MessageService &messages, CommonDialogs &dialogs, const QString &demoBook,
                                         const QString &foundBook)
{
    const QString openFile = QCoreApplication::translate("FirstRun", "Open a book file...");
    const QString useDemo = QCoreApplication::translate("FirstRun", "Use the demo book");
    const QString useFound = QCoreApplication::translate("FirstRun", "Use %1")
                                 .arg(QDir::toNativeSeparators(QFileInfo(foundBook).absoluteFilePath()));
    const QString quit = QCoreApplication::translate("FirstRun", "Quit");
    QStringList buttons{openFile};
    QString text = QCoreApplication::translate("FirstRun", "Orvane needs its book to start. You can open a book file of your own.");
    // A found book wins over the demo: when both are given, the demo is not offered.
    if (!foundBook.isEmpty()) {
        buttons << useFound;
        text = QCoreApplication::translate("FirstRun", "Orvane needs its book to start. You can open a book file of your own, "
                                                       "or use the book found in the usual places.");
    } else if (!demoBook.isEmpty()) {
        buttons << useDemo;
        text = QCoreApplication::translate("FirstRun", "Orvane needs its book to start. You can open a book file of your own, or start with "
                                                 "the demo book that came with the program (a copy of it is made "
                                                 "for you, so that your notes can be kept).");
    }
    buttons << quit;
    for (;;) {
        // Choices are compared by caption because positions shift: Quit is index 2 when a book or
        // demo is offered, otherwise 1. An index outside the list gives an empty string, which
        // matches no caption and ends like Quit.
        const QString chosen = buttons.value(messages.choose(MsgIcon::Question, kTitle, text, buttons));
        if (chosen == openFile) {
            const std::optional<QString> path =
                dialogs.openFile(QCoreApplication::translate("FirstRun", "Open a book file"), QCoreApplication::translate("FirstRun", "Book (*.mdb)"), QDir::homePath());
            // A cancelled file dialog gives no path, and the loop asks again.
            if (path) {
                return FirstBook{*path, true};
            }
        } else if (chosen == useFound) {
            return FirstBook{foundBook, false};
        } else if (chosen == useDemo) {
            const QString copy = DemoCopyPath();
            QString error;
            if (CopyToNewFile(demoBook, copy, &error)) {
                return FirstBook{copy, false};
            }
            messages.show(MsgIcon::Exclamation, kTitle, error);
        } else {
            return std::nullopt;
        }
    }
}

} // namespace orv
