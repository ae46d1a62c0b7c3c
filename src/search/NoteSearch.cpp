// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteSearch.h"

#include "FrmNoteSearch.h"
#include "core/AppContext.h"
#include "core/MainActions.h"
#include "widgets/Windows.h"

namespace orv {

NoteSearch::NoteSearch(const FeatureContext &ctx) : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.findNote, this, [this] { show(); });
}

NoteSearch::~NoteSearch() = default;

void NoteSearch::show()
{
    // A found note is selected in the pane, so the pane has to be there.
    if (!m_ctx.app.prefs.get().ViewNote) {
        DisplaySettings shown = m_ctx.app.prefs.get();
        shown.ViewNote = true;
        m_ctx.app.prefs.set(shown);
    }
    showOnce(m_dialog, [this] {
        auto *dialog = new FrmNoteSearch(m_ctx);
        dialog->Load();
        return dialog;
    });
}

FrmNoteSearch *NoteSearch::dialog() const
{
    return m_dialog;
}

} // namespace orv
