// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small writer of Jet 3 and Jet 4 database files, for tests only: one user table, whole
// numbers, texts and memos, an optional primary key. Memos go inline, on one long-value page or
// over a chain of them, by their length. The output is checked by mdbtools' own mdb-export in
// the tests before anything else reads it.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace jetwriter {

enum class Version { Jet3, Jet4 };
// Ole columns are always written Null.
enum class Type { Long, Integer, Text, Memo, Ole };

struct Column {
    QString name;
    Type type = Type::Text;
    int chars = 50; // texts only
};

struct Table {
    QString name = QStringLiteral("tblMain");
    std::vector<Column> columns;
    // One QVariant per column: a null QVariant is Null; numbers for Long and Integer, QString
    // for Text and Memo.
    std::vector<std::vector<QVariant>> rows;
    // Column indexes of the primary key, empty for none.
    std::vector<int> primaryKey;
};

struct Options {
    Version version = Version::Jet4;
    // Set in the header the way Access keeps a database password.
    QString password;
};

// The whole file; throws std::runtime_error on a table the writer cannot lay out.
QByteArray write(const Table &table, const Options &options);
// Writes it to path; false on failure.
bool writeFile(const QString &path, const Table &table, const Options &options);

// The columns of the book table, ID, page, body, note, roman, as the book has them.
std::vector<Column> bookColumns();

} // namespace jetwriter
