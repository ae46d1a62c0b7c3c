// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Jet LIKE patterns over case-folded UTF-8 text.

#include "Fold.h"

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
