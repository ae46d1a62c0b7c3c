#pragma once

// QPlainTextEdit lays out a line that has no place to break in time that grows with the square
// of its length: a note of 1 MiB in one word froze the window for about a minute each time it
// was shown. Such text is wrapped anywhere instead, which costs time in proportion to its
// length; text with places to break goes on breaking between words.

class QPlainTextEdit;

namespace orv {

// From now on, whatever the box holds. Gives the box a new document, with the text it holds.
void wrapLongWordsAnywhere(QPlainTextEdit *edit);

} // namespace orv
