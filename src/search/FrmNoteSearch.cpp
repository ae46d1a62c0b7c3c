// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmNoteSearch.h"

#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/PageView.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"
#include "widgets/Windows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>

namespace orv {

FrmNoteSearch::FrmNoteSearch(const FeatureContext &ctx)
    : QDialog(ctx.window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ctx(ctx)
{
    setObjectName(u"frmNoteSearch"_qs);
    setWindowTitle(tr("Search Notes"));
    setModal(false);
    setFixedSize(twips::toPixels(4530), twips::toPixels(990));

    lblNoteSearch = placeTwips(new QLabel(tr("Find what:"), this), u"lblNoteSearch"_qs, 105, 630, 840, 255);
    txtNoteSearch = placeTwips(new QLineEdit(this), u"txtNoteSearch"_qs, 945, 600, 2325, 285);
    txtNoteSearch->setAccessibleName(tr("Find what"));
    lblNoteSearch->setBuddy(txtNoteSearch);

    struct Button {
        int index;
        QString caption;
        double left, top, width;
    };
    // In tab order after the text box.
    const Button buttons[] = {
        {0, tr("Find &First"), 1050, 105, 1080},
        {2, tr("Find &Next"), 2205, 105, 1080},
        {3, tr("Find &Previous"), 3360, 105, 1110},
        {1, tr("&Close"), 3360, 525, 1110},
    };
    for (const Button &b : buttons) {
        auto *button = placeTwips(new QPushButton(b.caption, this), u"cmdNoteSearch(%1)"_qs.arg(b.index), b.left, b.top,
                                  b.width, 375);
        button->setAccessibleName(QString(b.caption).remove(u'&'));
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdNoteSearchClick(index); });
        cmdNoteSearch[size_t(b.index)] = button;
    }
    cmdNoteSearch[0]->setDefault(true);
    widenToCaptions();
}

FrmNoteSearch::~FrmNoteSearch() = default;

void FrmNoteSearch::widenToCaptions()
{
    // The platform font may be wider than the one the layout was drawn for: a control whose
    // caption would be cut grows, the controls to its right move along, and so does the edge.
    const auto grow = [](QWidget *w, int needed) { w->resize(std::max(w->width(), needed), w->height()); };
    const auto after = [](const QWidget *w, double gapTwips) {
        return w->geometry().right() + 1 + twips::toPixels(gapTwips);
    };
    grow(lblNoteSearch, lblNoteSearch->sizeHint().width());
    for (QPushButton *b : cmdNoteSearch) {
        // The caption and the button's own margins; the style's wish for wide buttons aside.
        const int margins = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                            2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        grow(b, b->fontMetrics().horizontalAdvance(b->text().remove(u'&')) + margins);
    }
    QPushButton *first = cmdNoteSearch[0];
    QPushButton *next = cmdNoteSearch[2];
    QPushButton *previous = cmdNoteSearch[3];
    QPushButton *closeButton = cmdNoteSearch[1];
    next->move(std::max(next->x(), after(first, 75)), next->y());
    previous->move(std::max(previous->x(), after(next, 75)), previous->y());
    const int column = std::max(previous->width(), closeButton->width());
    previous->resize(column, previous->height());
    closeButton->setGeometry(previous->x(), closeButton->y(), column, closeButton->height());
    // The text box starts after its label and stays clear of Close.
    const int left = std::max(txtNoteSearch->x(), after(lblNoteSearch, 0));
    const int right = closeButton->x() - twips::toPixels(90);
    txtNoteSearch->setGeometry(left, txtNoteSearch->y(), right - left, txtNoteSearch->height());
    setFixedSize(std::max(width(), after(previous, 60)), height());
}

void FrmNoteSearch::Load()
{
    placeTopRight();
    txtNoteSearch->clear();
    txtNoteSearch->setFocus();
}

void FrmNoteSearch::cmdNoteSearchClick(int index)
{
    if (index == 1) {
        close();
        return;
    }
    if (index == 0 || index == 2 || index == 3) {
        find(index);
    }
}

void FrmNoteSearch::find(int index)
{
    const QString text = txtNoteSearch->text();
    if (text.isEmpty()) {
        m_ctx.app.messages.show(MsgIcon::Information, kTitle, tr("Please enter text to search for."));
        activateWindow();
        txtNoteSearch->setFocus();
        return;
    }
    DataCursor &cursor = m_ctx.book.cursor();
    const QString criteria = BookSession::noteLike(text);
    try {
        const DataCursor::Bookmark saved = cursor.bookmark();
        bool ran = false;
        if (index == 0) {
            ran = cursor.findFirst(criteria);
        } else if (index == 2) {
            ran = cursor.findNext(criteria);
        } else {
            ran = cursor.findPrevious(criteria);
        }
        // The note pane kept an edit it could not save, and the cursor with it; the reader
        // has been told.
        if (!ran) {
            return;
        }
        if (cursor.noMatch()) {
            m_ctx.app.messages.show(MsgIcon::Information, kTitle, tr("No more notes contain the text: ") + u"\n\n" + text);
            cursor.setBookmark(saved);
            return;
        }
        selectFound(text);
    } catch (const CursorError &e) {
        // The reader is told why (a pattern the book cannot use, for one) rather than left with
        // a dialog that vanished without a word.
        m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle, BookSession::readerMessage(e));
        close();
    }
}

void FrmNoteSearch::selectFound(const QString &text)
{
    m_ctx.page.focusNote();
    const QString note = m_ctx.page.noteText();
    // The record store's match ignores case; the exact case is preferred when the note has it.
    qsizetype at = note.indexOf(text, 0, Qt::CaseSensitive);
    if (at < 0) {
        at = 0;
    }
    const qsizetype length = std::min(text.size(), note.size() - at);
    m_ctx.page.selectInNote(int(at), int(length));
}

void FrmNoteSearch::placeTopRight()
{
    const QScreen *screen = m_ctx.window->screen() ? m_ctx.window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        move(area.left() + area.width() - frameGeometry().width(), area.top());
    }
}

void FrmNoteSearch::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window frame is known once first shown; its right edge goes to the screen's edge.
    // Later showings leave the dialog where the reader put it.
    if (!event->spontaneous() && !m_placed) {
        m_placed = true;
        placeTopRight();
    }
}

void FrmNoteSearch::reject()
{
    close();
}

void FrmNoteSearch::closeEvent(QCloseEvent *event)
{
    // Closing is final here; the dialog's own handler would turn it into a reject() first.
    event->accept();
}

} // namespace orv
