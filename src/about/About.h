// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help, "About...": the About box, modeless.

#include "core/FeatureContext.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace orv {

class FrmAbout;
class ReaderGuide;

class About : public QObject {
    Q_OBJECT

public:
    explicit About(const FeatureContext &ctx);
    ~About() override;

    void show();
    // The box while it is open.
    FrmAbout *box() const;
    ReaderGuide &guide() const { return *m_guide; }

private:
    FeatureContext m_ctx;
    QPointer<FrmAbout> m_frm;
    std::unique_ptr<ReaderGuide> m_guide;
};

} // namespace orv
