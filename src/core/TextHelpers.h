// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small text rules shared by the tools that build criteria and lists from the reader's text.

#include <QString>

#include <optional>

namespace orv {

// Trims spaces only: a tab or a line break the reader put in stays part of the text.
QString TrimSpaces(const QString &text);

// The text as it goes inside a literal delimited by quote: each quote of that kind doubled.
QString DoubleQuotes(QString text, QChar quote);

// The first n characters, without cutting a character that takes two UTF-16 units in half.
QString LeftChars(const QString &text, qsizetype n);

// Why the reader's text cannot be searched for, told about that text as typed rather than the
// pattern wrapped around it; nothing when it is a usable pattern.
std::optional<QString> PatternRefusal(const QString &typed);

} // namespace orv
