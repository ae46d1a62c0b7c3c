// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainLayout.h"

#include "AppContext.h"
#include "MainActions.h"
#include "PageView.h"
#include "SplitterBar.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QWheelEvent>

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

MainLayout::MainLayout(const FeatureContext &ctx, const LayoutControls &controls) : m_ctx(ctx), m_ui(controls)
{
    // The sizing pointer shows as soon as the mouse is over the bar, not only while dragging.
    m_ui.cmdBar->setMouseTracking(true);
    connect(m_ui.cmdBar, &SplitterBar::mouseMoved, this, &MainLayout::cmdBarMouseMove);
    connect(m_ui.cmdBar, &SplitterBar::mouseReleased, this, &MainLayout::cmdBarMouseUp);
    MainActions &actions = m_ctx.actions;
    actions.serve(actions.noteWindow, this, [this] { mnuNoteWindowClick(); });
    for (int n = 0; n < 5; ++n) {
        actions.serve(actions.fontSize[size_t(n)], this, [this, n] { mnuFontClick(n); });
    }
    // Keys of the whole window, in no menu: the menus stay as they have always been.
    const auto windowKey = [this](const QString &name, const QList<QKeySequence> &keys, auto &&handler) {
        auto *action = new QAction(window());
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window()->addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    windowKey(u"actFontLarger"_qs,
              {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
               QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
              [this] { stepFontSize(1); });
    windowKey(u"actFontSmaller"_qs,
              {QKeySequence(Qt::CTRL | Qt::Key_Minus),
               QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
              [this] { stepFontSize(-1); });
    windowKey(u"actFullScreen"_qs, {QKeySequence(Qt::Key_F11)}, [this] { toggleFullScreen(); });
    // Qt would zoom the page on its own with Ctrl and the wheel, out of step with the menu.
    m_ui.txtMain->viewport()->installEventFilter(this);
    // The query's status line takes room from the client area when it shows, and gives it back.
    m_ui.clientArea->installEventFilter(this);
    // The splitter lays the window out itself when it is let go; showing or hiding the note
    // pane does it here, wherever the change came from.
    connect(&prefs(), &DisplayPrefs::changed, this, [this](const DisplaySettings &before) {
        const bool viewNote = prefs().get().ViewNote;
        m_ctx.actions.noteWindow->setChecked(viewNote);
        if (before.ViewNote != viewNote) {
            Resize();
        }
    });
}

bool MainLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_ui.clientArea) {
        MainFormResize();
        return false;
    }
    if (event->type() == QEvent::Wheel && watched == m_ui.txtMain->viewport()) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            m_wheelAngle += wheel->angleDelta().y();
            while (std::abs(m_wheelAngle) >= QWheelEvent::DefaultDeltasPerStep) {
                const int direction = m_wheelAngle > 0 ? 1 : -1;
                m_wheelAngle -= direction * QWheelEvent::DefaultDeltasPerStep;
                stepFontSize(direction);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainLayout::Resize()
{
    if (window()->isMinimized()) {
        return;
    }
    const int minimum = int(std::ceil(kMinimumSize / twips::twipsPerPixel()));
    const bool narrow = twips::fromPixels(window()->width()) < kMinimumSize;
    const bool low = twips::fromPixels(window()->height()) < kMinimumSize;
    if (narrow || low) {
        window()->resize(narrow ? minimum : window()->width(), low ? minimum : window()->height());
    }
    MainFormResize();
}

void MainLayout::MainFormResize()
{
    if (window()->isMinimized()) {
        return;
    }
    const QWidget *client = m_ui.clientArea;
    const double H = height(client);
    const double W = width(client);

    QGroupBox *find = m_ui.famTextToLookFor;
    setTop(find, H - height(find) - 50);
    for (QGroupBox *frame : {m_ui.famMove, m_ui.famQuery, m_ui.famGoTo}) {
        setTop(frame, top(find));
    }

    QGroupBox *page = m_ui.famPage;
    setLeft(page, 0);
    setTop(page, 0);
    setWidth(page, W);
    setHeight(page, H - height(find) - 100);

    QPlainTextEdit *text = m_ui.txtMain;
    QPlainTextEdit *note = m_ui.txtNote;
    SplitterBar *bar = m_ui.cmdBar;
    setLeft(text, 50);
    setWidth(text, width(page) - 100);
    setTop(text, 150);

    const DisplaySettings &s = prefs().get();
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
    // Out of sight is out of the Tab order and the screen reader's view as well.
    note->setVisible(s.ViewNote);
    bar->setVisible(s.ViewNote);
}

void MainLayout::cmdBarMouseMove(QPoint position, Qt::MouseButtons buttons)
{
    SplitterBar *bar = m_ui.cmdBar;
    bar->setCursor(Qt::SizeVerCursor);
    if (buttons != Qt::LeftButton) {
        return;
    }
    // Only the bar moves while dragging; it must stay in front of the panes it crosses.
    m_ui.txtMain->lower();
    m_ui.txtNote->lower();
    bar->raise();
    setTop(bar, top(bar) + twips::fromPixels(position.y()));
    // The note pane takes the room between the bar and the frame's bottom margin (half the top
    // margin), so the bar stays where it is let go.
    setNoteHeight(toNoteHeight(height(m_ui.famPage) - 0.5 * top(m_ui.txtMain) - top(bar) - height(bar)));
}

void MainLayout::setNoteHeight(int twipsHigh)
{
    if (prefs().get().NoteHeight == twipsHigh) {
        return;
    }
    DisplaySettings s = prefs().get();
    s.NoteHeight = twipsHigh;
    prefs().set(s);
}

void MainLayout::cmdBarMouseUp(QPoint, Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        int noteHeight = prefs().get().NoteHeight;
        const double frame = height(m_ui.famPage);
        if (noteHeight < kSplitterMargin) {
            noteHeight = kSplitterMargin;
        }
        if (noteHeight > frame - kSplitterMargin) {
            noteHeight = toNoteHeight(frame - kSplitterMargin);
        }
        setNoteHeight(noteHeight);
        m_ui.cmdBar->unsetCursor();
        Resize();
    }
    m_ui.txtNote->setFocus();
}

void MainLayout::mnuNoteWindowClick()
{
    DisplaySettings s = prefs().get();
    s.ViewNote = !s.ViewNote;
    prefs().set(s);
}

void MainLayout::mnuFontClick(int n)
{
    if (n < 0 || n > 4) {
        return;
    }
    m_ctx.actions.fontSize[size_t(n)]->setChecked(true);
    DisplaySettings s = prefs().get();
    s.FontSize = kFontSizes[n];
    prefs().set(s);
}

void MainLayout::stepFontSize(int direction)
{
    const int current = prefs().get().FontSize;
    int chosen = -1;
    for (int n = 0; n < 5; ++n) {
        if (direction > 0 && kFontSizes[n] > current) {
            chosen = n;
            break;
        }
        if (direction < 0 && kFontSizes[n] < current) {
            chosen = n;
        }
    }
    if (chosen >= 0) {
        m_ctx.actions.fontSize[size_t(chosen)]->trigger();
    }
}

void MainLayout::toggleFullScreen()
{
    window()->setWindowState(window()->windowState() ^ Qt::WindowFullScreen);
}

} // namespace orv
