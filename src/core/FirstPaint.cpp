// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orv {

namespace {

// An event filter, owned by the widget it watches, takes itself off at the first Paint event and
// hands the work to a zero timer, which runs it after that event has been delivered.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *widget, QObject *context, std::function<void()> what)
        : QObject(widget), m_context(context), m_what(std::move(what))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // The context can be destroyed between the paint and the timer; the QPointer is
                // then null and the work is skipped.
                if (m_context) {
                    m_what();
                }
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_what;
};

} // namespace

void AfterFirstPaint(QWidget *widget, QObject *context, std::function<void()> what)
{
    new FirstPaintWatch(widget, context, std::move(what));
}

} // namespace orv
