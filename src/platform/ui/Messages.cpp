#include "Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace orv {

MsgAnswer QtMessageService::show(MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons)
{
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                                  QMessageBox::Critical, QMessageBox::Question};
    QString shown = text;
    shown.replace(u"\r\n"_qs, u"\n"_qs);
    QMessageBox box(icons[int(icon)], title, shown,
                    buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(u"messageBox"_qs);
    ++m_depth;
    const int answer = box.exec();
    --m_depth;
    if (buttons == MsgButtons::Ok) {
        return MsgAnswer::Ok;
    }
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

} // namespace orv
