#include "TextFieldBinding.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

namespace orv {

namespace {

// The box's text as the program keeps it: CR LF line ends and every other character as typed
// (the box's plain-text form has bare LFs and turns non-breaking spaces into spaces).
QString boxText(const QPlainTextEdit *edit)
{
    const QString raw = edit->document()->toRawText();
    QString text;
    text.reserve(raw.size());
    for (QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            text += u"\r\n";
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

TextFieldBinding::TextFieldBinding(DataCursor &cursor, QPlainTextEdit *edit, const QString &field, QObject *parent)
    : QObject(parent), m_cursor(cursor), m_edit(edit), m_field(field)
{
    m_cursor.addBinding(this);
}

TextFieldBinding::~TextFieldBinding()
{
    m_cursor.removeBinding(this);
}

bool TextFieldBinding::isChanged() const
{
    return m_cursor.hasCurrentRow() && boxText(m_edit) != m_shown;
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
        m_cursor.setField(m_field, text);
        m_shown = text;
        return true;
    } catch (const CursorError &e) {
        if (m_onWriteFailed && m_onWriteFailed(e.message())) {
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
    if (boxText(m_edit) != text) {
        m_edit->setPlainText(text);
    }
    m_shown = boxText(m_edit);
}

} // namespace orv
