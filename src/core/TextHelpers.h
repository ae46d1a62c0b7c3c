#pragma once

// Small text rules shared by the tools that build criteria and lists from the reader's text.

#include <QString>

namespace orv {

// Trims spaces only: a tab or a line break the reader put in stays part of the text.
QString TrimSpaces(const QString &text);

// The text as it goes inside a literal delimited by quote: each quote of that kind doubled.
QString DoubleQuotes(QString text, QChar quote);

} // namespace orv
