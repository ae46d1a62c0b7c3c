// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The temporary window: a snapshot of the page text in the reader's display font, to scroll,
// select and copy from while the main window moves on. What is typed into it stays in it.

#include "core/FeatureContext.h"

#include <QDialog>

#include <array>

class QPlainTextEdit;
class QPushButton;

namespace orv {

class FrmTempWindow : public QDialog {
    Q_OBJECT

public:
    explicit FrmTempWindow(const FeatureContext &ctx);

    // Index 0 Close, 1 Copy, 2 Select All.
    void cmdTempClick(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ScreenSetup(const FeatureContext &ctx);

    // The controls, named as their object names.
    QPlainTextEdit *txtTempWindow = nullptr;
    std::array<QPushButton *, 3> cmdTemp{};

    FeatureContext m_ctx;
};

} // namespace orv
