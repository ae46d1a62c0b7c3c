#include "NotePane.h"

#include "core/AppContext.h"
#include "core/FrmMain.h"
#include "platform/DataCursor.h"
#include "platform/LongLineWrap.h"
#include "platform/Messages.h"
#include "platform/TextFieldBinding.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace orv {

NotePane::NotePane(FrmMain &form)
    : m_form(form), m_binding(std::make_unique<TextFieldBinding>(form.cursor(), form.txtNote, u"note"_qs))
{
    m_binding->setWriteFailedHandler([this](const QString &reason) { return onWriteFailed(reason); });
    m_form.txtNote->installEventFilter(this);
    m_form.txtNote->viewport()->installEventFilter(this);
    m_form.txtNote->viewport()->setMouseTracking(true);
    wrapLongWordsAnywhere(m_form.txtNote);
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
