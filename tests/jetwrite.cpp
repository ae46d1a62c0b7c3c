// SPDX-License-Identifier: GPL-3.0-or-later
// orv-jetwrite [--jet3] [--password TEXT] [--primary-key] BOOK OUT.mdb
// Writes the tblMain of a book of our own form (SQLite) as a Jet file, for trying the program as
// a reader who has the book in the Access format. Test tool only.

#include "JetWriter.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QSaveFile>

#include <sqlite3.h>

#include <cstdio>

// The whole table is gathered in memory and turned into bytes before the output is opened, so a
// book that cannot be opened or a conversion that throws returns 1 with OUT untouched.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({u"jet3"_qs, u"Write Jet 3 (Access 97) instead of Jet 4."_qs});
    parser.addOption({u"password"_qs, u"Set a database password."_qs, u"text"_qs});
    parser.addOption({u"primary-key"_qs, u"Give the table a primary key on ID."_qs});
    parser.addPositionalArgument(u"book"_qs, u"The SQLite book to read."_qs);
    parser.addPositionalArgument(u"out"_qs, u"The Jet file to write."_qs);
    parser.addHelpOption();
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) {
        // showHelp ends the process with code 2, so both arguments exist from here on.
        parser.showHelp(2);
    }
    sqlite3 *db = nullptr;
    // Without the create flag a mistyped path fails here instead of making an empty database.
    if (sqlite3_open_v2(args[0].toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "orv-jetwrite: cannot open %s\n", qPrintable(args[0]));
        return 1;
    }
    jetwriter::Table table;
    table.columns = jetwriter::bookColumns();
    if (parser.isSet(u"primary-key"_qs)) {
        table.primaryKey = {0};
    }
    sqlite3_stmt *st = nullptr;
    // Values are handed over by position, so this order has to agree with
    // jetwriter::bookColumns().
    if (sqlite3_prepare_v2(db, "SELECT ID, page, body, note, roman FROM tblMain ORDER BY rowid", -1, &st, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "orv-jetwrite: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<QVariant> row;
        for (int i = 0; i < 5; ++i) {
            // An invalid QVariant stands for NULL, which keeps a missing note apart from an empty
            // one.
            if (sqlite3_column_type(st, i) == SQLITE_NULL) {
                row.emplace_back();
            } else if (i < 2) {
                row.emplace_back(qint64(sqlite3_column_int64(st, i)));
            } else {
                // The length is passed so that text holding a NUL is not cut short, and fromUtf8
                // copies because SQLite's pointer lasts only until the next step.
                row.emplace_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                                   sqlite3_column_bytes(st, i)));
            }
        }
        table.rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    jetwriter::Options options;
    options.version = parser.isSet(u"jet3"_qs) ? jetwriter::Version::Jet3 : jetwriter::Version::Jet4;
    options.password = parser.value(u"password"_qs);
    QByteArray bytes;
    try {
        bytes = jetwriter::write(table, options);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "orv-jetwrite: %s\n", e.what());
        return 1;
    }
    QSaveFile out(args[1]);
    // QSaveFile writes to a temporary file and replaces OUT only in commit(), so a failed write
    // leaves an earlier OUT as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() || !out.commit()) {
        std::fprintf(stderr, "orv-jetwrite: cannot write %s: %s\n", qPrintable(args[1]), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
