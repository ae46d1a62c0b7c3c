// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File, Export to Text File: the caption, the page and the note as a plain text file.

#include "core/FeatureContext.h"

#include <QObject>

namespace orv {

class PageExport : public QObject {
    Q_OBJECT

public:
    explicit PageExport(const FeatureContext &ctx);

    // What the file holds for the page on screen.
    QString fileText() const;
    void ExportText();

private:
    FeatureContext m_ctx;
};

} // namespace orv
