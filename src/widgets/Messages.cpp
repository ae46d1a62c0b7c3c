// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// Shows modal message boxes and turns the button pressed into an answer or an index, counting the
// boxes that are up so that isShowing() holds while exec() runs. MsgIcon values index this table,
// so both must keep the same order: Critical is 3 and picks QMessageBox::Critical.
constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                        QMessageBox::Critical, QMessageBox::Question};

} // namespace

MsgAnswer QtMessageService::show(MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons)
{
    QString shown = text;
    shown.replace(u"\r\n"_qs, u"\n"_qs);
    QMessageBox box(kIcons[int(icon)], title, shown,
                    buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(u"messageBox"_qs);
    // A count, not a flag: exec() runs its own event loop, from which a second box can open;
    // closing that one takes 2 back to 1.
    ++m_depth;
    const int answer = box.exec();
    --m_depth;
    if (buttons == MsgButtons::Ok) {
        return MsgAnswer::Ok;
    }
    // Whatever is not Yes counts as No, a dismissed box included.
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

int QtMessageService::choose(MsgIcon icon, const QString &title, const QString &text, const QStringList &buttons)
{
    QString shown = text;
    shown.replace(u"\r\n"_qs, u"\n"_qs);
    QMessageBox box(kIcons[int(icon)], title, shown, QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(u"messageBox"_qs);
    std::vector<QAbstractButton *> pressable;
    for (const QString &caption : buttons) {
        QPushButton *b = box.addButton(caption, QMessageBox::AcceptRole);
        // "&Save" is announced as "Save".
        b->setAccessibleName(QString(caption).remove(u'&'));
        pressable.push_back(b);
    }
    if (!pressable.empty()) {
        box.setDefaultButton(static_cast<QPushButton *>(pressable.front()));
        // Escape and the close box choose the last button, which is the way out.
        box.setEscapeButton(pressable.back());
    }
    ++m_depth;
    box.exec();
    --m_depth;
    // With no captions, Qt adds an OK button of its own; it is not in pressable, so the answer is
    // -1.
    const auto at = std::find(pressable.begin(), pressable.end(), box.clickedButton());
    return at == pressable.end() ? -1 : int(at - pressable.begin());
}

} // namespace orv
