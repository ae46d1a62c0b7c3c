#include "HeadersIndex.h"

#include "FrmHeaders.h"
#include "core/FrmMain.h"

namespace orv {

HeadersIndex::HeadersIndex(FrmMain &form) : m_form(form) {}

HeadersIndex::~HeadersIndex() = default;

void HeadersIndex::show()
{
    // Every opening walks the cursor again; a window still open gives way to the new one.
    if (m_window) {
        m_window->close();
    }
    auto *window = new FrmHeaders(m_form);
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
