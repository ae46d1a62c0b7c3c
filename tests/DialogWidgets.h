// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dialog's controls, found by their object names as the reader's tools find them; the dialogs
// keep their members to themselves.

#include <QString>
#include <QWidget>

#include <array>

namespace orv::test {

// The control of window with this object name and type; the test ends at once when there is none.
QWidget *findControl(const QWidget *window, const QString &name, const QMetaObject &type);
template <typename W> W *control(const QWidget *window, const QString &name)
{
    return static_cast<W *>(findControl(window, name, W::staticMetaObject));
}
// The control name(index) of a control array.
template <typename W> W *control(const QWidget *window, const QString &name, int index)
{
    return control<W>(window, name + u'(' + QString::number(index) + u')');
}
// The controls name(0) to name(N - 1) of a control array.
template <typename W, size_t N> std::array<W *, N> controls(const QWidget *window, const QString &name)
{
    std::array<W *, N> all{};
    for (size_t i = 0; i < N; ++i) {
        all[i] = control<W>(window, name, int(i));
    }
    return all;
}

} // namespace orv::test
