// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A read transaction held for as long as a whole read of the book takes.

#include "Sqlite.h"

namespace orv {

// A read transaction that has read: no writer can commit before it ends, so what is read of the
// file's header inside it describes the rows read inside it.
class ReadTransaction {
public:
    explicit ReadTransaction(sql::Database &db) : m_db(db)
    {
        m_db.exec("BEGIN");
        try {
            sql::Statement probe(m_db, "SELECT 1 FROM sqlite_master LIMIT 1");
            probe.step();
        } catch (...) {
            end();
            throw;
        }
    }
    ~ReadTransaction() { end(); }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;
    void commit()
    {
        if (m_open) {
            m_open = false;
            m_db.exec("COMMIT");
        }
    }

private:
    void end() noexcept
    {
        if (m_open) {
            m_open = false;
            try {
                m_db.exec("ROLLBACK");
            } catch (const sql::Error &) {
                // Nothing was written; the transaction ends with the connection at worst.
            }
        }
    }
    sql::Database &m_db;
    bool m_open = true;
};

} // namespace orv
