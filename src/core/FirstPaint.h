// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work that must not hold back the first page: run from the event loop once a widget has been
// painted for the first time, so that the paint has reached the screen first.

#include <QObject>

#include <functional>

class QWidget;

namespace orv {

// Runs what once, after the first paint of widget; nothing if context goes first.
void AfterFirstPaint(QWidget *widget, QObject *context, std::function<void()> what);

// How long the work that reads the whole book (the read-ahead of the kept text, the damage check)
// waits once the first page is on screen: started at once, it ran beside what a reader does first,
// and a headers index opened at once took twice as long.
inline constexpr int kWholeBookWorkAfterMs = 400;

} // namespace orv
