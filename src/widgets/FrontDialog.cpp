// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontDialog.h"

#include "KeepInFront.h"

#include <QApplication>

namespace orv {

// The keeper calls back into the virtual cameBehind(), so a subclass's override answers instead;
// as a QObject child of the dialog, the keeper is deleted with it.
FrontDialog::FrontDialog(QWidget *parent, Qt::WindowFlags flags, MessageService &messages)
    : QDialog(parent, flags), m_keeper(new KeepInFront(this, messages, [this] { cameBehind(); }))
{
    setModal(false);
}

FrontDialog::~FrontDialog() = default;

void FrontDialog::cameBehind()
{
    raise();
    activateWindow();
    QApplication::beep();
    Q_EMIT keptInFront();
}

} // namespace orv
