// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the copy that is read in place of a Jet file: by the path it records, else by the Jet file's content.
#pragma once

#include "AccessCopy.h"

#include <QString>

namespace orv::access {

struct FoundCopy {
    QString path;                      // the copy; for None, the free name a new copy is to take
    CopyState state = CopyState::None;
    bool moved = false;                // found by content: the Jet file moved or was renamed
};

// The copy of this Jet file. A copy records its source's path, size and SHA-256: the copy that
// records this path is the Jet file's (Current, or SourceChanged when its bytes changed); else a
// copy whose recorded size and SHA-256 are this file's is, and it records the new path from now
// on. A file that both moved and changed matches neither and has no copy yet.
FoundCopy findCopy(const QString &jetPath);

} // namespace orv::access
