/*
 * Converts lengths between twips, 1440 to the inch, and pixels, using the primary screen's
 * horizontal logical DPI for heights too.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace orv::twips {

double twipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int toPixels(double twips)
{
    // At 96 DPI a pixel is 15 twips, so 2580 twips give 172 pixels.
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
