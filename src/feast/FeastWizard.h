// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Serves the Tools menu's Feast Preparation Wizard: opens the wizard, or brings the open one to
// the front at the step it is on.

#include "core/FeatureContext.h"

#include <QObject>
#include <QPointer>

namespace orv {

class FrmFeast;

class FeastWizard : public QObject {
    Q_OBJECT

public:
    explicit FeastWizard(const FeatureContext &ctx);
    ~FeastWizard() override;

    void show();
    FrmFeast *window() const;

private:
    FeatureContext m_ctx;
    QPointer<FrmFeast> m_window;
};

} // namespace orv
