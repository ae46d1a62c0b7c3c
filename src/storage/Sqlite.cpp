// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sqlite.h"

#include "files/ReadFile.h"

#include <QFile>

#include <sqlite3.h>
#include <utility>

namespace orv::sql {

namespace {

// Brief enough for a reader to wait, long enough for another program's ordinary writes.
int busyTimeoutMs = 2000;

} // namespace

Error::Error(int code, const QString &message)
    : std::runtime_error(message.toStdString()), m_code(code), m_message(message)
{
}

// The low byte of an extended result code is its primary code, so every variant of busy or locked
// counts: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY.
bool Error::isBusy() const
{
    return (m_code & 0xFF) == SQLITE_BUSY || (m_code & 0xFF) == SQLITE_LOCKED;
}

// Compares the whole code, unlike isBusy: the low byte alone would be plain SQLITE_READONLY. It
// relies on the extended codes the Database constructor turns on.
bool Error::isMoved() const
{
    return m_code == SQLITE_READONLY_DBMOVED;
}

void Database::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = milliseconds;
}

Database::Database(const QString &path, Mode mode)
{
    // Without its mutex a connection, and the statements made on it, must not be used by two
    // threads at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::ReadWrite:
        // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    // The engine opens the file as it stands, and a pipe there would hold it for good: only a
    // regular file is handed to it, and what it opened must be the file that was looked at.
    const RegularFile checked(path);
    // An empty path and :memory: name no file on disk, so there is nothing to compare for them.
    const bool named = !path.isEmpty() && path != u":memory:";
    if (named && checked.opened() && !checked.isRegular()) {
        throw Error(SQLITE_CANTOPEN, u"It is not a regular file."_qs);
    }
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. A failed open
        // still leaves a handle to close, except when there was no memory for one.
        const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw Error(rc, text);
    }
    // Looks the path up again after the open: a file renamed over it in between shows as another
    // device or inode.
    struct stat now {};
    if (named && checked.isRegular() &&
        (::stat(QFile::encodeName(path).constData(), &now) != 0 || now.st_dev != checked.status().st_dev ||
         now.st_ino != checked.status().st_ino)) {
        sqlite3_close(db);
        throw Error(SQLITE_CANTOPEN, u"The file was replaced while it was being opened."_qs);
    }
    // Ownership starts here. A constructor that throws runs no destructor, which is why the
    // failures above close db themselves.
    m_db = db;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
}

Database::~Database()
{
    // Closing null does nothing, so a moved-from Database can go. Statements must be destroyed
    // first, as sqlite3_close refuses while one is left.
    sqlite3_close(m_db);
}

Database::Database(Database &&other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        sqlite3_close(m_db);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

// Can be true after Mode::ReadWrite too, since SQLite falls back to reading when the file is
// write-protected. False when nothing is open.
bool Database::isReadOnly() const
{
    return m_db && sqlite3_db_readonly(m_db, "main") == 1;
}

void Database::exec(const char *sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // SQLite allocates the message, so it is copied and then freed before the throw.
        const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        throw Error(rc, text);
    }
}

QString Database::errorText() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}

Statement::Statement(const Database &db, const char *sql) : m_db(db.handle())
{
    const int rc = sqlite3_prepare_v2(m_db, sql, -1, &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        throw Error(rc, db.errorText());
    }
}

// The temporary UTF-8 bytes last until the delegated constructor returns, which is enough because
// SQLite keeps its own copy of the SQL.
Statement::Statement(const Database &db, const QString &sql) : Statement(db, sql.toUtf8().constData()) {}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_db(std::exchange(other.m_db, nullptr))
{
}

Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

void Statement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

// Parameters count from 1, result columns from 0. A null QString is bound as empty text; bindNull
// is what stores Null.
void Statement::bind(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone on return. The size is in
    // bytes, not characters.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bindReal(int index, double value)
{
    sqlite3_bind_double(m_stmt, index, value);
}

void Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

void Statement::bindBytes(int index, const QByteArray &value)
{
    sqlite3_bind_blob(m_stmt, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
}

// After the last row, call reset before binding new values: SQLite refuses to bind to a statement
// that has been stepped and not reset.
bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Taken before the reset, as a later call on the connection may replace the message.
    const QString text = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    throw Error(rc, text);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    // A reset alone keeps the old values; once cleared, a parameter not bound again reads as Null.
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

bool Statement::holdsText(int column) const
{
    const int type = sqlite3_column_type(m_stmt, column);
    return type == SQLITE_TEXT || type == SQLITE_BLOB;
}

// Null reads as 0, and text by its leading number, so "12abc" gives 12; isNull and holdsText tell
// these apart.
qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

std::string_view Statement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // Asked after the text, so that it counts the converted UTF-8 bytes: the integer 42 gives "42"
    // and 2. Null gives an empty view, as empty text does.
    const int size = sqlite3_column_bytes(m_stmt, column);
    return data ? std::string_view(data, size_t(size)) : std::string_view();
}

// Copies the text, so unlike the view the result outlives the next step.
QString Statement::string(int column) const
{
    const std::string_view utf8 = text(column);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// For example, a"b becomes "a""b", which SQL reads back as the one name a"b.
QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace orv::sql
