// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFieldBinding.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace orv {

namespace {

// The box's text as the program keeps it: CR LF line ends and every other character as typed
// (the box's plain-text form has bare LFs and turns non-breaking spaces into spaces).
QString boxText(const QPlainTextEdit *edit)
{
    QString text = edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u"\r\n"_qs);
    text.replace(QChar::LineSeparator, u"\r\n"_qs);
    return text;
}

// Beyond this many characters without a space the box may break a line anywhere: laying out one
// unbroken run at word boundaries costs the square of its length (a minute for a MiB).
constexpr qsizetype kLongestWord = 1000;

bool hasLongWord(const QString &text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWord) {
            return true;
        }
    }
    return false;
}

// Shows the text, wrapped in a way that stays quick. The box never lays out a long word under
// word wrapping, neither the text it had nor the new one.
void showText(QPlainTextEdit *edit, const QString &text)
{
    const QTextOption::WrapMode mode =
        hasLongWord(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (mode == QTextOption::WrapAnywhere) {
        edit->setWordWrapMode(mode);
        edit->setPlainText(text);
    } else {
        edit->setPlainText(text);
        edit->setWordWrapMode(mode);
    }
}

} // namespace

TextFieldBinding::TextFieldBinding(DataCursor &cursor, QPlainTextEdit *edit, const QString &field, QObject *parent)
    : QObject(parent), m_cursor(cursor), m_edit(edit), m_field(field)
{
    m_cursor.addBinding(this);
    // A long word pasted in switches the wrapping before the box lays it out.
    connect(m_edit->document(), &QTextDocument::contentsChange, this, [this](int from, int removed, int added) {
        if (m_showingRow) {
            return; // showText() chooses the wrapping for a row's text itself
        }
        if (m_edit->wordWrapMode() == QTextOption::WrapAnywhere) {
            // Once the long word is gone, lines break between words again.
            if (removed > 0 && !hasLongWord(m_edit->document()->toRawText())) {
                m_edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            }
            return;
        }
        if (added <= kLongestWord) {
            return;
        }
        QTextDocument *document = m_edit->document();
        QTextCursor inserted(document);
        inserted.setPosition(from);
        inserted.setPosition(std::min(from + added, document->characterCount() - 1), QTextCursor::KeepAnchor);
        if (hasLongWord(inserted.selectedText())) {
            m_edit->setWordWrapMode(QTextOption::WrapAnywhere);
        }
    });
}

TextFieldBinding::~TextFieldBinding()
{
    m_cursor.removeBinding(this);
}

bool TextFieldBinding::isChanged() const
{
    return m_rowShown && m_cursor.hasCurrentRow() && boxText(m_edit) != m_shown;
}

bool TextFieldBinding::save()
{
    if (!isChanged()) {
        return true;
    }
    // One refusal per reader action: the moves that follow it in the same action give up quietly.
    if (m_keptThisTurn) {
        return false;
    }
    const QString text = boxText(m_edit);
    try {
        // The other text, then on a line of its own this one. A blank one (emptied, or a pane's
        // one space for no note) holds nothing to keep.
        const auto keepBoth = [&text](const QVariant &stored) -> QVariant {
            const QString other = stored.toString();
            if (other.trimmed().isEmpty() || text.trimmed().isEmpty()) {
                return other.trimmed().isEmpty() ? text : other;
            }
            return QString(other + u"\r\n" + text);
        };
        const DataCursor::Written written = m_cursor.setFieldOver(m_field, m_stored, text, keepBoth);
        m_stored = written.value.toString();
        if (written.changedElsewhere && m_stored != text) {
            show(m_stored);
            if (m_onChangedElsewhere) {
                m_onChangedElsewhere();
            }
        } else {
            m_shown = text;
        }
        return true;
    } catch (const CursorError &e) {
        if (m_onWriteFailed && m_onWriteFailed(e)) {
            return true;
        }
        m_keptThisTurn = true;
        QTimer::singleShot(0, this, [this] { m_keptThisTurn = false; });
        return false;
    }
}

bool TextFieldBinding::leavingRow()
{
    return save();
}

void TextFieldBinding::arrivedAtRow()
{
    QString text;
    try {
        text = m_cursor.field(m_field).toString();
    } catch (const CursorError &) {
        // A row without the field shows an empty box.
    }
    m_stored = text;
    m_rowShown = true;
    show(text);
}

void TextFieldBinding::show(const QString &text)
{
    if (boxText(m_edit) != text) {
        m_showingRow = true;
        showText(m_edit, text);
        m_showingRow = false;
    }
    m_shown = boxText(m_edit);
}

} // namespace orv
