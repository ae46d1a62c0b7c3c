// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing a Jet table as a book of our own form, with the record of the file it came from.

#include "AccessFile.h"
#include "storage/Sqlite.h"

#include <optional>

namespace orv::access {

// Records source as the file the book in db was made from, in place of any earlier record.
void putSource(sql::Database &db, const Source &source);
// Writes the table as a new book at path, with the notes as the Jet file held them; the reason
// on failure.
std::optional<QString> writeBook(const Table &table, const Source &source, const QString &path);

} // namespace orv::access
