// SPDX-License-Identifier: GPL-3.0-or-later
#include "JetSql.h"
#include "JetTree.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <compare>
#include <functional>
#include <stdexcept>

namespace orv::jet {

using namespace Qt::StringLiterals;
using detail::CompareOp;
using detail::Literal;
using detail::NodeKind;

namespace {

using Node = Criteria::Node;

// Three-valued logic for a row: a null field makes a condition Unknown, and And, Or and Not carry
// that upwards. Criteria::matches takes only True, so a row with a null field satisfies neither a
// condition on that field nor its negation.
enum class Truth : unsigned char { False, True, Unknown };

// Builds a bound copy of the tree, depth first, and leaves the source node untouched. A JetError
// thrown for an unknown field or mismatched types therefore leaves the caller's old tree in place.
// The term numbers are not copied; bind() gives them out afterwards.
std::unique_ptr<Node> bindNode(const Node &node, const ColumnLookup &lookup)
{
    auto bound = std::make_unique<Node>();
    bound->kind = node.kind;
    bound->field = node.field;
    bound->op = node.op;
    bound->negated = node.negated;
    bound->literal = node.literal;
    for (const auto &child : node.children) {
        bound->children.push_back(bindNode(*child, lookup));
    }
    if (node.kind == NodeKind::Compare || node.kind == NodeKind::Like) {
        const std::optional<ColumnRef> column = lookup(node.field);
        if (!column) {
            throw JetError(QCoreApplication::translate("JetEval", "The table has no field named \"%1\".").arg(node.field));
        }
        bound->column = *column;
        if (node.kind == NodeKind::Like) {
            // Compiled once here, so that evaluating a row only has to run the match. LIKE is
            // accepted on a column of any type, since numbers are turned into text for it.
            bound->pattern = LikePattern::compile(node.literal.text);
        } else if (column->type == ColumnType::Text) {
            // A number is compared with the value of the text (see compareWithNumber).
            if (node.literal.kind == Literal::Kind::Text) {
                // Rows hand over their text already folded, so the literal must be folded too or a
                // capital in it would never match: "ABC" is kept as "abc".
                bound->foldedLiteral = folded(node.literal.text);
            }
        } else if (node.literal.kind == Literal::Kind::Text) {
            throw JetError(QCoreApplication::translate("JetEval", "Data types do not match: the field \"%1\" holds "
                                                                       "numbers, so it cannot be compared with the text \"%2\".")
                               .arg(node.field, node.literal.text));
        }
    }
    bound->bound = true;
    return bound;
}

Truth truthOf(bool value)
{
    return value ? Truth::True : Truth::False;
}

// An unordered result, which a NaN gives, fails every operator except NotEqual, which it
// satisfies.
bool holds(CompareOp op, std::partial_ordering order)
{
    switch (op) {
    case CompareOp::Equal:
        return order == 0;
    case CompareOp::NotEqual:
        return order != 0;
    case CompareOp::Less:
        return order < 0;
    case CompareOp::LessEqual:
        return order <= 0;
    case CompareOp::Greater:
        return order > 0;
    case CompareOp::GreaterEqual:
        return order >= 0;
    }
    return false;
}

// A text compared with a number: by value when the text, but for spaces around it, is a decimal
// number ("12", " 012 ", "4e1"); a text that holds no number comes after every number.
std::partial_ordering compareWithNumber(std::string_view text, const Literal &literal)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // Keeps out words such as "inf" and "nan", which std::from_chars would read as numbers. A
    // lower-case e is enough because the text arrives folded.
    const bool decimal = !text.empty() && text.find_first_not_of("0123456789+-.e") == std::string_view::npos;
    if (decimal) {
        const char *end = text.data() + text.size();
        qint64 integer = 0;
        const auto asInteger = std::from_chars(text.data(), end, integer);
        // Two integers are compared exactly, since a double cannot tell 9007199254740993 from
        // 9007199254740992. The whole text must be used up: "4e1" stops at the e and goes on to be
        // read as the real 40, as does an integer too large for qint64.
        if (asInteger.ec == std::errc() && asInteger.ptr == end && literal.kind == Literal::Kind::Integer) {
            return integer <=> literal.integer;
        }
        double real = 0;
        const auto asReal = std::from_chars(text.data(), end, real);
        if (asReal.ec == std::errc() && asReal.ptr == end) {
            return real <=> (literal.kind == Literal::Kind::Integer ? double(literal.integer) : literal.real);
        }
    }
    // Empty text, text such as "1-2" and a real out of range end here as well. So "abc" > 5 holds
    // and "abc" < 5 does not.
    return std::partial_ordering::greater;
}

Truth evaluate(const Node &node, const RowValues &row)
{
    switch (node.kind) {
    case NodeKind::And: {
        Truth result = Truth::True;
        for (const auto &child : node.children) {
            const Truth t = evaluate(*child, row);
            // False settles an And at once, even after an Unknown; without a False, one Unknown is
            // enough to keep the result from being True.
            if (t == Truth::False) {
                return Truth::False;
            }
            if (t == Truth::Unknown) {
                result = Truth::Unknown;
            }
        }
        return result;
    }
    case NodeKind::Or: {
        Truth result = Truth::False;
        for (const auto &child : node.children) {
            const Truth t = evaluate(*child, row);
            // The mirror of And: one True outweighs any Unknown, so a null field does not spoil an
            // alternative that holds.
            if (t == Truth::True) {
                return Truth::True;
            }
            if (t == Truth::Unknown) {
                result = Truth::Unknown;
            }
        }
        return result;
    }
    case NodeKind::Not: {
        const Truth t = evaluate(*node.children.front(), row);
        return t == Truth::Unknown ? Truth::Unknown : truthOf(t == Truth::False);
    }
    case NodeKind::Compare: {
        const int index = node.column.index;
        if (row.isNull(index)) {
            return Truth::Unknown;
        }
        switch (node.column.type) {
        case ColumnType::Text:
            if (node.literal.kind != Literal::Kind::Text) {
                return truthOf(holds(node.op, compareWithNumber(row.foldedText(index), node.literal)));
            }
            // Compares the folded UTF-8 byte by byte, which is code point order and not the
            // alphabetical order of a language: "z" comes before "é".
            return truthOf(holds(node.op, row.foldedText(index).compare(node.foldedLiteral) <=> 0));
        case ColumnType::Integer: {
            const qint64 value = row.integer(index);
            if (node.literal.kind == Literal::Kind::Integer) {
                return truthOf(holds(node.op, value <=> node.literal.integer));
            }
            return truthOf(holds(node.op, double(value) <=> node.literal.real));
        }
        case ColumnType::Real: {
            const double literal =
                node.literal.kind == Literal::Kind::Integer ? double(node.literal.integer) : node.literal.real;
            return truthOf(holds(node.op, row.real(index) <=> literal));
        }
        }
        return Truth::Unknown;
    }
    case NodeKind::Like: {
        const int index = node.column.index;
        if (row.isNull(index)) {
            return Truth::Unknown;
        }
        bool matched = false;
        switch (node.column.type) {
        case ColumnType::Text:
            matched = node.pattern.matches(row.foldedText(index));
            break;
        case ColumnType::Integer: {
            char buffer[24];
            // to_chars writes no terminating zero, so the length comes from result.ptr. The
            // longest qint64 takes 20 characters and fits the buffer.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, row.integer(index));
            matched = node.pattern.matches(std::string_view(buffer, std::size_t(result.ptr - buffer)));
            break;
        }
        case ColumnType::Real: {
            char buffer[64];
            // Gives the shortest text that reads back as the same value, and the pattern has to
            // fit that form: 2.0 is matched as "2".
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, row.real(index));
            matched = node.pattern.matches(std::string_view(buffer, std::size_t(result.ptr - buffer)));
            break;
        }
        }
        // Negation is applied after the null test above, so NOT LIKE on a null field stays Unknown
        // instead of becoming true.
        return truthOf(matched != node.negated);
    }
    }
    return Truth::Unknown;
}

} // namespace

void Criteria::bind(const ColumnLookup &lookup)
{
    if (!m_root) {
        throw std::logic_error("Criteria::bind() on criteria that were never parsed");
    }
    // A new tree: copies of these criteria made before binding keep theirs.
    m_root = bindNode(*m_root, lookup);
    int term = 0;
    // Numbers the LIKE nodes from 0, parent before children and left to right. collectContains()
    // walks in the same order, so term k belongs to the k-th literal it collects; change one walk
    // and the other must follow.
    const std::function<void(Node &)> number = [&term, &number](Node &node) {
        if (node.kind == NodeKind::Like) {
            node.term = term++;
        }
        for (auto &child : node.children) {
            number(*child);
        }
    };
    number(*m_root);
}

bool Criteria::matches(const RowValues &row) const
{
    if (!m_root || !m_root->bound) {
        throw std::logic_error("Criteria::matches() before bind()");
    }
    return evaluate(*m_root, row) == Truth::True;
}

std::optional<Criteria::Contains> Criteria::singleContains() const
{
    // Only a tree that is one plain LIKE on a text column qualifies; a negated one, or one under
    // And, Or or Not, does not.
    if (!m_root || !m_root->bound || m_root->kind != NodeKind::Like || m_root->negated ||
        m_root->column.type != ColumnType::Text) {
        return std::nullopt;
    }
    const std::string *literal = m_root->pattern.containsLiteral();
    if (literal == nullptr) {
        return std::nullopt;
    }
    return Contains{m_root->column.index, *literal};
}

namespace {

// Collects the folded literals of a tree whose every leaf is "field [NOT] LIKE '*literal*'" on
// one text column; false for any other tree.
bool collectContains(const Node &node, int &column, std::vector<std::string> &literals)
{
    switch (node.kind) {
    case NodeKind::And:
    case NodeKind::Or:
    case NodeKind::Not:
        // Not is walked like the others, because only the literals are gathered here;
        // evaluateTerms() applies the negations.
        for (const auto &child : node.children) {
            if (!collectContains(*child, column, literals)) {
                return false;
            }
        }
        return true;
    case NodeKind::Like: {
        const std::string *literal = node.pattern.containsLiteral();
        // A negative column means that no leaf has been seen yet. The first leaf sets it and later
        // leaves must name the same one.
        if (!node.bound || node.column.type != ColumnType::Text || literal == nullptr ||
            (column >= 0 && column != node.column.index)) {
            return false;
        }
        column = node.column.index;
        // Repeated literals are kept, since dropping one would shift the positions that the term
        // numbers rely on.
        literals.push_back(*literal);
        return true;
    }
    case NodeKind::Compare:
        return false;
    }
    return false;
}

// Works with plain true and false, without Unknown. For a null field, a term answered false makes
// NOT LIKE true here, while evaluate() gives Unknown, so agreement with matches() is certain only
// where the column is not null.
bool evaluateTerms(const Node &node, const std::function<bool(int)> &term)
{
    switch (node.kind) {
    case NodeKind::And:
        return std::all_of(node.children.begin(), node.children.end(),
                           [&term](const auto &child) { return evaluateTerms(*child, term); });
    case NodeKind::Or:
        return std::any_of(node.children.begin(), node.children.end(),
                           [&term](const auto &child) { return evaluateTerms(*child, term); });
    case NodeKind::Not:
        return !evaluateTerms(*node.children.front(), term);
    case NodeKind::Like:
        return term(node.term) != node.negated;
    case NodeKind::Compare:
        break;
    }
    return false;
}

} // namespace

std::optional<Criteria::ContainsTerms> Criteria::containsTerms() const
{
    if (!m_root || !m_root->bound) {
        return std::nullopt;
    }
    ContainsTerms terms;
    // The test for a negative column also refuses a tree in which no LIKE leaf was found. Literals
    // gathered before a refusal are discarded with terms.
    if (!collectContains(*m_root, terms.column, terms.foldedLiterals) || terms.column < 0) {
        return std::nullopt;
    }
    return terms;
}

// Meant for criteria for which containsTerms() gave a value: the root is not checked here, and a
// comparison would simply count as false. termHolds(k) answers for foldedLiterals[k], without
// regard to NOT, and may not be asked about every term, as And and Or stop early.
bool Criteria::matchesTerms(const std::function<bool(int term)> &termHolds) const
{
    return evaluateTerms(*m_root, termHolds);
}


} // namespace orv::jet
