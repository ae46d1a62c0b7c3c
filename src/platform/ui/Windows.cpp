/*
 * Centres a widget, window frame included, on its own screen or else the primary one.
 */
#include "Windows.h"

#include <QGuiApplication>
#include <QScreen>

namespace orv {

void CenterForm(QWidget *form)
{
    const QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = form->frameGeometry().size();
    // A form wider than the screen overhangs both sides equally: (1000 - 1200) / 2 is -100.
    form->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

} // namespace orv
