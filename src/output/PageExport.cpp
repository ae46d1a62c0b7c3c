// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageExport.h"

#include "core/AppContext.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "core/SaveText.h"

namespace orv {

namespace {

const QString kCrLf = u"\r\n"_qs;

} // namespace

PageExport::PageExport(const FeatureContext &ctx) : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.exportText, this, [this] { ExportText(); });
}

QString PageExport::fileText() const
{
    QString text = m_ctx.page.caption() + kCrLf + kCrLf + m_ctx.page.page().text() + kCrLf;
    // A single character is what an emptied note pane keeps; it is no note.
    const QString note = m_ctx.page.noteText();
    if (note.size() > 1) {
        text += u"Your Note:" + kCrLf + note;
    }
    return text + kCrLf;
}

void PageExport::ExportText()
{
    const std::optional<QString> path = AskSaveTextPath(m_ctx.app, tr("Save current page as text"));
    if (!path) {
        return;
    }
    SaveTextFile(m_ctx.app, *path, fileText());
}

} // namespace orv
