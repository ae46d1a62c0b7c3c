// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A modeless dialog that keeps itself in front while it is open: when the reader goes to
// another window of the program, it comes back to the front with a beep (or does what a
// subclass puts in its place).

#include <QDialog>

namespace orv {

class KeepInFront;
class MessageService;

class FrontDialog : public QDialog {
    Q_OBJECT

public:
    FrontDialog(QWidget *parent, Qt::WindowFlags flags, MessageService &messages);
    ~FrontDialog() override;

    KeepInFront &keeper() const { return *m_keeper; }

Q_SIGNALS:
    // The reader went to another window of the program and this one came back in front.
    void keptInFront();

protected:
    // Another window of the program became active while this one was open.
    virtual void cameBehind();

private:
    KeepInFront *m_keeper = nullptr;
};

} // namespace orv
