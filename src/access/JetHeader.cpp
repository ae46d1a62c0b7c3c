// SPDX-License-Identifier: GPL-3.0-or-later
// Telling a Jet file by its first page, and reading what that page keeps.

#include "JetHeader.h"

#include "files/ReadFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace orv::access {

uint32_t le32(const QByteArray &b, int at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

namespace {

// The part of the first page that Jet scrambles with a fixed key.
constexpr int kScrambledAt = 0x18;

void rc4(const std::array<uint8_t, 4> &key, char *data, int n)
{
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i) {
        s[size_t(i)] = uint8_t(i);
    }
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[size_t(i)] + key[size_t(i % 4)]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
    }
    for (int k = 0, i = 0, j = 0; k < n; ++k) {
        i = (i + 1) & 0xff;
        j = (j + s[size_t(i)]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
        data[k] = char(uint8_t(data[k]) ^ s[(s[size_t(i)] + s[size_t(j)]) & 0xff]);
    }
}

} // namespace

QByteArray plainHeader(const QByteArray &file, Format format)
{
    QByteArray head = file.left(format == Format::Jet3 ? kJet3Page : kJet4Page);
    rc4({0xc7, 0xda, 0x39, 0x6b}, head.data() + kScrambledAt, format == Format::Jet3 ? 126 : 128);
    return head;
}

bool hasPassword(const QByteArray &head, Format format)
{
    if (format == Format::Jet3) {
        return std::any_of(head.begin() + 0x42, head.begin() + 0x42 + 20, [](char c) { return c != 0; });
    }
    double created = 0;
    std::memcpy(&created, head.constData() + 0x72, sizeof created);
    uint32_t mask = 0;
    if (std::isfinite(created) && created > -2147483648.0 && created < 2147483648.0) {
        mask = uint32_t(int32_t(created));
    }
    for (int i = 0; i < 40; ++i) {
        if ((uint8_t(head[0x42 + i]) ^ uint8_t(mask >> (8 * (i % 4)))) != 0) {
            return true;
        }
    }
    return false;
}

Format formatOfHeader(const QByteArray &head)
{
    static const QByteArray magic("\x00\x01\x00\x00Standard Jet DB", 19);
    if (head.size() < 0x18 || !head.startsWith(magic)) {
        return Format::None;
    }
    // Later versions (Access 2007 on) name their engine differently; anything else past the
    // name is a Jet file of a version we may not read, which readBook says.
    return le32(head, 0x14) == 0 ? Format::Jet3 : Format::Jet4;
}

Format formatOf(const QString &path)
{
    // A pipe or a device is no book, and is not waited on.
    RegularFile f(path);
    QByteArray head(0x18, '\0');
    if (!f.isRegular()) {
        return Format::None;
    }
    const ssize_t n = ::pread(f.fd(), head.data(), size_t(head.size()), 0);
    head.resize(n > 0 ? qsizetype(n) : 0);
    return formatOfHeader(head);
}

} // namespace orv::access
