// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers every window of the program uses: placing a control in twips under its name, centring a
// window on its screen, and opening a modeless window once (a second request brings the open one
// to the front).

#include "Twips.h"

#include <QPointer>
#include <QWidget>

namespace orv {

// Makes every top-level window that is neither a dialog nor a main window (a plain widget shown
// as a window: the splash, a help window) tell a screen reader it is a window, not a filler; and
// keeps what a plain widget, a dialog or a frame hides out of the screen reader's view too.
// Once per run is enough; more calls do nothing.
void AnnounceWindows();

// Names widget and places it at left, top with the given size, all in twips.
template <typename W>
W *placeTwips(W *widget, const QString &name, double left, double top, double width, double height)
{
    widget->setObjectName(name);
    widget->setGeometry(twips::toPixels(left, top, width, height));
    return widget;
}

// Centres a window on the screen.
void CenterForm(QWidget *form);

// Shows the window held in slot, made by make() when none is open; it is deleted when closed.
template <typename W, typename Make> W *showOnce(QPointer<W> &slot, Make &&make)
{
    if (!slot) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

} // namespace orv
