// SPDX-License-Identifier: GPL-3.0-or-later
// A book of more than a hundred thousand sections with IDs past 16 bits and gaps in its rows:
// every find, query and move of the cursor, and what it keeps between runs, gives what a plain
// walk over the rows gives. The main window on the same book is test_scale_window's.

#include "KeptEntryBytes.h"
#include "ScaleBook.h"
#include "cache/SnapshotCache.h"
#include "storage/DataCursor.h"
#include "storage/FoldedSearch.h"
#include "storage/Sqlite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace orv;
using namespace orv::test;
using namespace orv::test::scale;

namespace {

// The criteria the reader's finds send, for words without quotes.
const QString kTable = u"tblMain"_qs;

QString idIs(qint64 id)
{
    return u"ID = " + QString::number(id);
}

QString bodyLike(const QString &word)
{
    return u"body like '*" + word + u"*'";
}

QString noteLike(const QString &word)
{
    return u"note like '*" + word + u"*'";
}

// One find as a reader makes it: stand on row start, then find word in a direction. The ID the
// cursor ends on, and whether it found nothing.
std::pair<qint64, bool> findFrom(DataCursor &cursor, const Reference &ref, const QString &word, int direction,
                                 int start)
{
    cursor.findFirst(idIs(ref.ids[size_t(start)]));
    const QString criteria = bodyLike(word);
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
    default:
        cursor.findPrevious(criteria);
        break;
    }
    return {cursor.field(u"ID").toLongLong(), cursor.noMatch()};
}

const char *const kFindWords[] = {"unity", "MORNING", "ölwind", "zzqx", "row 11999", "and"};
const int kFindStarts[] = {0, 54321, 119000};

struct QueryCase {
    const char *name;
    QString source;
    QStringList any;  // a row matches when it holds one of these...
    QStringList also; // ...and every one of these
};

std::vector<QueryCase> queryCases()
{
    const QString seven = u"SELECT * FROM tblMain WHERE body like \"*zzqx*\" OR BODY LIKE \"*unity*\" OR BODY "
                          u"LIKE \"*garden*\" OR BODY LIKE \"*quiet*\" OR BODY LIKE \"*morning*\" OR BODY LIKE "
                          u"\"*river*\" OR BODY LIKE \"*light*\""_qs;
    return {
        {"seven terms OR", seven,
         QStringList{u"zzqx"_qs, u"unity"_qs, u"garden"_qs, u"quiet"_qs, u"morning"_qs, u"river"_qs, u"light"_qs},
         QStringList{}},
        {"AND", u"SELECT * FROM tblMain WHERE body like \"*unity*\" AND BODY LIKE \"*STONE*\""_qs,
         QStringList{u"unity"_qs}, QStringList{u"stone"_qs}},
        {"OR then AND binds first",
         u"SELECT * FROM tblMain WHERE body like \"*zzqx*\" OR BODY LIKE \"*river*\" AND BODY LIKE \"*light*\""_qs,
         QStringList{u"river"_qs}, QStringList{u"light"_qs}},
    };
}

// The rows a query selects, in order, as the cursor walks them.
std::vector<qint64> walkQuery(DataCursor &cursor, const QString &source)
{
    cursor.setRecordSource(source);
    cursor.refresh();
    std::vector<qint64> ids;
    for (cursor.moveFirst(); !cursor.isEOF(); cursor.moveNext()) {
        ids.push_back(cursor.field(u"ID").toLongLong());
    }
    return ids;
}

// Opens cursor on the whole table of book, keeping what it reads in cacheFolder when one is given.
void openBook(DataCursor &cursor, const QString &book, const QString &cacheFolder = QString())
{
    cursor.setCacheFolder(cacheFolder);
    cursor.setDatabaseName(book);
    cursor.setRecordSource(kTable);
    cursor.refresh();
}

// The kept entries in a cache folder.
QStringList entriesIn(const QString &folder)
{
    return QDir(folder + u"/orv"_qs).entryList(QDir::Files, QDir::Name);
}

QString textEntryIn(const QString &folder)
{
    const QStringList texts = entriesIn(folder).filter(u".text-"_qs);
    return texts.size() == 1 ? folder + u"/orv/"_qs + texts.first() : QString();
}

// Of several text entries, the largest: the body's.
QString bodyEntryIn(const QString &folder)
{
    QString largest;
    for (const QString &name : entriesIn(folder).filter(u".text-"_qs)) {
        const QString path = folder + u"/orv/"_qs + name;
        largest = largest.isEmpty() || QFileInfo(path).size() > QFileInfo(largest).size() ? path : largest;
    }
    return largest;
}

// Changes the first "unity" of the folded text an entry keeps into "zzqxy": a cursor that finds
// "zzqx" there has searched the entry, not the book. Resealed, the entry passes its checksum.
bool tamper(const QString &entry, bool resealed = true)
{
    QFile f(entry);
    if (!f.open(QIODevice::ReadWrite)) {
        return false;
    }
    QByteArray all = f.readAll();
    const qsizetype at = all.indexOf("unity", 4096);
    if (at < 0) {
        return false;
    }
    f.seek(at);
    if (f.write("zzqxy") != 5) {
        return false;
    }
    f.close();
    return !resealed || resealFile(entry);
}

// The names of the entries kept of a book's table start with this key.
QString keyOf(const QString &book)
{
    const QString path = QFileInfo(book).absoluteFilePath() + u"\ntblMain"_qs;
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The books whose entries a folder holds, by the files of the books given.
QStringList booksKeptIn(const QString &folder, const QStringList &books)
{
    QStringList kept;
    const QStringList entries = entriesIn(folder);
    for (const QString &book : books) {
        if (!entries.filter(keyOf(book)).isEmpty()) {
            kept << QFileInfo(book).fileName();
        }
    }
    return kept;
}

// Whether a cursor over ref's book finds what the book holds: "zzqx" nowhere, the others where
// the reference has them.
void checkFindsTheBook(DataCursor &cursor, const Reference &ref)
{
    for (const char *w : {"zzqx", "unity", "ölwind"}) {
        const QString word = QString::fromUtf8(w);
        const int start = ref.count() / 3;
        const int expected = ref.found(word, 2, start);
        const auto [id, noMatch] = findFrom(cursor, ref, word, 2, start);
        QCOMPARE(noMatch, expected < 0);
        QCOMPARE(id, ref.ids[size_t(expected < 0 ? start : expected)]);
    }
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_big.write()); }

    void finds_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("direction"); // 0 first, 1 last, 2 next, 3 previous
        QTest::addColumn<int>("from");      // reference row the cursor stands on
        for (const char *word : kFindWords) {
            for (int direction = 0; direction < 4; ++direction) {
                for (int from : kFindStarts) {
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
        openBook(cursor, m_path);
        const int expected = m_ref.found(word, direction, start);
        const auto [id, noMatch] = findFrom(cursor, m_ref, word, direction, start);
        QCOMPARE(noMatch, expected < 0);
        QCOMPARE(id, m_ref.ids[size_t(expected < 0 ? start : expected)]);
    }

    void queries_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("any");
        QTest::addColumn<QStringList>("also");
        for (const QueryCase &q : queryCases()) {
            QTest::newRow(q.name) << q.source << q.any << q.also;
        }
    }

    void queries()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, any);
        QFETCH(QStringList, also);
        const std::vector<qint64> expected = m_ref.selected(any, also);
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

    void walkingMatchesTheSnapshot()
    {
        // The same moves, once on a cursor that has read nothing but the rows it stood on and once
        // after a count made it read every row.
        const auto trail = [this](bool readAll) {
            DataCursor cursor;
            openBook(cursor, m_path);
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

    void changeByAnotherProcessIsSeenAtTheNextFind_data()
    {
        QTest::addColumn<bool>("keeping");
        QTest::newRow("nothing kept between runs") << false;
        QTest::newRow("keeping what it read") << true;
    }

    void changeByAnotherProcessIsSeenAtTheNextFind()
    {
        QFETCH(bool, keeping);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"changing.mdb"_qs);
        QVERIFY(QFile::copy(m_path, path));
        DataCursor cursor;
        openBook(cursor, path, keeping ? folder.filePath(u"orv"_qs) : QString());
        cursor.findFirst(bodyLike(u"zzqx"_qs));
        QVERIFY(cursor.noMatch());
        {
            sql::Database other(path, sql::Database::Mode::ReadWrite);
            other.exec("UPDATE tblMain SET body = 'now with zzqx' WHERE rowid = 60000");
            other.exec("DELETE FROM tblMain WHERE rowid < 50000");
        }
        cursor.findFirst(bodyLike(u"zzqx"_qs));
        QVERIFY(!cursor.noMatch());
        QCOMPARE(cursor.field(u"body").toString(), u"now with zzqx"_qs);
        cursor.moveFirst();
        QCOMPARE(cursor.bookmark(), 50000);
        if (keeping) { // what was kept after the change serves the next run
            DataCursor next;
            openBook(next, path, folder.filePath(u"orv"_qs));
            next.findLast(bodyLike(u"zzqx"_qs));
            QCOMPARE(next.field(u"body").toString(), u"now with zzqx"_qs);
            sql::Database counting(path, sql::Database::Mode::ReadOnly);
            sql::Statement rows(counting, "SELECT count(*) FROM tblMain");
            QVERIFY(rows.step());
            QCOMPARE(next.recordCount(), int(rows.integer(0)));
        }
    }

    // A find forward in a walk, before any row is read, answers from the kept entry alone and
    // leaves the walk on the row found. The entry is changed (and resealed) so that the first
    // "unity" reads "zzqxy": only a search of the entry finds "zzqx" there.
    void walkFindsFromTheKeptEntry_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("start"); // the row walked to first; -1 the last
        QTest::addColumn<bool>("next"); // find next, or find first
        QTest::newRow("first, only in the entry") << u"zzqx"_qs << 0 << false;
        QTest::newRow("next, the changed row skipped") << u"unity"_qs << 0 << true;
        QTest::newRow("next from a later row") << u"MORNING"_qs << 3 << true;
        QTest::newRow("next past the changed row") << u"zzqx"_qs << 40 << true;
        QTest::newRow("next from the last row") << u"unity"_qs << -1 << true;
        QTest::newRow("a non-ASCII word") << u"ölwind"_qs << 1 << true;
    }

    void walkFindsFromTheKeptEntry()
    {
        QFETCH(QString, word);
        QFETCH(int, start);
        QFETCH(bool, next);
        QTemporaryDir dir;
        {
            DataCursor first;
            openBook(first, m_path, dir.filePath(u"orv"_qs));
            first.findFirst(bodyLike(u"zzqx"_qs));
            first.finishKeeping();
        }
        QVERIFY(tamper(textEntryIn(dir.path())));
        const int changed = m_ref.found(u"unity"_qs, 0, 0);
        QVERIFY(changed >= 0 && changed < 40);
        const auto holds = [&](int r) { return r == changed ? word == u"zzqx"_qs : m_ref.holds(r, word); };
        const int from = start < 0 ? m_ref.count() - 1 : start;
        int expected = -1;
        for (int r = next ? from + 1 : 0; r < m_ref.count() && expected < 0; ++r) {
            expected = holds(r) ? r : -1;
        }

        DataCursor cursor;
        openBook(cursor, m_path, dir.filePath(u"orv"_qs));
        if (start < 0) {
            cursor.moveLast();
        }
        for (int k = 0; k < start; ++k) {
            cursor.moveNext();
        }
        QCOMPARE(cursor.field(u"ID").toLongLong(), m_ref.ids[size_t(from)]);
        next ? cursor.findNext(bodyLike(word)) : cursor.findFirst(bodyLike(word));
        QCOMPARE(cursor.noMatch(), expected < 0);
        const int at = expected < 0 ? from : expected;
        QCOMPARE(cursor.field(u"ID").toLongLong(), m_ref.ids[size_t(at)]);
        // The walk goes on from there.
        if (at + 1 < m_ref.count()) {
            cursor.moveNext();
            QCOMPARE(cursor.field(u"ID").toLongLong(), m_ref.ids[size_t(at + 1)]);
        }
    }

    void readAheadServesOnlyTheStateItWasReadFor_data()
    {
        QTest::addColumn<bool>("writtenAfterOpen");
        QTest::newRow("the book as it was kept") << false;
        QTest::newRow("written by another program after the read-ahead") << true;
    }

    // The kept entries are read ahead of the first search; a write by anyone before that search
    // makes what was read then serve nothing.
    void readAheadServesOnlyTheStateItWasReadFor()
    {
        QFETCH(bool, writtenAfterOpen);
        QTemporaryDir dir;
        const QString book = dir.filePath(u"book.mdb"_qs);
        QVERIFY(QFile::copy(m_path, book));
        {
            DataCursor first;
            openBook(first, book, dir.filePath(u"orv"_qs));
            first.findFirst(bodyLike(u"zzqx"_qs));
            QVERIFY(first.noMatch());
        }
        // Found only in the entry, whose checksum still matches.
        QVERIFY(tamper(textEntryIn(dir.path())));
        DataCursor cursor;
        openBook(cursor, book, dir.filePath(u"orv"_qs));
        cursor.readAhead();
        if (writtenAfterOpen) {
            sql::Database other(book, sql::Database::Mode::ReadWrite);
            other.exec("UPDATE tblMain SET note = 'elsewhere' WHERE rowid = 3");
        }
        cursor.findFirst(bodyLike(u"zzqx"_qs));
        QCOMPARE(cursor.noMatch(), writtenAfterOpen);
        cursor.findFirst(noteLike(u"elsewhere"_qs));
        QCOMPARE(cursor.noMatch(), !writtenAfterOpen);
    }

    void keptTextCutUnderItsMappingIsNotTrusted_data()
    {
        QTest::addColumn<bool>("searchedFirst");
        QTest::newRow("cut while it is read ahead") << false;
        QTest::newRow("cut after a find went through it") << true;
    }

    // The text read ahead is the kept file mapped, not copied: the file cut under it, by whoever,
    // must neither end the program nor answer from what it no longer holds.
    void keptTextCutUnderItsMappingIsNotTrusted()
    {
        QFETCH(bool, searchedFirst);
        QTemporaryDir dir;
        {
            DataCursor first;
            openBook(first, m_path, dir.filePath(u"orv"_qs));
            first.findFirst(bodyLike(u"zzqx"_qs));
        }
        const QString entry = textEntryIn(dir.path());
        QVERIFY(!entry.isEmpty());
        DataCursor cursor;
        openBook(cursor, m_path, dir.filePath(u"orv"_qs));
        cursor.readAhead();
        if (searchedFirst) {
            cursor.findFirst(bodyLike(u"zzqx"_qs));
            QVERIFY(cursor.noMatch());
        }
        QVERIFY(QFile::resize(entry, 8192));
        checkFindsTheBook(cursor, m_ref);
    }

    // Checks held back for the start are not waited for by a find that needs the whole text: it
    // has them done at once.
    void findBackwardWhileChecksAreHeldBack()
    {
        QTemporaryDir dir;
        {
            DataCursor first;
            openBook(first, m_path, dir.filePath(u"orv"_qs));
            first.findFirst(bodyLike(u"zzqx"_qs));
        }
        DataCursor cursor;
        openBook(cursor, m_path, dir.filePath(u"orv"_qs));
        cursor.readAhead(true);
        const int start = m_ref.count() - 1;
        const int expected = m_ref.found(u"unity"_qs, 3, start);
        const auto [id, noMatch] = findFrom(cursor, m_ref, u"unity"_qs, 3, start);
        QCOMPARE(noMatch, expected < 0);
        QCOMPARE(id, m_ref.ids[size_t(expected < 0 ? start : expected)]);
    }

    void searchWaitsOnlyForPiecesNotYetChecked_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("expected");
        QTest::newRow("in the first piece") << 3 << 0 << -1 << 3;
        QTest::newRow("in a piece checked last") << 95 << 0 << -1 << 95;
        QTest::newRow("from past it") << 40 << 41 << -1 << -1;
        QTest::newRow("absent") << -1 << 0 << -1 << -1;
        QTest::newRow("a piece before it fails") << 95 << 0 << 4 << -2;
    }

    // A find while the kept text is checked scans each piece once it checked, the rest as they
    // come; a piece that fails its check gives the find up (the book is read instead).
    void searchWaitsOnlyForPiecesNotYetChecked()
    {
        QFETCH(int, row);
        QFETCH(int, from);
        QFETCH(int, failing);
        QFETCH(int, expected);
        CachedText text;
        std::string all;
        text.offsets.push_back(0);
        for (int r = 0; r < 100; ++r) {
            all += (r == row ? "a zzqx row " : "a plain row ") + std::to_string(r);
            all += '\0';
            text.offsets.push_back(all.size());
            text.nulls.push_back(0);
        }
        text.region = TextRegion::anonymous(all.size());
        std::memcpy(text.region->data(), all.data(), all.size());
        text.size = all.size();
        std::vector<size_t> pieceRows;
        for (size_t r = 0; r <= 100; r += 10) {
            pieceRows.push_back(r);
        }
        // Checked one after another, a little apart, from another thread.
        std::atomic<int> checked{0};
        std::thread checker([&] {
            for (int p = 1; p <= 10; ++p) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                checked = p;
                checked.notify_all();
            }
        });
        std::atomic<int> asked{0};
        const std::optional<int> found = searchArriving(text, pieceRows, NeedleScan("zzqx"), from, [&](size_t p) {
            ++asked;
            for (int now = checked.load(); now <= int(p); now = checked.load()) {
                checked.wait(now);
            }
            return int(p) != failing;
        });
        checker.join();
        QCOMPARE(found.value_or(-2), expected);
        if (expected >= 0 && expected < 10) {
            QCOMPARE(asked.load(), 1); // the first piece alone: nothing after it waited for
        }
    }

    // At exit what is not kept yet is given up: nothing half-made stays, and the next run
    // searches the book as it is.
    void keepingGivenUpLeavesNothingHalfMade()
    {
        QTemporaryDir dir;
        {
            DataCursor cursor;
            openBook(cursor, m_path, dir.filePath(u"orv"_qs));
            cursor.findFirst(bodyLike(u"zzqx"_qs));
            cursor.giveUpKeeping();
        }
        for (const QString &name : QDir(dir.filePath(u"orv"_qs)).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QVERIFY2(!name.contains(u".new-"), qPrintable(name));
        }
        DataCursor later;
        openBook(later, m_path, dir.filePath(u"orv"_qs));
        checkFindsTheBook(later, m_ref);
        later.finishKeeping();
        QCOMPARE(entriesIn(dir.path()).filter(u".rows"_qs).size(), 1);
        QVERIFY(!textEntryIn(dir.path()).isEmpty());
    }

    void keptEntriesGiveTheSameResults_data()
    {
        QTest::addColumn<bool>("alreadyKept");
        QTest::newRow("the run that makes them") << false;
        QTest::newRow("a later run that reads them") << true;
    }

    void keptEntriesGiveTheSameResults()
    {
        // Every find and query of the tables above on a cursor that keeps what it reads between
        // runs, as the reader's main cursor does.
        QFETCH(bool, alreadyKept);
        QTemporaryDir folder;
        const auto open = [&](DataCursor &c) { openBook(c, m_path, folder.filePath(u"orv"_qs)); };
        if (alreadyKept) {
            DataCursor earlier;
            open(earlier);
            earlier.findFirst(bodyLike(u"zzqx"_qs));
            earlier.finishKeeping();
            QVERIFY(!textEntryIn(folder.path()).isEmpty());
        }
        DataCursor cursor;
        open(cursor);
        for (const char *w : kFindWords) {
            const QString word = QString::fromUtf8(w);
            for (int direction = 0; direction < 4; ++direction) {
                for (int from : kFindStarts) {
                    const int start = std::min(from, m_ref.count() - 1);
                    const int expected = m_ref.found(word, direction, start);
                    const auto [id, noMatch] = findFrom(cursor, m_ref, word, direction, start);
                    const QByteArray what = (word + u" %1 from %2"_qs.arg(direction).arg(start)).toUtf8();
                    QVERIFY2(noMatch == (expected < 0), what.constData());
                    QVERIFY2(id == m_ref.ids[size_t(expected < 0 ? start : expected)], what.constData());
                }
            }
        }
        cursor.finishKeeping();
        QCOMPARE(entriesIn(folder.path()).filter(u".rows"_qs).size(), 1);
        QVERIFY(!textEntryIn(folder.path()).isEmpty());
        for (const QueryCase &q : queryCases()) {
            QVERIFY2(walkQuery(cursor, q.source) == m_ref.selected(q.any, q.also), q.name);
        }
    }

    void keptEntryServesOnlyItsBook_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("written by another program, its time put back") << 0;
        QTest::newRow("replaced by an exact copy of itself with the same time") << 1;
        QTest::newRow("replaced by another book with the same size and time") << 2;
    }

    void keptEntryServesOnlyItsBook()
    {
        QFETCH(int, change);
        QTemporaryDir dir;
        const QString book = dir.filePath(u"book.mdb"_qs);
        QVERIFY(QFile::copy(m_path, book));
        const auto open = [&](DataCursor &c) { openBook(c, book, dir.filePath(u"orv"_qs)); };
        {
            DataCursor first;
            open(first);
            first.findFirst(bodyLike(u"zzqx"_qs));
            QVERIFY(first.noMatch());
        }
        QVERIFY(tamper(textEntryIn(dir.path())));
        {
            // The entry is what a later run searches...
            DataCursor later;
            open(later);
            later.findFirst(bodyLike(u"zzqx"_qs));
            QVERIFY(!later.noMatch());
            QCOMPARE(later.field(u"ID").toLongLong(), m_ref.ids[size_t(m_ref.found(u"unity"_qs, 0, 0))]);
        }
        // ...until the book is no longer the file it was made from, even one that looks the same.
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(book).constData(), &before), 0);
        const auto putTimeBack = [&before](const QString &path) {
            const timespec times[2] = {before.st_atim, before.st_mtim};
            return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
        };
        const QString other = dir.filePath(u"other.mdb"_qs);
        if (change == 0) {
            sql::Database writer(book, sql::Database::Mode::ReadWrite);
            writer.exec("UPDATE tblMain SET note = 'a note' WHERE rowid = 70000");
        } else {
            QVERIFY(QFile::copy(m_path, other));
            if (change == 2) {
                sql::Database writer(other, sql::Database::Mode::ReadWrite);
                writer.exec("UPDATE tblMain SET body = 'now with zzqx' WHERE rowid = 70000");
            }
        }
        const QString replaced = change == 0 ? book : other;
        QVERIFY(putTimeBack(replaced));
        QCOMPARE(QFileInfo(replaced).size(), qint64(before.st_size));
        if (change != 0) {
            QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(book).constData()), 0);
        }
        for (int run = 0; run < 2; ++run) { // the run after the change, and the one after that
            DataCursor after;
            open(after);
            after.findFirst(bodyLike(u"zzqx"_qs));
            QCOMPARE(after.noMatch(), change != 2);
            if (change == 2) {
                QCOMPARE(after.field(u"body").toString(), u"now with zzqx"_qs);
            }
        }
    }

    void damagedEntriesAreReadAgainFromTheBook_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("text entry cut short") << 0;
        QTest::newRow("rows entry cut short") << 1;
        QTest::newRow("text entry header overwritten") << 2;
        QTest::newRow("text entry spans out of order") << 3;
        QTest::newRow("a folder that cannot be made") << 4;
    }

    void damagedEntriesAreReadAgainFromTheBook()
    {
        QFETCH(int, damage);
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"file"_qs));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString folder = damage == 4 ? blocker.fileName() + u"/orv"_qs : dir.filePath(u"orv"_qs);
        const auto open = [&](DataCursor &c) { openBook(c, m_path, folder); };
        {
            DataCursor first;
            open(first);
            first.findFirst(bodyLike(u"zzqx"_qs));
        }
        const QString text = textEntryIn(dir.path());
        const QStringList rows = entriesIn(dir.path()).filter(u".rows"_qs);
        QCOMPARE(text.isEmpty(), damage == 4);
        if (damage < 4) {
            QFile f(damage == 1 ? dir.filePath(u"orv/"_qs + rows.value(0)) : text);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 size = f.size();
            if (damage <= 1) {
                QVERIFY(f.resize(size / 2));
            } else if (damage == 2) {
                QVERIFY(f.write(QByteArray(64, 'x')) == 64);
            } else {
                // The row spans and then a byte a row follow the text: the end of the last span
                // now points far beyond it.
                QVERIFY(f.seek(size - m_ref.count() - 8));
                QVERIFY(f.write(QByteArray(8, '\x7f')) == 8);
            }
        }
        DataCursor later;
        open(later);
        for (const char *w : {"unity", "zzqx", "ölwind"}) {
            const QString word = QString::fromUtf8(w);
            const int start = m_ref.count() / 3;
            const int expected = m_ref.found(word, 2, start);
            const auto [id, noMatch] = findFrom(later, m_ref, word, 2, start);
            QCOMPARE(noMatch, expected < 0);
            QCOMPARE(id, m_ref.ids[size_t(expected < 0 ? start : expected)]);
        }
    }

    void entriesThatAreNotWhatWasKeptAreNotUsed_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("letters changed, header kept") << "letters";
        QTest::newRow("a link to an entry") << "link";
        QTest::newRow("a named pipe at the text entry's name") << "pipe text";
        QTest::newRow("a named pipe at the rows entry's name") << "pipe rows";
        QTest::newRow("an entry of another user's") << "owner";
    }

    // Each would have found "zzqx", which only the entry holds, had it been used; none hangs.
    void entriesThatAreNotWhatWasKeptAreNotUsed()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"orv"_qs);
        {
            DataCursor first;
            openBook(first, m_path, dir.filePath(u"orv"_qs));
            first.findFirst(bodyLike(u"zzqx"_qs));
            QVERIFY(first.noMatch());
        }
        const QString text = textEntryIn(dir.path());
        const QString rows = folder + u'/' + entriesIn(dir.path()).filter(u".rows"_qs).value(0);
        QVERIFY(!text.isEmpty());
        QVERIFY(tamper(text, what != u"letters"));
        const QString aside = dir.filePath(u"aside"_qs);
        if (what == u"link") {
            QVERIFY(QFile::rename(text, aside));
            QVERIFY(QFile::link(aside, text));
        } else if (what.startsWith(u"pipe")) {
            const QString at = what.endsWith(u"text") ? text : rows;
            QVERIFY(QFile::remove(at));
            QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
        } else if (what == u"owner") {
            if (::geteuid() != 0) {
                QSKIP("giving a file to another user needs root");
            }
            QCOMPARE(::chown(QFile::encodeName(text).constData(), 65534, 65534), 0);
        }
        DataCursor later;
        openBook(later, m_path, dir.filePath(u"orv"_qs));
        checkFindsTheBook(later, m_ref);
    }

    // An entry as the version before wrote it (its checksum of another hash) is not read: the
    // book is, and the entry is written again in the format of today.
    void entryOfTheFormatBeforeIsWrittenAgain()
    {
        QTemporaryDir dir;
        {
            DataCursor first;
            openBook(first, m_path, dir.filePath(u"orv"_qs));
            first.findFirst(bodyLike(u"zzqx"_qs));
            first.finishKeeping();
        }
        const QString text = textEntryIn(dir.path());
        QVERIFY(tamper(text));
        QByteArray today;
        {
            QFile f(text);
            QVERIFY(f.open(QIODevice::ReadWrite));
            today = f.read(8);
            QVERIFY(f.seek(0));
            QCOMPARE(f.write("ORVTEXT3", 8), 8);
        }
        QVERIFY(today != "ORVTEXT3");
        {
            DataCursor later;
            openBook(later, m_path, dir.filePath(u"orv"_qs));
            later.findFirst(bodyLike(u"zzqx"_qs));
            QVERIFY(later.noMatch());
            checkFindsTheBook(later, m_ref);
            later.finishKeeping();
        }
        QFile again(textEntryIn(dir.path()));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.read(8), today);
    }

    void entriesCutOrChangedWhileInUse_data()
    {
        QTest::addColumn<bool>("takenUp"); // from an earlier run, or made by this one
        QTest::addColumn<bool>("cut");     // cut to nothing, or letters changed in place
        QTest::newRow("made by this run, then cut") << false << true;
        QTest::newRow("taken up from an earlier run, then cut") << true << true;
        QTest::newRow("taken up from an earlier run, then changed") << true << false;
    }

    // A file changed under the reader cannot reach the text the finds search.
    void entriesCutOrChangedWhileInUse()
    {
        QFETCH(bool, takenUp);
        QFETCH(bool, cut);
        QTemporaryDir dir;
        if (takenUp) {
            DataCursor first;
            openBook(first, m_path, dir.filePath(u"orv"_qs));
            first.findFirst(bodyLike(u"zzqx"_qs));
        }
        DataCursor cursor;
        openBook(cursor, m_path, dir.filePath(u"orv"_qs));
        cursor.findFirst(bodyLike(u"unity"_qs));
        QVERIFY(!cursor.noMatch());
        cursor.finishKeeping();
        const QString text = textEntryIn(dir.path());
        QVERIFY(!text.isEmpty());
        // Changed as a disk or a crash changes it: the checksums no longer match.
        if (cut) {
            QVERIFY(QFile::resize(text, 0));
        } else {
            QVERIFY(tamper(text, false));
        }
        checkFindsTheBook(cursor, m_ref);
        cursor.setRecordSource(u"SELECT * FROM tblMain WHERE body like '*zzqx*' OR body like '*row 11999*'"_qs);
        cursor.refresh();
        QCOMPARE(size_t(cursor.recordCount()), m_ref.selected({u"zzqx"_qs, u"row 11999"_qs}, {}).size());
    }

    void folderKeepsOnlyWhatServes()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"orv"_qs);
        QStringList books;
        const auto use = [&](const QString &book) {
            DataCursor cursor;
            openBook(cursor, book, dir.filePath(u"orv"_qs));
            cursor.findFirst(bodyLike(u"zzqx"_qs));
            QVERIFY(cursor.noMatch());
            QTest::qWait(30); // the entries' times tell the order of use
        };
        for (const char *name : {"a.mdb", "b.mdb", "c.mdb"}) {
            books << dir.filePath(QString::fromLatin1(name));
            QVERIFY(QFile::copy(m_path, books.back()));
            use(books.back());
        }
        QCOMPARE(booksKeptIn(dir.path(), books), (QStringList{u"a.mdb"_qs, u"b.mdb"_qs, u"c.mdb"_qs}));
        // A book deleted: its entries go at the next keep, those of the others stay.
        QVERIFY(QFile::remove(books[0]));
        books << dir.filePath(u"d.mdb"_qs);
        QVERIFY(QFile::copy(m_path, books.back()));
        use(books.back());
        QCOMPARE(booksKeptIn(dir.path(), books), (QStringList{u"b.mdb"_qs, u"c.mdb"_qs, u"d.mdb"_qs}));
        // Beyond the bound (here twice the entries of one book), the least recently used go.
        use(books[1]);
        SnapshotCache(folder, books[1], u"tblMain"_qs).tidy(0);
        QCOMPARE(booksKeptIn(dir.path(), books), (QStringList{u"b.mdb"_qs, u"d.mdb"_qs}));
        // A leftover of a program that ended while it wrote goes; another's file stays.
        const QString leftover = folder + u"/.new-999999999-0"_qs;
        const QString foreign = folder + u"/notes.txt"_qs;
        for (const QString &path : {leftover, foreign}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        SnapshotCache(folder, books[1], u"tblMain"_qs).tidy();
        QVERIFY(!QFile::exists(leftover));
        QVERIFY(QFile::exists(foreign));
        QCOMPARE(booksKeptIn(dir.path(), books), (QStringList{u"b.mdb"_qs, u"d.mdb"_qs}));
    }

    void ownNoteKeepsTheEntriesOfTheRest_data()
    {
        QTest::addColumn<bool>("otherWroteFirst");
        QTest::newRow("only this program wrote") << false;
        QTest::newRow("another program wrote before the note") << true;
    }

    void ownNoteKeepsTheEntriesOfTheRest()
    {
        // A note saved by the reader changes the book, but not its text: what was kept of the
        // text serves the next run, while the notes themselves are read again.
        QFETCH(bool, otherWroteFirst);
        QTemporaryDir dir;
        const QString book = dir.filePath(u"book.mdb"_qs);
        QVERIFY(QFile::copy(m_path, book));
        const auto open = [&](DataCursor &c) { openBook(c, book, dir.filePath(u"orv"_qs)); };
        const qint64 noted = m_ref.ids[size_t(m_ref.count() / 2)];
        {
            DataCursor reader;
            open(reader);
            reader.findFirst(bodyLike(u"zzqx"_qs));
            reader.findFirst(noteLike(u"margin"_qs)); // the notes are kept too
            QVERIFY(reader.noMatch());
            reader.finishKeeping();
            QCOMPARE(entriesIn(dir.path()).filter(u".text-"_qs).size(), 2);
            QVERIFY(tamper(bodyEntryIn(dir.path())));
            if (otherWroteFirst) {
                sql::Database other(book, sql::Database::Mode::ReadWrite);
                other.exec("UPDATE tblMain SET roman = 'x' WHERE rowid = 3");
            }
            reader.findFirst(idIs(noted));
            reader.setField(u"note", u"in the margin"_qs);
        }
        DataCursor next;
        open(next);
        next.findFirst(bodyLike(u"zzqx"_qs));
        QCOMPARE(next.noMatch(), otherWroteFirst); // found only in the tampered entry
        next.findFirst(noteLike(u"margin"_qs));
        QVERIFY(!next.noMatch());
        QCOMPARE(next.field(u"ID").toLongLong(), noted);
    }

    void bookInWriteAheadLogModeKeepsNothing()
    {
        // Its writes do not reach the file's header, so no kept entry could tell them.
        QTemporaryDir dir;
        const QString book = dir.filePath(u"book.mdb"_qs);
        QVERIFY(QFile::copy(m_path, book));
        {
            sql::Database db(book, sql::Database::Mode::ReadWrite);
            sql::Statement mode(db, "PRAGMA journal_mode = WAL");
            QVERIFY(mode.step());
            QCOMPARE(mode.string(0), u"wal"_qs);
        }
        DataCursor cursor;
        openBook(cursor, book, dir.filePath(u"orv"_qs));
        const int expected = m_ref.found(u"unity"_qs, 0, 0);
        const auto [id, noMatch] = findFrom(cursor, m_ref, u"unity"_qs, 0, 0);
        QVERIFY(!noMatch);
        QCOMPARE(id, m_ref.ids[size_t(expected)]);
        QVERIFY(entriesIn(dir.path()).isEmpty());
    }

private:
    BigBookFile m_big;
    const QString &m_path = m_big.path;
    const Reference &m_ref = m_big.ref;
};

QTEST_MAIN(TestScale)
#include "test_scale.moc"
