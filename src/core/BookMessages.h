// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the reader is told of the book file itself: that it cannot be read as a book, that the
// one kept from an earlier start cannot be opened, that it is damaged, that notes cannot be saved
// in it.

#include <QString>

namespace orv {

// The file is no book this program can read, and why.
QString NotABookMessage(const QString &path, const QString &reason);
// What the reader is told when the book chosen at an earlier start cannot be opened: why, before
// the choice of another.
QString KeptBookMessage(const QString &problem);
// What the reader is told when the damage check, run after the first page, finds the book damaged.
QString DamagedBookMessage(const QString &path, const QString &detail);
// What the reader is told at start when notes cannot be saved in the book.
QString ReadOnlyBookMessage(const QString &path, const QString &reason);

} // namespace orv
