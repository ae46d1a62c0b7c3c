// SPDX-License-Identifier: GPL-3.0-or-later
#include "PagePrint.h"

#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "widgets/CommonDialogs.h"
#include "storage/DataCursor.h"
#include "widgets/Messages.h"
#include "widgets/PrintSheet.h"
#include "widgets/WaitCursor.h"

#include <QPrinter>

namespace orv {

PagePrint::PagePrint(const FeatureContext &ctx)
    : m_ctx(ctx)
{
    m_ctx.actions.serve(m_ctx.actions.print, this, [this] { print(); });
}

PagePrint::~PagePrint() = default;

QString PagePrint::sheetText() const
{
    // The cursor rests on the first section shown, whose page is the one named.
    const DataCursor &cursor = m_ctx.book.cursor();
    const QString page = cursor.hasCurrentRow() ? cursor.field(BookSession::kPage).toString() : QString();
    return m_ctx.page.page().text() + u"\r\n\r\nOrvane p." + page;
}

void PagePrint::print()
{
    // Made at the first print, not at start: setting up the print system takes time a reader who
    // never prints should not wait for.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    if (!m_ctx.app.dialogs.print(*m_printer)) {
        return;
    }
    QString error;
    {
        WaitCursor wait;
        PrintSheet sheet(*m_printer);
        if (!sheet.PrintText(sheetText()) || !sheet.finish()) {
            error = sheet.errorString();
        }
    }
    // Nothing on the paper is not a print the reader should have to discover.
    if (!error.isEmpty()) {
        m_ctx.app.messages.show(MsgIcon::Exclamation, kTitle, tr("The page could not be printed.") + u"\r\n\r\n" + error);
    }
}

} // namespace orv
