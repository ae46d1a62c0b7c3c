// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pieces of a compiled LIKE pattern: the segments between its stars, matched in place or
// found in a text. For JetLike.cpp and SegmentScanner.cpp only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv::jet::like {

constexpr std::size_t npos = std::string_view::npos;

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

class SegmentScanner;

// The part of a pattern between two '*': every token consumes a fixed number of characters.
struct LikeSegment {
    std::vector<LikeToken> tokens;
    int characters = 0;
    // For a segment that must be found inside the text, unless it is one literal.
    std::shared_ptr<const SegmentScanner> scanner;

    bool isLiteral() const { return tokens.size() == 1 && tokens.front().kind == LikeToken::Kind::Literal; }
};

// Matches seg at byte p of text; the characters it consumes must end by limit (a character
// boundary). Returns where the match ends, or npos.
std::size_t matchSegmentAt(const LikeSegment &seg, std::string_view text, std::size_t p, std::size_t limit);

// The scanner that finds seg inside a text, for a segment that is not one plain literal.
std::shared_ptr<const SegmentScanner> makeScanner(const LikeSegment &seg);

// The leftmost match of seg in [from, limit): where it ends, or npos. Segments have a fixed
// length in characters, so the leftmost match leaves the most room for the ones after it.
std::size_t findSegment(const LikeSegment &seg, std::string_view text, std::size_t from, std::size_t limit);

// Where seg must start to end exactly at the end of text without reaching below lowest, or npos.
std::size_t startOfFinalSegment(const LikeSegment &seg, std::string_view text, std::size_t lowest);

} // namespace orv::jet::like
