#include "ProgramStyle.h"

#include "PngFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIconEngine>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace orv {

namespace {

const QString kGroupBoxFrame = u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_qs;
// The width of the edges of the frame picture, which Fusion keeps as they are; what lies between them
// is stretched.
constexpr int kFrameEdge = 6;

// The key under which QPixmap(path) looks a file up in the pixmap cache before it reads the file:
// Qt 6's own form (a test checks it). Should Qt change it, Fusion reads the file itself again.
template <typename T> void appendHex(QString &key, T value)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto *bytes = reinterpret_cast<const unsigned char *>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        key += QLatin1Char(kDigits[bytes[i] & 0xF]);
        key += QLatin1Char(kDigits[bytes[i] >> 4]);
    }
}

QString pixmapCacheKey(const QString &path)
{
    const QFileInfo info(path);
    QString key = u"qt_pixmap"_qs + info.absoluteFilePath();
    appendHex(key, uint(info.lastModified().toSecsSinceEpoch()));
    appendHex(key, quint64(info.size()));
    appendHex(key, uint(0)); // a pixmap, not a bitmap
    return key;
}

// Whether the painter only moves what it draws, by whole pixels: then an image drawn apart and set in
// place lands on the pixels the drawing itself would have covered.
bool movedWhole(const QPainter *painter)
{
    const QTransform toDevice = painter->deviceTransform();
    return toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::floor(toDevice.dx()) &&
           toDevice.dy() == std::floor(toDevice.dy());
}

// An icon made when it is first drawn or measured.
class LaterIcon : public QIconEngine {
public:
    explicit LaterIcon(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked when a button is given the icon; the style's own icons are never null.
    bool isNull() override { return m_made ? m_made->isNull() : false; }
    QString key() const override { return u"orvane-later"_qs; }
    QIconEngine *clone() const override { return new LaterIcon(*this); }

private:
    const QIcon &icon()
    {
        if (!m_made) {
            m_made = m_make();
        }
        return *m_made;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_made;
};

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_qs))
{
    const QString key = pixmapCacheKey(kGroupBoxFrame);
    QPixmap kept;
    if (!QPixmapCache::find(key, &kept)) {
        const QImage frame = ReadPng(kGroupBoxFrame);
        if (!frame.isNull()) {
            QPixmapCache::insert(key, QPixmap::fromImage(frame));
        }
    }
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == PE_FrameGroupBox) {
        drawGroupBoxFrame(option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawGroupBoxFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto fusion = [&](QPainter *on) { QProxyStyle::drawPrimitive(PE_FrameGroupBox, option, on, widget); };
    const auto drawn = [&] { fusion(painter); };
    const QRect &rect = option->rect;
    // The rows surely alike: Fusion starts the frame a title's height and a few pixels down, and a
    // smoothed picture blends its edges into the next row or two.
    const int title = std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    const int first = title + 8 + kFrameEdge + 1;
    const int end = rect.height() - kFrameEdge - 2;
    if (end - first < 2 * kBandRows || !movedWhole(painter) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        if (!drawInBands(painter, rect, drawn)) {
            drawn();
        }
        return;
    }
    // Above and below, as Fusion draws them.
    for (const QRect part : {QRect(rect.left(), rect.top(), rect.width(), first),
                             QRect(rect.left(), rect.top() + end, rect.width(), rect.height() - end)}) {
        if (!drawInBands(painter, part, drawn)) {
            painter->save();
            painter->setClipRect(part, Qt::IntersectClip);
            drawn();
            painter->restore();
        }
    }
    // One row between them, drawn over nothing: each pixel there is one pixel of the picture, so set
    // over what lies beneath it gives what Fusion gives drawing over it.
    QImage row(rect.width(), 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    {
        QPainter alone(&row);
        alone.setRenderHints(painter->renderHints());
        alone.translate(-rect.left(), -(rect.top() + first));
        fusion(&alone);
    }
    QImage band(rect.width(), kBandRows, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kBandRows; ++y) {
        std::memcpy(band.scanLine(y), row.constScanLine(0), size_t(row.bytesPerLine()));
    }
    for (int at = first; at < end; at += kBandRows) {
        painter->drawImage(QPoint(rect.left(), rect.top() + at), band,
                           QRect(0, 0, rect.width(), std::min(kBandRows, end - at)));
    }
}

bool ProgramStyle::drawInBands(QPainter *painter, const QRect &rect, const std::function<void()> &draw)
{
    const QTransform toDevice = painter->deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() <= 0) {
        return false;
    }
    const int band = std::max(1, int(kBandRows / toDevice.m22()));
    if (rect.height() <= band) {
        return false;
    }
    for (int at = 0; at < rect.height(); at += band) {
        painter->save();
        painter->setClipRect(QRect(rect.left(), rect.top() + at, rect.width(), std::min(band, rect.height() - at)),
                             Qt::IntersectClip);
        draw();
        painter->restore();
    }
    return true;
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (control == CC_ScrollBar && drawScrollBarInBands(option, painter, widget)) {
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

bool ProgramStyle::drawScrollBarInBands(const QStyleOptionComplex *option, QPainter *painter,
                                        const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    const QRect &rect = option->rect;
    if (!bar || rect.isEmpty()) {
        return false;
    }
    // Bands cut across the bar: a line along it is one span a pixel, and a band's length and the
    // bar's width, for the ends of the groove's outline, make the spans of one fill.
    const bool upright = bar->orientation == Qt::Vertical;
    const int length = upright ? rect.height() : rect.width();
    const int across = upright ? rect.width() : rect.height();
    const int step = std::max(8, 80 - across);
    if (length <= step || !movedWhole(painter) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        styleHint(SH_ScrollBar_Transient, option, widget)) {
        return false;
    }
    const auto band = [&](int at) {
        const int part = std::min(step, length - at);
        return upright ? QRect(0, at, across, part) : QRect(at, 0, part, across);
    };
    // The whole bar is drawn once a band, into one image whose own clip is the band. Fusion's clips
    // are set within that one, and its lines are stepped over the whole image, so each pixel is the
    // one it draws at once (in an image of its own, a band would cut a closed outline's first line
    // short, and that outline's first corner would be drawn twice).
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    QPaintEngine *engine = image.isNull() ? nullptr : image.paintEngine();
    if (!engine) {
        return false;
    }
    image.fill(Qt::transparent);
    for (int at = 0; at < length; at += step) {
        engine->setSystemClip(QRegion(band(at)));
        QPainter alone(&image);
        alone.setRenderHints(painter->renderHints());
        alone.setPen(painter->pen());
        alone.setBrush(painter->brush());
        alone.setFont(painter->font());
        alone.translate(-rect.topLeft());
        QProxyStyle::drawComplexControl(CC_ScrollBar, option, &alone, widget);
    }
    engine->setSystemClip(QRegion());
    // Fusion first fills the whole bar with its groove; a pixel left see-through would show what
    // lies beneath differently, so then the bar is drawn as it stands.
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; })) {
            return false;
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
    // Set in place a band at a time too: under a clip of many rectangles the whole image would be
    // one fill.
    for (int at = 0; at < length; at += step) {
        painter->drawImage(rect.topLeft() + band(at).topLeft(), image, band(at));
    }
    return true;
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    std::optional<QStyleOption> given;
    if (option) {
        given = *option;
    }
    return QIcon(new LaterIcon(
        [base = QPointer<QStyle>(baseStyle()), icon, given, from = QPointer<const QWidget>(widget)]() -> QIcon {
            if (!base) {
                return QIcon();
            }
            return base->standardIcon(icon, given ? &*given : nullptr, from.data());
        }));
}

} // namespace orv
