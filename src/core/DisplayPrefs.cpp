// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayPrefs.h"

#include <QPalette>
#include <QWidget>

namespace orv {

bool DisplaySettings::drawsLike(const DisplaySettings &o) const
{
    return FontName == o.FontName && FontSize == o.FontSize && FontBold == o.FontBold && FontItalic == o.FontItalic &&
           ParagraphsPerPage == o.ParagraphsPerPage && ForeColor == o.ForeColor && BackColor == o.BackColor;
}

QFont DisplaySettings::fontFrom(QFont base) const
{
    base.setBold(FontBold);
    base.setPointSize(FontSize);
    base.setFamily(FontName);
    base.setItalic(FontItalic);
    return base;
}

void DisplaySettings::applyTo(QWidget *box) const
{
    box->setFont(fontFrom(box->font()));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, ForeColor);
    palette.setColor(QPalette::Base, BackColor);
    // A selection in the box's own colours, inverted, stands out as clearly as the text itself,
    // whatever colours the reader chose.
    palette.setColor(QPalette::Highlight, ForeColor);
    palette.setColor(QPalette::HighlightedText, BackColor);
    box->setPalette(palette);
}

void DisplayPrefs::set(const DisplaySettings &values)
{
    const DisplaySettings before = m_values;
    m_values = values;
    Q_EMIT changed(before);
}

} // namespace orv
