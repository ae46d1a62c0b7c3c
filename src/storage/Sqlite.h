// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Thin RAII wrappers over the SQLite C API. Values are always bound, never pasted into SQL.

#include <QString>

#include <stdexcept>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace orv::sql {

class Error : public std::runtime_error {
public:
    Error(int code, const QString &message);
    int code() const { return m_code; }
    QString message() const { return m_message; }
    // Another connection holds the file locked, also after the brief wait.
    bool isBusy() const;
    // The file was deleted, moved or replaced since it was opened, so it cannot be written.
    bool isMoved() const;

private:
    int m_code;
    QString m_message;
};

class Database {
public:
    enum class Mode { ReadWrite, ReadOnly, Create };

    Database() = default;
    Database(const QString &path, Mode mode); // throws Error
    // How long a statement waits for a lock another connection holds, for databases opened
    // from now on.
    static void setBusyTimeout(int milliseconds);
    ~Database();
    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const;
    sqlite3 *handle() const { return m_db; }
    void exec(const char *sql); // for fixed statements only; throws Error
    QString errorText() const;

private:
    sqlite3 *m_db = nullptr;
};

class Statement {
public:
    Statement() = default;
    Statement(const Database &db, const char *sql); // throws Error
    Statement(const Database &db, const QString &sql);
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    void bind(int index, qint64 value);
    void bind(int index, const QString &value);
    void bindReal(int index, double value);
    void bindNull(int index);
    // UTF-8 bytes stored as a BLOB, which no column's declared type converts.
    void bindBytes(int index, const QByteArray &value);
    // Returns true while there is a row; throws Error on failure.
    bool step();
    void reset();

    int columnCount() const;
    bool isNull(int column) const;
    // The value is text (or bytes), not a number or Null. Ask before reading it in another form.
    bool holdsText(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    std::string_view text(int column) const; // UTF-8, valid until the next step
    QString string(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
    sqlite3 *m_db = nullptr;
};

// Quotes an identifier for SQL text ("name" with inner quotes doubled). Used only for table and
// column names the database itself reported.
QString quoteIdentifier(const QString &name);

} // namespace orv::sql
