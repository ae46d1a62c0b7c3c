// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file, through SettingsStore's public interface only: any file is read without
// harm; what was read, with the program's keys then written to any values, is saved, and the
// saved file reads back to exactly those values. Input: the file's bytes, then after a NUL the
// values to write, separated by NULs, one per key in the order of the key list below.

#include "FuzzSupport.h"
#include "files/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <map>

using namespace orv;

namespace {

// The program's own keys come first; only these are written.
constexpr qsizetype kProgramKeys = 50;

QStringList keys(const QByteArray &file)
{
    QStringList list = {u"FontName"_qs,  u"FontSize"_qs,  u"FontBold"_qs,   u"FontItalic"_qs, u"ParagraphsPerPage"_qs,
                        u"ForeColor"_qs, u"BackColor"_qs, u"NoteHeight"_qs, u"ViewNote"_qs,   u"Communityname"_qs};
    for (int n = 0; n < 10; ++n) {
        for (const char16_t *stem : {u"BookMarkText", u"BookMarkSection", u"BookMarkPage", u"BookMarkID"}) {
            list << QString::fromUtf16(stem) + QString::number(n);
        }
    }
    // Whatever the file itself names as a key, so that odd keys in it are read as well.
    for (const QByteArray &line : file.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // An empty name is no key at all: QSettings reads one but refuses to write it.
        const QString key = equals > 0 ? QString::fromUtf8(line.left(equals)).trimmed() : QString();
        if (!key.isEmpty()) {
            list << key;
        }
    }
    return list;
}

const QString kAbsent = u"\u0001absent"_qs;

QTemporaryDir *folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nul = input.indexOf('\0');
    const QByteArray file = nul < 0 ? input : input.left(nul);
    const QList<QByteArray> values = nul < 0 ? QList<QByteArray>() : input.mid(nul + 1).split('\0');

    const QString path = folder->filePath(u"orv/orv.ini"_qs);
    QDir(folder->path()).removeRecursively();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
            fuzz::fail("cannot write the input file");
        }
    }

    const QStringList names = keys(file);
    std::map<QString, QString> expected; // by folded key: keys ignore case
    SettingsStore store(path, u"Settings"_qs);
    for (const QString &key : names) {
        expected[key.toCaseFolded()] = store.read(key, kAbsent);
    }
    for (qsizetype i = 0; i < values.size() && i < kProgramKeys; ++i) {
        const QString value = QString::fromUtf8(values[i]);
        store.write(names[i], value);
        expected[names[i].toCaseFolded()] = value;
    }
    QString error;
    if (!store.save(&error)) {
        fuzz::fail("the settings could not be saved to a writable folder", error);
    }

    const SettingsStore again(path, u"Settings"_qs);
    for (const QString &key : names) {
        const QString before = expected[key.toCaseFolded()];
        const QString after = again.read(key, kAbsent);
        if (before != after) {
            fuzz::fail("a setting read back differs from the one saved",
                       u"key: " + key + u"\nsaved: " + before + u"\nread back: " + after);
        }
    }
    return 0;
}
