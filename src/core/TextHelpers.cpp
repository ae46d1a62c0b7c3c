// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextHelpers.h"

#include "criteria/JetSql.h"

#include <QCoreApplication>

namespace orv {

// Two indexes close in on the part to keep. Testing them against each other first stops a text of
// nothing but spaces at an empty result.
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

std::optional<QString> PatternRefusal(const QString &typed)
{
    // The compiled pattern is dropped; only whether compiling throws matters here.
    try {
        jet::LikePattern::compile(typed);
    } catch (const jet::JetError &e) {
        return QCoreApplication::translate("TextHelpers", "\"%1\" cannot be looked for.").arg(typed) + u"\r\n\r\n" + e.message();
    }
    return std::nullopt;
}

QString LeftChars(const QString &text, qsizetype n)
{
    if (text.size() <= n) {
        return text;
    }
    // The last unit kept would be text[n - 1], so n must be at least 1; a high surrogate there
    // goes too.
    return text.left(text[n - 1].isHighSurrogate() ? n - 1 : n);
}

} // namespace orv
