// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places and sizes of windows and controls are kept in twips (1/1440 inch) and converted with
// the screen's logical DPI: at 96 DPI a pixel is 15 twips. A desktop font larger than the one the
// layouts were drawn for makes a twip as many times more pixels as the font is larger.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace orv::twips {

double twipsPerPixel();
int toPixels(double twips);
int fromPixels(int pixels);
QRect toPixels(double left, double top, double width, double height);

} // namespace orv::twips
