// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Books kept in the Jet (Access) format: read with mdbtools' libmdb and written once as a book of
// our own SQLite form. libmdb is C code reading whatever bytes the file holds, so the program runs
// it in a child process of its own (convertInChild); only that child calls convertHere.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <variant>
#include <vector>

namespace orv::access {

enum class Format { None, Jet3, Jet4 };

// Tells a Jet file by its header; None for anything else (also for a file that cannot be read).
Format formatOf(const QString &path);
Format formatOfHeader(const QByteArray &head);

// The book table as Jet holds it, rows in the order Jet gives the table opened by name.
struct Table {
    QStringList columns;
    QStringList declaredTypes; // the SQLite type each column gets in the copy
    std::vector<std::vector<QVariant>> rows;
};

enum class Order { Stored, Jet }; // Jet: primary-key order where the table has a primary key

// Reads a table from the bytes of a Jet file; the reason, in the reader's words, when it cannot.
std::variant<Table, QString> readTable(const QByteArray &file, const QString &name, Order order);
// The book table, tblMain, with the fields the book needs and at least one section.
std::variant<Table, QString> readBook(const QByteArray &file);

// What a copy records of the file it was made from.
struct Source {
    QString path;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    QByteArray sha256; // hex
    bool operator==(const Source &) const = default;
};
// The file's size and time now, without its hash; nothing if it cannot be read.
std::optional<Source> statOf(const QString &path);

// Makes the folder and those above it; the reason, naming the folder, when it cannot.
std::optional<QString> makeFolder(const QString &folder);

// Reads the Jet file and writes the book to out, which must be new (an empty file counts as new).
// Reason on failure; out may then hold a part and is the caller's to remove.
std::optional<QString> convertHere(const QString &jetPath, const QString &out);

// The option the child is started with: PROGRAM --convert-child JET OUT.
inline constexpr char kChildOption[] = "convert-child";

// Runs the conversion in a child, PROGRAM --convert-child, into a temporary file beside out, and
// gives it the name out only when it is complete. Nothing is left behind on failure, also when the
// child crashes or hangs; out is never replaced.
std::optional<QString> convertInChild(const QString &program, const QString &jetPath, const QString &out,
                                      int timeoutMs = 120000);

// Why a file cannot be read as a book: "The file is damaged: " and what.
QString damaged(const QString &what);

// The record a copy keeps of its source; nothing for a book that is not such a copy.
std::optional<Source> recordedSource(const QString &copyPath);

} // namespace orv::access
