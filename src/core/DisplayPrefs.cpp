#include "DisplayPrefs.h"

namespace orv {

bool DisplaySettings::drawsLike(const DisplaySettings &o) const
{
    return FontName == o.FontName && FontSize == o.FontSize && FontBold == o.FontBold && FontItalic == o.FontItalic &&
           ParagraphsPerPage == o.ParagraphsPerPage && ForeColor == o.ForeColor && BackColor == o.BackColor;
}

void DisplayPrefs::set(const DisplaySettings &values)
{
    const DisplaySettings before = m_values;
    m_values = values;
    Q_EMIT changed(before);
}

} // namespace orv
