#pragma once

// Qt's Fusion, drawn pixel for pixel as Fusion draws it, without two costs of a first start:
// - Qt's raster engine hands every fill of more than about a hundred rows to the global thread
//   pool and waits for it. Waking the pool's threads cost more than the fills: Fusion stretches
//   its frame picture over the whole of a group box, and the page's frame took 1.3 to 2.5 ms of
//   the first paint. A tall group box frame is drawn here in bands of a few dozen rows, each
//   clipped to its band, and none of its fills reaches the pool. Between the frame's top and
//   bottom edges every row is the same row of the stretched picture: that row is drawn once,
//   alone, and set in place over the others a band at a time (drawn band by band, the page's
//   frame cost some four million instructions, a tenth of the program's first paint).
//   A long scroll bar is drawn in bands too, into an image whose own clip is the band, then set in
//   place: Fusion sets a clip of its own to draw the groove, which would undo a painter's clip.
// - Every read through Qt's image reader loads all of Qt's image plugins first, to ask each whether
//   it reads the file (about 2 ms). Fusion reads its group box frame so, and the menu bar its
//   overflow arrow when it is made. The frame is read with libpng and put where Qt's pixmap cache
//   looks for it; the arrow, which shows only when the menus do not fit, is read when it is first
//   drawn.

#include <QProxyStyle>

#include <functional>

namespace orv {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    ProgramStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Rows of the device a band holds: with a row's two pieces of frame beside the children, fewer
    // spans than the raster engine shares out.
    static constexpr int kBandRows = 32;

private:
    void drawGroupBoxFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;

    // Draws a part in bands of rows, each clipped to its band; false, with nothing drawn, for a part
    // short enough to draw at once, or under a transform that turns it.
    static bool drawInBands(QPainter *painter, const QRect &rect, const std::function<void()> &draw);
    // Draws a scroll bar in bands across it, into an image; false, with nothing drawn, where that
    // would not give Fusion's pixels (a short bar, a scaled or turned painter, see-through paint).
    bool drawScrollBarInBands(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const;
};

} // namespace orv
