// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The page view: a number of consecutive sections from the current row in the page text, the
// window caption, and the highlight of the find text. Every move of the main cursor ends here.

#include "PageText.h"

#include <QObject>
#include <QVariant>

#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace orv {

struct AppContext;
class DataCursor;

inline constexpr int kPageLimit = 31500;

class PageView : public QObject {
    Q_OBJECT

public:
    PageView(AppContext &ctx, DataCursor &cursor, QWidget *window, QPlainTextEdit *txtMain, QLineEdit *txtFind,
             QPlainTextEdit *txtNote);

    void WriteTextToScreen();
    void AssignCaption(const QVariant &fromPage, const QString &toPage);
    // Puts the display settings on the page and note panes; with rebuild, redraws the page too.
    void ApplyDisplayFont(bool rebuild = true);

    const PageText &page() const { return m_page; }
    // Selection of the page text in page positions (CR LF counting two).
    int selectionStart() const;
    int selectionLength() const;
    void selectInPage(int start, int length);
    // The selected page text, line ends CR LF.
    QString selectedText() const;
    // The main window's caption as the page set it.
    QString caption() const;

    // The note pane's text with CR LF line ends, and a selection in it counted the same way.
    QString noteText() const;
    void selectInNote(int start, int length);
    // Puts the keyboard focus on the page text.
    void focusPage();
    // Gives the note pane the keyboard focus, its window brought to the front.
    void focusNote();
    // Selects the first occurrence of text in the page, ignoring case, unless it is at the very
    // start of the page. Returns whether it selected.
    bool selectFirstOccurrence(const QString &text);

private:
    void onReposition();
    void report(const QString &text);

    AppContext &m_ctx;
    DataCursor &m_cursor;
    QWidget *m_window;
    QPlainTextEdit *m_txtMain;
    QLineEdit *m_txtFind;
    QPlainTextEdit *m_txtNote;
    PageText m_page;
    // The first section of the page on screen.
    std::optional<qint64> m_shownStart;
};

} // namespace orv
