#include "MainLayout.h"

#include "FrmMain.h"

namespace orv {

MainLayout::MainLayout(FrmMain &form) : m_form(form) {}

void MainLayout::Resize() {}
void MainLayout::MainFormResize() {}
void MainLayout::cmdBarMouseMove(QPoint, Qt::MouseButtons) {}
void MainLayout::cmdBarMouseUp(QPoint, Qt::MouseButton) {}
void MainLayout::mnuViewClick(int) {}
void MainLayout::mnuFontClick(int) {}
void MainLayout::mnuToolsClick(int) {}

} // namespace orv
