#include "AccessFile.h"

#include "files/ReadFile.h"
#include "storage/Sqlite.h"
#include "files/Leftovers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <mdbtools.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <type_traits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::access {

namespace {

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

// Loaded once for the whole run; the library stays mapped until the end.
const Mdb &libmdb()
{
    static const Mdb loaded = loadMdb();
    return loaded;
}

constexpr int kJet3Page = 2048;
constexpr int kJet4Page = 4096;
// The part of the first page that Jet scrambles with a fixed key.
constexpr int kScrambledAt = 0x18;

uint32_t le32(const QByteArray &b, int at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

void rc4(const std::array<uint8_t, 4> &key, char *data, int n)
{
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i) {
        s[size_t(i)] = uint8_t(i);
    }
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[size_t(i)] + key[size_t(i % 4)]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
    }
    for (int k = 0, i = 0, j = 0; k < n; ++k) {
        i = (i + 1) & 0xff;
        j = (j + s[size_t(i)]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
        data[k] = char(uint8_t(data[k]) ^ s[(s[size_t(i)] + s[size_t(j)]) & 0xff]);
    }
}

// The first page with its scrambled part made plain.
QByteArray plainHeader(const QByteArray &file, Format format)
{
    QByteArray head = file.left(format == Format::Jet3 ? kJet3Page : kJet4Page);
    rc4({0xc7, 0xda, 0x39, 0x6b}, head.data() + kScrambledAt, format == Format::Jet3 ? 126 : 128);
    return head;
}

// Access keeps a database password in the header, in Jet 4 masked with the creation date's
// whole days. libmdb would read such a file all the same; the reader locked it, so we do not.
bool hasPassword(const QByteArray &head, Format format)
{
    if (format == Format::Jet3) {
        return std::any_of(head.begin() + 0x42, head.begin() + 0x42 + 20, [](char c) { return c != 0; });
    }
    double created = 0;
    std::memcpy(&created, head.constData() + 0x72, sizeof created);
    uint32_t mask = 0;
    if (std::isfinite(created) && created > -2147483648.0 && created < 2147483648.0) {
        mask = uint32_t(int32_t(created));
    }
    for (int i = 0; i < 40; ++i) {
        if ((uint8_t(head[0x42 + i]) ^ uint8_t(mask >> (8 * (i % 4)))) != 0) {
            return true;
        }
    }
    return false;
}

QString damaged(const QString &what) { return QCoreApplication::translate("AccessFile", "The file is damaged: %1").arg(what); }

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
    default:
        return u"TEXT"_qs;
    }
}

// Jet opens a table by name in primary-key order; rows equal in the key keep their stored order.
void sortByPrimaryKey(MdbTableDef *table, std::vector<std::vector<QVariant>> &rows)
{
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
        const int column = primary->key_col_num[k] - 1;
        if (column < 0 || column >= int(table->num_cols)) {
            return;
        }
        keys.emplace_back(column, primary->key_col_order[k] == MDB_DESC);
    }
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
    std::stable_sort(rows.begin(), rows.end(), [&](const auto &r, const auto &s) {
        for (const auto &[column, descending] : keys) {
            const int c = compare(r[size_t(column)], s[size_t(column)]);
            if (c != 0) {
                return descending ? c > 0 : c < 0;
            }
        }
        return false;
    });
}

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
        if (table->cur_row == 0 || libmdb().find_row(mdb, int(table->cur_row - 1), &start, &size) != 0) {
            return damaged(QCoreApplication::translate("AccessFile", "a row of its table %1 cannot be found.").arg(name));
        }
        start &= 0x1fff;
        if (libmdb().crack_row(table, start, size, fields.data()) < 0) {
            return damaged(QCoreApplication::translate("AccessFile", "a row of its table %1 cannot be read.").arg(name));
        }
        std::vector<QVariant> row;
        for (unsigned i = 0; i < table->num_cols; ++i) {
            const auto *col = static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, i));
            const MdbField &f = fields[i];
            const unsigned char *buf = mdb->pg_buf;
            const bool inPage = f.start >= 0 && f.siz >= 0 && size_t(f.start) + size_t(f.siz) <= size_t(mdb->fmt->pg_size);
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
                    stored = (header & 0x80000000u) ? f.siz - MDB_MEMO_OVERHEAD : qint64(header & 0x3fffffffu);
                    if (stored > fileSize) {
                        return damaged(QCoreApplication::translate("AccessFile", "a memo of its table %1 is longer than the file.").arg(name));
                    }
                }
                libmdb().set_bind_size(mdb, size_t(3 * stored + 16));
                char *text = libmdb().col_to_string(mdb, mdb->pg_buf, f.start, col->col_type, f.siz);
                const QString value = text ? QString::fromUtf8(text) : QString();
                g_free(text);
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

void putSource(sql::Database &db, const Source &source)
{
    db.exec("CREATE TABLE IF NOT EXISTS orvSource (path TEXT, size INTEGER, mtime_ns INTEGER, sha256 TEXT)");
    db.exec("DELETE FROM orvSource");
    sql::Statement put(db, "INSERT INTO orvSource VALUES (?, ?, ?, ?)");
    put.bind(1, source.path);
    put.bind(2, source.size);
    put.bind(3, source.mtimeNs);
    put.bind(4, QString::fromLatin1(source.sha256));
    put.step();
}

std::optional<QString> writeBook(const Table &table, const Source &source, const QString &path)
{
    try {
        sql::Database db(path, sql::Database::Mode::Create);
        QStringList defs;
        QStringList marks;
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            defs << sql::quoteIdentifier(table.columns[i]) + u' ' + table.declaredTypes[i];
            marks << u"?"_qs;
        }
        db.exec("BEGIN");
        sql::Statement(db, QString(u"CREATE TABLE tblMain (" + defs.join(u", ") + u')')).step();
        sql::Statement insert(db, QString(u"INSERT INTO tblMain VALUES (" + marks.join(u", ") + u')'));
        // The notes as the Jet file holds them: what later changes there are measured against.
        db.exec("CREATE TABLE orvJetNotes (row INTEGER PRIMARY KEY, note TEXT)");
        sql::Statement base(db, "INSERT INTO orvJetNotes VALUES (?, ?)");
        int noteColumn = 0;
        while (table.columns[noteColumn].compare(u"note"_qs, Qt::CaseInsensitive) != 0) {
            ++noteColumn; // readBook made sure there is one
        }
        qint64 rowid = 0;
        for (const auto &row : table.rows) {
            for (size_t i = 0; i < row.size(); ++i) {
                const QVariant &v = row[i];
                const int at = int(i) + 1;
                if (v.isNull()) {
                    insert.bindNull(at);
                } else if (v.typeId() == QMetaType::LongLong) {
                    insert.bind(at, v.toLongLong());
                } else if (v.typeId() == QMetaType::Double) {
                    insert.bindReal(at, v.toDouble());
                } else if (v.typeId() == QMetaType::QByteArray) {
                    insert.bindBytes(at, v.toByteArray());
                } else {
                    insert.bind(at, v.toString());
                }
            }
            insert.step();
            insert.reset();
            base.bind(1, ++rowid);
            const QVariant &note = row[size_t(noteColumn)];
            note.isNull() ? base.bindNull(2) : base.bind(2, note.toString());
            base.step();
            base.reset();
        }
        putSource(db, source);
        db.exec("COMMIT");
    } catch (const sql::Error &e) {
        return QCoreApplication::translate("AccessFile", "The copy could not be written: %1").arg(e.message());
    }
    return std::nullopt;
}

std::optional<Source> statNow(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    Source s;
    s.path = QFileInfo(path).absoluteFilePath();
    s.size = qint64(st.st_size);
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

} // namespace

Format formatOfHeader(const QByteArray &head)
{
    static const QByteArray magic("\x00\x01\x00\x00Standard Jet DB", 19);
    if (head.size() < 0x18 || !head.startsWith(magic)) {
        return Format::None;
    }
    // Later versions (Access 2007 on) name their engine differently; anything else past the
    // name is a Jet file of a version we may not read, which readBook says.
    return le32(head, 0x14) == 0 ? Format::Jet3 : Format::Jet4;
}

Format formatOf(const QString &path)
{
    // A pipe or a device is no book, and is not waited on.
    RegularFile f(path);
    QByteArray head(0x18, '\0');
    if (!f.isRegular()) {
        return Format::None;
    }
    const ssize_t n = ::pread(f.fd(), head.data(), size_t(head.size()), 0);
    head.resize(n > 0 ? qsizetype(n) : 0);
    return formatOfHeader(head);
}

std::variant<Table, QString> readTable(const QByteArray &file, const QString &name, Order order)
{
    const Format format = formatOfHeader(file);
    if (format == Format::None) {
        return QCoreApplication::translate("AccessFile", "It is not a Jet (Access) database.");
    }
    const uint32_t version = le32(file, 0x14);
    if (version > 1) {
        return QCoreApplication::translate("AccessFile", "It was made by a later version of Access than this program reads (Access 97 to 2003).");
    }
    const int page = format == Format::Jet3 ? kJet3Page : kJet4Page;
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
    if (jet.table->num_cols > MDB_MAX_COLS || jet.table->num_cols != jet.table->columns->len) {
        return damaged(QCoreApplication::translate("AccessFile", "its table %1 has more columns than a Jet table can.").arg(name));
    }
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
        for (const Needed needed : {Needed{u"ID", true}, Needed{u"page", true}, Needed{u"body", false},
                                    Needed{u"note", false}, Needed{u"roman", false}}) {
            const QString name = QString::fromUtf16(needed.name);
            const qsizetype at = table->columns.indexOf(QRegularExpression(
                u'^' + name + u'$', QRegularExpression::CaseInsensitiveOption));
            if (at < 0) {
                return QCoreApplication::translate("AccessFile", "Its table tblMain has no field %1.").arg(name);
            }
            const QString &type = table->declaredTypes[at];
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
    return read;
}

std::optional<Source> statOf(const QString &path) { return statNow(path); }

std::optional<QString> makeFolder(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error) {
        return QCoreApplication::translate("AccessFile", "The folder %1 cannot be made: %2.")
            .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(error.message()));
    }
    return std::nullopt;
}

std::optional<QString> convertHere(const QString &jetPath, const QString &out)
{
    const std::optional<Source> before = statNow(jetPath);
    QFile in(jetPath);
    if (!before || !in.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate("AccessFile", "Unable to open: %1").arg(QDir::toNativeSeparators(jetPath)) + u"\r\n\r\n" + in.errorString();
    }
    const QByteArray bytes = in.readAll();
    in.close();
    if (bytes.size() != before->size || statNow(jetPath) != before) {
        return QCoreApplication::translate("AccessFile", "The file changed while it was being read. Try again when nothing else is writing it.");
    }
    std::variant<Table, QString> read = readBook(bytes);
    if (const QString *reason = std::get_if<QString>(&read)) {
        return *reason;
    }
    Source source = *before;
    source.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return writeBook(std::get<Table>(read), source, out);
}

std::optional<QString> convertInChild(const QString &program, const QString &jetPath, const QString &out,
                                      int timeoutMs)
{
    const QFileInfo target(out);
    if (target.exists() || target.isSymLink()) {
        return QCoreApplication::translate("AccessFile", "There is already a file %1; it is left as it is.").arg(QDir::toNativeSeparators(out));
    }
    if (const std::optional<QString> problem = makeFolder(target.absolutePath())) {
        return problem;
    }
    // A name of our own, taken before the child starts, so nothing else is written over.
    QString part;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        part = target.absoluteFilePath() + u".part-" +
               QString::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        return QCoreApplication::translate("AccessFile", "The copy cannot be written in %1: %2")
            .arg(QDir::toNativeSeparators(target.absolutePath()), qt_error_string(errno));
    }
    // Held while the child writes: a later start tells a part still being written by its lock.
    HoldWhileWriting(fd);
    struct Held {
        int fd;
        ~Held() { ::close(fd); }
    } held{fd};
    const auto fail = [&](const QString &reason) -> std::optional<QString> {
        QFile::remove(part);
        QFile::remove(part + u"-journal");
        return reason;
    };
    QProcess child;
    child.setProgram(program);
    child.setArguments({u"--"_qs + QString::fromLatin1(kChildOption), jetPath, part});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start();
    if (!child.waitForStarted(30000)) {
        return fail(QCoreApplication::translate("AccessFile", "The converter could not be started: %1").arg(child.errorString()));
    }
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished(5000);
        return fail(damaged(QCoreApplication::translate("AccessFile", "reading it did not come to an end.")));
    }
    if (child.exitStatus() != QProcess::NormalExit) {
        return fail(damaged(QCoreApplication::translate("AccessFile", "reading it stopped the converter.")));
    }
    if (child.exitCode() != 0) {
        // The child's reason is its last line that starts with the program's name.
        const QStringList lines = QString::fromUtf8(child.readAllStandardError()).split(u'\n');
        const QString prefix = u"orvane: "_qs;
        for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
            if (it->startsWith(prefix)) {
                return fail(it->mid(prefix.size()).replace(u"\\n"_qs, u"\r\n"_qs).trimmed());
            }
        }
        return fail(damaged(QCoreApplication::translate("AccessFile", "the converter gave up on it.")));
    }
    // link() gives the name only when nothing holds it yet: never over another book.
    if (::link(QFile::encodeName(part).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        const int error = errno;
        return fail(QCoreApplication::translate("AccessFile", "The copy could not be named %1: %2").arg(QDir::toNativeSeparators(out), qt_error_string(error)));
    }
    QFile::remove(part);
    // The new name on disk, too.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

std::optional<Source> recordedSource(const QString &copyPath)
{
    try {
        sql::Database db(copyPath, sql::Database::Mode::ReadOnly);
        sql::Statement get(db, "SELECT path, size, mtime_ns, sha256 FROM orvSource");
        if (!get.step()) {
            return std::nullopt;
        }
        Source s;
        s.path = get.string(0);
        s.size = get.integer(1);
        s.mtimeNs = get.integer(2);
        s.sha256 = get.string(3).toLatin1();
        return s;
    } catch (const sql::Error &) {
        return std::nullopt;
    }
}

} // namespace orv::access
