// The criteria and record-source parser and the evaluator on any text. A text is either
// refused with a JetError or parsed, bound to the book's columns and evaluated on a few rows;
// nothing else may happen. When criteria c are usable, so are "NOT (c)", and no row may match
// both. Input: one byte choosing criteria (even) or a record source (odd), then the text.

#include "FuzzSupport.h"
#include "platform/JetSql.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace orv;
using namespace orv::jet;

namespace {

enum Column { Id, Page, Body, Note, Roman, Weight, ColumnCount };

std::optional<ColumnRef> lookup(QStringView name)
{
    static const std::pair<const char16_t *, ColumnType> columns[ColumnCount] = {
        {u"ID", ColumnType::Integer}, {u"page", ColumnType::Integer}, {u"body", ColumnType::Text},
        {u"note", ColumnType::Text},  {u"roman", ColumnType::Text},   {u"weight", ColumnType::Real},
    };
    for (int i = 0; i < ColumnCount; ++i) {
        if (name.compare(QStringView(columns[i].first), Qt::CaseInsensitive) == 0) {
            return ColumnRef{i, columns[i].second};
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

class Rows : public RowValues {
public:
    Rows()
    {
        const auto text = [](const char *utf8) {
            Cell c{false, 0, 0, {}};
            appendFolded(utf8, c.folded);
            return c;
        };
        const auto integer = [](qint64 v) { return Cell{false, v, 0, {}}; };
        const auto real = [](double v) { return Cell{false, 0, v, {}}; };
        m_rows.push_back(
            {integer(1), integer(12), text("It was the best of times"), Cell{}, text("CHAPTER XII"), real(1.5)});
        m_rows.push_back({integer(2), Cell{},
                          text("\xc3\x89lan and \xc3\x9c"
                               "BER; a theme 42"),
                          text("see page 3"), Cell{}, Cell{}});
        m_rows.push_back({integer(std::numeric_limits<qint64>::min()), integer(std::numeric_limits<qint64>::max()),
                          text(""), text("a *starred* [note] 'quoted' \"double\""), text("PREFACE"),
                          real(-std::numeric_limits<double>::infinity())});
        m_rows.push_back({integer(0), integer(-7), text("\xff\xfe stray bytes \xe2\x82"), text("?#*"), text(""),
                          real(std::numeric_limits<double>::quiet_NaN())});
    }

    std::size_t count() const { return m_rows.size(); }
    void select(std::size_t row) { m_row = row; }

    bool isNull(int column) const override { return cell(column).null; }
    qint64 integer(int column) const override { return cell(column).integer; }
    double real(int column) const override { return cell(column).real; }
    std::string_view foldedText(int column) const override { return cell(column).folded; }

private:
    const Cell &cell(int column) const
    {
        if (column < 0 || column >= ColumnCount) {
            fuzz::fail("the evaluator read a column that was never bound");
        }
        return m_rows[m_row][std::size_t(column)];
    }

    std::vector<std::vector<Cell>> m_rows;
    std::size_t m_row = 0;
};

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
    Rows rows;
    const std::optional<Criteria> negated = usable(u"NOT (" + text + u')');
    for (std::size_t r = 0; r < rows.count(); ++r) {
        rows.select(r);
        const bool matches = criteria.matches(rows);
        if (negated && matches && negated->matches(rows)) {
            fuzz::fail("a row matches both the criteria and NOT the criteria", text);
        }
    }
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
            Rows rows;
            for (std::size_t r = 0; r < rows.count(); ++r) {
                rows.select(r);
                (void)source.where->matches(rows);
            }
        }
    } catch (const JetError &) {
    }
    return 0;
}
