// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The add dialog: the reader describes the section on screen and OK keeps it as a bookmark.

#include <QDialog>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace orv {

class Bookmarks;

class FrmAddBookmark : public QDialog {
    Q_OBJECT

public:
    FrmAddBookmark(Bookmarks &bookmarks, QWidget *parent);

    // Centres the dialog and names the section it was opened on in its caption.
    void Load();
    // 0 OK, 1 Cancel.
    void cmdAddBookMarkClick(int index);

private:
    Bookmarks &m_bookmarks;

    // The controls, named as their object names.
    QGroupBox *famAddBookMark = nullptr;
    QLineEdit *txtAddBookMark = nullptr;
    std::array<QPushButton *, 2> cmdAddBookMark{};
};

} // namespace orv
