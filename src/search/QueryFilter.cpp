#include "QueryFilter.h"

#include "FrmQuery.h"
#include "core/AppContext.h"
#include "core/FrmMain.h"
#include "platform/DataCursor.h"
#include "platform/Messages.h"

#include <QPushButton>

namespace orv {

QueryFilter::QueryFilter(FrmMain &form) : m_form(form)
{
    for (int i = 0; i < 2; ++i) {
        connect(m_form.cmdQuery[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdQueryClick(i); });
    }
}

QueryFilter::~QueryFilter() = default;

void QueryFilter::cmdQueryClick(int index)
{
    if (index == 0) {
        showDialog();
    } else if (index == 1) {
        UnQuery();
    }
}

void QueryFilter::showDialog()
{
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    auto *dialog = new FrmQuery(m_form);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &FrmQuery::leftBehind, this, [this, dialog] { reopen(dialog); });
    m_dialog = dialog;
    dialog->Load();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void QueryFilter::reopen(FrmQuery *from)
{
    if (from != m_dialog || !from->isVisible()) {
        return;
    }
    from->close();
    showDialog();
}

void QueryFilter::UnQuery()
{
    AppContext &ctx = m_form.context();
    DataCursor &cursor = m_form.cursor();
    // A note the reader chose to keep unsaved holds the cursor, and the query with it.
    if (!cursor.commitPending()) {
        return;
    }
    ctx.state.gQueryActive = false;
    cursor.setRecordSource(u"tblMain"_qs);
    try {
        cursor.refresh();
    } catch (const CursorError &e) {
        ctx.messages.show(MsgIcon::Exclamation, kTitle, e.message());
    }
}

FrmQuery *QueryFilter::dialog() const
{
    return m_dialog;
}

} // namespace orv
