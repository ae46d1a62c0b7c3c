// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Moving through the book without searching: the page scroll bar with its floating page button,
// the section list and the sections-per-page menu.

#include "FeatureContext.h"
#include "MainControls.h"

#include <QObject>

namespace orv {

class Navigation : public QObject {
    Q_OBJECT

public:
    Navigation(const FeatureContext &ctx, const NavigationControls &controls);

    // The scroll bar's thumb is being dragged to value: the floating page button follows it.
    void hsbMainScroll(int value);
    // The scroll bar's value changed: seeks the first section of that printed page, or of the
    // first page within ten after it that has one.
    void hsbMainChange(int value);
    // The reader chose entry index of the section list.
    void cmbGotoClick(int index);
    void mnuParaClick(int n);
    // One view page on or back (as many sections as a page holds), as the page's PageDown at
    // its end and PageUp at its top do; back leaves the new page scrolled to its end.
    void pageForward();
    void pageBack();

    // A number as the scroll bar's texts show it: a space in the sign's place when positive.
    static QString withSignSpace(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs a move of the cursor, telling the reader what the book refused.
    template <typename Move> void runMove(Move &&move);

    FeatureContext m_ctx;
    NavigationControls m_ui;
};

} // namespace orv
