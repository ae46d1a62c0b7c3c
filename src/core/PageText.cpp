// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageText.h"

#include <algorithm>

namespace orv {

void PageText::setText(const QString &text)
{
    m_text = text;
    m_pairs.clear();
    for (qsizetype i = text.indexOf(u"\r\n"); i >= 0; i = text.indexOf(u"\r\n", i + 2)) {
        m_pairs.push_back(int(i));
    }
}

void PageText::setWidgetText(const QString &shown)
{
    QString text = shown;
    text.replace(u'\n', u"\r\n"_qs);
    setText(text);
}

QString PageText::widgetText() const
{
    QString shown = m_text;
    shown.replace(u"\r\n"_qs, u"\n"_qs);
    shown.replace(u'\r', u'\n');
    return shown;
}

int PageText::toWidget(int position) const
{
    // Every pair that starts before the position lost its CR in the box.
    const auto before = std::lower_bound(m_pairs.begin(), m_pairs.end(), position) - m_pairs.begin();
    return position - int(before);
}

int PageText::fromWidget(int position) const
{
    // Pair i sits at widget position m_pairs[i] - i; count the pairs before the position.
    int low = 0;
    int high = int(m_pairs.size());
    while (low < high) {
        const int mid = (low + high) / 2;
        if (m_pairs[size_t(mid)] - mid < position) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return position + low;
}

} // namespace orv
