#pragma once

// A PNG picture read with libpng itself. Every read through Qt's image reader loads all of Qt's
// image plugins first (gif, ico, jpeg and libjpeg), to ask each whether it reads the file: about
// 2 ms of a start that reads only a PNG built into Qt.

#include <QImage>
#include <QString>

namespace orv {

// The picture as ARGB32 (not premultiplied), as Qt's own reader gives a PNG with alpha; null when
// the file cannot be read or is no PNG.
QImage ReadPng(const QString &path);

} // namespace orv
