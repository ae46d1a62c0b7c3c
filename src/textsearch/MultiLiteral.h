// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which of a handful of literal terms each row of a long folded text holds, found in one pass
// over the whole text rather than one substring search per term and row. Rows are contiguous,
// row r spanning [offsets[r], offsets[r + 1] - 1) with one separator byte after it; a hit that
// runs over a row's end counts for no row.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv {

class MultiLiteral {
public:
    static constexpr std::size_t kMaxTerms = 64;

    // Whether this build has the one-pass engine; without it no MultiLiteral is ever valid, and
    // callers search row by row.
    static bool available();

    // terms: folded, non-empty, at most kMaxTerms.
    explicit MultiLiteral(const std::vector<std::string> &terms);
    ~MultiLiteral();
    MultiLiteral(MultiLiteral &&) noexcept;
    MultiLiteral &operator=(MultiLiteral &&) noexcept;

    bool isValid() const;

    // Bit t of entry r is set when row r holds term t. Rows [first, last) of offsets; the entries
    // are indexed from first. An empty result means the scan could not run.
    std::vector<std::uint64_t> scan(const char *text, const std::vector<std::size_t> &offsets, std::size_t first,
                                    std::size_t last) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace orv
