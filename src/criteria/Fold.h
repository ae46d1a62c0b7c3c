// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Case folding for every text comparison: simple Unicode case folding, code point by code point,
// kept as UTF-8. Bytes that are not valid UTF-8 are copied unchanged. The UTF-8 reading and
// writing that folding and the LIKE matcher share is here too, inline: the matcher reads every
// character of the book through it.

#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>

namespace orv::jet {

namespace utf8 {

constexpr bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length (2..4) of the well-formed UTF-8 sequence at p, or 0. Overlong forms, surrogates and
// values above U+10FFFF are not well formed.
inline int decodeMultiByte(const unsigned char *p, std::size_t available, char32_t &cp)
{
    const unsigned char b0 = p[0];
    if (b0 < 0xC2) {
        return 0;
    }
    if (b0 < 0xE0) {
        if (available < 2 || !isContinuation(p[1])) {
            return 0;
        }
        cp = (char32_t(b0 & 0x1F) << 6) | char32_t(p[1] & 0x3F);
        return 2;
    }
    if (b0 < 0xF0) {
        if (available < 3) {
            return 0;
        }
        const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
        if (p[1] < lo || p[1] > hi || !isContinuation(p[2])) {
            return 0;
        }
        cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | char32_t(p[2] & 0x3F);
        return 3;
    }
    if (b0 < 0xF5) {
        if (available < 4) {
            return 0;
        }
        const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
        if (p[1] < lo || p[1] > hi || !isContinuation(p[2]) || !isContinuation(p[3])) {
            return 0;
        }
        cp = (char32_t(b0 & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
             char32_t(p[3] & 0x3F);
        return 4;
    }
    return 0;
}

// Writes cp as UTF-8 at out, which has room for four bytes; returns the end.
inline char *encode(char32_t cp, char *out)
{
    if (cp < 0x80) {
        *out++ = char(cp);
    } else if (cp < 0x800) {
        *out++ = char(0xC0 | (cp >> 6));
        *out++ = char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = char(0xE0 | (cp >> 12));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    } else {
        *out++ = char(0xF0 | (cp >> 18));
        *out++ = char(0x80 | ((cp >> 12) & 0x3F));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    }
    return out;
}

inline void append(char32_t cp, std::string &out)
{
    char bytes[4];
    out.append(bytes, std::size_t(encode(cp, bytes) - bytes));
}

// A byte that does not start a well-formed sequence reads as a character of its own, with a
// code point above Unicode, so that no range or list of characters can contain it.
constexpr char32_t kStrayByteBase = 0x110000;

// The character that starts at byte i of text: its length in bytes and its code point.
inline std::size_t characterAt(std::string_view text, std::size_t i, char32_t &cp)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data()) + i;
    if (*p < 0x80) {
        cp = *p;
        return 1;
    }
    const int length = decodeMultiByte(p, text.size() - i, cp);
    if (length == 0) {
        cp = kStrayByteBase + *p;
        return 1;
    }
    return std::size_t(length);
}

// Where the character that ends at byte q begins; q and the result are never below lowest.
// Agrees with reading forwards: continuation bytes only ever follow their own lead byte.
inline std::size_t previousCharacter(std::string_view text, std::size_t q, std::size_t lowest)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t k = 1; k <= 4 && k <= q - lowest; ++k) {
        if (!isContinuation(p[q - k])) {
            char32_t cp;
            if (k > 1 && decodeMultiByte(p + q - k, text.size() - (q - k), cp) == int(k)) {
                return q - k;
            }
            break;
        }
    }
    return q - 1;
}

} // namespace utf8

// The fold of one code point.
char32_t foldedCodePoint(char32_t cp);

void appendFolded(std::string_view text, std::string &out);
// The most bytes folding n bytes can take: a character may grow from two bytes to three.
constexpr std::size_t foldedRoom(std::size_t n)
{
    return n + n / 2 + 4;
}
// Folds into room for foldedRoom(text.size()) bytes at out; returns the end of what it wrote.
char *foldInto(std::string_view text, char *out);
std::string folded(QStringView text);

} // namespace orv::jet
