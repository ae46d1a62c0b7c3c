// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tools, "Options...": opens the options dialog afresh, on the display settings in use.

#include "core/FeatureContext.h"

#include <QObject>
#include <QPointer>

namespace orv {

class FrmOptions;

class Options : public QObject {
    Q_OBJECT

public:
    explicit Options(const FeatureContext &ctx);

    void show();
    // The dialog while it is open.
    FrmOptions *dialog() const;

private:
    FeatureContext m_ctx;
    QPointer<FrmOptions> m_frm;
};

} // namespace orv
