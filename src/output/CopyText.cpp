// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopyText.h"

#include "core/AppContext.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>

namespace orv {

void PutOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The page counts CR LF as its line end; the clipboard here carries LF alone, and Qt writes
    // a platform's own line ends where they differ.
    QString plain = text;
    plain.replace(u"\r\n"_qs, u"\n"_qs);
    clipboard->setText(plain);
}

CopyText::CopyText(const FeatureContext &ctx) : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.copy, this, [this] { Copy(); });
    qApp->installEventFilter(this);
}

CopyText::~CopyText()
{
    qApp->removeEventFilter(this);
}

void CopyText::Copy()
{
    if (m_ctx.page.selectionLength() < 2) {
        m_ctx.app.messages.show(MsgIcon::Information, kTitle, tr("Please highlight some text first"));
        return;
    }
    PutOnClipboard(m_ctx.page.selectedText());
}

bool CopyText::eventFilter(QObject *watched, QEvent *event)
{
    // A text box asks to keep Ctrl+C for itself; in the main window the menu's entry takes it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier && widget &&
            widget->window() == m_ctx.window) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
