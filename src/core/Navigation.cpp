#include "Navigation.h"

#include "AppContext.h"
#include "BookSession.h"
#include "MainActions.h"
#include "PageView.h"
#include "TextHelpers.h"
#include "platform/DataCursor.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>

namespace orv {

Navigation::Navigation(const FeatureContext &ctx, const NavigationControls &controls) : m_ctx(ctx), m_ui(controls)
{
    // Without tracking a drag changes the value only when the thumb is let go, so a drag seeks
    // once, on release, while the floating button follows the thumb.
    m_ui.hsbMain->setTracking(false);
    connect(m_ui.hsbMain, &QScrollBar::sliderMoved, this, &Navigation::hsbMainScroll);
    connect(m_ui.hsbMain, &QScrollBar::valueChanged, this, &Navigation::hsbMainChange);
    // A thumb let go where it started changes no value; the floating button must still go.
    connect(m_ui.hsbMain, &QScrollBar::sliderReleased, this, [this] { m_ui.cmdLocate->setVisible(false); });
    connect(m_ui.cmbGoto, &QComboBox::activated, this, &Navigation::cmbGotoClick);
    MainActions &actions = m_ctx.actions;
    for (int n = 1; n <= 10; ++n) {
        actions.serve(actions.sectionsPerPage[size_t(n)], this, [this, n] { mnuParaClick(n); });
    }
    // The check mark follows the number of sections, wherever it was chosen.
    connect(&m_ctx.app.prefs, &DisplayPrefs::changed, this, [this] {
        const int n = m_ctx.app.prefs.get().ParagraphsPerPage;
        if (n >= 1 && n <= 10) {
            m_ctx.actions.sectionsPerPage[size_t(n)]->setChecked(true);
        }
    });
}

QString Navigation::withSignSpace(int value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

void Navigation::hsbMainScroll(int value)
{
    QPushButton *locate = m_ui.cmdLocate;
    const QScrollBar *bar = m_ui.hsbMain;
    const QGroupBox *frame = m_ui.famMove;
    if (!locate->isVisible()) {
        locate->setVisible(true);
        locate->raise();
    }
    const double width = twips::fromPixels(locate->width());
    const double height = twips::fromPixels(locate->height());
    const double left = width * (1.15 * value / bar->maximum()) + twips::fromPixels(frame->x());
    const double top = twips::fromPixels(frame->y()) + twips::fromPixels(bar->y()) - height + 20;
    locate->move(twips::toPixels(left), twips::toPixels(top));
    locate->setText(u"Page " + withSignSpace(value));
}

void Navigation::hsbMainChange(int value)
{
    m_ui.cmdLocate->setVisible(false);
    if (m_ctx.book.isQueryApplied()) {
        m_ctx.app.messages.show(
            MsgIcon::Information, kTitle,
            u"Please press the UnQuery button to return all the paragraphs back before using this tool."_qs);
        return;
    }
    m_ctx.book.seekPage(value, true);
}

void Navigation::cmbGotoClick(int index)
{
    AppContext &ctx = m_ctx.app;
    if (ctx.state.gSuppressGoto) {
        return;
    }
    if (m_ctx.book.isQueryApplied()) {
        ctx.messages.show(MsgIcon::Exclamation, kTitle,
                          u"You can't use this tool in a query. Press the UnQuery button if need be."_qs);
        return;
    }
    try {
        m_ctx.book.cursor().findFirst(BookSession::romanIs(TrimSpaces(m_ui.cmbGoto->itemText(index))));
    } catch (const CursorError &e) {
        ctx.messages.show(MsgIcon::Exclamation, kTitle, e.message());
    }
}

void Navigation::mnuParaClick(int n)
{
    if (n < 1 || n > 10) {
        return;
    }
    DisplaySettings s = m_ctx.app.prefs.get();
    s.ParagraphsPerPage = n;
    m_ctx.app.prefs.set(s);
}

} // namespace orv
