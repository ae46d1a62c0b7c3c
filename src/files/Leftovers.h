// SPDX-License-Identifier: GPL-3.0-or-later
// Removes the temporary files a writer killed half-way left behind in one of our own folders.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <chrono>

namespace orv {

// Removes the regular files in folder whose names match ours and that no writer is writing: a
// writer holds an flock on its temporary file (a SQLite journal, "NAME-journal", goes with NAME's
// lock) for as long as it writes, and a file written to within quiet is left too, for a writer
// that has just made it and not yet locked it.
void RemoveLeftovers(const QString &folder, const QRegularExpression &ours,
                     std::chrono::seconds quiet = std::chrono::seconds(60));

// Holds an flock on fd while a temporary file is written, so RemoveLeftovers leaves it.
void HoldWhileWriting(int fd);

} // namespace orv
