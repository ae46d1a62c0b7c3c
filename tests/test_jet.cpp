// SPDX-License-Identifier: GPL-3.0-or-later
#include "JetTestSupport.h"
#include "criteria/JetSql.h"

#include <QStringList>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

using namespace orv::jet;
using namespace Qt::StringLiterals;
using namespace orv::test;

// Every allocation in the program is counted, so that a test can show that matching a row
// allocates nothing.
namespace {
// Atomic because operator new can be called from whatever thread happens to allocate. Tests read
// it twice and compare the difference, as the absolute value also holds what Qt and the test
// framework have allocated so far.
std::atomic<long> g_allocations{0};
}

// Replacing the global operator new at link level makes the count cover the libraries' inline and
// template code too, such as std::string and std::vector. The default array and nothrow forms
// forward here. Memory taken by calling malloc directly does not pass through this function and
// does not show in the count.
void *operator new(std::size_t size)
{
    ++g_allocations;
    // malloc(0) may return null, which would look like a failure here, while operator new has to
    // give a non-null pointer even for size 0. So a request for 0 bytes becomes one for 1 byte.
    if (void *p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    // This form of operator new must not return null: callers use the result without testing it,
    // so failure has to leave as an exception.
    throw std::bad_alloc();
}

// Has to be replaced together with operator new, because the memory now comes from malloc and must
// go back through free. Deleting a null pointer stays harmless, since free ignores null.
void operator delete(void *p) noexcept
{
    std::free(p);
}

// The compiler may choose this form when it knows the size of the object. It must release memory
// the same way as the form above; free does not need the size.
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// Gives a cell the UTF-8 bytes of the string. An empty or null QString becomes an empty text, not
// Null: row 3 has such a note, and "note = ''" finds it while the rows made with Cell::nullValue()
// stay out.
Cell text(const QString &value)
{
    return Cell::ofText(value.toStdString());
}

// A few rows of the book's table, with a Real column and a Text column of numbers besides.
class Rows : public FakeRows {
public:
    // The cells of a row stand in the order ID, page, body, note, roman, weight, folio. The
    // expected results below depend on these exact values: row 4 is Null in page, note, roman and
    // weight for the tests of Null logic, and folio holds a plain number, one with blanks and a
    // leading zero, one with an exponent, a text that is no number, and Null. Changing a cell or
    // adding a row means working through the expected IDs again.
    Rows()
        : FakeRows({
              {Cell::ofInteger(1), Cell::ofInteger(12), text(u"It was the best of times"_s), Cell::nullValue(),
               text(u"CHAPTER XII"_s), Cell::ofReal(1.5), text(u"12"_s)},
              {Cell::ofInteger(2), Cell::ofInteger(12), text(u"Élan and ÜBER things; a theme"_s), text(u"see page 3"_s),
               text(u"Chapter I"_s), Cell::nullValue(), text(u" 012 "_s)},
              {Cell::ofInteger(3), Cell::ofInteger(40), text(u"O'Brien said \"no\""_s), text(QString()),
               text(u"Author's Note"_s), Cell::ofReal(2.0), text(u"4E1"_s)},
              {Cell::ofInteger(4), Cell::nullValue(), text(u"a b c"_s), Cell::nullValue(), Cell::nullValue(),
               Cell::nullValue(), text(u"12a"_s)},
              {Cell::ofInteger(5), Cell::ofInteger(7), text(u"theme and variations"_s), text(u"a *starred* note"_s),
               text(u"PREFACE"_s), Cell::ofReal(-3.25), Cell::nullValue()},
          })
    {
    }

    // The IDs of the rows that match, as "1,2".
    QString matching(const Criteria &criteria)
    {
        // The criteria must be bound already, or matches() throws. IDs come out in row order, so
        // expected strings have to list them that way. When nothing matches the result is an empty
        // string, which QCOMPARE treats as equal to the QString() used in the tables.
        QStringList ids;
        for (int r = 0; r < count(); ++r) {
            // The criteria read their cells through this object, so the row has to be selected
            // before matches() is asked about it.
            select(r);
            if (criteria.matches(*this)) {
                ids << QString::number(at(r, Id).integer);
            }
        }
        return ids.join(u',');
    }
};

} // namespace

// Tests for reading a filter or a record source and applying it to rows. The order is the same
// throughout: parse() turns text into criteria, bind() ties the field names to columns through a
// lookup, and matches() then judges the selected row. Qt Test pairs each slot with the one of the
// same name ending in _data and runs it once for every row of that table.
class TestJet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name through the meta-object, so renaming a test without its
    // _data partner separates it from its table.
    void criteria_data();
    void criteria();
    void criteriaErrors_data();
    void criteriaErrors();
    void singleContains_data();
    void singleContains();
    void bindingLeavesEarlierCopiesAlone();
    void matchingAllocatesNothing();

    void recordSource_data();
    void recordSource();
    void recordSourceRefused_data();
    void recordSourceRefused();
};

void TestJet::criteria_data()
{
    // QFETCH looks columns up by name and type, so both must agree with the test function, and the
    // values after << must follow the order of the addColumn calls.
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("ids"); // of the matching rows

    QTest::addRow("page = 12") << u"page = 12"_s << u"1,2"_s;
    QTest::addRow("page =12") << u"page =12"_s << u"1,2"_s;
    QTest::addRow("page=12") << u"page=12"_s << u"1,2"_s;
    QTest::addRow("tab and newline") << u"page\t=\n12"_s << u"1,2"_s;
    QTest::addRow("ID = 5") << u"ID = 5"_s << u"5"_s;
    QTest::addRow("ID =5") << u"ID =5"_s << u"5"_s;
    QTest::addRow("field name in any case") << u"id = 5"_s << u"5"_s;
    QTest::addRow("bracketed field") << u"[ID] = 5"_s << u"5"_s;
    QTest::addRow("ROMAN = quoted") << u"ROMAN = 'CHAPTER XII'"_s << u"1"_s;
    QTest::addRow("text = ignores case") << u"roman = 'chapter xii'"_s << u"1"_s;
    QTest::addRow("doubled single quote") << u"ROMAN = 'Author''s Note'"_s << u"3"_s;
    QTest::addRow("apostrophe in double quotes") << u"roman = \"Author's Note\""_s << u"3"_s;
    // Row 2 holds "Chapter I", which starts with the value but is longer, so = finds nothing. LIKE
    // with a * is the way to match a part.
    QTest::addRow("= compares the whole text") << u"roman = 'Chapter'"_s << QString();
    QTest::addRow("body like") << u"body like '*best*'"_s << u"1"_s;
    QTest::addRow("LIKE in capitals") << u"BODY LIKE '*BEST*'"_s << u"1"_s;
    QTest::addRow("doubled double quote") << u"body like \"*said \"\"no\"\"*\""_s << u"3"_s;
    QTest::addRow("doubled quote in like") << u"body like '*O''Brien*'"_s << u"3"_s;
    QTest::addRow("accented like") << u"body like 'élan*'"_s << u"2"_s;
    QTest::addRow("umlaut like") << u"body like '*über*'"_s << u"2"_s;
    QTest::addRow("note like") << u"note like '*page*'"_s << u"2"_s;
    // Even a pattern that fits any text passes over rows 1 and 4, whose note is Null, yet takes
    // row 3, whose note is empty.
    QTest::addRow("like * skips Null") << u"note like '*'"_s << u"2,3,5"_s;
    QTest::addRow("empty text is not Null") << u"note = ''"_s << u"3"_s;
    QTest::addRow("<> skips Null") << u"note <> 'x'"_s << u"2,3,5"_s;

    QTest::addRow("page <> 12") << u"page <> 12"_s << u"3,5"_s;
    QTest::addRow("page < 12") << u"page < 12"_s << u"5"_s;
    QTest::addRow("page <= 12") << u"page <= 12"_s << u"1,2,5"_s;
    QTest::addRow("page > 12") << u"page > 12"_s << u"3"_s;
    QTest::addRow("page >= 40") << u"page >= 40"_s << u"3"_s;
    QTest::addRow("integer column, real literal") << u"page = 12.0"_s << u"1,2"_s;
    QTest::addRow("integer column, fraction") << u"page < 12.5"_s << u"1,2,5"_s;
    QTest::addRow("negative literal") << u"page > -1"_s << u"1,2,3,5"_s;
    QTest::addRow("plus sign") << u"page = +7"_s << u"5"_s;
    QTest::addRow("real column") << u"weight > 1"_s << u"1,3"_s;
    QTest::addRow("real column = integer") << u"weight = 2"_s << u"3"_s;
    QTest::addRow("real column, negative") << u"weight = -3.25"_s << u"5"_s;
    QTest::addRow("real column >=") << u"weight >= 1.5"_s << u"1,3"_s;
    // LIKE works on the number written out as text: page 12 is read as "12" and fits '1*', while
    // 40 and 7 do not.
    QTest::addRow("like on an integer") << u"page like '1*'"_s << u"1,2"_s;
    QTest::addRow("like # on an integer") << u"ID like '#'"_s << u"1,2,3,4,5"_s;
    QTest::addRow("like on a real") << u"weight like '*.5'"_s << u"1"_s;
    // A whole Real is written without a fraction for LIKE, so 2.0 in row 3 reads as "2" and not
    // "2.0".
    QTest::addRow("like on a whole real") << u"weight like '2'"_s << u"3"_s;
    QTest::addRow("like on a negative real") << u"weight like '-3.25'"_s << u"5"_s;
    QTest::addRow("text <") << u"roman < 'D'"_s << u"1,2,3"_s;
    // Case is ignored in ordering too: "Chapter I" in row 2 equals the value and is left out,
    // "CHAPTER XII" sorts after it at the X, and "PREFACE" sorts after it at the P.
    QTest::addRow("text >") << u"roman > 'chapter i'"_s << u"1,5"_s;
    QTest::addRow("text >=") << u"roman >= 'CHAPTER I'"_s << u"1,2,5"_s;

    // Row 3 is on page 40 without "best", so the AND part is false and row 5 comes in through the
    // OR. Were OR to bind first, row 5 would need page 40 as well and nothing would match.
    QTest::addRow("AND before OR") << u"page = 40 AND body like '*best*' OR ID = 5"_s << u"5"_s;
    QTest::addRow("AND before OR, OR first") << u"ID = 5 OR page = 40 AND body like '*best*'"_s << u"5"_s;
    QTest::addRow("AND before OR, mixed") << u"ID = 1 or id = 2 and PAGE = 12 or Id = 3"_s << u"1,2,3"_s;
    // Read as ID = 1 OR (ID = 5 AND theme), so row 1 matches although its body has no "theme". The
    // parentheses in the next case take row 1 out.
    QTest::addRow("without parentheses") << u"ID = 1 OR ID = 5 AND body like '*theme*'"_s << u"1,5"_s;
    QTest::addRow("parentheses") << u"(ID = 1 OR ID = 5) AND body like '*theme*'"_s << u"5"_s;
    QTest::addRow("nested parentheses") << u"((ID = 1) OR ((ID = 2)))"_s << u"1,2"_s;
    // Row 4 has no page, so the comparison is Null, NOT leaves it Null, and a Null result does not
    // count as a match.
    QTest::addRow("NOT") << u"NOT page = 12"_s << u"3,5"_s;
    QTest::addRow("NOT over parentheses") << u"NOT (page = 12 OR page = 40)"_s << u"5"_s;
    QTest::addRow("NOT NOT") << u"not not page = 7"_s << u"5"_s;
    // Rows 1 and 2 are on page 12 and row 2 has "theme", which leaves row 1. If NOT covered the
    // whole AND, rows 3 and 5 would match too.
    QTest::addRow("NOT binds before AND") << u"NOT body like '*theme*' AND page = 12"_s << u"1"_s;
    QTest::addRow("NOT LIKE") << u"body NOT LIKE '*theme*'"_s << u"1,3,4"_s;
    QTest::addRow("NOT LIKE skips Null") << u"note not like '*page*'"_s << u"3,5"_s;

    // The cases from here on turn on row 4, where page = 1 is Null. Null OR true is true, so the
    // row matches.
    QTest::addRow("Null OR true") << u"page = 1 OR ID = 4"_s << u"4"_s;
    QTest::addRow("Null AND true") << u"page = 1 AND ID = 4"_s << QString();
    // For row 4, Null AND true is Null, and its negation is Null again, so the row stays out.
    QTest::addRow("NOT (Null AND true)") << u"NOT (page = 1 AND ID = 4)"_s << u"1,2,3,5"_s;
    QTest::addRow("NOT (Null OR true)") << u"NOT (page = 1 OR ID = 4)"_s << u"1,2,3,5"_s;
    // For row 4, Null AND false is false, so NOT makes it true and the row is in. Treating Null as
    // plain false would give the same result here but would wrongly admit row 4 in the case of NOT
    // (Null AND true).
    QTest::addRow("NOT (Null AND false)") << u"NOT (page = 1 AND ID = 3)"_s << u"1,2,3,4,5"_s;
    // Row 3 fails because its ID is 3, and row 4 because Null OR false stays Null.
    QTest::addRow("NOT (Null OR false)") << u"NOT (page = 1 OR ID = 3)"_s << u"1,2,5"_s;
    QTest::addRow("x = v OR x <> v skips Null") << u"page = 12 OR page <> 12"_s << u"1,2,3,5"_s;

    // A number compared with a text that holds a number compares their values; a text that holds
    // none sorts after every number.
    QTest::addRow("text of a number = number") << u"folio = 12"_s << u"1,2"_s;
    QTest::addRow("text of a number =number") << u"folio =12"_s << u"1,2"_s;
    QTest::addRow("text of a number = real") << u"folio = 12.0"_s << u"1,2"_s;
    QTest::addRow("text with an exponent") << u"folio = 40"_s << u"3"_s;
    QTest::addRow("text of a number <") << u"folio < 40"_s << u"1,2"_s;
    // Row 3 matches by value, as "4E1" is 40. Row 4 matches because "12a" is no number and so
    // sorts after every number. Row 5 is Null.
    QTest::addRow("text of a number >") << u"folio > 12"_s << u"3,4"_s;
    QTest::addRow("text of a number <>") << u"folio <> 12"_s << u"3,4"_s;
    // With a quoted value the comparison is between texts, so " 012 " in row 2 no longer equals
    // 12.
    QTest::addRow("text of a number = text") << u"folio = '12'"_s << u"1"_s;
    QTest::addRow("words = number") << u"body = 12"_s << QString();
    QTest::addRow("words < number") << u"roman < 3"_s << QString();
    QTest::addRow("words > number") << u"roman > 3"_s << u"1,2,3,5"_s;
}

void TestJet::criteria()
{
    QFETCH(QString, criteria);
    QFETCH(QString, ids);

    Criteria parsed = Criteria::parse(criteria);
    parsed.bind(lookup);
    Rows rows;
    QCOMPARE(rows.matching(parsed), ids);
    // FakeRows keeps this counter; evaluating criteria must leave it at zero even when the IDs
    // come out right.
    QCOMPARE(rows.misuse, 0);
}

// Each row names a fragment, not the whole message, so wording around it may change. The first six
// errors depend on the lookup's columns and so can arise no earlier than bind(); the rest are in
// the text itself.
void TestJet::criteriaErrors_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("fragment");

    QTest::addRow("unknown field") << u"pages = 12"_s << u"\"pages\""_s;
    QTest::addRow("unknown bracketed field") << u"[no such] = 1"_s << u"\"no such\""_s;
    QTest::addRow("unknown field in like") << u"text like '*a*'"_s << u"\"text\""_s;
    // The rule is one-sided: a number column refuses a quoted value even if it holds digits, while
    // a text column such as folio accepts a bare number.
    QTest::addRow("number field, text") << u"page = '12'"_s << u"cannot be compared"_s;
    QTest::addRow("real field <>, text") << u"weight <> 'x'"_s << u"cannot be compared"_s;
    QTest::addRow("mismatch deep inside") << u"ID = 1 OR (NOT page = \"12\")"_s << u"cannot be compared"_s;

    QTest::addRow("empty") << QString() << u"Expected a field name"_s;
    QTest::addRow("blank") << u"  "_s << u"Expected a field name"_s;
    QTest::addRow("field alone") << u"page"_s << u"Expected =, <>, <, <=, >, >= or LIKE"_s;
    QTest::addRow("missing operator") << u"page 12"_s << u"Expected =, <>, <, <=, >, >= or LIKE"_s;
    QTest::addRow("missing value") << u"page ="_s << u"Expected a value"_s;
    // The first = is taken as the operator, so the second stands where the value belongs.
    QTest::addRow("==") << u"page == 12"_s << u"Expected a value"_s;
    QTest::addRow("missing field") << u"= 12"_s << u"Expected a field name"_s;
    QTest::addRow("dangling AND") << u"page = 12 AND"_s << u"Expected a field name"_s;
    QTest::addRow("OR OR") << u"page = 12 OR OR page = 1"_s << u"Expected a field name"_s;
    QTest::addRow("NOT alone") << u"NOT"_s << u"Expected a field name"_s;
    QTest::addRow("keyword as field") << u"LIKE = 1"_s << u"Expected a field name"_s;
    QTest::addRow("unclosed parenthesis") << u"(page = 12"_s << u"Expected \")\""_s;
    QTest::addRow("extra parenthesis") << u"page = 12)"_s << u"Expected AND, OR or the end"_s;
    QTest::addRow("two comparisons") << u"page = 12 page = 3"_s << u"Expected AND, OR or the end"_s;
    QTest::addRow("unclosed single quote") << u"body like 'abc"_s << u"has no closing '"_s;
    QTest::addRow("unclosed double quote") << u"body like \"abc"_s << u"has no closing \""_s;
    // The doubled quote at the end stands for one quote within the text, so the text is still open
    // when the input runs out.
    QTest::addRow("doubled quote at the end") << u"roman = 'abc''"_s << u"has no closing '"_s;
    QTest::addRow("number pattern") << u"body like 12"_s << u"Expected a quoted pattern"_s;
    QTest::addRow("missing pattern") << u"body like"_s << u"Expected a quoted pattern"_s;
    QTest::addRow("stray character") << u"page = 12 & 3"_s << u"\"&\" cannot be used"_s;
    QTest::addRow("unclosed bracketed name") << u"[page = 12"_s << u"has no closing \"]\""_s;
    QTest::addRow("malformed pattern") << u"body like '*[abc*'"_s << u"a \"[\" has no closing \"]\""_s;
    // The parentheses balance, so depth alone is the reason for refusal. The outer QString(...)
    // makes sure a QString is stored, as the column type demands, even where + on strings yields a
    // builder object.
    QTest::addRow("nested too deeply") << QString(QString(300, u'(') + u"page = 1"_s + QString(300, u')'))
                                       << u"nested too deeply"_s;
}

void TestJet::criteriaErrors()
{
    QFETCH(QString, criteria);
    QFETCH(QString, fragment);

    // parse() and bind() run in one callable, so an error from either step is caught and compared
    // alike.
    const QString message = errorOf([&] { Criteria::parse(criteria).bind(lookup); });
    QVERIFY2(message.contains(fragment), qPrintable(message));
}

// singleContains() reports when the entire criteria amount to one "text column contains this
// literal" test, giving the column and the literal in folded case. Anything that adds a condition,
// negates, anchors one end or uses another wildcard must report nothing, as a plain search for the
// literal would then give different rows.
void TestJet::singleContains_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<int>("column"); // -1: not a single contains
    QTest::addColumn<QByteArray>("literal");

    QTest::addRow("body like '*theme*'") << u"body like '*theme*'"_s << int(Body) << QByteArray("theme");
    QTest::addRow("capitals, folded") << u"BODY LIKE '*THEME*'"_s << int(Body) << QByteArray("theme");
    // The literal is compared as UTF-8 bytes, with the accented capital folded as well as the
    // plain letters.
    QTest::addRow("note, accented") << u"note like '*Élan*'"_s << int(Note) << QByteArray("élan");
    QTest::addRow("in parentheses") << u"(body like '*theme*')"_s << int(Body) << QByteArray("theme");
    QTest::addRow("apostrophe") << u"roman like \"*it's*\""_s << int(Roman) << QByteArray("it's");
    QTest::addRow("prefix") << u"body like 'theme*'"_s << -1 << QByteArray();
    QTest::addRow("wildcard inside") << u"body like '*a?b*'"_s << -1 << QByteArray();
    QTest::addRow("NOT LIKE") << u"body not like '*theme*'"_s << -1 << QByteArray();
    QTest::addRow("NOT before") << u"NOT body like '*theme*'"_s << -1 << QByteArray();
    QTest::addRow("with AND") << u"body like '*a*' and page = 1"_s << -1 << QByteArray();
    QTest::addRow("with OR") << u"body like '*a*' or body like '*b*'"_s << -1 << QByteArray();
    // The pattern has the right shape, but the column holds integers and not text, so there is no
    // stored text to search.
    QTest::addRow("integer column") << u"page like '*1*'"_s << -1 << QByteArray();
    QTest::addRow("equality") << u"body = 'theme'"_s << -1 << QByteArray();
}

void TestJet::singleContains()
{
    QFETCH(QString, criteria);
    QFETCH(int, column);
    QFETCH(QByteArray, literal);

    Criteria parsed = Criteria::parse(criteria);
    QVERIFY(!parsed.singleContains()); // nothing is known before bind()
    parsed.bind(lookup);
    const std::optional<Criteria::Contains> contains = parsed.singleContains();
    // A column of -1 in the table means that no value is expected; the literal of such a row is
    // then never looked at.
    QCOMPARE(contains.has_value(), column >= 0);
    if (contains) {
        QCOMPARE(contains->column, column);
        QCOMPARE(QByteArray::fromStdString(contains->foldedLiteral), literal);
    }
}

// Copies may share their parsed tree, but bind() on one must not show in another. The same pattern
// is bound to two columns to tell them apart: '*a*' fits the body of all five rows, but only the
// notes of rows 2 and 5.
void TestJet::bindingLeavesEarlierCopiesAlone()
{
    Rows rows;
    Criteria original = Criteria::parse(u"body like '*a*'");
    Criteria copy = original;
    // Bound after the copy was taken, so the copy must still be unbound at this point and free to
    // take other columns.
    original.bind(lookup);
    // The copy is bound its own way: "body" here is the note column.
    copy.bind([](QStringView) { return std::optional<ColumnRef>(ColumnRef{Note, ColumnType::Text}); });

    QCOMPARE(rows.matching(original), u"1,2,3,4,5"_s);
    QCOMPARE(rows.matching(copy), u"2,5"_s);
    const Criteria later = original; // shares the bound tree
    QCOMPARE(rows.matching(later), u"1,2,3,4,5"_s);

    const Criteria unbound = Criteria::parse(u"page = 1");
    // Matching before bind() is an error of the caller, reported as std::logic_error and not as a
    // row that fails to match.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, unbound.matches(rows));
}

void TestJet::matchingAllocatesNothing()
{
    Rows rows;
    // Mixes LIKE on text, Integer and Real cells with comparisons, NOT, AND and OR, over rows that
    // include Nulls. Row 1 can match through the parentheses alone, as its ID is below 2.5; rows 3
    // and 4 need the part after the last OR.
    Criteria criteria =
        Criteria::parse(u"(body like '*the*e*' OR note like 'a?*' OR page like '1*' OR weight like '*.5') "
                        u"AND NOT roman = 'x' OR ID >= 2.5 AND body like '*[!z]'");
    criteria.bind(lookup);
    QCOMPARE(rows.matching(criteria), u"1,2,3,4,5"_s);

    // The counter must see allocations at all, or the check below proves nothing.
    const long probe = g_allocations.load();
    // A text of 100 characters does not fit inside the string object in the usual libraries, so
    // the characters need memory of their own besides the object.
    delete new std::string(100, 'x');
    QVERIFY(g_allocations.load() > probe);

    int matched = 0;
    // The loop calls matches() directly because matching() builds a list of strings. select() and
    // count() lie within the measured stretch as well, so they too must not allocate.
    const long before = g_allocations.load();
    for (int pass = 0; pass < 100; ++pass) {
        for (int r = 0; r < rows.count(); ++r) {
            rows.select(r);
            matched += criteria.matches(rows) ? 1 : 0;
        }
    }
    // The difference is taken before QCOMPARE runs, so that whatever the check itself allocates is
    // not counted.
    const long allocations = g_allocations.load() - before;
    QCOMPARE(allocations, 0L);
    // Five rows matching in each of 100 passes give 500. This also shows that the measured loop
    // really did evaluate the criteria.
    QCOMPARE(matched, 500);
}

// A source is either a bare table name or a SELECT * with an optional WHERE. Where hasWhere is
// false the ids column is not used.
void TestJet::recordSource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("hasWhere");
    QTest::addColumn<QString>("ids"); // of the rows the WHERE keeps

    QTest::addRow("bare table") << u"tblMain"_s << u"tblMain"_s << false << QString();
    QTest::addRow("bare table, blanks") << u"  tblMain\n"_s << u"tblMain"_s << false << QString();
    QTest::addRow("bracketed table") << u"[tblMain]"_s << u"tblMain"_s << false << QString();
    QTest::addRow("SELECT without WHERE") << u"SELECT * FROM tblMain"_s << u"tblMain"_s << false << QString();
    QTest::addRow("lower case with ;") << u"select * from tblMain;"_s << u"tblMain"_s << false << QString();
    // Rows 1 to 4 have both an "a" and a "b" in the body, the "B" of "ÜBER" included. Row 5 has
    // neither "b" nor "c", so it is the one left out.
    QTest::addRow("three terms, double quotes")
        << u"SELECT * FROM tblMain WHERE body like \"*a*\" AND BODY LIKE \"*b*\" OR BODY LIKE \"*c*\""_s << u"tblMain"_s
        << true << u"1,2,3,4"_s;
    // The pairs pick one row each: "it" with "best" row 1, "élan" with "theme" row 2, the quoted
    // "no" row 3. The pair "x" with "y" fits none.
    QTest::addRow("seven terms")
        << u"SELECT * FROM tblMain WHERE body like \"*it*\" AND body like \"*best*\" OR body like \"*élan*\" AND "
           u"body like \"*theme*\" OR body like \"*said \"\"no\"\"*\" OR body like \"*x*\" AND body like \"*y*\";"_s
        << u"tblMain"_s << true << u"1,2,3"_s;
    QTest::addRow("lower case, single quotes")
        << u"select * from tblMain where body like '*theme*'"_s << u"tblMain"_s << true << u"2,5"_s;
    QTest::addRow("WHERE and ;") << u"SELECT * FROM tblMain WHERE page = 12;"_s << u"tblMain"_s << true << u"1,2"_s;
    QTest::addRow("mixed case, brackets, blank before ;")
        << u"SeLeCt * FrOm [tblMain] WhErE ID = 5 ;"_s << u"tblMain"_s << true << u"5"_s;
    // The semicolon in the pattern belongs to the text and finds "things;" in row 2; the one after
    // the closing quote ends the statement.
    QTest::addRow("; inside quotes") << u"SELECT * FROM tblMain WHERE body like '*;*';"_s << u"tblMain"_s << true
                                     << u"2"_s;
}

void TestJet::recordSource()
{
    QFETCH(QString, source);
    QFETCH(QString, table);
    QFETCH(bool, hasWhere);
    QFETCH(QString, ids);

    RecordSource parsed = parseRecordSource(source);
    QCOMPARE(parsed.table, table);
    QCOMPARE(parsed.where.has_value(), hasWhere);
    if (parsed.where) {
        // The WHERE part comes back parsed but not bound, so it needs a lookup before it can judge
        // rows. That is also why the result is not const.
        parsed.where->bind(lookup);
        Rows rows;
        QCOMPARE(rows.matching(*parsed.where), ids);
    }
}

void TestJet::recordSourceRefused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("fragment");

    QTest::addRow("empty") << QString() << u"Expected a table name"_s;
    QTest::addRow("blank") << u"   "_s << u"Expected a table name"_s;
    // A closing semicolon is accepted after a SELECT, but not after a bare table name.
    QTest::addRow("bare table with ;") << u"tblMain;"_s << u"Expected a table name"_s;
    QTest::addRow("two words") << u"tbl Main"_s << u"Expected a table name"_s;
    // Text that does not begin with SELECT is read as a table name, hence this message and not one
    // about the statement.
    QTest::addRow("other statement") << u"DELETE FROM tblMain"_s << u"Expected a table name"_s;
    QTest::addRow("SELECT alone") << u"SELECT"_s << u"Only \"SELECT *\""_s;
    QTest::addRow("SELECT a field") << u"SELECT body FROM tblMain"_s << u"Only \"SELECT *\""_s;
    QTest::addRow("SELECT DISTINCT") << u"SELECT DISTINCT * FROM tblMain"_s << u"Only \"SELECT *\""_s;
    QTest::addRow("missing FROM") << u"SELECT * tblMain"_s << u"Expected FROM"_s;
    QTest::addRow("missing table") << u"SELECT * FROM"_s << u"Expected a table name after FROM"_s;
    // WHERE is a keyword here and so is not accepted as the name of the table.
    QTest::addRow("WHERE as table") << u"SELECT * FROM WHERE page = 1"_s << u"Expected a table name after FROM"_s;
    QTest::addRow("empty WHERE") << u"SELECT * FROM tblMain WHERE"_s << u"Expected criteria after WHERE"_s;
    QTest::addRow("empty WHERE with ;") << u"SELECT * FROM tblMain WHERE ;"_s << u"Expected criteria after WHERE"_s;
    QTest::addRow("ORDER BY") << u"SELECT * FROM tblMain ORDER BY page"_s << u"Expected WHERE"_s;
    QTest::addRow("two tables") << u"SELECT * FROM tblMain, other"_s << u"Expected WHERE"_s;
    QTest::addRow("second statement") << u"SELECT * FROM tblMain; DROP TABLE tblMain"_s << u"Expected WHERE"_s;
    QTest::addRow("second statement after WHERE")
        << u"SELECT * FROM tblMain WHERE page = 1; DROP TABLE tblMain"_s << u"Expected AND, OR or the end"_s;
    // One semicolon may end the statement; the second is left over and is refused like any other
    // text after complete criteria.
    QTest::addRow(";;") << u"SELECT * FROM tblMain WHERE page = 1;;"_s << u"Expected AND, OR or the end"_s;
    // Errors in the criteria come through with the same wording as from Criteria::parse() alone.
    QTest::addRow("bad criteria") << u"SELECT * FROM tblMain WHERE page 12"_s << u"Expected =, <>"_s;
    QTest::addRow("unclosed table bracket") << u"SELECT * FROM [tblMain"_s << u"has no closing \"]\""_s;
    QTest::addRow("unclosed quote") << u"SELECT * FROM tblMain WHERE body like 'x"_s << u"has no closing '"_s;
}

void TestJet::recordSourceRefused()
{
    QFETCH(QString, source);
    QFETCH(QString, fragment);

    // No bind() is needed: these sources must already fail while being parsed, before any column
    // is looked up.
    const QString message = errorOf([&] { parseRecordSource(source); });
    QVERIFY2(message.contains(fragment), qPrintable(message));
}

// Runs under QCoreApplication, so these tests need no display; code that creates widgets could not
// run here.
QTEST_GUILESS_MAIN(TestJet)
#include "test_jet.moc"
