// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every message box of the program goes through this interface, so tests can script the answers.

#include <QString>
#include <QStringList>

class QWidget;

namespace orv {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    // True while a message box is up (windows that close when they lose activation ignore it).
    virtual bool isShowing() const = 0;
    virtual MsgAnswer show(MsgIcon icon, const QString &title, const QString &text,
                           MsgButtons buttons = MsgButtons::Ok) = 0;
    // A box with buttons of these captions; the index of the one pressed, -1 when the box was
    // closed without one. A service that cannot ask answers -1.
    virtual int choose(MsgIcon icon, const QString &title, const QString &text, const QStringList &buttons)
    {
        (void)icon, (void)title, (void)text, (void)buttons;
        return -1;
    }
};

class QtMessageService : public MessageService {
public:
    bool isShowing() const override { return m_depth > 0; }
    MsgAnswer show(MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons) override;
    int choose(MsgIcon icon, const QString &title, const QString &text, const QStringList &buttons) override;

private:
    int m_depth = 0;
};

} // namespace orv
