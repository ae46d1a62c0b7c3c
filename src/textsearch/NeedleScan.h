// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A substring search over folded book text for one needle, prepared once per search so that
// searching row after row does not weigh the needle's bytes again each time.

#include <cstddef>
#include <string>

namespace orv {

class NeedleScan {
public:
    explicit NeedleScan(std::string needle);

    const std::string &needle() const { return m_needle; }
    // Whether a byte of the needle is rare in prose, so that scanning for it alone finds few
    // places to check.
    bool hasRareByte() const { return m_rare; }
    // Where the needle first occurs in [text, text + size), or nullptr; an empty needle is at text.
    const char *find(const char *text, std::size_t size) const;

private:
    enum class Way { Empty, OneByte, RareByte, TwoBytes };
    const char *findTwoBytes(const char *text, std::size_t size) const;

    std::string m_needle;
    Way m_way = Way::Empty;
    bool m_rare = false;
    // The two bytes of the needle least common in prose, by position; first is the rarer.
    std::size_t m_first = 0;
    std::size_t m_second = 0;
};

} // namespace orv
