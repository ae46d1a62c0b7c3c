#include "TextHelpers.h"

namespace orv {

QString TrimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

QString DoubleQuotes(QString text, QChar quote)
{
    return text.replace(quote, QString(2, quote));
}

} // namespace orv
