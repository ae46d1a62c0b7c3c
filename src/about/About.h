#pragma once

// Help, "About...": the About box, modeless.

#include "core/FeatureContext.h"

#include <QObject>
#include <QPointer>

namespace orv {

class FrmAbout;

class About : public QObject {
    Q_OBJECT

public:
    explicit About(const FeatureContext &ctx);

    void show();
    // The box while it is open.
    FrmAbout *box() const;

private:
    FeatureContext m_ctx;
    QPointer<FrmAbout> m_frm;
};

} // namespace orv
