// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueryFilter.h"

#include "FrmQuery.h"
#include "core/BookSession.h"

#include <QPushButton>

namespace orv {

// Connects the main window's two query buttons to opening the query dialog and to going back to
// the whole book. A visible dialog is raised; otherwise showDialog builds and loads a new one,
// which deletes itself on close and so empties m_dialog.
QueryFilter::QueryFilter(const FeatureContext &ctx, const QueryControls &controls, HeadersIndex &headers)
    : m_ctx(ctx), m_ui(controls), m_headers(headers)
{
    for (int i = 0; i < 2; ++i) {
        connect(m_ui.cmdQuery[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdQueryClick(QueryButton(i)); });
    }
}

QueryFilter::~QueryFilter() = default;

void QueryFilter::cmdQueryClick(QueryButton index)
{
    switch (index) {
    case QueryButton::Query:
        showDialog();
        break;
    case QueryButton::UnQuery:
        UnQuery();
        break;
    }
}

void QueryFilter::showDialog()
{
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    auto *dialog = new FrmQuery(m_ctx, m_ui.txtFind, m_headers);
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
    // A signal from a dialog already replaced or closed is dropped, or it would bring back one the
    // reader had left.
    if (from != m_dialog || !from->isVisible()) {
        return;
    }
    // Closing comes first: it stores the terms that the new dialog loads, and it hides the old
    // one, which showDialog would otherwise merely raise.
    from->close();
    showDialog();
}

void QueryFilter::UnQuery()
{
    m_ctx.book.backToWholeBook();
}

FrmQuery *QueryFilter::dialog() const
{
    return m_dialog;
}

} // namespace orv
