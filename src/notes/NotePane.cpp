#include "NotePane.h"

#include "core/AppContext.h"
#include "core/FrmMain.h"
#include "platform/DataCursor.h"
#include "platform/Messages.h"
#include "platform/TextFieldBinding.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace orv {

NotePane::NotePane(FrmMain &form)
    : m_form(form), m_binding(std::make_unique<TextFieldBinding>(form.cursor(), form.txtNote, u"note"_qs))
{
    m_binding->setWriteFailedHandler([this](const QString &reason) { return onWriteFailed(reason); });
    m_form.txtNote->installEventFilter(this);
    m_form.txtNote->viewport()->installEventFilter(this);
    m_form.txtNote->viewport()->setMouseTracking(true);
}

NotePane::~NotePane() = default;

bool NotePane::saveBeforeExit()
{
    return m_binding->save();
}

bool NotePane::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_form.txtNote && event->type() == QEvent::FocusOut) ||
        (watched == m_form.txtNote->viewport() && event->type() == QEvent::MouseMove)) {
        replaceEmptyNote();
    }
    // The one space that stands for no note is selected when the reader comes into the pane, so
    // that the first character typed replaces it. A click would put the text cursor beside it.
    QPlainTextEdit *pane = m_form.txtNote;
    const bool onlySpace = pane->document()->toRawText() == u" ";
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

void NotePane::replaceEmptyNote()
{
    if (m_form.txtNote->toPlainText().isEmpty()) {
        m_form.txtNote->setPlainText(u" "_qs);
    }
}

bool NotePane::onWriteFailed(const QString &reason)
{
    AppContext &ctx = m_form.context();
    const MsgAnswer answer = ctx.messages.show(
        MsgIcon::Exclamation, kTitle,
        u"Your note could not be saved:\r\n\r\n" + reason +
            u"\r\n\r\nDiscard the change to this note? Choose No to keep it in the note pane; the page then "
            u"stays where it is.",
        MsgButtons::YesNo);
    return answer == MsgAnswer::Yes;
}

} // namespace orv
