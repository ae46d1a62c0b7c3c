// SPDX-License-Identifier: GPL-3.0-or-later
// The LIKE matcher against the plain reference matcher: for any pattern and text, the same
// answer, or the same refusal of the pattern. Input: the pattern (UTF-8), a NUL, the text (any
// bytes, folded as the cursor folds the database's text).

#include "FuzzSupport.h"
#include "LikeReference.h"
#include "criteria/Fold.h"
#include "criteria/JetLike.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const void *nul = std::memchr(bytes, 0, size);
    const std::size_t patternSize = nul ? std::size_t(static_cast<const char *>(nul) - bytes) : size;
    const QString pattern = QString::fromUtf8(bytes, qsizetype(patternSize));
    const std::string_view raw =
        nul ? std::string_view(bytes + patternSize + 1, size - patternSize - 1) : std::string_view();
    std::string text;
    jet::appendFolded(raw, text);

    const reference::LikeAnswer expected = reference::like(pattern, text);
    reference::LikeAnswer actual;
    try {
        actual = jet::LikePattern::compile(pattern).matches(text) ? reference::LikeAnswer::Match
                                                                  : reference::LikeAnswer::NoMatch;
    } catch (const jet::JetError &e) {
        actual = e.message().contains(u"runs backwards") ? reference::LikeAnswer::Backwards
                                                         : reference::LikeAnswer::Unclosed;
    }
    if (actual != expected) {
        fuzz::fail("the LIKE matcher and the reference disagree",
                   u"pattern: " + pattern + u"\ntext (folded, hex): " +
                       QString::fromLatin1(QByteArray::fromStdString(text).toHex()) +
                       u"\nexpected %1, got %2 (0 match, 1 no match, 2 unclosed, 3 backwards)"_qs.arg(int(expected))
                           .arg(int(actual)));
    }
    return 0;
}
