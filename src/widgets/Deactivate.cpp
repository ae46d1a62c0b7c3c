// SPDX-License-Identifier: GPL-3.0-or-later
#include "Deactivate.h"

#include "Messages.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orv {

CloseOnDeactivate::CloseOnDeactivate(QWidget *window, MessageService &messages, std::function<void()> onDeactivate)
    : QObject(window), m_window(window), m_messages(messages), m_onDeactivate(std::move(onDeactivate))
{
    m_window->installEventFilter(this);
    // Watching every change of the active window, not only our own loss of it, also catches the
    // reader coming back from another program to a different window of ours.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        // The widget that takes over is only known once the change is complete.
        QTimer::singleShot(0, this, &CloseOnDeactivate::check);
    });
}

bool CloseOnDeactivate::eventFilter(QObject *watched, QEvent *event)
{
    // Windows still settling while this one is being shown must not close it before the reader
    // has seen it.
    if (watched == m_window && event->type() == QEvent::WindowActivate) {
        m_armed = true;
    }
    return QObject::eventFilter(watched, event);
}

bool CloseOnDeactivate::isOurs(const QWidget *active) const
{
    for (const QWidget *w = active; w; w = w->parentWidget()) {
        if (w == m_window) {
            return true;
        }
    }
    return false;
}

void CloseOnDeactivate::check()
{
    if (!m_armed || !m_window->isVisible() || m_messages.isShowing()) {
        return;
    }
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        return;
    }
    const QWidget *active = QApplication::activeWindow();
    if (!active || isOurs(active)) {
        return;
    }
    if (active->windowType() == Qt::Popup || active->windowType() == Qt::ToolTip) {
        return;
    }
    m_armed = false;
    m_onDeactivate();
}

} // namespace orv
