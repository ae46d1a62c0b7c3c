#include "About.h"

#include "FrmAbout.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/MainActions.h"
#include "platform/SettingsStore.h"
#include "platform/Windows.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orv {

About::About(const FeatureContext &ctx) : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.about, this, [this] { show(); });
}

void About::show()
{
    showOnce(m_frm, [this] {
        auto *frm = new FrmAbout(m_ctx.app.messages, m_ctx.window);
        // The book may have been found relative to the folder the program started in.
        frm->Load(QCoreApplication::applicationVersion(), QFileInfo(m_ctx.book.path()).absoluteFilePath(),
                  QFileInfo(m_ctx.app.store.filePath()).absoluteFilePath());
        return frm;
    });
}

FrmAbout *About::box() const
{
    return m_frm;
}

} // namespace orv
