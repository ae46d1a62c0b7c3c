// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageView.h"

#include "AppContext.h"
#include "BookSession.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "widgets/WaitCursor.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace orv {

namespace {

const QString kBreak = u"\r\n\r\n"_qs;

// Clears a flag on every way out of a scope.
class FlagGuard {
public:
    explicit FlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

} // namespace

PageView::PageView(AppContext &ctx, DataCursor &cursor, QWidget *window, QPlainTextEdit *txtMain, QLineEdit *txtFind,
                   QPlainTextEdit *txtNote)
    : QObject(nullptr), m_ctx(ctx), m_cursor(cursor), m_window(window), m_txtMain(txtMain), m_txtFind(txtFind),
      m_txtNote(txtNote)
{
    connect(&m_cursor, &DataCursor::reposition, this, &PageView::onReposition, Qt::DirectConnection);
    // Setting the display values redraws the page, also when they are the same again; a change
    // of the note pane's place alone does not.
    connect(&m_ctx.prefs, &DisplayPrefs::changed, this, [this](const DisplaySettings &before) {
        const DisplaySettings &now = m_ctx.prefs.get();
        if (!before.drawsLike(now) || before == now) {
            ApplyDisplayFont();
        }
    });
}

void PageView::WriteTextToScreen()
{
    AppState &st = m_ctx.state;
    if (st.gShowingPage || !m_cursor.hasCurrentRow()) {
        return;
    }
    // A note that could not be saved stays in its pane, and so does the page under it.
    if (!m_cursor.commitPending()) {
        return;
    }
    std::optional<DataCursor::Bookmark> start;
    try {
        QString firstSectionCaption;
        {
            WaitCursor wait;
            FlagGuard showing(st.gShowingPage);
            start = m_cursor.bookmark();
            const QVariant firstPage = m_cursor.field(BookSession::kPage);
            QString buffer;
            for (int i = 0; i < m_ctx.prefs.get().ParagraphsPerPage; ++i) {
                buffer += m_cursor.field(BookSession::kBody).toString() + kBreak;
                m_cursor.moveNext();
                if (m_cursor.isEOF()) {
                    m_cursor.movePrevious();
                    break;
                }
            }
            if (buffer.size() > kPageLimit) {
                buffer = buffer.left(kPageLimit) + kBreak + QString(17, u'-') + u"\r\n" +
                         tr("WARNING: You requested more than 32,000 characters, which is more than can be "
                            "displayed. This output has been truncated to 31500 characters.");
            }
            const QString lastPage = m_cursor.field(BookSession::kPage).toString();
            m_cursor.setBookmark(*start);
            // Only a page read whole replaces the one on screen, together with its caption.
            AssignCaption(firstPage, lastPage);
            m_page.setText(buffer);
            m_txtMain->setPlainText(m_page.widgetText());
        }
        m_shownStart = start;
        if (m_txtFind && m_txtFind->text().size() > 1) {
            selectFirstOccurrence(m_txtFind->text());
        }
    } catch (const CursorError &e) {
        report(BookSession::readerMessage(e));
        // The page on screen stays, and the cursor goes back to its first section when the book
        // lets it, so that the note pane and the caption still belong to it.
        if (m_shownStart && m_cursor.hasCurrentRow() && m_cursor.bookmark() != *m_shownStart) {
            FlagGuard showing(st.gShowingPage);
            try {
                m_cursor.setBookmark(*m_shownStart);
            } catch (const CursorError &) {
                // The book is still unavailable; the reader has been told.
            }
        }
    }
}

void PageView::AssignCaption(const QVariant &fromPage, const QString &toPage)
{
    const QVariant heading = m_cursor.field(BookSession::kRoman);
    QString part;
    if (!heading.isNull() && !heading.toString().isEmpty()) {
        part = tr(" - Section: %1").arg(heading.toString());
    }
    const QString first = fromPage.toString();
    QString caption;
    if (toPage == first || m_ctx.state.gQueryActive) {
        caption = u"Orvane" + part + u"  " + tr("p.%1").arg(first);
    } else {
        caption = u"Orvane" + part + u"  " + tr("pp.%1-%2").arg(first, toPage);
    }
    m_window->setWindowTitle(caption);
}

void PageView::onReposition()
{
    AppState &st = m_ctx.state;
    st.gRepositioned = true;
    if (m_cursor.noMatch()) {
        if (st.gSeekingPage) {
            st.gRepositioned = false;
            return;
        }
        m_ctx.messages.show(MsgIcon::Information, kTitle, tr("No more text found with your attributes."));
    }
    if (m_cursor.isEOF() && m_cursor.isBOF()) {
        m_ctx.messages.show(MsgIcon::Information, kTitle,
                            tr("There were no paragraphs with the text you chose. Try other text, or less text."));
        // The whole book has rows (the start refuses an empty one); refreshing it again when it
        // has none would only come back here.
        if (BookSession::isWholeBook(m_cursor)) {
            return;
        }
        BookSession::reloadWholeBook(m_cursor, m_ctx.messages);
    } else if (!st.gShowingPage) {
        WriteTextToScreen();
    }
}

void PageView::ApplyDisplayFont(bool rebuild)
{
    m_ctx.prefs.get().applyTo(m_txtMain);
    m_ctx.prefs.get().applyTo(m_txtNote);
    if (rebuild) {
        WriteTextToScreen();
    }
}

int PageView::selectionStart() const
{
    return m_page.fromWidget(m_txtMain->textCursor().selectionStart());
}

int PageView::selectionLength() const
{
    const QTextCursor c = m_txtMain->textCursor();
    return m_page.fromWidget(c.selectionEnd()) - m_page.fromWidget(c.selectionStart());
}

void PageView::selectInPage(int start, int length)
{
    QTextCursor c = m_txtMain->textCursor();
    c.setPosition(m_page.toWidget(start));
    c.setPosition(m_page.toWidget(start + length), QTextCursor::KeepAnchor);
    m_txtMain->setTextCursor(c);
}

bool PageView::selectFirstOccurrence(const QString &text)
{
    const qsizetype at = m_page.text().indexOf(text, 0, Qt::CaseInsensitive);
    if (at <= 0) {
        return false;
    }
    m_txtMain->setFocus();
    selectInPage(int(at), int(text.size()));
    return true;
}

void PageView::focusPage()
{
    m_txtMain->setFocus();
}

QString PageView::caption() const
{
    return m_window->windowTitle();
}

QString PageView::noteText() const
{
    PageText note;
    note.setWidgetText(m_txtNote->toPlainText());
    return note.text();
}

void PageView::selectInNote(int start, int length)
{
    PageText note;
    note.setWidgetText(m_txtNote->toPlainText());
    QTextCursor c = m_txtNote->textCursor();
    c.setPosition(note.toWidget(start));
    c.setPosition(note.toWidget(start + length), QTextCursor::KeepAnchor);
    m_txtNote->setTextCursor(c);
}

void PageView::focusNote()
{
    m_txtNote->window()->raise();
    m_txtNote->window()->activateWindow();
    m_txtNote->setFocus(Qt::OtherFocusReason);
}

QString PageView::selectedText() const
{
    return m_page.text().mid(selectionStart(), selectionLength());
}

void PageView::report(const QString &text)
{
    m_ctx.messages.show(MsgIcon::Exclamation, kTitle, text);
}

} // namespace orv
