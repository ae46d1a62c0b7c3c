#include "QueryFilter.h"

#include "FrmQuery.h"
#include "core/FrmMain.h"

namespace orv {

QueryFilter::QueryFilter(FrmMain &form) : m_form(form) {}
QueryFilter::~QueryFilter() = default;

void QueryFilter::cmdQueryClick(int) {}
void QueryFilter::UnQuery() {}
FrmQuery *QueryFilter::dialog() const { return m_dialog; }

} // namespace orv
