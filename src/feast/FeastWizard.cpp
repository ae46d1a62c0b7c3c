// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeastWizard.h"

#include "FrmFeast.h"
#include "core/MainActions.h"
#include "widgets/Windows.h"

namespace orv {

FeastWizard::FeastWizard(const FeatureContext &ctx) : m_ctx(ctx)
{
    ctx.actions.serve(ctx.actions.feastWizard, this, [this] { show(); });
}

FeastWizard::~FeastWizard()
{
    // The QPointer turns null if the window has already been destroyed, and deleting null does
    // nothing.
    delete m_window;
}

FrmFeast *FeastWizard::window() const
{
    return m_window;
}

void FeastWizard::show()
{
    showOnce(m_window, [this] {
        // Load() runs before the window is returned, so showOnce() receives it with its lists
        // filled.
        auto *window = new FrmFeast(m_ctx);
        window->Load();
        return window;
    });
}

} // namespace orv
