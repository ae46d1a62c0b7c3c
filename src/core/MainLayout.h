// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lays the main window out at every size, drags the note pane's splitter bar, and serves the
// Note Window and Font Size entries of the View menu.

#include "AppContext.h"
#include "FeatureContext.h"
#include "MainControls.h"

#include <QObject>
#include <QPoint>

namespace orv {

class MainLayout : public QObject {
    Q_OBJECT

public:
    MainLayout(const FeatureContext &ctx, const LayoutControls &controls);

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
    void mnuNoteWindowClick();
    void mnuFontClick(int n);
    // The next larger (direction > 0) or smaller entry of the Font Size menu from the size in
    // use, chosen as a click on it would; from a size between entries, the nearest one past it.
    void stepFontSize(int direction);
    // Full screen and back.
    void toggleFullScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Changes the note pane's height only when it differs, so the page is not redrawn for it.
    void setNoteHeight(int twipsHigh);

    QWidget *window() const { return m_ctx.window; }
    DisplayPrefs &prefs() const { return m_ctx.app.prefs; }

    FeatureContext m_ctx;
    LayoutControls m_ui;
    // Wheel turns under one notch, kept until they add up to one.
    int m_wheelAngle = 0;
};

} // namespace orv
