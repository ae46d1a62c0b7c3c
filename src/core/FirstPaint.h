#pragma once

// Work that must not hold back the first page: run from the event loop once a widget has been
// painted for the first time, so that the paint has reached the screen first.

#include <QObject>

#include <functional>

class QWidget;

namespace orv {

// Runs what once, after the first paint of widget; nothing if context goes first.
void AfterFirstPaint(QWidget *widget, QObject *context, std::function<void()> what);

} // namespace orv
