// A book of more than a hundred thousand sections with IDs past 16 bits and gaps in its rows:
// every find, query, seek, move and headers list gives what a plain walk over the rows gives.

#include "TestSupport.h"
#include "core/BookSession.h"
#include "core/MainActions.h"
#include "platform/DataCursor.h"
#include "platform/Sqlite.h"
#include "search/FrmHeaders.h"

#include <QApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

using namespace orv;
using namespace orv::test;

namespace {

constexpr int kSections = 120000;
const char *const kWords[] = {"unity", "garden", "river", "quiet", "morning", "light", "stone", "Ölwind"};

// Section i: ID 40000 + 3i, on page 1 + i / 300 (no sections on pages 101 to 112), body made of
// two words picked by i; every 7th body is Null.
std::vector<Section> bigBook()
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
};

Reference readReference(const QString &path)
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

void deleteRows(const QString &path, const char *where)
{
    sql::Database db(path, sql::Database::Mode::ReadWrite);
    db.exec((std::string("DELETE FROM tblMain WHERE ") + where).c_str());
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_path = m_home.path(u"big.mdb"_qs);
        writeBook(m_path, bigBook());
        // Gaps in the rowids, and the first and last rows gone.
        deleteRows(m_path, "rowid % 97 = 5 OR rowid = 1 OR rowid = 120000");
        m_ref = readReference(m_path);
        QVERIFY(m_ref.count() > 100000);
    }

    void finds_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("direction"); // 0 first, 1 last, 2 next, 3 previous
        QTest::addColumn<int>("from");      // reference row the cursor stands on
        for (const char *word : {"unity", "MORNING", "ölwind", "zzqx", "row 11999", "and"}) {
            for (int direction = 0; direction < 4; ++direction) {
                for (int from : {0, 54321, 119000}) {
                    QTest::addRow("%s %d from %d", word, direction, from)
                        << QString::fromUtf8(word) << direction << from;
                }
            }
        }
    }

    void finds()
    {
        QFETCH(QString, word);
        QFETCH(int, direction);
        QFETCH(int, from);
        const int start = std::min(from, m_ref.count() - 1);
        DataCursor cursor;
        cursor.setDatabaseName(m_path);
        cursor.setRecordSource(BookSession::kTable);
        cursor.refresh();
        cursor.findFirst(BookSession::idIs(m_ref.ids[size_t(start)]));
        QCOMPARE(cursor.field(u"ID").toLongLong(), m_ref.ids[size_t(start)]);

        int expected = -1;
        const int n = m_ref.count();
        switch (direction) {
        case 0:
            for (int r = 0; r < n && expected < 0; ++r) {
                expected = m_ref.holds(r, word) ? r : -1;
            }
            break;
        case 1:
            for (int r = n - 1; r >= 0 && expected < 0; --r) {
                expected = m_ref.holds(r, word) ? r : -1;
            }
            break;
        case 2:
            for (int r = start + 1; r < n && expected < 0; ++r) {
                expected = m_ref.holds(r, word) ? r : -1;
            }
            break;
        case 3:
            for (int r = start - 1; r >= 0 && expected < 0; --r) {
                expected = m_ref.holds(r, word) ? r : -1;
            }
            break;
        }
        const QString criteria = BookSession::bodyLike(word);
        switch (direction) {
        case 0:
            cursor.findFirst(criteria);
            break;
        case 1:
            cursor.findLast(criteria);
            break;
        case 2:
            cursor.findNext(criteria);
            break;
        case 3:
            cursor.findPrevious(criteria);
            break;
        }
        QCOMPARE(cursor.noMatch(), expected < 0);
        QCOMPARE(cursor.field(u"ID").toLongLong(), m_ref.ids[size_t(expected < 0 ? start : expected)]);
    }

    void queries_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("any");  // a row matches when it holds one of these...
        QTest::addColumn<QStringList>("also"); // ...and every one of these
        const QString seven = u"SELECT * FROM tblMain WHERE body like \"*zzqx*\" OR BODY LIKE \"*unity*\" OR BODY "
                              u"LIKE \"*garden*\" OR BODY LIKE \"*quiet*\" OR BODY LIKE \"*morning*\" OR BODY LIKE "
                              u"\"*river*\" OR BODY LIKE \"*light*\""_qs;
        QTest::newRow("seven terms OR") << seven << QStringList{u"zzqx"_qs,    u"unity"_qs, u"garden"_qs, u"quiet"_qs,
                                                                u"morning"_qs, u"river"_qs, u"light"_qs}
                                        << QStringList{};
        QTest::newRow("AND") << u"SELECT * FROM tblMain WHERE body like \"*unity*\" AND BODY LIKE \"*STONE*\""_qs
                             << QStringList{u"unity"_qs} << QStringList{u"stone"_qs};
        QTest::newRow("OR then AND binds first")
            << u"SELECT * FROM tblMain WHERE body like \"*zzqx*\" OR BODY LIKE \"*river*\" AND BODY LIKE \"*light*\""_qs
            << QStringList{u"river"_qs} << QStringList{u"light"_qs};
    }

    void queries()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, any);
        QFETCH(QStringList, also);
        std::vector<qint64> expected;
        for (int r = 0; r < m_ref.count(); ++r) {
            const bool oneOf = std::any_of(any.begin(), any.end(), [&](const QString &w) { return m_ref.holds(r, w); });
            const bool all = std::all_of(also.begin(), also.end(), [&](const QString &w) { return m_ref.holds(r, w); });
            if (oneOf && all) {
                expected.push_back(m_ref.ids[size_t(r)]);
            }
        }
        DataCursor cursor;
        cursor.setDatabaseName(m_path);
        cursor.setRecordSource(source);
        cursor.refresh();
        QCOMPARE(cursor.recordCount(), int(expected.size()));
        // Spot checks along the result, from both ends.
        for (int k : {0, 1, int(expected.size()) / 2, int(expected.size()) - 1}) {
            cursor.moveFirst();
            for (int step = 0; step < k % 50; ++step) {
                cursor.moveNext();
            }
            QCOMPARE(cursor.field(u"ID").toLongLong(), expected[size_t(k % 50)]);
        }
        cursor.moveLast();
        QCOMPARE(cursor.field(u"ID").toLongLong(), expected.back());
    }

    void seeks_data()
    {
        QTest::addColumn<double>("page");
        QTest::addColumn<qint64>("expectedPage"); // 0: nothing found, the cursor stays
        QTest::newRow("a page with sections") << 57.0 << qint64(57);
        QTest::newRow("no sections: the next page within ten") << 105.0 << qint64(113);
        QTest::newRow("none within ten pages") << 101.0 << qint64(0);
        QTest::newRow("the eleventh page has some") << 102.0 << qint64(0);
        QTest::newRow("a fraction") << 12.5 << qint64(0);
    }

    void seeks()
    {
        QFETCH(double, page);
        QFETCH(qint64, expectedPage);
        TempHome home;
        MainHarness h(m_path, home);
        QVERIFY(h.start());
        DataCursor &cursor = h.form->book().cursor();
        const qint64 before = cursor.field(u"ID").toLongLong();
        const bool landed = h.form->book().seekPage(page);
        QCOMPARE(landed, expectedPage != 0);
        if (expectedPage == 0) {
            QCOMPARE(cursor.field(u"ID").toLongLong(), before);
            return;
        }
        int first = -1;
        for (int r = 0; r < m_ref.count() && first < 0; ++r) {
            first = m_ref.pages[size_t(r)] == expectedPage ? r : -1;
        }
        QCOMPARE(cursor.field(u"ID").toLongLong(), m_ref.ids[size_t(first)]);
    }

    void walkingMatchesTheSnapshot()
    {
        // The same moves, once on a cursor that has read nothing but the rows it stood on and once
        // after a count made it read every row.
        const auto trail = [this](bool readAll) {
            DataCursor cursor;
            cursor.setDatabaseName(m_path);
            cursor.setRecordSource(BookSession::kTable);
            cursor.refresh();
            if (readAll) {
                [[maybe_unused]] const int n = cursor.recordCount();
            }
            QStringList seen;
            const auto note = [&] {
                seen << (cursor.isBOF() ? u"BOF"_qs : cursor.isEOF() ? u"EOF"_qs : cursor.field(u"ID").toString());
                seen << QString::number(cursor.isFirstRow()) + QString::number(cursor.isLastRow());
            };
            note();
            cursor.movePrevious();
            note();
            cursor.movePrevious();
            note();
            cursor.moveNext();
            note();
            cursor.moveLast();
            note();
            cursor.moveNext();
            note();
            cursor.moveNext();
            note();
            cursor.movePrevious();
            note();
            const DataCursor::Bookmark mark = cursor.bookmark();
            cursor.moveFirst();
            cursor.setBookmark(mark);
            note();
            return seen;
        };
        const QStringList walked = trail(false);
        QCOMPARE(walked, trail(true));
        QCOMPARE(walked.first(), QString::number(m_ref.ids.front()));
        QVERIFY(walked.contains(QString::number(m_ref.ids.back())));
    }

    void headersFromTheMiddle()
    {
        TempHome home;
        MainHarness h(m_path, home);
        QVERIFY(h.start());
        const int mid = m_ref.count() / 2;
        h.form->book().cursor().findFirst(BookSession::idIs(m_ref.ids[size_t(mid)]));
        h.form->actions().headersIndex->trigger();
        FrmHeaders *w = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            w = w ? w : qobject_cast<FrmHeaders *>(top);
        }
        QVERIFY(w);
        auto *list = w->findChild<QListWidget *>(u"lstAll"_qs);
        QCOMPARE(list->count(), 500);
        // The 500 lines are the 500 rows from the middle on (the bodies are shorter than a line).
        for (int i = 0; i < 500; ++i) {
            const size_t r = size_t(mid + i);
            QCOMPARE(list->item(i)->text(), u" Page: %1  %2..."_qs.arg(m_ref.pages[r]).arg(m_ref.bodies[r].toString()));
        }
        list->setCurrentRow(499);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(h.form->book().cursor().field(u"ID").toLongLong(), m_ref.ids[size_t(mid + 499)]);
    }

    void changeByAnotherProcessIsSeenAtTheNextFind()
    {
        const QString path = m_home.path(u"changing.mdb"_qs);
        QVERIFY(QFile::copy(m_path, path));
        DataCursor cursor;
        cursor.setDatabaseName(path);
        cursor.setRecordSource(BookSession::kTable);
        cursor.refresh();
        cursor.findFirst(BookSession::bodyLike(u"zzqx"_qs));
        QVERIFY(cursor.noMatch());
        {
            sql::Database other(path, sql::Database::Mode::ReadWrite);
            other.exec("UPDATE tblMain SET body = 'now with zzqx' WHERE rowid = 60000");
            other.exec("DELETE FROM tblMain WHERE rowid < 50000");
        }
        cursor.findFirst(BookSession::bodyLike(u"zzqx"_qs));
        QVERIFY(!cursor.noMatch());
        QCOMPARE(cursor.field(u"body").toString(), u"now with zzqx"_qs);
        cursor.moveFirst();
        QCOMPARE(cursor.bookmark(), 50000);
    }

private:
    TempHome m_home;
    QString m_path;
    Reference m_ref;
};

QTEST_MAIN(TestScale)
#include "test_scale.moc"
