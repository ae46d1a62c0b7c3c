#pragma once

// A snapshot's kept entries in a cache folder: taken up instead of reading the book, made after
// reading it, and given the new state of the book after this program's own write.

#include "SnapshotCache.h"
#include "TableSnapshot.h"

#include <optional>
#include <vector>

namespace orv {

class KeptSnapshot {
public:
    explicit KeptSnapshot(SnapshotCache cache) : m_cache(std::move(cache)) {}

    // Fills s from the kept entries of its stamp when they hold every row and the texts asked
    // for; returns whether a numeric column is read as text, or nothing when they do not serve.
    std::optional<bool> takeUp(TableSnapshot &s, const std::vector<int> &texts) const;
    // Keeps what was just read of the whole table (the columns in read) for the next run. A
    // folder that cannot take it only costs the next run the time to read the book again.
    void keep(const TableSnapshot &s, const std::vector<size_t> &read) const;
    void keepText(const TableSnapshot &s, const SnapshotColumn &c) const;
    // After this program's own write to written, which nobody else's write came before: the
    // kept entries of everything else serve the new state of the book, so that the next run
    // need not read the book again because a note was saved.
    void restampAfterOwnWrite(sql::Database &db, const QString &path, TableSnapshot &snapshot,
                              const SnapshotColumn &written) const noexcept;

private:
    SnapshotCache m_cache;
};

} // namespace orv
