// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a Jet table through libmdb: its columns and the types the copy gives them, its rows
// with Null told from empty, in primary-key order as Jet opens a table, and the book's own table
// checked for the fields it needs.

#include "AccessFile.h"

#include "JetHeader.h"
#include "MdbLibrary.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdint>

namespace orv::access {

namespace {


// Turns the bytes of a Jet file into a Table, or into a translated text that says why it cannot be
// read. readBook asks readTable for tblMain and then checks its fields. readTable refuses
// unsuitable files before it touches libmdb, finds the table, fills the column names and declared
// types side by side, and has readRows append the rows. The helpers share libmdb's table
// definition: its columns and indices must be loaded and the table rewound before readRows runs,
// since the fetching starts from its cursor and sortByPrimaryKey uses its indices last.
QString declaredType(int jetType)
{
    switch (jetType) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return u"INTEGER"_qs;
    case MDB_FLOAT:
    case MDB_DOUBLE:
        return u"REAL"_qs;
    case MDB_BINARY:
    case MDB_OLE:
        return u"BLOB"_qs;
    // Besides text and memo, dates and numeric columns land here; readRows stores their values as
    // strings too, so type and value agree.
    default:
        return u"TEXT"_qs;
    }
}

// Jet opens a table by name in primary-key order; rows equal in the key keep their stored order.
void sortByPrimaryKey(MdbTableDef *table, std::vector<std::vector<QVariant>> &rows)
{
    // A table whose indices were not loaded keeps its stored order, as does one without a primary
    // key.
    if (!table->indices) {
        return;
    }
    const MdbIndex *primary = nullptr;
    for (guint i = 0; i < table->indices->len; ++i) {
        const auto *index = static_cast<const MdbIndex *>(g_ptr_array_index(table->indices, i));
        if (index->index_type == 1 && index->num_keys > 0) {
            primary = index;
            break;
        }
    }
    if (!primary) {
        return;
    }
    std::vector<std::pair<int, bool>> keys; // column, descending
    for (unsigned k = 0; k < primary->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
        // The index counts columns from 1 and a row's values count from 0: key column 1 is row[0].
        const int column = primary->key_col_num[k] - 1;
        // One column out of range drops the whole sort, because the comparison below indexes the
        // rows with it unchecked.
        if (column < 0 || column >= int(table->num_cols)) {
            return;
        }
        keys.emplace_back(column, primary->key_col_order[k] == MDB_DESC);
    }
    // Gives -1, 0 or 1. Null comes before any value and equals another Null; text is compared
    // without regard to case, so "a" and "A" tie and the next key column decides. Jet's whole
    // numbers have at most 32 bits, which a double holds exactly.
    const auto compare = [](const QVariant &a, const QVariant &b) {
        if (a.isNull() || b.isNull()) {
            return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
        }
        if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
            return a.toString().compare(b.toString(), Qt::CaseInsensitive);
        }
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    };
    // The sort must be a stable one, or rows with equal keys would lose their stored order.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto &r, const auto &s) {
        for (const auto &[column, descending] : keys) {
            const int c = compare(r[size_t(column)], s[size_t(column)]);
            if (c != 0) {
                // Descending turns the test round: for 5 against 3 compare gives 1, so 5 goes
                // first. Null then goes last.
                return descending ? c > 0 : c < 0;
            }
        }
        return false;
    });
}

// Appends the table's rows to out and returns nothing on success, else the text of the problem;
// out may then hold part of the rows. It needs a rewound table with its columns loaded and at most
// MDB_MAX_COLS of them, which readTable sees to.
std::optional<QString> readRows(MdbHandle *mdb, MdbTableDef *table, qint64 fileSize, const QString &name, bool keyOrder,
                                Table &out)
{
    std::array<MdbField, MDB_MAX_COLS> fields{};
    // A damaged page chain could go round for ever; a table never has more rows than bytes.
    qint64 guard = fileSize;
    while (libmdb().fetch_row(table)) {
        if (--guard < 0) {
            return damaged(QCoreApplication::translate("AccessFile", "its table %1 goes round in a circle.").arg(name));
        }
        // mdb_fetch_row leaves the row's page loaded; read the row again for what binding loses:
        // whether a text is Null or empty.
        int start = 0;
        size_t size = 0;
        // The cursor already stands one past the row just fetched, hence the minus 1; at 0 there
        // is no such row, and the subtraction would give row -1.
        if (table->cur_row == 0 || libmdb().find_row(mdb, int(table->cur_row - 1), &start, &size) != 0) {
            return damaged(QCoreApplication::translate("AccessFile", "a row of its table %1 cannot be found.").arg(name));
        }
        // Only the low 13 bits are the offset in the page; the bits above are flags. 0x4f00
        // becomes 0x0f00, byte 3840 of the page.
        start &= 0x1fff;
        if (libmdb().crack_row(table, start, size, fields.data()) < 0) {
            return damaged(QCoreApplication::translate("AccessFile", "a row of its table %1 cannot be read.").arg(name));
        }
        std::vector<QVariant> row;
        // Each pass appends exactly one value, Null included, so a value's place in the row is its
        // column's place in the table. sortByPrimaryKey depends on that.
        for (unsigned i = 0; i < table->num_cols; ++i) {
            const auto *col = static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, i));
            const MdbField &f = fields[i];
            const unsigned char *buf = mdb->pg_buf;
            // The cases below read the page buffer directly and check only the size, so the field
            // must lie wholly inside the page. In a page of 4096 bytes, start 4090 with size 10
            // would end at 4100: such a value is taken as Null.
            const bool inPage = f.start >= 0 && f.siz >= 0 && size_t(f.start) + size_t(f.siz) <= size_t(mdb->fmt->pg_size);
            // This goes before the Null test: the null bit is the value here, and testing it first
            // would turn each No into Null.
            if (col->col_type == MDB_BOOL) {
                // A yes/no keeps its value in the null mask; true is -1, as Jet and the book hold it.
                row.emplace_back(qint64(f.is_null ? 0 : -1));
                continue;
            }
            if (f.is_null || !inPage) {
                row.emplace_back();
                continue;
            }
            switch (col->col_type) {
            case MDB_BYTE:
                row.emplace_back(f.siz >= 1 ? qint64(buf[f.start]) : QVariant());
                break;
            case MDB_INT:
                // The low byte comes first, and the step through int16_t restores the sign: bytes
                // fe ff make 0xfffe, which is -2. A field shorter than its type gives Null, here
                // and in the other number cases.
                row.emplace_back(f.siz >= 2 ? qint64(int16_t(uint16_t(buf[f.start] | buf[f.start + 1] << 8))) : QVariant());
                break;
            case MDB_LONGINT:
                row.emplace_back(f.siz >= 4 ? qint64(int32_t(libmdb().get_int32(mdb->pg_buf, f.start))) : QVariant());
                break;
            case MDB_FLOAT:
                row.emplace_back(f.siz >= 4 ? double(libmdb().get_single(mdb->pg_buf, f.start)) : QVariant());
                break;
            case MDB_DOUBLE:
                row.emplace_back(f.siz >= 8 ? libmdb().get_double(mdb->pg_buf, f.start) : QVariant());
                break;
            case MDB_BINARY:
                row.emplace_back(QByteArray(reinterpret_cast<const char *>(buf + f.start), f.siz));
                break;
            case MDB_OLE:
                // Pictures and other objects are nothing the book holds.
                row.emplace_back();
                break;
            case MDB_NUMERIC: {
                char *text = libmdb().numeric_to_string(mdb, f.start, col->col_scale, col->col_prec);
                row.emplace_back(QString::fromUtf8(text));
                g_free(text);
                break;
            }
            default: {
                // libmdb writes a text into a buffer of the bind size and cuts it there: make the
                // buffer larger than the text can become in UTF-8.
                qint64 stored = f.siz;
                if (col->col_type == MDB_MEMO && f.siz >= MDB_MEMO_OVERHEAD) {
                    const uint32_t header = uint32_t(libmdb().get_int32(mdb->pg_buf, f.start));
                    // With the top bit set the text follows the memo's header in the row, so its
                    // length is the field less that header. Otherwise the text lies elsewhere and
                    // the low 30 bits give its length: 0x40000064 means 100 bytes.
                    stored = (header & 0x80000000u) ? f.siz - MDB_MEMO_OVERHEAD : qint64(header & 0x3fffffffu);
                    // The length comes from the file and sizes the buffer below, so a damaged one
                    // must be stopped before it asks for a huge allocation.
                    if (stored > fileSize) {
                        return damaged(QCoreApplication::translate("AccessFile", "a memo of its table %1 is longer than the file.").arg(name));
                    }
                }
                // One stored byte becomes at most three in UTF-8, and 16 are spare: 100 stored
                // bytes get 316. The size belongs to the handle, not to the column, so it is set
                // anew for each text.
                libmdb().set_bind_size(mdb, size_t(3 * stored + 16));
                char *text = libmdb().col_to_string(mdb, mdb->pg_buf, f.start, col->col_type, f.siz);
                const QString value = text ? QString::fromUtf8(text) : QString();
                g_free(text);
                // The header promised bytes and none came: reported as damage, since an empty
                // string would hide the lost text.
                if (col->col_type == MDB_MEMO && stored > 0 && value.isEmpty()) {
                    return damaged(QCoreApplication::translate("AccessFile", "the long text of a row of its table %1 cannot be found.").arg(name));
                }
                // An empty text is not Null.
                row.emplace_back(value.isNull() ? QString(u""_qs) : value);
                break;
            }
            }
        }
        out.rows.push_back(std::move(row));
    }
    // Only too few rows count as damage; more than the definition states are accepted.
    if (out.rows.size() < table->num_rows) {
        // The count read comes second: the plural follows the rows the table should hold.
        return QCoreApplication::translate("AccessFile", "The file is damaged or cut short: its table %1 should hold %n rows, but only %2 can be read.",
                                           nullptr, int(table->num_rows))
            .arg(name, QString::number(out.rows.size()));
    }
    if (keyOrder) {
        sortByPrimaryKey(table, out.rows);
    }
    return std::nullopt;
}

} // namespace

// Gives the table, or the reason for the reader why there is none. The checks that need only the
// bytes come first, so a file refused by them never causes libmdb to be loaded.
std::variant<Table, QString> readTable(const QByteArray &file, const QString &name, Order order)
{
    const Format format = formatOfHeader(file);
    if (format == Format::None) {
        return QCoreApplication::translate("AccessFile", "It is not a Jet (Access) database.");
    }
    // formatOfHeader has made sure of the 0x18 bytes this read needs, at 0x14 to 0x17.
    const uint32_t version = le32(file, 0x14);
    if (version > 1) {
        return QCoreApplication::translate("AccessFile", "It was made by a later version of Access than this program reads (Access 97 to 2003).");
    }
    const int page = format == Format::Jet3 ? kJet3Page : kJet4Page;
    // This must precede the password check, which reads well into the first page and needs it
    // whole. A Jet 4 file of 14000 bytes holds three full pages of 4096 and 1712 bytes more, so
    // the text names page 4.
    if (file.size() < 3 * page || file.size() % page != 0) {
        return QCoreApplication::translate("AccessFile", "The file is cut short: it ends in the middle of page %1.").arg(file.size() / page + 1);
    }
    if (hasPassword(plainHeader(file, format), format)) {
        return QCoreApplication::translate("AccessFile", "It is protected by a password. Remove the password in Access (or save a copy without "
                                           "one) and try again.");
    }
    if (!libmdb().loaded()) {
        return QCoreApplication::translate("AccessFile", "The library that reads Access books (libmdb, of the Debian package libmdb3) is not "
                                           "installed.");
    }
    // Owns the handle and the table from here on, so each return below frees them.
    MdbFile jet;
    jet.mdb = libmdb().open_buffer(const_cast<char *>(file.constData()), size_t(file.size()), MDB_NOFLAGS);
    if (!jet.mdb) {
        return damaged(QCoreApplication::translate("AccessFile", "its first page cannot be read."));
    }
    // Dates in one form whatever the locale.
    libmdb().set_date_fmt(jet.mdb, "%Y-%m-%d %H:%M:%S");
    if (!libmdb().read_catalog(jet.mdb, MDB_TABLE)) {
        return damaged(QCoreApplication::translate("AccessFile", "its list of tables cannot be read."));
    }
    const QByteArray wanted = name.toUtf8();
    MdbCatalogEntry *entry = nullptr;
    for (guint i = 0; i < jet.mdb->num_catalog && i < jet.mdb->catalog->len; ++i) {
        auto *e = static_cast<MdbCatalogEntry *>(g_ptr_array_index(jet.mdb->catalog, i));
        // Table names match whatever the case of their ASCII letters, and the first match is
        // taken.
        if (e->object_type == MDB_TABLE && g_ascii_strcasecmp(e->object_name, wanted.constData()) == 0) {
            entry = e;
            break;
        }
    }
    if (!entry) {
        return QCoreApplication::translate("AccessFile", "It has no table %1.").arg(name);
    }
    jet.table = libmdb().read_table(entry);
    if (!jet.table || !libmdb().read_columns(jet.table)) {
        return damaged(QCoreApplication::translate("AccessFile", "the definition of its table %1 cannot be read.").arg(name));
    }
    // Both halves guard readRows: its field array has MDB_MAX_COLS places, and it fetches column
    // definitions by index up to num_cols.
    if (jet.table->num_cols > MDB_MAX_COLS || jet.table->num_cols != jet.table->columns->len) {
        return damaged(QCoreApplication::translate("AccessFile", "its table %1 has more columns than a Jet table can.").arg(name));
    }
    // Must come before readRows, which may sort by these.
    libmdb().read_indices(jet.table);
    Table table;
    for (unsigned i = 0; i < jet.table->num_cols; ++i) {
        const auto *col = static_cast<const MdbColumn *>(g_ptr_array_index(jet.table->columns, i));
        table.columns << QString::fromUtf8(col->name);
        table.declaredTypes << declaredType(col->col_type);
    }
    if (table.columns.size() != QSet<QString>(table.columns.begin(), table.columns.end()).size()) {
        return damaged(QCoreApplication::translate("AccessFile", "its table %1 names a column twice.").arg(name));
    }
    libmdb().rewind_table(jet.table);
    if (const std::optional<QString> problem =
            readRows(jet.mdb, jet.table, file.size(), name, order == Order::Jet, table)) {
        return *problem;
    }
    return table;
}

namespace {

QString kindOf(const QString &declaredType)
{
    if (declaredType == u"INTEGER") {
        return QCoreApplication::translate("AccessFile", "whole numbers");
    }
    if (declaredType == u"REAL") {
        return QCoreApplication::translate("AccessFile", "numbers");
    }
    return declaredType == u"TEXT" ? QCoreApplication::translate("AccessFile", "text") : QCoreApplication::translate("AccessFile", "binary data");
}

} // namespace

std::variant<Table, QString> readBook(const QByteArray &file)
{
    std::variant<Table, QString> read = readTable(file, u"tblMain"_qs, Order::Jet);
    if (const Table *table = std::get_if<Table>(&read)) {
        // A number where the book has text (or text where it has numbers) would open as a book of
        // "1", "2", ...: say which field is of the wrong kind.
        struct Needed {
            const char16_t *name;
            bool number;
        };
        // Checked in this order, and the first field that is missing or of the wrong kind is the
        // one reported.
        for (const Needed needed : {Needed{u"ID", true}, Needed{u"page", true}, Needed{u"body", false},
                                    Needed{u"note", false}, Needed{u"roman", false}}) {
            const QString name = QString::fromUtf16(needed.name);
            // The anchors demand the whole name, in any case: "Page" serves for page, "pages" does
            // not.
            const qsizetype at = table->columns.indexOf(QRegularExpression(
                u'^' + name + u'$', QRegularExpression::CaseInsensitiveOption));
            if (at < 0) {
                return QCoreApplication::translate("AccessFile", "Its table tblMain has no field %1.").arg(name);
            }
            const QString &type = table->declaredTypes[at];
            // A number field may be whole or floating, so an ID stored as a double passes, while a
            // page stored as text is refused.
            const bool fits = needed.number ? (type == u"INTEGER" || type == u"REAL") : type == u"TEXT";
            if (!fits) {
                return QCoreApplication::translate("AccessFile", "The field %1 of its table tblMain holds %2, where the book has %3.")
                    .arg(table->columns[at], kindOf(type), kindOf(needed.number ? u"INTEGER"_qs : u"TEXT"_qs));
            }
        }
        if (table->rows.empty()) {
            return QCoreApplication::translate("AccessFile", "Its table tblMain holds no sections.");
        }
    }
    // A problem from readTable also arrives here and is passed on unchanged.
    return read;
}

} // namespace orv::access
