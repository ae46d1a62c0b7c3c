// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fold.h"

#include <QChar>

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv::jet {

using utf8::decodeMultiByte;
using utf8::isContinuation;

namespace {

constexpr unsigned char asciiFolded(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

// Folds the character that starts with the byte p[i] (not ASCII) into out; returns where the
// next character starts.
std::size_t foldOneAt(const unsigned char *p, std::size_t n, std::size_t i, char *&out)
{
    // Accented Latin, Greek and Cyrillic letters take two bytes: their folds come from a table.
    static const auto twoByteFolds = [] {
        std::array<char16_t, 0x800> table{};
        for (char32_t cp = 0x80; cp < 0x800; ++cp) {
            table[cp] = char16_t(QChar::toCaseFolded(cp));
        }
        return table;
    }();
    if (p[i] >= 0xC2 && p[i] < 0xE0 && i + 1 < n && isContinuation(p[i + 1])) {
        out = utf8::encode(twoByteFolds[(char32_t(p[i] & 0x1F) << 6) | char32_t(p[i + 1] & 0x3F)], out);
        return i + 2;
    }
    char32_t cp;
    const int length = decodeMultiByte(p + i, n - i, cp);
    if (length == 0) {
        *out++ = char(p[i]);
        return i + 1;
    }
    const char32_t f = QChar::toCaseFolded(cp);
    if (f == cp) {
        std::memcpy(out, p + i, std::size_t(length));
        out += length;
    } else {
        out = utf8::encode(f, out);
    }
    return i + std::size_t(length);
}

} // namespace

char32_t foldedCodePoint(char32_t cp)
{
    return cp < 0x80 ? asciiFolded(static_cast<unsigned char>(cp)) : QChar::toCaseFolded(cp);
}

char *foldInto(std::string_view text, char *out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Book text is mostly ASCII: sixteen bytes are folded at a time, and a block with another
    // character in it is stored up to that character, which keeps a first search of a large book
    // at the speed of memory. Sixteen bytes may be stored ahead of what is kept; the room that
    // foldedRoom() asks for covers them while sixteen bytes of input are left.
    const __m128i beforeA = _mm_set1_epi8('A' - 1), afterZ = _mm_set1_epi8('Z' + 1);
    const __m128i caseBit = _mm_set1_epi8(0x20);
    while (i + 16 <= n) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const int high = _mm_movemask_epi8(v);
        // Signed, bytes from 0x80 up are below 'A' and stay as they are.
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(v, beforeA), _mm_cmpgt_epi8(afterZ, v));
        v = _mm_or_si128(v, _mm_and_si128(upper, caseBit));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
        if (high == 0) {
            i += 16;
            out += 16;
            continue;
        }
        const int ascii = __builtin_ctz(unsigned(high));
        i += std::size_t(ascii);
        out += ascii;
        i = foldOneAt(p, n, i, out);
    }
#endif
    while (i < n) {
        if (p[i] < 0x80) {
            *out++ = char(asciiFolded(p[i++]));
        } else {
            i = foldOneAt(p, n, i, out);
        }
    }
    return out;
}

void appendFolded(std::string_view text, std::string &out)
{
    const std::size_t at = out.size();
    out.resize(at + foldedRoom(text.size()));
    char *end = foldInto(text, out.data() + at);
    out.resize(std::size_t(end - out.data()));
}

std::string folded(QStringView text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.push_back(char(asciiFolded(static_cast<unsigned char>(u))));
            continue;
        }
        char32_t cp = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            cp = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(u)) {
            cp = 0xFFFD;
        }
        utf8::append(QChar::toCaseFolded(cp), out);
    }
    return out;
}

} // namespace orv::jet
