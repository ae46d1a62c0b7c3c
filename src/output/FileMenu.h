// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The File menu's Exit: closes the main window, which saves the settings and ends the program.

#include "core/FeatureContext.h"

#include <QObject>

namespace orv {

class FileMenu : public QObject {
    Q_OBJECT

public:
    explicit FileMenu(const FeatureContext &ctx);

private:
    FeatureContext m_ctx;
};

} // namespace orv
