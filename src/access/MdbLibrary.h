// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// mdbtools' libmdb, opened when a book in the Access format is first read, and what it hands out
// freed on every way out. For the Access conversion's own files only.

// The C++ headers first: mdbtools.h wraps what it includes in extern "C".
#include <type_traits>
#include <utility>

#include <mdbtools.h>

namespace orv::access {

// libmdb is opened when a book in the Access format is first read (in the child that converts
// it): the program's every other start does not pay for mapping and relocating it.
struct Mdb {
    decltype(&::mdb_close) close = nullptr;
    decltype(&::mdb_col_to_string) col_to_string = nullptr;
    decltype(&::mdb_crack_row) crack_row = nullptr;
    decltype(&::mdb_fetch_row) fetch_row = nullptr;
    decltype(&::mdb_find_row) find_row = nullptr;
    decltype(&::mdb_free_tabledef) free_tabledef = nullptr;
    decltype(&::mdb_get_double) get_double = nullptr;
    decltype(&::mdb_get_int32) get_int32 = nullptr;
    decltype(&::mdb_get_single) get_single = nullptr;
    decltype(&::mdb_numeric_to_string) numeric_to_string = nullptr;
    decltype(&::mdb_open_buffer) open_buffer = nullptr;
    decltype(&::mdb_read_catalog) read_catalog = nullptr;
    decltype(&::mdb_read_columns) read_columns = nullptr;
    decltype(&::mdb_read_indices) read_indices = nullptr;
    decltype(&::mdb_read_table) read_table = nullptr;
    decltype(&::mdb_rewind_table) rewind_table = nullptr;
    decltype(&::mdb_set_bind_size) set_bind_size = nullptr;
    decltype(&::mdb_set_date_fmt) set_date_fmt = nullptr;

    bool loaded() const { return close != nullptr; }
};

// Loaded once for the whole run; the library stays mapped until the end. Not loaded() when it is
// not installed.
const Mdb &libmdb();

// Everything libmdb hands out, freed on every way out.
struct MdbFile {
    MdbHandle *mdb = nullptr;
    MdbTableDef *table = nullptr;
    ~MdbFile()
    {
        if (table) {
            libmdb().free_tabledef(table);
        }
        if (mdb) {
            libmdb().close(mdb);
        }
    }
};

} // namespace orv::access
