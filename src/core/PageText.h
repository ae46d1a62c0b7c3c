// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page as the program counts it: a string whose line ends are CR LF, two characters each.
// The text box holds one character per line end, so positions are mapped on the way in and out.

#include <QString>

#include <vector>

namespace orv {

class PageText {
public:
    void setText(const QString &text);
    // Takes the text as a text box holds it, one LF per line end.
    void setWidgetText(const QString &shown);
    const QString &text() const { return m_text; }
    // The same text with one character per line end, as the text box holds it.
    QString widgetText() const;

    int toWidget(int position) const;
    int fromWidget(int position) const;

private:
    QString m_text;
    std::vector<int> m_pairs; // positions of the CR of each CR LF
};

} // namespace orv
