// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window that goes away when the reader turns to another window of the program. Message boxes,
// the common dialogs and other modal windows, popups and the window's own children don't count,
// and neither does going to another program: only one of our windows becoming active does.

#include <QObject>

#include <functional>

class QWidget;

namespace orv {

class MessageService;

class CloseOnDeactivate : public QObject {
    Q_OBJECT

public:
    // onDeactivate runs once, after the window has been active and another window of ours took over.
    CloseOnDeactivate(QWidget *window, MessageService &messages, std::function<void()> onDeactivate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();
    bool isOurs(const QWidget *active) const;

    QWidget *m_window;
    MessageService &m_messages;
    std::function<void()> m_onDeactivate;
    bool m_armed = false;
};

} // namespace orv
