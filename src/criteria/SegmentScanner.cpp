// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a LIKE pattern's segments in a text: matched in place, or found by a bit-parallel
// automaton whose time is linear in the text whatever the segment holds.

#include "LikeSegment.h"

#include "Fold.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace orv::jet::like {

using utf8::characterAt;
using utf8::previousCharacter;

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

// Finds the leftmost match of a segment that is not one plain literal, in time linear in the
// text: a bit-parallel automaton (bit i of the state says "the first i + 1 characters of the
// segment match the text just read"), one shift and one mask per character of text, whatever
// the segment holds. Runs of '?' at either end are not part of the automaton: they only step
// over characters.
class SegmentScanner {
public:
    explicit SegmentScanner(const LikeSegment &seg)
    {
        std::vector<Position> positions;
        for (const LikeToken &token : seg.tokens) {
            switch (token.kind) {
            case LikeToken::Kind::Literal:
                for (std::size_t i = 0; i < token.literal.size();) {
                    char32_t cp;
                    i += characterAt(token.literal, i, cp);
                    positions.push_back({Position::Kind::Character, cp, nullptr});
                }
                break;
            case LikeToken::Kind::AnyCharacter:
                positions.push_back({Position::Kind::Any, 0, nullptr});
                break;
            case LikeToken::Kind::Digit:
                positions.push_back({Position::Kind::Digit, 0, nullptr});
                break;
            case LikeToken::Kind::Set:
                positions.push_back({Position::Kind::Set, 0, &token.set});
                break;
            }
        }
        std::size_t begin = 0;
        std::size_t end = positions.size();
        while (begin < end && positions[begin].kind == Position::Kind::Any) {
            ++begin;
        }
        while (end > begin && positions[end - 1].kind == Position::Kind::Any) {
            --end;
        }
        m_skipBefore = begin;
        m_skipAfter = positions.size() - end;
        positions =
            std::vector<Position>(positions.begin() + std::ptrdiff_t(begin), positions.begin() + std::ptrdiff_t(end));
        m_length = positions.size();
        m_words = (m_length + 63) / 64;

        // The literal the automaton starts with: while no partial match is alive, the next
        // possible start is the next place where this literal occurs.
        for (const Position &position : positions) {
            if (position.kind != Position::Kind::Character) {
                break;
            }
            utf8::append(position.cp, m_lead);
        }
        m_isLiteral = m_length > 0 && std::all_of(positions.begin(), positions.end(), [](const Position &p) {
                          return p.kind == Position::Kind::Character;
                      });
        if (m_length > 0 && !m_isLiteral) {
            buildMasks(positions);
        }
    }

    // Where the leftmost match in [from, limit) ends, or npos.
    std::size_t find(std::string_view text, std::size_t from, std::size_t limit) const
    {
        std::size_t q = skip(text, from, limit, m_skipBefore);
        if (q == npos) {
            return npos;
        }
        std::size_t end = q;
        if (m_isLiteral) {
            const void *hit = memmem(text.data() + q, limit - q, m_lead.data(), m_lead.size());
            if (hit == nullptr) {
                return npos;
            }
            end = std::size_t(static_cast<const char *>(hit) - text.data()) + m_lead.size();
        } else if (m_length > 0) {
            end = m_words == 1 ? scanOneWord(text, q, limit) : scanWords(text, q, limit);
            if (end == npos) {
                return npos;
            }
        }
        // Every later match ends later, so if this one leaves too little room, all do.
        return skip(text, end, limit, m_skipAfter);
    }

private:
    struct Position {
        enum class Kind { Any, Digit, Character, Set };
        Kind kind;
        char32_t cp;
        const CharSet *set;
    };

    static std::size_t skip(std::string_view text, std::size_t q, std::size_t limit, std::size_t characters)
    {
        for (std::size_t k = 0; k < characters; ++k) {
            if (q >= limit) {
                return npos;
            }
            char32_t c;
            q += characterAt(text, q, c);
        }
        return q <= limit ? q : npos;
    }

    // A character that occurs this often in the segment gets a whole mask of its own; rarer
    // ones set their few bits one by one.
    static constexpr std::size_t kDenseCharacter = 16;

    void buildMasks(const std::vector<Position> &positions)
    {
        const std::size_t w = m_words;
        const auto bitOf = [](std::size_t i) { return std::uint64_t(1) << (i % 64); };

        // Literal characters above ASCII, by character.
        std::vector<std::pair<char32_t, std::size_t>> characters;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (positions[i].kind == Position::Kind::Character && positions[i].cp >= 0x80) {
                characters.push_back({positions[i].cp, i});
            }
        }
        std::sort(characters.begin(), characters.end());

        // Above ASCII, characters between two boundaries are alike for every set and every
        // frequent literal, so they share one mask. Stray bytes lie above every boundary.
        std::vector<char32_t> bounds;
        std::vector<char32_t> dense; // sorted, as characters is
        for (const Position &position : positions) {
            if (position.kind == Position::Kind::Set) {
                for (const auto &[lo, hi] : position.set->ranges) {
                    if (hi >= 0x80) {
                        bounds.push_back(std::max<char32_t>(lo, 0x80));
                        bounds.push_back(hi + 1);
                    }
                }
            }
        }
        for (std::size_t i = 0; i < characters.size();) {
            std::size_t j = i;
            while (j < characters.size() && characters[j].first == characters[i].first) {
                ++j;
            }
            if (j - i >= kDenseCharacter) {
                dense.push_back(characters[i].first);
                bounds.push_back(characters[i].first);
                bounds.push_back(characters[i].first + 1);
            } else {
                m_characters.insert(m_characters.end(), characters.begin() + std::ptrdiff_t(i),
                                    characters.begin() + std::ptrdiff_t(j));
            }
            i = j;
        }
        std::sort(bounds.begin(), bounds.end());
        bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
        m_bounds = std::move(bounds);
        const std::size_t intervals = m_bounds.size() + 1;

        std::vector<std::uint64_t> any(w, 0);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            if (positions[i].kind == Position::Kind::Any) {
                any[i / 64] |= bitOf(i);
            }
        }
        m_ascii.resize(128 * w);
        m_intervals.resize(intervals * w);
        for (std::size_t k = 0; k < 128 + intervals; ++k) {
            std::copy(any.begin(), any.end(), k < 128 ? &m_ascii[k * w] : &m_intervals[(k - 128) * w]);
        }

        std::vector<char> inAscii(128);
        std::vector<char> inInterval(intervals);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Position &position = positions[i];
            const std::size_t word = i / 64;
            const std::uint64_t bit = bitOf(i);
            switch (position.kind) {
            case Position::Kind::Any:
                break;
            case Position::Kind::Digit:
                for (char32_t c = '0'; c <= '9'; ++c) {
                    m_ascii[c * w + word] |= bit;
                }
                break;
            case Position::Kind::Character:
                if (position.cp < 0x80) {
                    m_ascii[position.cp * w + word] |= bit;
                } else if (std::binary_search(dense.begin(), dense.end(), position.cp)) {
                    m_intervals[intervalOf(position.cp) * w + word] |= bit;
                }
                break;
            case Position::Kind::Set: {
                const CharSet &set = *position.set;
                std::fill(inAscii.begin(), inAscii.end(), char(set.negated));
                std::fill(inInterval.begin(), inInterval.end(), char(set.negated));
                for (const auto &[lo, hi] : set.ranges) {
                    for (char32_t c = lo; c < 0x80 && c <= hi; ++c) {
                        inAscii[c] = char(!set.negated);
                    }
                    if (hi >= 0x80) {
                        const std::size_t from = intervalOf(std::max<char32_t>(lo, 0x80));
                        const std::size_t to = intervalOf(hi + 1);
                        std::fill(inInterval.begin() + std::ptrdiff_t(from), inInterval.begin() + std::ptrdiff_t(to),
                                  char(!set.negated));
                    }
                }
                for (std::size_t c = 0; c < 128; ++c) {
                    if (inAscii[c]) {
                        m_ascii[c * w + word] |= bit;
                    }
                }
                for (std::size_t k = 0; k < intervals; ++k) {
                    if (inInterval[k]) {
                        m_intervals[k * w + word] |= bit;
                    }
                }
                break;
            }
            }
        }
    }

    std::size_t intervalOf(char32_t c) const
    {
        return std::size_t(std::upper_bound(m_bounds.begin(), m_bounds.end(), c) - m_bounds.begin());
    }

    // The mask of a character above ASCII (or a stray byte) into out.
    void maskOf(char32_t c, std::uint64_t *out) const
    {
        std::memcpy(out, &m_intervals[intervalOf(c) * m_words], m_words * sizeof(std::uint64_t));
        auto it = std::lower_bound(m_characters.begin(), m_characters.end(), std::pair<char32_t, std::size_t>(c, 0));
        for (; it != m_characters.end() && it->first == c; ++it) {
            out[it->second / 64] |= std::uint64_t(1) << (it->second % 64);
        }
    }

    // Where to go on while nothing is alive: the next place the leading literal occurs, or
    // npos when it occurs nowhere before limit.
    std::size_t nextStart(std::string_view text, std::size_t q, std::size_t limit) const
    {
        if (m_lead.empty()) {
            return q;
        }
        const void *hit = memmem(text.data() + q, limit - q, m_lead.data(), m_lead.size());
        return hit == nullptr ? npos : std::size_t(static_cast<const char *>(hit) - text.data());
    }

    std::size_t scanOneWord(std::string_view text, std::size_t q, std::size_t limit) const
    {
        const std::uint64_t last = std::uint64_t(1) << (m_length - 1);
        const auto *p = reinterpret_cast<const unsigned char *>(text.data());
        std::uint64_t state = 0;
        while (q < limit) {
            if (state == 0) {
                q = nextStart(text, q, limit);
                if (q == npos) {
                    return npos;
                }
            }
            std::uint64_t mask;
            if (p[q] < 0x80) {
                mask = m_ascii[p[q]];
                ++q;
            } else {
                char32_t c;
                q += characterAt(text, q, c);
                maskOf(c, &mask);
            }
            state = ((state << 1) | 1) & mask;
            if (state & last) {
                return q;
            }
        }
        return npos;
    }

    std::size_t scanWords(std::string_view text, std::size_t q, std::size_t limit) const
    {
        const std::size_t w = m_words;
        const std::size_t lastWord = (m_length - 1) / 64;
        const std::uint64_t lastBit = std::uint64_t(1) << ((m_length - 1) % 64);
        // Short segments keep their state on the stack, so that matching allocates nothing.
        std::array<std::uint64_t, 32> small{};
        std::vector<std::uint64_t> large;
        std::uint64_t *state = small.data();
        std::uint64_t *mask = small.data() + 16;
        if (w > 16) {
            large.assign(2 * w, 0);
            state = large.data();
            mask = large.data() + w;
        }
        const auto *p = reinterpret_cast<const unsigned char *>(text.data());
        std::size_t live = 0; // the words of state beyond these are zero
        while (q < limit) {
            if (live == 0) {
                q = nextStart(text, q, limit);
                if (q == npos) {
                    return npos;
                }
            }
            const std::uint64_t *m;
            if (p[q] < 0x80) {
                m = &m_ascii[p[q] * w];
                ++q;
            } else {
                char32_t c;
                q += characterAt(text, q, c);
                maskOf(c, mask);
                m = mask;
            }
            const std::size_t words = std::min(w, live + 1);
            for (std::size_t i = words - 1; i > 0; --i) {
                state[i] = ((state[i] << 1) | (state[i - 1] >> 63)) & m[i];
            }
            state[0] = ((state[0] << 1) | 1) & m[0];
            live = words;
            while (live > 0 && state[live - 1] == 0) {
                --live;
            }
            if (live > lastWord && (state[lastWord] & lastBit)) {
                return q;
            }
        }
        return npos;
    }

    std::size_t m_skipBefore = 0;
    std::size_t m_skipAfter = 0;
    std::size_t m_length = 0; // characters the automaton matches
    std::size_t m_words = 0;
    std::string m_lead;
    bool m_isLiteral = false;
    std::vector<std::uint64_t> m_ascii;                         // 128 masks of m_words words
    std::vector<char32_t> m_bounds;                             // above ASCII: where the intervals start
    std::vector<std::uint64_t> m_intervals;                     // a mask per interval
    std::vector<std::pair<char32_t, std::size_t>> m_characters; // rare literal characters above ASCII
};

std::shared_ptr<const SegmentScanner> makeScanner(const LikeSegment &seg)
{
    return std::make_shared<const SegmentScanner>(seg);
}

std::size_t findSegment(const LikeSegment &seg, std::string_view text, std::size_t from, std::size_t limit)
{
    if (seg.scanner) {
        return seg.scanner->find(text, from, limit);
    }
    // One literal: it starts with a lead byte, so every hit is on a character boundary.
    const std::string &needle = seg.tokens.front().literal;
    if (from >= limit) {
        return npos;
    }
    const void *hit = memmem(text.data() + from, limit - from, needle.data(), needle.size());
    return hit == nullptr ? npos : std::size_t(static_cast<const char *>(hit) - text.data()) + needle.size();
}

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

} // namespace orv::jet::like
