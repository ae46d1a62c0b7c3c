// SPDX-License-Identifier: GPL-3.0-or-later
#include "Navigation.h"

#include "AppContext.h"
#include "BookSession.h"
#include "MainActions.h"
#include "PageView.h"
#include "TextHelpers.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>

namespace orv {

Navigation::Navigation(const FeatureContext &ctx, const NavigationControls &controls) : m_ctx(ctx), m_ui(controls)
{
    // Without tracking a drag changes the value only when the thumb is let go, so a drag seeks
    // once, on release, while the floating button follows the thumb.
    m_ui.hsbMain->setTracking(false);
    connect(m_ui.hsbMain, &QScrollBar::sliderMoved, this, &Navigation::hsbMainScroll);
    connect(m_ui.hsbMain, &QScrollBar::valueChanged, this, &Navigation::hsbMainChange);
    // A thumb let go where it started changes no value; the floating button must still go.
    connect(m_ui.hsbMain, &QScrollBar::sliderReleased, this, [this] { m_ui.cmdLocate->setVisible(false); });
    connect(m_ui.cmbGoto, &QComboBox::activated, this, &Navigation::cmbGotoClick);
    MainActions &actions = m_ctx.actions;
    for (int n = 1; n <= 10; ++n) {
        actions.serve(actions.sectionsPerPage[size_t(n)], this, [this, n] { mnuParaClick(n); });
    }
    m_ui.txtMain->installEventFilter(this);
    // The check mark follows the number of sections, wherever it was chosen.
    connect(&m_ctx.app.prefs, &DisplayPrefs::changed, this, [this] {
        const int n = m_ctx.app.prefs.get().ParagraphsPerPage;
        if (n >= 1 && n <= 10) {
            m_ctx.actions.sectionsPerPage[size_t(n)]->setChecked(true);
        }
    });
}

bool Navigation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ui.txtMain || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const QScrollBar *scroll = m_ui.txtMain->verticalScrollBar();
    if (modifiers == Qt::NoModifier) {
        // Within the page the keys scroll it, as they always have.
        if (key->key() == Qt::Key_PageDown && scroll->value() >= scroll->maximum()) {
            pageForward();
            return true;
        }
        if (key->key() == Qt::Key_PageUp && scroll->value() <= scroll->minimum()) {
            pageBack();
            return true;
        }
    } else if (modifiers == Qt::ControlModifier) {
        DataCursor &cursor = m_ctx.book.cursor();
        if (key->key() == Qt::Key_Home) {
            runMove([&] { cursor.moveFirst(); });
            return true;
        }
        if (key->key() == Qt::Key_End) {
            runMove([&] { cursor.moveLast(); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

template <typename Move> void Navigation::runMove(Move &&move)
{
    if (!m_ctx.book.cursor().isOpen() || !m_ctx.book.cursor().hasCurrentRow()) {
        return;
    }
    try {
        move();
    } catch (const CursorError &e) {
        m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    }
}

void Navigation::pageForward()
{
    runMove([this] {
        DataCursor &cursor = m_ctx.book.cursor();
        AppState &st = m_ctx.app.state;
        const int sections = m_ctx.app.prefs.get().ParagraphsPerPage;
        const DataCursor::Bookmark start = cursor.bookmark();
        bool whole = true;
        {
            // One page drawn at the end, not one for every section stepped over.
            st.gShowingPage = true;
            const auto showAgain = qScopeGuard([&st] { st.gShowingPage = false; });
            for (int i = 0; i < sections && whole; ++i) {
                // The first step leaves the section whose note is in the pane, which saves it (or
                // refuses, and nothing moves).
                whole = !cursor.isLastRow() && cursor.moveNext();
            }
            // The page on screen already reaches the end of the book: it stays.
            if (!whole && cursor.bookmark() != start) {
                cursor.setBookmark(start);
            }
        }
        if (whole) {
            m_ctx.page.WriteTextToScreen();
        }
    });
}

void Navigation::pageBack()
{
    runMove([this] {
        DataCursor &cursor = m_ctx.book.cursor();
        AppState &st = m_ctx.app.state;
        if (cursor.isFirstRow()) {
            return;
        }
        const int sections = m_ctx.app.prefs.get().ParagraphsPerPage;
        bool moved = false;
        {
            st.gShowingPage = true;
            const auto showAgain = qScopeGuard([&st] { st.gShowingPage = false; });
            for (int i = 0; i < sections && !cursor.isFirstRow(); ++i) {
                if (!cursor.movePrevious()) {
                    break;
                }
                moved = true;
            }
        }
        if (moved) {
            m_ctx.page.WriteTextToScreen();
            // The reader came back from the top of the next page: the end of this one is in view.
            QPlainTextEdit *text = m_ui.txtMain;
            text->moveCursor(QTextCursor::End);
            text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        }
    });
}

QString Navigation::withSignSpace(int value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

void Navigation::hsbMainScroll(int value)
{
    QPushButton *locate = m_ui.cmdLocate;
    const QScrollBar *bar = m_ui.hsbMain;
    const QGroupBox *frame = m_ui.famMove;
    if (!locate->isVisible()) {
        locate->setVisible(true);
        locate->raise();
    }
    const double width = twips::fromPixels(locate->width());
    const double height = twips::fromPixels(locate->height());
    const double left = width * (1.15 * value / bar->maximum()) + twips::fromPixels(frame->x());
    const double top = twips::fromPixels(frame->y()) + twips::fromPixels(bar->y()) - height + 20;
    locate->move(twips::toPixels(left), twips::toPixels(top));
    locate->setText(tr("Page %1").arg(withSignSpace(value)));
}

void Navigation::hsbMainChange(int value)
{
    m_ui.cmdLocate->setVisible(false);
    if (m_ctx.book.isQueryApplied()) {
        m_ctx.app.messages.show(
            MsgIcon::Information, kTitle,
            tr("Please press the UnQuery button to return all the paragraphs back before using this tool."));
        return;
    }
    m_ctx.book.seekPage(value, true);
}

void Navigation::cmbGotoClick(int index)
{
    AppContext &ctx = m_ctx.app;
    if (ctx.state.gSuppressGoto) {
        return;
    }
    if (m_ctx.book.isQueryApplied()) {
        ctx.messages.show(MsgIcon::Exclamation, kTitle,
                          tr("You can't use this tool in a query. Press the UnQuery button if need be."));
        return;
    }
    try {
        m_ctx.book.cursor().findFirst(BookSession::romanIs(TrimSpaces(m_ui.cmbGoto->itemText(index))));
    } catch (const CursorError &e) {
        ctx.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
    }
}

void Navigation::mnuParaClick(int n)
{
    if (n < 1 || n > 10) {
        return;
    }
    DisplaySettings s = m_ctx.app.prefs.get();
    s.ParagraphsPerPage = n;
    m_ctx.app.prefs.set(s);
}

} // namespace orv
