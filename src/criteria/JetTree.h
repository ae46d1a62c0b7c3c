// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tree that the criteria parser builds and the evaluator binds and walks. Internal to
// JetParse.cpp and JetEval.cpp.

#include "JetSql.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace orv::jet {

namespace detail {

enum class NodeKind { And, Or, Not, Compare, Like };
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

struct Literal {
    enum class Kind { Text, Integer, Real };
    Kind kind = Kind::Text;
    QString text; // the text, or the number as written
    qint64 integer = 0;
    double real = 0;
};

} // namespace detail

struct Criteria::Node {
    detail::NodeKind kind = detail::NodeKind::Compare;
    std::vector<std::unique_ptr<Node>> children; // And, Or: two or more; Not: one

    // Compare and Like
    QString field;
    detail::CompareOp op = detail::CompareOp::Equal;
    bool negated = false; // NOT LIKE
    detail::Literal literal;

    // Filled in by bind(), on a fresh copy of the tree
    bool bound = false;
    ColumnRef column;
    std::string foldedLiteral;
    LikePattern pattern;
    int term = -1; // Like: its place among the tree's LIKE comparisons, in the order of the text
};

} // namespace orv::jet
