// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileMenu.h"

#include "core/MainActions.h"

#include <QWidget>

namespace orv {

FileMenu::FileMenu(const FeatureContext &ctx) : m_ctx(ctx)
{
    // close() sends a close event, which the window may still refuse, so Exit can leave it open.
    m_ctx.actions.serve(m_ctx.actions.exit, this, [this] { m_ctx.window->close(); });
}

} // namespace orv
