// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataControl.h"

#include "storage/DataCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace orv {

namespace {

// Turns clicks on four arrow buttons into moves of a borrowed DataCursor, with a caption between
// them. The constructor builds the row of widgets and connects each click to run(), which checks
// that the cursor is open, calls the matching go method and catches its CursorError. The bar keeps
// no position of its own: each step asks the cursor where it stands, so code that moves the same
// cursor elsewhere needs no call here.
enum class Glyph { First, Previous, Next, Last };

// The buttons draw their own small arrows, so that the caption between them keeps the room it
// needs in a bar of the classic width.
constexpr int kGlyphSize = 7;
constexpr int kButtonWidth = kGlyphSize + 5;

// Coordinates run from 0 to s = 7 * 4 = 28. With a bar, barWidth is 7: for First the tip stops at
// x = 7 and the bar fills 0 to 5.6, for Last the tip is at 21 and the bar fills 22.4 to 28, so a
// gap of 1.4 stays between them.
QIcon glyphIcon(Glyph glyph, const QColor &color)
{
    constexpr qreal scale = 4; // drawn large and scaled down, so it stays crisp on dense screens
    const qreal s = kGlyphSize * scale;
    QPixmap pixmap(QSize(kGlyphSize, kGlyphSize) * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const bool left = glyph == Glyph::First || glyph == Glyph::Previous;
    const bool bar = glyph == Glyph::First || glyph == Glyph::Last;
    const qreal barWidth = bar ? s * 0.25 : 0;
    const qreal tip = left ? barWidth : s - barWidth;
    const qreal base = left ? s : 0;
    painter.drawPolygon(QPolygonF({QPointF(base, 0), QPointF(base, s), QPointF(tip, s / 2)}));
    if (bar) {
        painter.drawRect(QRectF(left ? 0 : s - barWidth * 0.8, 0, barWidth * 0.8, s));
    }
    // Painting ends before the ratio is set: with a ratio of 4 in force the painter would count in
    // 7 units, not 28, and most of the arrow would fall outside.
    painter.end();
    pixmap.setDevicePixelRatio(scale);
    return QIcon(pixmap);
}

QToolButton *makeButton(QWidget *parent, const QString &objectName, Glyph glyph, const QString &accessibleName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(glyphIcon(glyph, parent->palette().color(QPalette::ButtonText)));
    button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedWidth(kButtonWidth);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setAutoRaise(false);
    // Tab reaches the button, but a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

DataControl::DataControl(DataCursor &cursor, const QString &caption, QWidget *parent)
    : QWidget(parent), m_cursor(&cursor)
{
    m_first = makeButton(this, u"cmdFirst"_qs, Glyph::First, tr("First section"));
    m_previous = makeButton(this, u"cmdPrevious"_qs, Glyph::Previous, tr("Previous section"));
    m_next = makeButton(this, u"cmdNext"_qs, Glyph::Next, tr("Next section"));
    m_last = makeButton(this, u"cmdLast"_qs, Glyph::Last, tr("Last section"));
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::StyledPanel);
    // A bar without a caption keeps its room for one, with nothing for a screen reader to read.
    QSizePolicy keep = m_caption->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_caption->setSizePolicy(keep);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_last);
    // The width stays fixed while the height follows the bar's, so the caption alone takes up
    // extra width.
    for (QToolButton *b : {m_first, m_previous, m_next, m_last}) {
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    setCaption(caption);

    connect(m_first, &QToolButton::clicked, this, [this] { run(&DataControl::goFirst); });
    connect(m_previous, &QToolButton::clicked, this, [this] { run(&DataControl::goPrevious); });
    connect(m_next, &QToolButton::clicked, this, [this] { run(&DataControl::goNext); });
    connect(m_last, &QToolButton::clicked, this, [this] { run(&DataControl::goLast); });
}

void DataControl::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    m_caption->setVisible(!caption.isEmpty());
    setAccessibleName(caption);
}

// All four buttons come through here, so an exception from the cursor does not travel on into Qt's
// event delivery. Only CursorError is caught, and with no handler set it is dropped.
void DataControl::run(void (DataControl::*move)())
{
    if (!m_cursor->isOpen()) {
        return;
    }
    try {
        (this->*move)();
    } catch (const CursorError &e) {
        if (m_onError) {
            m_onError(e);
        }
    }
}

void DataControl::goFirst()
{
    m_cursor->moveFirst();
}

void DataControl::goLast()
{
    m_cursor->moveLast();
}

// The bar never leaves the rows: it does not step onto EOF or BOF.
void DataControl::goNext()
{
    // On an empty set of rows hasCurrentRow() guards the step; on the last row the click does
    // nothing.
    if (m_cursor->hasCurrentRow() && !m_cursor->isLastRow()) {
        m_cursor->moveNext();
    }
}

void DataControl::goPrevious()
{
    if (m_cursor->hasCurrentRow() && !m_cursor->isFirstRow()) {
        m_cursor->movePrevious();
    }
}

} // namespace orv
