// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryWindow.h"

#include "FrmTempWindow.h"
#include "core/MainActions.h"

namespace orv {

TemporaryWindow::TemporaryWindow(const FeatureContext &ctx) : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.newWindow, this, [this] { show(); });
}

TemporaryWindow::~TemporaryWindow()
{
    // Null, and so harmless to delete, when the window has already been closed or has gone with
    // its parent.
    delete m_window;
}

FrmTempWindow *TemporaryWindow::show()
{
    delete m_window;
    m_window = new FrmTempWindow(m_ctx);
    // Closing destroys the window, and the QPointer then clears itself, so window() never dangles.
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return m_window;
}

} // namespace orv
