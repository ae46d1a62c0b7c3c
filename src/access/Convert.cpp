// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion: the Jet file read whole and its copy written, in a child process of its own
// that can crash or hang without taking the program with it.

#include "AccessFile.h"

#include "BookWriter.h"


#include "files/Leftovers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>


#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orv::access {

std::optional<QString> convertHere(const QString &jetPath, const QString &out)
{
    const std::optional<Source> before = statOf(jetPath);
    QFile in(jetPath);
    if (!before || !in.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate("AccessFile", "Unable to open: %1").arg(QDir::toNativeSeparators(jetPath)) + u"\r\n\r\n" + in.errorString();
    }
    const QByteArray bytes = in.readAll();
    in.close();
    if (bytes.size() != before->size || statOf(jetPath) != before) {
        return QCoreApplication::translate("AccessFile", "The file changed while it was being read. Try again when nothing else is writing it.");
    }
    std::variant<Table, QString> read = readBook(bytes);
    if (const QString *reason = std::get_if<QString>(&read)) {
        return *reason;
    }
    Source source = *before;
    source.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return writeBook(std::get<Table>(read), source, out);
}

std::optional<QString> convertInChild(const QString &program, const QString &jetPath, const QString &out,
                                      int timeoutMs)
{
    const QFileInfo target(out);
    if (target.exists() || target.isSymLink()) {
        return QCoreApplication::translate("AccessFile", "There is already a file %1; it is left as it is.").arg(QDir::toNativeSeparators(out));
    }
    if (const std::optional<QString> problem = makeFolder(target.absolutePath())) {
        return problem;
    }
    // A name of our own, taken before the child starts, so nothing else is written over.
    QString part;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        part = target.absoluteFilePath() + u".part-" +
               QString::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        return QCoreApplication::translate("AccessFile", "The copy cannot be written in %1: %2")
            .arg(QDir::toNativeSeparators(target.absolutePath()), qt_error_string(errno));
    }
    // Held while the child writes: a later start tells a part still being written by its lock.
    HoldWhileWriting(fd);
    struct Held {
        int fd;
        ~Held() { ::close(fd); }
    } held{fd};
    const auto fail = [&](const QString &reason) -> std::optional<QString> {
        QFile::remove(part);
        QFile::remove(part + u"-journal");
        return reason;
    };
    QProcess child;
    child.setProgram(program);
    child.setArguments({u"--"_qs + QString::fromLatin1(kChildOption), jetPath, part});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start();
    if (!child.waitForStarted(30000)) {
        return fail(QCoreApplication::translate("AccessFile", "The converter could not be started: %1").arg(child.errorString()));
    }
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished(5000);
        return fail(damaged(QCoreApplication::translate("AccessFile", "reading it did not come to an end.")));
    }
    if (child.exitStatus() != QProcess::NormalExit) {
        return fail(damaged(QCoreApplication::translate("AccessFile", "reading it stopped the converter.")));
    }
    if (child.exitCode() != 0) {
        // The child's reason is its last line that starts with the program's name.
        const QStringList lines = QString::fromUtf8(child.readAllStandardError()).split(u'\n');
        const QString prefix = u"orvane: "_qs;
        for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
            if (it->startsWith(prefix)) {
                return fail(it->mid(prefix.size()).replace(u"\\n"_qs, u"\r\n"_qs).trimmed());
            }
        }
        return fail(damaged(QCoreApplication::translate("AccessFile", "the converter gave up on it.")));
    }
    // link() gives the name only when nothing holds it yet: never over another book.
    if (::link(QFile::encodeName(part).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        const int error = errno;
        return fail(QCoreApplication::translate("AccessFile", "The copy could not be named %1: %2").arg(QDir::toNativeSeparators(out), qt_error_string(error)));
    }
    QFile::remove(part);
    // The new name on disk, too.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

} // namespace orv::access
