// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplitterBar.h"

#include <QMouseEvent>

namespace orv {

void SplitterBar::mouseMoveEvent(QMouseEvent *event)
{
    Q_EMIT mouseMoved(event->position().toPoint(), event->buttons());
    event->accept();
}

void SplitterBar::mouseReleaseEvent(QMouseEvent *event)
{
    // A splitter is never "clicked": release the button look without emitting clicked().
    setDown(false);
    Q_EMIT mouseReleased(event->position().toPoint(), event->button());
    event->accept();
}

} // namespace orv
