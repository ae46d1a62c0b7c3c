/*
 * Ties a parsed criteria tree to the columns of a table and evaluates it against rows in
 * three-valued logic, where a null gives neither true nor false. bind() has to come first: it
 * builds a new tree with resolved columns, folded literals and compiled patterns, and reports
 * unknown fields and mismatched types. matches() then walks that tree for each row without looking
 * up names again. singleContains() recognises criteria that amount to one substring test, so that
 * a caller can search the text directly.
 */
#include "JetSql.h"
#include "JetTree.h"

#include <charconv>
#include <compare>
#include <stdexcept>

namespace orv::jet {

using namespace Qt::StringLiterals;
using detail::CompareOp;
using detail::Literal;
using detail::NodeKind;

namespace {

using Node = Criteria::Node;

// Unknown is the result of testing a null. It has to stay apart from False, because Not turns
// False into True but must leave Unknown alone.
enum class Truth : unsigned char { False, True, Unknown };

// Copies the tree recursively and leaves the source node untouched. Only Compare and Like nodes
// name a field; the others just carry their bound children.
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
            throw JetError(u"The table has no field named \"%1\"."_s.arg(node.field));
        }
        bound->column = *column;
        if (node.kind == NodeKind::Like) {
            // The pattern is compiled whatever the column type, since evaluate() turns numbers
            // into text before matching them.
            bound->pattern = LikePattern::compile(node.literal.text);
        } else if (column->type == ColumnType::Text) {
            // Types are checked here once, so evaluate() can pick the comparison from the column
            // type alone.
            if (node.literal.kind != Literal::Kind::Text) {
                throw JetError(u"Data types do not match: the field \"%1\" holds text, so it cannot be compared "
                               u"with the number %2. Put the value in quotes."_s.arg(node.field, node.literal.text));
            }
            // Row text is compared in folded form, so the literal must be folded too; this makes
            // the comparison ignore case.
            bound->foldedLiteral = folded(node.literal.text);
        } else if (node.literal.kind == Literal::Kind::Text) {
            throw JetError(u"Data types do not match: the field \"%1\" holds numbers, so it cannot be compared "
                           u"with the text \"%2\"."_s.arg(node.field, node.literal.text));
        }
    }
    bound->bound = true;
    return bound;
}

Truth truthOf(bool value)
{
    return value ? Truth::True : Truth::False;
}

// A NaN compares as unordered: NotEqual then holds and every other operator fails.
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

// Returns the truth of one node, calling itself for children. Columns are read by the index that
// bind() stored.
Truth evaluate(const Node &node, const RowValues &row)
{
    switch (node.kind) {
    case NodeKind::And: {
        Truth result = Truth::True;
        for (const auto &child : node.children) {
            const Truth t = evaluate(*child, row);
            // One False settles an And even after an Unknown; without a False, a single Unknown
            // keeps the result from being True.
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
            // The mirror of And: null Or True is True, while null Or False stays Unknown.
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
        // For a null price, Not (price > 5) stays Unknown, so the row is not selected.
        return t == Truth::Unknown ? Truth::Unknown : truthOf(t == Truth::False);
    }
    case NodeKind::Compare: {
        const int index = node.column.index;
        if (row.isNull(index)) {
            return Truth::Unknown;
        }
        switch (node.column.type) {
        case ColumnType::Text:
            return truthOf(holds(node.op, row.foldedText(index).compare(node.foldedLiteral) <=> 0));
        case ColumnType::Integer: {
            const qint64 value = row.integer(index);
            // Two integers are compared as integers, because a double cannot hold every 64-bit
            // value exactly above 2^53. Against a real literal the value is widened: 3 compared
            // with 2.5 becomes 3.0.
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
            // The longest 64-bit integer takes 20 characters with its sign. to_chars writes no
            // terminator, so the view's length comes from result.ptr.
            char buffer[24];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, row.integer(index));
            matched = node.pattern.matches(std::string_view(buffer, std::size_t(result.ptr - buffer)));
            break;
        }
        case ColumnType::Real: {
            char buffer[64];
            // Gives the shortest text that reads back as the same value: 2.0 becomes "2" and 0.5
            // stays "0.5", while large values can take exponent form, such as "1e+20".
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, row.real(index));
            matched = node.pattern.matches(std::string_view(buffer, std::size_t(result.ptr - buffer)));
            break;
        }
        }
        // Negation flips only a real match result; nulls have already left as Unknown, so a
        // negated Like does not select them either.
        return truthOf(matched != node.negated);
    }
    }
    return Truth::Unknown;
}

} // namespace

// If bindNode throws, m_root has not been assigned yet and the previous tree stays in place.
void Criteria::bind(const ColumnLookup &lookup)
{
    if (!m_root) {
        throw std::logic_error("Criteria::bind() on criteria that were never parsed");
    }
    // A new tree: copies of these criteria made before binding keep theirs.
    m_root = bindNode(*m_root, lookup);
}

// Unknown counts as no match here, at the root only; inside the tree it is kept apart from False.
bool Criteria::matches(const RowValues &row) const
{
    if (!m_root || !m_root->bound) {
        throw std::logic_error("Criteria::matches() before bind()");
    }
    return evaluate(*m_root, row) == Truth::True;
}

// Answers only when the whole tree is one Like, not negated, on a text column, with a pattern of a
// star, a literal and a star. Unbound criteria give nullopt instead of throwing.
std::optional<Criteria::Contains> Criteria::singleContains() const
{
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

} // namespace orv::jet
