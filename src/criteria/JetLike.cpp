// SPDX-License-Identifier: GPL-3.0-or-later
#include "JetLike.h"

#include "LikeSegment.h"

#include <QChar>
#include <QCoreApplication>

#include <utility>
#include <vector>

namespace orv::jet {

using namespace Qt::StringLiterals;

// Splits a LIKE pattern at its '*' into segments of tokens and matches case-folded UTF-8 text
// against them. compile() decodes the pattern to code points, folds the literal characters, and
// records whether a star stands at either end. matches() pins the first and last segments to the
// ends of the text where no star frees them, then searches for the others from left to right in
// the space between. Compiled data is held through a pointer to const, so copies of a pattern
// share it.
JetError::JetError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

using namespace like;

namespace {

// The code points of a UTF-16 text; a lone surrogate becomes U+FFFD, as in QString::toUtf8().
std::vector<char32_t> codePoints(QStringView text)
{
    std::vector<char32_t> result;
    result.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // The bound on i + 1 keeps a high surrogate at the very end from reading past the view; it
        // falls through to U+FFFD instead.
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

QString patternError(const QString &why)
{
    return QCoreApplication::translate("JetLike", "The text cannot be used as a search pattern: %1").arg(why);
}

QString codePointText(char32_t cp)
{
    return QString::fromUcs4(&cp, 1);
}


} // namespace

// With a '*', only non-empty segments are stored, so "*" and "**" give no segments and both star
// flags set. Check the flags before using front() or the last segment.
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

    // Joins neighbouring literal characters into one token: "abc" is one token with characters ==
    // 3. The literal holds folded UTF-8, so its byte length can differ from that count.
    const auto appendLiteral = [&current](char32_t cp) {
        if (current.tokens.empty() || current.tokens.back().kind != LikeToken::Kind::Literal) {
            LikeToken token;
            token.kind = LikeToken::Kind::Literal;
            token.characters = 0;
            current.tokens.push_back(std::move(token));
        }
        LikeToken &token = current.tokens.back();
        utf8::append(foldedCodePoint(cp), token.literal);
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
            // Only a star with nothing before it counts as leading; the hasStar test keeps the
            // second star of "a**b" from setting the flag.
            if (!impl->hasStar && current.tokens.empty()) {
                impl->leadingStar = true;
            }
            impl->hasStar = true;
            if (!current.tokens.empty()) {
                impl->segments.push_back(std::move(current));
                // A moved-from segment has no dependable content, so start the next one from a
                // fresh object.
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
            // '!' negates only directly after the bracket; in "[a!]" it is an ordinary member.
            if (j < n && cps[j] == U'!') {
                set.negated = true;
                ++j;
            }
            bool closed = false;
            while (j < n) {
                // The first ']' closes the set, so it cannot be a member itself.
                if (cps[j] == U']') {
                    closed = true;
                    break;
                }
                const char32_t lo = cps[j];
                // A '-' makes a range only with a character on both sides: "[a-]" and "[-a]" hold
                // the two members 'a' and '-'.
                if (j + 2 < n && cps[j + 1] == U'-' && cps[j + 2] != U']') {
                    const char32_t hi = cps[j + 2];
                    // The ends are compared as written, before folding, so "[a-Z]" is refused
                    // because 'a' (0x61) comes after 'Z' (0x5A).
                    if (hi < lo) {
                        throw JetError(patternError(QCoreApplication::translate("JetLike", "the range \"%1-%2\" in brackets runs backwards.").arg(
                            codePointText(lo), codePointText(hi))));
                    }
                    // The text is folded: keep the range as written (for characters that fold
                    // to themselves) and the range between the folded ends (for [A-Z] and such).
                    set.ranges.emplace_back(lo, hi);
                    const char32_t flo = foldedCodePoint(lo);
                    const char32_t fhi = foldedCodePoint(hi);
                    // Skipped when folding changes neither end, which would only repeat the range,
                    // or when the folded ends run backwards.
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
                throw JetError(patternError(QCoreApplication::translate("JetLike", "a \"[\" has no closing \"]\".")));
            }
            // Leave i on the ']' so that the loop's own increment steps past it.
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
                // A negated single character such as "[!a]" must stay a set; as a literal it would
                // lose its negation.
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
        // Stored even when empty, because matches() reads segments.front() without a check if
        // there is no star.
        impl->segments.push_back(std::move(current));
    } else if (!current.tokens.empty()) {
        impl->segments.push_back(std::move(current));
    } else {
        impl->trailingStar = true;
    }
    impl->isContains =
        impl->leadingStar && impl->trailingStar && impl->segments.size() == 1 && impl->segments.front().isLiteral();
    if (impl->hasStar) {
        // The segments between the first and the last are searched for; the others are anchored.
        const std::size_t first = impl->leadingStar ? 0 : 1;
        // For "a*?b*c" the segments are "a", "?b" and "c", so first is 1 and last is 2 and only
        // "?b" gets a scanner. These bounds must agree with the search loop in matches().
        const std::size_t last = impl->segments.size() - (impl->trailingStar ? 0 : 1);
        for (std::size_t i = first; i < last; ++i) {
            LikeSegment &seg = impl->segments[i];
            if (!seg.isLiteral()) {
                seg.scanner = makeScanner(seg);
            }
        }
    }

    LikePattern result;
    result.m_impl = std::move(impl);
    return result;
}

bool LikePattern::matches(std::string_view text) const
{
    // A pattern that did not come from compile() has no data and matches only empty text.
    if (!m_impl) {
        return text.empty();
    }
    const Impl &impl = *m_impl;
    const std::vector<LikeSegment> &segments = impl.segments;
    if (!impl.hasStar) {
        // The match has to end exactly at the end of the text: "ab" against "abc" stops at 2, not
        // 3, and fails.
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
        // The segments between must not reach into the final one. For "a*b*c" on "axbyc", pos is 1
        // and limit is 4, so 'b' is looked for only in "xby".
        limit = start;
        --last;
    }
    for (std::size_t i = first; i < last; ++i) {
        // Each search starts at the position the previous one gave, which keeps the segments in
        // order. A lone "*" skips this loop and accepts any text.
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
    // The pointer refers into the shared data, so it is valid only while this pattern or a copy of
    // it still holds that data.
    return &m_impl->segments.front().tokens.front().literal;
}

} // namespace orv::jet
