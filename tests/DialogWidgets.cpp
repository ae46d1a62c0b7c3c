// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWidgets.h"

namespace orv::test {

// Looks up a control by object name and type at any depth below a window. The first match is kept,
// and a missing window or control ends the run through qFatal().
QWidget *findControl(const QWidget *window, const QString &name, const QMetaObject &type)
{
    QWidget *found = nullptr;
    if (window) {
        for (QWidget *w : window->findChildren<QWidget *>(name)) {
            if (type.cast(w) && !found) {
                found = w;
            }
        }
    }
    if (!found) {
        qFatal("no %s named %s in %s", type.className(), qPrintable(name),
               window ? qPrintable(window->objectName()) : "no window");
    }
    return found;
}

} // namespace orv::test
