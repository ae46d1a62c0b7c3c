// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small part of the Jet SQL dialect that the book's cursors need: LIKE patterns,
// criteria expressions and "SELECT * FROM table WHERE ..." record sources. Everything is
// evaluated here in C++, so the reader's text never reaches SQLite's SQL parser.

#include "JetLike.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::jet {

enum class ColumnType { Integer, Real, Text };

struct ColumnRef {
    int index = -1;
    ColumnType type = ColumnType::Text;
};

// What an expression reads of a row. Only the accessor matching the column's type is called,
// and only when isNull() is false.
class RowValues {
public:
    virtual ~RowValues() = default;
    virtual bool isNull(int column) const = 0;
    virtual qint64 integer(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual std::string_view foldedText(int column) const = 0;
};

using ColumnLookup = std::function<std::optional<ColumnRef>(QStringView fieldName)>;

class Criteria {
public:
    // Comparisons of a field with a literal (=, <>, <, <=, >, >=, LIKE, NOT LIKE), AND, OR, NOT
    // and parentheses; AND binds before OR. Literals: 'text' and "text" with the quote doubled
    // inside, numbers. Keywords and field names ignore case. Throws JetError.
    static Criteria parse(QStringView text);

    // Resolves the field names (any case) to columns and compiles the patterns. Throws JetError
    // for an unknown field or a literal of the wrong kind for its field.
    void bind(const ColumnLookup &lookup);

    // After bind(). A comparison with Null is unknown; only a true result matches.
    bool matches(const RowValues &row) const;

    // When the whole criteria is one "field LIKE '*literal*'" (after bind): the column and the
    // folded literal, for a fast substring scan.
    struct Contains {
        int column = -1;
        std::string foldedLiteral;
    };
    std::optional<Contains> singleContains() const;

    // When every comparison is "field [NOT] LIKE '*literal*'" on one text column, joined by AND,
    // OR and NOT (after bind): the column and the folded literals in the order of the text, so
    // that each can be found in all rows with one substring scan.
    struct ContainsTerms {
        int column = -1;
        std::vector<std::string> foldedLiterals;
    };
    std::optional<ContainsTerms> containsTerms() const;
    // The criteria's answer for a row whose column is not Null, given whether each literal of
    // containsTerms() occurs in it; termHolds is asked only for the terms that decide. A Null
    // column never matches.
    bool matchesTerms(const std::function<bool(int term)> &termHolds) const;

    struct Node;

private:
    std::shared_ptr<Node> m_root;
};

struct RecordSource {
    QString table;
    std::optional<Criteria> where;
};

// A bare table name ("tblMain") or "SELECT * FROM table [WHERE criteria]" with an optional
// trailing ';', keywords in any case. Throws JetError for anything else.
RecordSource parseRecordSource(QStringView text);

} // namespace orv::jet
