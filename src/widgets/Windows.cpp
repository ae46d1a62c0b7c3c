// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QGroupBox>
#include <QMenu>
#include <QGuiApplication>
#include <QScreen>

namespace orv {

namespace {

// The children a screen reader is told of: Qt's accessibility lists every child widget, shown or
// hidden, and a hidden one is still read out (the rows of an empty list, a step of a wizard not
// shown, a label that only holds a value). Windows and Qt's own parts stay out, as Qt leaves them.
QWidgetList shownChildren(const QWidget *widget)
{
    QWidgetList shown;
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !child->isHidden() && !qobject_cast<QMenu *>(child) &&
            !qobject_cast<QFocusFrame *>(child) && child->objectName() != u"qt_rubberband") {
            shown << child;
        }
    }
    return shown;
}

// A container (a plain widget, a dialog, a frame) whose hidden children are hidden from the
// screen reader too.
class ShownContainer : public QAccessibleWidget {
public:
    ShownContainer(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(shownChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList shown = shownChildren(widget());
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shownChildren(widget()).indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }
};

// A frame names the controls inside it, as Qt's own frame does.
class ShownFrame : public ShownContainer {
public:
    explicit ShownFrame(QGroupBox *frame) : ShownContainer(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *frame = static_cast<const QGroupBox *>(widget());
        if (t == QAccessible::Name && frame->accessibleName().isEmpty()) {
            return QString(frame->title()).remove(u'&');
        }
        return ShownContainer::text(t);
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = ShownContainer::relations(match);
        if (match & QAccessible::Labelled) {
            for (QWidget *child : shownChildren(widget())) {
                found.append({QAccessible::queryAccessibleInterface(child), QAccessible::Labelled});
            }
        }
        return found;
    }
};

// Asked for each class of a widget from the most derived down; the program's dialogs reach
// QDialog, and Qt's own controls have answered before their plain QWidget base is reached.
QAccessibleInterface *programWidget(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget) {
        return nullptr;
    }
    if (className == u"QWidget") {
        // A plain widget shown as a window (the splash, a help window) is a window, not a filler.
        return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window)
                                  : new ShownContainer(widget, QAccessible::Client);
    }
    if (className == u"QDialog") {
        return new ShownContainer(widget, QAccessible::Dialog);
    }
    // A frame with a check box in its title is a check box to Qt; that one stays Qt's.
    if (auto *frame = qobject_cast<QGroupBox *>(widget); className == u"QGroupBox" && !frame->isCheckable()) {
        return new ShownFrame(frame);
    }
    return nullptr;
}

} // namespace

void AnnounceWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(programWidget);
        return true;
    }();
    Q_UNUSED(installed);
}

void CenterForm(QWidget *form)
{
    const QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = form->frameGeometry().size();
    form->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

} // namespace orv
