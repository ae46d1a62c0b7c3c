#include "platform/JetSql.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

using namespace orv::jet;
using namespace Qt::StringLiterals;

// Every allocation in the program is counted, so that a test can show that matching a row
// allocates nothing.
namespace {
std::atomic<long> g_allocations{0};
}

void *operator new(std::size_t size)
{
    ++g_allocations;
    if (void *p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

enum Column { Id, Page, Body, Note, Roman, Weight, Folio, ColumnCount };

struct ColumnInfo {
    const char16_t *name;
    ColumnType type;
};

constexpr ColumnInfo kColumns[ColumnCount] = {
    {u"ID", ColumnType::Integer}, {u"page", ColumnType::Integer}, {u"body", ColumnType::Text},
    {u"note", ColumnType::Text},  {u"roman", ColumnType::Text},   {u"weight", ColumnType::Real},
    {u"folio", ColumnType::Text}, // page numbers kept as text, as in a table made by hand
};

std::optional<ColumnRef> lookup(QStringView name)
{
    for (int i = 0; i < ColumnCount; ++i) {
        if (name.compare(QStringView(kColumns[i].name), Qt::CaseInsensitive) == 0) {
            return ColumnRef{i, kColumns[i].type};
        }
    }
    return std::nullopt;
}

struct Cell {
    bool null = true;
    qint64 integer = 0;
    double real = 0;
    std::string folded;
};

Cell nullCell()
{
    return {};
}

Cell integerCell(qint64 value)
{
    return {false, value, 0, {}};
}

Cell realCell(double value)
{
    return {false, 0, value, {}};
}

Cell textCell(const QString &value)
{
    Cell cell{false, 0, 0, {}};
    appendFolded(value.toStdString(), cell.folded);
    return cell;
}

// A few rows of the book's table, with a Real column and a Text column of numbers besides. It counts every read that
// the interface does not allow: a Null column read as a value, or a column read as the wrong type.
class Rows : public RowValues {
public:
    Rows()
    {
        m_rows.push_back({integerCell(1), integerCell(12), textCell(u"It was the best of times"_s), nullCell(),
                          textCell(u"CHAPTER XII"_s), realCell(1.5), textCell(u"12"_s)});
        m_rows.push_back({integerCell(2), integerCell(12), textCell(u"Élan and ÜBER things; a theme"_s),
                          textCell(u"see page 3"_s), textCell(u"Chapter I"_s), nullCell(), textCell(u" 012 "_s)});
        m_rows.push_back({integerCell(3), integerCell(40), textCell(u"O'Brien said \"no\""_s), textCell(QString()),
                          textCell(u"Author's Note"_s), realCell(2.0), textCell(u"4E1"_s)});
        m_rows.push_back(
            {integerCell(4), nullCell(), textCell(u"a b c"_s), nullCell(), nullCell(), nullCell(), textCell(u"12a"_s)});
        m_rows.push_back({integerCell(5), integerCell(7), textCell(u"theme and variations"_s),
                          textCell(u"a *starred* note"_s), textCell(u"PREFACE"_s), realCell(-3.25), nullCell()});
    }

    int count() const { return int(m_rows.size()); }
    void select(int row) { m_row = row; }

    // The IDs of the rows that match, as "1,2".
    QString matching(const Criteria &criteria)
    {
        QStringList ids;
        for (int r = 0; r < count(); ++r) {
            select(r);
            if (criteria.matches(*this)) {
                ids << QString::number(m_rows[size_t(r)][Id].integer);
            }
        }
        return ids.join(u',');
    }

    bool isNull(int column) const override { return cell(column).null; }
    qint64 integer(int column) const override { return read(column, ColumnType::Integer).integer; }
    double real(int column) const override { return read(column, ColumnType::Real).real; }
    std::string_view foldedText(int column) const override { return read(column, ColumnType::Text).folded; }

    mutable int misuse = 0;

private:
    const Cell &cell(int column) const
    {
        if (column < 0 || column >= ColumnCount) {
            ++misuse;
            column = 0;
        }
        return m_rows[size_t(m_row)][size_t(column)];
    }

    const Cell &read(int column, ColumnType type) const
    {
        const Cell &c = cell(column);
        if (c.null || column < 0 || column >= ColumnCount || kColumns[column].type != type) {
            ++misuse;
        }
        return c;
    }

    std::vector<std::vector<Cell>> m_rows;
    int m_row = 0;
};

template <typename F> QString errorOf(F &&f)
{
    try {
        f();
    } catch (const JetError &e) {
        return e.message();
    }
    return u"(no error)"_s;
}

QByteArray foldedBytes(const QByteArray &utf8)
{
    std::string out;
    appendFolded(std::string_view(utf8.constData(), size_t(utf8.size())), out);
    return QByteArray::fromStdString(out);
}

} // namespace

class TestJet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folding_data();
    void folding();
    void foldingKeepsInvalidBytes_data();
    void foldingKeepsInvalidBytes();

    void like_data();
    void like();
    void likeMalformed_data();
    void likeMalformed();
    void containsLiteral_data();
    void containsLiteral();
    void likeStaysLinear();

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

void TestJet::folding_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("ascii") << u"Chapter XII, page 12!"_s << QByteArray("chapter xii, page 12!");
    QTest::addRow("latin accents") << u"ÉLAN Élan élan"_s << QByteArray("élan élan élan");
    QTest::addRow("umlaut") << u"ÜBER über"_s << QByteArray("über über");
    QTest::addRow("sharp s stays one letter") << u"Straße"_s << QByteArray("straße");
    QTest::addRow("capital sharp s") << u"STRAẞE"_s << QByteArray("straße");
    QTest::addRow("greek final sigma") << u"ΣΟΦΟΣ σοφος"_s << QByteArray("σοφοσ σοφοσ");
    QTest::addRow("kelvin sign shrinks") << u"\u212A"_s << QByteArray("k");
    QTest::addRow("outside the BMP") << u"\U00010400 😀"_s << QByteArray("\U00010428 😀");
    QTest::addRow("empty") << QString() << QByteArray();
    // Long runs are folded eight bytes at a time: every letter at every place of a run, runs
    // broken by other letters, and the bytes just outside 'A' to 'Z'.
    QTest::addRow("long ascii run") << u"@AZ[`az{ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789"_s
                                    << QByteArray(
                                           "@az[`az{abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz 0123456789");
    QTest::addRow("runs broken by accents")
        << u"ABCDEFGÉHIJKLMNOPÜQRSTUVWXYZABCDEFGH"_s << QByteArray("abcdefgéhijklmnopüqrstuvwxyzabcdefgh");
}

void TestJet::folding()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(QByteArray::fromStdString(folded(input)), expected);
    // Texts from the database are folded from UTF-8 and patterns from QString: both must agree.
    QCOMPARE(foldedBytes(input.toUtf8()), expected);
}

void TestJet::foldingKeepsInvalidBytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("stray byte") << QByteArray("A\xff"
                                              "B")
                                << QByteArray("a\xff"
                                              "b");
    QTest::addRow("lone continuation") << QByteArray("\x80"
                                                     "X")
                                       << QByteArray("\x80"
                                                     "x");
    QTest::addRow("truncated sequence at end") << QByteArray("\xc3") << QByteArray("\xc3");
    QTest::addRow("lead byte before ASCII") << QByteArray("\xc3"
                                                          "A")
                                            << QByteArray("\xc3"
                                                          "a");
    QTest::addRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("\xc0\xaf");
    QTest::addRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << QByteArray("\xe0\x80\xaf");
    QTest::addRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\xed\xa0\x80");
    QTest::addRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray("\xf4\x90\x80\x80");
    QTest::addRow("valid after invalid") << QByteArray("\xff\xc3\x89") << QByteArray("\xff\xc3\xa9");
}

void TestJet::foldingKeepsInvalidBytes()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    std::string out = "kept ";
    appendFolded(std::string_view(input.constData(), size_t(input.size())), out);
    const QByteArray kept = "kept " + expected;
    QCOMPARE(QByteArray::fromStdString(out), kept);
}

void TestJet::like_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QByteArray>("text"); // UTF-8, as it comes from the database
    QTest::addColumn<bool>("expected");

    QTest::addRow("empty pattern, empty text") << QString() << QByteArray() << true;
    QTest::addRow("empty pattern, some text") << QString() << QByteArray("a") << false;
    QTest::addRow("star, empty text") << u"*"_s << QByteArray() << true;
    QTest::addRow("star, some text") << u"*"_s << QByteArray("abc") << true;
    QTest::addRow("literal ignores case") << u"abc"_s << QByteArray("ABC") << true;
    QTest::addRow("literal anchored at the end") << u"abc"_s << QByteArray("abcd") << false;
    QTest::addRow("literal anchored at the start") << u"abc"_s << QByteArray("xabc") << false;
    QTest::addRow("star inside") << u"a*c"_s << QByteArray("abbbc") << true;
    QTest::addRow("star for an empty run") << u"a*c"_s << QByteArray("ac") << true;
    QTest::addRow("star, wrong ending") << u"a*c"_s << QByteArray("abd") << false;
    QTest::addRow("stars in order") << u"a*b*c"_s << QByteArray("axxbyyc") << true;
    QTest::addRow("stars out of order") << u"a*b*c"_s << QByteArray("acb") << false;
    QTest::addRow("segments may not overlap") << u"*ab*ab"_s << QByteArray("ab") << false;
    QTest::addRow("segment found twice") << u"*ab*ab"_s << QByteArray("xabyab") << true;
    QTest::addRow("final segment at the very end") << u"*ab"_s << QByteArray("abab") << true;
    QTest::addRow("first and final share no bytes") << u"ab*ba"_s << QByteArray("aba") << false;
    QTest::addRow("double star") << u"a**b"_s << QByteArray("ab") << true;
    QTest::addRow("contains") << u"*best*"_s << QByteArray("It was the BEST of times") << true;
    QTest::addRow("contains, absent") << u"*worst*"_s << QByteArray("It was the best of times") << false;

    QTest::addRow("? one character") << u"a?c"_s << QByteArray("abc") << true;
    QTest::addRow("? needs a character") << u"a?c"_s << QByteArray("ac") << false;
    QTest::addRow("? only one character") << u"a?c"_s << QByteArray("abbc") << false;
    QTest::addRow("? on a two-byte character") << u"?"_s << QByteArray("é") << true;
    QTest::addRow("? on a three-byte character") << u"?"_s << QByteArray("€") << true;
    QTest::addRow("? on a four-byte character") << u"?"_s << QByteArray("😀") << true;
    QTest::addRow("?? on one two-byte character") << u"??"_s << QByteArray("é") << false;
    QTest::addRow("? between letters") << u"a?c"_s << QByteArray("aéc") << true;
    QTest::addRow("*? on empty text") << u"*?"_s << QByteArray() << false;
    QTest::addRow("final segment steps back over é") << u"*é?"_s << QByteArray("xéz") << true;
    QTest::addRow("final ? on a multi-byte character") << u"*x?"_s << QByteArray("axé") << true;
    QTest::addRow("middle segment with ?") << u"*a?c*"_s << QByteArray("xxaéCxx") << true;
    QTest::addRow("middle segment with ?, absent") << u"*a?c*"_s << QByteArray("xxacxx") << false;

    QTest::addRow("# a digit") << u"#"_s << QByteArray("7") << true;
    QTest::addRow("# not a letter") << u"#"_s << QByteArray("x") << false;
    QTest::addRow("# in a phrase") << u"page ##"_s << QByteArray("Page 12") << true;
    QTest::addRow("# only ASCII digits") << u"#"_s << QByteArray("٣") << false;
    QTest::addRow("# at the end") << u"*#"_s << QByteArray("page 7") << true;
    QTest::addRow("# at the end, absent") << u"*#"_s << QByteArray("page x") << false;
    QTest::addRow("digits among letters") << u"*[0-9]#*"_s << QByteArray("ab12cd") << true;

    QTest::addRow("list") << u"[abc]"_s << QByteArray("b") << true;
    QTest::addRow("list, other letter") << u"[abc]"_s << QByteArray("d") << false;
    QTest::addRow("list in a word") << u"gr[ae]y"_s << QByteArray("GREY") << true;
    QTest::addRow("list in a word, other letter") << u"gr[ae]y"_s << QByteArray("groy") << false;
    QTest::addRow("range") << u"[a-z]"_s << QByteArray("q") << true;
    QTest::addRow("range, digit") << u"[a-z]"_s << QByteArray("5") << false;
    QTest::addRow("two ranges") << u"[a-cx-z]"_s << QByteArray("y") << true;
    QTest::addRow("two ranges, between") << u"[a-cx-z]"_s << QByteArray("m") << false;
    QTest::addRow("uppercase range") << u"[A-Z]"_s << QByteArray("q") << true;
    QTest::addRow("range, uppercase text") << u"[a-z]"_s << QByteArray("Q") << true;
    QTest::addRow("negated list") << u"[!abc]"_s << QByteArray("d") << true;
    QTest::addRow("negated list, listed") << u"[!abc]"_s << QByteArray("A") << false;
    QTest::addRow("negated range") << u"[!a-z]"_s << QByteArray("5") << true;
    QTest::addRow("negated range, in range") << u"[!a-z]"_s << QByteArray("k") << false;
    QTest::addRow("negated list, multi-byte") << u"[!a]"_s << QByteArray("é") << true;
    QTest::addRow("negated list consumes one") << u"[!a]"_s << QByteArray("bb") << false;
    QTest::addRow("dash last is literal") << u"[a-]"_s << QByteArray("-") << true;
    QTest::addRow("dash first is literal") << u"[-a]"_s << QByteArray("-") << true;
    QTest::addRow("[!] any character") << u"[!]"_s << QByteArray("x") << true;
    QTest::addRow("[!] needs a character") << u"[!]"_s << QByteArray() << false;

    QTest::addRow("[*] a star") << u"[*]"_s << QByteArray("*") << true;
    QTest::addRow("[*] not a wildcard") << u"[*]"_s << QByteArray("a") << false;
    QTest::addRow("[?] a question mark") << u"[?]"_s << QByteArray("?") << true;
    QTest::addRow("[?] not a wildcard") << u"[?]"_s << QByteArray("a") << false;
    QTest::addRow("[#] a hash") << u"[#]"_s << QByteArray("#") << true;
    QTest::addRow("[#] not a digit") << u"[#]"_s << QByteArray("1") << false;
    QTest::addRow("[[] a bracket") << u"[[]"_s << QByteArray("[") << true;
    QTest::addRow("[*?] either") << u"[*?]"_s << QByteArray("?") << true;
    QTest::addRow("closing bracket outside") << u"a]"_s << QByteArray("a]") << true;
    QTest::addRow("lone closing bracket") << u"]"_s << QByteArray("]") << true;
    QTest::addRow("[] is empty") << u"a[]b"_s << QByteArray("ab") << true;
    QTest::addRow("[] consumes nothing") << u"a[]b"_s << QByteArray("axb") << false;
    QTest::addRow("quoted star in contains") << u"*[*]*"_s << QByteArray("a *starred* note") << true;
    QTest::addRow("quoted star in contains, absent") << u"*[*]*"_s << QByteArray("no stars") << false;

    QTest::addRow("accented pattern, capital text") << u"élan*"_s << QByteArray("ÉLAN and") << true;
    QTest::addRow("capital umlaut pattern") << u"*ÜBER*"_s << QByteArray("drüber") << true;
    QTest::addRow("capital in a list") << u"[É]"_s << QByteArray("é") << true;
    QTest::addRow("accents are not ignored") << u"e"_s << QByteArray("é") << false;
    QTest::addRow("accented range, capital text") << u"[à-ÿ]"_s << QByteArray("É") << true;
    QTest::addRow("accented letter outside a-z") << u"[a-z]"_s << QByteArray("É") << false;
    QTest::addRow("capital sharp s") << u"*ß*"_s << QByteArray("STRAẞE") << true;
    QTest::addRow("final sigma") << u"σ"_s << QByteArray("ς") << true;

    QTest::addRow("stray byte is a character") << u"a?b"_s
                                               << QByteArray("a\xff"
                                                             "b")
                                               << true;
    QTest::addRow("stray byte before literal") << u"*b"_s
                                               << QByteArray("\xff"
                                                             "b")
                                               << true;
    QTest::addRow("stray byte not in a list") << u"[!a]"_s << QByteArray("\xff") << true;
    QTest::addRow("truncated sequence is two characters") << u"??"_s << QByteArray("\xe2\x82") << true;
    QTest::addRow("truncated sequence, one ?") << u"?"_s << QByteArray("\xe2\x82") << false;
    QTest::addRow("truncated sequence from the end") << u"*??"_s << QByteArray("\xe2\x82") << true;
}

void TestJet::like()
{
    QFETCH(QString, pattern);
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);

    const QByteArray foldedText = foldedBytes(text);
    const LikePattern compiled = LikePattern::compile(pattern);
    QCOMPARE(compiled.matches(std::string_view(foldedText.constData(), size_t(foldedText.size()))), expected);
}

void TestJet::likeMalformed_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("fragment");

    const QString unclosed = u"a \"[\" has no closing \"]\""_s;
    QTest::addRow("lone [") << u"["_s << unclosed;
    QTest::addRow("unclosed list") << u"[abc"_s << unclosed;
    QTest::addRow("[ at the end") << u"*page["_s << unclosed;
    QTest::addRow("unclosed negation") << u"[!"_s << unclosed;
    QTest::addRow("unclosed range") << u"*[a-"_s << unclosed;
    QTest::addRow("[ inside a list does not close") << u"[[a"_s << unclosed;
    QTest::addRow("backwards range") << u"[z-a]"_s << u"runs backwards"_s;
}

void TestJet::likeMalformed()
{
    QFETCH(QString, pattern);
    QFETCH(QString, fragment);

    const QString message = errorOf([&] { LikePattern::compile(pattern); });
    QVERIFY2(message.startsWith(u"The text cannot be used as a search pattern"_s), qPrintable(message));
    QVERIFY2(message.contains(fragment), qPrintable(message));
}

void TestJet::containsLiteral_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("isContains");
    QTest::addColumn<QByteArray>("literal");

    QTest::addRow("*abc*") << u"*abc*"_s << true << QByteArray("abc");
    QTest::addRow("folded") << u"*ABC*"_s << true << QByteArray("abc");
    QTest::addRow("accented, folded") << u"*Élan*"_s << true << QByteArray("élan");
    QTest::addRow("double stars") << u"**abc**"_s << true << QByteArray("abc");
    QTest::addRow("quoted star") << u"*[*]*"_s << true << QByteArray("*");
    QTest::addRow("quoted question mark inside") << u"*a[?]b*"_s << true << QByteArray("a?b");
    QTest::addRow("wildcard inside") << u"*a?b*"_s << false << QByteArray();
    QTest::addRow("digit inside") << u"*#*"_s << false << QByteArray();
    QTest::addRow("list inside") << u"*[ab]*"_s << false << QByteArray();
    QTest::addRow("two segments") << u"*a*b*"_s << false << QByteArray();
    QTest::addRow("prefix") << u"abc*"_s << false << QByteArray();
    QTest::addRow("suffix") << u"*abc"_s << false << QByteArray();
    QTest::addRow("exact") << u"abc"_s << false << QByteArray();
    QTest::addRow("star alone") << u"*"_s << false << QByteArray();
    QTest::addRow("empty literal") << u"*[]*"_s << false << QByteArray();
}

void TestJet::containsLiteral()
{
    QFETCH(QString, pattern);
    QFETCH(bool, isContains);
    QFETCH(QByteArray, literal);

    const LikePattern compiled = LikePattern::compile(pattern);
    const std::string *found = compiled.containsLiteral();
    QCOMPARE(found != nullptr, isContains);
    if (found) {
        QCOMPARE(QByteArray::fromStdString(*found), literal);
    }
}

void TestJet::likeStaysLinear()
{
    // A backtracking matcher needs ages for these; splitting at the stars keeps them linear.
    const std::string text(200000, 'a');
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!LikePattern::compile(u"*a*a*a*a*a*a*a*a*b").matches(text));
    QVERIFY(!LikePattern::compile(u"*a?a?a?b*").matches(text));
    QVERIFY(!LikePattern::compile(u"*?a?a?a?b*").matches(text));
    QVERIFY(LikePattern::compile(u"a*a*a*a*a*a*a*a").matches(text));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(u"%1 ms"_s.arg(timer.elapsed())));
}

void TestJet::criteria_data()
{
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
    QTest::addRow("= compares the whole text") << u"roman = 'Chapter'"_s << QString();
    QTest::addRow("body like") << u"body like '*best*'"_s << u"1"_s;
    QTest::addRow("LIKE in capitals") << u"BODY LIKE '*BEST*'"_s << u"1"_s;
    QTest::addRow("doubled double quote") << u"body like \"*said \"\"no\"\"*\""_s << u"3"_s;
    QTest::addRow("doubled quote in like") << u"body like '*O''Brien*'"_s << u"3"_s;
    QTest::addRow("accented like") << u"body like 'élan*'"_s << u"2"_s;
    QTest::addRow("umlaut like") << u"body like '*über*'"_s << u"2"_s;
    QTest::addRow("note like") << u"note like '*page*'"_s << u"2"_s;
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
    QTest::addRow("like on an integer") << u"page like '1*'"_s << u"1,2"_s;
    QTest::addRow("like # on an integer") << u"ID like '#'"_s << u"1,2,3,4,5"_s;
    QTest::addRow("like on a real") << u"weight like '*.5'"_s << u"1"_s;
    QTest::addRow("like on a whole real") << u"weight like '2'"_s << u"3"_s;
    QTest::addRow("like on a negative real") << u"weight like '-3.25'"_s << u"5"_s;
    QTest::addRow("text <") << u"roman < 'D'"_s << u"1,2,3"_s;
    QTest::addRow("text >") << u"roman > 'chapter i'"_s << u"1,5"_s;
    QTest::addRow("text >=") << u"roman >= 'CHAPTER I'"_s << u"1,2,5"_s;

    QTest::addRow("AND before OR") << u"page = 40 AND body like '*best*' OR ID = 5"_s << u"5"_s;
    QTest::addRow("AND before OR, OR first") << u"ID = 5 OR page = 40 AND body like '*best*'"_s << u"5"_s;
    QTest::addRow("AND before OR, mixed") << u"ID = 1 or id = 2 and PAGE = 12 or Id = 3"_s << u"1,2,3"_s;
    QTest::addRow("without parentheses") << u"ID = 1 OR ID = 5 AND body like '*theme*'"_s << u"1,5"_s;
    QTest::addRow("parentheses") << u"(ID = 1 OR ID = 5) AND body like '*theme*'"_s << u"5"_s;
    QTest::addRow("nested parentheses") << u"((ID = 1) OR ((ID = 2)))"_s << u"1,2"_s;
    QTest::addRow("NOT") << u"NOT page = 12"_s << u"3,5"_s;
    QTest::addRow("NOT over parentheses") << u"NOT (page = 12 OR page = 40)"_s << u"5"_s;
    QTest::addRow("NOT NOT") << u"not not page = 7"_s << u"5"_s;
    QTest::addRow("NOT binds before AND") << u"NOT body like '*theme*' AND page = 12"_s << u"1"_s;
    QTest::addRow("NOT LIKE") << u"body NOT LIKE '*theme*'"_s << u"1,3,4"_s;
    QTest::addRow("NOT LIKE skips Null") << u"note not like '*page*'"_s << u"3,5"_s;

    QTest::addRow("Null OR true") << u"page = 1 OR ID = 4"_s << u"4"_s;
    QTest::addRow("Null AND true") << u"page = 1 AND ID = 4"_s << QString();
    QTest::addRow("NOT (Null AND true)") << u"NOT (page = 1 AND ID = 4)"_s << u"1,2,3,5"_s;
    QTest::addRow("NOT (Null OR true)") << u"NOT (page = 1 OR ID = 4)"_s << u"1,2,3,5"_s;
    QTest::addRow("NOT (Null AND false)") << u"NOT (page = 1 AND ID = 3)"_s << u"1,2,3,4,5"_s;
    QTest::addRow("NOT (Null OR false)") << u"NOT (page = 1 OR ID = 3)"_s << u"1,2,5"_s;
    QTest::addRow("x = v OR x <> v skips Null") << u"page = 12 OR page <> 12"_s << u"1,2,3,5"_s;

    // A number compared with a text that holds a number compares their values; a text that holds
    // none sorts after every number.
    QTest::addRow("text of a number = number") << u"folio = 12"_s << u"1,2"_s;
    QTest::addRow("text of a number =number") << u"folio =12"_s << u"1,2"_s;
    QTest::addRow("text of a number = real") << u"folio = 12.0"_s << u"1,2"_s;
    QTest::addRow("text with an exponent") << u"folio = 40"_s << u"3"_s;
    QTest::addRow("text of a number <") << u"folio < 40"_s << u"1,2"_s;
    QTest::addRow("text of a number >") << u"folio > 12"_s << u"3,4"_s;
    QTest::addRow("text of a number <>") << u"folio <> 12"_s << u"3,4"_s;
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
    QCOMPARE(rows.misuse, 0);
}

void TestJet::criteriaErrors_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("fragment");

    QTest::addRow("unknown field") << u"pages = 12"_s << u"\"pages\""_s;
    QTest::addRow("unknown bracketed field") << u"[no such] = 1"_s << u"\"no such\""_s;
    QTest::addRow("unknown field in like") << u"text like '*a*'"_s << u"\"text\""_s;
    QTest::addRow("number field, text") << u"page = '12'"_s << u"cannot be compared"_s;
    QTest::addRow("real field <>, text") << u"weight <> 'x'"_s << u"cannot be compared"_s;
    QTest::addRow("mismatch deep inside") << u"ID = 1 OR (NOT page = \"12\")"_s << u"cannot be compared"_s;

    QTest::addRow("empty") << QString() << u"Expected a field name"_s;
    QTest::addRow("blank") << u"  "_s << u"Expected a field name"_s;
    QTest::addRow("field alone") << u"page"_s << u"Expected =, <>, <, <=, >, >= or LIKE"_s;
    QTest::addRow("missing operator") << u"page 12"_s << u"Expected =, <>, <, <=, >, >= or LIKE"_s;
    QTest::addRow("missing value") << u"page ="_s << u"Expected a value"_s;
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
    QTest::addRow("doubled quote at the end") << u"roman = 'abc''"_s << u"has no closing '"_s;
    QTest::addRow("number pattern") << u"body like 12"_s << u"Expected a quoted pattern"_s;
    QTest::addRow("missing pattern") << u"body like"_s << u"Expected a quoted pattern"_s;
    QTest::addRow("stray character") << u"page = 12 & 3"_s << u"\"&\" cannot be used"_s;
    QTest::addRow("unclosed bracketed name") << u"[page = 12"_s << u"has no closing \"]\""_s;
    QTest::addRow("malformed pattern") << u"body like '*[abc*'"_s << u"a \"[\" has no closing \"]\""_s;
    QTest::addRow("nested too deeply") << QString(QString(300, u'(') + u"page = 1"_s + QString(300, u')'))
                                       << u"nested too deeply"_s;
}

void TestJet::criteriaErrors()
{
    QFETCH(QString, criteria);
    QFETCH(QString, fragment);

    const QString message = errorOf([&] { Criteria::parse(criteria).bind(lookup); });
    QVERIFY2(message.contains(fragment), qPrintable(message));
}

void TestJet::singleContains_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<int>("column"); // -1: not a single contains
    QTest::addColumn<QByteArray>("literal");

    QTest::addRow("body like '*theme*'") << u"body like '*theme*'"_s << int(Body) << QByteArray("theme");
    QTest::addRow("capitals, folded") << u"BODY LIKE '*THEME*'"_s << int(Body) << QByteArray("theme");
    QTest::addRow("note, accented") << u"note like '*Élan*'"_s << int(Note) << QByteArray("élan");
    QTest::addRow("in parentheses") << u"(body like '*theme*')"_s << int(Body) << QByteArray("theme");
    QTest::addRow("apostrophe") << u"roman like \"*it's*\""_s << int(Roman) << QByteArray("it's");
    QTest::addRow("prefix") << u"body like 'theme*'"_s << -1 << QByteArray();
    QTest::addRow("wildcard inside") << u"body like '*a?b*'"_s << -1 << QByteArray();
    QTest::addRow("NOT LIKE") << u"body not like '*theme*'"_s << -1 << QByteArray();
    QTest::addRow("NOT before") << u"NOT body like '*theme*'"_s << -1 << QByteArray();
    QTest::addRow("with AND") << u"body like '*a*' and page = 1"_s << -1 << QByteArray();
    QTest::addRow("with OR") << u"body like '*a*' or body like '*b*'"_s << -1 << QByteArray();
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
    QCOMPARE(contains.has_value(), column >= 0);
    if (contains) {
        QCOMPARE(contains->column, column);
        QCOMPARE(QByteArray::fromStdString(contains->foldedLiteral), literal);
    }
}

void TestJet::bindingLeavesEarlierCopiesAlone()
{
    Rows rows;
    Criteria original = Criteria::parse(u"body like '*a*'");
    Criteria copy = original;
    original.bind(lookup);
    // The copy is bound its own way: "body" here is the note column.
    copy.bind([](QStringView) { return std::optional<ColumnRef>(ColumnRef{Note, ColumnType::Text}); });

    QCOMPARE(rows.matching(original), u"1,2,3,4,5"_s);
    QCOMPARE(rows.matching(copy), u"2,5"_s);
    const Criteria later = original; // shares the bound tree
    QCOMPARE(rows.matching(later), u"1,2,3,4,5"_s);

    const Criteria unbound = Criteria::parse(u"page = 1");
    QVERIFY_THROWS_EXCEPTION(std::logic_error, unbound.matches(rows));
}

void TestJet::matchingAllocatesNothing()
{
    Rows rows;
    Criteria criteria =
        Criteria::parse(u"(body like '*the*e*' OR note like 'a?*' OR page like '1*' OR weight like '*.5') "
                        u"AND NOT roman = 'x' OR ID >= 2.5 AND body like '*[!z]'");
    criteria.bind(lookup);
    QCOMPARE(rows.matching(criteria), u"1,2,3,4,5"_s);

    // The counter must see allocations at all, or the check below proves nothing.
    const long probe = g_allocations.load();
    delete new std::string(100, 'x');
    QVERIFY(g_allocations.load() > probe);

    int matched = 0;
    const long before = g_allocations.load();
    for (int pass = 0; pass < 100; ++pass) {
        for (int r = 0; r < rows.count(); ++r) {
            rows.select(r);
            matched += criteria.matches(rows) ? 1 : 0;
        }
    }
    const long allocations = g_allocations.load() - before;
    QCOMPARE(allocations, 0L);
    QCOMPARE(matched, 500);
}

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
    QTest::addRow("three terms, double quotes")
        << u"SELECT * FROM tblMain WHERE body like \"*a*\" AND BODY LIKE \"*b*\" OR BODY LIKE \"*c*\""_s << u"tblMain"_s
        << true << u"1,2,3,4"_s;
    QTest::addRow("seven terms")
        << u"SELECT * FROM tblMain WHERE body like \"*it*\" AND body like \"*best*\" OR body like \"*élan*\" AND "
           u"body like \"*theme*\" OR body like \"*said \"\"no\"\"*\" OR body like \"*x*\" AND body like \"*y*\";"_s
        << u"tblMain"_s << true << u"1,2,3"_s;
    QTest::addRow("lower case, single quotes")
        << u"select * from tblMain where body like '*theme*'"_s << u"tblMain"_s << true << u"2,5"_s;
    QTest::addRow("WHERE and ;") << u"SELECT * FROM tblMain WHERE page = 12;"_s << u"tblMain"_s << true << u"1,2"_s;
    QTest::addRow("mixed case, brackets, blank before ;")
        << u"SeLeCt * FrOm [tblMain] WhErE ID = 5 ;"_s << u"tblMain"_s << true << u"5"_s;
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
    QTest::addRow("bare table with ;") << u"tblMain;"_s << u"Expected a table name"_s;
    QTest::addRow("two words") << u"tbl Main"_s << u"Expected a table name"_s;
    QTest::addRow("other statement") << u"DELETE FROM tblMain"_s << u"Expected a table name"_s;
    QTest::addRow("SELECT alone") << u"SELECT"_s << u"Only \"SELECT *\""_s;
    QTest::addRow("SELECT a field") << u"SELECT body FROM tblMain"_s << u"Only \"SELECT *\""_s;
    QTest::addRow("SELECT DISTINCT") << u"SELECT DISTINCT * FROM tblMain"_s << u"Only \"SELECT *\""_s;
    QTest::addRow("missing FROM") << u"SELECT * tblMain"_s << u"Expected FROM"_s;
    QTest::addRow("missing table") << u"SELECT * FROM"_s << u"Expected a table name after FROM"_s;
    QTest::addRow("WHERE as table") << u"SELECT * FROM WHERE page = 1"_s << u"Expected a table name after FROM"_s;
    QTest::addRow("empty WHERE") << u"SELECT * FROM tblMain WHERE"_s << u"Expected criteria after WHERE"_s;
    QTest::addRow("empty WHERE with ;") << u"SELECT * FROM tblMain WHERE ;"_s << u"Expected criteria after WHERE"_s;
    QTest::addRow("ORDER BY") << u"SELECT * FROM tblMain ORDER BY page"_s << u"Expected WHERE"_s;
    QTest::addRow("two tables") << u"SELECT * FROM tblMain, other"_s << u"Expected WHERE"_s;
    QTest::addRow("second statement") << u"SELECT * FROM tblMain; DROP TABLE tblMain"_s << u"Expected WHERE"_s;
    QTest::addRow("second statement after WHERE")
        << u"SELECT * FROM tblMain WHERE page = 1; DROP TABLE tblMain"_s << u"Expected AND, OR or the end"_s;
    QTest::addRow(";;") << u"SELECT * FROM tblMain WHERE page = 1;;"_s << u"Expected AND, OR or the end"_s;
    QTest::addRow("bad criteria") << u"SELECT * FROM tblMain WHERE page 12"_s << u"Expected =, <>"_s;
    QTest::addRow("unclosed table bracket") << u"SELECT * FROM [tblMain"_s << u"has no closing \"]\""_s;
    QTest::addRow("unclosed quote") << u"SELECT * FROM tblMain WHERE body like 'x"_s << u"has no closing '"_s;
}

void TestJet::recordSourceRefused()
{
    QFETCH(QString, source);
    QFETCH(QString, fragment);

    const QString message = errorOf([&] { parseRecordSource(source); });
    QVERIFY2(message.contains(fragment), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestJet)
#include "test_jet.moc"
