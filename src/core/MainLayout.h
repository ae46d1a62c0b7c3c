#pragma once

// Lays the main window out at every size, drags the note pane's splitter bar, and dispatches the
// View, Font Size and Tools menus.

#include <QObject>
#include <QPoint>

namespace orv {

class FrmMain;

class MainLayout : public QObject {
    Q_OBJECT

public:
    explicit MainLayout(FrmMain &form);

    // The window's Resize: size limits, then MainFormResize.
    void Resize();
    void MainFormResize();
    void cmdBarMouseMove(QPoint position, Qt::MouseButtons buttons);
    void cmdBarMouseUp(QPoint position, Qt::MouseButton button);
    void mnuViewClick(int n);
    void mnuFontClick(int n);
    void mnuToolsClick(int n);

private:
    FrmMain &m_form;
};

} // namespace orv
