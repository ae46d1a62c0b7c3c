// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace orv::twips {

namespace {

// The size of the desktop font the layouts were drawn for: Qt's own default UI font on a Linux
// desktop that sets none.
constexpr double kDesignFontPoints = 9.0;

double screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// How much larger the desktop font is than the one the layouts were drawn for. The controls take
// that font, so their places and sizes grow with it and every caption keeps its room; a smaller
// font keeps the layouts as drawn, since the fonts the program sets itself do not shrink.
double fontScale(double dpi)
{
    if (!qGuiApp) {
        return 1.0;
    }
    const QFont font = QGuiApplication::font();
    double points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0) {
        points = font.pixelSize() * 72.0 / dpi;
    }
    return points > kDesignFontPoints ? points / kDesignFontPoints : 1.0;
}

} // namespace

double twipsPerPixel()
{
    const double dpi = screenDpi();
    return 1440.0 / dpi / fontScale(dpi);
}

int toPixels(double twips)
{
    return int(std::lround(twips / twipsPerPixel()));
}

int fromPixels(int pixels)
{
    return int(std::lround(pixels * twipsPerPixel()));
}

QRect toPixels(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace orv::twips
