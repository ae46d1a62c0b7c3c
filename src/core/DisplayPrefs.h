// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reader's display choices: font, colours, sections per page, the note pane's height and
// whether it is shown. One setter changes them and tells everyone who draws with them.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class QWidget;

namespace orv {

struct DisplaySettings {
    QString FontName = u"Times New Roman"_qs;
    int FontSize = 12; // points
    bool FontBold = false;
    bool FontItalic = false;
    int ParagraphsPerPage = 4; // 1 to 10
    QColor ForeColor = QColor(255, 255, 255);
    QColor BackColor = QColor(0, 0, 255);
    int NoteHeight = 500; // twips
    bool ViewNote = true;

    bool operator==(const DisplaySettings &) const = default;
    // base with the reader's font name, size, bold and italic.
    QFont fontFrom(QFont base) const;
    // The reader's font and colours on a text box.
    void applyTo(QWidget *box) const;
    // Whether the two differ in what the page and note panes are drawn with (font, colours,
    // sections per page), as opposed to only the note pane's place.
    bool drawsLike(const DisplaySettings &other) const;
};

class DisplayPrefs : public QObject {
    Q_OBJECT

public:
    explicit DisplayPrefs(QObject *parent = nullptr) : QObject(parent) {}

    const DisplaySettings &get() const { return m_values; }
    // Takes all the values at once and emits changed(), also when nothing differs: setting the
    // same values again redraws the page.
    void set(const DisplaySettings &values);

Q_SIGNALS:
    // before holds the values as they were; get() already returns the new ones.
    void changed(const DisplaySettings &before);

private:
    DisplaySettings m_values;
};

} // namespace orv
