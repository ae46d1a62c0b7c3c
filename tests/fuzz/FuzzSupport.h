// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: a Qt application object for the life of the process, and a
// failure that stops the fuzzer with a message.

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace orv::fuzz {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "orvane-fuzz";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv);
    }
}

[[noreturn]] inline void fail(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "FUZZ FAILURE: %s\n%s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

} // namespace orv::fuzz
