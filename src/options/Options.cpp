// SPDX-License-Identifier: GPL-3.0-or-later
#include "Options.h"

#include "FrmOptions.h"
#include "core/MainActions.h"
#include "widgets/Windows.h"

namespace orv {

Options::Options(const FeatureContext &ctx) : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.options, this, [this] { show(); });
}

void Options::show()
{
    // The factory fills the dialog with Load() before handing it over, so it is never returned
    // empty.
    showOnce(m_frm, [this] {
        auto *frm = new FrmOptions(m_ctx.app, m_ctx.window);
        frm->Load();
        return frm;
    });
}

FrmOptions *Options::dialog() const
{
    // Null before the first opening and after the dialog is destroyed.
    return m_frm;
}

} // namespace orv
