// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opens the headers index window over the main cursor, from the View menu and the Headers button.

#include "core/FeatureContext.h"
#include "core/MainControls.h"

#include <QObject>
#include <QPointer>

namespace orv {

class FrmHeaders;

class HeadersIndex : public QObject {
    Q_OBJECT

public:
    HeadersIndex(const FeatureContext &ctx, const HeadersControls &controls);
    ~HeadersIndex() override;

    // Shows a freshly built list, modeless.
    void show();
    FrmHeaders *window() const;

private:
    FeatureContext m_ctx;
    QPointer<FrmHeaders> m_window;
};

} // namespace orv
