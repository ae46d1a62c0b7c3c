// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The edit dialog: one row per bookmark, where the reader changes descriptions and clears rows.
// Its OK rewrites the bookmarks from the rows, packed in their order. A bookmark added while it
// is open joins its rows, so that OK keeps it.

#include "BookmarkSlots.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class MessageService;

class FrmBookmarks : public QDialog {
    Q_OBJECT

public:
    FrmBookmarks(BookmarkSlots &bookmarks, MessageService &messages, QWidget *parent);

    // Centres the dialog and fills its rows.
    void Load();
    void SetupScreen();
    void cmdClearClick(int row);
    // 0 Cancel, 1 OK.
    void cmdBookmarkClick(int index);

    // Whether a bookmark added now would find a row: one not in use, or one whose description
    // is empty (OK would drop it).
    bool hasRoom() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showRow(int row, const Bookmark &bookmark);
    void takeIn(int slot);
    int rowFor(int slot) const;
    bool isFree(int row) const;

    BookmarkSlots &m_bookmarks;
    MessageService &m_messages;
    // The controls, named as their object names.
    QGroupBox *famBookMark = nullptr;
    std::array<QLabel *, 3> lblTitleSection{};
    std::array<QLabel *, kUsableBookmarks> lblSection{};
    std::array<QLabel *, kUsableBookmarks> Label1{};
    std::array<QLineEdit *, kUsableBookmarks> txtBookmark{};
    std::array<QPushButton *, kUsableBookmarks> cmdClear{};
    std::array<QLabel *, 12> txtID{};
    std::array<QPushButton *, 2> cmdBookmark{};

    std::array<bool, kUsableBookmarks> m_inUse{};
};

} // namespace orv
