// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineList.h"


#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

namespace {

// The width of a line from its characters' advances, remembered per character. Shaping only
// takes width away from that sum (kerning, ligatures, marks over letters), so it bounds the line
// from above; a character it cannot answer for makes the line one to measure whole.
class Advances {
public:
    explicit Advances(const QFont &font) : m_metrics(font), m_advance(0x10000, kUnknown) {}

    // None for a line that must be measured whole.
    std::optional<qreal> estimate(const QString &line)
    {
        qreal sum = 0;
        for (const QChar c : line) {
            float &advance = m_advance[c.unicode()];
            if (advance == kUnknown) {
                advance = measure(c);
            }
            if (advance < 0) {
                return std::nullopt;
            }
            sum += advance;
        }
        return sum;
    }
    qreal shapedWidth(const QString &line) const { return m_metrics.horizontalAdvance(line); }
    // What a font's kerning might yet add to a line: more than any font here adds.
    qreal slack() const { return m_metrics.averageCharWidth(); }

private:
    static constexpr float kUnknown = -2;
    static constexpr float kWhole = -1;

    // Tabs and other controls, invisible formatting, surrogates, other scripts and characters the
    // font lacks (drawn in another font, perhaps a taller one) are left to the view's own measure.
    float measure(QChar c) const
    {
        const QChar::Category category = c.category();
        const QChar::Script script = c.script();
        const bool plain =
            category != QChar::Other_Control && category != QChar::Other_Format && !c.isSurrogate() &&
            (script == QChar::Script_Common || script == QChar::Script_Inherited || script == QChar::Script_Latin) &&
            m_metrics.inFont(c);
        return plain ? float(m_metrics.horizontalAdvance(c)) : kWhole;
    }

    QFontMetricsF m_metrics;
    std::vector<float> m_advance;
};

} // namespace

// The view's own delegate: one size for every line once they are fitted, and under the Fusion
// style each line drawn as that style draws it, with the text shaped once instead of thrice.
class LineList::Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return fitted.isValid() ? fitted : measured(option, index);
    }
    QSize measured(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        return QStyledItemDelegate::sizeHint(option, index);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        constexpr auto extras = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                                QStyleOptionViewItem::WrapText;
        // Only where every line fits its item and the style is the one whose drawing this follows.
        const bool fusion = std::strcmp(style->metaObject()->className(), "QFusionStyle") == 0;
        if (!fitted.isValid() || !fusion || (opt.features & extras) || opt.direction != Qt::LeftToRight ||
            (opt.state & QStyle::State_Editing) || opt.text.isEmpty() || opt.text.contains(QChar::LineSeparator)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The ground and the selection as for any line, then the text, then the focus frame.
        QStyleOptionViewItem ground = opt;
        ground.text.clear();
        ground.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &ground, painter, widget);
        const QString &text = opt.text;

        QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) {
            group = QPalette::Inactive;
        }
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        QTextLayout layout(text, opt.font);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                 layout.boundingRect().size().toSize(), area);
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        layout.draw(painter, QPointF(area.x(), placed.top()));
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(opt);
            frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
            frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup frameGroup =
                (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            frame.backgroundColor = opt.palette.color(
                frameGroup, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
        }
        painter->restore();
    }

    QSize fitted;
};

LineList::LineList(QWidget *parent) : QListWidget(parent), m_delegate(new Delegate(this))
{
    setItemDelegate(m_delegate);
}

void LineList::setLines(const QStringList &lines)
{
    clear();
    m_delegate->fitted = QSize();
    setUniformItemSizes(false);
    addItems(lines);
    fitLines();
}

void LineList::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && count() > 0) {
        // Measured again in the new font; failing that the view measures each line.
        m_delegate->fitted = QSize();
        setUniformItemSizes(false);
        fitLines();
        scheduleDelayedItemsLayout();
    }
}

bool LineList::fitLines()
{
    const int n = count();
    if (n == 0) {
        return true;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (itemDelegate() != m_delegate) {
        return false;
    }
    const auto viewSize = [&](int row) { return m_delegate->measured(option, model()->index(row, 0)); };

    Advances advances(option.font);
    std::vector<std::pair<qreal, int>> plain; // estimated width, row
    std::vector<int> whole;
    plain.reserve(size_t(n));
    for (int row = 0; row < n; ++row) {
        if (const std::optional<qreal> width = advances.estimate(item(row)->text())) {
            plain.emplace_back(*width, row);
        } else {
            whole.push_back(row);
        }
    }

    // Lines in the list's own font are all as tall; one drawn partly in another may be taller.
    QSize size(0, -1);
    const auto take = [&size](QSize measured) {
        if (size.height() >= 0 && measured.height() != size.height()) {
            return false;
        }
        size = QSize(std::max(size.width(), measured.width()), measured.height());
        return true;
    };
    if (!plain.empty() && !take(viewSize(plain.front().second))) {
        return false;
    }
    for (const int row : whole) {
        if (!take(viewSize(row))) {
            return false;
        }
    }

    // The widest in the view's own measure is among the lines whose estimate reaches the widest
    // shaped width found so far; the estimates say where to stop.
    std::sort(plain.begin(), plain.end(), std::greater<>());
    std::vector<std::pair<qreal, int>> shaped;
    qreal widest = -1;
    for (const auto &[estimate, row] : plain) {
        if (estimate + advances.slack() < widest) {
            break;
        }
        const qreal width = advances.shapedWidth(item(row)->text());
        shaped.emplace_back(width, row);
        widest = std::max(widest, width);
    }
    for (const auto &[width, row] : shaped) {
        // Within a pixel, since the view rounds its own measure.
        if (width >= widest - 1 && !take(viewSize(row))) {
            return false;
        }
    }

    m_delegate->fitted = size;
    setUniformItemSizes(true);
    return true;
}

} // namespace orv
