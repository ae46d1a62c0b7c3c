#include "HeadersIndex.h"

#include "FrmHeaders.h"
#include "core/FrmMain.h"

namespace orv {

HeadersIndex::HeadersIndex(FrmMain &form) : m_form(form) {}
HeadersIndex::~HeadersIndex() = default;

void HeadersIndex::show() {}
FrmHeaders *HeadersIndex::window() const { return m_window; }

} // namespace orv
