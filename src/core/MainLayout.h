#pragma once

// Lays the main window out at every size, drags the note pane's splitter bar, and dispatches the
// View and Font Size menus.

#include <QObject>
#include <QPoint>

namespace orv {

class FrmMain;

class MainLayout : public QObject {
    Q_OBJECT

public:
    explicit MainLayout(FrmMain &form);

    // Smallest width and height of the window, in twips.
    static constexpr int kMinimumSize = 1000;
    // When the splitter is let go the note pane gets at least this height, in twips, and at most
    // the page frame's height less this.
    static constexpr int kSplitterMargin = 500;

    // The window's Resize: size limits, then MainFormResize.
    void Resize();
    void MainFormResize();
    void cmdBarMouseMove(QPoint position, Qt::MouseButtons buttons);
    void cmdBarMouseUp(QPoint position, Qt::MouseButton button);
    void mnuViewClick(int n);
    void mnuFontClick(int n);
    // The Tools entries open windows that are not part of the program yet; they stay disabled
    // and have no handler until those windows exist.

private:
    // Changes the note pane's height only when it differs, so the page is not redrawn for it.
    void setNoteHeight(int twipsHigh);

    FrmMain &m_form;
};

} // namespace orv
