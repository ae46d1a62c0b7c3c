// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace orv {

// A button used as a splitter bar: it reports the mouse moving over it and being released, with
// the position inside the bar.
class SplitterBar : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

Q_SIGNALS:
    void mouseMoved(QPoint position, Qt::MouseButtons buttons);
    void mouseReleased(QPoint position, Qt::MouseButton button);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace orv
