// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The large book the scale tests share: more than a hundred thousand sections with IDs past 16
// bits, pages without sections and gaps in its rows, and what a plain walk over its rows sees.

#include "BookFiles.h"
#include "storage/Sqlite.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace orv::test::scale {

inline constexpr int kSections = 120000;
inline const char *const kWords[] = {"unity", "garden", "river", "quiet", "morning", "light", "stone", "Ölwind"};

// Section i: ID 40000 + 3i, on page 1 + i / 300 (no sections on pages 101 to 112), body made of
// two words picked by i; every 7th body is Null.
inline std::vector<Section> bigBook()
{
    std::vector<Section> sections;
    sections.reserve(kSections);
    for (int i = 0; i < kSections; ++i) {
        int page = 1 + i / 300;
        if (page > 100) {
            page += 12;
        }
        QVariant body;
        if (i % 7 != 3) {
            body = u"Row %1 %2 and %3."_qs.arg(i)
                       .arg(QString::fromUtf8(kWords[i % 8]))
                       .arg(QString::fromUtf8(kWords[(i / 8) % 8]).toUpper());
        }
        sections.push_back({40000 + 3 * qint64(i), page, body, u"H%1"_qs.arg(i % 30)});
    }
    return sections;
}

// The rows as the reference sees them: in rowid order, after some rows were deleted.
struct Reference {
    std::vector<qint64> ids;
    std::vector<qint64> pages;
    std::vector<QVariant> bodies;

    int count() const { return int(ids.size()); }
    bool holds(int r, const QString &word) const
    {
        return !bodies[size_t(r)].isNull() && bodies[size_t(r)].toString().contains(word, Qt::CaseInsensitive);
    }
    // The row a find lands on from row start (0 first, 1 last, 2 next, 3 previous), or -1.
    int found(const QString &word, int direction, int start) const
    {
        const int n = count();
        const bool forward = direction == 0 || direction == 2;
        int r = direction == 0 ? 0 : direction == 1 ? n - 1 : direction == 2 ? start + 1 : start - 1;
        for (; r >= 0 && r < n; r += forward ? 1 : -1) {
            if (holds(r, word)) {
                return r;
            }
        }
        return -1;
    }
    // The IDs of the rows that hold one word of any and every word of also.
    std::vector<qint64> selected(const QStringList &any, const QStringList &also) const
    {
        std::vector<qint64> out;
        for (int r = 0; r < count(); ++r) {
            const bool oneOf = std::any_of(any.begin(), any.end(), [&](const QString &w) { return holds(r, w); });
            const bool all = std::all_of(also.begin(), also.end(), [&](const QString &w) { return holds(r, w); });
            if (oneOf && all) {
                out.push_back(ids[size_t(r)]);
            }
        }
        return out;
    }
};

inline Reference readReference(const QString &path)
{
    Reference ref;
    sql::Database db(path, sql::Database::Mode::ReadOnly);
    sql::Statement st(db, "SELECT ID, page, body FROM tblMain ORDER BY rowid");
    while (st.step()) {
        ref.ids.push_back(st.integer(0));
        ref.pages.push_back(st.integer(1));
        ref.bodies.push_back(st.isNull(2) ? QVariant() : QVariant(st.string(2)));
    }
    return ref;
}

inline void deleteRows(const QString &path, const char *where)
{
    sql::Database db(path, sql::Database::Mode::ReadWrite);
    db.exec((std::string("DELETE FROM tblMain WHERE ") + where).c_str());
}

// Writes the book at path, with gaps in the rowids and the first and last rows gone; returns
// what a walk over its rows sees.
inline Reference writeBigBook(const QString &path)
{
    writeBook(path, bigBook());
    deleteRows(path, "rowid % 97 = 5 OR rowid = 1 OR rowid = 120000");
    return readReference(path);
}

// The large book a test case shares, in a folder of its own.
struct BigBookFile {
    TempHome home;
    QString path;
    Reference ref;

    // Writes it; false if it holds fewer rows than a large book must.
    bool write()
    {
        path = home.path(u"big.mdb"_qs);
        ref = writeBigBook(path);
        return ref.count() > 100000;
    }
};

} // namespace orv::test::scale
