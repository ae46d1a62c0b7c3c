#pragma once

// The whole run of the program.

#include <QString>

#include <functional>

namespace orv {

// Tables, settings, splash, then the main window with its features. Returns the program's exit
// code. afterFirstPage runs once the first page is drawn (the start-up benchmark ends the run
// there).
int StartMain(const QString &commandLineBook, const std::function<void()> &afterFirstPage = {});

} // namespace orv
