// SPDX-License-Identifier: GPL-3.0-or-later
#include "FoldedSearch.h"

#include "textsearch/MultiLiteral.h"
#include "textsearch/NeedleScan.h"
#include "textsearch/WorkThreads.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <system_error>
#include <thread>

namespace orv {

namespace {

// Folded text of rows, each ending in a NUL, of which data holds the part from origin on.
struct RowText {
    const char *data;
    size_t origin;
    const std::vector<size_t> &offsets;
    const std::vector<char> &nulls;
};

// The first row of [from, to) whose text holds the needle: one scan over their contiguous text.
int firstRowInOrder(const RowText &t, const NeedleScan &needle, int from, int to)
{
    size_t at = t.offsets[size_t(from)];
    const size_t end = t.offsets[size_t(to)];
    while (at < end) {
        const char *hit = needle.find(t.data + (at - t.origin), end - at);
        if (!hit) {
            return -1;
        }
        const size_t offset = size_t(hit - t.data) + t.origin;
        const auto next = std::upper_bound(t.offsets.begin(), t.offsets.end(), offset);
        const int row = int(next - t.offsets.begin()) - 1;
        if (offset + needle.needle().size() < *next && !t.nulls[size_t(row)]) {
            return row;
        }
        at = *next;
    }
    return -1;
}

constexpr int kFailed = -2;

// Reading a kept entry costs more than scanning it: more threads than for text in memory.
constexpr int kKeptThreads = 6;

// The first answer (a row, not -1) of blocks scanned in order: the first block alone, so that a
// common word starts no thread, then the rest taken in order by threads. scan(b, k) scans block
// b on the k-th thread; kFailed from it gives up the whole search.
template <typename Scan> int firstInBlocks(int blocks, int threads, const Scan &scan)
{
    if (blocks == 0) {
        return -1;
    }
    if (const int row = scan(0, 0); row != -1) {
        return row;
    }
    std::atomic<int> next{1};
    std::atomic<int> firstFound{blocks};
    std::atomic<bool> failed{false};
    std::vector<int> found(size_t(blocks), -1);
    const auto work = [&](int k) {
        for (int b; (b = next.fetch_add(1)) < blocks && b < firstFound.load() && !failed.load();) {
            const int row = scan(b, k);
            if (row == kFailed) {
                failed = true;
                return;
            }
            if (row >= 0) {
                found[size_t(b)] = row;
                int was = firstFound.load();
                while (b < was && !firstFound.compare_exchange_weak(was, b)) {
                }
                return; // every block after this one is of no use any more
            }
        }
    };
    onThreads(threads - 1, work);
    if (failed) {
        return kFailed;
    }
    // Blocks are taken in order, so every block before the first found one was scanned whole.
    const int b = firstFound.load();
    return b < blocks ? found[size_t(b)] : -1;
}

// The same over a snapshot's text, in blocks of whole rows taken by several threads once the
// first block holds nothing: a find through a large book for a rare or absent word is otherwise
// held to one core's share of the memory bandwidth. A needle never spans rows.
int firstRowHolding(const SnapshotColumn &c, const NeedleScan &needle, int from, int to)
{
    constexpr size_t kBlockBytes = size_t(1) << 20;
    constexpr size_t kThreadsFrom = size_t(16) << 20;
    const RowText text{c.folded(), 0, c.offsets, c.nulls};
    if (c.offsets[size_t(to)] - c.offsets[size_t(from)] < kThreadsFrom) {
        return firstRowInOrder(text, needle, from, to);
    }
    std::vector<int> starts{from};
    while (starts.back() < to) {
        const size_t want = c.offsets[size_t(starts.back())] + kBlockBytes;
        const auto at = std::lower_bound(c.offsets.begin() + starts.back() + 1, c.offsets.begin() + to, want);
        starts.push_back(int(at - c.offsets.begin()));
    }
    return firstInBlocks(int(starts.size()) - 1, 4, [&](int b, int) {
        return firstRowInOrder(text, needle, starts[size_t(b)], starts[size_t(b) + 1]);
    });
}

// The rows of [from, to) that a criteria of terms on one column selects, appended to rows: in one
// pass when one is given, otherwise a substring search per term, and only for the terms that
// decide the row. False when the pass could not run.
bool selectTermRows(const RowText &t, size_t from, size_t to, const jet::Criteria &where,
                    const std::vector<NeedleScan> &needles, const MultiLiteral *pass, std::vector<int> &rows)
{
    if (pass) {
        // The pass reads spans from the start of the text it is given.
        std::vector<size_t> rebased;
        if (t.origin != 0) {
            rebased.assign(t.offsets.begin() + std::ptrdiff_t(from), t.offsets.begin() + std::ptrdiff_t(to) + 1);
            for (size_t &o : rebased) {
                o -= t.origin;
            }
        }
        const std::vector<std::uint64_t> masks =
            t.origin != 0 ? pass->scan(t.data, rebased, 0, to - from) : pass->scan(t.data, t.offsets, from, to);
        if (masks.empty()) {
            return false;
        }
        // Whether a row is selected depends on its mask alone: with few terms each mask met is
        // weighed once, not once a row (a tenth of a warm query on a large book).
        constexpr size_t kRememberedTerms = 12;
        std::vector<signed char> selects(needles.size() <= kRememberedTerms ? size_t(1) << needles.size() : 0, -1);
        for (size_t r = from; r < to; ++r) {
            if (t.nulls[r]) {
                continue;
            }
            const std::uint64_t mask = masks[r - from];
            const auto weigh = [&where, mask] {
                return where.matchesTerms([mask](int term) { return (mask >> term) & 1; });
            };
            bool selected;
            if (mask < selects.size()) {
                signed char &known = selects[mask];
                if (known < 0) {
                    known = weigh() ? 1 : 0;
                }
                selected = known != 0;
            } else {
                selected = weigh();
            }
            if (selected) {
                rows.push_back(int(r));
            }
        }
        return true;
    }
    for (size_t r = from; r < to; ++r) {
        if (t.nulls[r]) {
            continue;
        }
        const char *text = t.data + (t.offsets[r] - t.origin);
        const size_t size = t.offsets[r + 1] - t.offsets[r] - 1;
        const auto holds = [&needles, text, size](int term) {
            return needles[size_t(term)].find(text, size) != nullptr;
        };
        if (where.matchesTerms(holds)) {
            rows.push_back(int(r));
        }
    }
    return true;
}

// A first term that every match needs, found by a rare byte at memory speed, decides most rows
// alone: row by row, the other terms only where it is. Otherwise every term in one pass.
bool onePassFor(const jet::Criteria &where, const std::vector<NeedleScan> &needles)
{
    return !(needles[0].hasRareByte() && !where.matchesTerms([](int term) { return term != 0; }));
}

} // namespace

std::vector<int> selectRows(const TableSnapshot &snapshot, const jet::Criteria &where)
{
    const int total = int(snapshot.rowids.size());
    std::vector<int> rows;
    if (const auto terms = where.containsTerms()) {
        const SnapshotColumn &c = snapshot.columns[size_t(terms->column)];
        const RowText text{c.folded(), 0, c.offsets, c.nulls};
        const std::vector<std::string> &literals = terms->foldedLiterals;
        // Each needle is weighed once for the whole selection, not once per row.
        const std::vector<NeedleScan> needles(literals.begin(), literals.end());
        if (onePassFor(where, needles) && total > 0) {
            const MultiLiteral pass(literals);
            if (selectTermRows(text, 0, size_t(total), where, needles, &pass, rows)) {
                return rows;
            }
        }
        selectTermRows(text, 0, size_t(total), where, needles, nullptr, rows);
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

std::optional<std::vector<int>> selectKept(const KeptTextFile &file, const jet::Criteria &where)
{
    const auto terms = where.containsTerms();
    if (!terms) {
        return std::nullopt;
    }
    const std::vector<NeedleScan> needles(terms->foldedLiterals.begin(), terms->foldedLiterals.end());
    std::optional<MultiLiteral> pass;
    if (onePassFor(where, needles)) {
        pass.emplace(terms->foldedLiterals);
        if (!pass->isValid()) {
            pass.reset();
        }
    }
    // Each piece's rows by a thread of the few that share the pieces in order, then in order.
    const size_t pieces = file.pieces();
    std::vector<std::vector<int>> found(pieces);
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&](int) {
        std::unique_ptr<char[]> room(new char[std::max<size_t>(file.largestPiece(), 1)]);
        for (size_t p; (p = next.fetch_add(1)) < pieces && !failed.load();) {
            const size_t from = file.pieceRow(p), to = file.pieceRow(p + 1);
            const RowText text{room.get(), file.offsets()[from], file.offsets(), file.nulls()};
            if (!file.readPiece(p, room.get()) ||
                (!selectTermRows(text, from, to, where, needles, pass ? &*pass : nullptr, found[p]) &&
                 !selectTermRows(text, from, to, where, needles, nullptr, found[p]))) {
                failed = true;
            }
        }
    };
    onThreads(int(std::min<size_t>(kKeptThreads, std::max<size_t>(pieces, 1))) - 1, work);
    if (failed) {
        return std::nullopt;
    }
    std::vector<int> rows;
    for (const std::vector<int> &piece : found) {
        rows.insert(rows.end(), piece.begin(), piece.end());
    }
    return rows;
}

std::optional<int> searchKept(const KeptTextFile &file, const NeedleScan &needle, int from)
{
    if (from >= int(file.rows())) {
        return -1;
    }
    // The piece that holds row from, and those after it.
    const std::vector<size_t> &starts = file.pieceRows();
    const size_t first = size_t(std::upper_bound(starts.begin(), starts.end(), size_t(from)) - starts.begin()) - 1;
    // Each thread has a piece's room of its own, used again for every piece it reads.
    std::vector<std::unique_ptr<char[]>> room(kKeptThreads);
    const int found = firstInBlocks(int(file.pieces() - first), kKeptThreads, [&](int b, int k) {
        const size_t p = first + size_t(b);
        if (!room[size_t(k)]) {
            room[size_t(k)].reset(new char[std::max<size_t>(file.largestPiece(), 1)]);
        }
        char *piece = room[size_t(k)].get();
        if (!file.readPiece(p, piece)) {
            return kFailed;
        }
        const RowText text{piece, file.offsets()[starts[p]], file.offsets(), file.nulls()};
        return firstRowInOrder(text, needle, std::max(int(starts[p]), from), int(starts[p + 1]));
    });
    return found == kFailed ? std::nullopt : std::optional<int>(found);
}

std::optional<int> searchArriving(const CachedText &text, const std::vector<size_t> &pieceRows,
                                  const NeedleScan &needle, int from, const std::function<bool(size_t)> &ready)
{
    const size_t rows = text.offsets.size() - 1;
    if (from >= int(rows)) {
        return -1;
    }
    const size_t first =
        size_t(std::upper_bound(pieceRows.begin(), pieceRows.end(), size_t(from)) - pieceRows.begin()) - 1;
    const RowText all{text.region->data(), 0, text.offsets, text.nulls};
    // As many threads as a find in memory: the pieces are checked about as fast as they are scanned.
    const int found = firstInBlocks(int(pieceRows.size() - 1 - first), 4, [&](int b, int) {
        const size_t p = first + size_t(b);
        if (!ready(p)) {
            return kFailed;
        }
        return firstRowInOrder(all, needle, std::max(int(pieceRows[p]), from), int(pieceRows[p + 1]));
    });
    return found == kFailed ? std::nullopt : std::optional<int>(found);
}

int searchRows(const TableSnapshot &snapshot, const SnapshotPlace &place, const jet::Criteria &criteria, int from,
               int to, bool forward)
{
    if (forward ? from >= to : from < to) {
        return -1;
    }
    if (const auto contains = criteria.singleContains()) {
        const SnapshotColumn &c = snapshot.columns[size_t(contains->column)];
        // The needle is weighed once for the whole search, not once per row.
        const NeedleScan needle(contains->foldedLiteral);
        const auto rowHas = [&](int row) {
            const char *begin = c.folded() + c.offsets[size_t(row)];
            const size_t size = c.offsets[size_t(row) + 1] - c.offsets[size_t(row)] - 1;
            return !c.nulls[size_t(row)] && needle.find(begin, size) != nullptr;
        };
        if (forward && place.allRows) {
            return firstRowHolding(c, needle, from, to);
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
