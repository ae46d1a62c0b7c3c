#pragma once

// Jet LIKE patterns over case-folded UTF-8 text, and the folding itself.

#include <QString>
#include <QStringView>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orv::jet {

// A criteria text, record source or LIKE pattern that cannot be used. message() is for the reader.
class JetError : public std::runtime_error {
public:
    explicit JetError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Every text comparison works on folded text: simple Unicode case folding, code point by code
// point, kept as UTF-8. Bytes that are not valid UTF-8 are copied unchanged.
void appendFolded(std::string_view utf8, std::string &out);
// The most bytes folding n bytes can take: a character may grow from two bytes to three.
constexpr std::size_t foldedRoom(std::size_t n)
{
    return n + n / 2 + 4;
}
// Folds into room for foldedRoom(utf8.size()) bytes at out; returns the end of what it wrote.
char *foldInto(std::string_view utf8, char *out);
std::string folded(QStringView text);

class LikePattern {
public:
    // '*' any run, '?' one character, '#' one digit, '[abc]', '[a-z]', '[!abc]'; everything else
    // literal, compared without regard to case. Throws JetError when a '[' has no closing ']'.
    static LikePattern compile(QStringView pattern);

    // foldedText must come from appendFolded()/folded().
    bool matches(std::string_view foldedText) const;

    // For '*literal*' (a non-empty literal without wildcards): the folded literal, so that a
    // caller can scan many texts at once with a substring search. Otherwise nullptr.
    const std::string *containsLiteral() const;

    struct Impl;

private:
    std::shared_ptr<const Impl> m_impl;
};

} // namespace orv::jet
