// SPDX-License-Identifier: GPL-3.0-or-later
// Runs orv-mkbook and checks the demo book for what the reader, its tests and the benchmarks
// take for granted.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>

#ifndef ORV_MKBOOK
#error "ORV_MKBOOK must be the path of the orv-mkbook executable"
#endif

using namespace Qt::StringLiterals;

namespace {

// The order matters as much as the names: headingsComeInBookOrder uses a heading's index in this
// list as its rank.
const QStringList kHeadings = {
    u"FORWARD"_s,     u"FIRST PERIOD"_s,  u"CHAPTER I"_s,    u"CHAPTER II"_s,    u"CHAPTER III"_s,  u"CHAPTER IV"_s,
    u"CHAPTER V"_s,   u"SECOND PERIOD"_s, u"CHAPTER VI"_s,   u"CHAPTER VII"_s,   u"CHAPTER VIII"_s, u"CHAPTER IX"_s,
    u"CHAPTER X"_s,   u"CHAPTER XI"_s,    u"CHAPTER XII"_s,  u"CHAPTER XIII"_s,  u"THIRD PERIOD"_s, u"CHAPTER XIV"_s,
    u"CHAPTER XV"_s,  u"CHAPTER XVI"_s,   u"CHAPTER XVII"_s, u"CHAPTER XVIII"_s, u"CHAPTER XIX"_s,  u"CHAPTER XX"_s,
    u"CHAPTER XXI"_s, u"FOURTH PERIOD"_s, u"CHAPTER XXII"_s, u"CHAPTER XXIII"_s, u"CHAPTER XXIV"_s, u"CHAPTER XXV"_s,
};

// exitCode stays at -1 unless the tool ran to a normal end, so a tool that could not start,
// crashed or ran out of time never looks like exit code 0.
struct Run {
    int exitCode = -1;
    QString out;
};

Run runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ORV_MKBOOK), arguments);
    Run run;
    // The wait is in milliseconds, so the tool gets two minutes. The exit status is checked as
    // well because a crashed process has finished too, but its exit code means nothing.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    return run;
}

// Read-only view of a generated book. A failing query fails the running test.
class Book {
public:
    explicit Book(const QString &path)
    {
        // Read-only mode makes a missing file an error; SQLite does not create an empty database
        // in its place.
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails, and it has to be closed.
            // Clearing the pointer afterwards makes isOpen() false and keeps the destructor from
            // closing it again.
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    // Closing a null handle does nothing, so this also suits a book that failed to open.
    ~Book() { sqlite3_close(m_db); }
    // A copy would hold the same handle and close it a second time.
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    bool isOpen() const { return m_db != nullptr; }

    // Integers as qint64, reals as double, text as QString, NULL as an invalid QVariant.
    QList<QVariantList> rows(const QString &sql) const
    {
        QList<QVariantList> result;
        query(sql, [&result](sqlite3_stmt *statement) {
            QVariantList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                switch (sqlite3_column_type(statement, i)) {
                case SQLITE_NULL:
                    row.append(QVariant());
                    break;
                case SQLITE_INTEGER:
                    row.append(QVariant::fromValue<qint64>(sqlite3_column_int64(statement, i)));
                    break;
                case SQLITE_FLOAT:
                    row.append(sqlite3_column_double(statement, i));
                    break;
                default:
                    // The explicit byte length keeps text whole even if it contains a NUL
                    // character. Blobs would also land here and be read as UTF-8.
                    row.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, i)),
                                                 sqlite3_column_bytes(statement, i)));
                }
            }
            result.append(row);
        });
        return result;
    }

    // Returns the first column of the first row as an integer, or -1 if there is no row, which
    // includes a failed query. A count is never negative, so a check that expects 0 cannot pass on
    // a query that did not run.
    qint64 number(const QString &sql) const
    {
        const QList<QVariantList> result = rows(sql);
        return result.isEmpty() || result.front().isEmpty() ? -1 : result.front().front().toLongLong();
    }

    // The first column's raw bytes, row by row.
    QList<QByteArray> bytes(const QString &sql) const
    {
        QList<QByteArray> result;
        query(sql, [&result](sqlite3_stmt *statement) {
            // The bytes are copied because SQLite's pointer is only good until the next step. They
            // skip QString, which would replace invalid UTF-8 and hide it from the caller.
            result.append(QByteArray(reinterpret_cast<const char *>(sqlite3_column_blob(statement, 0)),
                                     sqlite3_column_bytes(statement, 0)));
        });
        return result;
    }

private:
    // Runs the SQL and calls onRow once for each result row, with the statement standing on that
    // row. The callback must copy what it wants to keep.
    template <typename OnRow> void query(const QString &sql, OnRow onRow) const
    {
        sqlite3_stmt *statement = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (!m_db || sqlite3_prepare_v2(m_db, utf8.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            const QByteArray message = "query failed: " + utf8 + ": " + (m_db ? sqlite3_errmsg(m_db) : "not open");
            // qFail marks the test as failed but does not leave the calling test function. Callers
            // carry on with an empty result, which is why number() needs a value for that case.
            QTest::qFail(message.constData(), __FILE__, __LINE__);
            return;
        }
        while (sqlite3_step(statement) == SQLITE_ROW)
            onRow(statement);
        // An unfinalized statement would keep sqlite3_close from closing the database. A statement
        // that failed to prepare is null and needs no such call.
        sqlite3_finalize(statement);
    }

    sqlite3 *m_db = nullptr;
};

// A file that cannot be opened gives the same empty array as an empty file, so a caller comparing
// two files should first check that one of them has content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Page number -> first row's heading, NULL kept apart from ''.
std::map<qint64, QVariant> firstHeadings(const Book &book)
{
    // The inner query picks the lowest rowid of each page, which is the page's first section in
    // book order. The map then keeps the pages in ascending order.
    std::map<qint64, QVariant> result;
    for (const QVariantList &row : book.rows(u"SELECT page, roman FROM tblMain WHERE rowid IN "
                                             u"(SELECT min(rowid) FROM tblMain GROUP BY page)"_s))
        result[row[0].toLongLong()] = row[1];
    return result;
}

} // namespace

// initTestCase generates one book, and the other tests read it through m_book, m_run and
// m_sections. They must leave book.mdb alone, since later tests compare new output with it byte
// for byte. If initTestCase fails, Qt Test skips the rest.
class TestMkbook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void schemaAndValueTypes();
    void rowsRunInBookOrder();
    void headingsComeInBookOrder();
    void pagesAndGaps();
    void longPageOverflowsTheView();
    void blankHeadingsStartPages();
    void text_data();
    void text();
    void runsAreIdenticalAndTextFileMatches();
    void scaleMultipliesEveryPage();
    void commandLine_data();
    void commandLine();
    void replacesAnExistingFile();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Declared before m_book so that it is destroyed after it: the database is closed before its
    // directory is removed.
    QTemporaryDir m_dir;
    Run m_run;
    std::unique_ptr<Book> m_book;
    qint64 m_sections = 0;
};

void TestMkbook::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The value after --text is the text file, and the remaining argument is the book. The
    // captured output is kept because later tests check the summary in it.
    m_run = runTool({u"--text"_s, path(u"book.txt"_s), path(u"book.mdb"_s)});
    QCOMPARE(m_run.exitCode, 0);
    m_book = std::make_unique<Book>(path(u"book.mdb"_s));
    QVERIFY(m_book->isOpen());
    m_sections = m_book->number(u"SELECT count(*) FROM tblMain"_s);
}

void TestMkbook::schemaAndValueTypes()
{
    // Exactly one row is expected, so an index, view or trigger would fail here just as a second
    // table would.
    QCOMPARE(m_book->rows(u"SELECT type, name FROM sqlite_master"_s),
             (QList<QVariantList>{{u"table"_s, u"tblMain"_s}}));
    const QList<QVariantList> expected = {
        {u"ID"_s, u"INTEGER"_s}, {u"page"_s, u"INTEGER"_s}, {u"body"_s, u"TEXT"_s},
        {u"note"_s, u"TEXT"_s},  {u"roman"_s, u"TEXT"_s},
    };
    QCOMPARE(m_book->rows(u"SELECT name, type FROM pragma_table_info('tblMain') ORDER BY cid"_s), expected);
    // Counts the rows that break a rule. Declared column types do not bind SQLite values, so the
    // stored type of each value is checked too. typeof gives the string 'null' for NULL, so it can
    // be compared like the others.
    QCOMPARE(m_book->number(u"SELECT count(*) FROM tblMain WHERE typeof(ID) <> 'integer' OR typeof(page) <> "
                            u"'integer' OR typeof(body) <> 'text' OR note IS NOT NULL OR typeof(roman) NOT IN "
                            u"('text', 'null')"_s),
             0);
}

void TestMkbook::rowsRunInBookOrder()
{
    QVERIFY2(m_sections >= 2300 && m_sections <= 2600, QByteArray::number(m_sections).constData());
    // ID 1, 2, 3, ... along rowid, and pages never step back.
    QCOMPARE(m_book->number(u"SELECT count(*) FROM tblMain WHERE ID <> rowid"_s), 0);
    // Rowids are unique, so if they start at 1 and the highest equals the row count, there are no
    // gaps. The join below relies on this: it pairs each row with rowid + 1, and a gap would drop
    // a pair from the check.
    QCOMPARE(m_book->number(u"SELECT max(rowid) FROM tblMain"_s), m_sections);
    QCOMPARE(m_book->number(u"SELECT count(*) FROM tblMain a JOIN tblMain b ON b.rowid = a.rowid + 1 "
                            u"WHERE b.page < a.page"_s),
             0);
    // length() of text counts characters; the cast to a blob makes it count UTF-8 bytes.
    const qint64 bodyBytes = m_book->number(u"SELECT sum(length(CAST(body AS BLOB))) FROM tblMain"_s);
    QVERIFY2(bodyBytes >= 1'200'000 && bodyBytes <= 1'500'000, QByteArray::number(bodyBytes).constData());
    const qint64 averageChars = m_book->number(u"SELECT avg(length(body)) FROM tblMain"_s);
    QVERIFY2(averageChars >= 400 && averageChars <= 600, QByteArray::number(averageChars).constData());
}

void TestMkbook::headingsComeInBookOrder()
{
    QCOMPARE(m_book->rows(u"SELECT page, roman FROM tblMain WHERE rowid = 1"_s),
             (QList<QVariantList>{{qint64(1), u"FORWARD"_s}}));
    QStringList firstAppearance;
    // Comparing NULL with '' yields NULL, so this condition drops both kinds of blank heading.
    for (const QVariantList &row : m_book->rows(u"SELECT roman FROM tblMain WHERE roman <> '' GROUP BY roman "
                                                u"ORDER BY min(rowid)"_s))
        firstAppearance.append(row[0].toString());
    QCOMPARE(firstAppearance, kHeadings);
    // Once a chapter has begun, no section goes back to an earlier heading.
    qsizetype current = 0;
    // The order of first appearance alone would accept CHAPTER I, CHAPTER II, CHAPTER I. Here the
    // indexes would run 2, 3, 2, and the last step fails. An unknown heading has index -1 and
    // fails as well, since current starts at 0.
    for (const QVariantList &row : m_book->rows(u"SELECT rowid, roman FROM tblMain WHERE roman <> '' "
                                                u"ORDER BY rowid"_s)) {
        const qsizetype index = kHeadings.indexOf(row[1].toString());
        QVERIFY2(index >= current, qPrintable(u"row %1: %2"_s.arg(row[0].toLongLong()).arg(row[1].toString())));
        current = index;
    }
}

void TestMkbook::pagesAndGaps()
{
    QCOMPARE(m_book->number(u"SELECT min(page) FROM tblMain"_s), 1);
    QCOMPARE(m_book->number(u"SELECT max(page) FROM tblMain"_s), 412);
    // Holds only pages that have sections, because GROUP BY gives no row for an empty page.
    std::map<qint64, qint64> sectionsOnPage;
    for (const QVariantList &row : m_book->rows(u"SELECT page, count(*) FROM tblMain GROUP BY page"_s))
        sectionsOnPage[row[0].toLongLong()] = row[1].toLongLong();
    std::set<qint64> missing;
    for (qint64 page = 1; page <= 412; ++page)
        if (!sectionsOnPage.count(page))
            missing.insert(page);
    // erase returns 1 if the page was missing and 0 if not. It also takes the twelve pages of the
    // run out of the set, so the checks below see only the scattered ones.
    for (qint64 page = 341; page <= 352; ++page)
        QVERIFY2(missing.erase(page), QByteArray::number(page).constData());
    QVERIFY(sectionsOnPage.count(340) && sectionsOnPage.count(353));
    // Besides the run, only single scattered pages are missing.
    QVERIFY2(missing.size() >= 3 && missing.size() <= 10, QByteArray::number(qulonglong(missing.size())).constData());
    // No missing page may have a missing neighbour. With 3 to 10 of them besides the run of 12,
    // between 390 and 397 of the 412 pages hold sections.
    for (qint64 page : missing)
        QVERIFY2(!missing.count(page + 1), QByteArray::number(page).constData());
    // The summary counts the pages as the reader offers them (1 to the last), and says how many
    // hold sections.
    const QRegularExpressionMatch summary =
        QRegularExpression(u"(\\d+) sections on (\\d+) pages \\((\\d+) of them with sections\\)"_s).match(m_run.out);
    QVERIFY2(summary.hasMatch(), qPrintable(m_run.out));
    QCOMPARE(summary.captured(1).toLongLong(), m_sections);
    QCOMPARE(summary.captured(2).toLongLong(), m_book->number(u"SELECT max(page) FROM tblMain"_s));
    QCOMPARE(summary.captured(3).toLongLong(), qint64(sectionsOnPage.size()));

    int ordinary = 0, single = 0;
    for (const auto &[page, count] : sectionsOnPage) {
        // Each comparison adds 0 or 1. A page with one section counts as single and not as
        // ordinary.
        ordinary += count >= 3 && count <= 9;
        single += count == 1;
        // Page 200 is left out because longPageOverflowsTheView expects ten sections there.
        if (page != 200)
            QVERIFY2(count <= 9, QByteArray::number(page).constData());
    }
    // Multiplying before dividing keeps the integer arithmetic useful: 395 pages give 3555 / 10,
    // so at least 355 must be ordinary.
    QVERIFY(ordinary >= int(sectionsOnPage.size()) * 9 / 10);
    QVERIFY(single >= 1);
}

void TestMkbook::longPageOverflowsTheView()
{
    const QList<QVariantList> page200 =
        m_book->rows(u"SELECT count(*), sum(length(body)), min(length(body)) FROM tblMain WHERE page = 200"_s);
    QCOMPARE(page200.size(), 1);
    QCOMPARE(page200[0][0].toLongLong(), 10);
    // Ten sections just over the minimum length below would total only about 30,010 characters, so
    // this asks for more than that check does.
    QVERIFY2(page200[0][1].toLongLong() > 31500, qPrintable(page200[0][1].toString()));
    QVERIFY2(page200[0][2].toLongLong() > 3000, qPrintable(page200[0][2].toString()));
}

void TestMkbook::blankHeadingsStartPages()
{
    const qint64 nulls = m_book->number(u"SELECT count(*) FROM tblMain WHERE roman IS NULL"_s);
    const qint64 empties = m_book->number(u"SELECT count(*) FROM tblMain WHERE roman = ''"_s);
    // The division drops the remainder: with 2400 sections the limit is 24, so at most 23 may have
    // a NULL heading.
    QVERIFY(nulls > 0 && nulls < m_sections / 100);
    QVERIFY(empties > 0 && empties < m_sections / 100);

    QStringList nullPages, emptyPages;
    // Pages come in ascending order, so the joined lists can be compared directly with the
    // summary. NULL is tested first because an invalid QVariant also converts to an empty string.
    for (const auto &[page, heading] : firstHeadings(*m_book)) {
        if (heading.isNull())
            nullPages.append(QString::number(page));
        else if (heading.toString().isEmpty())
            emptyPages.append(QString::number(page));
    }
    QVERIFY(!nullPages.isEmpty());
    QVERIFY(!emptyPages.isEmpty());
    // The summary names exactly those pages, so one can go and look at them.
    const QRegularExpressionMatch summary =
        QRegularExpression(u"NULL heading: ([0-9 ]+), with an empty heading: ([0-9 ]+);"_s).match(m_run.out);
    QVERIFY2(summary.hasMatch(), qPrintable(m_run.out));
    QCOMPARE(summary.captured(1), nullPages.join(u' '));
    QCOMPARE(summary.captured(2), emptyPages.join(u' '));
}

// Each row is an SQL condition and the share of all sections, in percent, that may match it.
// Bounds of 0 and 0 forbid a match. With 2300 to 2600 sections, a minimum of 0.01 means at least
// one match, as one in 2600 is about 0.038 percent, and 0.1 means at least three.
void TestMkbook::text_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<double>("minPercent");
    QTest::addColumn<double>("maxPercent");

    // The benchmarks' probes for text that is nowhere.
    QTest::newRow("no qq") << u"instr(lower(body), 'qq') > 0"_s << 0.0 << 0.0;
    QTest::newRow("no zyzzyva") << u"instr(lower(body), 'zyzzyva') > 0"_s << 0.0 << 0.0;
    // One body per line in the --text file, and every body a finished sentence.
    QTest::newRow("no line breaks") << u"instr(body, char(10)) > 0 OR instr(body, char(13)) > 0"_s << 0.0 << 0.0;
    QTest::newRow("unfinished") << u"NOT (body GLOB '*.' OR body GLOB '*.\"')"_s << 0.0 << 0.0;
    QTest::newRow("empty") << u"length(body) < 20"_s << 0.0 << 0.0;

    // "community" contains "unity", so this one search finds both words. The GLOB rows below tell
    // them apart by case and by the space before the word.
    QTest::newRow("unity or community") << u"instr(lower(body), 'unity') > 0"_s << 5.0 << 10.0;
    QTest::newRow("Unity first") << u"body GLOB 'Unity *' OR body GLOB 'Unity,*'"_s << 0.01 << 100.0;
    QTest::newRow("Community first") << u"body GLOB 'Community *'"_s << 0.01 << 100.0;
    QTest::newRow("unity last") << u"body GLOB '* unity.'"_s << 0.01 << 100.0;
    QTest::newRow("community last") << u"body GLOB '* community.'"_s << 0.01 << 100.0;
    QTest::newRow("unity inside") << u"body GLOB '* unity *'"_s << 0.01 << 100.0;
    QTest::newRow("community inside") << u"body GLOB '* community *'"_s << 0.01 << 100.0;

    QTest::newRow("commas") << u"instr(body, ', ') > 0"_s << 50.0 << 100.0;
    // The doubled quote is how an SQL string literal writes one apostrophe.
    QTest::newRow("possessive") << u"body GLOB '*[a-z]''s *'"_s << 1.0 << 100.0;
    QTest::newRow("contraction") << u"body GLOB '*n''t *'"_s << 1.0 << 100.0;
    QTest::newRow("quotation") << u"body GLOB '*\"[A-Za-z]*\"*'"_s << 1.0 << 100.0;
    QTest::newRow("[sic]") << u"instr(body, '[sic]') > 0"_s << 0.1 << 100.0;
    // In GLOB, [[] matches a literal opening bracket and [0-9] one digit; the last ] stands for
    // itself. A body containing "[7]" matches.
    QTest::newRow("[digit]") << u"body GLOB '*[[][0-9]]*'"_s << 0.1 << 100.0;
    for (const char *letter : {"é", "è", "ü", "ö", "ñ", "ç", "å"})
        QTest::newRow(letter) << u"instr(body, '%1') > 0"_s.arg(QString::fromUtf8(letter)) << 0.1 << 100.0;
}

void TestMkbook::text()
{
    QFETCH(QString, where);
    QFETCH(double, minPercent);
    QFETCH(double, maxPercent);
    const qint64 matching = m_book->number(u"SELECT count(*) FROM tblMain WHERE "_s + where);
    // For example, 180 matches among 2400 sections are 7.5 percent, which lies within 5 to 10.
    const double percent = 100.0 * double(matching) / double(m_sections);
    QVERIFY2(matching >= 0 && percent >= minPercent && percent <= maxPercent,
             qPrintable(u"%1 sections (%2%)"_s.arg(matching).arg(percent)));
}

void TestMkbook::runsAreIdenticalAndTextFileMatches()
{
    // This run has no --text, so the comparison also shows that writing the text file does not
    // change the book.
    QCOMPARE(runTool({path(u"again.mdb"_s)}).exitCode, 0);
    const QByteArray first = fileBytes(path(u"book.mdb"_s));
    QVERIFY(!first.isEmpty());
    QVERIFY(first == fileBytes(path(u"again.mdb"_s)));

    QByteArray expected;
    for (const QByteArray &body : m_book->bytes(u"SELECT body FROM tblMain ORDER BY rowid"_s)) {
        QVERIFY2(QString::fromUtf8(body).toUtf8() == body, body.constData()); // valid UTF-8
        // The last body gets a newline too. Bodies contain no line breaks, as text() checks, so
        // each one is exactly one line.
        expected += body + '\n';
    }
    QVERIFY(fileBytes(path(u"book.txt"_s)) == expected);
}

void TestMkbook::scaleMultipliesEveryPage()
{
    QCOMPARE(runTool({u"--scale"_s, u"3"_s, path(u"scaled.mdb"_s)}).exitCode, 0);
    Book scaled(path(u"scaled.mdb"_s));
    QVERIFY(scaled.isOpen());
    QCOMPARE(scaled.number(u"SELECT count(*) FROM tblMain"_s), 3 * m_sections);
    QCOMPARE(scaled.number(u"SELECT count(*) FROM tblMain WHERE ID <> rowid"_s), 0);
    QCOMPARE(scaled.number(u"SELECT count(*) FROM tblMain a JOIN tblMain b ON b.rowid = a.rowid + 1 "
                           u"WHERE b.page < a.page"_s),
             0);
    // Same pages and the same headings on each, three times as often; the copies are new text.
    const QString perHeading = u"SELECT page, ifnull(roman, '<null>'), count(*) FROM tblMain GROUP BY 1, 2"_s;
    // ifnull gives NULL headings a visible name, which keeps them in a group apart from the empty
    // ones.
    QList<QVariantList> expected = m_book->rows(perHeading);
    for (QVariantList &row : expected)
        row[2] = QVariant::fromValue<qint64>(3 * row[2].toLongLong());
    QCOMPARE(scaled.rows(perHeading), expected);
    // The counts per heading say nothing about order within a page, so the heading that opens each
    // page is compared separately.
    QCOMPARE(firstHeadings(scaled), firstHeadings(*m_book));
    // As many distinct bodies as rows means that no body occurs twice, within a copy or between
    // copies.
    QCOMPARE(scaled.number(u"SELECT count(DISTINCT body) FROM tblMain"_s), 3 * m_sections);
}

void TestMkbook::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for a fresh output path
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("help") << QStringList{u"--help"_s, u"@"_s} << true;
    QTest::newRow("no output") << QStringList{} << false;
    QTest::newRow("scale 0") << QStringList{u"--scale"_s, u"0"_s, u"@"_s} << false;
    QTest::newRow("scale -2") << QStringList{u"--scale"_s, u"-2"_s, u"@"_s} << false;
    QTest::newRow("scale 2x") << QStringList{u"--scale"_s, u"2x"_s, u"@"_s} << false;
    // The path comes first here so that the option is the last argument and has nothing after it
    // to take as its value.
    QTest::newRow("scale without value") << QStringList{u"@"_s, u"--scale"_s} << false;
    QTest::newRow("text without file") << QStringList{u"@"_s, u"--text"_s} << false;
    QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s, u"@"_s} << false;
    QTest::newRow("two outputs") << QStringList{u"@"_s, u"@"_s} << false;
}

void TestMkbook::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, succeeds);
    // The file name comes from the row's tag, so "scale 2x" uses scale_2x.mdb and a file left by
    // one row cannot affect the check of another.
    const QString output = path(QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') + u".mdb"_s);
    arguments.replaceInStrings(u"@"_s, output);
    const Run run = runTool(arguments);
    // Any exit code other than 0 counts as a refusal; the exact number is not fixed.
    QCOMPARE(run.exitCode == 0, succeeds);
    // Neither asking for help nor a bad command line may leave a book behind.
    QVERIFY(!QFile::exists(output));
    QVERIFY(!QFile::exists(output + u".tmp"_s));
    if (succeeds)
        QVERIFY(run.out.contains(u"Usage: orv-mkbook"_s));
}

void TestMkbook::replacesAnExistingFile()
{
    const QString output = path(u"old.mdb"_s);
    // Both the book and its .tmp neighbour start out as junk, so the run must cope with a leftover
    // of either.
    for (const QString &stale : QStringList{output, output + u".tmp"_s}) {
        // The file object goes out of scope at the end of each pass, which flushes and closes the
        // file before the tool runs.
        QFile file(stale);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("this is not a database") > 0);
    }
    QCOMPARE(runTool({output}).exitCode, 0);
    QVERIFY(fileBytes(output) == fileBytes(path(u"book.mdb"_s)));
    QVERIFY(!QFile::exists(output + u".tmp"_s));
}

// The guiless main creates a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestMkbook)
#include "test_mkbook.moc"
