// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The find area: the find box, Whole Word / Any Part, and Next, Previous, First, Last.

#include "core/FeatureContext.h"
#include "core/MainControls.h"

#include <QObject>
#include <QString>

namespace orv {

// The find buttons, by their index in the control array cmdFind.
enum class FindButton { Next = 0, Previous = 1, First = 2, Last = 3 };

class FindArea : public QObject {
    Q_OBJECT

public:
    FindArea(const FeatureContext &ctx, const FindControls &controls);

    void cmdFindClick(FindButton index);
    // Looks for locate in the page after the hit that is selected; selects it when found.
    bool SearchCurrentTxtBox(const QString &locate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FeatureContext m_ctx;
    FindControls m_ui;
};

} // namespace orv
