// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadersIndex.h"

#include "FrmHeaders.h"
#include "core/MainActions.h"

#include <QPushButton>

namespace orv {

HeadersIndex::HeadersIndex(const FeatureContext &ctx, const HeadersControls &controls) : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.headersIndex, this, [this] { show(); });
    connect(controls.cmdGoTo, &QPushButton::clicked, this, &HeadersIndex::show);
}

HeadersIndex::~HeadersIndex() = default;

void HeadersIndex::show()
{
    // Every opening walks the cursor again; a window still open gives way to the new one.
    if (m_window) {
        m_window->close();
    }
    auto *window = new FrmHeaders(m_ctx);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_window = window;
    window->Load();
    window->show();
    window->raise();
    window->activateWindow();
}

FrmHeaders *HeadersIndex::window() const
{
    return m_window;
}

} // namespace orv
