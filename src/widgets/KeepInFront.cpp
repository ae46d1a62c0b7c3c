// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeepInFront.h"

#include "Messages.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace orv {

namespace {

const char *const kKeepsInFront = "orvKeepsInFront";

// Window managers hand activation over a little after the windows were shown or hidden; the
// changes that follow our own work arrive within this time.
int gSettleMs = 250;

} // namespace

KeepInFront::KeepInFront(QWidget *window, MessageService &messages, std::function<void()> onLeftBehind)
    : QObject(window), m_window(window), m_messages(messages), m_onLeftBehind(std::move(onLeftBehind))
{
    m_window->setProperty(kKeepsInFront, true);
    m_window->installEventFilter(this);
}

bool KeepInFront::keepsInFront(const QWidget *window)
{
    return window && window->property(kKeepsInFront).toBool();
}

int KeepInFront::settleDelayMs()
{
    return gSettleMs;
}

void KeepInFront::setSettleDelayMs(int ms)
{
    gSettleMs = ms;
}

void KeepInFront::resumeLater()
{
    QTimer::singleShot(gSettleMs, this, [this] { --m_paused; });
}

bool KeepInFront::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowDeactivate) {
        // The window that takes over is only known once the activation change is complete.
        const bool paused = isPaused();
        QTimer::singleShot(0, this, [this, paused] { check(paused); });
    }
    return QObject::eventFilter(watched, event);
}

void KeepInFront::check(bool pausedWhenLeft)
{
    if (pausedWhenLeft || isPaused() || !m_window->isVisible() || m_messages.isShowing()) {
        return;
    }
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        return;
    }
    const QWidget *active = QApplication::activeWindow();
    // No active window: the reader went to another program, which we leave alone.
    if (!active || active == m_window || keepsInFront(active)) {
        return;
    }
    if (active->windowType() == Qt::Popup || active->windowType() == Qt::ToolTip) {
        return;
    }
    m_onLeftBehind();
}

} // namespace orv
