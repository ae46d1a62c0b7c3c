// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The go-to-page dialog: a printed page chosen from the list or typed, and the main window shows
// the first section of it, or of the next page within ten that has one.

#include "core/FeatureContext.h"

#include "widgets/FrontDialog.h"

#include <array>

class QComboBox;
class QPushButton;

namespace orv {

class FrmGoto : public FrontDialog {
    Q_OBJECT

public:
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 412;

    explicit FrmGoto(const FeatureContext &ctx);
    ~FrmGoto() override;

    // Centres the dialog and fills the list anew, "1" chosen.
    void Load();
    // 0 Go, 1 Cancel.
    void cmdGotoClick(int index);

    // The number at the start of text: leading blanks skipped, anything after the number
    // ignored, 0 when there is no number.
    static double PageNumber(const QString &text);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void go();
    void cancel();
    void focusPage();

    // The controls, named as their object names.
    QComboBox *cmbPage = nullptr;
    std::array<QPushButton *, 2> cmdGoto{};

    FeatureContext m_ctx;
};

} // namespace orv
