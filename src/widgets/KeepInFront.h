// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps a modeless window of ours in front: when another window of the program becomes active
// while it is open, the owner is told, once the activation has settled. Message boxes, common
// dialogs, popups and other windows that keep themselves in front don't count, so two such
// windows never fight over the front.

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace orv {

class MessageService;

class KeepInFront : public QObject {
    Q_OBJECT

public:
    KeepInFront(QWidget *window, MessageService &messages, std::function<void()> onLeftBehind);

    // While paused, activation changes are the program's own work and are not answered.
    void pause() { ++m_paused; }
    // Resumes once the activation changes caused by the paused work have settled.
    void resumeLater();
    bool isPaused() const { return m_paused > 0; }

    static bool keepsInFront(const QWidget *window);

    // How long after our own work activation changes still count as ours (tests shorten it to
    // wait for it instead of sleeping).
    static int settleDelayMs();
    static void setSettleDelayMs(int ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check(bool pausedWhenLeft);

    QWidget *m_window;
    MessageService &m_messages;
    std::function<void()> m_onLeftBehind;
    int m_paused = 0;
};

// Pauses a KeepInFront for the time of a scope.
class KeepInFrontPause {
public:
    explicit KeepInFrontPause(KeepInFront *keeper) : m_keeper(keeper)
    {
        if (m_keeper) {
            m_keeper->pause();
        }
    }
    ~KeepInFrontPause()
    {
        if (m_keeper) {
            m_keeper->resumeLater();
        }
    }
    KeepInFrontPause(const KeepInFrontPause &) = delete;
    KeepInFrontPause &operator=(const KeepInFrontPause &) = delete;

private:
    QPointer<KeepInFront> m_keeper;
};

} // namespace orv
