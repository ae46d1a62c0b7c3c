#include "Navigation.h"

#include "AppContext.h"
#include "BookSession.h"
#include "FrmMain.h"
#include "PageView.h"
#include "TextHelpers.h"
#include "platform/DataCursor.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "search/HeadersIndex.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>

namespace orv {

Navigation::Navigation(FrmMain &form) : m_form(form)
{
    // Without tracking a drag changes the value only when the thumb is let go, so a drag seeks
    // once, on release, while the floating button follows the thumb.
    m_form.hsbMain->setTracking(false);
    connect(m_form.hsbMain, &QScrollBar::sliderMoved, this, &Navigation::hsbMainScroll);
    connect(m_form.hsbMain, &QScrollBar::valueChanged, this, &Navigation::hsbMainChange);
    // A thumb let go where it started changes no value; the floating button must still go.
    connect(m_form.hsbMain, &QScrollBar::sliderReleased, this, [this] { m_form.cmdLocate->setVisible(false); });
    connect(m_form.cmbGoto, &QComboBox::activated, this, &Navigation::cmbGotoClick);
    connect(m_form.cmdGoTo, &QPushButton::clicked, this, &Navigation::cmdGoToClick);
    for (int n = 1; n <= 10; ++n) {
        connect(m_form.mnuPara[size_t(n)], &QAction::triggered, this, [this, n] { mnuParaClick(n); });
    }
    // The check mark follows the number of sections, wherever it was chosen.
    connect(&m_form.context().prefs, &DisplayPrefs::changed, this, [this] {
        const int n = m_form.context().prefs.get().ParagraphsPerPage;
        if (n >= 1 && n <= 10) {
            m_form.mnuPara[size_t(n)]->setChecked(true);
        }
    });
}

QString Navigation::withSignSpace(int value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

void Navigation::hsbMainScroll(int value)
{
    QPushButton *locate = m_form.cmdLocate;
    const QScrollBar *bar = m_form.hsbMain;
    const QGroupBox *frame = m_form.famMove;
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
    m_form.cmdLocate->setVisible(false);
    if (m_form.book().isQueryApplied()) {
        m_form.context().messages.show(
            MsgIcon::Information, kTitle,
            u"Please press the UnQuery button to return all the paragraphs back before using this tool."_qs);
        return;
    }
    m_form.book().seekPage(value, true);
}

void Navigation::cmbGotoClick(int index)
{
    AppContext &ctx = m_form.context();
    if (ctx.state.gSuppressGoto) {
        return;
    }
    if (ctx.state.gQueryActive) {
        ctx.messages.show(MsgIcon::Exclamation, kTitle,
                          u"You can't use this tool in a query. Press the UnQuery button if need be."_qs);
        return;
    }
    try {
        m_form.cursor().findFirst(BookSession::romanIs(TrimSpaces(m_form.cmbGoto->itemText(index))));
    } catch (const CursorError &e) {
        ctx.messages.show(MsgIcon::Exclamation, kTitle, e.message());
    }
}

void Navigation::cmdGoToClick()
{
    m_form.headersIndex().show();
}

void Navigation::mnuParaClick(int n)
{
    if (n < 1 || n > 10) {
        return;
    }
    DisplaySettings s = m_form.context().prefs.get();
    s.ParagraphsPerPage = n;
    m_form.context().prefs.set(s);
}

} // namespace orv
