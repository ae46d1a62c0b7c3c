#include "Navigation.h"

#include "AppContext.h"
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

namespace {

// How many pages after the chosen one a seek tries before it gives up.
constexpr int kSeekRetries = 10;

} // namespace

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

bool Navigation::seekPage(int page)
{
    AppState &st = m_form.context().state;
    // Cleared first, so a find that throws before its event is not taken for a landing.
    st.gRepositioned = false;
    try {
        return m_form.cursor().findFirst(u"page =" + withSignSpace(page));
    } catch (const CursorError &e) {
        // A seek that cannot run leaves the page as it is, without a word, unless the book
        // itself cannot be read just now.
        if (e.bookUnavailable()) {
            m_form.context().messages.show(MsgIcon::Exclamation, kTitle, e.message());
        }
        return false;
    }
}

void Navigation::hsbMainChange(int value)
{
    m_form.cmdLocate->setVisible(false);
    AppState &st = m_form.context().state;
    st.gSeekingPage = true;
    const auto done = qScopeGuard([&st] { st.gSeekingPage = false; });
    if (m_form.cursor().recordSource() != u"tblMain") {
        m_form.context().messages.show(
            MsgIcon::Information, kTitle,
            u"Please press the UnQuery button to return all the paragraphs back before using this tool."_qs);
        return;
    }
    // A find the note pane refused (its note could not be saved) ends the seek: every further
    // find would only ask again.
    if (!seekPage(value)) {
        return;
    }
    for (int k = 1; k <= kSeekRetries && !st.gRepositioned; ++k) {
        if (!seekPage(value + k)) {
            return;
        }
    }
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
    const QString heading = DoubleQuotes(TrimSpaces(m_form.cmbGoto->itemText(index)), u'\'');
    try {
        m_form.cursor().findFirst(u"ROMAN = '" + heading + u'\'');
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
    for (int i = 1; i <= 10; ++i) {
        m_form.mnuPara[size_t(i)]->setChecked(false);
    }
    m_form.context().state.gSettings.ParagraphsPerPage = qint16(n);
    m_form.mnuPara[size_t(n)]->setChecked(true);
    m_form.pageView().ApplyDisplayFont();
}

} // namespace orv
