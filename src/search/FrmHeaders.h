// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The headers index window: up to 500 sections, one line each, from the page on screen onward
// (or from the first row of an applied query); a jump moves the main cursor to the chosen one.

#include "core/FeatureContext.h"

#include "widgets/FrontDialog.h"

#include <array>

class QGroupBox;
class QPushButton;

namespace orv {

class LineList;

class FrmHeaders : public FrontDialog {
    Q_OBJECT

public:
    static constexpr int kMaxHeaders = 500;

    explicit FrmHeaders(const FeatureContext &ctx);
    ~FrmHeaders() override;

    // Builds the list with the hourglass showing.
    void Load();
    // Fills lstAll, HeaderIDs and the caption from the main cursor's rows, read without moving it.
    void SetupScreen();
    // Moves the main cursor to the section of the selected line and closes the window.
    void Jump();
    void cmdAllClick();

    // One line of the list for the main cursor's current row.
    static QString headerLine(const QString &pageLabel, const QVariant &page, const QVariant &body);

    // The ID of the section on each line of lstAll.
    std::array<qint64, kMaxHeaders> HeaderIDs{};

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, named as their object names.
    QGroupBox *famList = nullptr;
    LineList *lstAll = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdAll = nullptr;

    FeatureContext m_ctx;
    bool m_enterPressed = false; // an Enter went down in lstAll and has not come up yet
};

} // namespace orv
