#include "FindArea.h"

#include "core/FrmMain.h"

namespace orv {

FindArea::FindArea(FrmMain &form) : m_form(form) {}

void FindArea::cmdFindClick(int) {}
bool FindArea::SearchCurrentTxtBox(const QString &) { return false; }
bool FindArea::eventFilter(QObject *watched, QEvent *event) { return QObject::eventFilter(watched, event); }

} // namespace orv
