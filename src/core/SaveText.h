// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Saving a text for the reader: the save dialog with the program's text-file filter, the
// question before an existing file is replaced, and a write that is whole or reported.

#include <QString>

#include <optional>

namespace orv {

struct AppContext;

// Asks for a file name with the save dialog titled title, offering the name chosen last in this
// run in the folder it was chosen in (at first the reader's documents folder). An existing file is replaced only after
// the reader says Yes. Nothing when the reader cancelled or said No.
std::optional<QString> AskSaveTextPath(AppContext &ctx, const QString &title);

// Writes text (CR LF line ends already in it) to path, whole or not at all; tells the reader
// when it could not be written. Returns whether it was written.
bool SaveTextFile(AppContext &ctx, const QString &path, const QString &text);

} // namespace orv
