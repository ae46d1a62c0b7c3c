// SPDX-License-Identifier: GPL-3.0-or-later
#include "NotePane.h"

#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/SplitterBar.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "widgets/TextFieldBinding.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

namespace orv {

NotePane::NotePane(const FeatureContext &ctx, const NoteControls &controls)
    : m_ctx(ctx), m_ui(controls),
      m_binding(std::make_unique<TextFieldBinding>(ctx.book.cursor(), controls.txtNote, BookSession::kNote))
{
    m_binding->setWriteFailedHandler(
        [this](const CursorError &e) { return onWriteFailed(BookSession::readerMessage(e)); });
    m_binding->setChangedElsewhereHandler([this] {
        m_autoSave.stop();
        m_ctx.app.messages.show(MsgIcon::Information, kTitle,
                                tr("The note of this section was changed elsewhere (in another window or by another "
                                   "program) after it was shown here. Nothing was overwritten: the note now holds the "
                                   "other text and, on a line of its own after it, yours."));
    });
    // Tab and Shift+Tab go on to the next control, as in any text box of the window; Ctrl+Tab
    // types a tab (the event filter).
    m_ui.txtNote->setTabChangesFocus(true);
    m_ui.txtNote->installEventFilter(this);
    m_ui.txtNote->viewport()->installEventFilter(this);
    m_ui.txtNote->viewport()->setMouseTracking(true);
    // Seen before the window's own close, which saves the settings and ends the program.
    m_ctx.window->installEventFilter(this);

    m_autoSave.setSingleShot(true);
    m_autoSave.setInterval(kAutoSaveDelay);
    connect(&m_autoSave, &QTimer::timeout, this, &NotePane::autoSave);
    DataCursor &cursor = m_ctx.book.cursor();
    connect(m_ui.txtNote, &QPlainTextEdit::textChanged, this, [this, &cursor] {
        if (cursor.isOpen() && cursor.hasCurrentRow()) {
            m_typedRow = cursor.bookmark();
            m_autoSave.start();
        }
    });
    // Every arrival shows the row's own note: what was pending has been written or dropped.
    connect(&cursor, &DataCursor::reposition, this, [this] {
        m_autoSave.stop();
        showWhetherNotesCanBeSaved();
    });
    // The pane's placeholder in the reader's colours, readable on any background chosen.
    connect(&m_ctx.app.prefs, &DisplayPrefs::changed, this, [this] { colourPlaceholder(); });
}

void NotePane::colourPlaceholder()
{
    QPalette palette = m_ui.txtNote->palette();
    QColor faint = palette.color(QPalette::Text);
    faint.setAlpha(160);
    palette.setColor(QPalette::PlaceholderText, faint);
    m_ui.txtNote->setPalette(palette);
}

NotePane::~NotePane() = default;

bool NotePane::saveBeforeExit()
{
    return m_binding->save();
}

bool NotePane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ctx.window && event->type() == QEvent::Close) {
        if (m_ctx.book.cursor().isOpen() && !saveBeforeExit()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    if ((watched == m_ui.txtNote && event->type() == QEvent::FocusOut) ||
        (watched == m_ui.txtNote->viewport() && event->type() == QEvent::MouseMove)) {
        replaceEmptyNote();
    }
    if (watched == m_ui.txtNote && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            if (!m_ui.txtNote->isReadOnly()) {
                m_ui.txtNote->insertPlainText(u"\t"_qs);
            }
            return true;
        }
    }
    // The one space that stands for no note is selected when the reader comes into the pane, so
    // that the first character typed replaces it. A click would put the text cursor beside it.
    QPlainTextEdit *pane = m_ui.txtNote;
    // Counted first: every event to the pane passes here, and a note can be long.
    const bool onlySpace = pane->document()->characterCount() == 2 && pane->document()->toRawText() == u" ";
    if (onlySpace && watched == pane && event->type() == QEvent::FocusIn) {
        pane->selectAll();
    }
    if (onlySpace && watched == pane->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        pane->setFocus(Qt::MouseFocusReason);
        pane->selectAll();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void NotePane::showWhetherNotesCanBeSaved()
{
    DataCursor &cursor = m_ctx.book.cursor();
    QPlainTextEdit *pane = m_ui.txtNote;
    const bool readOnly = cursor.isReadOnly();
    if (readOnly == pane->isReadOnly()) {
        return;
    }
    pane->setReadOnly(readOnly);
    const QString caption = readOnly ? tr("Notes cannot be saved: the book is read-only") : tr("Enter note here");
    m_ui.cmdBar->setText(caption);
    m_ui.cmdBar->setAccessibleName(caption);
    if (readOnly) {
        // The notes can still be read, selected and copied.
        pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        pane->setPlaceholderText(tr("Notes cannot be saved in this book."));
        colourPlaceholder();
        pane->setToolTip(tr("Notes cannot be saved in this book.") + u' ' + cursor.readOnlyReason());
        pane->setAccessibleDescription(pane->toolTip());
    } else {
        pane->setPlaceholderText(QString());
        pane->setToolTip(QString());
        pane->setAccessibleDescription(QString());
    }
}

void NotePane::replaceEmptyNote()
{
    // A read-only pane keeps what the book holds.
    if (!m_ui.txtNote->isReadOnly() && m_ui.txtNote->document()->isEmpty()) {
        m_ui.txtNote->setPlainText(u" "_qs);
    }
}

void NotePane::autoSave()
{
    DataCursor &cursor = m_ctx.book.cursor();
    if (!cursor.isOpen() || !cursor.hasCurrentRow() || !m_typedRow || cursor.bookmark() != *m_typedRow) {
        return;
    }
    // A box is up (perhaps about this very note) or the page is being built: try again later.
    const AppState &st = m_ctx.app.state;
    if (m_autoSaving || m_ctx.app.messages.isShowing() || st.gShowingPage || st.gSeekingPage) {
        m_autoSave.start();
        return;
    }
    m_autoSaving = true;
    m_discardedByReader = false;
    m_binding->save();
    m_autoSaving = false;
    if (m_discardedByReader) {
        m_binding->revert();
    }
    // A failed save was reported; the timer tries again only once the text changes.
    m_autoSave.stop();
}

bool NotePane::onWriteFailed(const QString &reason)
{
    m_autoSave.stop();
    const MsgAnswer answer = m_ctx.app.messages.show(
        MsgIcon::Exclamation, kTitle,
        tr("Your note could not be saved:") + u"\r\n\r\n" + reason + u"\r\n\r\n" +
            tr("Discard the change to this note? Choose No to keep it in the note pane; the page then stays where "
               "it is."),
        MsgButtons::YesNo);
    if (m_autoSaving && answer == MsgAnswer::Yes) {
        m_discardedByReader = true;
    }
    return answer == MsgAnswer::Yes;
}

} // namespace orv
