#pragma once

// The find area: the find box, Whole Word / Any Part, and Next, Previous, First, Last.

#include "core/FeatureContext.h"
#include "core/MainControls.h"

#include <QObject>
#include <QString>

namespace orv {

class FindArea : public QObject {
    Q_OBJECT

public:
    FindArea(const FeatureContext &ctx, const FindControls &controls);

    // 0 Next, 1 Previous, 2 First, 3 Last.
    void cmdFindClick(int index);
    // Looks for locate in the page after the hit that is selected; selects it when found.
    bool SearchCurrentTxtBox(const QString &locate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FeatureContext m_ctx;
    FindControls m_ui;
};

} // namespace orv
