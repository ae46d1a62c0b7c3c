#pragma once

// What the Jet tests share: the message of the error that a call throws.

#include "platform/JetLike.h"

#include <QString>

namespace orv::test {

template <typename F> QString errorOf(F &&f)
{
    try {
        f();
    } catch (const jet::JetError &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace orv::test
