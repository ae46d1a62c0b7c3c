#include "Navigation.h"

#include "FrmMain.h"

namespace orv {

Navigation::Navigation(FrmMain &form) : m_form(form) {}

void Navigation::hsbMainScroll(int) {}
void Navigation::hsbMainChange(int) {}
void Navigation::cmbGotoClick(int) {}
void Navigation::mnuParaClick(int) {}

} // namespace orv
