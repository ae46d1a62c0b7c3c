// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File, Print: the page on screen, on as many sheets as it needs, ending with the printed book's
// page of its first section. The printer lives as long as the window, so the dialog offers the
// last choice again.

#include "core/FeatureContext.h"

#include <QObject>

#include <memory>

class QPrinter;

namespace orv {

class PagePrint : public QObject {
    Q_OBJECT

public:
    explicit PagePrint(const FeatureContext &ctx);
    ~PagePrint() override;

    // The text printed for the page on screen.
    QString sheetText() const;
    void print();

private:
    FeatureContext m_ctx;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace orv
