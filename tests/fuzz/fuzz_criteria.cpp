// SPDX-License-Identifier: GPL-3.0-or-later
// The criteria and record-source parser and the evaluator on any text. A text is either
// refused with a JetError or parsed, bound to the book's columns and evaluated on a few rows;
// nothing else may happen. When criteria c are usable, so are "NOT (c)", and no row may match
// both. Input: one byte choosing criteria (even) or a record source (odd), then the text.

#include "FuzzSupport.h"
#include "JetTestSupport.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace orv;
using namespace orv::jet;
using namespace orv::test;

namespace {

// A few rows of the book's table with the values at the edges: the extremes of the integers,
// infinity and NaN, empty texts, stray bytes and the pattern characters.
FakeRows rows()
{
    const auto text = [](const char *utf8) { return Cell::ofText(utf8); };
    const auto integer = [](qint64 v) { return Cell::ofInteger(v); };
    const auto real = [](double v) { return Cell::ofReal(v); };
    const Cell null;
    return FakeRows({
        {integer(1), integer(12), text("It was the best of times"), null, text("CHAPTER XII"), real(1.5), text("12")},
        {integer(2), null,
         text("\xc3\x89lan and \xc3\x9c"
              "BER; a theme 42"),
         text("see page 3"), null, null, text(" 012 ")},
        {integer(std::numeric_limits<qint64>::min()), integer(std::numeric_limits<qint64>::max()), text(""),
         text("a *starred* [note] 'quoted' \"double\""), text("PREFACE"),
         real(-std::numeric_limits<double>::infinity()), null},
        {integer(0), integer(-7), text("\xff\xfe stray bytes \xe2\x82"), text("?#*"), text(""),
         real(std::numeric_limits<double>::quiet_NaN()), text("4E1")},
    });
}

// Each row read, and nothing read that the evaluator may not read.
template <typename Match> void readEach(FakeRows &rows, const QString &text, Match &&match)
{
    for (int r = 0; r < rows.count(); ++r) {
        rows.select(r);
        match();
    }
    if (rows.misuse != 0) {
        fuzz::fail("the evaluator read a column unbound, Null or of another type", text);
    }
}

// Parsed and bound criteria, or nothing when they are refused.
std::optional<Criteria> usable(const QString &text)
{
    try {
        Criteria c = Criteria::parse(text);
        c.bind(lookup);
        return c;
    } catch (const JetError &) {
        return std::nullopt;
    }
}

void evaluate(const Criteria &criteria, const QString &text)
{
    FakeRows table = rows();
    const std::optional<Criteria> negated = usable(u"NOT (" + text + u')');
    readEach(table, text, [&] {
        const bool matches = criteria.matches(table);
        if (negated && matches && negated->matches(table)) {
            fuzz::fail("a row matches both the criteria and NOT the criteria", text);
        }
    });
    (void)criteria.singleContains();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        if (const std::optional<Criteria> criteria = usable(text)) {
            evaluate(*criteria, text);
        }
        return 0;
    }
    try {
        RecordSource source = parseRecordSource(text);
        if (source.table.isEmpty()) {
            fuzz::fail("a record source without a table was accepted", text);
        }
        if (source.where) {
            source.where->bind(lookup);
            FakeRows table = rows();
            readEach(table, text, [&] { (void)source.where->matches(table); });
        }
    } catch (const JetError &) {
    }
    return 0;
}
