// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion of a Jet (Access) book, on any bytes: they are written to a file and converted
// as start-up converts a book in the Access format, in a child process of the program. It must end
// with a reason and nothing left behind, or with a copy that opens as a book; the file read stays
// as it was. A crash or hang of the child is a reason, never a crash here.

#include "FuzzSupport.h"
#include "core/Startup.h"
#include "access/AccessFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace orv;

namespace {

QTemporaryDir *folder = nullptr;

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString jet = folder->filePath(u"orv.mdb"_qs);
    const QString copies = folder->filePath(u"copies"_qs);
    QDir(copies).removeRecursively();
    {
        QFile out(jet);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
            fuzz::fail("cannot write the input file");
        }
    }
    if (access::formatOf(jet) == access::Format::None) {
        return 0; // start-up opens such a file as a book of our own form: fuzz_book's part
    }
    const QString copy = copies + u"/orv-copy.mdb";
    const std::optional<QString> problem =
        access::convertInChild(QStringLiteral(ORV_PROGRAM_FOR_FUZZ), jet, copy, 15000);
    if (problem) {
        if (problem->trimmed().isEmpty()) {
            fuzz::fail("a conversion failed without a reason");
        }
        if (QFile::exists(copy)) {
            fuzz::fail("a failed conversion left the copy", *problem);
        }
    } else if (const std::optional<QString> bad = BookProblem(copy)) {
        fuzz::fail("a conversion made a copy that is not a book", *bad);
    }
    const QStringList left = QDir(copies).entryList(QDir::Files | QDir::Hidden);
    if (left.size() > (problem ? 0 : 1)) {
        fuzz::fail("the conversion left files behind", left.join(u' '));
    }
    if (contentOf(jet) != bytes) {
        fuzz::fail("the conversion changed the file it read");
    }
    return 0;
}
