// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Edit, Copy: the text selected in the page on the clipboard. Ctrl+C means this command anywhere
// in the main window, also where a text box would copy its own selection.

#include "core/FeatureContext.h"

#include <QObject>

namespace orv {

// Puts text on the clipboard as plain text, its line ends as the platform writes them.
void PutOnClipboard(const QString &text);

class CopyText : public QObject {
    Q_OBJECT

public:
    explicit CopyText(const FeatureContext &ctx);
    ~CopyText() override;

    void Copy();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FeatureContext m_ctx;
};

} // namespace orv
