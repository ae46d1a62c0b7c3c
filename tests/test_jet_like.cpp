// SPDX-License-Identifier: GPL-3.0-or-later
#include "JetTestSupport.h"
#include "fuzz/LikeReference.h"
#include "criteria/Fold.h"
#include "criteria/JetLike.h"

#include <QElapsedTimer>
#include <QTest>

#include <random>

using namespace orv::jet;
using namespace Qt::StringLiterals;
using orv::test::errorOf;

namespace {

// Wraps appendFolded() for byte arrays. The size is passed along with the pointer, so the input's
// length never depends on a terminating zero byte, and stray bytes reach the folder unchanged.
QByteArray foldedBytes(const QByteArray &utf8)
{
    std::string out;
    appendFolded(std::string_view(utf8.constData(), size_t(utf8.size())), out);
    return QByteArray::fromStdString(out);
}

} // namespace

// Tests case folding first and then the matcher that builds on it. Qt Test calls a slot ending in
// _data before the slot of the same name, which then runs once for each row; the slots without one
// run once and build their own cases. The matcher tests fold their texts with the same
// appendFolded() that the folding tests check, so when both groups fail, look at folding first.
class TestJetLike : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void folding_data();
    void folding();
    void foldingKeepsInvalidBytes_data();
    void foldingKeepsInvalidBytes();
    void foldingAtEveryPlaceOfABlock();
    void foldingFitsItsRoom();

    void like_data();
    void like();
    void likeMalformed_data();
    void likeMalformed();
    void containsLiteral_data();
    void containsLiteral();
    void likeStaysLinear();
    void likeAgreesWithReference_data();
    void likeAgreesWithReference();
};

// The expected column holds UTF-8 bytes, not characters, so a row also fixes how long the folded
// form is.
void TestJetLike::folding_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::addRow("ascii") << u"Chapter XII, page 12!"_s << QByteArray("chapter xii, page 12!");
    QTest::addRow("latin accents") << u"ÉLAN Élan élan"_s << QByteArray("élan élan élan");
    QTest::addRow("umlaut") << u"ÜBER über"_s << QByteArray("über über");
    // Folding maps one character to one character. A full case folding would turn ß into "ss", and
    // then a single ? could no longer stand for it.
    QTest::addRow("sharp s stays one letter") << u"Straße"_s << QByteArray("straße");
    // ẞ takes three bytes in UTF-8 and ß takes two, so a folded text can be shorter than its
    // source.
    QTest::addRow("capital sharp s") << u"STRAẞE"_s << QByteArray("straße");
    // Σ, σ and the final ς all end as σ, so where a letter stands in a word makes no difference to
    // a search.
    QTest::addRow("greek final sigma") << u"ΣΟΦΟΣ σοφος"_s << QByteArray("σοφοσ σοφοσ");
    QTest::addRow("kelvin sign shrinks") << u"\u212A"_s << QByteArray("k");
    // In a QString this letter is two UTF-16 units, which must be joined before folding; folded
    // one by one, neither half has a lowercase form.
    QTest::addRow("outside the BMP") << u"\U00010400 😀"_s << QByteArray("\U00010428 😀");
    QTest::addRow("empty") << QString() << QByteArray();
    // Long runs are folded eight bytes at a time: every letter at every place of a run, runs
    // broken by other letters, and the bytes just outside 'A' to 'Z'.
    QTest::addRow("long ascii run") << u"@AZ[`az{ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789"_s
                                    << QByteArray(
                                           "@az[`az{abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz 0123456789");
    // É fills bytes 7 and 8, so it straddles the edge of the first eight bytes; Ü follows at bytes
    // 18 and 19, inside a later group.
    QTest::addRow("runs broken by accents")
        << u"ABCDEFGÉHIJKLMNOPÜQRSTUVWXYZABCDEFGH"_s << QByteArray("abcdefgéhijklmnopüqrstuvwxyzabcdefgh");
}

void TestJetLike::folding()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(QByteArray::fromStdString(folded(input)), expected);
    // Texts from the database are folded from UTF-8 and patterns from QString: both must agree.
    QCOMPARE(foldedBytes(input.toUtf8()), expected);
}

// Bytes that are not valid UTF-8 must come out as they went in, while the valid letters around
// them are still folded. Dropping or replacing them would change the number of characters that ?
// and lists count.
void TestJetLike::foldingKeepsInvalidBytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, \xff and B would be read as a single, too large escape.
    QTest::addRow("stray byte") << QByteArray("A\xff"
                                              "B")
                                << QByteArray("a\xff"
                                              "b");
    QTest::addRow("lone continuation") << QByteArray("\x80"
                                                     "X")
                                       << QByteArray("\x80"
                                                     "x");
    QTest::addRow("truncated sequence at end") << QByteArray("\xc3") << QByteArray("\xc3");
    // C3 announces a two-byte character, but A cannot continue one. The lead byte must stand alone
    // and A must still become a, not be swallowed as its second byte.
    QTest::addRow("lead byte before ASCII") << QByteArray("\xc3"
                                                          "A")
                                            << QByteArray("\xc3"
                                                          "a");
    // Decoded carelessly, C0 AF gives U+002F, the slash. The bytes must stay as they are and not
    // turn into the shorter, valid form.
    QTest::addRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("\xc0\xaf");
    QTest::addRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << QByteArray("\xe0\x80\xaf");
    QTest::addRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("\xed\xa0\x80");
    // These four bytes would stand for U+110000, one past the last code point.
    QTest::addRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray("\xf4\x90\x80\x80");
    // Decoding has to resume right after the bad byte: FF is kept, and C3 89 (É) still becomes C3
    // A9 (é).
    QTest::addRow("valid after invalid") << QByteArray("\xff\xc3\x89") << QByteArray("\xff\xc3\xa9");
}

void TestJetLike::foldingKeepsInvalidBytes()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    // Starting with text in the string shows that appendFolded() adds to what is there and does
    // not overwrite it.
    std::string out = "kept ";
    appendFolded(std::string_view(input.constData(), size_t(input.size())), out);
    const QByteArray kept = "kept " + expected;
    QCOMPARE(QByteArray::fromStdString(out), kept);
}

void TestJetLike::foldingAtEveryPlaceOfABlock()
{
    // Runs of ASCII are folded sixteen bytes at a time: a character of another kind, or a stray
    // byte, at each place of a block and across its edge, in texts that end anywhere in one.
    const std::pair<QByteArray, QByteArray> others[] = {
        {"\xc3\x9c", "\xc3\xbc"},                 // Ü
        {"\xe2\x84\xaa", "k"},                    // Kelvin sign
        {"\xf0\x90\x90\x80", "\xf0\x90\x90\xa8"}, // Deseret capital long I
        {"\xff", "\xff"},                         // stray byte
        {"\xc3", "\xc3"},                         // lead byte without its continuation
    };
    // The sample is 23 bytes long, which shares no factor with sixteen, so repeating it puts
    // different letters at the same place of successive blocks.
    const QByteArray ascii = "Orvane Book, PAGE 7: zq";
    // Each pair holds the input bytes and their folded form. The Kelvin sign goes from three bytes
    // to one, so everything written after it lands at a different offset from where it was read.
    for (const auto &[other, foldedOther] : others) {
        for (int at = 0; at < 40; ++at) {
            // The tails end the text right at the odd character, just below, at and just above a
            // full block, and within a second one.
            for (int tail : {0, 1, 15, 16, 17, 30}) {
                QByteArray text, expected;
                for (int i = 0; i < at; ++i) {
                    text += ascii[i % ascii.size()];
                }
                // The expected text is lowered before the odd character is added, so toLower()
                // sees ASCII only and gives an answer that does not depend on the code under test.
                expected = text.toLower();
                text += other;
                expected += foldedOther;
                const QByteArray after = ascii.repeated(2).left(tail);
                text += after;
                expected += after.toLower();
                // The message shows the text in hex because it may hold bytes that cannot be
                // printed.
                QVERIFY2(foldedBytes(text) == expected, text.toHex().constData());
            }
        }
    }
}

void TestJetLike::foldingFitsItsRoom()
{
    // Every code point, eight times after fifteen bytes of ASCII, folds as a character alone
    // folds, into the room foldedRoom() promises for its bytes.
    for (char32_t cp = 0x80; cp < 0x110000; ++cp) {
        // The surrogates D800 to DFFF are halves of UTF-16 pairs, not characters, and have no
        // valid UTF-8 form.
        if (cp >= 0xD800 && cp < 0xE000) {
            continue;
        }
        const QByteArray one = QString::fromUcs4(&cp, 1).toUtf8();
        // Fifteen bytes of ASCII make the first copy start on the last byte of a sixteen-byte
        // block, so it always crosses the edge. A two-byte character gives 15 + 16 = 31 bytes of
        // text, a four-byte one 47.
        const QByteArray text = QByteArray(15, 'A') + one.repeated(8);
        // foldInto() writes through a bare pointer and cannot grow the string, so the room must be
        // there beforehand. It returns the place after the last byte written; the difference from
        // the start is the folded length, and the rest of the buffer is cut off before comparing.
        std::string out(foldedRoom(size_t(text.size())), '\0');
        const char *end = foldInto(std::string_view(text.constData(), size_t(text.size())), out.data());
        const size_t used = size_t(end - out.data());
        QVERIFY2(used <= foldedRoom(size_t(text.size())), one.toHex().constData());
        // Qt's own case folding of the single character serves as an independent answer.
        const QByteArray expected = QByteArray(15, 'a') + QString::fromUcs4(&cp, 1).toCaseFolded().toUtf8().repeated(8);
        QVERIFY2(QByteArray::fromStdString(out.substr(0, used)) == expected, one.toHex().constData());
    }
}

// A pattern has to cover the whole text, from its first character to its last; only a star leaves
// room at either end. The rows go from stars to ?, #, lists, quoting, letters beyond ASCII and
// invalid bytes.
void TestJetLike::like_data()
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
    // Each segment between stars needs bytes of its own: the two ab would need four, and the text
    // has two.
    QTest::addRow("segments may not overlap") << u"*ab*ab"_s << QByteArray("ab") << false;
    QTest::addRow("segment found twice") << u"*ab*ab"_s << QByteArray("xabyab") << true;
    // The last segment must be tried at the end of the text. Taking the first ab found would leave
    // the second one over and wrongly report a miss.
    QTest::addRow("final segment at the very end") << u"*ab"_s << QByteArray("abab") << true;
    // Start and end each fit when looked at alone, but both would use the same b. The matcher has
    // to check that the text is long enough for the two together.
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
    // Checking the last segment from the end means stepping back by characters: one byte for z,
    // then two for é.
    QTest::addRow("final segment steps back over é") << u"*é?"_s << QByteArray("xéz") << true;
    QTest::addRow("final ? on a multi-byte character") << u"*x?"_s << QByteArray("axé") << true;
    QTest::addRow("middle segment with ?") << u"*a?c*"_s << QByteArray("xxaéCxx") << true;
    // No letter here can be searched for, only a count: aé has two characters in three bytes,
    // while é alone has two bytes but one character and must fail.
    QTest::addRow("inner segment of ? only") << u"*??*"_s << QByteArray("aé") << true;
    QTest::addRow("inner segment of ? only, too short") << u"*??*"_s << QByteArray("é") << false;
    QTest::addRow("middle segment with ?, absent") << u"*a?c*"_s << QByteArray("xxacxx") << false;

    QTest::addRow("# a digit") << u"#"_s << QByteArray("7") << true;
    QTest::addRow("# not a letter") << u"#"_s << QByteArray("x") << false;
    QTest::addRow("# in a phrase") << u"page ##"_s << QByteArray("Page 12") << true;
    // The text is an Arabic-Indic digit three, which Unicode counts as a digit; # accepts 0 to 9
    // only.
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
    // The ends of a range are compared without regard to case too, so [A-Z] accepts the folded q.
    QTest::addRow("uppercase range") << u"[A-Z]"_s << QByteArray("q") << true;
    QTest::addRow("range, uppercase text") << u"[a-z]"_s << QByteArray("Q") << true;
    QTest::addRow("negated list") << u"[!abc]"_s << QByteArray("d") << true;
    QTest::addRow("negated list, listed") << u"[!abc]"_s << QByteArray("A") << false;
    QTest::addRow("negated range") << u"[!a-z]"_s << QByteArray("5") << true;
    QTest::addRow("negated range, in range") << u"[!a-z]"_s << QByteArray("k") << false;
    QTest::addRow("negated list, multi-byte") << u"[!a]"_s << QByteArray("é") << true;
    QTest::addRow("negated list consumes one") << u"[!a]"_s << QByteArray("bb") << false;
    // A dash makes a range only between two characters; at either end of a list it stands for
    // itself.
    QTest::addRow("dash last is literal") << u"[a-]"_s << QByteArray("-") << true;
    QTest::addRow("dash first is literal") << u"[-a]"_s << QByteArray("-") << true;
    // Nothing is excluded, so every character fits, but one must still be there: the next row
    // fails on an empty text.
    QTest::addRow("[!] any character") << u"[!]"_s << QByteArray("x") << true;
    QTest::addRow("[!] needs a character") << u"[!]"_s << QByteArray() << false;

    // Inside brackets a wildcard loses its meaning, which is how a pattern searches for *, ?, # or
    // [ itself.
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
    // An empty list matches the empty string and takes no character, unlike [!], so a[]b means the
    // same as ab.
    QTest::addRow("[] is empty") << u"a[]b"_s << QByteArray("ab") << true;
    QTest::addRow("[] consumes nothing") << u"a[]b"_s << QByteArray("axb") << false;
    QTest::addRow("quoted star in contains") << u"*[*]*"_s << QByteArray("a *starred* note") << true;
    QTest::addRow("quoted star in contains, absent") << u"*[*]*"_s << QByteArray("no stars") << false;

    QTest::addRow("accented pattern, capital text") << u"élan*"_s << QByteArray("ÉLAN and") << true;
    QTest::addRow("capital umlaut pattern") << u"*ÜBER*"_s << QByteArray("drüber") << true;
    QTest::addRow("capital in a list") << u"[É]"_s << QByteArray("é") << true;
    QTest::addRow("accents are not ignored") << u"e"_s << QByteArray("é") << false;
    // É is folded to é (U+00E9), which lies between à (U+00E0) and ÿ (U+00FF).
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

    // Segments found inside the text with more than a word of state, or with a letter that
    // occurs often enough to get a mask of its own.
    const QString gap100 = u"*a"_s + QString(100, u'?') + u"b*"_s;
    QTest::addRow("100 ? between two letters") << gap100 << (QByteArray("xa") + QByteArray(100, 'y') + "bx") << true;
    // With one y fewer, the only b stands 100 places after the a instead of 101, so the segment
    // fits nowhere.
    QTest::addRow("100 ? between two letters, one short")
        << gap100 << (QByteArray("xa") + QByteArray(99, 'y') + "bx") << false;
    const QString manyE = u"*"_s + QString(20, u'é') + u"?*"_s;
    QByteArray capitalE;
    for (int i = 0; i < 20; ++i) {
        capitalE += "É";
    }
    QTest::addRow("frequent accented letter") << manyE << ("x" + capitalE + "y") << true;
    // mid(2) drops one É of two bytes, leaving 19; the plain e after them must not pass for the
    // twentieth.
    QTest::addRow("frequent accented letter, one other") << manyE << ("x" + capitalE.mid(2) + "ey") << false;
    // The letter é belongs to the range and also stands alone after it. In êé1 the range takes ê
    // and é takes itself; in êê1 the second ê is in the range but is not é, so the next row must
    // fail.
    QTest::addRow("set from é, then é") << u"*[é-ÿ]é?*"_s << QByteArray("êé1") << true;
    QTest::addRow("set from é, then ê") << u"*[é-ÿ]é?*"_s << QByteArray("êê1") << false;
}

void TestJetLike::like()
{
    QFETCH(QString, pattern);
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);

    // matches() is given text that is already folded, while compile() gets the pattern as typed.
    // The folded bytes need a named variable because the view passed to matches() only points into
    // them.
    const QByteArray foldedText = foldedBytes(text);
    const LikePattern compiled = LikePattern::compile(pattern);
    QCOMPARE(compiled.matches(std::string_view(foldedText.constData(), size_t(foldedText.size()))), expected);
}

// The fragment is the part of the message that tells one refusal from another; the common opening
// is checked in the test itself.
void TestJetLike::likeMalformed_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("fragment");

    const QString unclosed = u"a \"[\" has no closing \"]\""_s;
    QTest::addRow("lone [") << u"["_s << unclosed;
    QTest::addRow("unclosed list") << u"[abc"_s << unclosed;
    QTest::addRow("[ at the end") << u"*page["_s << unclosed;
    QTest::addRow("unclosed negation") << u"[!"_s << unclosed;
    QTest::addRow("unclosed range") << u"*[a-"_s << unclosed;
    // Within a list a second [ is an ordinary member, so the list is still waiting for its closing
    // bracket.
    QTest::addRow("[ inside a list does not close") << u"[[a"_s << unclosed;
    QTest::addRow("backwards range") << u"[z-a]"_s << u"runs backwards"_s;
}

void TestJetLike::likeMalformed()
{
    QFETCH(QString, pattern);
    QFETCH(QString, fragment);

    // The refusal has to come from compile() alone; no text is matched here.
    const QString message = errorOf([&] { LikePattern::compile(pattern); });
    QVERIFY2(message.startsWith(u"The text cannot be used as a search pattern"_s), qPrintable(message));
    QVERIFY2(message.contains(fragment), qPrintable(message));
}

// A literal is reported only when the pattern is stars around one run of fixed characters, so that
// matching means no more than finding that run. The literal is expected in its folded form, ready
// to be looked for in folded text.
void TestJetLike::containsLiteral_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("isContains");
    QTest::addColumn<QByteArray>("literal");

    QTest::addRow("*abc*") << u"*abc*"_s << true << QByteArray("abc");
    QTest::addRow("folded") << u"*ABC*"_s << true << QByteArray("abc");
    QTest::addRow("accented, folded") << u"*Élan*"_s << true << QByteArray("élan");
    QTest::addRow("double stars") << u"**abc**"_s << true << QByteArray("abc");
    // A list with a single member allows just one character, so it counts as part of the literal;
    // [ab] further down does not.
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
    // Once the empty list is gone no characters are left between the stars, and the answer is
    // null, not an empty literal.
    QTest::addRow("empty literal") << u"*[]*"_s << false << QByteArray();
}

void TestJetLike::containsLiteral()
{
    QFETCH(QString, pattern);
    QFETCH(bool, isContains);
    QFETCH(QByteArray, literal);

    const LikePattern compiled = LikePattern::compile(pattern);
    const std::string *found = compiled.containsLiteral();
    // This check ends the test on a wrong answer, so the condition below only skips the rows that
    // rightly expect null.
    QCOMPARE(found != nullptr, isContains);
    if (found) {
        QCOMPARE(QByteArray::fromStdString(*found), literal);
    }
}

// The text holds nothing but a, so the three patterns with a b must fail, and a backtracking
// matcher would try every way to place the earlier letters before giving up. The fourth must
// succeed with both its ends anchored. The time limit covers all four together.
void TestJetLike::likeStaysLinear()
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

// patternLength is the largest number of pieces in a pattern, not of characters. textLength limits
// only the texts made without regard to the pattern; a fitting text grows with its pieces.
void TestJetLike::likeAgreesWithReference_data()
{
    QTest::addColumn<int>("patternLength");
    QTest::addColumn<int>("textLength");

    // Short ones reach every corner of the syntax; long ones need more than one word of state.
    QTest::addRow("short") << 10 << 16;
    QTest::addRow("long segments") << 150 << 400;
}

// Builds random patterns and texts, asks both LikePattern and the plain reference matcher, and
// compares the answers, refusals included. The reference alone decides what is right; the
// generator only makes matches likely.
void TestJetLike::likeAgreesWithReference()
{
    QFETCH(int, patternLength);
    QFETCH(int, textLength);

    // A piece of pattern, and what a text holds where the piece matches it (empty: anything).
    struct Piece {
        const char16_t *pattern;
        const char *text;
    };
    // Entries listed more than once are drawn more often: ? three times and * twice. Many texts
    // differ from their pattern in case or form, such as ς for σ, and so match only if folding
    // works on both sides.
    static const Piece pieces[] = {
        {u"a", "A"},      {u"b", "b"},        {u"z", "z"},        {u"1", "1"},        {u"é", "\xc3\x89"},
        {u"É", "é"},      {u"ß", "\xc3\x9f"}, {u"ẞ", "\xc3\x9f"}, {u"σ", "\xcf\x82"}, {u"ς", "\xcf\x83"},
        {u"K", "k"},      {u"\u212A", "K"},   {u"😀", "😀"},        {u"-", "-"},        {u"!", "!"},
        {u"]", "]"},      {u"?", ""},         {u"?", ""},         {u"?", ""},         {u"*", ""},
        {u"*", ""},       {u"#", "7"},        {u"[a-z]", "q"},    {u"[!é]", "e"},     {u"[à-ÿ]", "\xc3\x8a"},
        {u"[!a-c1]", ""}, {u"[É]", "é"},      {u"[[]", "["},      {u"[*?]", "?"},
    };
    static const char *const characters[] = {"a",        "b",        "z",        "1",
                                             "k",        "\xc3\xa9", "\xc3\x89", "ss",
                                             "\xc3\x9f", "\xcf\x83", "\xcf\x82", "\xf0\x9f\x98\x80",
                                             "\xff",     "\xe2\x82", "-"};
    // A fixed seed makes a failure repeatable, and adding the length gives each row its own
    // sequence. The remainder is used because the standard leaves the results of its distributions
    // to each library, while those of mt19937 are fixed. The argument of below() must not be zero,
    // hence the + 1 wherever a size could be.
    std::mt19937 random(20240601u + unsigned(patternLength));
    const auto below = [&](std::size_t n) { return std::size_t(random() % n); };
    const auto anyCharacter = [&] { return std::string(characters[below(std::size(characters))]); };
    int mismatches = 0;
    // Indexed by the numeric value of LikeAnswer; the last check relies on 0 being a match, 1 a
    // miss and 2 a refusal.
    int answers[4] = {};
    // Five mismatches are enough to see a pattern in the failures; stopping there keeps the log
    // short.
    for (int round = 0; round < 20000 && mismatches < 5; ++round) {
        QString pattern;
        std::vector<std::string> text; // by character, so that one can be changed
        const std::size_t pieceCount = below(std::size_t(patternLength) + 1);
        // Three rounds in four build the text along with the pattern, since an unrelated text
        // would seldom match a long one.
        const bool fitting = below(4) != 0;
        for (std::size_t i = 0; i < pieceCount; ++i) {
            const Piece &piece = pieces[below(std::size(pieces))];
            pattern += QStringView(piece.pattern);
            if (!fitting) {
                continue;
            }
            // A star may stand for nothing, so it adds between zero and three entries.
            if (piece.pattern[0] == u'*') {
                for (std::size_t k = below(4); k > 0; --k) {
                    text.push_back(anyCharacter());
                }
            } else {
                // An entry drawn here can be "ss" or a cut-off sequence, both of which count as
                // two characters, so even a text built to fit may miss.
                text.push_back(*piece.text ? std::string(piece.text) : anyCharacter());
            }
        }
        if (below(8) == 0) {
            // A bracket that opens a list where none was meant.
            pattern.insert(qsizetype(below(std::size_t(pattern.size()) + 1)), u'[');
        }
        if (!fitting) {
            for (std::size_t i = below(std::size_t(textLength) + 1); i > 0; --i) {
                text.push_back(anyCharacter());
            }
        } else if (below(2) == 0) {
            // Spoil the fit in one place: a character changed, dropped or added.
            const std::size_t at = below(text.size() + 1);
            switch (below(3)) {
            case 0:
                if (at < text.size()) {
                    text[at] = anyCharacter();
                }
                break;
            case 1:
                if (at < text.size()) {
                    text.erase(text.begin() + std::ptrdiff_t(at));
                }
                break;
            default:
                text.insert(text.begin() + std::ptrdiff_t(at), anyCharacter());
                break;
            }
        }
        std::string raw;
        for (const std::string &c : text) {
            raw += c;
        }
        std::string foldedText;
        // Both matchers get the same folded text, so a difference between them comes from the
        // pattern or the matching, not from how the text was folded.
        appendFolded(raw, foldedText);

        const orv::reference::LikeAnswer expected = orv::reference::like(pattern, foldedText);
        orv::reference::LikeAnswer actual;
        try {
            actual = LikePattern::compile(pattern).matches(foldedText) ? orv::reference::LikeAnswer::Match
                                                                       : orv::reference::LikeAnswer::NoMatch;
        } catch (const JetError &e) {
            // The two refusals are told apart by the wording of the message, so a change to "runs
            // backwards" has to be made here and in likeMalformed_data() as well. Any other
            // JetError is taken for an unclosed list.
            actual = e.message().contains(u"runs backwards") ? orv::reference::LikeAnswer::Backwards
                                                             : orv::reference::LikeAnswer::Unclosed;
        }
        // Counts what the reference says, so the final check measures the spread of the cases
        // whatever LikePattern answers.
        ++answers[int(expected)];
        if (actual != expected) {
            ++mismatches;
            // The text is logged as it was before folding, percent-encoded because it may hold
            // invalid bytes. A warning lets the loop go on to further mismatches, where a failed
            // check would stop at the first.
            qWarning("pattern %s text %s: expected %d, got %d", qPrintable(pattern),
                     QByteArray::fromStdString(raw).toPercentEncoding().constData(), int(expected), int(actual));
        }
    }
    QCOMPARE(mismatches, 0);
    // The cases reach matches, misses and refusals alike, or the agreement says little.
    QVERIFY2(answers[0] > 2000 && answers[1] > 2000 && answers[2] > 100,
             qPrintable(u"%1 matched, %2 missed, %3 refused"_s.arg(answers[0]).arg(answers[1]).arg(answers[2])));
}

// Runs the tests on a QCoreApplication, so no display is needed. The .moc file is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestJetLike)
#include "test_jet_like.moc"
