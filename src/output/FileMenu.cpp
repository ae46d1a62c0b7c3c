#include "FileMenu.h"

#include "core/FrmMain.h"

#include <QAction>

namespace orv {

FileMenu::FileMenu(FrmMain &form) : m_form(form)
{
    for (int i : {0, 2, 4}) {
        connect(m_form.mnuFile[size_t(i)], &QAction::triggered, this, [this, i] { mnuFileClick(i); });
    }
}

void FileMenu::mnuFileClick(int index)
{
    if (index == 4) {
        m_form.close();
    }
}

} // namespace orv
