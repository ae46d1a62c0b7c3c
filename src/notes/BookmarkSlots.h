// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reader's bookmarks, as held in the program state's four parallel slot arrays, with the rules
// on them: which slot Add takes, which slots the menu and the edit dialog list, and how the edit
// dialog's rows are packed back. Whoever shows the slots listens to changed().

#include <QObject>
#include <QString>

#include <vector>

namespace orv {

struct AppState;

// One bookmark as its four slot texts hold it.
struct Bookmark {
    QString text;    // the description; empty means the slot is free
    QString section; // the section label, " " for a section without one
    QString page;
    QString id; // decimal digits; empty before first use, "-1" once emptied
};

// Slots 0 to 8 are the reader's; slot 9 is kept as it was found.
inline constexpr int kUsableBookmarks = 9;

class BookmarkSlots : public QObject {
    Q_OBJECT

public:
    explicit BookmarkSlots(AppState &state, QObject *parent = nullptr);

    Bookmark at(int slot) const;
    // The first of slots 0 to 8 with an empty description; -1 when all are taken.
    int firstFree() const;
    // The menu lists a slot with a description.
    bool isInMenu(int slot) const;
    // The edit dialog lists a slot whose ID is a number above 0.
    bool isInEditor(int slot) const;
    // Section, one space, description.
    QString menuCaption(int slot) const;

    // Puts bookmark into slot (0 to 8).
    void fill(int slot, const Bookmark &bookmark);
    // Rewrites slots 0, 1, 2, ... with kept in order and empties the rest of slots 0 to 8.
    void pack(const std::vector<Bookmark> &kept);

Q_SIGNALS:
    void changed();
    // A bookmark was put into slot by Add (changed() follows).
    void added(int slot);

private:
    AppState &m_state;
};

// The value of the number a text starts with, after leading spaces; 0 when it starts with none.
double LeadingNumber(QStringView text);
// A number as plain decimal digits.
QString DecimalText(double value);

} // namespace orv
