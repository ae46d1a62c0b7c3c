// SPDX-License-Identifier: GPL-3.0-or-later
#include "GotoPage.h"

#include "FrmGoto.h"
#include "core/MainActions.h"
#include "widgets/Windows.h"

namespace orv {

// Serves the go-to-page action by handing showOnce a factory, which fills a new FrmGoto through
// Load before the dialog is returned for showing.
GotoPage::GotoPage(const FeatureContext &ctx) : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.gotoPage, this, [this] { show(); });
}

GotoPage::~GotoPage() = default;

void GotoPage::show()
{
    showOnce(m_dialog, [this] {
        auto *dialog = new FrmGoto(m_ctx);
        dialog->Load();
        return dialog;
    });
}

FrmGoto *GotoPage::dialog() const
{
    return m_dialog;
}

} // namespace orv
