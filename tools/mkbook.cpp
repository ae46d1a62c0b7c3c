// SPDX-License-Identifier: GPL-3.0-or-later
// orv-mkbook: writes the demo book, a deterministic orv.mdb for development, tests and
// benchmarks. Plain C++ and SQLite on purpose, so it builds in seconds.

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Plans a book's layout, generates prose for each section, and stores the rows in a SQLite table.
// planBook fixes pages, section counts and blank headings from its own seeded generator; main then
// walks that plan, asks Prose for each body, checks it with clean and hands it to Database. Prose
// and main draw from one shared Rng, so adding, removing or reordering a draw changes the text
// that follows. Database expects open, then the inserts, then finish. The rows go into a file with
// a temporary name, which is renamed to the requested one once finish has succeeded.
constexpr int kLastPage = 412;
constexpr int kGapFirst = 341;
constexpr int kGapLast = 352;
constexpr int kLongPage = 200; // ten long sections that overflow the page view's 31,500 characters
// 10 sections of at least 3250 characters make 32,500, just past the 31,500 limit; lowering either
// number can stop the overflow.
constexpr int kLongPageSections = 10;
constexpr std::size_t kLongBodyChars = 3250;
// This page and the empty-heading page below must be present in the plan and must not open a
// chapter, or the blank would fall on a chapter's own start. 57 lies inside CHAPTER IV and 291
// inside CHAPTER XVIII.
constexpr int kNullHeadingPage = 57;
constexpr int kEmptyHeadingPage = 291;
constexpr int kMissingPages[] = {47, 113, 158, 227, 296, 381};
constexpr int kOneSectionPages[] = {5, 87, 139, 214, 271, 329, 362};
constexpr int kRandomBlankHeadings = 5; // of each kind, on top of the two page starts above

struct Chapter {
    const char *heading;
    // planBook moves forward through the table page by page, so entries must stay in ascending
    // order of first page and the first must start at page 1.
    int firstPage;
};

// Periods are a few pages long; chapter XX takes in the empty run 341-352.
constexpr Chapter kChapters[] = {
    {"FORWARD", 1},         {"FIRST PERIOD", 6},    {"CHAPTER I", 9},       {"CHAPTER II", 24},    {"CHAPTER III", 39},
    {"CHAPTER IV", 54},     {"CHAPTER V", 70},      {"SECOND PERIOD", 85},  {"CHAPTER VI", 88},    {"CHAPTER VII", 103},
    {"CHAPTER VIII", 118},  {"CHAPTER IX", 133},    {"CHAPTER X", 148},     {"CHAPTER XI", 164},   {"CHAPTER XII", 180},
    {"CHAPTER XIII", 196},  {"THIRD PERIOD", 212},  {"CHAPTER XIV", 215},   {"CHAPTER XV", 232},   {"CHAPTER XVI", 249},
    {"CHAPTER XVII", 266},  {"CHAPTER XVIII", 283}, {"CHAPTER XIX", 300},   {"CHAPTER XX", 318},   {"CHAPTER XXI", 354},
    {"FOURTH PERIOD", 360}, {"CHAPTER XXII", 363},  {"CHAPTER XXIII", 376}, {"CHAPTER XXIV", 388}, {"CHAPTER XXV", 400},
};

// splitmix64: tiny, and the same sequence on every compiler and platform, unlike <random>'s
// distributions.
class Rng {
public:
    // The seed is the whole state: equal seeds give equal sequences.
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        // The state advances by a fixed step and wraps modulo 2^64, which unsigned arithmetic
        // defines. The mixing below works on a copy, so it does not feed back into the state.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Multiply-shift rather than modulo: no bias worth speaking of, and still exact integers.
    std::uint32_t below(std::uint32_t n) { return std::uint32_t(((next() >> 32) * n) >> 32); }
    // below(100) yields 0 to 99, so percent(3) is true for 0, 1 and 2. Each call uses up one draw
    // whatever the answer.
    bool percent(std::uint32_t p) { return below(100) < p; }

    // The array's length is deduced, so a word list can grow without other edits. A longer list
    // still changes which words are picked, and with them the generated text.
    template <std::size_t N> std::string_view pick(const std::string_view (&words)[N]) { return words[below(N)]; }

private:
    std::uint64_t m_state;
};

// Nothing here may contain "unity" (no opportunity, immunity, ...): the reader's find tests
// count on knowing exactly where it occurs. Nor "qq".
constexpr std::string_view kNouns[] = {
    "river",    "council", "letter",   "house",    "field",    "road",    "winter",    "harvest",
    "meeting",  "school",  "press",    "book",     "account",  "journey", "bridge",    "valley",
    "mill",     "village", "market",   "covenant", "garden",   "well",    "hall",      "chapel",
    "record",   "lamp",    "boundary", "orchard",  "ledger",   "song",    "promise",   "ferry",
    "granary",  "archive", "workshop", "mountain", "shore",    "treaty",  "gathering", "fever",
    "drought",  "lantern", "charter",  "window",   "doorway",  "tide",    "sermon",    "pamphlet",
    "assembly", "quarry",  "vineyard", "hearth",   "crossing", "wagon",   "signal",    "storehouse",
};
// withArticle chooses "a" or "an" by the first letter alone, so a word whose sound differs from
// its spelling, such as "honest" or "useful", would get the wrong article.
constexpr std::string_view kAdjectives[] = {
    "old",     "quiet",    "early",  "northern", "long",      "narrow",  "small",      "common",
    "patient", "bitter",   "bright", "steady",   "hollow",    "grey",    "silent",     "distant",
    "careful", "stubborn", "humble", "open",     "last",      "first",   "eastern",    "ancient",
    "plain",   "gentle",   "cold",   "heavy",    "uncertain", "western", "unfinished", "faithful",
};
constexpr std::string_view kAdverbs[] = {
    "never quite", "always", "rarely", "once again", "hardly", "still", "by then", "no longer",
};
// The base form follows "didn't" and "won't", the participle follows "had" and "they'd", and the
// past form serves singular and plural subjects alike.
struct Verb {
    std::string_view base, past, participle;
};
constexpr Verb kVerbs[] = {
    {"keep", "kept", "kept"},
    {"cross", "crossed", "crossed"},
    {"find", "found", "found"},
    {"build", "built", "built"},
    {"carry", "carried", "carried"},
    {"write", "wrote", "written"},
    {"answer", "answered", "answered"},
    {"open", "opened", "opened"},
    {"follow", "followed", "followed"},
    {"mend", "mended", "mended"},
    {"read", "read", "read"},
    {"sell", "sold", "sold"},
    {"plant", "planted", "planted"},
    {"name", "named", "named"},
    {"remember", "remembered", "remembered"},
    {"leave", "left", "left"},
    {"gather", "gathered", "gathered"},
    {"question", "questioned", "questioned"},
    {"copy", "copied", "copied"},
    {"measure", "measured", "measured"},
    {"guard", "guarded", "guarded"},
    {"refuse", "refused", "refused"},
    {"praise", "praised", "praised"},
    {"lose", "lost", "lost"},
    {"describe", "described", "described"},
    {"bless", "blessed", "blessed"},
};
constexpr std::string_view kPeople[] = {
    "Aldren Voss", "Maréth",      "Tölvar",  "Señara Quill", "Corvèth", "Ilsabet", "Brannoc",      "Üllrik",
    "Dovane",      "Çelimar",     "Ferrant", "Oswyn Tarrow", "Pellam",  "Yselda",  "Garreth Moll", "Ninève",
    "Hollis",      "Emrith Dane", "Jorvald", "Påvel",        "Teodrin", "Tüllmar",
};
constexpr std::string_view kPlaces[] = {
    "Orvane",   "Brökhaven", "Lessmoor", "Añera",      "Valcrest", "Façonde", "Åsterlin", "Tarn Hollow",
    "Merrowby", "Greyfold",  "Ostrelle", "Kellisdune", "Sèvanne",  "Ülmsted", "Lüdmere",
};
// subject recognises "they" and "we" by comparison as plural; another plural pronoun added here
// must be added there too.
constexpr std::string_view kPronouns[] = {"he", "she", "they", "we", "it"};
constexpr std::string_view kPrepositions[] = {
    "at", "near", "beyond", "across", "towards", "beside", "below", "within", "from",
};
constexpr std::string_view kSaid[] = {
    "said", "wrote", "recalled", "insisted", "told the council", "remarked", "answered",
};
constexpr std::string_view kOpeners[] = {
    "For a time", "Even so",        "Some years later", "Before long",    "In those days",
    "At first",   "Not long after", "By all accounts",  "As it happened",
};
constexpr std::string_view kYearOpeners[] = {
    "In the spring of", "By the autumn of", "Before the winter of", "After the floods of", "During the summer of",
};
constexpr std::string_view kBrackets[] = {
    "[sic]", "[1]", "[2]", "[3]", "[4]", "[7]", "[12]", "[ed.]", "[illegible]",
};

// main casts 1 to 3 into this type to choose a place, so None must stay 0 and the three places
// must follow it without a gap.
enum class UnityPlace { None, Start, Middle, End };

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per
// character: "Maréth" is 7 bytes but 6 characters. The input must be valid UTF-8.
std::size_t countChars(std::string_view utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

bool startsWithVowel(std::string_view word)
{
    // The empty test must come first, because front() on an empty view is undefined. Only
    // lower-case vowels match.
    return !word.empty() && std::strchr("aeiou", word.front()) != nullptr;
}

// A grammar small enough to read, varied enough that bodies don't repeat and the finds
// have commas, quotes, apostrophes and brackets to get wrong.
class Prose {
public:
    explicit Prose(Rng &rng) : m_rng(rng) {}

    // Returns a body of whole sentences, so minChars is a floor and the last sentence usually runs
    // past it. With None, neither word appears, provided the word lists keep to their rule.
    std::string body(std::size_t minChars, UnityPlace unity, bool community)
    {
        m_s.clear();
        m_chars = m_counted = 0;
        // "community" ends in the letters "unity", so a plain substring search for "unity" matches
        // both choices, while a whole-word search tells them apart.
        const std::string_view word = community ? "community" : "unity";
        if (unity == UnityPlace::Start)
            unityFirst(community ? "Community" : "Unity");
        // The closing sentence is about 60 characters; leave it room so the length stays honest.
        const std::size_t regularChars = unity == UnityPlace::End && minChars > 60 ? minChars - 60 : minChars;
        // True means no middle sentence is still owed, either because another place was chosen or
        // because none was asked for.
        bool inside = unity != UnityPlace::Middle;
        // The sentence with the word becomes the first, second or third of the loop. The draw is
        // made for Middle alone, so the other places do not use up a number here.
        const unsigned insideAt = inside ? 0 : m_rng.below(3);
        // The empty test guarantees at least one sentence even when minChars is 0 and no opening
        // sentence was written.
        for (unsigned i = 0; m_s.empty() || chars() < regularChars; ++i) {
            if (!inside && i == insideAt) {
                unityInside(word);
                inside = true;
            } else {
                sentence();
            }
        }
        // A short body can end before its turn comes: with insideAt 2 and a first sentence that
        // already reaches the length, the loop stops at i = 1 and the word would be missing
        // without this.
        if (!inside)
            unityInside(word);
        if (unity == UnityPlace::End)
            unityLast(word);
        // m_s is a member, so a plain return would copy it. The next call clears whatever the move
        // leaves behind.
        return std::move(m_s);
    }

private:
    void put(std::string_view text) { m_s += text; }

    // Counts only the bytes added since the last call, so checking the length after each sentence
    // does not rescan the body. This relies on text being appended only; the capitals set later
    // replace one ASCII byte with another and leave the count right.
    std::size_t chars()
    {
        m_chars += countChars(std::string_view(m_s).substr(m_counted));
        m_counted = m_s.size();
        return m_chars;
    }

    void beginSentence()
    {
        if (!m_s.empty())
            m_s += ' ';
        // Taken after the separating space, so that it marks the sentence's first letter for
        // endSentence.
        m_start = m_s.size();
    }

    // Phrases are written in lower case because they also occur mid-sentence; the capital is set
    // here, once the sentence is complete. Names that already begin with a capital, accented or
    // not, fall outside a to z and stay as they are.
    void endSentence(std::string_view stop = ".")
    {
        m_s += stop;
        char &first = m_s[m_start];
        if (first >= 'a' && first <= 'z')
            first = char(first - 'a' + 'A');
    }

    void bracket()
    {
        // The leading space belongs to the bracket, so that nothing extra is left behind in the 97
        // of 100 cases without one.
        if (m_rng.percent(3)) {
            put(" ");
            put(m_rng.pick(kBrackets));
        }
    }

    void person()
    {
        if (m_rng.percent(12))
            put("the Founder");
        else
            put(m_rng.pick(kPeople));
    }

    void withArticle(std::string_view word)
    {
        put(startsWithVowel(word) ? "an " : "a ");
        put(word);
    }

    // Writes a noun phrase and records its number for a following predicate. The cut points give
    // 28% people, 22% plain nouns, 13% nouns with an adjective, 12% possessives and 25% pronouns.
    void subject()
    {
        // The flag outlives the clause that set it, so it must be reset before each new subject;
        // the pronoun branch is the one place that sets it to true.
        m_plural = false;
        const auto r = m_rng.below(100);
        if (r < 28) {
            person();
        } else if (r < 50) {
            put("the ");
            put(m_rng.pick(kNouns));
        } else if (r < 63) {
            put("the ");
            put(m_rng.pick(kAdjectives));
            put(" ");
            put(m_rng.pick(kNouns));
        } else if (r < 75) {
            person();
            put("'s ");
            put(m_rng.pick(kNouns));
        } else {
            const std::string_view pronoun = m_rng.pick(kPronouns);
            put(pronoun);
            m_plural = pronoun == "they" || pronoun == "we";
        }
    }

    void object()
    {
        const auto r = m_rng.below(100);
        if (r < 30) {
            put("the ");
            put(m_rng.pick(kNouns));
        } else if (r < 50) {
            withArticle(m_rng.pick(kAdjectives));
            put(" ");
            put(m_rng.pick(kNouns));
        } else if (r < 68) {
            put("the ");
            put(m_rng.pick(kNouns));
            put(" of ");
            put(m_rng.pick(kPlaces));
        } else if (r < 82) {
            person();
            put("'s ");
            put(m_rng.pick(kNouns));
        } else {
            put("the ");
            put(m_rng.pick(kAdjectives));
            put(" ");
            put(m_rng.pick(kNouns));
            put(" ");
            put(m_rng.pick(kPrepositions));
            put(" ");
            put(m_rng.pick(kPlaces));
        }
        // Every form of object may be followed by a bracket, so brackets turn up in the middle of
        // sentences as well as just before the stop.
        bracket();
    }

    // Must follow subject, or a caller that sets m_plural itself, because the last branch reads it
    // to choose between "was" and "were".
    void predicate()
    {
        const auto r = m_rng.below(100);
        // Drawn before the branch is known, even though the last one has no use for it. Moving it
        // into the branches would shift the later draws and change the text.
        const Verb &verb = kVerbs[m_rng.below(std::size(kVerbs))];
        if (r < 45) {
            put(verb.past);
            put(" ");
            object();
        } else if (r < 80) {
            put(verb.past);
            put(" ");
            object();
            put(" ");
            put(m_rng.pick(kPrepositions));
            put(" the ");
            put(m_rng.pick(kNouns));
        } else if (r < 90) {
            put("had ");
            put(verb.participle);
            put(" ");
            object();
        } else {
            put(m_plural ? "were " : "was ");
            put(m_rng.pick(kAdverbs));
            put(" ");
            put(m_rng.pick(kAdjectives));
        }
    }

    void clause()
    {
        subject();
        put(" ");
        predicate();
    }

    void year()
    {
        char digits[8];
        // Gives 1790 to 1879. to_chars adds no terminating zero, so the view is built from the
        // returned end; 8 bytes leave ample room for four digits.
        const auto end = std::to_chars(digits, digits + sizeof digits, 1790 + int(m_rng.below(90))).ptr;
        put(std::string_view(digits, std::size_t(end - digits)));
    }

    void sentence()
    {
        beginSentence();
        // One draw picks the form, and each limit is cumulative: "r < 40" after "r < 26" gives the
        // second form 14%. The branches write no final stop, except the quotation, which ends its
        // own sentence.
        const auto r = m_rng.below(100);
        if (r < 26) {
            clause();
        } else if (r < 40) {
            clause();
            put(", and ");
            clause();
        } else if (r < 49) {
            clause();
            put(", but ");
            clause();
        } else if (r < 58) {
            put(m_rng.pick(kOpeners));
            put(", ");
            clause();
        } else if (r < 64) {
            put(m_rng.pick(kYearOpeners));
            put(" ");
            year();
            put(", ");
            clause();
        } else if (r < 71) {
            // A short quotation closes the sentence, stop inside the quotes.
            person();
            put(" ");
            put(m_rng.pick(kSaid));
            put(", \"");
            // endSentence capitalises only the first letter of the whole sentence, so the start of
            // the quoted clause is remembered and capitalised separately.
            const std::size_t quoteStart = m_s.size();
            clause();
            if (m_s[quoteStart] >= 'a' && m_s[quoteStart] <= 'z')
                m_s[quoteStart] = char(m_s[quoteStart] - 'a' + 'A');
            endSentence(".\"");
            // The stop is already written inside the quotes; falling through would add a second
            // one after them.
            return;
        } else if (r < 76) {
            subject();
            put(" called it \"the ");
            put(m_rng.pick(kAdjectives));
            put(" ");
            put(m_rng.pick(kNouns));
            put("\", and ");
            clause();
        } else if (r < 88) {
            contraction();
        } else {
            put("It was ");
            person();
            put("'s ");
            put(m_rng.pick(kNouns));
            put(" that ");
            // person does not touch the flag, so a "they" from an earlier sentence would otherwise
            // give "that were" after a singular noun.
            m_plural = false;
            predicate();
        }
        endSentence();
    }

    // Writes the sentence without its stop, which sentence adds. As in predicate, the verb is
    // drawn before the choice, also for the cases that do not use it.
    void contraction()
    {
        const Verb &verb = kVerbs[m_rng.below(std::size(kVerbs))];
        switch (m_rng.below(6)) {
        case 0:
            put("it wasn't until ");
            year();
            put(" that ");
            clause();
            break;
        case 1:
            put(m_rng.pick(kPronouns));
            put(" didn't ");
            put(verb.base);
            put(" ");
            object();
            put(", and nobody could say why");
            break;
        case 2:
            put("there's no record that ");
            clause();
            break;
        case 3:
            put("they'd ");
            put(verb.participle);
            put(" ");
            object();
            put(" long before ");
            person();
            put(" arrived");
            break;
        case 4:
            put("it's said that ");
            clause();
            break;
        default:
            put("we won't ");
            put(verb.base);
            put(" ");
            object();
            put(" again, ");
            person();
            put(" ");
            put(m_rng.pick(kSaid));
            break;
        }
    }

    // body calls this while the text is still empty, so the word sits at the very first character
    // of the body.
    void unityFirst(std::string_view word)
    {
        beginSentence();
        put(word);
        switch (m_rng.below(3)) {
        case 0:
            put(" was the first thing ");
            subject();
            put(" ");
            put(kVerbs[m_rng.below(std::size(kVerbs))].past);
            put(" at ");
            put(m_rng.pick(kPlaces));
            break;
        case 1:
            put(" came slowly to ");
            put(m_rng.pick(kPlaces));
            put(", and ");
            clause();
            break;
        default:
            put(", as ");
            person();
            put(" ");
            put(m_rng.pick(kSaid));
            put(", is ");
            put(m_rng.pick(kAdjectives));
            put(" work");
            break;
        }
        endSentence();
    }

    // Both forms put text before and after the word, so it touches neither edge of the body even
    // when this sentence is the first or the last.
    void unityInside(std::string_view word)
    {
        beginSentence();
        if (m_rng.below(2) == 0) {
            subject();
            put(" ");
            put(kVerbs[m_rng.below(std::size(kVerbs))].past);
            put(" the ");
            put(word);
            put(" of ");
            put(m_rng.pick(kPlaces));
            put(" ");
            put(m_rng.pick(kPrepositions));
            put(" the ");
            put(m_rng.pick(kNouns));
        } else {
            put(m_rng.pick(kOpeners));
            put(", ");
            subject();
            put(" spoke of ");
            put(word);
            put(" ");
            put(m_rng.pick(kPrepositions));
            put(" the ");
            put(m_rng.pick(kNouns));
            put(", and ");
            clause();
        }
        endSentence();
    }

    // Each branch ends with a space and leaves its phrase open for the word, which is then
    // followed by nothing but the full stop.
    void unityLast(std::string_view word)
    {
        beginSentence();
        switch (m_rng.below(3)) {
        case 0:
            clause();
            put(" for the sake of ");
            break;
        case 1:
            clause();
            put(", and ");
            subject();
            put(" asked for nothing but ");
            break;
        default:
            subject();
            put(" ");
            put(kVerbs[m_rng.below(std::size(kVerbs))].past);
            put(" the ");
            put(m_rng.pick(kNouns));
            put(" in the name of ");
            break;
        }
        put(word);
        endSentence();
    }

    // Shared with main, which draws lengths and places from the same generator between bodies. It
    // is held by reference, so the generator must outlive this object.
    Rng &m_rng;
    std::string m_s;
    // A byte offset rather than a pointer, since appending may move the string's storage.
    std::size_t m_start = 0;
    bool m_plural = false; // of the last subject, for was/were
    // Characters found in the first m_counted bytes of m_s; body resets the pair together.
    std::size_t m_chars = 0;
    std::size_t m_counted = 0;
};

// Null is stored as SQL NULL and Empty as a zero-length string, which a query tells apart.
enum class Heading : std::uint8_t { Chapter, Null, Empty };

// The chapter is an index into kChapters and is kept for a blank heading too, so planBook can
// still tell where chapters begin.
struct Slot {
    int chapter;
    Heading heading;
};

struct Page {
    int number;
    // Has at least one entry, because pages without sections are left out of the plan; main and
    // planBook read slots[0] without a test.
    std::vector<Slot> slots; // one pass; --scale repeats the pass
};

bool contains(const int *first, const int *last, int value)
{
    for (; first != last; ++first)
        if (*first == value)
            return true;
    return false;
}

// The shape of the book: which pages have how many sections, of which chapter, and where the
// headings are missing. Independent of the text and of --scale.
std::vector<Page> planBook()
{
    // A generator of its own keeps the layout fixed when the grammar or the word lists change.
    Rng rng(0x4F7276616E65ull); // "Orvane"
    // 3 to 9 sections, mostly 5 to 7.
    constexpr int kWeights[] = {2, 2, 3, 4, 4, 3, 2};
    int weightSum = 0;
    for (int w : kWeights)
        weightSum += w;

    std::vector<Page> pages;
    int chapter = 0;
    for (int number = 1; number <= kLastPage; ++number) {
        // Runs for missing pages too, so the chapter is right when the pages resume. Page 6, for
        // example, moves the index from 0 to 1. The size test stops it at the last chapter.
        while (chapter + 1 < int(std::size(kChapters)) && kChapters[chapter + 1].firstPage <= number)
            ++chapter;
        int sections;
        if ((number >= kGapFirst && number <= kGapLast) ||
            contains(std::begin(kMissingPages), std::end(kMissingPages), number)) {
            // The page gets no entry and uses no draw, so from page 47 on an index into the vector
            // is no longer the page number minus one.
            continue;
        } else if (number == kLongPage) {
            sections = kLongPageSections;
        } else if (contains(std::begin(kOneSectionPages), std::end(kOneSectionPages), number)) {
            sections = 1;
        } else {
            // Weighted choice: w is 0 to 19, and each weight it covers is subtracted and adds a
            // section. With w = 5, taking off 2 and 2 leaves 1, which is below the next weight 3,
            // so the page gets 3 + 2 = 5 sections. As w stays below the sum, the walk cannot run
            // past the table.
            int w = int(rng.below(std::uint32_t(weightSum)));
            sections = 3;
            for (int i = 0; w >= kWeights[i]; w -= kWeights[i++])
                ++sections;
        }
        pages.push_back({number, std::vector<Slot>(std::size_t(sections), Slot{chapter, Heading::Chapter})});
    }

    // Marks the slot that opens a chapter, which must keep its heading so that each chapter's name
    // appears where it begins.
    auto firstOfChapter = [](const Page &page, std::size_t slot) {
        return slot == 0 && kChapters[page.slots[0].chapter].firstPage == page.number;
    };
    // The two fixed blanks are set before the random ones, so that the loop below sees those slots
    // as taken and still adds its full number.
    for (Page &page : pages) {
        if (page.number == kNullHeadingPage)
            page.slots[0].heading = Heading::Null;
        if (page.number == kEmptyHeadingPage)
            page.slots[0].heading = Heading::Empty;
    }
    for (Heading blank : {Heading::Null, Heading::Empty}) {
        // Has no step of its own: a rejected pick is simply tried again, and marked grows only
        // when a heading has really been blanked. Each kind therefore gets exactly
        // kRandomBlankHeadings more.
        for (int marked = 0; marked < kRandomBlankHeadings;) {
            Page &page = pages[rng.below(std::uint32_t(pages.size()))];
            const std::size_t slot = rng.below(std::uint32_t(page.slots.size()));
            if (firstOfChapter(page, slot) || page.slots[slot].heading != Heading::Chapter)
                continue;
            page.slots[slot].heading = blank;
            ++marked;
        }
    }
    return pages;
}

struct Options {
    long scale = 1;
    std::string output;
    // Empty means that no text file is written.
    std::string textFile;
};

void printUsage(std::FILE *to)
{
    std::fputs("Usage: orv-mkbook [--scale N] [--text FILE] OUTPUT.mdb\n"
               "Writes the demo book as a SQLite database with one table, tblMain.\n"
               "  --scale N    N times as many sections on every page (N >= 1, default 1)\n"
               "  --text FILE  also write every body, one per line, to FILE\n"
               "  --help       show this help\n",
               to);
}

// 0: go on; otherwise the exit code.
int parseArguments(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            // 0 already means "go on", so help returns a negative value, which main turns into
            // exit code 0.
            return -1;
        }
        // An option given last, without its value, fails this test and is reported by the '-'
        // branch as incomplete.
        if ((arg == "--scale" || arg == "--text") && i + 1 < argc) {
            const std::string_view value = argv[++i];
            if (arg == "--text") {
                options.textFile = value;
                continue;
            }
            long scale = 0;
            // from_chars stops at the first character that is not part of the number, so the end
            // must be compared too: "10x" parses as 10 but leaves "x" and is refused. An
            // out-of-range number is reported through ec.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), scale);
            if (ec != std::errc() || end != value.data() + value.size() || scale < 1 || scale > 100000) {
                std::fprintf(stderr, "orv-mkbook: --scale wants a whole number from 1 to 100000, not '%s'\n", argv[i]);
                return 2;
            }
            options.scale = scale;
        } else if (!arg.empty() && arg.front() == '-') {
            std::fprintf(stderr, "orv-mkbook: unknown or incomplete option '%s'\n", argv[i]);
            printUsage(stderr);
            return 2;
        } else if (options.output.empty()) {
            options.output = arg;
        } else {
            std::fprintf(stderr, "orv-mkbook: only one OUTPUT, please\n");
            printUsage(stderr);
            return 2;
        }
    }
    if (options.output.empty()) {
        printUsage(stderr);
        return 2;
    }
    return 0;
}

class Database {
public:
    ~Database()
    {
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one. Both calls accept null, so this also works after finish or a failed open.
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }

    bool open(const std::string &path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return fail("open");
        // A fixed page size keeps the file identical whatever the library's default; no journal
        // because an unfinished file is thrown away, never used.
        return exec("PRAGMA page_size = 4096; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
                    "CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT);"
                    "BEGIN") &&
               prepare();
    }

    // Binds all five columns afresh each time, so nothing carries over from the row before.
    // SQLITE_STATIC means SQLite does not copy the texts; they must stay valid until the step
    // below has run.
    bool insert(std::int64_t id, int page, const std::string &body, Heading heading, const char *chapter)
    {
        sqlite3_bind_int64(m_insert, 1, id);
        sqlite3_bind_int(m_insert, 2, page);
        sqlite3_bind_text(m_insert, 3, body.data(), int(body.size()), SQLITE_STATIC);
        sqlite3_bind_null(m_insert, 4);
        if (heading == Heading::Null)
            sqlite3_bind_null(m_insert, 5);
        else
            sqlite3_bind_text(m_insert, 5, heading == Heading::Empty ? "" : chapter, -1, SQLITE_STATIC);
        const int rc = sqlite3_step(m_insert);
        // A stepped statement must be reset before it can be bound again for the next row; the
        // step's result is kept first.
        sqlite3_reset(m_insert);
        return rc == SQLITE_DONE || fail("insert");
    }

    // Commits the transaction begun in open, then closes the file so that it can be renamed. The
    // pointers are cleared so the destructor does not release them again.
    bool finish()
    {
        sqlite3_finalize(m_insert);
        m_insert = nullptr;
        if (!exec("COMMIT"))
            return false;
        const int rc = sqlite3_close(m_db);
        m_db = nullptr;
        return rc == SQLITE_OK;
    }

private:
    bool exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK || fail(sql); }

    // Called after the CREATE TABLE, since SQLite resolves table and column names while preparing.
    bool prepare()
    {
        const char *sql = "INSERT INTO tblMain (ID, page, body, note, roman) VALUES (?1, ?2, ?3, ?4, ?5)";
        return sqlite3_prepare_v2(m_db, sql, -1, &m_insert, nullptr) == SQLITE_OK || fail("prepare");
    }

    // Returns false so that callers can write "succeeded || fail(...)" as one expression. A null
    // handle means SQLite could not even allocate the connection, so there is no message to ask it
    // for.
    bool fail(const char *what)
    {
        std::fprintf(stderr, "orv-mkbook: SQLite failed (%s): %s\n", what, m_db ? sqlite3_errmsg(m_db) : "no memory");
        return false;
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
};

// The benchmarks' "never found" probes depend on these staying absent.
bool clean(const std::string &body)
{
    // Setting bit 0x20 turns 'Q' into 'q', so "qq", "Qq" and "QQ" are all caught. Starting at 1
    // leaves a previous byte to look at and lets an empty body pass.
    for (std::size_t i = 1; i < body.size(); ++i)
        if ((body[i] | 0x20) == 'q' && (body[i - 1] | 0x20) == 'q')
            return false;
    return body.find("zyzzyva") == std::string::npos;
}

void removeDatabase(const std::filesystem::path &path)
{
    std::error_code ignored;
    // Side files go too: SQLite could apply a journal left under the same name to the new
    // database.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix, ignored);
}

std::string pageList(const std::vector<int> &pages)
{
    if (pages.empty())
        return "none";
    std::string list;
    for (int page : pages)
        list += (list.empty() ? "" : " ") + std::to_string(page);
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (const int rc = parseArguments(argc, argv, options))
        return rc < 0 ? 0 : rc;

    const std::filesystem::path output = options.output;
    const std::filesystem::path temporary = options.output + ".tmp";
    removeDatabase(output);
    removeDatabase(temporary);

    std::FILE *text = nullptr;
    if (!options.textFile.empty()) {
        text = std::fopen(options.textFile.c_str(), "wb");
        if (!text) {
            std::fprintf(stderr, "orv-mkbook: cannot write %s: %s\n", options.textFile.c_str(), std::strerror(errno));
            return 1;
        }
    }

    const std::vector<Page> pages = planBook();
    Rng rng(0x626F6F6B74657874ull); // "booktext"
    Prose prose(rng);
    Database db;
    bool ok = db.open(temporary.string());

    std::int64_t id = 0;
    std::uint64_t bodyBytes = 0;
    std::vector<int> nullFirst, emptyFirst;
    for (const Page &page : pages) {
        if (page.slots[0].heading == Heading::Null)
            nullFirst.push_back(page.number);
        if (page.slots[0].heading == Heading::Empty)
            emptyFirst.push_back(page.number);
        for (long copy = 0; ok && copy < options.scale; ++copy) {
            for (const Slot &slot : page.slots) {
                const std::size_t minChars =
                    page.number == kLongPage ? kLongBodyChars : 30 + rng.below(450) + rng.below(450);
                UnityPlace unity = UnityPlace::None;
                if (rng.percent(7))
                    unity = UnityPlace(1 + rng.below(3));
                const std::string body = prose.body(minChars, unity, rng.below(2) == 0);
                if (!clean(body)) {
                    std::fprintf(stderr, "orv-mkbook: generated text holds a forbidden string: %s\n", body.c_str());
                    ok = false;
                    break;
                }
                ok = db.insert(++id, page.number, body, slot.heading, kChapters[slot.chapter].heading);
                bodyBytes += body.size();
                if (ok && text) {
                    std::fwrite(body.data(), 1, body.size(), text);
                    std::fputc('\n', text);
                }
            }
        }
        if (!ok)
            break;
    }
    ok = ok && db.finish();
    if (text && (std::fclose(text) != 0 || !ok)) {
        std::fprintf(stderr, "orv-mkbook: could not finish %s\n", options.textFile.c_str());
        ok = false;
    }
    std::error_code renameError;
    if (ok)
        std::filesystem::rename(temporary, output, renameError);
    if (!ok || renameError) {
        if (renameError)
            std::fprintf(stderr, "orv-mkbook: cannot rename to %s: %s\n", options.output.c_str(),
                         renameError.message().c_str());
        removeDatabase(temporary);
        return 1;
    }

    // Pages counted as the reader counts them, 1 to the last printed page, those without a
    // section among them.
    std::printf("orv-mkbook: %lld sections on %d pages (%zu of them with sections), %llu body bytes; pages starting "
                "with a NULL heading: %s, with an empty heading: %s; wrote %s\n",
                static_cast<long long>(id), pages.empty() ? 0 : pages.back().number, pages.size(),
                static_cast<unsigned long long>(bodyBytes),
                pageList(nullFirst).c_str(), pageList(emptyFirst).c_str(), options.output.c_str());
    return 0;
}
