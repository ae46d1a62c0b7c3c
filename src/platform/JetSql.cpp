/*
 * Decides whether a row meets Jet criteria, from folding text to evaluating the parsed tree. Texts
 * and patterns go through the same case folding into UTF-8, so matching can compare bytes.
 * Criteria::parse() builds a tree of names and literals, bind() replaces it with a copy that holds
 * columns, folded literals and compiled patterns, and matches() walks that copy for a row; it
 * throws when bind() has not run. Where criteria consist of '*literal*' patterns on one text
 * column, containsTerms() hands out the literals for a search by the caller, and matchesTerms()
 * combines the answers.
 */
#include "JetSql.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <charconv>
#include <compare>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace orv::jet {

using namespace Qt::StringLiterals;

// The base class gets the message as UTF-8 for what(), while m_message keeps the QString, so
// message() has nothing to decode.
JetError::JetError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

// ---------------------------------------------------------------------------------------------
// Folding

namespace {

// The common "no match" result of the segment functions below. It is the largest std::size_t, so
// it must be tested for before a position is used in arithmetic.
constexpr std::size_t npos = std::string_view::npos;

// Stray bytes get code points above Unicode, so that no range or list can contain them.
constexpr char32_t kStrayByteBase = 0x110000;

// True for 0x80 to 0xBF, the bytes whose top two bits are 10. Such a byte cannot start a
// character, which is what lets previousCharacter() find a boundary by looking backwards.
constexpr bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Changes A to Z and leaves other bytes alone, including those from 0x80 up. It is constexpr
// because appendFolded() builds its lookup table from it at compile time.
constexpr unsigned char asciiFolded(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

// Length (2..4) of the well-formed UTF-8 sequence at p, or 0. Overlong forms, surrogates and
// values above U+10FFFF are not well formed.
int decodeMultiByte(const unsigned char *p, std::size_t available, char32_t &cp)
{
    const unsigned char b0 = p[0];
    // Covers ASCII, continuation bytes, and 0xC0 and 0xC1, which could only start overlong forms.
    // cp is not written when the result is 0, so a caller must set it itself in that case.
    if (b0 < 0xC2) {
        return 0;
    }
    if (b0 < 0xE0) {
        if (available < 2 || !isContinuation(p[1])) {
            return 0;
        }
        // The lead byte gives the upper five bits and the second byte the lower six: C3 A9 is
        // (0x03 << 6) | 0x29 = 0xE9.
        cp = (char32_t(b0 & 0x1F) << 6) | char32_t(p[1] & 0x3F);
        return 2;
    }
    if (b0 < 0xF0) {
        if (available < 3) {
            return 0;
        }
        // The second byte has a narrower range after two lead bytes. After E0 anything below A0
        // would encode a value under U+0800, which has a shorter form; after ED anything above 9F
        // would be a surrogate.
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
        // The same idea for four bytes: after F0 a second byte below 90 would give a value under
        // U+10000, and after F4 one above 8F would go beyond U+10FFFF.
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

// The reverse of decodeMultiByte(), always in the shortest form: U+20AC becomes E2 82 AC.
// Surrogates are not checked for, so callers replace them first, as codePoints() and folded() do
// with U+FFFD.
void appendUtf8(char32_t cp, std::string &out)
{
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// The character that starts at byte i of a folded text: its length in bytes and its code point.
// A byte that does not start a well-formed sequence is a character of its own.
inline std::size_t characterAt(std::string_view text, std::size_t i, char32_t &cp)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data()) + i;
    if (*p < 0x80) {
        cp = *p;
        return 1;
    }
    const int length = decodeMultiByte(p, text.size() - i, cp);
    if (length == 0) {
        // The offset keeps a stray 0xE9 apart from the letter U+00E9: it becomes 0x1100E9. The
        // wildcard ? and a negated set still accept it as one character.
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
    // Looks back over at most four bytes, the longest UTF-8 sequence, for one that is not a
    // continuation byte. The caller must make sure that q is above lowest, because the fallback
    // below returns q - 1.
    for (std::size_t k = 1; k <= 4 && k <= q - lowest; ++k) {
        if (!isContinuation(p[q - k])) {
            char32_t cp;
            // The decoded length must reach exactly to q. With C3 A9 A9 and q at 3, the lead byte
            // is three bytes back but its sequence has two, so the last A9 is a stray byte and
            // counts as a character alone.
            if (k > 1 && decodeMultiByte(p + q - k, text.size() - (q - k), cp) == int(k)) {
                return q - k;
            }
            break;
        }
    }
    return q - 1;
}

// The code points of a UTF-16 text; a lone surrogate becomes U+FFFD, as in QString::toUtf8().
std::vector<char32_t> codePoints(QStringView text)
{
    std::vector<char32_t> result;
    result.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // Both halves of a surrogate pair become one code point, and the extra step of i skips the
        // low half. LIKE counts code points, so ? matches a character outside the basic plane as a
        // whole.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            result.push_back(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(u)) {
            result.push_back(0xFFFD);
        } else {
            result.push_back(u);
        }
    }
    return result;
}

// Folds one code point to exactly one code point, so the number of characters stays the same even
// where the number of bytes changes. Patterns must go through the same folding as the texts, or
// equal letters would no longer have equal bytes.
char32_t foldedCodePoint(char32_t cp)
{
    return cp < 0x80 ? asciiFolded(static_cast<unsigned char>(cp)) : QChar::toCaseFolded(cp);
}

} // namespace

// Adds to out and keeps what is already there. The result must agree byte for byte with folded()
// for the same text, since literals come from one function and row texts may come from the other.
void appendFolded(std::string_view utf8, std::string &out)
{
    static constexpr auto lower = [] {
        std::array<char, 128> table{};
        for (int b = 0; b < 128; ++b) {
            table[size_t(b)] = char(asciiFolded(static_cast<unsigned char>(b)));
        }
        return table;
    }();
    // This is an estimate and not a limit, because folding can lengthen a character: U+023A takes
    // two bytes and its folded form U+2C65 takes three.
    out.reserve(out.size() + utf8.size());
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        // Book text is mostly ASCII: fold whole runs of it at once, eight bytes at a time, into
        // room made for the rest of the text and given back where the run ends.
        if (p[i] < 0x80) {
            const std::size_t at = out.size();
            // Writing through d needs the bytes to exist already, so the string is extended by the
            // whole remaining length. ASCII folding keeps one byte for one byte, so the run cannot
            // overrun this room.
            out.resize(at + (n - i));
            char *d = out.data() + at;
            std::size_t k = i;
            for (std::uint64_t w; k + 8 <= n; k += 8, d += 8) {
                // memcpy reads the eight bytes without any demand on alignment. The order of bytes
                // in w does not matter, because each byte is folded independently of its
                // neighbours.
                std::memcpy(&w, p + k, 8);
                if (w & 0x8080808080808080ULL) {
                    break;
                }
                // Every byte is below 0x80, so no sum carries into the next byte: the high bit of
                // a byte of ge is set from 'A' up, of gt above 'Z'.
                const std::uint64_t ge = w + 0x3F3F3F3F3F3F3F3FULL;
                const std::uint64_t gt = w + 0x2525252525252525ULL;
                // The remaining high bit marks a capital, and shifted right by two it becomes
                // 0x20, the distance to the small letter. For A, 0x41 + 0x3F = 0x80 sets ge and
                // 0x41 + 0x25 = 0x66 leaves gt clear, so 0x41 becomes 0x61. For [, 0x5B + 0x25 =
                // 0x80 sets gt as well and the byte stays.
                w |= (ge & ~gt & 0x8080808080808080ULL) >> 2;
                std::memcpy(d, &w, 8);
            }
            // Finishes the run byte by byte: the last bytes that do not fill a word, or the ASCII
            // bytes in front of the first other byte in a word that the loop above gave up on.
            for (; k < n && p[k] < 0x80; ++k) {
                *d++ = lower[p[k]];
            }
            // Cuts off the unused room. The run holds at least the byte at i, so i moves forward
            // and the outer loop comes to an end.
            out.resize(std::size_t(d - out.data()));
            i = k;
            continue;
        }
        char32_t cp;
        const int length = decodeMultiByte(p + i, n - i, cp);
        // A malformed byte is kept as it is and not replaced, so that characterAt() later sees it
        // as one character of its own.
        if (length == 0) {
            out.push_back(char(p[i]));
            ++i;
            continue;
        }
        const char32_t f = QChar::toCaseFolded(cp);
        // Characters that fold to themselves are copied from the source, which saves encoding them
        // again.
        if (f == cp) {
            out.append(utf8.data() + i, std::size_t(length));
        } else {
            appendUtf8(f, out);
        }
        i += std::size_t(length);
    }
}

// The counterpart of appendFolded() for UTF-16 input; bindNode() uses it for the literals of text
// comparisons. A lone surrogate becomes U+FFFD, because it has no UTF-8 form.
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
        appendUtf8(QChar::toCaseFolded(cp), out);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// LIKE patterns

namespace {

struct CharSet {
    bool negated = false;
    // Inclusive ranges of code points; a single character is a range of one.
    std::vector<std::pair<char32_t, char32_t>> ranges;

    // Negation is applied after the search, so a set without ranges contains nothing, or
    // everything when negated. A stray byte lies above every range that a pattern can name and is
    // therefore contained in negated sets only.
    bool contains(char32_t c) const
    {
        bool found = false;
        for (const auto &[lo, hi] : ranges) {
            if (c >= lo && c <= hi) {
                found = true;
                break;
            }
        }
        return found != negated;
    }
};

// For a Literal, characters counts code points and not bytes, and grows as compile() adds to the
// token. The other kinds stay at one.
struct LikeToken {
    enum class Kind { Literal, AnyCharacter, Digit, Set };
    Kind kind = Kind::Literal;
    std::string literal; // folded UTF-8, for Literal
    int characters = 1;  // how many characters the token consumes
    CharSet set;
};

// The part of a pattern between two '*': every token consumes a fixed number of characters.
struct LikeSegment {
    std::vector<LikeToken> tokens;
    int characters = 0;

    // An empty segment is not a literal. That matters for compile(), which reads the first token
    // of a segment after this has returned true.
    bool isLiteral() const { return tokens.size() == 1 && tokens.front().kind == LikeToken::Kind::Literal; }
};

// Puts the same opening on each pattern error, so that a reader can tell it from an error in the
// criteria around the pattern.
QString patternError(const QString &why)
{
    return u"The text cannot be used as a search pattern: %1"_s.arg(why);
}

QString codePointText(char32_t cp)
{
    return QString::fromUcs4(&cp, 1);
}

// Matches seg at byte p of text; the characters it consumes must end by limit (a character
// boundary). Returns where the match ends, or npos.
std::size_t matchSegmentAt(const LikeSegment &seg, std::string_view text, std::size_t p, std::size_t limit)
{
    for (const LikeToken &token : seg.tokens) {
        switch (token.kind) {
        case LikeToken::Kind::Literal:
            // The length test comes first, so memcmp() stays within limit. It needs p to be no
            // greater than limit, since the subtraction is unsigned and would wrap.
            if (limit - p < token.literal.size() ||
                std::memcmp(text.data() + p, token.literal.data(), token.literal.size()) != 0) {
                return npos;
            }
            p += token.literal.size();
            break;
        case LikeToken::Kind::Digit:
            // Digits are the ASCII ones alone, so a single byte decides. A lead or continuation
            // byte fails the test, and p stays on a character boundary after the step.
            if (p >= limit || text[p] < '0' || text[p] > '9') {
                return npos;
            }
            ++p;
            break;
        case LikeToken::Kind::AnyCharacter:
        case LikeToken::Kind::Set: {
            if (p >= limit) {
                return npos;
            }
            char32_t c;
            const std::size_t length = characterAt(text, p, c);
            if (token.kind == LikeToken::Kind::Set && !token.set.contains(c)) {
                return npos;
            }
            p += length;
            break;
        }
        }
    }
    // A segment without tokens ends where it began. This makes the empty pattern match the empty
    // text and no other.
    return p <= limit ? p : npos;
}

// The leftmost match of seg in [from, limit): where it ends, or npos. Segments have a fixed
// length in characters, so the leftmost match leaves the most room for the ones after it.
std::size_t findSegment(const LikeSegment &seg, std::string_view text, std::size_t from, std::size_t limit)
{
    // Relies on the segment having a token. compile() stores an empty segment only for a pattern
    // without a star, and matches() does not come here for those.
    const LikeToken &first = seg.tokens.front();
    if (first.kind == LikeToken::Kind::Literal) {
        // A literal starts with a lead byte, so every hit is on a character boundary.
        const std::string &needle = first.literal;
        std::size_t q = from;
        while (q < limit) {
            // The search covers the bytes up to limit, so a hit lies wholly in front of the part
            // that belongs to the final segment.
            const void *hit = memmem(text.data() + q, limit - q, needle.data(), needle.size());
            if (hit == nullptr) {
                return npos;
            }
            q = std::size_t(static_cast<const char *>(hit) - text.data());
            // Nothing follows the literal, so the hit is already the whole match and need not be
            // compared again.
            if (seg.tokens.size() == 1) {
                return q + needle.size();
            }
            const std::size_t end = matchSegmentAt(seg, text, q, limit);
            if (end != npos) {
                return end;
            }
            // One byte further is enough, since the next hit starts on a boundary again. For the
            // segment ab?d in abxabcd the hit at 0 fails at the d, the search goes on from 1,
            // finds ab at 3 and ends at 7.
            ++q;
        }
        return npos;
    }
    // Without a literal in front there is nothing to search for, so each character position is
    // tried in turn. from must be a character boundary. When it equals limit the answer is npos,
    // which is right because the segment needs at least one character.
    for (std::size_t q = from; q < limit;) {
        const std::size_t end = matchSegmentAt(seg, text, q, limit);
        if (end != npos) {
            return end;
        }
        char32_t c;
        q += characterAt(text, q, c);
    }
    return npos;
}

// Where seg must start to end exactly at the end of text without reaching below lowest, or npos.
std::size_t startOfFinalSegment(const LikeSegment &seg, std::string_view text, std::size_t lowest)
{
    // A lone literal has a known length in bytes, so its start is a subtraction. Whether the bytes
    // are really there is left to matchSegmentAt(), which matches() calls next.
    if (seg.isLiteral()) {
        const std::size_t length = seg.tokens.front().literal.size();
        return text.size() - lowest >= length ? text.size() - length : npos;
    }
    std::size_t q = text.size();
    // Other segments are known by their number of characters and not of bytes, so the start is
    // found by stepping back. For *a? and the text xaé of four bytes, q goes from 4 to 2 to 1,
    // where the a begins.
    for (int k = 0; k < seg.characters; ++k) {
        if (q <= lowest) {
            return npos;
        }
        q = previousCharacter(text, q, lowest);
    }
    return q;
}

} // namespace

// Filled by compile() and constant from then on, so copies of a LikePattern can share one
// instance.
struct LikePattern::Impl {
    std::vector<LikeSegment> segments; // without any '*': exactly one, possibly empty
    bool hasStar = false;
    bool leadingStar = false;
    bool trailingStar = false;
    bool isContains = false;
};

LikePattern LikePattern::compile(QStringView pattern)
{
    const std::vector<char32_t> cps = codePoints(pattern);
    auto impl = std::make_shared<Impl>();
    LikeSegment current;

    // Neighbouring plain characters are collected in one token, so abc is a single comparison of
    // three bytes. characters starts at 0 here, against the default of 1, because each character
    // adds itself below.
    const auto appendLiteral = [&current](char32_t cp) {
        if (current.tokens.empty() || current.tokens.back().kind != LikeToken::Kind::Literal) {
            LikeToken token;
            token.kind = LikeToken::Kind::Literal;
            token.characters = 0;
            current.tokens.push_back(std::move(token));
        }
        LikeToken &token = current.tokens.back();
        appendUtf8(foldedCodePoint(cp), token.literal);
        ++token.characters;
        ++current.characters;
    };
    const auto appendToken = [&current](LikeToken::Kind kind, CharSet set = {}) {
        LikeToken token;
        token.kind = kind;
        token.set = std::move(set);
        current.tokens.push_back(std::move(token));
        ++current.characters;
    };

    const std::size_t n = cps.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = cps[i];
        switch (c) {
        case U'*':
            // The star leads when no star and no token came before it.
            if (!impl->hasStar && current.tokens.empty()) {
                impl->leadingStar = true;
            }
            impl->hasStar = true;
            // A second star in a row finds current empty and adds nothing, so ** means the same as
            // * and no empty segment is stored between stars.
            if (!current.tokens.empty()) {
                impl->segments.push_back(std::move(current));
                // Moving takes the tokens but leaves the old number in characters, so a fresh
                // segment is needed before counting starts again.
                current = LikeSegment();
            }
            break;
        case U'?':
            appendToken(LikeToken::Kind::AnyCharacter);
            break;
        case U'#':
            appendToken(LikeToken::Kind::Digit);
            break;
        case U'[': {
            CharSet set;
            std::size_t j = i + 1;
            if (j < n && cps[j] == U'!') {
                set.negated = true;
                ++j;
            }
            bool closed = false;
            while (j < n) {
                if (cps[j] == U']') {
                    closed = true;
                    break;
                }
                const char32_t lo = cps[j];
                // A hyphen forms a range only between two characters. In [a-] it stands in front
                // of the bracket and in [-a] it comes first, so in both it is an ordinary member
                // of the set.
                if (j + 2 < n && cps[j + 1] == U'-' && cps[j + 2] != U']') {
                    const char32_t hi = cps[j + 2];
                    // The ends are compared as written, before folding, so [z-a] is refused here.
                    if (hi < lo) {
                        throw JetError(patternError(u"the range \"%1-%2\" in brackets runs backwards."_s.arg(
                            codePointText(lo), codePointText(hi))));
                    }
                    // The text is folded: keep the range as written (for characters that fold
                    // to themselves) and the range between the folded ends (for [A-Z] and such).
                    set.ranges.emplace_back(lo, hi);
                    const char32_t flo = foldedCodePoint(lo);
                    const char32_t fhi = foldedCodePoint(hi);
                    // The folded range is left out when it adds nothing or would run backwards.
                    // [A-Z] yields A-Z and a-z; in [Z-_] the folded Z, 0x7A, lies above the
                    // underscore, 0x5F, so the range as written stands alone.
                    if ((flo != lo || fhi != hi) && flo <= fhi) {
                        set.ranges.emplace_back(flo, fhi);
                    }
                    j += 3;
                } else {
                    const char32_t f = foldedCodePoint(lo);
                    set.ranges.emplace_back(f, f);
                    ++j;
                }
            }
            if (!closed) {
                throw JetError(patternError(u"a \"[\" has no closing \"]\"."_s));
            }
            // Leaves i on the closing bracket; the step of the for loop then moves past it.
            i = j;
            if (set.ranges.empty()) {
                // "[]" stands for nothing at all; "[!]" excludes nothing, so it is any character.
                if (set.negated) {
                    appendToken(LikeToken::Kind::AnyCharacter);
                }
            } else if (!set.negated && set.ranges.size() == 1 &&
                       set.ranges.front().first == set.ranges.front().second) {
                // "[*]", "[?]" and the like are how a caller quotes a character: keep it a literal
                // so that the substring search still applies.
                appendLiteral(set.ranges.front().first);
            } else {
                appendToken(LikeToken::Kind::Set, std::move(set));
            }
            break;
        }
        default:
            appendLiteral(c);
            break;
        }
    }

    // Without a star the one segment is stored even when it is empty, because matches() reads the
    // first segment without asking whether there is one.
    if (!impl->hasStar) {
        impl->segments.push_back(std::move(current));
    } else if (!current.tokens.empty()) {
        impl->segments.push_back(std::move(current));
    } else {
        // Nothing has been collected since the last star, so the end of the text is free. The
        // pattern * comes out with both star flags set and no segments, and so matches any text.
        impl->trailingStar = true;
    }
    impl->isContains =
        impl->leadingStar && impl->trailingStar && impl->segments.size() == 1 && impl->segments.front().isLiteral();

    LikePattern result;
    result.m_impl = std::move(impl);
    return result;
}

bool LikePattern::matches(std::string_view text) const
{
    // A pattern that was not made by compile() behaves like the empty pattern.
    if (!m_impl) {
        return text.empty();
    }
    const Impl &impl = *m_impl;
    const std::vector<LikeSegment> &segments = impl.segments;
    // Without a star the segment has to use up the whole text, so the end of the match is compared
    // with the length.
    if (!impl.hasStar) {
        return matchSegmentAt(segments.front(), text, 0, text.size()) == text.size();
    }

    // The fixed ends are settled first and the segments between them are then found from left to
    // right in what remains. For ab*cd*ef and abxcdyef, pos becomes 2 and limit 6, and cd is found
    // in between, ending at 5.
    std::size_t pos = 0;
    std::size_t limit = text.size();
    std::size_t first = 0;
    std::size_t last = segments.size();
    if (!impl.leadingStar) {
        pos = matchSegmentAt(segments.front(), text, 0, text.size());
        if (pos == npos) {
            return false;
        }
        first = 1;
    }
    if (!impl.trailingStar) {
        const LikeSegment &seg = segments[last - 1];
        // Passing pos keeps the final segment from overlapping the first one. For ab*ba and the
        // text aba, pos is 2 and one byte is left for two, so there is no match.
        const std::size_t start = startOfFinalSegment(seg, text, pos);
        if (start == npos || matchSegmentAt(seg, text, start, text.size()) != text.size()) {
            return false;
        }
        limit = start;
        --last;
    }
    // The leftmost place can be taken without trying others later, since it leaves the most text
    // for the segments that follow.
    for (std::size_t i = first; i < last; ++i) {
        pos = findSegment(segments[i], text, pos, limit);
        if (pos == npos) {
            return false;
        }
    }
    return true;
}

// The string belongs to the shared Impl, so the pointer is good while some copy of this pattern
// keeps that Impl alive. For *[*]* it is a single star, because a quoted wildcard is stored as a
// literal.
const std::string *LikePattern::containsLiteral() const
{
    if (!m_impl || !m_impl->isContains) {
        return nullptr;
    }
    return &m_impl->segments.front().tokens.front().literal;
}

// ---------------------------------------------------------------------------------------------
// Criteria

namespace {

// kind decides how text is to be read: 5 in quotes and a bare 5 have the same text but are Text
// and Number. bracketed has a meaning for Name alone, and begin counts from the start of the text
// that was tokenized.
struct Token {
    enum class Kind { End, Name, Text, Number, Symbol };
    Kind kind = Kind::End;
    QString text; // the name, the text without its quotes, the number or the symbol
    bool bracketed = false;
    qsizetype begin = 0;
};

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Each round skips spaces and reads one token, and the branch is chosen by the first character.
// The way out of the loop is the End token or a JetError, so a caller never receives a list that
// was cut off by a bad character.
std::vector<Token> tokenize(QStringView text)
{
    std::vector<Token> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && text[i].isSpace()) {
            ++i;
        }
        Token token;
        token.begin = i;
        if (i == n) {
            tokens.push_back(std::move(token));
            return tokens;
        }
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            token.kind = Token::Kind::Text;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (text[j] == c) {
                    // The character after a quote decides: the same quote again is text and the
                    // reading goes on, anything else ends the text. So '' alone is an empty text,
                    // which is allowed as a value and as a pattern.
                    if (j + 1 < n && text[j + 1] == c) {
                        token.text.append(c);
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                token.text.append(text[j]);
                ++j;
            }
            if (!closed) {
                throw JetError(u"The quoted text that starts with %1%2 has no closing %1."_s.arg(
                    c, text.mid(i + 1, 20).toString()));
            }
            i = j + 1;
        } else if (c == u'[') {
            token.kind = Token::Kind::Name;
            token.bracketed = true;
            const qsizetype close = text.indexOf(u']', i + 1);
            if (close < 0) {
                throw JetError(u"The name that starts with \"%1\" has no closing \"]\"."_s.arg(text.mid(i, 20)));
            }
            // Field lookup is given this text as it stands, so an empty name is refused here.
            // Spaces inside the brackets are kept and belong to the name.
            if (close == i + 1) {
                throw JetError(u"\"[]\" is not a name: put the field name between the brackets."_s);
            }
            token.text = text.mid(i + 1, close - i - 1).toString();
            i = close + 1;
        } else if (isNameStart(c)) {
            token.kind = Token::Kind::Name;
            qsizetype j = i + 1;
            while (j < n && isNamePart(text[j])) {
                ++j;
            }
            token.text = text.mid(i, j - i).toString();
            i = j;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
            token.kind = Token::Kind::Number;
            qsizetype j = i;
            // QChar::isDigit() also accepts digits of other scripts. Number tokens are built from
            // ASCII digits, and the stricter test is what leaves j at i when the first character
            // is such a digit.
            const auto isAsciiDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
            while (isAsciiDigit(j)) {
                ++j;
            }
            if (j < n && text[j] == u'.') {
                ++j;
                while (isAsciiDigit(j)) {
                    ++j;
                }
            }
            if (j < n && (text[j] == u'e' || text[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (text[k] == u'+' || text[k] == u'-')) {
                    ++k;
                }
                if (isAsciiDigit(k)) {
                    j = k;
                    while (isAsciiDigit(j)) {
                        ++j;
                    }
                }
            }
            if (j == i) {
                // A digit outside ASCII: not a number we can read.
                throw JetError(u"The character \"%1\" cannot be used here."_s.arg(c));
            }
            token.text = text.mid(i, j - i).toString();
            i = j;
        } else {
            token.kind = Token::Kind::Symbol;
            // Each entry has three elements because of the closing zero, which ends the
            // QStringView made from it. The copy into the token takes the two visible characters.
            static constexpr char16_t twoCharacter[][3] = {u"<>", u"<=", u">="};
            bool found = false;
            for (const char16_t *symbol : twoCharacter) {
                if (text.mid(i).startsWith(QStringView(symbol))) {
                    token.text = QString::fromUtf16(symbol, 2);
                    i += 2;
                    found = true;
                    break;
                }
            }
            if (!found) {
                if (QStringView(u"=<>()*;,+-").contains(c)) {
                    token.text = c;
                    ++i;
                } else {
                    throw JetError(u"The character \"%1\" cannot be used here."_s.arg(c));
                }
            }
        }
        tokens.push_back(std::move(token));
    }
}

// Tests a bare word without regard to case. A keyword in brackets or in quotes is a name or a text
// and does not count.
bool isKeyword(const Token &token, QStringView keyword)
{
    return token.kind == Token::Kind::Name && !token.bracketed && token.text.compare(keyword, Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Token &token, QStringView symbol)
{
    return token.kind == Token::Kind::Symbol && token.text == symbol;
}

// Words a token for an error message. Brackets are put back around a bracketed name, so that the
// reader sees it as it was typed.
QString describe(const Token &token)
{
    switch (token.kind) {
    case Token::Kind::End:
        return u"the end of the text"_s;
    case Token::Kind::Text:
        return u"the text \"%1\""_s.arg(token.text);
    case Token::Kind::Number:
        return u"the number %1"_s.arg(token.text);
    case Token::Kind::Name:
    case Token::Kind::Symbol:
        break;
    }
    return u"\"%1\""_s.arg(token.bracketed ? QString(u'[' + token.text + u']') : token.text);
}

enum class NodeKind { And, Or, Not, Compare, Like };
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
// Unknown is the result of a comparison with a null. It is kept apart from False so that NOT
// cannot turn a missing value into a match.
enum class Truth : unsigned char { False, True, Unknown };

// kind tells which member holds the value. For a number, text keeps the digits with their sign,
// and just one of integer and real is meant to be read.
struct Literal {
    enum class Kind { Text, Integer, Real };
    Kind kind = Kind::Text;
    QString text; // the text, or the number as written
    qint64 integer = 0;
    double real = 0;
};

} // namespace

// The parser fills the members down to literal and bindNode() fills those after it in a new tree.
// A node owns its children, so replacing the root of a tree concerns no other owner of single
// nodes.
struct Criteria::Node {
    NodeKind kind = NodeKind::Compare;
    std::vector<std::unique_ptr<Node>> children; // And, Or: two or more; Not: one

    // Compare and Like
    QString field;
    CompareOp op = CompareOp::Equal;
    bool negated = false; // NOT LIKE
    Literal literal;

    // Filled in by bind(), on a fresh copy of the tree
    bool bound = false;
    ColumnRef column;
    std::string foldedLiteral;
    LikePattern pattern;
    int term = -1; // Like: its place among the tree's LIKE comparisons, in the order of the text
};

namespace {

using Node = Criteria::Node;

// Builds the tree from the tokens in one pass and reads no token twice. Its nodes carry names and
// literals without any knowledge of columns, so a misspelled field passes here and is reported by
// bindNode().
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    std::unique_ptr<Node> parseCriteria()
    {
        auto root = parseOr();
        // The grammar stops at the first token that it cannot use. Without this check, a = 1 b = 2
        // would be accepted and its second half dropped.
        if (peek().kind != Token::Kind::End) {
            throw JetError(u"Expected AND, OR or the end of the criteria, but found %1."_s.arg(describe(peek())));
        }
        return root;
    }

private:
    // Nesting through parentheses and NOT recurses; keep it well within the stack.
    static constexpr int kMaxDepth = 200;

    const Token &peek() const { return m_tokens[m_pos]; }
    // The reference points into m_tokens, which does not change after construction, so
    // parseComparison() can hold the name and the operator while it takes further tokens.
    const Token &take()
    {
        const Token &token = m_tokens[m_pos];
        if (token.kind != Token::Kind::End) {
            ++m_pos;
        }
        return token;
    }

    // The loop puts equal operators side by side under one node, so the depth of the tree grows
    // with parentheses and NOT and not with the length of a list. That bounds the recursion in
    // bindNode() and evaluate() as well.
    std::unique_ptr<Node> parseList(NodeKind kind, QStringView keyword, std::unique_ptr<Node> (Parser::*operand)())
    {
        auto first = (this->*operand)();
        if (!isKeyword(peek(), keyword)) {
            return first;
        }
        auto list = std::make_unique<Node>();
        list->kind = kind;
        list->children.push_back(std::move(first));
        while (isKeyword(peek(), keyword)) {
            take();
            list->children.push_back((this->*operand)());
        }
        return list;
    }

    std::unique_ptr<Node> parseOr() { return parseList(NodeKind::Or, u"OR", &Parser::parseAnd); }
    std::unique_ptr<Node> parseAnd() { return parseList(NodeKind::And, u"AND", &Parser::parseNot); }

    std::unique_ptr<Node> parseNot()
    {
        // NOT binds more tightly than AND: NOT a = 1 AND b = 2 negates the first comparison alone.
        // To negate both, they have to stand in parentheses.
        if (isKeyword(peek(), u"NOT")) {
            take();
            DepthGuard guard(*this);
            auto node = std::make_unique<Node>();
            node->kind = NodeKind::Not;
            node->children.push_back(parseNot());
            return node;
        }
        // Parentheses leave no node behind; they only start again at the lowest precedence. The
        // guard counts them all the same, because the recursion is just as deep.
        if (isSymbol(peek(), u"(")) {
            take();
            DepthGuard guard(*this);
            auto inner = parseOr();
            if (!isSymbol(peek(), u")")) {
                throw JetError(u"Expected \")\" or AND or OR, but found %1."_s.arg(describe(peek())));
            }
            take();
            return inner;
        }
        return parseComparison();
    }

    std::unique_ptr<Node> parseComparison()
    {
        const Token &name = take();
        // AND, OR, NOT and LIKE can name a field in brackets only. Without this test, a missing
        // operand as in a = 1 AND OR b = 2 would be taken for a field named OR.
        if (name.kind != Token::Kind::Name || isReserved(name)) {
            throw JetError(u"Expected a field name, but found %1."_s.arg(describe(name)));
        }
        auto node = std::make_unique<Node>();
        node->field = name.text;

        const Token &op = take();
        if (isKeyword(op, u"NOT") && isKeyword(peek(), u"LIKE")) {
            take();
            node->negated = true;
            return parseLike(std::move(node));
        }
        if (isKeyword(op, u"LIKE")) {
            return parseLike(std::move(node));
        }
        static constexpr std::pair<const char16_t *, CompareOp> operators[] = {
            {u"=", CompareOp::Equal},      {u"<>", CompareOp::NotEqual}, {u"<", CompareOp::Less},
            {u"<=", CompareOp::LessEqual}, {u">", CompareOp::Greater},   {u">=", CompareOp::GreaterEqual},
        };
        bool found = false;
        for (const auto &[symbol, value] : operators) {
            if (isSymbol(op, symbol)) {
                node->op = value;
                found = true;
                break;
            }
        }
        if (!found) {
            throw JetError(u"Expected =, <>, <, <=, >, >= or LIKE after the field \"%1\", but found %2."_s.arg(
                node->field, describe(op)));
        }
        node->kind = NodeKind::Compare;
        node->literal = parseValue(op);
        return node;
    }

    // The pattern is stored as plain text. It is compiled in bindNode(), so a bracket that is not
    // closed shows up when the criteria are bound and not when they are parsed.
    std::unique_ptr<Node> parseLike(std::unique_ptr<Node> node)
    {
        node->kind = NodeKind::Like;
        const Token &pattern = take();
        if (pattern.kind != Token::Kind::Text) {
            throw JetError(u"Expected a quoted pattern after LIKE, but found %1."_s.arg(describe(pattern)));
        }
        node->literal.kind = Literal::Kind::Text;
        node->literal.text = pattern.text;
        return node;
    }

    // The operator token is passed in for the error message alone.
    Literal parseValue(const Token &op)
    {
        Literal literal;
        const Token &token = take();
        if (token.kind == Token::Kind::Text) {
            literal.kind = Literal::Kind::Text;
            literal.text = token.text;
            return literal;
        }
        QString number;
        // digits stays on the first token unless a number follows a sign, so a sign that stands
        // alone is itself named in the error.
        const Token *digits = &token;
        if ((isSymbol(token, u"-") || isSymbol(token, u"+")) && peek().kind == Token::Kind::Number) {
            number = token.text;
            digits = &take();
        }
        if (digits->kind != Token::Kind::Number) {
            throw JetError(u"Expected a value (a number, or text in quotes) after \"%1\", but found %2."_s.arg(
                op.text, describe(*digits)));
        }
        number += digits->text;
        literal.text = number;
        bool ok = false;
        if (!number.contains(u'.') && !number.contains(u'e', Qt::CaseInsensitive)) {
            literal.integer = number.toLongLong(&ok);
            if (ok) {
                literal.kind = Literal::Kind::Integer;
                return literal;
            }
        }
        // Takes decimals, exponents and whole numbers too large for qint64. A value beyond the
        // range of double, such as 1e999, makes ok false and is refused.
        literal.real = number.toDouble(&ok);
        if (!ok) {
            throw JetError(u"The number %1 cannot be used."_s.arg(number));
        }
        literal.kind = Literal::Kind::Real;
        return literal;
    }

    static bool isReserved(const Token &token)
    {
        return isKeyword(token, u"AND") || isKeyword(token, u"OR") || isKeyword(token, u"NOT") ||
               isKeyword(token, u"LIKE");
    }

    // The limit applies to levels that are open at the same time: two groups next to each other
    // count one level, not two. Copying is ruled out because each copy would lower the count once
    // more on its way out.
    struct DepthGuard {
        explicit DepthGuard(Parser &parser) : m_parser(parser)
        {
            if (++m_parser.m_depth > kMaxDepth) {
                throw JetError(u"The criteria are nested too deeply."_s);
            }
        }
        ~DepthGuard() { --m_parser.m_depth; }
        DepthGuard(const DepthGuard &) = delete;
        DepthGuard &operator=(const DepthGuard &) = delete;
        Parser &m_parser;
    };

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

// Copies the tree node by node and resolves each leaf against the table through lookup. The source
// is not changed, and a failure leaves as a JetError before anything has been handed over.
std::unique_ptr<Node> bindNode(const Node &node, const ColumnLookup &lookup)
{
    auto bound = std::make_unique<Node>();
    bound->kind = node.kind;
    bound->field = node.field;
    bound->op = node.op;
    bound->negated = node.negated;
    bound->literal = node.literal;
    for (const auto &child : node.children) {
        bound->children.push_back(bindNode(*child, lookup));
    }
    if (node.kind == NodeKind::Compare || node.kind == NodeKind::Like) {
        const std::optional<ColumnRef> column = lookup(node.field);
        if (!column) {
            throw JetError(u"The table has no field named \"%1\"."_s.arg(node.field));
        }
        bound->column = *column;
        if (node.kind == NodeKind::Like) {
            // LIKE is accepted for number columns as well, since evaluate() writes the number out
            // as text. Compiling here means that the work is done once and not for each row.
            bound->pattern = LikePattern::compile(node.literal.text);
        } else if (column->type == ColumnType::Text) {
            // A number is compared with the value of the text (see compareWithNumber).
            if (node.literal.kind == Literal::Kind::Text) {
                // The folded form is what evaluate() compares with the folded text of the row, so
                // the literal is folded once at this point.
                bound->foldedLiteral = folded(node.literal.text);
            }
        } else if (node.literal.kind == Literal::Kind::Text) {
            throw JetError(u"Data types do not match: the field \"%1\" holds numbers, so it cannot be compared "
                           u"with the text \"%2\"."_s.arg(node.field, node.literal.text));
        }
    }
    bound->bound = true;
    return bound;
}

Truth truthOf(bool value)
{
    return value ? Truth::True : Truth::False;
}

// partial_ordering is used so that integers, texts and doubles share one function. A NaN compares
// as unordered, and then only NotEqual holds.
bool holds(CompareOp op, std::partial_ordering order)
{
    switch (op) {
    case CompareOp::Equal:
        return order == 0;
    case CompareOp::NotEqual:
        return order != 0;
    case CompareOp::Less:
        return order < 0;
    case CompareOp::LessEqual:
        return order <= 0;
    case CompareOp::Greater:
        return order > 0;
    case CompareOp::GreaterEqual:
        return order >= 0;
    }
    return false;
}

// A text compared with a number: by value when the text, but for spaces around it, is a decimal
// number ("12", " 012 ", "4e1"); a text that holds no number comes after every number.
std::partial_ordering compareWithNumber(std::string_view text, const Literal &literal)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // std::from_chars() takes a minus sign but no plus sign, so +12 has to lose its plus to be
    // read as 12.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // Letters other than e are shut out beforehand, because std::from_chars() would also read
    // words such as inf and nan as doubles. A small e is enough, as the text has been folded.
    const bool decimal = !text.empty() && text.find_first_not_of("0123456789+-.e") == npos;
    if (decimal) {
        const char *end = text.data() + text.size();
        qint64 integer = 0;
        const auto asInteger = std::from_chars(text.data(), end, integer);
        // Two whole numbers are compared as integers, which stays exact above 2^53, where
        // neighbouring values share one double. The test of ptr makes sure that the whole text was
        // read and not just its beginning.
        if (asInteger.ec == std::errc() && asInteger.ptr == end && literal.kind == Literal::Kind::Integer) {
            return integer <=> literal.integer;
        }
        double real = 0;
        const auto asReal = std::from_chars(text.data(), end, real);
        if (asReal.ec == std::errc() && asReal.ptr == end) {
            return real <=> (literal.kind == Literal::Kind::Integer ? double(literal.integer) : literal.real);
        }
    }
    // Also reached by texts such as 12-3, which have permitted characters but are not numbers, and
    // by values outside the range of double. As a result abc > 5 and abc <> 5 hold, while abc < 5
    // does not.
    return std::partial_ordering::greater;
}

// Computes the truth of a bound tree for one row, with three values. And gives False as soon as
// one child is False, whatever is unknown besides; Or does the same with True.
Truth evaluate(const Node &node, const RowValues &row)
{
    switch (node.kind) {
    case NodeKind::And: {
        Truth result = Truth::True;
        for (const auto &child : node.children) {
            const Truth t = evaluate(*child, row);
            if (t == Truth::False) {
                return Truth::False;
            }
            if (t == Truth::Unknown) {
                result = Truth::Unknown;
            }
        }
        return result;
    }
    case NodeKind::Or: {
        Truth result = Truth::False;
        for (const auto &child : node.children) {
            const Truth t = evaluate(*child, row);
            if (t == Truth::True) {
                return Truth::True;
            }
            if (t == Truth::Unknown) {
                result = Truth::Unknown;
            }
        }
        return result;
    }
    case NodeKind::Not: {
        const Truth t = evaluate(*node.children.front(), row);
        // Unknown stays Unknown, so a row with a null is left out by a comparison and by its
        // negation alike.
        return t == Truth::Unknown ? Truth::Unknown : truthOf(t == Truth::False);
    }
    case NodeKind::Compare: {
        const int index = node.column.index;
        // The null test comes before any value is read and covers <> as well: a field without a
        // value does not count as different.
        if (row.isNull(index)) {
            return Truth::Unknown;
        }
        switch (node.column.type) {
        case ColumnType::Text:
            if (node.literal.kind != Literal::Kind::Text) {
                return truthOf(holds(node.op, compareWithNumber(row.foldedText(index), node.literal)));
            }
            // Compares byte by byte, which for UTF-8 is the order of the code points. Digits in
            // texts have no numeric meaning here, so a10 comes before a9.
            return truthOf(holds(node.op, row.foldedText(index).compare(node.foldedLiteral) <=> 0));
        case ColumnType::Integer: {
            const qint64 value = row.integer(index);
            if (node.literal.kind == Literal::Kind::Integer) {
                return truthOf(holds(node.op, value <=> node.literal.integer));
            }
            // A literal with a fraction or beyond qint64 is a double, so the integer is converted
            // for this comparison. Thus 3 < 3.5 holds for an integer column.
            return truthOf(holds(node.op, double(value) <=> node.literal.real));
        }
        case ColumnType::Real: {
            const double literal =
                node.literal.kind == Literal::Kind::Integer ? double(node.literal.integer) : node.literal.real;
            return truthOf(holds(node.op, row.real(index) <=> literal));
        }
        }
        return Truth::Unknown;
    }
    case NodeKind::Like: {
        const int index = node.column.index;
        if (row.isNull(index)) {
            return Truth::Unknown;
        }
        bool matched = false;
        switch (node.column.type) {
        case ColumnType::Text:
            matched = node.pattern.matches(row.foldedText(index));
            break;
        case ColumnType::Integer: {
            // The longest qint64, -9223372036854775808, has 20 characters, so the buffer has room
            // for every value. The digits and the sign need no folding.
            char buffer[24];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, row.integer(index));
            matched = node.pattern.matches(std::string_view(buffer, std::size_t(result.ptr - buffer)));
            break;
        }
        case ColumnType::Real: {
            char buffer[64];
            // Writes the shortest text that reads back as the same double, so 2.0 is matched as 2
            // and 0.5 as 0.5. An exponent has a small e and so agrees with the folded pattern.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, row.real(index));
            matched = node.pattern.matches(std::string_view(buffer, std::size_t(result.ptr - buffer)));
            break;
        }
        }
        // The inequality reverses the result for NOT LIKE. Nulls have already returned Unknown
        // above, so NOT LIKE does not pick up empty fields.
        return truthOf(matched != node.negated);
    }
    }
    return Truth::Unknown;
}

} // namespace

// The result is not yet bound: matches() throws until bind() has been called on it.
Criteria Criteria::parse(QStringView text)
{
    Parser parser(tokenize(text));
    Criteria criteria;
    criteria.m_root = parser.parseCriteria();
    return criteria;
}

void Criteria::bind(const ColumnLookup &lookup)
{
    // A logic_error and not a JetError, because the cause is the order of calls in the program and
    // not something the reader typed.
    if (!m_root) {
        throw std::logic_error("Criteria::bind() on criteria that were never parsed");
    }
    // A new tree: copies of these criteria made before binding keep theirs.
    m_root = bindNode(*m_root, lookup);
    // Numbers are given from the root down and from left to right. collectContains() visits the
    // leaves in the same order, and this agreement makes term i stand for literal i; changing one
    // walk means changing the other.
    int term = 0;
    const std::function<void(Node &)> number = [&term, &number](Node &node) {
        if (node.kind == NodeKind::Like) {
            node.term = term++;
        }
        for (auto &child : node.children) {
            number(*child);
        }
    };
    number(*m_root);
}

bool Criteria::matches(const RowValues &row) const
{
    if (!m_root || !m_root->bound) {
        throw std::logic_error("Criteria::matches() before bind()");
    }
    // Unknown counts as no match at the root, so a row is taken only when the criteria are
    // certainly true for it.
    return evaluate(*m_root, row) == Truth::True;
}

std::optional<Criteria::Contains> Criteria::singleContains() const
{
    // The whole criteria must be one LIKE without NOT on a text column. A number column is left
    // out because its text does not exist until evaluate() writes it.
    if (!m_root || !m_root->bound || m_root->kind != NodeKind::Like || m_root->negated ||
        m_root->column.type != ColumnType::Text) {
        return std::nullopt;
    }
    const std::string *literal = m_root->pattern.containsLiteral();
    if (literal == nullptr) {
        return std::nullopt;
    }
    return Contains{m_root->column.index, *literal};
}

namespace {

// Collects the folded literals of a tree whose every leaf is "field [NOT] LIKE '*literal*'" on
// one text column; false for any other tree.
bool collectContains(const Node &node, int &column, std::vector<std::string> &literals)
{
    // The operators add nothing of their own, since evaluateTerms() applies them later; only the
    // leaves decide. On false, literals may already hold some entries, and containsTerms() then
    // discards them.
    switch (node.kind) {
    case NodeKind::And:
    case NodeKind::Or:
    case NodeKind::Not:
        for (const auto &child : node.children) {
            if (!collectContains(*child, column, literals)) {
                return false;
            }
        }
        return true;
    case NodeKind::Like: {
        const std::string *literal = node.pattern.containsLiteral();
        // A negative column means that no leaf has been seen yet. The first one sets it, and each
        // later leaf has to name the same column. negated is not tested, because evaluateTerms()
        // takes care of it.
        if (!node.bound || node.column.type != ColumnType::Text || literal == nullptr ||
            (column >= 0 && column != node.column.index)) {
            return false;
        }
        column = node.column.index;
        literals.push_back(*literal);
        return true;
    }
    case NodeKind::Compare:
        return false;
    }
    return false;
}

// Works like evaluate() but on answers that the caller supplies, and with plain true and false:
// there is no Unknown for a null here. And and Or stop at the first child that settles them, so
// term may not be asked about every literal.
bool evaluateTerms(const Node &node, const std::function<bool(int)> &term)
{
    switch (node.kind) {
    case NodeKind::And:
        return std::all_of(node.children.begin(), node.children.end(),
                           [&term](const auto &child) { return evaluateTerms(*child, term); });
    case NodeKind::Or:
        return std::any_of(node.children.begin(), node.children.end(),
                           [&term](const auto &child) { return evaluateTerms(*child, term); });
    case NodeKind::Not:
        return !evaluateTerms(*node.children.front(), term);
    case NodeKind::Like:
        // term answers for the pattern without its NOT, which is applied here. For NOT LIKE '*b*'
        // it reports whether b occurs, and the node holds when it does not.
        return term(node.term) != node.negated;
    case NodeKind::Compare:
        break;
    }
    return false;
}

} // namespace

std::optional<Criteria::ContainsTerms> Criteria::containsTerms() const
{
    if (!m_root || !m_root->bound) {
        return std::nullopt;
    }
    ContainsTerms terms;
    // Besides trees with other comparisons, this turns down a tree in which no column was set.
    if (!collectContains(*m_root, terms.column, terms.foldedLiterals) || terms.column < 0) {
        return std::nullopt;
    }
    return terms;
}

// To be called on criteria for which containsTerms() returned a value, since it goes straight to
// the tree without the checks that matches() makes. For t LIKE '*a*' AND t NOT LIKE '*b*',
// termHolds is asked about 0 for a and 1 for b.
bool Criteria::matchesTerms(const std::function<bool(int term)> &termHolds) const
{
    return evaluateTerms(*m_root, termHolds);
}

// ---------------------------------------------------------------------------------------------
// Record sources

RecordSource parseRecordSource(QStringView text)
{
    const std::vector<Token> tokens = tokenize(text);
    const auto token = [&tokens](std::size_t i) -> const Token & { return tokens[std::min(i, tokens.size() - 1)]; };
    const auto isSqlKeyword = [](const Token &t) {
        return isKeyword(t, u"SELECT") || isKeyword(t, u"FROM") || isKeyword(t, u"WHERE");
    };

    // The short form is a bare table name and takes no semicolon: with one there are three tokens,
    // and the text is refused below.
    if (tokens.size() == 2 && tokens[0].kind == Token::Kind::Name && !isSqlKeyword(tokens[0])) {
        return RecordSource{tokens[0].text, std::nullopt};
    }
    if (!isKeyword(tokens[0], u"SELECT")) {
        // The message quotes the text as it was typed, cut to 40 characters and an ellipsis when
        // it is longer. For blank text there is nothing to quote, so the End token is described
        // instead.
        const QStringView shown = text.trimmed();
        throw JetError(u"Expected a table name or \"SELECT * FROM\" a table, but found %1."_s.arg(
            shown.isEmpty()
                ? describe(tokens[0])
                : u"\"%1\""_s.arg(shown.size() > 40 ? shown.first(40).toString() + QChar(0x2026) : shown.toString())));
    }
    if (!isSymbol(token(1), u"*")) {
        throw JetError(
            u"Only \"SELECT *\" can be used: expected \"*\" after SELECT, but found %1."_s.arg(describe(token(1))));
    }
    if (!isKeyword(token(2), u"FROM")) {
        throw JetError(u"Expected FROM after \"SELECT *\", but found %1."_s.arg(describe(token(2))));
    }
    const Token &table = token(3);
    if (table.kind != Token::Kind::Name || isSqlKeyword(table)) {
        throw JetError(u"Expected a table name after FROM, but found %1."_s.arg(describe(table)));
    }
    RecordSource source{table.text, std::nullopt};

    // Here tokens holds at least SELECT * FROM table and End.
    const std::size_t last = tokens.size() - 2; // the last token before End
    // last is at least 3 here, the table name; a semicolon can stand at 4 or later. One semicolon
    // is dropped, and another in front of it is reported as an error.
    const bool semicolon = last >= 4 && isSymbol(tokens[last], u";");
    const std::size_t stop = semicolon ? last : last + 1;
    if (stop == 4) {
        return source;
    }
    if (!isKeyword(tokens[4], u"WHERE")) {
        throw JetError(u"Expected WHERE or the end of the record source, but found %1."_s.arg(describe(tokens[4])));
    }
    // WHERE is token 4, so stop at 5 means that nothing follows it, or just a semicolon. The check
    // also guarantees that tokens[5] is a real token.
    if (stop == 5) {
        throw JetError(u"Expected criteria after WHERE."_s);
    }
    const qsizetype begin = tokens[5].begin;
    const qsizetype end = semicolon ? tokens[last].begin : text.size();
    // begin and end are offsets into text, so the criteria are parsed from their original
    // spelling. An error inside them comes out of Criteria::parse() unchanged.
    source.where = Criteria::parse(text.mid(begin, end - begin));
    return source;
}

} // namespace orv::jet
