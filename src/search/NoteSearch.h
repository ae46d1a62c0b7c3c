// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Serves Tools, "Find Your Note..." (Ctrl+Y): shows the note pane if it is hidden and opens the
// note search dialog, one at a time.

#include "core/FeatureContext.h"

#include <QObject>
#include <QPointer>

namespace orv {

class FrmNoteSearch;

class NoteSearch : public QObject {
    Q_OBJECT

public:
    explicit NoteSearch(const FeatureContext &ctx);
    ~NoteSearch() override;

    void show();
    FrmNoteSearch *dialog() const;

private:
    FeatureContext m_ctx;
    QPointer<FrmNoteSearch> m_dialog;
};

} // namespace orv
