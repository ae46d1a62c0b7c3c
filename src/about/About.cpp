// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"

#include "FrmAbout.h"
#include "ReaderGuide.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/MainActions.h"
#include "files/SettingsStore.h"
#include "widgets/Windows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

namespace orv {

About::About(const FeatureContext &ctx) : m_ctx(ctx), m_guide(std::make_unique<ReaderGuide>(ctx))
{
    m_ctx.actions.serve(m_ctx.actions.about, this, [this] { show(); });
}

About::~About() = default;

void About::show()
{
    showOnce(m_frm, [this] {
        auto *frm = new FrmAbout(m_ctx.app.messages, m_ctx.window);
        // The book may have been found relative to the folder the program started in.
        frm->Load(QCoreApplication::applicationVersion(), QFileInfo(m_ctx.book.path()).absoluteFilePath(),
                  QFileInfo(m_ctx.app.store.filePath()).absoluteFilePath());
        // The guide's button in the box's free corner, beside Close.
        auto *guide = placeTwips(new QPushButton(tr("Reader's &Guide"), frm), u"cmdGuide"_qs, 240, 3360, 1800, 375);
        guide->setAccessibleName(tr("Reader's Guide"));
        connect(guide, &QPushButton::clicked, this, [this] { m_guide->show(); });
        return frm;
    });
}

FrmAbout *About::box() const
{
    return m_frm;
}

} // namespace orv
