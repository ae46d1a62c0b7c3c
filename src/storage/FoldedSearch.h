// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finds and selections over a snapshot's folded text: a substring scan for the terms that decide
// a row, the criteria evaluator for the rest.

#include "cache/SnapshotCache.h"
#include "TableSnapshot.h"
#include "criteria/JetSql.h"
#include "textsearch/NeedleScan.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The rows of the snapshot that the criteria selects, in order.
std::vector<int> selectRows(const TableSnapshot &snapshot, const jet::Criteria &where);

// The first position p of place, from from towards to, whose row the criteria matches, or -1.
// Forward it scans [from, to); backward from from down to to, both included.
int searchRows(const TableSnapshot &snapshot, const SnapshotPlace &place, const jet::Criteria &criteria, int from,
               int to, bool forward);

// The first row from from on whose text, in a kept entry read piece by piece and not kept,
// holds the needle, or -1; nothing when a piece fails its check (the book is then read instead).
std::optional<int> searchKept(const KeptTextFile &file, const NeedleScan &needle, int from);
// The first row from from on whose text holds the needle, in a text whose pieces (of whole rows,
// starting at pieceRows) are still being checked: each is searched once ready(p) says it checked;
// nothing when one failed.
std::optional<int> searchArriving(const CachedText &text, const std::vector<std::size_t> &pieceRows,
                                  const NeedleScan &needle, int from, const std::function<bool(std::size_t)> &ready);
// The rows whose kept text a criteria of terms on that one column selects, in order, read the
// same way; nothing when a piece fails its check or the criteria is not of that kind.
std::optional<std::vector<int>> selectKept(const KeptTextFile &file, const jet::Criteria &where);

} // namespace orv
