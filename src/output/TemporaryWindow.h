// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// View, This text in new window: at most one temporary window, built afresh at every opening so
// it shows the page of that moment.

#include "FrmTempWindow.h"
#include "core/FeatureContext.h"

#include <QObject>
#include <QPointer>

namespace orv {

class TemporaryWindow : public QObject {
    Q_OBJECT

public:
    explicit TemporaryWindow(const FeatureContext &ctx);
    ~TemporaryWindow() override;

    FrmTempWindow *show();
    FrmTempWindow *window() const { return m_window; }

private:
    FeatureContext m_ctx;
    QPointer<FrmTempWindow> m_window;
};

} // namespace orv
