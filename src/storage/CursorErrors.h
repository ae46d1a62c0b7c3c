// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's and the criteria parser's errors as the cursor reports them.

#include "CursorTypes.h"
#include "criteria/JetSql.h"
#include "Sqlite.h"

namespace orv {

// The engine's error about the file at path.
CursorError bookError(const sql::Error &e, const QString &path);

// Runs work, with the engine's and the criteria parser's errors as CursorError.
template <typename Work> auto translated(const QString &path, Work &&work) -> decltype(work())
{
    try {
        return work();
    } catch (const jet::JetError &e) {
        throw CursorError(CursorError::Kind::Refused, e.message());
    } catch (const sql::Error &e) {
        throw bookError(e, path);
    }
}

} // namespace orv
