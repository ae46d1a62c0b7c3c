// SPDX-License-Identifier: GPL-3.0-or-later
// Books in the Jet (Access) format: read with libmdb, checked against mdbtools' own mdb-export,
// converted once into a copy of our own form, opened again without a question, and the notes
// changed in the Jet file since brought over.

#include "JetWriter.h"
#include "TestSupport.h"
#include "core/BookMessages.h"
#include "core/Startup.h"
#include "access/AccessCopy.h"
#include "access/AccessFile.h"
#include "storage/DataCursor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <sqlite3.h>
#include <sys/file.h>

using namespace orv;
using namespace orv::test;
using jetwriter::Version;

namespace {

// A Jet file that a system package installs, so the reader also meets a database that JetWriter
// did not make. The tests read it where it lies, and one of them compares its hash before and
// after.
const QString kMonitor = u"/usr/share/doc/mrtg-contrib/examples/contrib/monitor/Monitor.mdb"_qs;
// The path of the program under test, which the build passes in as a macro. It is started as the
// converter's child and from the command-line test.
const QString kProgram = QStringLiteral(ORV_PROGRAM_FOR_TESTS);
// The tests compare this text whole, and one uses it to recognise the question while it is on
// screen, so a change of its wording in the program has to be made here too.
const QString kQuestion = u"This book is in the Access format. Make a copy of it that this program can read and "
                          u"write? Your file stays as it is."_qs;
// mdb-export's marks for the end of a field, of a row and for Null.
const QChar kFieldEnd = u'\x1f';
// Control characters stand in for the usual comma and line end because the notes themselves hold
// commas and CR LF. With a newline as the row mark, "My note\r\nover two lines" would be split
// into two rows.
const QChar kRowEnd = u'\x1e';
const QChar kNullMark = u'\x1d';

// Where the copies are kept.
QString copiesFolder() { return QFileInfo(access::copyPathFor(u"any.mdb"_qs)).absolutePath(); }

// The digest is the 32 raw bytes, so a comparison with a hash kept as hex text needs toHex()
// first.
QByteArray sha(const QString &path) { return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256); }

// What mdb-export gives for a table: rows of fields, Null (and, as it cannot tell them apart,
// an empty text) as kNullMark.
std::vector<QStringList> mdbExport(const QString &file, const QString &table)
{
    // Runs the tool without a header row (-H) and without quotes (-Q), so what comes out is field
    // text and marks and nothing that would have to be unescaped. Yes/No fields come as TRUE and
    // FALSE (-B).
    QProcess p;
    // One format serves both -D (dates) and -T (dates with a time), so the result does not hang on
    // the tool's default formats.
    const QString iso = u"%Y-%m-%d %H:%M:%S"_qs;
    p.start(u"mdb-export"_qs, {u"-H"_qs, u"-Q"_qs, u"-B"_qs, u"-d"_qs, QString(kFieldEnd), u"-R"_qs, QString(kRowEnd), u"-0"_qs,
                               QString(kNullMark), u"-D"_qs, iso, u"-T"_qs, iso, file, table});
    // A tool that did not start, ran past a minute or reported an error gives the same empty list
    // as a table without rows. Callers therefore check that the list is not empty, or that its
    // size is the one they expect.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        return {};
    }
    std::vector<QStringList> rows;
    // The mark ends each row, the last one too, so the split leaves an empty piece at the end,
    // which is skipped. Inside a row empty pieces are kept, or the later fields would move one
    // column to the left.
    for (const QString &row : QString::fromUtf8(p.readAllStandardOutput()).split(kRowEnd, Qt::SkipEmptyParts)) {
        rows.push_back(row.split(kFieldEnd));
    }
    return rows;
}

// A value of ours as mdb-export writes it.
QString exported(const QVariant &v)
{
    // A text that is empty but not Null takes the Null mark as well. What goes through here can
    // thus not prove the two apart; sameValue() does that.
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty())) {
        return QString(kNullMark);
    }
    return v.toString();
}

// Brings rows of ours into the shape mdbExport() returns, so that two QStringLists can be
// compared: {1, Null, "a"} becomes "1", the Null mark, "a".
std::vector<QStringList> exportedRows(const std::vector<std::vector<QVariant>> &rows)
{
    std::vector<QStringList> out;
    for (const auto &row : rows) {
        QStringList fields;
        for (const QVariant &v : row) {
            fields << exported(v);
        }
        out.push_back(fields);
    }
    return out;
}

// The fixture book, in book order: accents and other letters, a note with CR LF, a Null note, a
// Null and an empty heading, a body longer than a data page, one on a long-value page of its own
// and short ones kept in the row.
std::vector<Section> fixtureSections(Version v)
{
    // Jet 4 keeps text as Unicode, so Polish, Greek, Cyrillic and Japanese letters can be tried
    // there. Jet 3 keeps one byte for a character in a code page, so its sample stays with letters
    // that the Western one has.
    const QString letters = v == Version::Jet4 ? u"Łódź, Ελληνικά, Привет, 日本語 and Straße"_qs
                                               : u"Café, naïve, Ærø, œuvre for 5 €, Straße"_qs;
    // In these braces the heading comes before the note, while the table's columns have note (3)
    // before roman (4). The third body is 39 characters 40 times, 1560 in all, which fits a page
    // in both formats. The fourth is 59 characters 150 times, 8850 in all, which is more than four
    // pages in either. Sections 1 and 2 share page 1, and 4 and 5 share page 3.
    return {
        {1, 1, QString(u"The first section: " + letters + u"."), u"I. THE BEGINNING"_qs,
         u"My note\r\nover two lines"_qs},
        {2, 1, u"Short."_qs, QVariant(), QVariant()},
        {3, 2, QString(u"A section of some length, naïve words. "_qs.repeated(40)), u""_qs, u"é"_qs},
        {4, 3, QString(u"The longest section goes on and on past the end of a page. "_qs.repeated(150)),
         u"II. THE LONG ONE"_qs, QVariant()},
        {5, 3, QString(u"Last words about the unity of the " + letters + u" community."), u"III. END"_qs,
         u"last note"_qs},
    };
}

// The same rows as a Jet table, stored in another order than the primary key's.
jetwriter::Table jetTableOf(const std::vector<Section> &sections, bool withKey = true)
{
    // The rows get a stored order that differs from the key's, so a reader that gives them as they
    // lie in the file fails the tests that expect book order. Without a key there is no order to
    // restore, and the rows stay as given.
    jetwriter::Table t;
    t.columns = jetwriter::bookColumns();
    if (withKey) {
        // The key is given as a column's index; 0 is ID.
        t.primaryKey = {0};
    }
    std::vector<size_t> order;
    for (size_t i = 0; i < sections.size(); ++i) {
        order.push_back(i);
    }
    // For five sections the indices 0 1 2 3 4 are rotated to 2 3 4 0 1, and the swap makes them 3
    // 2 4 0 1, so the file holds the IDs 4, 3, 5, 1, 2. Two sections or fewer keep their order.
    if (withKey && order.size() > 2) {
        std::rotate(order.begin(), order.begin() + 2, order.end());
        std::swap(order[0], order[1]);
    }
    for (size_t i : order) {
        const Section &s = sections[i];
        // The order of the cells has to be that of bookColumns(): ID, page, body, note, roman.
        // Tests that change a column reach it by this index, such as 2 for the body and 3 for the
        // note.
        t.rows.push_back({QVariant(s.id), QVariant(s.page), s.body, s.note, s.roman});
    }
    return t;
}

// The expected side of the comparisons: the same cells as jetTableOf() writes, but in book order
// and with the columns as bookRows() selects them.
std::vector<std::vector<QVariant>> rowsOf(const std::vector<Section> &sections)
{
    std::vector<std::vector<QVariant>> rows;
    for (const Section &s : sections) {
        rows.push_back({QVariant(s.id), QVariant(s.page), s.body, s.note, s.roman});
    }
    return rows;
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // Null equals Null and nothing else, so Null against "" is a difference. Other values are
    // compared as text, because one side may hold an int and the other a qint64: both 3s become
    // "3".
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull();
    }
    return a.toString() == b.toString();
}

// Used in failure messages. Each text is cut at 40 characters, as a body of the fixture can run to
// thousands, and Null is written without quotes to stand apart from a text "Null".
QString describe(const std::vector<QVariant> &row)
{
    QStringList parts;
    for (const QVariant &v : row) {
        parts << (v.isNull() ? u"Null"_qs : u'"' + v.toString().left(40) + u'"');
    }
    return parts.join(u", ");
}

// Every row of a book of our own form, every column, in book order.
std::vector<std::vector<QVariant>> bookRows(const QString &path)
{
    // Reads the book with plain SQLite and not through the program's own classes, so an error in
    // those cannot hide itself. A book that cannot be opened gives no rows, which the callers'
    // check of the size then reports.
    sqlite3 *db = nullptr;
    std::vector<std::vector<QVariant>> rows;
    // Read-only, so that the check neither creates a file at a wrong path nor changes the book it
    // looks at.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite hands out a handle even when opening fails, and it has to be closed all the same.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ID, page, body, note, roman FROM tblMain ORDER BY rowid", -1, &st, nullptr);
    // If the statement could not be prepared, st is still null: the loop is passed over, and
    // finalizing a null statement does nothing.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        std::vector<QVariant> row;
        for (int i = 0; i < 5; ++i) {
            // The type is asked for each cell, not for the column, because SQLite stores it with
            // the value. This is what keeps a Null note apart from an empty one.
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_NULL:
                row.emplace_back();
                break;
            case SQLITE_INTEGER:
                row.emplace_back(qint64(sqlite3_column_int64(st, i)));
                break;
            default:
                // The length comes from SQLite and not from a search for the closing zero, so a
                // zero inside a text would not cut it short.
                row.emplace_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                                                   sqlite3_column_bytes(st, i)));
            }
        }
        rows.push_back(row);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Writes a note straight into a copy, as if it had been changed in the program between two starts.
// The tests call it after the block that held the program's window has ended.
bool setNoteInBook(const QString &path, qint64 id, const QVariant &note)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    sqlite3_stmt *st = nullptr;
    // Each step runs only if the one before it succeeded, so on a file that is not a book the
    // function returns false without binding anything.
    ok = ok && sqlite3_prepare_v2(db, "UPDATE tblMain SET note = ? WHERE ID = ?", -1, &st, nullptr) == SQLITE_OK;
    if (ok) {
        const QByteArray text = note.toString().toUtf8();
        // Null is bound as Null and not as an empty text, since the merge tests tell the two
        // apart. SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
        note.isNull() ? sqlite3_bind_null(st, 1) : sqlite3_bind_text(st, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, id);
        // Success means that exactly one row was changed. An ID that is not in the book runs
        // without an SQL error but changes 0 rows, and so gives false.
        ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(db) == 1;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

// Gives the reader's reason for a failure message, and an empty string when a table was read and
// there is no reason to tell.
QString reasonOf(const std::variant<access::Table, QString> &read)
{
    const QString *reason = std::get_if<QString>(&read);
    return reason ? *reason : QString();
}

// The files in a folder, but for the ones named.
QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// One start of the program inside the test's own process. Tests that go on to read or change the
// copy put it in a block of its own, so that the window and its book are gone before the file is
// touched from outside.
struct Started {
    explicit Started(const QString &book, TempHome &home, std::deque<MsgAnswer> answers = {}) : h(book, home)
    {
        // The answers have to be in place before start(), because the questions come up during it
        // and nobody is there to press a button.
        h.messages.answers = std::move(answers);
        ok = h.start();
    }
    MainHarness h;
    bool ok = false;
};

} // namespace

// Qt Test runs initTestCase() first and then the other slots in the order declared; a slot ending
// in _data supplies the rows for the test of the same name. Each test that starts the program or
// writes files makes its own TempHome, so no test relies on what another left behind.
class TestAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void monitorGivesWhatMdbExportGives();
    void monitorIsNotABookAndStaysAsItWas();
    void fixturesReadBack_data();
    void fixturesReadBack();
    void badFilesGetTheirMessage_data();
    void badFilesGetTheirMessage();
    void randomBytesAfterAHeader();
    void aConverterThatCrashesOrHangs_data();
    void aConverterThatCrashesOrHangs();
    void copyShowsWhatOurOwnFormShows_data();
    void copyShowsWhatOurOwnFormShows();
    void secondStartAsksNothing();
    void declinedMeansNoCopy();
    void changedJetNotesAreBroughtOver();
    void changedSectionsKeepTheCopy();
    void movedBookFindsItsCopy_data();
    void movedBookFindsItsCopy();
    void movedAndChangedIsAskedAbout();
    void conversionFailsForAnotherReason_data();
    void conversionFailsForAnotherReason();
    void leftoversAreRemovedAtStart_data();
    void leftoversAreRemovedAtStart();
    void convertCommand();
};

void TestAccess::initTestCase()
{
    // A failure here stops the whole run, so a machine without the sample file or the tool says so
    // once, and not as a string of puzzling differences later.
    QVERIFY2(QFile::exists(kMonitor), "mrtg-contrib is not installed (make test installs it)");
    QVERIFY2(!QStandardPaths::findExecutable(u"mdb-export"_qs).isEmpty(), "mdbtools is not installed");
}

void TestAccess::monitorGivesWhatMdbExportGives()
{
    // The tool gives the rows as they are stored, which is why our reader is asked for the stored
    // order below and the two lists can be compared row by row.
    std::vector<QStringList> expected = mdbExport(kMonitor, u"Monitor_Authenticate"_qs);
    QVERIFY(!expected.empty());
    // Its five Yes/No fields: true is -1, as Jet and the book hold it (mdb-export -B writes TRUE).
    int yes = 0;
    for (QStringList &row : expected) {
        for (QString &field : row) {
            if (field == u"TRUE" || field == u"FALSE") {
                // The count has to come before the next line, which replaces the word it looks
                // for.
                yes += field == u"TRUE";
                field = field == u"TRUE" ? u"-1"_qs : u"0"_qs;
            }
        }
    }
    // At least one field must be true. With FALSE alone the translation to -1 would go untested.
    QVERIFY(yes > 0);
    const auto read = access::readTable(fileBytes(kMonitor), u"Monitor_Authenticate"_qs, access::Order::Stored);
    QVERIFY2(std::holds_alternative<access::Table>(read), qPrintable(reasonOf(read)));
    const access::Table &table = std::get<access::Table>(read);
    QCOMPARE(table.columns.size(), 12);
    const std::vector<QStringList> ours = exportedRows(table.rows);
    // The sizes are compared first because the loop uses the same index for both lists.
    QCOMPARE(ours.size(), expected.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        QCOMPARE(ours[i], expected[i]);
    }
}

void TestAccess::monitorIsNotABookAndStaysAsItWas()
{
    TempHome home;
    const QByteArray before = sha(kMonitor);
    // The answer Yes lets the conversion begin; the refusal has to come from reading the file and
    // not from the question.
    Started s(kMonitor, home, {MsgAnswer::Yes});
    QVERIFY(!s.ok);
    // The count is checked before the messages are reached by index: first the question, then the
    // reason.
    QCOMPARE(s.h.messages.shown.size(), size_t(2));
    QCOMPARE(s.h.messages.shown[0].text, kQuestion);
    QCOMPARE(s.h.messages.shown[0].buttons, MsgButtons::YesNo);
    QCOMPARE(s.h.messages.shown[1].title, u"Orvane"_qs);
    QCOMPARE(s.h.messages.shown[1].text, NotABookMessage(kMonitor, u"It has no table tblMain."_qs));
    QCOMPARE(sha(kMonitor), before);
    QVERIFY(!QFile::exists(access::copyPathFor(kMonitor)));
    // Hidden files count as well, so a part or a journal left by the failed conversion would show.
    // A folder that was not made at all also gives an empty list.
    QVERIFY(filesIn(QFileInfo(access::copyPathFor(kMonitor)).absolutePath()).isEmpty());
}

void TestAccess::fixturesReadBack_data()
{
    // These rows serve copyShowsWhatOurOwnFormShows() too, so a format added here is tried in both
    // tests.
    QTest::addColumn<Version>("version");
    QTest::newRow("Jet 3") << Version::Jet3;
    QTest::newRow("Jet 4") << Version::Jet4;
}

// The writer is checked by mdb-export first; then our reader must give every value as written,
// Null apart from empty, in primary-key order.
void TestAccess::fixturesReadBack()
{
    QFETCH(Version, version);
    TempHome home;
    const std::vector<Section> sections = fixtureSections(version);
    const jetwriter::Table table = jetTableOf(sections);
    const QString jet = home.path(u"book.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, table, {version, {}}));
    QCOMPARE(access::formatOf(jet), version == Version::Jet3 ? access::Format::Jet3 : access::Format::Jet4);
    // A page is 2048 bytes in Jet 3 and 4096 in Jet 4.
    const qint64 pageSize = version == Version::Jet3 ? 2048 : 4096;
    // Guards the fixture and not the reader: the long body must not fit one page. Its 8850
    // characters take 8850 bytes in Jet 3 and, at two bytes each, 17700 in Jet 4. Shortened below
    // a page, it would leave the walk along a chain of pages untested.
    QVERIFY2(sections[3].body.toString().size() * (version == Version::Jet3 ? 1 : 2) > pageSize, "no memo chain");

    const std::vector<QStringList> exportedByMdbtools = mdbExport(jet, u"tblMain"_qs);
    // Compared with table.rows, the shuffled order in which the rows were written. Our own reader
    // is compared further down with the sections in book order.
    QCOMPARE(exportedByMdbtools.size(), table.rows.size());
    for (size_t i = 0; i < table.rows.size(); ++i) {
        QCOMPARE(exportedByMdbtools[i], exportedRows({table.rows[i]})[0]);
    }

    const auto read = access::readBook(fileBytes(jet));
    QVERIFY2(std::holds_alternative<access::Table>(read), qPrintable(reasonOf(read)));
    const auto &rows = std::get<access::Table>(read).rows;
    const auto expected = rowsOf(sections);
    QCOMPARE(rows.size(), expected.size());
    // Each cell is compared with sameValue(), which is stricter than the comparison above: the
    // empty heading of section 3 must come back empty and the missing one of section 2 as Null.
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t c = 0; c < 5; ++c) {
            QVERIFY2(sameValue(rows[i][c], expected[i][c]),
                     qPrintable(u"row %1: %2, not %3"_qs.arg(i).arg(describe(rows[i]), describe(expected[i]))));
        }
    }
    // Says once in plain text what column 3 must hold. jetTableOf() and rowsOf() list the columns
    // alike, so a slip made in both would pass the loop.
    QCOMPARE(rows[0][3].toString(), u"My note\r\nover two lines"_qs);
}

void TestAccess::badFilesGetTheirMessage_data()
{
    QTest::addColumn<Version>("version");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Seven kinds for each of the two formats. The reasons without a full stop are beginnings
    // only, which is enough because the test compares the start of the message.
    for (const Version v : {Version::Jet3, Version::Jet4}) {
        const char *name = v == Version::Jet3 ? "Jet 3" : "Jet 4";
        QTest::addRow("%s, no note column", name) << v << u"no note"_qs << u"Its table tblMain has no field note."_qs;
        QTest::addRow("%s, another table", name) << v << u"other table"_qs << u"It has no table tblMain."_qs;
        QTest::addRow("%s, password", name) << v << u"password"_qs << u"It is protected by a password."_qs;
        QTest::addRow("%s, cut in a page", name) << v << u"cut in a page"_qs << u"The file is cut short"_qs;
        QTest::addRow("%s, last pages gone", name) << v << u"pages gone"_qs << u"The file is damaged"_qs;
        QTest::addRow("%s, text ID", name) << v << u"text ID"_qs
                                           << u"The field ID of its table tblMain holds text, where the book has "
                                              u"whole numbers."_qs;
        QTest::addRow("%s, number body", name) << v << u"number body"_qs
                                               << u"The field body of its table tblMain holds whole numbers, where "
                                                  u"the book has text."_qs;
    }
}

// Each gets its reason, no file is left in the copies' folder, and the reader's file is untouched.
void TestAccess::badFilesGetTheirMessage()
{
    QFETCH(Version, version);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TempHome home;
    jetwriter::Table table = jetTableOf(fixtureSections(version));
    jetwriter::Options options{version, {}};
    if (kind == u"no note") {
        // The column goes and with it the fourth cell of each row, so that columns and cells still
        // match and the file is a sound one that merely lacks the field.
        table.columns.erase(table.columns.begin() + 3);
        for (auto &row : table.rows) {
            row.erase(row.begin() + 3);
        }
    } else if (kind == u"other table") {
        table.name = u"tblOther"_qs;
    } else if (kind == u"password") {
        options.password = u"secret"_qs;
    } else if (kind == u"text ID") {
        // Only the declared type of the column changes; the cells keep their values.
        table.columns[0].type = jetwriter::Type::Text;
    } else if (kind == u"number body") {
        // The bodies are no numbers, so the cells of the column take the row's ID to suit its new
        // type.
        table.columns[2].type = jetwriter::Type::Long;
        for (auto &row : table.rows) {
            row[2] = row[0];
        }
    }
    QByteArray bytes = jetwriter::write(table, options);
    const int pageSize = version == Version::Jet3 ? 2048 : 4096;
    // Half a page less leaves a size that is no whole number of pages, which shows from the length
    // alone. Two whole pages less keep the size even, so the loss comes to light only when
    // something points to a page that is gone.
    if (kind == u"cut in a page") {
        bytes.chop(pageSize / 2);
    } else if (kind == u"pages gone") {
        bytes.chop(2 * pageSize); // the end of the long body's chain
    }
    const QString jet = home.path(u"orv.mdb"_qs);
    QFile out(jet);
    // Written by hand and not with writeFile(), as the bytes may have been cut since they were
    // made. The file is closed before the start so that nothing of it is still in a buffer.
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    out.close();

    Started s(jet, home, {MsgAnswer::Yes});
    QVERIFY(!s.ok);
    QCOMPARE(s.h.messages.shown.size(), size_t(2));
    QCOMPARE(s.h.messages.shown[1].icon, MsgIcon::Critical);
    // Only the beginning is compared, as the message may go on after the reason; the whole text is
    // printed if it does not match.
    QVERIFY2(s.h.messages.shown[1].text.startsWith(NotABookMessage(jet, reason)),
             qPrintable(s.h.messages.shown[1].text));
    QCOMPARE(fileBytes(jet), bytes);
    QVERIFY(filesIn(QFileInfo(access::copyPathFor(jet)).absolutePath()).isEmpty());
}

// Whatever follows a Jet header, the program says why it cannot read it, leaves nothing behind
// and goes on.
void TestAccess::randomBytesAfterAHeader()
{
    TempHome home;
    for (const Version v : {Version::Jet3, Version::Jet4}) {
        // The sound file is made once for each format, and each round damages a fresh copy of it,
        // so the damage does not add up.
        const QByteArray good = jetwriter::write(jetTableOf(fixtureSections(v)), {v, {}});
        const int pageSize = v == Version::Jet3 ? 2048 : 4096;
        // A fixed seed for each format gives the same damage on each run, so a failure can be
        // repeated.
        QRandomGenerator random(v == Version::Jet3 ? 3 : 4);
        for (int round = 0; round < 12; ++round) {
            QByteArray bytes = good;
            // Either everything after the header, or a few bytes here and there.
            const int from = round % 2 ? pageSize : pageSize + int(random.bounded(int(bytes.size()) - pageSize));
            // Odd rounds overwrite all from the second page to the end. Even rounds overwrite 16
            // bytes from a random place, or fewer near the end: starting 5 bytes before it, 5. The
            // first page is left alone in both, so the file still has its Jet header.
            const int to = round % 2 ? int(bytes.size()) : std::min(int(bytes.size()), from + 16);
            for (int i = from; i < to; ++i) {
                bytes[i] = char(random.bounded(256));
            }
            const QString jet = home.path(u"random.mdb"_qs);
            QFile out(jet);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size());
            out.close();
            const QString copy = home.path(u"copies/random-copy.mdb"_qs);
            // The reading is done in a child process, so bytes that make it crash or loop end that
            // process and not the test. No value means that the copy was made; otherwise the value
            // is the reason.
            const std::optional<QString> problem = access::convertInChild(kProgram, jet, copy, 30000);
            if (problem) {
                QVERIFY(!problem->isEmpty());
                QVERIFY(!QFile::exists(copy));
            } else {
                // Damage the reader cannot see (a letter of a body changed) makes a copy that opens.
                QVERIFY2(!BookProblem(copy), qPrintable(BookProblem(copy).value_or(QString())));
                // Removed so that the next round begins without a copy, and so that the check of
                // the folder below can ask for no files at all in either case.
                QVERIFY(QFile::remove(copy));
            }
            QVERIFY(filesIn(home.path(u"copies"_qs)).isEmpty());
            QCOMPARE(fileBytes(jet), bytes);
        }
    }
}

void TestAccess::aConverterThatCrashesOrHangs_data()
{
    // Shell scripts take the converter's place. "$3" is the file to be written, as the arguments
    // are --convert, the Jet file and the target.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("reason");
    // Each writes a part first, as a converter that fails half-way would.
    QTest::newRow("crash") << u"echo part > \"$3\"; kill -SEGV $$"_qs << u"reading it stopped the converter"_qs;
    // With exec the shell becomes the sleep, so ending the child ends the sleep too and no second
    // process is left running. Its 30 seconds outlast both the limit given to the converter and
    // the time the test allows.
    QTest::newRow("hang") << u"echo part > \"$3\"; exec sleep 30"_qs << u"reading it did not come to an end"_qs;
    // The script ends with an error code and not a word on stderr, so the reason has to be the
    // parent's own.
    QTest::newRow("silent failure") << u"echo part > \"$3\"; exit 3"_qs << u"the converter gave up on it"_qs;
}

// What becomes of the child's end is the parent's to say: a message, and nothing left behind.
void TestAccess::aConverterThatCrashesOrHangs()
{
    QFETCH(QString, script);
    QFETCH(QString, reason);
    TempHome home;
    const QString converter = home.path(u"converter.sh"_qs);
    QFile sh(converter);
    QVERIFY(sh.open(QIODevice::WriteOnly));
    sh.write(QString(u"#!/bin/sh\n" + script + u"\n").toUtf8());
    // Closed before it is run, since Linux refuses to start a file that is still open for writing.
    sh.close();
    // The script is started directly as a program, so it needs the right to be executed besides
    // its first line.
    QVERIFY(sh.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString jet = home.path(u"orv.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(fixtureSections(Version::Jet4)), {}));
    const QString copy = home.path(u"copies/orv-copy.mdb"_qs);
    QElapsedTimer timer;
    timer.start();
    // The limit is 1500 ms. Only the hanging script gets that far; the other two end by
    // themselves.
    const std::optional<QString> problem = access::convertInChild(converter, jet, copy, 1500);
    QVERIFY(problem);
    QCOMPARE(*problem, QString(u"The file is damaged: " + reason + u'.'));
    // Far more than the limit, to allow for a slow machine, but half of the script's 30 seconds: a
    // parent that waited for the sleep to end would fail here.
    QVERIFY(timer.elapsed() < 15000);
    QVERIFY(filesIn(home.path(u"copies"_qs)).isEmpty());
}

void TestAccess::copyShowsWhatOurOwnFormShows_data() { fixturesReadBack_data(); }

// The same rows, once as a book of our own form and once through the copy of a Jet file: the
// same pages, captions, notes and finds.
void TestAccess::copyShowsWhatOurOwnFormShows()
{
    QFETCH(Version, version);
    const std::vector<Section> sections = fixtureSections(version);
    // Each form of the book has a home of its own, and both windows stay open to the end so that
    // they can be compared step by step.
    TempHome ownHome;
    const QString own = ownHome.path(u"own.mdb"_qs);
    writeBook(own, sections);
    Started a(own, ownHome);
    QVERIFY(a.ok);

    TempHome jetHome;
    // Makes the folder that the next statement reaches through QStandardPaths, so the two have to
    // mean the same place.
    QVERIFY(QDir().mkpath(jetHome.path(u"data/orv"_qs)));
    const QString jet = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/orv/orv.mdb";
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {version, {}}));
    const QByteArray before = sha(jet);
    // No path is given, so the program has to find the Jet file at its usual place by itself.
    Started b(QString(), jetHome, {MsgAnswer::Yes});
    QVERIFY(b.ok);
    QCOMPARE(b.h.messages.shown.size(), size_t(1));
    QCOMPARE(b.h.messages.shown[0].text, kQuestion);
    QCOMPARE(b.h.messages.shown[0].icon, MsgIcon::Question);
    QCOMPARE(b.h.messages.shown[0].title, u"Orvane"_qs);
    QCOMPARE(b.h.form->book().path(), access::copyPathFor(jet));
    QVERIFY(!QFileInfo(b.h.form->book().path()).absolutePath().endsWith(u"/orv"_qs)); // not beside the file

    // Both windows get the same size, so that nothing that depends on the layout can differ
    // between them.
    for (FrmMain *f : {a.h.form, b.h.form}) {
        f->resize(900, 700);
    }
    // The 1 after the 3 tries turning back to a page that was shown before.
    for (int page : {1, 2, 3, 1}) {
        ui(*a.h.form).hsbMain->setValue(page);
        ui(*b.h.form).hsbMain->setValue(page);
        QCOMPARE(b.h.form->windowTitle(), a.h.form->windowTitle());
        QCOMPARE(ui(*b.h.form).txtMain->toPlainText(), ui(*a.h.form).txtMain->toPlainText());
        QCOMPARE(ui(*b.h.form).txtNote->toPlainText(), ui(*a.h.form).txtNote->toPlainText());
    }
    // The first two words stand in the text of more than one section. "unity" stands in the last
    // section alone, twice, the second time inside "community".
    for (const QString &word : {u"naïve"_qs, u"Straße"_qs, u"unity"_qs}) {
        for (MainHarness *h : {&a.h, &b.h}) {
            // Both go back to page 1 before each word, so the searches start at the same place and
            // not where the last one ended.
            ui(*h->form).hsbMain->setValue(1);
            ui(*h->form).optFind[1]->click();
            ui(*h->form).txtFind->setText(word);
        }
        // Three presses go on past the first find. The test does not say where a find must be; it
        // asks that both windows land on the same section and the same place in its text after
        // each press.
        for (int press = 0; press < 3; ++press) {
            QTest::mouseClick(ui(*a.h.form).cmdFind[0], Qt::LeftButton);
            QTest::mouseClick(ui(*b.h.form).cmdFind[0], Qt::LeftButton);
            QCOMPARE(b.h.form->cursor().field(u"ID"), a.h.form->cursor().field(u"ID"));
            QCOMPARE(ui(*b.h.form).txtMain->textCursor().selectionStart(),
                     ui(*a.h.form).txtMain->textCursor().selectionStart());
            QCOMPARE(b.h.form->windowTitle(), a.h.form->windowTitle());
        }
    }
    QCOMPARE(bookRows(b.h.form->book().path()).size(), sections.size());
    QCOMPARE(sha(jet), before);
}

void TestAccess::secondStartAsksNothing()
{
    TempHome home;
    const QString jet = home.path(u"orv.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(fixtureSections(Version::Jet4)), {}));
    // Taken while the window is open and used after it has gone.
    QString copy;
    {
        Started first(jet, home, {MsgAnswer::Yes});
        QVERIFY(first.ok);
        copy = first.h.form->book().path();
    }
    // The copy itself records which Jet file it was made from, and that record is what later
    // starts go by.
    const auto source = access::recordedSource(copy);
    QVERIFY(source);
    QCOMPARE(source->path, jet);
    QCOMPARE(source->size, QFileInfo(jet).size());
    // The record holds the hash as hex text, so the raw 32 bytes are turned into 64 characters
    // first.
    QCOMPARE(source->sha256, sha(jet).toHex());
    // Touched but not changed: still nothing to ask.
    QFile touched(jet);
    // A file's time can be set only while it is open, and ReadWrite opens it without cutting its
    // content. The new time lies a minute ahead, so it differs from the recorded one however
    // coarse the clock is.
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    // The first run meets a time it does not know; the second shows that the first left the record
    // in order. No answers are laid out, as no question may come.
    for (int run = 0; run < 2; ++run) {
        Started again(jet, home);
        QVERIFY(again.ok);
        QVERIFY2(again.h.messages.shown.empty(), qPrintable(again.h.messages.texts().join(u" | ")));
        QCOMPARE(again.h.form->book().path(), copy);
    }
}

void TestAccess::declinedMeansNoCopy()
{
    TempHome home;
    const QString jet = home.path(u"orv.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(fixtureSections(Version::Jet3)), {Version::Jet3, {}}));
    // A No ends the start: the question is the single message, with no complaint after it.
    Started s(jet, home, {MsgAnswer::No});
    QVERIFY(!s.ok);
    QCOMPARE(s.h.messages.texts(), QStringList{kQuestion});
    QVERIFY(!QFile::exists(access::copyPathFor(jet)));
}

// The four cases, row by row: changed in neither, only in the Jet file, only in the copy, in both.
void TestAccess::changedJetNotesAreBroughtOver()
{
    // One section's note at three moments, and what the merge has to make of it. What counts as
    // changed is measured against first.
    struct Case {
        QVariant first;    // the note when the copy was made
        QVariant copy;     // written in the copy since
        QVariant jet;      // written in the Jet file since
        QVariant expected; // in the copy afterwards
    };
    // When both sides changed, the copy's text comes first, then this line on its own between CR
    // LFs, then the text from the Jet file.
    const QString both = u"\r\n" + access::bothNotesLine() + u"\r\n";
    const std::vector<Case> cases = {
        {u"same"_qs, u"same"_qs, u"same"_qs, u"same"_qs},                               // neither
        {QVariant(), QVariant(), QVariant(), QVariant()},                               // neither, Null
        {u"old"_qs, u"old"_qs, u"new in Jet\r\nline 2"_qs, u"new in Jet\r\nline 2"_qs}, // Jet file only
        {QVariant(), QVariant(), u"first note in Jet"_qs, u"first note in Jet"_qs},     // Jet file only
        {u"old"_qs, u"old"_qs, QVariant(), QVariant()},                                 // Jet file only: cleared
        {u"old"_qs, u"mine"_qs, u"old"_qs, u"mine"_qs},                                 // copy only
        {QVariant(), u"mine"_qs, QVariant(), u"mine"_qs},                               // copy only
        {u"old"_qs, u"mine"_qs, u"theirs"_qs, QString(u"mine" + both + u"theirs")},      // both
        {u"old"_qs, u"alike"_qs, u"alike"_qs, u"alike"_qs},                             // both, the same way
        // The note pane's one space is an emptied note, not a change of the copy's.
        {QVariant(), u" "_qs, u"written later in Jet"_qs, u"written later in Jet"_qs},  // Jet file only
    };
    std::vector<Section> sections;
    for (size_t i = 0; i < cases.size(); ++i) {
        // IDs and pages count from 1, so case i is the section with the ID i + 1 and row i of the
        // book.
        sections.push_back({qint64(i + 1), qint64(i + 1), u"Body %1."_qs.arg(i + 1), u"H"_qs, cases[i].first});
    }
    TempHome home;
    const QString jet = home.path(u"orv.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {}));
    QString copy;
    {
        Started first(jet, home, {MsgAnswer::Yes});
        QVERIFY(first.ok);
        copy = first.h.form->book().path();
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        // Notes that stay the same are not written at all. The case with one space is written,
        // since a space is not Null.
        if (!sameValue(cases[i].copy, cases[i].first)) {
            QVERIFY(setNoteInBook(copy, qint64(i + 1), cases[i].copy));
        }
        // The sections now take the notes of the second writing, which replaces the Jet file below
        // under the same path.
        sections[i].note = cases[i].jet;
    }
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {}));
    {
        Started changed(jet, home, {MsgAnswer::Yes});
        QVERIFY(changed.ok);
        // The question comes first and the report second; both are read by index.
        QCOMPARE(changed.h.messages.shown.size(), size_t(2));
        QVERIFY(changed.h.messages.shown[0].text.contains(u"has changed since the copy"_qs));
        QCOMPARE(changed.h.messages.shown[0].buttons, MsgButtons::YesNo);
        // The ten cases add up so: four taken (three plain ones and the one with the space), two
        // kept, one with both texts, and three not changed. The note changed alike on both sides
        // counts among the last three, as there is nothing to bring over.
        const QString report = changed.h.messages.shown[1].text;
        QVERIFY2(report.contains(u"4 changed only in the Access file: taken."_qs), qPrintable(report));
        QVERIFY2(report.contains(u"2 changed only in the copy: kept."_qs), qPrintable(report));
        QVERIFY2(report.contains(u"1 changed in both: both texts kept"_qs), qPrintable(report));
        QVERIFY2(report.contains(u"3 not changed."_qs), qPrintable(report));
    }
    const auto rows = bookRows(copy);
    QCOMPARE(rows.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        QVERIFY2(sameValue(rows[i][3], cases[i].expected),
                 qPrintable(u"case %1: %2"_qs.arg(i).arg(describe(rows[i]))));
    }
    // Brought over once: the next start asks nothing, and a later change in the Jet file is
    // measured against what it holds now.
    {
        Started again(jet, home);
        QVERIFY(again.ok);
        QVERIFY(again.h.messages.shown.empty());
    }
    // Index 7 is the case changed in both. The Jet file last held "theirs" and the copy holds the
    // joined text, so this change meets a copy that differs too and counts as changed in both
    // again.
    sections[7].note = u"theirs, later"_qs;
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {}));
    {
        Started later(jet, home, {MsgAnswer::Yes});
        QVERIFY(later.ok);
        QVERIFY(later.h.messages.shown.back().text.contains(u"1 changed in both"_qs));
    }
    // The later text is added to the joined one, which itself stays whole: mine, line, theirs,
    // line, theirs later. Measured against the first note "old", the merge would not know that
    // "theirs" had been dealt with.
    QCOMPARE(bookRows(copy)[7][3].toString(), QString(u"mine" + both + u"theirs" + both + u"theirs, later"));
}

// The notes of the sections whose text is the same are brought over; the others are named, and
// the copy keeps its text of them.
void TestAccess::changedSectionsKeepTheCopy()
{
    std::vector<Section> sections = simpleSections(4);
    TempHome home;
    const QString jet = home.path(u"orv.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {Version::Jet3, {}}));
    QString copy;
    {
        Started first(jet, home, {MsgAnswer::Yes});
        QVERIFY(first.ok);
        copy = first.h.form->book().path();
    }
    // Three kinds of change at once: ID 2 has another body and another note, ID 3 another note
    // only, and ID 5 is new. Only ID 3 can be taken over.
    sections[1].body = u"A body changed."_qs;
    sections[1].note = u"a note beside the changed body"_qs;
    sections[2].note = u"a note changed as well"_qs;
    sections.push_back({5, 5, u"A section added."_qs, u"H5"_qs, u"its note"_qs});
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {Version::Jet3, {}}));
    {
        Started changed(jet, home, {MsgAnswer::Yes});
        QVERIFY(changed.ok);
        QCOMPARE(changed.h.messages.shown.size(), size_t(2));
        const QString report = changed.h.messages.shown[1].text;
        QCOMPARE(changed.h.messages.shown[1].icon, MsgIcon::Exclamation);
        QVERIFY2(report.contains(u"1 changed only in the Access file: taken."_qs), qPrintable(report));
        // The two are ID 5, which the copy does not have, and ID 2, whose body is different. The
        // report names the added one first.
        QVERIFY2(report.contains(u"2 sections differ between the Access file and the copy"_qs), qPrintable(report));
        QVERIFY2(report.contains(u"ID 5, page 5; ID 2, page 2."_qs), qPrintable(report));
    }
    auto rows = bookRows(copy);
    // The added section is reported but not put into the copy, which keeps its four rows.
    QCOMPARE(rows.size(), size_t(4));
    QCOMPARE(rows[1][2].toString(), u"Section 2 body."_qs);
    // The new note of ID 2 is left out as well: it belongs to a text that the copy does not have.
    QVERIFY(rows[1][3].isNull());
    QCOMPARE(rows[2][3].toString(), u"a note changed as well"_qs);
    // Measured from now on against the Jet file as it is: a later note there is offered again.
    sections[3].note = u"written later"_qs;
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {Version::Jet3, {}}));
    {
        Started later(jet, home, {MsgAnswer::Yes});
        QVERIFY(later.ok);
        // The one change is ID 4's. The note of ID 3 is still in the Jet file but was taken the
        // last time, so it does not count again. The report is the last message, whatever comes
        // before it.
        QVERIFY2(later.h.messages.shown.back().text.contains(u"1 changed only in the Access file: taken."_qs),
                 qPrintable(later.h.messages.texts().join(u" | ")));
    }
    rows = bookRows(copy);
    QCOMPARE(rows[2][3].toString(), u"a note changed as well"_qs);
    QCOMPARE(rows[3][3].toString(), u"written later"_qs);
}

void TestAccess::movedBookFindsItsCopy_data()
{
    // Each way leaves the Jet file's bytes as they were and changes its path; one also changes its
    // time, and one puts another book at the old path.
    QTest::addColumn<QString>("how");
    QTest::newRow("to another folder") << u"folder"_qs;
    QTest::newRow("renamed") << u"renamed"_qs;
    QTest::newRow("copied elsewhere, a new time") << u"copied"_qs;
    QTest::newRow("moved, another book at the old place") << u"replaced"_qs;
}

// The copy belongs to the Jet file's bytes: moved or renamed, it opens its copy with the notes
// written in the program, asks nothing, and is found by its new path from then on.
void TestAccess::movedBookFindsItsCopy()
{
    QFETCH(QString, how);
    TempHome home;
    const std::vector<Section> sections = simpleSections(3);
    const QString jet = home.path(u"orv.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {}));
    QString copy;
    {
        Started first(jet, home, {MsgAnswer::Yes});
        QVERIFY(first.ok);
        copy = first.h.form->book().path();
    }
    // This note is in the copy and not in the Jet file, so it shows later that the old copy was
    // opened and not a new one made.
    QVERIFY(setNoteInBook(copy, 1, u"my note"_qs));
    QVERIFY(QDir().mkpath(home.path(u"elsewhere"_qs)));
    const QString moved = home.path(how == u"renamed" ? u"my book.mdb"_qs : u"elsewhere/orv.mdb"_qs);
    if (how == u"copied") {
        // Copying and then removing gives a new file with the same bytes, and its time is set two
        // minutes ahead. Neither the path nor the time can lead to the copy then, only the
        // content.
        QVERIFY(QFile::copy(jet, moved));
        QVERIFY(QFile::remove(jet));
        QFile touched(moved);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    } else {
        // A rename keeps content and time; the path alone is new.
        QVERIFY(QFile::rename(jet, moved));
    }
    // The old path now holds a different book of two sections, so the path recorded in the copy
    // points to a file it was not made from.
    if (how == u"replaced") {
        std::vector<Section> other = simpleSections(2);
        QVERIFY(jetwriter::writeFile(jet, jetTableOf(other), {}));
    }
    // The first run has to find the copy by the content, as the recorded path is the old one. The
    // second run starts from the path that the first one put on record.
    for (int run = 0; run < 2; ++run) {
        Started again(moved, home);
        QVERIFY(again.ok);
        QVERIFY2(again.h.messages.shown.empty(), qPrintable(again.h.messages.texts().join(u" | ")));
        QCOMPARE(again.h.form->book().path(), copy);
        QCOMPARE(ui(*again.h.form).txtNote->toPlainText(), u"my note"_qs);
    }
    QCOMPARE(access::recordedSource(copy)->path, moved);
    if (how == u"replaced") {
        // The book now at the old place is another one: it gets a copy of its own.
        Started other(jet, home, {MsgAnswer::Yes});
        QVERIFY(other.ok);
        QCOMPARE(other.h.messages.texts(), QStringList{kQuestion});
        // The first copy was made for this very path, so a name taken from the path alone could
        // lead to it. The new copy must be another file, or the note written in the first would be
        // lost.
        QVERIFY(other.h.form->book().path() != copy);
        QCOMPARE(bookRows(other.h.form->book().path()).size(), size_t(2));
        QCOMPARE(bookRows(copy)[0][3].toString(), u"my note"_qs);
    }
}

// Moved and changed, the file matches no copy by its path nor by its bytes: nothing is guessed, it
// is asked about as a book of its own, and the first copy is left as it is.
void TestAccess::movedAndChangedIsAskedAbout()
{
    TempHome home;
    std::vector<Section> sections = simpleSections(3);
    const QString jet = home.path(u"orv.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {}));
    QString copy;
    {
        Started first(jet, home, {MsgAnswer::Yes});
        QVERIFY(first.ok);
        copy = first.h.form->book().path();
    }
    QVERIFY(setNoteInBook(copy, 1, u"my note"_qs));
    // Taken after the note was written, so the comparison at the end covers that note too.
    const QByteArray before = fileBytes(copy);
    QVERIFY(QFile::remove(jet));
    // The new path rules out a match by path, and this change rules out a match by content.
    sections[2].note = u"changed in Access"_qs;
    const QString moved = home.path(u"moved.mdb"_qs);
    QVERIFY(jetwriter::writeFile(moved, jetTableOf(sections), {}));
    Started again(moved, home, {MsgAnswer::No});
    QVERIFY(!again.ok);
    // It is the question for a book not seen before, not the one about a file that has changed
    // since its copy.
    QCOMPARE(again.h.messages.texts(), QStringList{kQuestion});
    QCOMPARE(fileBytes(copy), before);
}

void TestAccess::conversionFailsForAnotherReason_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("made by another window meanwhile") << u"made meanwhile"_qs;
    QTest::newRow("the copies' folder cannot be made") << u"no folder"_qs;
    QTest::newRow("the copy cut to nothing") << u"empty copy"_qs;
}

// Each says what it is, or needs no word at all, and never that the book cannot be read.
void TestAccess::conversionFailsForAnotherReason()
{
    QFETCH(QString, kind);
    TempHome home;
    const QString jet = home.path(u"orv.mdb"_qs);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(simpleSections(3)), {}));
    const QByteArray jetBytes = fileBytes(jet);
    const QString copy = access::copyPathFor(jet);
    if (kind == u"no folder") {
        // The folder above is made, and a plain file then takes the name of the copies' folder.
        // Unlike a folder without write permission, this stops even a run as root.
        QVERIFY(QDir().mkpath(QFileInfo(copiesFolder()).absolutePath()));
        QFile blocking(QFileInfo(copy).absolutePath());
        QVERIFY(blocking.open(QIODevice::WriteOnly));
    } else if (kind == u"empty copy") {
        {
            // An ordinary start makes the copy first, and once the window is gone the copy is cut
            // to 0 bytes. The file is then there under the right name but holds no book.
            Started first(jet, home, {MsgAnswer::Yes});
            QVERIFY(first.ok);
        }
        QVERIFY(QFile::resize(copy, 0));
    }
    // The harness is used directly because onShow has to be set between making it and starting it,
    // which Started leaves no room for.
    MainHarness h(jet, home);
    h.messages.answers = {MsgAnswer::Yes};
    if (kind == u"made meanwhile") {
        // The first window converts while this one's question stands.
        h.messages.onShow = [&](const ShownMessage &m) {
            // Acts on the question alone, so that another message does not set off a second
            // conversion.
            if (m.text == kQuestion) {
                // No value means that the conversion succeeded. The copy thus exists before the
                // answer Yes is acted on. A failed QVERIFY here leaves the lambda only, but the
                // test still counts as failed.
                QVERIFY(!access::convertInChild(kProgram, jet, copy));
            }
        };
    }
    const bool started = h.start();
    const QStringList texts = h.messages.texts();
    // Holds for all three kinds: the Jet file is sound, so no message may blame the book.
    QVERIFY2(!texts.join(u' ').contains(u"is not a book database"_qs), qPrintable(texts.join(u" | ")));
    QCOMPARE(fileBytes(jet), jetBytes);
    if (kind == u"made meanwhile") {
        QVERIFY(started);
        // The copy made meanwhile is opened as it is, without a word about it.
        QCOMPARE(texts, QStringList{kQuestion});
        QCOMPARE(h.form->book().path(), copy);
    } else if (kind == u"no folder") {
        QVERIFY(!started);
        QCOMPARE(texts.size(), 2);
        const QString folder = QDir::toNativeSeparators(QFileInfo(copy).absolutePath());
        QVERIFY2(texts[1].startsWith(u"The folder " + folder + u" cannot be made: "), qPrintable(texts[1]));
        QVERIFY2(texts[1].contains(u"The Access file is left as it is."_qs), qPrintable(texts[1]));
        // The file in the way is still there: the program reports it and does not clear it to make
        // room.
        QVERIFY(QFileInfo(QFileInfo(copy).absolutePath()).isFile());
    } else {
        QVERIFY(started);
        QCOMPARE(texts.size(), 1);
        // An empty copy holds no notes that could be lost, so it is replaced with a message that
        // says so, and the three sections come from the Jet file again.
        QVERIFY2(texts[0].contains(u"is empty"_qs) && texts[0].contains(u"made again"_qs), qPrintable(texts[0]));
        QCOMPARE(h.form->book().path(), copy);
        QCOMPARE(bookRows(copy).size(), size_t(3));
    }
}

void TestAccess::leftoversAreRemovedAtStart_data()
{
    QTest::addColumn<QString>("name");   // under $XDG_DATA_HOME/orv
    QTest::addColumn<int>("ageSeconds"); // since it was last written
    QTest::addColumn<bool>("locked");    // a live writer holds it
    QTest::addColumn<bool>("removed");
    // A file goes when four things hold: its name is one of ours, it is in our folder, it was not
    // written just now, and nobody holds a lock on it. Each of the rows that are kept breaks one
    // of these, so a failure points to the rule concerned.
    QTest::newRow("the demo's part") << u".orv.mdb-4242.part"_qs << 600 << false << true;
    QTest::newRow("a conversion's part") << u"copies/orv-0123456789ab.mdb.part-1f2e3d"_qs << 600 << false << true;
    QTest::newRow("its journal") << u"copies/orv-0123456789ab.mdb.part-1f2e3d-journal"_qs << 600 << false << true;
    QTest::newRow("a merge's incoming") << u"copies/orv-0123456789ab.mdb.incoming-9a"_qs << 600 << false << true;
    QTest::newRow("its part") << u"copies/orv-0123456789ab.mdb.incoming-9a.part-77"_qs << 600 << false << true;
    QTest::newRow("written by a live window") << u".orv.mdb-4243.part"_qs << 600 << true << false;
    QTest::newRow("just made") << u"copies/orv-0123456789ab.mdb.part-2f"_qs << 0 << false << false;
    QTest::newRow("not of our naming") << u"copies/notes.part"_qs << 600 << false << false;
    QTest::newRow("a copy") << u"copies/orv-0123456789ab.mdb"_qs << 600 << false << false;
    // The ".." leads out of the folder to the one above it. The name fits our pattern, so the
    // place alone has to protect the file.
    QTest::newRow("not in our folder") << u"../orv.mdb.part-1f"_qs << 600 << false << false;
}

// What a start killed half-way left (kill -9 during "Use the demo book" or a merge) is gone at the
// next start; what another window is writing now is not touched.
void TestAccess::leftoversAreRemovedAtStart()
{
    QFETCH(QString, name);
    QFETCH(int, ageSeconds);
    QFETCH(bool, locked);
    QFETCH(bool, removed);
    TempHome home;
    const QString book = home.path(u"own.mdb"_qs);
    writeBook(book, simpleSections(2));
    const QString dataOrv = QFileInfo(copiesFolder()).absolutePath();
    // The path is cleaned so that the ".." is resolved before the folder is made and the file is
    // looked for.
    const QString left = QDir::cleanPath(dataOrv + u'/' + name);
    QVERIFY(QDir().mkpath(QFileInfo(left).absolutePath()));
    QFile file(left);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("part") == 4);
    // Flushed before the time is set, because a write that reached the disk afterwards would make
    // the file new again.
    QVERIFY(file.flush());
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    if (locked) {
        // Such a lock belongs to the open file and not to the process, so it also holds against
        // the program when that opens the file anew in this same process. It lasts as long as the
        // file stays open, which is until the end of the test. LOCK_NB makes a lock that cannot be
        // had fail at once.
        QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
    }
    Started s(book, home);
    QVERIFY(s.ok);
    QCOMPARE(!QFile::exists(left), removed);
}

void TestAccess::convertCommand()
{
    TempHome home;
    const QString jet = home.path(u"old.mdb"_qs);
    const std::vector<Section> sections = fixtureSections(Version::Jet3);
    QVERIFY(jetwriter::writeFile(jet, jetTableOf(sections), {Version::Jet3, {}}));
    const QByteArray before = fileBytes(jet);
    // Runs the program as a user would from a shell, and gives its exit code, or -1 if it crashed,
    // so that a crash cannot be taken for an orderly refusal with an error code.
    const auto run = [&](const QStringList &args, QString *err = nullptr) {
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p.start(kProgram, args);
        p.waitForFinished(60000);
        if (err) {
            *err = QString::fromUtf8(p.readAllStandardError());
        }
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    const QString made = home.path(u"new.mdb"_qs);
    QString err;
    // The error text is fetched here as well, to be shown if the book turns out not to open.
    QCOMPARE(run({u"--convert"_qs, jet, made}, &err), 0);
    QVERIFY2(!BookProblem(made), qPrintable(err));
    const auto rows = bookRows(made);
    const auto expected = rowsOf(sections);
    QCOMPARE(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        for (size_t c = 0; c < 5; ++c) {
            QVERIFY2(sameValue(rows[i][c], expected[i][c]), qPrintable(describe(rows[i])));
        }
    }
    // Converting leaves the Jet file as it was, to the byte.
    QCOMPARE(fileBytes(jet), before);

    // Never over another book.
    const QByteArray madeBytes = fileBytes(made);
    // The same command a second time, now with a target that exists. It has to refuse and leave
    // the book made by the first run unchanged.
    QVERIFY(run({u"--convert"_qs, jet, made}, &err) != 0);
    QVERIFY2(err.contains(u"already a file"_qs), qPrintable(err));
    QCOMPARE(fileBytes(made), madeBytes);

    QVERIFY(run({u"--convert"_qs, kMonitor, home.path(u"monitor.mdb"_qs)}, &err) != 0);
    QVERIFY2(err.contains(u"It has no table tblMain."_qs), qPrintable(err));
    // The failure comes while the source is being read, and must not leave a file under the
    // target's name.
    QVERIFY(!QFile::exists(home.path(u"monitor.mdb"_qs)));
    // A book that is already in our own form is no source for a conversion.
    QVERIFY(run({u"--convert"_qs, made, home.path(u"again.mdb"_qs)}, &err) != 0);
    QVERIFY2(err.contains(u"not a book in the Access"_qs), qPrintable(err));
    // Without a target the command fails; it does not choose a name itself.
    QVERIFY(run({u"--convert"_qs, jet}, &err) != 0);
    QCOMPARE(QDir(home.path()).entryList(QDir::Files).size(), 2); // old.mdb and new.mdb, nothing more
}

// Supplies main() with an application object, which the widgets in these tests need. The moc
// output is included below because the class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_MAIN(TestAccess)
#include "test_access.moc"
