// SPDX-License-Identifier: GPL-3.0-or-later
#include "JetSql.h"
#include "JetTree.h"

#include <QChar>
#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv::jet {

using namespace Qt::StringLiterals;
using detail::CompareOp;
using detail::Literal;
using detail::NodeKind;

// ---------------------------------------------------------------------------------------------
// Tokens and criteria

namespace {

// Turns criteria text into a tree of nodes, and a record source into a table name with optional
// criteria. The whole text is first cut into tokens that end with an End token; a
// recursive-descent parser then walks them with one token of lookahead. OR binds loosest, then
// AND, then NOT and parentheses, with single comparisons at the bottom. Record sources are checked
// by token position instead, and the text after WHERE goes back through the criteria parser. The
// first problem found ends the work with a JetError.
struct Token {
    enum class Kind { End, Name, Text, Number, Symbol };
    Kind kind = Kind::End;
    QString text; // the name, the text without its quotes, the number or the symbol
    // Set for names written in brackets, which are not taken as keywords: [Or] can be a field, a
    // bare Or cannot.
    bool bracketed = false;
    // Offset into the tokenized text in UTF-16 units; parseRecordSource() uses it to cut out the
    // criteria.
    qsizetype begin = 0;
};

bool isNameStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Digits may follow but not start a name: "A1" is one name, while "1A" splits into the number 1
// and the name A.
bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The result holds at least the End token, even for empty or blank text. The parser relies on
// this, as it reads tokens without a bounds check.
std::vector<Token> tokenize(QStringView text)
{
    std::vector<Token> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && text[i].isSpace()) {
            ++i;
        }
        Token token;
        token.begin = i;
        if (i == n) {
            tokens.push_back(std::move(token));
            return tokens;
        }
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            token.kind = Token::Kind::Text;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (text[j] == c) {
                    // A doubled quote stands for one quote character, so 'it''s' gives it's. The
                    // other kind of quote needs no doubling.
                    if (j + 1 < n && text[j + 1] == c) {
                        token.text.append(c);
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                token.text.append(text[j]);
                ++j;
            }
            if (!closed) {
                // Both arguments go in through one arg() call, so a "%1" inside the user's text is
                // not taken for a placeholder.
                throw JetError(QCoreApplication::translate("JetParse", "The quoted text that starts with %1%2 has no closing %1.").arg(
                    c, text.mid(i + 1, 20).toString()));
            }
            i = j + 1;
        } else if (c == u'[') {
            token.kind = Token::Kind::Name;
            token.bracketed = true;
            // There is no escape for ']': the first one ends the name. Everything before it is
            // kept, spaces included.
            const qsizetype close = text.indexOf(u']', i + 1);
            if (close < 0) {
                throw JetError(QCoreApplication::translate("JetParse", "The name that starts with \"%1\" has no closing \"]\".").arg(text.mid(i, 20)));
            }
            if (close == i + 1) {
                throw JetError(QCoreApplication::translate("JetParse", "\"[]\" is not a name: put the field name between the brackets."));
            }
            token.text = text.mid(i + 1, close - i - 1).toString();
            i = close + 1;
        } else if (isNameStart(c)) {
            token.kind = Token::Kind::Name;
            qsizetype j = i + 1;
            while (j < n && isNamePart(text[j])) {
                ++j;
            }
            token.text = text.mid(i, j - i).toString();
            i = j;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
            token.kind = Token::Kind::Number;
            qsizetype j = i;
            // QChar::isDigit() also accepts digits of other scripts, so the scan tests for 0 to 9
            // itself.
            const auto isAsciiDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
            while (isAsciiDigit(j)) {
                ++j;
            }
            if (j < n && text[j] == u'.') {
                ++j;
                while (isAsciiDigit(j)) {
                    ++j;
                }
            }
            if (j < n && (text[j] == u'e' || text[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (text[k] == u'+' || text[k] == u'-')) {
                    ++k;
                }
                // The exponent is taken only if a digit follows: "1e5" is one number, but "1e" is
                // the number 1 and then the name e.
                if (isAsciiDigit(k)) {
                    j = k;
                    while (isAsciiDigit(j)) {
                        ++j;
                    }
                }
            }
            if (j == i) {
                // A digit outside ASCII: not a number we can read.
                throw JetError(QCoreApplication::translate("JetParse", "The character \"%1\" cannot be used here.").arg(c));
            }
            token.text = text.mid(i, j - i).toString();
            i = j;
        } else {
            token.kind = Token::Kind::Symbol;
            // Tried before the single characters, otherwise "<=" would be read as "<" and then
            // "=".
            static constexpr char16_t twoCharacter[][3] = {u"<>", u"<=", u">="};
            bool found = false;
            for (const char16_t *symbol : twoCharacter) {
                if (text.mid(i).startsWith(QStringView(symbol))) {
                    token.text = QString::fromUtf16(symbol, 2);
                    i += 2;
                    found = true;
                    break;
                }
            }
            if (!found) {
                // Some of these, such as ',' and ';', have no place in criteria. They still become
                // tokens, so that the parser can say what it expected instead.
                if (QStringView(u"=<>()*;,+-").contains(c)) {
                    token.text = c;
                    ++i;
                } else {
                    throw JetError(QCoreApplication::translate("JetParse", "The character \"%1\" cannot be used here.").arg(c));
                }
            }
        }
        tokens.push_back(std::move(token));
    }
}

// Keywords are ordinary Name tokens, told apart only here, without regard to case.
bool isKeyword(const Token &token, QStringView keyword)
{
    return token.kind == Token::Kind::Name && !token.bracketed && token.text.compare(keyword, Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Token &token, QStringView symbol)
{
    return token.kind == Token::Kind::Symbol && token.text == symbol;
}

QString describe(const Token &token)
{
    switch (token.kind) {
    case Token::Kind::End:
        return QCoreApplication::translate("JetParse", "the end of the text");
    case Token::Kind::Text:
        return QCoreApplication::translate("JetParse", "the text \"%1\"").arg(token.text);
    case Token::Kind::Number:
        return QCoreApplication::translate("JetParse", "the number %1").arg(token.text);
    case Token::Kind::Name:
    case Token::Kind::Symbol:
        break;
    }
    // Puts back the brackets that tokenize() removed, so the message shows the name as it was
    // typed.
    return u"\"%1\""_s.arg(token.bracketed ? QString(u'[' + token.text + u']') : token.text);
}

using Node = Criteria::Node;

class Parser {
public:
    // The tokens must end with End, since peek() and take() index the vector directly.
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    std::unique_ptr<Node> parseCriteria()
    {
        auto root = parseOr();
        // parseOr() stops at the first token it cannot use. In "a=1 b=2" that is b, and without
        // this test the rest would be silently dropped.
        if (peek().kind != Token::Kind::End) {
            throw JetError(QCoreApplication::translate("JetParse", "Expected AND, OR or the end of the criteria, but found %1.").arg(describe(peek())));
        }
        return root;
    }

private:
    // Nesting through parentheses and NOT recurses; keep it well within the stack.
    static constexpr int kMaxDepth = 200;

    const Token &peek() const { return m_tokens[m_pos]; }
    // Does not step past End, so m_pos stays a valid index however often this is called. The
    // reference points into m_tokens, which does not change during parsing, so callers may keep it
    // across later calls.
    const Token &take()
    {
        const Token &token = m_tokens[m_pos];
        if (token.kind != Token::Kind::End) {
            ++m_pos;
        }
        return token;
    }

    // Parses operands joined by one keyword. A single operand is returned as it is, so a list node
    // has at least two children; "a=1 AND b=2 AND c=3" gives one And node with three children, not
    // nested pairs.
    std::unique_ptr<Node> parseList(NodeKind kind, QStringView keyword, std::unique_ptr<Node> (Parser::*operand)())
    {
        auto first = (this->*operand)();
        if (!isKeyword(peek(), keyword)) {
            return first;
        }
        auto list = std::make_unique<Node>();
        list->kind = kind;
        list->children.push_back(std::move(first));
        while (isKeyword(peek(), keyword)) {
            take();
            list->children.push_back((this->*operand)());
        }
        return list;
    }

    std::unique_ptr<Node> parseOr() { return parseList(NodeKind::Or, u"OR", &Parser::parseAnd); }
    std::unique_ptr<Node> parseAnd() { return parseList(NodeKind::And, u"AND", &Parser::parseNot); }

    // NOT applies to the next operand only: "NOT a=1 AND b=2" means (NOT a=1) AND b=2. Calling
    // itself lets "NOT NOT a=1" work.
    std::unique_ptr<Node> parseNot()
    {
        if (isKeyword(peek(), u"NOT")) {
            take();
            DepthGuard guard(*this);
            auto node = std::make_unique<Node>();
            node->kind = NodeKind::Not;
            node->children.push_back(parseNot());
            return node;
        }
        if (isSymbol(peek(), u"(")) {
            take();
            // The guard must stay alive during parseOr(), which can come back here for an inner
            // parenthesis.
            DepthGuard guard(*this);
            auto inner = parseOr();
            if (!isSymbol(peek(), u")")) {
                throw JetError(QCoreApplication::translate("JetParse", "Expected \")\" or AND or OR, but found %1.").arg(describe(peek())));
            }
            take();
            // Parentheses leave no node of their own; they only shape the tree.
            return inner;
        }
        return parseComparison();
    }

    std::unique_ptr<Node> parseComparison()
    {
        const Token &name = take();
        if (name.kind != Token::Kind::Name || isReserved(name)) {
            throw JetError(QCoreApplication::translate("JetParse", "Expected a field name, but found %1.").arg(describe(name)));
        }
        auto node = std::make_unique<Node>();
        node->field = name.text;

        const Token &op = take();
        // "NOT LIKE" is kept as a flag on the Like node rather than as a Not node around it. A NOT
        // without LIKE after it falls through to the operator error below.
        if (isKeyword(op, u"NOT") && isKeyword(peek(), u"LIKE")) {
            take();
            node->negated = true;
            return parseLike(std::move(node));
        }
        if (isKeyword(op, u"LIKE")) {
            return parseLike(std::move(node));
        }
        static constexpr std::pair<const char16_t *, CompareOp> operators[] = {
            {u"=", CompareOp::Equal},      {u"<>", CompareOp::NotEqual}, {u"<", CompareOp::Less},
            {u"<=", CompareOp::LessEqual}, {u">", CompareOp::Greater},   {u">=", CompareOp::GreaterEqual},
        };
        bool found = false;
        for (const auto &[symbol, value] : operators) {
            if (isSymbol(op, symbol)) {
                node->op = value;
                found = true;
                break;
            }
        }
        if (!found) {
            throw JetError(QCoreApplication::translate("JetParse", "Expected =, <>, <, <=, >, >= or LIKE after the field \"%1\", but found %2.").arg(
                node->field, describe(op)));
        }
        node->kind = NodeKind::Compare;
        // The operator is passed on only for the error message.
        node->literal = parseValue(op);
        return node;
    }

    std::unique_ptr<Node> parseLike(std::unique_ptr<Node> node)
    {
        node->kind = NodeKind::Like;
        const Token &pattern = take();
        if (pattern.kind != Token::Kind::Text) {
            throw JetError(QCoreApplication::translate("JetParse", "Expected a quoted pattern after LIKE, but found %1.").arg(describe(pattern)));
        }
        node->literal.kind = Literal::Kind::Text;
        // The pattern is stored as plain text and not compiled here, so a bad bracket in it raises
        // no error during parsing.
        node->literal.text = pattern.text;
        return node;
    }

    // Accepts quoted text or a number with at most one sign. Bare words are refused.
    Literal parseValue(const Token &op)
    {
        Literal literal;
        const Token &token = take();
        if (token.kind == Token::Kind::Text) {
            literal.kind = Literal::Kind::Text;
            literal.text = token.text;
            return literal;
        }
        QString number;
        // Points at the token to be judged as a number. If a sign has no number after it, this
        // stays on the sign, and the error message names the sign.
        const Token *digits = &token;
        if ((isSymbol(token, u"-") || isSymbol(token, u"+")) && peek().kind == Token::Kind::Number) {
            number = token.text;
            digits = &take();
        }
        if (digits->kind != Token::Kind::Number) {
            throw JetError(QCoreApplication::translate("JetParse", "Expected a value (a number, or text in quotes) after \"%1\", but found %2.").arg(
                op.text, describe(*digits)));
        }
        number += digits->text;
        literal.text = number;
        bool ok = false;
        // A point or an exponent makes the value Real even when it is whole, as in 1.0 or 1e3.
        if (!number.contains(u'.') && !number.contains(u'e', Qt::CaseInsensitive)) {
            literal.integer = number.toLongLong(&ok);
            // A whole number too large for 64 bits is not an error here: 9223372036854775808 fails
            // toLongLong() and goes on to be read as a Real, with a double's precision.
            if (ok) {
                literal.kind = Literal::Kind::Integer;
                return literal;
            }
        }
        literal.real = number.toDouble(&ok);
        if (!ok) {
            throw JetError(QCoreApplication::translate("JetParse", "The number %1 cannot be used.").arg(number));
        }
        literal.kind = Literal::Kind::Real;
        return literal;
    }

    static bool isReserved(const Token &token)
    {
        return isKeyword(token, u"AND") || isKeyword(token, u"OR") || isKeyword(token, u"NOT") ||
               isKeyword(token, u"LIKE");
    }

    // Counts one level for as long as it lives, and gives it back on return or when an exception
    // passes. NOT and "(" share the count, so "NOT (" uses two levels; level 200 is accepted and
    // 201 throws.
    struct DepthGuard {
        explicit DepthGuard(Parser &parser) : m_parser(parser)
        {
            if (++m_parser.m_depth > kMaxDepth) {
                throw JetError(QCoreApplication::translate("JetParse", "The criteria are nested too deeply."));
            }
        }
        ~DepthGuard() { --m_parser.m_depth; }
        // A copy would lower the count a second time when destroyed.
        DepthGuard(const DepthGuard &) = delete;
        DepthGuard &operator=(const DepthGuard &) = delete;
        Parser &m_parser;
    };

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace

// Blank text is an error, not an empty criteria: the parser meets End where it expects a field
// name.
Criteria Criteria::parse(QStringView text)
{
    Parser parser(tokenize(text));
    Criteria criteria;
    criteria.m_root = parser.parseCriteria();
    return criteria;
}

// ---------------------------------------------------------------------------------------------
// Record sources

RecordSource parseRecordSource(QStringView text)
{
    const std::vector<Token> tokens = tokenize(text);
    // Positions past the end give the End token, so a short text like "SELECT *" fails with a
    // message about the end of the text instead of an invalid read.
    const auto token = [&tokens](std::size_t i) -> const Token & { return tokens[std::min(i, tokens.size() - 1)]; };
    const auto isSqlKeyword = [](const Token &t) {
        return isKeyword(t, u"SELECT") || isKeyword(t, u"FROM") || isKeyword(t, u"WHERE");
    };

    // Two tokens mean one name and End, so the source is just a table, such as Orders or [My
    // Orders]. [Select] passes as well, because brackets keep it from being a keyword.
    if (tokens.size() == 2 && tokens[0].kind == Token::Kind::Name && !isSqlKeyword(tokens[0])) {
        return RecordSource{tokens[0].text, std::nullopt};
    }
    if (!isKeyword(tokens[0], u"SELECT")) {
        const QStringView shown = text.trimmed();
        // Long input is cut to 40 characters and an ellipsis; blank input has nothing to show, so
        // End is described instead.
        throw JetError(QCoreApplication::translate("JetParse", "Expected a table name or \"SELECT * FROM\" a table, but found %1.").arg(
            shown.isEmpty()
                ? describe(tokens[0])
                : u"\"%1\""_s.arg(shown.size() > 40 ? shown.first(40).toString() + QChar(0x2026) : shown.toString())));
    }
    if (!isSymbol(token(1), u"*")) {
        throw JetError(
            QCoreApplication::translate("JetParse", "Only \"SELECT *\" can be used: expected \"*\" after SELECT, but found %1.").arg(describe(token(1))));
    }
    if (!isKeyword(token(2), u"FROM")) {
        throw JetError(QCoreApplication::translate("JetParse", "Expected FROM after \"SELECT *\", but found %1.").arg(describe(token(2))));
    }
    const Token &table = token(3);
    if (table.kind != Token::Kind::Name || isSqlKeyword(table)) {
        throw JetError(QCoreApplication::translate("JetParse", "Expected a table name after FROM, but found %1.").arg(describe(table)));
    }
    RecordSource source{table.text, std::nullopt};

    // Here tokens holds at least SELECT * FROM table and End.
    const std::size_t last = tokens.size() - 2; // the last token before End
    const bool semicolon = last >= 4 && isSymbol(tokens[last], u";");
    // The number of tokens that count, without End and one closing semicolon. "SELECT * FROM t;"
    // has six tokens, so last is 4 and stop is 4; without the semicolon last is 3 and stop is
    // again 4.
    const std::size_t stop = semicolon ? last : last + 1;
    if (stop == 4) {
        return source;
    }
    if (!isKeyword(tokens[4], u"WHERE")) {
        throw JetError(QCoreApplication::translate("JetParse", "Expected WHERE or the end of the record source, but found %1.").arg(describe(tokens[4])));
    }
    // Also catches "WHERE ;", since the semicolon is already left out of stop.
    if (stop == 5) {
        throw JetError(QCoreApplication::translate("JetParse", "Expected criteria after WHERE."));
    }
    const qsizetype begin = tokens[5].begin;
    // Taken from a token and not by searching the text, so a ';' inside quotes does not cut the
    // criteria short.
    const qsizetype end = semicolon ? tokens[last].begin : text.size();
    // The criteria are parsed again from the original text. In "SELECT * FROM t WHERE a=1;" begin
    // is 22 and end is 25, which gives "a=1". A second semicolon would stay in this part and be
    // refused there.
    source.where = Criteria::parse(text.mid(begin, end - begin));
    return source;
}

} // namespace orv::jet
