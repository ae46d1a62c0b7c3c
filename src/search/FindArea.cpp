// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindArea.h"

#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/PageView.h"
#include "core/TextHelpers.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace orv {

FindArea::FindArea(const FeatureContext &ctx, const FindControls &controls) : m_ctx(ctx), m_ui(controls)
{
    for (int i = 0; i < 4; ++i) {
        connect(m_ui.cmdFind[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdFindClick(FindButton(i)); });
    }
    m_ui.txtFind->installEventFilter(this);
    // Keys of the whole window, in no menu: Ctrl+F goes to the find box, F3 (or Ctrl+G) is Next
    // and Ctrl+Shift+G Previous from anywhere in it. Shift+F3, Previous on many desktops, has
    // always chosen three sections per page here, and still does.
    QWidget *window = m_ctx.window;
    const auto windowKey = [&](const QString &name, const QList<QKeySequence> &keys, auto &&handler) {
        auto *action = new QAction(window);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    windowKey(u"actFindBox"_qs, {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] {
        m_ui.txtFind->setFocus(Qt::ShortcutFocusReason);
        m_ui.txtFind->selectAll();
    });
    windowKey(u"actFindNext"_qs, {QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_G)},
              [this] { cmdFindClick(FindButton::Next); });
    windowKey(u"actFindPrevious"_qs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
              [this] { cmdFindClick(FindButton::Previous); });
}

void FindArea::cmdFindClick(FindButton index)
{
    AppContext &ctx = m_ctx.app;
    DataCursor &cursor = m_ctx.book.cursor();
    QLineEdit *box = m_ui.txtFind;

    box->setText(TrimSpaces(box->text()));
    if (m_ui.optFind[0]->isChecked()) {
        box->setText(u' ' + box->text() + u' ');
    }
    if (TrimSpaces(box->text()).isEmpty()) {
        ctx.messages.show(MsgIcon::Information, kTitle, tr("Please enter some text to first look for."));
        return;
    }
    const QString text = box->text();

    std::optional<DataCursor::Bookmark> saved;
    if (cursor.hasCurrentRow()) {
        saved = cursor.bookmark();
    }
    m_ctx.page.focusPage();

    const QString criteria = BookSession::bodyLike(text);
    try {
        bool ran = false;
        switch (index) {
        case FindButton::Next:
            if (SearchCurrentTxtBox(text)) {
                return;
            }
            ran = cursor.findNext(criteria);
            break;
        case FindButton::Previous:
            ran = cursor.findPrevious(criteria);
            break;
        case FindButton::First:
            ran = cursor.findFirst(criteria);
            break;
        case FindButton::Last:
            ran = cursor.findLast(criteria);
            break;
        }
        // The note pane kept an unsaved note and the cursor stayed; the reader has been told.
        if (!ran) {
            return;
        }
        if (cursor.noMatch()) {
            if (saved) {
                cursor.setBookmark(*saved);
            }
            ctx.messages.show(MsgIcon::Information, kTitle,
                              tr("There were no more paragraphs found containing your search text."));
            return;
        }
    } catch (const CursorError &e) {
        // The cursor refuses a pattern before it moves, so the page stays as it was.
        ctx.messages.show(MsgIcon::Exclamation, kTitle,
                          e.fileUnavailable()
                              ? BookSession::readerMessage(e)
                              : PatternRefusal(TrimSpaces(text)).value_or(BookSession::readerMessage(e)));
        return;
    }
    m_ctx.page.selectFirstOccurrence(text);
}

bool FindArea::SearchCurrentTxtBox(const QString &locate)
{
    PageView &view = m_ctx.page;
    const int start = view.selectionStart();
    if (start == 0 || locate.isEmpty()) {
        return false;
    }
    // Resume on the last character of the previous hit, so that two whole-word hits sharing
    // the space between them are both found; a single character must not find itself again.
    const qsizetype from = start + (locate.size() > 1 ? locate.size() - 1 : 1);
    const qsizetype at = view.page().text().indexOf(locate, from, Qt::CaseInsensitive);
    if (at < 0) {
        return false;
    }
    view.selectInPage(int(at), int(locate.size()));
    m_ctx.page.focusPage();
    return true;
}

bool FindArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.txtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter) {
            m_ui.cmdFind[0]->click();
        }
        PageView &view = m_ctx.page;
        view.selectInPage(view.selectionStart(), 0);
        if (enter) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
