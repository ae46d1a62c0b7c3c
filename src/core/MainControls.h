// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls of the main window that a feature attaches to, each set handed out by the window
// to the one feature that serves it. The window still owns, places and names them.

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace orv {

class SplitterBar;

// The find area: the find box, Whole Word / Any Part, and Next, Previous, First, Last.
struct FindControls {
    QLineEdit *txtFind;
    std::array<QRadioButton *, 2> optFind;
    std::array<QPushButton *, 4> cmdFind;
};

// The Query and UnQuery buttons, and the find box a query fills with its first term.
struct QueryControls {
    std::array<QPushButton *, 2> cmdQuery;
    QLineEdit *txtFind;
};

// The Headers button beside the section list.
struct HeadersControls {
    QPushButton *cmdGoTo;
};

// The note pane, and the bar above it that carries its caption.
struct NoteControls {
    QPlainTextEdit *txtNote;
    SplitterBar *cmdBar;
};

// The page scroll bar in its frame, its floating page button, the section list, and the page
// text, whose paging keys move through the book.
struct NavigationControls {
    QGroupBox *famMove;
    QScrollBar *hsbMain;
    QPushButton *cmdLocate;
    QComboBox *cmbGoto;
    QPlainTextEdit *txtMain;
};

// Everything the window's layout moves and sizes.
struct LayoutControls {
    QWidget *clientArea;
    QGroupBox *famPage;
    QPlainTextEdit *txtMain;
    SplitterBar *cmdBar;
    QPlainTextEdit *txtNote;
    QGroupBox *famTextToLookFor;
    QGroupBox *famMove;
    QGroupBox *famQuery;
    QGroupBox *famGoTo;
};

} // namespace orv
