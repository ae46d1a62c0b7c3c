// SPDX-License-Identifier: GPL-3.0-or-later
// Opening libmdb by its soname and resolving the calls the conversion makes.

#include "MdbLibrary.h"

#include <QLibrary>

#include <type_traits>

namespace orv::access {

namespace {

Mdb loadMdb()
{
    QLibrary library(QStringLiteral(ORVANE_LIBMDB_SONAME));
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    bool complete = true;
    // Sets function to the library's, or to null; one missing makes the whole incomplete.
    const auto resolve = [&](const char *name, auto &function) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        complete = complete && function;
    };
    Mdb api;
    resolve("mdb_close", api.close);
    resolve("mdb_col_to_string", api.col_to_string);
    resolve("mdb_crack_row", api.crack_row);
    resolve("mdb_fetch_row", api.fetch_row);
    resolve("mdb_find_row", api.find_row);
    resolve("mdb_free_tabledef", api.free_tabledef);
    resolve("mdb_get_double", api.get_double);
    resolve("mdb_get_int32", api.get_int32);
    resolve("mdb_get_single", api.get_single);
    resolve("mdb_numeric_to_string", api.numeric_to_string);
    resolve("mdb_open_buffer", api.open_buffer);
    resolve("mdb_read_catalog", api.read_catalog);
    resolve("mdb_read_columns", api.read_columns);
    resolve("mdb_read_indices", api.read_indices);
    resolve("mdb_read_table", api.read_table);
    resolve("mdb_rewind_table", api.rewind_table);
    resolve("mdb_set_bind_size", api.set_bind_size);
    resolve("mdb_set_date_fmt", api.set_date_fmt);
    return complete ? api : Mdb{};
}

} // namespace

const Mdb &libmdb()
{
    static const Mdb loaded = loadMdb();
    return loaded;
}

} // namespace orv::access
