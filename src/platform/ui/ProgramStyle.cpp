#include "ProgramStyle.h"

#include "PngFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <functional>
#include <optional>

namespace orv {

namespace {

const QString kGroupBoxFrame = u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_qs;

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
    if (element == PE_FrameGroupBox &&
        drawInBands(painter, option->rect, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); })) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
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
