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
    const bool wasDown = isDown();
    setDown(false);
    Q_EMIT mouseReleased(event->position().toPoint(), event->button());
    event->accept();
    Q_UNUSED(wasDown);
}

} // namespace orv
