// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A book found in a format this program cannot write (the Access file readers have) is read
// through a copy of our own form, made once with the reader's consent and kept up to date.

#include <QString>

#include <functional>
#include <optional>

namespace orv {

class MessageService;

// The book to open for the file found: the file itself when it is of our own form, else its copy,
// made or brought up to date as the reader answers. converter is the program that converts in a
// child process (this program). Nothing when the reader declines or the copy cannot be made; the
// reader was told why. beforeAsking runs before the first question (the splash makes way).
// Removes what a start killed half-way (making the demo's copy, converting, bringing notes over)
// left in our own folders; a file another window is writing now is left.
void RemoveLeftoverParts();

std::optional<QString> BookToOpen(const QString &found, const QString &converter, MessageService &messages,
                                  const std::function<void()> &beforeAsking = {});

} // namespace orv
