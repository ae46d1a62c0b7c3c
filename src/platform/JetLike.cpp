#include "JetLike.h"

#include <QChar>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace orv::jet {

using namespace Qt::StringLiterals;

JetError::JetError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

// ---------------------------------------------------------------------------------------------
// Folding

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Stray bytes get code points above Unicode, so that no range or list can contain them.
constexpr char32_t kStrayByteBase = 0x110000;

constexpr bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

constexpr unsigned char asciiFolded(unsigned char b)
{
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

// Length (2..4) of the well-formed UTF-8 sequence at p, or 0. Overlong forms, surrogates and
// values above U+10FFFF are not well formed.
int decodeMultiByte(const unsigned char *p, std::size_t available, char32_t &cp)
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

// The code points of a UTF-16 text; a lone surrogate becomes U+FFFD, as in QString::toUtf8().
std::vector<char32_t> codePoints(QStringView text)
{
    std::vector<char32_t> result;
    result.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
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

char32_t foldedCodePoint(char32_t cp)
{
    return cp < 0x80 ? asciiFolded(static_cast<unsigned char>(cp)) : QChar::toCaseFolded(cp);
}

} // namespace

void appendFolded(std::string_view utf8, std::string &out)
{
    static constexpr auto lower = [] {
        std::array<char, 128> table{};
        for (int b = 0; b < 128; ++b) {
            table[size_t(b)] = char(asciiFolded(static_cast<unsigned char>(b)));
        }
        return table;
    }();
    out.reserve(out.size() + utf8.size());
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        // Book text is mostly ASCII: fold whole runs of it at once.
        std::size_t j = i;
        while (j < n && p[j] < 0x80) {
            ++j;
        }
        if (j > i) {
            const std::size_t at = out.size();
            out.resize(at + (j - i));
            char *d = out.data() + at;
            for (std::size_t k = i; k < j; ++k) {
                *d++ = lower[p[k]];
            }
            i = j;
            continue;
        }
        char32_t cp;
        const int length = decodeMultiByte(p + i, n - i, cp);
        if (length == 0) {
            out.push_back(char(p[i]));
            ++i;
            continue;
        }
        const char32_t f = QChar::toCaseFolded(cp);
        if (f == cp) {
            out.append(utf8.data() + i, std::size_t(length));
        } else {
            appendUtf8(f, out);
        }
        i += std::size_t(length);
    }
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

    bool isLiteral() const { return tokens.size() == 1 && tokens.front().kind == LikeToken::Kind::Literal; }
};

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
            if (limit - p < token.literal.size() ||
                std::memcmp(text.data() + p, token.literal.data(), token.literal.size()) != 0) {
                return npos;
            }
            p += token.literal.size();
            break;
        case LikeToken::Kind::Digit:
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
    return p <= limit ? p : npos;
}

// The leftmost match of seg in [from, limit): where it ends, or npos. Segments have a fixed
// length in characters, so the leftmost match leaves the most room for the ones after it.
std::size_t findSegment(const LikeSegment &seg, std::string_view text, std::size_t from, std::size_t limit)
{
    const LikeToken &first = seg.tokens.front();
    if (first.kind == LikeToken::Kind::Literal) {
        // A literal starts with a lead byte, so every hit is on a character boundary.
        const std::string &needle = first.literal;
        std::size_t q = from;
        while (q < limit) {
            const void *hit = memmem(text.data() + q, limit - q, needle.data(), needle.size());
            if (hit == nullptr) {
                return npos;
            }
            q = std::size_t(static_cast<const char *>(hit) - text.data());
            if (seg.tokens.size() == 1) {
                return q + needle.size();
            }
            const std::size_t end = matchSegmentAt(seg, text, q, limit);
            if (end != npos) {
                return end;
            }
            ++q;
        }
        return npos;
    }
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
    if (seg.isLiteral()) {
        const std::size_t length = seg.tokens.front().literal.size();
        return text.size() - lowest >= length ? text.size() - length : npos;
    }
    std::size_t q = text.size();
    for (int k = 0; k < seg.characters; ++k) {
        if (q <= lowest) {
            return npos;
        }
        q = previousCharacter(text, q, lowest);
    }
    return q;
}

} // namespace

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
            if (!impl->hasStar && current.tokens.empty()) {
                impl->leadingStar = true;
            }
            impl->hasStar = true;
            if (!current.tokens.empty()) {
                impl->segments.push_back(std::move(current));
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
                if (j + 2 < n && cps[j + 1] == U'-' && cps[j + 2] != U']') {
                    const char32_t hi = cps[j + 2];
                    if (hi < lo) {
                        throw JetError(patternError(u"the range \"%1-%2\" in brackets runs backwards."_s.arg(
                            codePointText(lo), codePointText(hi))));
                    }
                    // The text is folded: keep the range as written (for characters that fold
                    // to themselves) and the range between the folded ends (for [A-Z] and such).
                    set.ranges.emplace_back(lo, hi);
                    const char32_t flo = foldedCodePoint(lo);
                    const char32_t fhi = foldedCodePoint(hi);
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

    if (!impl->hasStar) {
        impl->segments.push_back(std::move(current));
    } else if (!current.tokens.empty()) {
        impl->segments.push_back(std::move(current));
    } else {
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
    if (!m_impl) {
        return text.empty();
    }
    const Impl &impl = *m_impl;
    const std::vector<LikeSegment> &segments = impl.segments;
    if (!impl.hasStar) {
        return matchSegmentAt(segments.front(), text, 0, text.size()) == text.size();
    }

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
        const std::size_t start = startOfFinalSegment(seg, text, pos);
        if (start == npos || matchSegmentAt(seg, text, start, text.size()) != text.size()) {
            return false;
        }
        limit = start;
        --last;
    }
    for (std::size_t i = first; i < last; ++i) {
        pos = findSegment(segments[i], text, pos, limit);
        if (pos == npos) {
            return false;
        }
    }
    return true;
}

const std::string *LikePattern::containsLiteral() const
{
    if (!m_impl || !m_impl->isContains) {
        return nullptr;
    }
    return &m_impl->segments.front().tokens.front().literal;
}

} // namespace orv::jet
