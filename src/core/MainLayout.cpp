#include "MainLayout.h"

#include "AppContext.h"
#include "FrmMain.h"
#include "PageView.h"
#include "SplitterBar.h"
#include "platform/Twips.h"
#include "search/HeadersIndex.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {

namespace {

// Places and sizes in twips, read from and written to the widgets. A negative size cannot be
// set: that step is skipped and the widget keeps the size it had.
double left(const QWidget *w)
{
    return twips::fromPixels(w->x());
}
double top(const QWidget *w)
{
    return twips::fromPixels(w->y());
}
double width(const QWidget *w)
{
    return twips::fromPixels(w->width());
}
double height(const QWidget *w)
{
    return twips::fromPixels(w->height());
}

void setLeft(QWidget *w, double value)
{
    w->move(twips::toPixels(value), w->y());
}
void setTop(QWidget *w, double value)
{
    w->move(w->x(), twips::toPixels(value));
}

void setWidth(QWidget *w, double value)
{
    if (value >= 0) {
        w->resize(twips::toPixels(value), w->height());
    }
}

void setHeight(QWidget *w, double value)
{
    if (value >= 0) {
        w->resize(w->width(), twips::toPixels(value));
    }
}

// The note height is kept in a 16-bit setting; a very tall window must not wrap it around.
qint16 toNoteHeight(double value)
{
    const double rounded = std::round(value);
    return qint16(
        std::clamp(rounded, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

constexpr int kFontSizes[5] = {10, 14, 17, 24, 30};

// Out of sight, to the left of everything: the note pane stays bound while it is switched off.
constexpr double kHiddenLeft = -20000;

} // namespace

MainLayout::MainLayout(FrmMain &form) : m_form(form)
{
    // The sizing pointer shows as soon as the mouse is over the bar, not only while dragging.
    m_form.cmdBar->setMouseTracking(true);
    connect(m_form.cmdBar, &SplitterBar::mouseMoved, this, &MainLayout::cmdBarMouseMove);
    connect(m_form.cmdBar, &SplitterBar::mouseReleased, this, &MainLayout::cmdBarMouseUp);
    for (int n : {1, 2}) {
        connect(m_form.mnuView[size_t(n)], &QAction::triggered, this, [this, n] { mnuViewClick(n); });
    }
    for (int n = 0; n < 5; ++n) {
        connect(m_form.mnuFont[size_t(n)], &QAction::triggered, this, [this, n] { mnuFontClick(n); });
    }
    // The splitter lays the window out itself when it is let go; showing or hiding the note
    // pane does it here, wherever the change came from.
    connect(&m_form.context().prefs, &DisplayPrefs::changed, this, [this](const DisplaySettings &before) {
        const bool viewNote = m_form.context().prefs.get().ViewNote;
        m_form.mnuView[2]->setChecked(viewNote);
        if (before.ViewNote != viewNote) {
            Resize();
        }
    });
}

void MainLayout::Resize()
{
    if (m_form.isMinimized()) {
        return;
    }
    const int minimum = int(std::ceil(kMinimumSize / twips::twipsPerPixel()));
    const bool narrow = twips::fromPixels(m_form.width()) < kMinimumSize;
    const bool low = twips::fromPixels(m_form.height()) < kMinimumSize;
    if (narrow || low) {
        m_form.resize(narrow ? minimum : m_form.width(), low ? minimum : m_form.height());
    }
    MainFormResize();
}

void MainLayout::MainFormResize()
{
    if (m_form.isMinimized()) {
        return;
    }
    const QWidget *client = m_form.clientArea();
    const double H = height(client);
    const double W = width(client);

    QGroupBox *find = m_form.famTextToLookFor;
    setTop(find, H - height(find) - 50);
    for (QGroupBox *frame : {m_form.famMove, m_form.famQuery, m_form.famGoTo}) {
        setTop(frame, top(find));
    }

    QGroupBox *page = m_form.famPage;
    setLeft(page, 0);
    setTop(page, 0);
    setWidth(page, W);
    setHeight(page, H - height(find) - 100);

    QPlainTextEdit *text = m_form.txtMain;
    QPlainTextEdit *note = m_form.txtNote;
    SplitterBar *bar = m_form.cmdBar;
    setLeft(text, 50);
    setWidth(text, width(page) - 100);
    setTop(text, 150);

    const DisplaySettings &s = m_form.context().prefs.get();
    setHeight(note, s.NoteHeight);
    if (s.ViewNote) {
        setHeight(text, height(page) - 1.5 * top(text) - height(note) - height(bar));
        setLeft(note, left(text));
        setWidth(note, width(text));
        setTop(note, top(text) + height(text) + height(bar));
        setLeft(bar, left(text));
        setWidth(bar, width(text));
        setTop(bar, top(note) - height(bar));
    } else {
        setHeight(text, height(page) - 1.5 * top(text));
        setLeft(note, kHiddenLeft);
        setLeft(bar, kHiddenLeft);
    }
}

void MainLayout::cmdBarMouseMove(QPoint position, Qt::MouseButtons buttons)
{
    SplitterBar *bar = m_form.cmdBar;
    bar->setCursor(Qt::SizeVerCursor);
    if (buttons != Qt::LeftButton) {
        return;
    }
    // Only the bar moves while dragging; it must stay in front of the panes it crosses.
    m_form.txtMain->lower();
    m_form.txtNote->lower();
    bar->raise();
    setTop(bar, top(bar) + twips::fromPixels(position.y()));
    // The note pane takes the room between the bar and the frame's bottom margin (half the top
    // margin), so the bar stays where it is let go.
    setNoteHeight(toNoteHeight(height(m_form.famPage) - 0.5 * top(m_form.txtMain) - top(bar) - height(bar)));
}

void MainLayout::setNoteHeight(int twipsHigh)
{
    DisplayPrefs &prefs = m_form.context().prefs;
    if (prefs.get().NoteHeight == twipsHigh) {
        return;
    }
    DisplaySettings s = prefs.get();
    s.NoteHeight = twipsHigh;
    prefs.set(s);
}

void MainLayout::cmdBarMouseUp(QPoint, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        int noteHeight = m_form.context().prefs.get().NoteHeight;
        const double frame = height(m_form.famPage);
        if (noteHeight < kSplitterMargin) {
            noteHeight = kSplitterMargin;
        }
        if (noteHeight > frame - kSplitterMargin) {
            noteHeight = toNoteHeight(frame - kSplitterMargin);
        }
        setNoteHeight(noteHeight);
        m_form.cmdBar->unsetCursor();
        Resize();
    }
    m_form.txtNote->setFocus();
}

void MainLayout::mnuViewClick(int n)
{
    switch (n) {
    case 1:
        m_form.headersIndex().show();
        break;
    case 2: {
        DisplaySettings s = m_form.context().prefs.get();
        s.ViewNote = !s.ViewNote;
        m_form.context().prefs.set(s);
        break;
    }
    default:
        break;
    }
}

void MainLayout::mnuFontClick(int n)
{
    if (n < 0 || n > 4) {
        return;
    }
    m_form.mnuFont[size_t(n)]->setChecked(true);
    DisplaySettings s = m_form.context().prefs.get();
    s.FontSize = kFontSizes[n];
    m_form.context().prefs.set(s);
}

} // namespace orv
