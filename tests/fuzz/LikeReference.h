// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain LIKE matcher to check the real one against: the pattern is read into one item per
// character, and the text is matched by filling the whole table of (items, characters), the
// textbook way. Slow and simple on purpose; it shares no code with the matcher it checks.

#include <QChar>
#include <QStringView>

#include <string_view>
#include <utility>
#include <vector>

namespace orv::reference {

// Answers whether a LIKE pattern matches a text, or how the pattern is malformed. The pattern goes
// from UTF-16 to code points and then to items, and a bad set ends the work there with Unclosed or
// Backwards. The text is decoded from UTF-8 and matched one item at a time, each item turning one
// table row into the next. Only the pattern is folded here, so the text must arrive folded.
enum class LikeAnswer { Match, NoMatch, Unclosed, Backwards };

namespace detail {

// Bytes that are not well-formed UTF-8 are characters of their own, above every code point.
constexpr char32_t kStray = 0x110000;

// A byte that starts no valid sequence is taken alone and decoding resumes at the next: a cut-off
// E2 82 gives two strays, 0x1100E2 and 0x110082.
inline std::vector<char32_t> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    // Past the end it gives 0x100, which fails every range test below, so looking ahead needs no
    // bounds checks.
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0x100u; };
    const auto cont = [&](std::size_t i) { return byte(i) >= 0x80 && byte(i) <= 0xBF; };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned b = byte(i);
        std::size_t length = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            length = 1;
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF && cont(i + 1)) {
            length = 2;
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            cp = ((b & 0x1F) << 6) | (byte(i + 1) & 0x3F);
        } else if (b >= 0xE0 && b <= 0xEF) {
            // The narrower second byte rejects overlong forms after E0 and surrogates after ED.
            const unsigned lo = b == 0xE0 ? 0xA0 : 0x80;
            const unsigned hi = b == 0xED ? 0x9F : 0xBF;
            if (byte(i + 1) >= lo && byte(i + 1) <= hi && cont(i + 2)) {
                length = 3;
                cp = ((b & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
            }
        } else if (b >= 0xF0 && b <= 0xF4) {
            // After F0 this rejects overlong forms; after F4, code points above 0x10FFFF.
            const unsigned lo = b == 0xF0 ? 0x90 : 0x80;
            const unsigned hi = b == 0xF4 ? 0x8F : 0xBF;
            if (byte(i + 1) >= lo && byte(i + 1) <= hi && cont(i + 2) && cont(i + 3)) {
                length = 4;
                cp = ((b & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) | ((byte(i + 2) & 0x3F) << 6) |
                     (byte(i + 3) & 0x3F);
            }
        }
        if (length == 0) {
            out.push_back(kStray + b);
            ++i;
        } else {
            out.push_back(cp);
            i += length;
        }
    }
    return out;
}

// Maps one character to one character, so folding never changes a length.
inline char32_t fold(char32_t c)
{
    if (c >= 'A' && c <= 'Z') {
        return c + 32;
    }
    return c < 0x80 ? c : QChar::toCaseFolded(c);
}

struct Item {
    enum class Kind { Star, Any, Digit, Char, Set };
    Kind kind = Kind::Any;
    char32_t c = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    static Item of(Kind kind, char32_t c = 0)
    {
        Item item;
        item.kind = kind;
        item.c = c;
        return item;
    }

    bool accepts(char32_t t) const
    {
        switch (kind) {
        case Kind::Any:
            return true;
        case Kind::Digit:
            return t >= '0' && t <= '9';
        case Kind::Char:
            return t == c;
        case Kind::Set: {
            bool in = false;
            for (const auto &r : ranges) {
                in = in || (t >= r.first && t <= r.second);
            }
            // For [!0-9], 'a' is in no range and is accepted, while '5' is in one and is refused.
            return in != negated;
        }
        // A star can take any number of characters, so like() handles it in the table and not
        // here.
        case Kind::Star:
            break;
        }
        return false;
    }
};

} // namespace detail

// The answer for a pattern and a text that appendFolded() produced.
inline LikeAnswer like(QStringView pattern, std::string_view foldedText)
{
    using namespace detail;
    std::vector<char32_t> p;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char16_t u = pattern[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < pattern.size() && QChar::isLowSurrogate(pattern[i + 1].unicode())) {
            p.push_back(QChar::surrogateToUcs4(u, pattern[i + 1].unicode()));
            ++i;
        } else {
            // A lone surrogate becomes U+FFFD; a valid pair above counts as one character.
            p.push_back(QChar::isSurrogate(u) ? char32_t(0xFFFD) : char32_t(u));
        }
    }

    std::vector<Item> items;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '*') {
            items.push_back(Item::of(Item::Kind::Star));
        } else if (p[i] == '?') {
            items.push_back(Item::of(Item::Kind::Any));
        } else if (p[i] == '#') {
            items.push_back(Item::of(Item::Kind::Digit));
        } else if (p[i] == '[') {
            Item set = Item::of(Item::Kind::Set);
            std::size_t j = i + 1;
            if (j < p.size() && p[j] == '!') {
                set.negated = true;
                ++j;
            }
            // The first ] closes the set, even straight after [ or [!, so a set cannot hold ]
            // itself.
            while (j < p.size() && p[j] != ']') {
                // A dash makes a range only between two characters: [a-] holds 'a' and '-'.
                if (j + 2 < p.size() && p[j + 1] == '-' && p[j + 2] != ']') {
                    // Compared as written, before folding: [Z-a] is in order, [a-Z] is backwards.
                    // This returns before the closing bracket is looked for, so "[z-a" is
                    // Backwards, not Unclosed.
                    if (p[j + 2] < p[j]) {
                        return LikeAnswer::Backwards;
                    }
                    // Characters that fold to themselves keep the range as written; the folded
                    // ends make [A-Z] cover folded text.
                    set.ranges.push_back({p[j], p[j + 2]});
                    // Folding may turn the ends round, as [Z-a] becomes z to a; such a range holds
                    // nothing, and the one as written still counts.
                    set.ranges.push_back({fold(p[j]), fold(p[j + 2])});
                    j += 3;
                } else {
                    set.ranges.push_back({fold(p[j]), fold(p[j])});
                    ++j;
                }
            }
            if (j >= p.size()) {
                return LikeAnswer::Unclosed;
            }
            i = j;
            // [!] excludes nothing and so takes any one character. [] adds no item at all, so a[]b
            // matches "ab".
            if (set.ranges.empty() && set.negated) {
                items.push_back(Item::of(Item::Kind::Any));
            } else if (!set.ranges.empty()) {
                items.push_back(std::move(set));
            }
        } else {
            items.push_back(Item::of(Item::Kind::Char, fold(p[i])));
        }
    }

    const std::vector<char32_t> t = decodeUtf8(foldedText);
    const std::size_t n = t.size();
    // row[j]: the items so far match the first j characters.
    std::vector<char> row(n + 1, 0);
    // No items match only the empty text, so an empty pattern matches nothing else.
    row[0] = 1;
    for (const Item &item : items) {
        std::vector<char> next(n + 1, 0);
        for (std::size_t j = 0; j <= n; ++j) {
            if (item.kind == Item::Kind::Star) {
                // The star takes nothing (row[j]) or one character more (next[j - 1]), so j must
                // run upwards. For a* on "ab" the rows are 1 0 0, then 0 1 0, then 0 1 1: a match.
                next[j] = row[j] || (j > 0 && next[j - 1]);
            } else {
                // Other items use up exactly one character, so next[0] is 0 for them.
                next[j] = j > 0 && row[j - 1] && item.accepts(t[j - 1]);
            }
        }
        row = std::move(next);
    }
    return row[n] ? LikeAnswer::Match : LikeAnswer::NoMatch;
}

} // namespace orv::reference
