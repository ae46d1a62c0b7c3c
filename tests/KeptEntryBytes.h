// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The layout of an entry a cursor keeps between runs, as far as tests need it to damage one, or
// to make a changed one pass its checksum so that a find shows whether the entry was used.

#include "cache/SnapshotCache.h"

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

// Gives a text entry's pieces the checksums of their bytes as they are now, and its table the
// header's checksum: header page, text, padding, spans, flags, padding and ids, then a table of
// the pieces, each its end in the content and its checksum. False when the layout does not hold
// together.
inline bool resealText(QByteArray &entry)
{
    qsizetype at = keptHeadLength(entry);
    std::uint32_t n = 0;
    if (at + 4 > entry.size()) {
        return false;
    }
    std::memcpy(&n, entry.constData() + at, 4);
    at += 4 + qsizetype(n);
    std::uint64_t count = 0, size = 0, pieces = 0;
    if (at + 24 > entry.size()) {
        return false;
    }
    std::memcpy(&count, entry.constData() + at, 8);
    std::memcpy(&size, entry.constData() + at + 8, 8);
    std::memcpy(&pieces, entry.constData() + at + 16, 8);
    const auto aligned = [](std::uint64_t v) { return (v + 7) & ~std::uint64_t(7); };
    const std::uint64_t fileBytes = std::uint64_t(entry.size());
    if (size > fileBytes || count > size || pieces > fileBytes / 16) {
        return false;
    }
    const std::uint64_t content = aligned(aligned(size) + (count + 1) * 8 + count) + count * 8;
    const std::uint64_t table = 4096 + content;
    if (table + pieces * 16 != fileBytes) {
        return false;
    }
    std::uint64_t from = 0;
    for (std::uint64_t i = 0; i < pieces; ++i) {
        std::uint64_t end = 0;
        std::memcpy(&end, entry.constData() + table + 16 * i, 8);
        if (end > from && end <= content) {
            PieceHash h;
            h.add(entry.constData() + 4096 + from, std::size_t(end - from));
            const std::uint64_t sum = h.value();
            std::memcpy(entry.data() + table + 16 * i + 8, &sum, 8);
            from = end;
        }
    }
    PieceHash all;
    all.add(entry.constData() + table, std::size_t(pieces * 16));
    const std::uint64_t sum = all.value();
    std::memcpy(entry.data() + 8, &sum, sizeof sum);
    return true;
}

// Gives the entry the checksum of its content as it is now.
inline void reseal(QByteArray &entry)
{
    if (entry.startsWith("ORVTEXT")) {
        resealText(entry);
        return;
    }
    const qsizetype from = keptHeadLength(entry);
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
    // The header's checksum and, of a text entry, the table of pieces at the end.
    return f.seek(0) && f.write(bytes) == bytes.size();
}

} // namespace orv::test
