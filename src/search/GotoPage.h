// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Serves Tools, "Goto Page..." (F5): opens the go-to-page dialog, one at a time.

#include "core/FeatureContext.h"

#include <QObject>
#include <QPointer>

namespace orv {

class FrmGoto;

class GotoPage : public QObject {
    Q_OBJECT

public:
    explicit GotoPage(const FeatureContext &ctx);
    ~GotoPage() override;

    void show();
    FrmGoto *dialog() const;

private:
    FeatureContext m_ctx;
    QPointer<FrmGoto> m_dialog;
};

} // namespace orv
