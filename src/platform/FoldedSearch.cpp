/*
 * Finds table rows by substring or by full criteria over a snapshot whose text columns are stored
 * folded, each in one contiguous buffer with an offset table. selectRows gathers the matching rows
 * of the whole snapshot, while searchRows steps from a place to the next match in either
 * direction. Both first ask the criteria for a substring form, which goes through findFolded, and
 * otherwise evaluate the criteria row by row. The criteria have to be bound beforehand, as
 * matches() throws on unbound ones.
 */
#include "FoldedSearch.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace orv {

// Folded book text is mostly lower-case letters and spaces: a needle with a letter that is rare
// in prose is found by scanning for that byte alone, which runs at memory speed, and checking
// around each one.
const char *findFolded(const char *text, size_t size, const std::string &needle)
{
    if (needle.empty() || needle.size() > size) {
        return needle.empty() ? text : nullptr;
    }
    // Bytes by how often they turn up in English prose, most often first.
    static constexpr std::string_view common = " etaoinshrdlcumwfgypb,.\nvk";
    size_t pick = 0;
    size_t rank = 0;
    for (size_t k = 0; k < needle.size(); ++k) {
        const size_t at = common.find(needle[k]);
        // A byte outside the list ranks 26, above every listed one: for "the fox" the scan looks
        // for the x at index 6.
        const size_t r = at == std::string_view::npos ? common.size() : at;
        if (r > rank || k == 0) {
            rank = r;
            pick = k;
        }
    }
    // Ranks 0 to 19 run from space to p. With nothing rarer in the needle, memchr would stop at
    // too many places, so memmem looks for the whole needle.
    if (rank < 20) {
        return static_cast<const char *>(memmem(text, size, needle.data(), needle.size()));
    }
    const char c = needle[pick];
    const char *from = text + pick;
    // One past the last place the picked byte can stand with the needle still inside the text:
    // size 10, needle length 3 and pick 1 give 9. This keeps the memcmp below in bounds.
    const char *end = text + size - (needle.size() - pick) + 1;
    while (from < end) {
        const auto *hit = static_cast<const char *>(memchr(from, c, size_t(end - from)));
        if (!hit) {
            return nullptr;
        }
        const char *start = hit - pick;
        if (std::memcmp(start, needle.data(), needle.size()) == 0) {
            return start;
        }
        from = hit + 1;
    }
    return nullptr;
}

std::vector<int> selectRows(const TableSnapshot &snapshot, const jet::Criteria &where)
{
    const int total = int(snapshot.rowids.size());
    std::vector<int> rows;
    if (const auto terms = where.containsTerms()) {
        // A substring search per term, and only for the terms that decide the row.
        const SnapshotColumn &c = snapshot.columns[size_t(terms->column)];
        const std::vector<std::string> &literals = terms->foldedLiterals;
        for (int r = 0; r < total; ++r) {
            if (c.nulls[size_t(r)]) {
                continue;
            }
            const char *text = c.folded() + c.offsets[size_t(r)];
            // Two neighbouring offsets span a row's text plus one separator byte, hence the 1
            // taken off.
            const size_t size = c.offsets[size_t(r) + 1] - c.offsets[size_t(r)] - 1;
            const auto holds = [&literals, text, size](int term) {
                const std::string &needle = literals[size_t(term)];
                return findFolded(text, size, needle) != nullptr;
            };
            if (where.matchesTerms(holds)) {
                rows.push_back(r);
            }
        }
        return rows;
    }
    SnapshotRow row(snapshot, 0);
    for (int r = 0; r < total; ++r) {
        row.setRow(r);
        if (where.matches(row)) {
            rows.push_back(r);
        }
    }
    return rows;
}

// Forward covers from up to but not including to; backward runs from from down to to inclusive.
// The result is a position in place.rows, not a row number, or -1 without a match.
int searchRows(const TableSnapshot &snapshot, const SnapshotPlace &place, const jet::Criteria &criteria, int from,
               int to, bool forward)
{
    if (forward ? from >= to : from < to) {
        return -1;
    }
    if (const auto contains = criteria.singleContains()) {
        const SnapshotColumn &c = snapshot.columns[size_t(contains->column)];
        const std::string &needle = contains->foldedLiteral;
        const auto rowHas = [&](int row) {
            const char *begin = c.folded() + c.offsets[size_t(row)];
            const size_t size = c.offsets[size_t(row) + 1] - c.offsets[size_t(row)] - 1;
            return !c.nulls[size_t(row)] && findFolded(begin, size, needle) != nullptr;
        };
        // With allRows set, positions and row numbers are treated as equal, so the row found is
        // returned as it is.
        if (forward && place.allRows) {
            // One scan over the contiguous text of all remaining rows.
            size_t at = c.offsets[size_t(from)];
            const size_t end = c.offsets[size_t(to)];
            while (at < end) {
                const void *hit = findFolded(c.folded() + at, end - at, needle);
                if (!hit) {
                    return -1;
                }
                const size_t offset = size_t(static_cast<const char *>(hit) - c.folded());
                // The first offset above the hit starts the following row: with offsets 0, 4, 9 a
                // hit at 5 finds 9, hence row 1.
                const auto next = std::upper_bound(c.offsets.begin(), c.offsets.end(), offset);
                const int row = int(next - c.offsets.begin()) - 1;
                // The match must end before the separator: with *next at 9, two bytes at 6 count,
                // but at 7 they run into it. Later hits in the same row would end later still, so
                // the scan can resume at the next row.
                if (offset + needle.size() < *next && !c.nulls[size_t(row)]) {
                    return row;
                }
                at = *next;
            }
            return -1;
        }
        for (int p = from; forward ? p < to : p >= to; p += forward ? 1 : -1) {
            if (rowHas(place.rows[size_t(p)])) {
                return p;
            }
        }
        return -1;
    }
    SnapshotRow row(snapshot, 0);
    for (int p = from; forward ? p < to : p >= to; p += forward ? 1 : -1) {
        row.setRow(place.rows[size_t(p)]);
        if (criteria.matches(row)) {
            return p;
        }
    }
    return -1;
}

} // namespace orv
