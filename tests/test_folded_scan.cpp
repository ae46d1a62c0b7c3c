// SPDX-License-Identifier: GPL-3.0-or-later
// The one-pass search of a query's terms and the single-needle scan, each against the plain
// row-by-row answer on the same folded text.

#include "BookFiles.h"
#include "storage/FoldedSearch.h"
#include "criteria/JetLike.h"
#include "criteria/JetSql.h"
#include "textsearch/MultiLiteral.h"
#include "textsearch/NeedleScan.h"
#include "storage/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>
#include <random>

using namespace orv;
using namespace Qt::StringLiterals;

namespace {

// Rows folded as the cursor keeps them: each followed by a NUL, row r at [offsets[r], offsets[r+1]-1).
struct FoldedRows : jet::RowValues {
    // All rows lie end to end in one buffer, NULs included, so a single scan can run across them.
    // Offsets are byte positions in this folded text, not in the QString given.
    std::string text;
    // Starts with 0 so that it holds one entry more than there are rows. The rows "aaa" and "aa"
    // give the text aaa NUL aa NUL and the offsets 0, 4, 7.
    std::vector<size_t> offsets{0};

    explicit FoldedRows(const QStringList &rows)
    {
        for (const QString &row : rows) {
            jet::appendFolded(row.toStdString(), text);
            // The NUL keeps a term from matching across the seam between two rows, and gives an
            // empty row a byte of its own, so that its offsets still differ.
            text.push_back('\0');
            offsets.push_back(text.size());
        }
    }
    size_t rows() const { return offsets.size() - 1; }

    // The row that foldedText() answers for. The evaluator sees just this object and passes no row
    // number, so the caller sets this before each call of matches().
    int current = 0;
    // No row here is Null; Null rows are tried in largeFindGivesTheFirstRow(). The numeric getters
    // below are fillers, since bound() binds nothing but a text column.
    bool isNull(int) const override { return false; }
    qint64 integer(int) const override { return 0; }
    double real(int) const override { return 0; }
    std::string_view foldedText(int) const override
    {
        // The last 1 leaves out the closing NUL: with offsets 0, 4, 7, row 1 starts at 4 and is 7
        // - 4 - 1 = 2 bytes long. The view points into text, so it holds only while text is not
        // changed.
        return std::string_view(text.data() + offsets[size_t(current)],
                                offsets[size_t(current) + 1] - offsets[size_t(current)] - 1);
    }
};

// Parses the criteria and ties the name body, in either case, to text column 0. Another name stays
// unbound, so the queries of these tests have to keep to body.
jet::Criteria bound(const QString &criteria)
{
    jet::Criteria c = jet::Criteria::parse(criteria);
    c.bind([](QStringView name) -> std::optional<jet::ColumnRef> {
        if (name.compare(u"body", Qt::CaseInsensitive) == 0) {
            return jet::ColumnRef{0, jet::ColumnType::Text};
        }
        return std::nullopt;
    });
    return c;
}

// The rows the evaluator selects, one row at a time with its own LIKE matcher.
std::vector<int> rowByRow(FoldedRows &rows, const jet::Criteria &c)
{
    std::vector<int> out;
    for (size_t r = 0; r < rows.rows(); ++r) {
        // Has to come before matches(), which reads the text through foldedText(); this is also
        // why rows is not taken as const.
        rows.current = int(r);
        if (c.matches(rows)) {
            out.push_back(int(r));
        }
    }
    return out;
}

// The same from one pass over the whole text.
std::vector<int> onePass(const FoldedRows &rows, const jet::Criteria &c, size_t first = 0)
{
    // Empty when the criteria cannot be put as a set of plain contained terms. The -1 returned
    // then, and the -2 for a matcher that is not valid, are no row numbers, so the comparison in
    // the test fails and shows which step refused.
    const auto terms = c.containsTerms();
    if (!terms) {
        return {-1};
    }
    const MultiLiteral matcher(terms->foldedLiterals);
    if (!matcher.isValid()) {
        return {-2};
    }
    // One mask for each row from first on, where bit t is set if the row holds term t. The offsets
    // stay those of the whole text even when the scan starts at a later row.
    const std::vector<uint64_t> masks = matcher.scan(rows.text.data(), rows.offsets, first, rows.rows());
    std::vector<int> out;
    // Rows with an empty mask are evaluated too: a query such as "not body like '*the*'" selects
    // just the rows without a hit.
    for (size_t r = first; r < rows.rows(); ++r) {
        // The masks count from first, the rows from 0: with first = 5, row 7 has its mask at index
        // 2.
        const uint64_t mask = masks[r - first];
        // The criteria's AND, OR and NOT are worked out from the bits alone, without the text.
        // With terms 0 and 1, a mask of 2 means that only term 1 was found, which satisfies an OR
        // of the two but not an AND.
        if (c.matchesTerms([mask](int term) { return (mask >> term) & 1; })) {
            out.push_back(int(r));
        }
    }
    return out;
}

// Joins the terms with the given word, AND as well as OR: river and sea with OR give "body like
// '*river*' OR body like '*sea*'". The terms are put in as they are, so one holding a quote or a
// wildcard would change the criteria.
QString likeOr(const QStringList &terms, const QString &joint)
{
    QStringList parts;
    for (const QString &t : terms) {
        parts << u"body like '*" + t + u"*'";
    }
    return parts.join(u' ' + joint + u' ');
}

} // namespace

// The tests of queries in one pass are skipped where the engine is not built in; the needle and
// kept-entry tests need no such check.
class TestFoldedScan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void queriesInOnePass_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addRow("one term") << u"body like '*river*'"_qs;
        QTest::addRow("or of seven") << likeOr({u"zzqx"_qs, u"unity"_qs, u"garden"_qs, u"quiet"_qs, u"morning"_qs,
                                                u"river"_qs, u"light"_qs},
                                               u"OR"_qs);
        QTest::addRow("and of two") << u"body like '*river*' and body like '*light*'"_qs;
        // No row of the short list holds zzqx, so the right answer is no row at all, however many
        // rows hold the other term.
        QTest::addRow("and led by a rare term") << u"body like '*zzqx*' AND body like '*the*'"_qs;
        QTest::addRow("not") << u"not body like '*the*'"_qs;
        QTest::addRow("not like, or") << u"body not like '*a*' or body like '*river*'"_qs;
        QTest::addRow("parentheses") << u"(body like '*river*' or body like '*sea*') and not body like '*dark*'"_qs;
        QTest::addRow("a term inside another") << u"body like '*rive*' and body like '*river*'"_qs;
        QTest::addRow("the same term twice") << u"body like '*river*' or body like '*RIVER*'"_qs;
        // Selects the rows "aaa" and "aa". In "aaa" the term occurs twice, overlapping, yet the
        // row may be listed only once.
        QTest::addRow("overlapping repeats") << u"body like '*aa*'"_qs;
        QTest::addRow("at a row's start and end") << u"body like '*start*' or body like '*end*'"_qs;
        // The rows "end" and "start dark river" are neighbours, but a NUL and not a space lies
        // between them, so nothing may be found.
        QTest::addRow("across two rows") << u"body like '*end start*'"_qs;
        QTest::addRow("letters that fold") << u"body like '*tölvar*' or body like '*SEÑARA*'"_qs;
        QTest::addRow("a whole row") << u"body like '*aa*' and body like '*aaa*'"_qs;
    }

    void queriesInOnePass()
    {
        QFETCH(QString, criteria);
        if (!MultiLiteral::available()) {
            QSKIP("built without the one-pass engine");
        }
        // The order matters: "end" has to stand right before "start dark river" for the query
        // across two rows, and row 5, where the second scan begins, is the empty one.
        FoldedRows rows({u"start of the river, light at the end"_qs, u"Tölvar and Señara walk by the SEA"_qs,
                         u"aaa"_qs, u"aa"_qs, u"a"_qs, u""_qs, u"end"_qs, u"start dark river"_qs, u"no match here"_qs,
                         u"RIVERRIVER rive"_qs, u"the morning garden is quiet"_qs, u"unity, light"_qs, u"start"_qs});
        const jet::Criteria c = bound(criteria);
        const std::vector<int> expected = rowByRow(rows, c);
        QCOMPARE(onePass(rows, c), expected);
        // From a row in the middle on, as a find from the current section does.
        std::vector<int> tail;
        // The expected rows keep their numbers in the whole list, as onePass() also reports them
        // when it starts at row 5.
        std::copy_if(expected.begin(), expected.end(), std::back_inserter(tail), [](int r) { return r >= 5; });
        QCOMPARE(onePass(rows, c, 5), tail);
    }

    // The demo book's own text, with the terms a reader types; the same from a kept entry of
    // it, four times over so that it is read in several pieces.
    void queriesInOnePassOnTheBook()
    {
        if (!MultiLiteral::available()) {
            QSKIP("built without the one-pass engine");
        }
        QTemporaryDir folder;
        sql::Database db(orv::test::demoBook(folder.path()), sql::Database::Mode::ReadOnly);
        sql::Statement st(db, "SELECT body FROM tblMain ORDER BY ID");
        QStringList bodies;
        while (st.step()) {
            bodies << st.string(0);
        }
        QVERIFY(bodies.size() > 1000);
        FoldedRows rows(bodies + bodies + bodies + bodies);
        QTemporaryDir dir;
        const SnapshotCache cache(dir.path(), dir.filePath(u"orv.mdb"_s), u"tblMain"_s);
        // No row is marked Null, in agreement with FoldedRows::isNull(), so both sides judge the
        // same rows.
        const std::vector<char> nulls(rows.rows(), 0);
        std::vector<qint64> ids(rows.rows());
        // Row ids start at 1 while the results compared below are row numbers from 0, so an answer
        // given in ids would be off by one and fail.
        std::iota(ids.begin(), ids.end(), 1);
        QVERIFY(cache.writeText(BookStamp{}, u"body"_s, rows.text.data(), rows.text.size(), rows.offsets, nulls, ids));
        const std::optional<KeptTextFile> kept = cache.openText(BookStamp{}, u"body"_s, rows.rows());
        // More than three pieces are required, so that the test fails, rather than passes on too
        // little, if the text no longer spans several.
        QVERIFY(kept && kept->pieces() > 3);
        const QStringList queries{
            likeOr({u"zzqx"_qs, u"unity"_qs, u"garden"_qs, u"quiet"_qs, u"morning"_qs, u"river"_qs, u"light"_qs},
                   u"OR"_qs),
            likeOr({u"record"_qs, u"the"_qs, u"and"_qs}, u"AND"_qs),
            likeOr({u"Tölvar"_qs, u"Maréth"_qs, u"Åsterlin"_qs}, u"OR"_qs),
            u"body like '*winter*' and not body like '*garden*'"_qs,
        };
        for (const QString &q : queries) {
            const jet::Criteria c = bound(q);
            const std::vector<int> expected = rowByRow(rows, c);
            // Two empty answers would agree without showing anything, so each query must select at
            // least one row of the book.
            QVERIFY2(!expected.empty(), qPrintable(q));
            QCOMPARE(onePass(rows, c), expected);
            // The expected rows are wrapped in an optional, so a search that gives up does not
            // pass for one that found nothing.
            QCOMPARE(selectKept(*kept, c), std::optional<std::vector<int>>(expected));
        }
    }

    void refusesWhatItCannotSearch()
    {
        QVERIFY(!MultiLiteral({}).isValid());
        QVERIFY(!MultiLiteral({"river", ""}).isValid());
        QVERIFY(!MultiLiteral(std::vector<std::string>(MultiLiteral::kMaxTerms + 1, "a")).isValid());
        const MultiLiteral none({});
        const std::vector<size_t> offsets{0, 4};
        // The offsets describe one row, "abc" with the literal's own closing NUL, 4 bytes in all.
        // A matcher that is not valid returns no masks even so, which is why onePass() asks
        // isValid() before it indexes them.
        QVERIFY(none.scan("abc", offsets, 0, 1).empty());
    }

    // Every needle the scan treats differently (one byte, a rare byte, only common bytes), found
    // at every place of a text, its first and last bytes included, against std::string_view::find.
    void needleAgainstPlainFind_data()
    {
        QTest::addColumn<QByteArray>("needle");
        // std::string_view::find gives 0 for an empty needle, even in an empty text, so the scan
        // has to return the start of the text and not null.
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("one byte") << QByteArray("e");
        QTest::addRow("a rare byte") << QByteArray("zzqx");
        QTest::addRow("a rare byte last") << QByteArray("the q");
        QTest::addRow("common bytes") << QByteArray("morning");
        QTest::addRow("two common bytes") << QByteArray("th");
        QTest::addRow("one letter repeated") << QByteArray("eeee");
        QTest::addRow("non-ASCII") << QByteArray("t\xc3\xb6lvar");
        QTest::addRow("longer than a block") << QByteArray("the morning garden is quiet and the river is light");
    }

    void needleAgainstPlainFind()
    {
        QFETCH(QByteArray, needle);
        const NeedleScan scan(needle.toStdString());
        // The fixed seed, with plain remainders in place of a library distribution, gives the same
        // texts at each run, so a failing round can be repeated.
        std::mt19937 random(7);
        // Holds neither z nor x, so zzqx occurs only where it is planted. The two bytes of the
        // non-ASCII letter are drawn singly, so a text need not be valid UTF-8.
        const std::string_view alphabet = "the morning\xc3\xb6lvarq ";
        for (int round = 0; round < 300; ++round) {
            std::string text(size_t(random() % 200), ' ');
            for (char &c : text) {
                c = alphabet[random() % alphabet.size()];
            }
            // The size check comes first because the subtraction below is unsigned and would wrap
            // for a text shorter than the needle. The other rounds leave the needle to chance, and
            // so mostly try texts without the longer ones.
            if (round % 3 == 0 && text.size() >= size_t(needle.size())) {
                // Plant it anywhere, also flush with the end.
                const size_t at = random() % (text.size() - size_t(needle.size()) + 1);
                text.replace(at, size_t(needle.size()), needle.toStdString());
            }
            // A copy of exactly its size, so that a read past the end shows under the sanitizer.
            const auto exact = std::make_unique<char[]>(text.size());
            std::copy(text.begin(), text.end(), exact.get());
            const char *hit = scan.find(exact.get(), text.size());
            const size_t expected = std::string_view(text).find(std::string_view(needle.constData(), needle.size()));
            // Null stands for "not found" and is turned into npos. The comparison is with find()
            // and not with the planted place, since a short needle can also occur earlier by
            // chance.
            QCOMPARE(hit ? size_t(hit - exact.get()) : std::string_view::npos, expected);
        }
    }

    // A find through a book large enough to be scanned by several threads: the first row that
    // holds the word, wherever the hits lie among the blocks, against the answer row by row. The
    // same from the book's kept entry, read a piece at a time by several threads.
    void largeFindGivesTheFirstRow_data()
    {
        QTest::addColumn<QList<int>>("hits");
        QTest::addColumn<QList<int>>("nulls");
        QTest::addColumn<int>("from");
        QTest::addRow("nowhere") << QList<int>{} << QList<int>{} << 0;
        QTest::addRow("in the first block") << QList<int>{40, 59000} << QList<int>{} << 0;
        QTest::addRow("early and late") << QList<int>{9000, 58000} << QList<int>{} << 0;
        QTest::addRow("in neighbouring blocks") << QList<int>{30001, 30002, 33000} << QList<int>{} << 100;
        QTest::addRow("in the last row only") << QList<int>{59999} << QList<int>{} << 0;
        QTest::addRow("behind the start") << QList<int>{200, 45000} << QList<int>{} << 20000;
        // Row 20001 lies just before the start, so a piece read whole can bring it up; it has to
        // be passed over for 45000.
        QTest::addRow("in the start's piece, behind it") << QList<int>{20001, 45000} << QList<int>{} << 20002;
        // Row 21000 holds the word in its text but is marked Null, so the answer is 50000.
        QTest::addRow("a Null row first") << QList<int>{21000, 50000} << QList<int>{21000} << 0;
        QTest::addRow("past the end") << QList<int>{59999} << QList<int>{} << 60000;
    }

    void largeFindGivesTheFirstRow()
    {
        QFETCH(QList<int>, hits);
        QFETCH(QList<int>, nulls);
        QFETCH(int, from);
        const TableSnapshot s = largeSnapshot(hits, nulls);
        int expected = -1;
        for (int r = from; r < kLargeRows && expected < 0; ++r) {
            // A row counts if it holds the word and is not Null; the loop ends at the first such
            // row and leaves -1 when there is none.
            expected = hits.contains(r) && !nulls.contains(r) ? r : -1;
        }
        SnapshotPlace place;
        place.rows = everyRow(s);
        const jet::Criteria criteria = bound(u"body like '*zzqx*'"_s);
        QCOMPARE(searchRows(s, place, criteria, from, kLargeRows, true), expected);

        QTemporaryDir dir;
        const SnapshotCache cache(dir.path(), dir.filePath(u"orv.mdb"_s), u"tblMain"_s);
        const SnapshotColumn &c = s.columns[0];
        QVERIFY(cache.writeText(BookStamp{}, c.name, c.folded(), c.textSize, c.offsets, c.nulls, s.rowids));
        const std::optional<KeptTextFile> kept = cache.openText(BookStamp{}, c.name, size_t(kLargeRows));
        QVERIFY(kept);
        QVERIFY(kept->pieces() > 16);
        // An optional holding -1 means that the whole text was searched and the word is not there;
        // an empty one means that the search gave up, which would fail here.
        QCOMPARE(searchKept(*kept, NeedleScan("zzqx"), from), std::optional<int>(expected));
    }

    // A kept entry cut or changed after it was opened: the find gives up (and the book is
    // searched instead) rather than answer from text that did not check; what lies before the
    // damage still answers.
    void keptFindGivesUpOnADamagedPiece_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("hit");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::addRow("changed, the word after it") << false << 59000 << std::optional<int>();
        QTest::addRow("changed, the word before it") << false << 100 << std::optional<int>(100);
        QTest::addRow("cut, the word after it") << true << 59000 << std::optional<int>();
    }

    void keptFindGivesUpOnADamagedPiece()
    {
        QFETCH(bool, cut);
        QFETCH(int, hit);
        QFETCH(std::optional<int>, expected);
        const TableSnapshot s = largeSnapshot({hit}, {});
        QTemporaryDir dir;
        const SnapshotCache cache(dir.path(), dir.filePath(u"orv.mdb"_s), u"tblMain"_s);
        const SnapshotColumn &c = s.columns[0];
        QVERIFY(cache.writeText(BookStamp{}, c.name, c.folded(), c.textSize, c.offsets, c.nulls, s.rowids));
        const QStringList names = QDir(dir.path()).entryList(QDir::Files);
        // The entry has to be the only file in the folder, as the damage below is done to the
        // first name listed.
        QCOMPARE(names.size(), 1);
        // Opened before the file is damaged, so the damage has to be noticed while searching and
        // cannot be caught at opening.
        const std::optional<KeptTextFile> kept = cache.openText(BookStamp{}, c.name, size_t(kLargeRows));
        QVERIFY(kept);
        QFile entry(dir.filePath(names.first()));
        QVERIFY(entry.open(QIODevice::ReadWrite));
        // Far behind row 100 and far before row 59000, so one hit lies on each side of the damage.
        const qint64 middle = 4096 + qint64(c.textSize / 2);
        if (cut) {
            QVERIFY(entry.resize(middle));
        } else {
            QVERIFY(entry.seek(middle));
            // The bytes written are the very word searched for: a search that believed them would
            // report a row near the middle instead of giving up.
            QCOMPARE(entry.write("zzqx"), 4);
        }
        // Closing writes out what QFile still buffers; without it the search might read the entry
        // as it was.
        entry.close();
        QCOMPARE(searchKept(*kept, NeedleScan("zzqx"), 0), expected);
    }

private:
    static constexpr int kLargeRows = 60000;

    // Rows of about 400 bytes, over 20 MiB: past the size at which threads share the scan.
    static TableSnapshot largeSnapshot(const QList<int> &hits, const QList<int> &nulls)
    {
        const std::string filler(400, 'a');
        TableSnapshot s;
        SnapshotColumn c;
        c.name = u"body"_s;
        // Room for 420 bytes a row is enough: a row takes at most 5 digits, 400 letters, 5 bytes
        // for the word with its space and 1 NUL, 411 in all. Longer rows need a larger region, as
        // the copy below checks no bound.
        c.startText(TextRegion::anonymous(size_t(kLargeRows) * 420));
        for (int r = 0; r < kLargeRows; ++r) {
            // The NUL is added as a char, which counts as one byte; as a string literal it would
            // add nothing. The digits and the filler hold no z, so the word stands only in the
            // rows of hits.
            const std::string row = std::to_string(r) + filler + (hits.contains(r) ? " zzqx" : "") + '\0';
            std::copy(row.begin(), row.end(), c.text->data() + c.textSize);
            c.textSize += row.size();
            // Taken after the size has grown, so it is the row's end behind its NUL and the start
            // of the next row.
            c.offsets.push_back(c.textSize);
            c.nulls.push_back(nulls.contains(r) ? 1 : 0);
            s.rowids.push_back(r + 1);
        }
        c.loaded = true;
        s.columns.push_back(std::move(c));
        return s;
    }
};

QTEST_MAIN(TestFoldedScan)
#include "test_folded_scan.moc"
