#pragma once

// The layout of an entry a cursor keeps between runs, as far as tests need it to damage one, or
// to make a changed one pass its checksum so that a find shows whether the entry was used.

#include "platform/SnapshotCache.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstring>

namespace orv::test {

// Bytes of the fixed part: magic, checksum, two length-prefixed texts, then the stamp.
inline qsizetype keptHeadLength(const QByteArray &entry)
{
    qsizetype at = 16;
    for (int i = 0; i < 2 && at + 4 <= entry.size(); ++i) {
        std::uint32_t n = 0;
        std::memcpy(&n, entry.constData() + at, 4);
        at += 4 + qsizetype(n);
    }
    return at + qsizetype(sizeof(BookStamp));
}

// Where the content the checksum covers starts: a text entry's after its header page.
inline qsizetype keptContentStart(const QByteArray &entry)
{
    return entry.startsWith("ORVTEXT") ? 4096 : keptHeadLength(entry);
}

// Gives the entry the checksum of its content as it is now.
inline void reseal(QByteArray &entry)
{
    const qsizetype from = keptContentStart(entry);
    if (entry.size() < 16 || from > entry.size()) {
        return;
    }
    ContentHash hash;
    hash.add(entry.constData() + from, std::size_t(entry.size() - from));
    const std::uint64_t sum = hash.value();
    std::memcpy(entry.data() + 8, &sum, sizeof sum);
}

inline bool resealFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) {
        return false;
    }
    QByteArray bytes = f.readAll();
    reseal(bytes);
    return f.seek(0) && f.write(bytes.left(16)) == 16;
}

} // namespace orv::test
