// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include "DialogWidgets.h"
#include "core/Settings.h"
#include "core/SplitterBar.h"
#include "core/Startup.h"
#include "widgets/DataControl.h"
#include "widgets/KeepInFront.h"
#include "widgets/Windows.h"
#include "search/FrmQuery.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace orv::test {

// Plays the user in window tests: message boxes and common dialogs are answered at once from
// queues the test fills, and what they were asked is recorded for later checks. A main window is
// built in a fixed order: settings store and context, then the opened book, then the window, shown
// and with its first page drawn. Tests reach its controls through pointers looked up by object
// name, and a name that is not found ends the run. Further helpers wait for window rules to settle
// and measure captions and colours as drawn.
MsgAnswer ScriptedMessages::show(MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons)
{
    shown.push_back({icon, title, text, buttons});
    // The hook runs before the queue is looked at, so an answer it pushes can serve this very box.
    if (onShow) {
        onShow(shown.back());
    }
    // An Ok box takes nothing from the queue, so a script lists answers for the asking boxes
    // alone.
    if (buttons == MsgButtons::Ok) {
        return MsgAnswer::Ok;
    }
    if (answers.empty()) {
        return MsgAnswer::No;
    }
    const MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Returns the position of the scripted caption: with buttons Save and Discard, the answer
// "Discard" gives 1. With nothing scripted it gives -1, the closed box.
int ScriptedMessages::choose(MsgIcon icon, const QString &title, const QString &text, const QStringList &buttons)
{
    shown.push_back({icon, title, text, MsgButtons::Ok, buttons});
    if (onShow) {
        onShow(shown.back());
    }
    if (choiceAnswers.empty()) {
        return -1;
    }
    const QString answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    // A caption the box does not have is a fault of the test, not a closed box.
    if (!buttons.contains(answer)) {
        qFatal("no button \"%s\" in the box: %s", qPrintable(answer), qPrintable(buttons.join(u", ")));
    }
    return int(buttons.indexOf(answer));
}

QStringList ScriptedMessages::texts() const
{
    QStringList list;
    for (const ShownMessage &m : shown) {
        list << m.text;
    }
    return list;
}

namespace {

// An empty queue and a queued empty optional both come back empty, so a test can script a
// cancelled dialog between two answered ones.
template <typename T> std::optional<T> take(std::deque<std::optional<T>> &queue)
{
    std::optional<T> answer;
    if (!queue.empty()) {
        answer.swap(queue.front());
        queue.pop_front();
    }
    return answer;
}

} // namespace

// A cancelled dialog leaves the printer as it was; only the call count changes.
bool ScriptedDialogs::print(QPrinter &printer)
{
    ++calls;
    const std::optional<PrintChoice> answer = take(printAnswers);
    if (!answer) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer->pdfFile);
    printer.setCopyCount(answer->copies);
    return true;
}

std::optional<QString> ScriptedDialogs::saveFile(const QString &title, const QString &filter, const QString &folder,
                                                 const QString &fileName)
{
    ++calls;
    // Recorded before the answer is taken, so a cancelled dialog can be checked too.
    saveRequests.push_back({title, filter, folder, fileName});
    return take(saveAnswers);
}

std::optional<QString> ScriptedDialogs::openFile(const QString &title, const QString &filter, const QString &folder)
{
    ++calls;
    openRequests.push_back({title, filter, folder, QString()});
    return take(openAnswers);
}

std::optional<QColor> ScriptedDialogs::color(const QColor &initial)
{
    ++calls;
    colorsAsked.push_back(initial);
    return take(colorAnswers);
}

std::optional<QFont> ScriptedDialogs::font(const QFont &initial)
{
    ++calls;
    fontsAsked.push_back(initial);
    return take(fontAnswers);
}

bool keepersSettled()
{
    // Walks the top-level windows afresh on each poll, so a window opened during the wait is
    // counted as well.
    const auto quiet = [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            for (const KeepInFront *keeper : w->findChildren<KeepInFront *>()) {
                if (keeper->isPaused()) {
                    return false;
                }
            }
        }
        return true;
    };
    // An answer may open a window whose activation pauses a rule again: quiet twice in a row.
    for (int round = 0; round < 2; ++round) {
        // Pending activations are delivered first; otherwise the poll could find everything quiet
        // just before a queued event pauses a rule.
        QCoreApplication::processEvents();
        if (!QTest::qWaitFor(quiet)) {
            return false;
        }
    }
    // A pause that begins after the second round is not waited for again: it makes the result
    // false.
    QCoreApplication::processEvents();
    return quiet();
}

namespace {

// The search covers all descendants. qFatal ends the process, so callers need no null check.
template <typename T> T *named(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found) {
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    }
    return found;
}

// Looks up stem(i) for each index from "from" to N - 1; slots below "from" stay null. With N = 11
// and from = 1, mnuPara(1) to mnuPara(10) are found and element 0 is null.
template <typename T, size_t N>
std::array<T *, N> namedArray(const QObject *parent, const QString &stem, size_t from = 0)
{
    std::array<T *, N> found{};
    for (size_t i = from; i < N; ++i) {
        found[i] = named<T>(parent, stem + u'(' + QString::number(i) + u')');
    }
    return found;
}

} // namespace

// Members are set in the order the struct declares them, so clientArea must stay first: the
// control lookups start from it. Menus and actions are searched from the form itself. The pointers
// are borrowed and last only as long as the window's widgets.
MainWidgets::MainWidgets(const QWidget &form)
    // The controls are looked for in the client area, so a dialog's control of the same name
    // (the query dialog has its own famQuery and cmdQuery) is never taken for the window's.
    : clientArea(named<QWidget>(&form, u"clientArea"_qs)), famPage(named<QGroupBox>(clientArea, u"famPage"_qs)),
      txtMain(named<QPlainTextEdit>(clientArea, u"txtMain"_qs)), cmdBar(named<SplitterBar>(clientArea, u"cmdBar"_qs)),
      txtNote(named<QPlainTextEdit>(clientArea, u"txtNote"_qs)),
      famTextToLookFor(named<QGroupBox>(clientArea, u"famTextToLookFor"_qs)),
      txtFind(named<QLineEdit>(clientArea, u"txtFind"_qs)),
      optFind(namedArray<QRadioButton, 2>(clientArea, u"optFind"_qs)),
      cmdFind(namedArray<QPushButton, 4>(clientArea, u"cmdFind"_qs)),
      famMove(named<QGroupBox>(clientArea, u"famMove"_qs)), datMain(named<DataControl>(clientArea, u"datMain"_qs)),
      hsbMain(named<QScrollBar>(clientArea, u"hsbMain"_qs)), famQuery(named<QGroupBox>(clientArea, u"famQuery"_qs)),
      cmdQuery(namedArray<QPushButton, 2>(clientArea, u"cmdQuery"_qs)),
      famGoTo(named<QGroupBox>(clientArea, u"famGoTo"_qs)), cmbGoto(named<QComboBox>(clientArea, u"cmbGoto"_qs)),
      cmdGoTo(named<QPushButton>(clientArea, u"cmdGoTo"_qs)),
      cmdLocate(named<QPushButton>(clientArea, u"cmdLocate"_qs)), mnuViewMenu(named<QMenu>(&form, u"mnuView"_qs)),
      mnuView(namedArray<QAction, 6>(&form, u"mnuView"_qs)), mnuParaMenu(named<QMenu>(&form, u"mnuPara"_qs)),
      mnuPara(namedArray<QAction, 11>(&form, u"mnuPara"_qs, 1)), mnuFontMenu(named<QMenu>(&form, u"mnuFont"_qs)),
      mnuFont(namedArray<QAction, 5>(&form, u"mnuFont"_qs))
{
}

MainHarness::MainHarness(const QString &bookPath, TempHome &home) : book(bookPath)
{
    // Each object is built on references to the earlier ones: the context on the store, the
    // session on the context's state. The members are declared in the same order, so they are
    // destroyed in reverse and nothing outlives what it refers to.
    store = std::make_unique<SettingsStore>(home.configFile(), u"Settings"_qs);
    ctx = std::make_unique<AppContext>(messages, dialogs, *store);
    // A book in the Access format is converted by the program itself, in a child.
    ctx->converter = QStringLiteral(ORV_PROGRAM_FOR_TESTS);
    InitTables(ctx->state);
    session = std::make_unique<BookSession>(ctx->state, ctx->messages);
}

MainHarness::~MainHarness() = default;

// No window is made when the book could not be opened.
bool MainHarness::start()
{
    return openBook() && showWindow();
}

bool MainHarness::openBook()
{
    return OpenBookAtStart(*ctx, *session, book);
}

bool MainHarness::showWindow()
{
    // As the program does, before its first window is made.
    AnnounceWindows();
    composition = std::make_unique<Composition>(*ctx, *session);
    form = &composition->form();
    form->Load();
    form->show();
    // A window that is not exposed in time gives false, and the first page is not asked for.
    if (!QTest::qWaitForWindowExposed(form)) {
        return false;
    }
    return form->ShowFirstPage();
}

namespace {

// Writes what must be on disk before the window is made; returns the book's path.
QString prepare(const TempHome &home, const std::vector<Section> &sections, const Opening &opening)
{
    if (!opening.settings.isEmpty()) {
        // QFile does not create missing folders, so the settings folder is made first.
        QDir().mkpath(QFileInfo(home.configFile()).absolutePath());
        QFile file(home.configFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qFatal("cannot write %s", qPrintable(home.configFile()));
        }
        // The group name must match the one MainHarness gives its SettingsStore.
        file.write(u"[Settings]\n"_qs.append(opening.settings).toUtf8());
    }
    // An existing book wins: the sections are then ignored and nothing is written for them.
    if (!opening.existingBook.isEmpty()) {
        return opening.existingBook;
    }
    const QString book = home.path(u"orv.mdb"_qs);
    writeBook(book, sections);
    return book;
}

} // namespace

// Depends on the member order home, book, h: prepare() writes into home, and the harness then
// opens its store on the settings file already there.
OpenedBook::OpenedBook(const std::vector<Section> &sections, const Opening &opening)
    : book(prepare(home, sections, opening)), h(book, home)
{
    if (!opening.settings.isEmpty()) {
        LoadSettings(h.ctx->state, h.ctx->prefs, *h.store);
    }
    // Set after the settings are loaded, so it wins over their value, and before the start, so the
    // first page already uses it.
    if (opening.perPage > 0) {
        DisplaySettings display = h.ctx->prefs.get();
        display.ParagraphsPerPage = opening.perPage;
        h.ctx->prefs.set(display);
    }
    started = h.start();
    // A default QSize is -1 by -1 and not valid, which leaves the window at its own size. If the
    // window does not reach the requested size, started turns false.
    if (started && opening.size.isValid()) {
        h.form->resize(opening.size);
        started = QTest::qWaitFor([this, &opening] { return h.form->size() == opening.size; });
    }
}

void applyQuery(MainHarness &h, const QString &term)
{
    ui(*h.form).cmdQuery[0]->click();
    FrmQuery *dialog = topLevel<FrmQuery>(u"frmQuery"_qs);
    // A failure here returns from this function only; the calling test runs on unless it checks
    // for it.
    QVERIFY(dialog);
    // Sent as key events, so the field reacts as it does to typing, which setText would not show.
    QTest::keyClicks(control<QLineEdit>(dialog, "txtQuery(0)"), term);
    control<QPushButton>(dialog, "cmdQuery(0)")->click();
}

bool captionFits(const QPushButton *button)
{
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // The & marks the shortcut letter and takes no width, so "&Find" is measured as "Find". The
    // text is a copy; the button keeps its caption.
    return button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) + margin <= button->width();
}


namespace {

// Relative luminance of an sRGB colour: each channel is made linear, then weighted. Black gives 0
// and white gives 1.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Sum of the channel differences, from 0 for equal colours to 765 for black against white.
int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

DrawnColours drawnColours(const QWidget *widget)
{
    QWidget *window = widget->window();
    // Grabs from the window, not the widget, so a ground that shows through from a parent is in
    // the picture.
    const QImage image =
        window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage().convertToFormat(
            QImage::Format_RGB32);
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++count[image.pixel(x, y)];
        }
    }
    DrawnColours drawn;
    // Without pixels there is no commonest colour to point at; the contrast stays at its default
    // of 1.
    if (count.empty()) {
        return drawn;
    }
    drawn.ground = QColor(std::max_element(count.begin(), count.end(), [](const auto &a, const auto &b) {
                              return a.second < b.second;
                          })->first);
    drawn.text = drawn.ground;
    // Smoothed glyph edges lie between ground and text, so the farthest colour is taken for the
    // text. A widget of one colour keeps text equal to ground, with contrast 1.
    for (const auto &[rgb, n] : count) {
        if (distance(QColor(rgb), drawn.ground) > distance(drawn.text, drawn.ground)) {
            drawn.text = QColor(rgb);
        }
    }
    // The 0.05 keeps the divisor above zero: black on white gives 1.05 / 0.05 = 21. Larger over
    // smaller makes light on dark count the same.
    const double a = luminance(drawn.ground) + 0.05;
    const double b = luminance(drawn.text) + 0.05;
    drawn.contrast = std::max(a, b) / std::min(a, b);
    return drawn;
}

DarkPalette::DarkPalette() : m_old(QApplication::palette())
{
    // The two colours are button and window, from which QPalette derives the other roles; the text
    // and base roles are then set outright, for disabled widgets too.
    QPalette dark(QColor(0x31, 0x36, 0x3B), QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEF, 0xF0, 0xF1));
    dark.setColor(QPalette::Text, QColor(0xEF, 0xF0, 0xF1));
    dark.setColor(QPalette::ButtonText, QColor(0xEF, 0xF0, 0xF1));
    dark.setColor(QPalette::Base, QColor(0x1B, 0x1E, 0x20));
    QApplication::setPalette(dark);
}

// Puts back the palette found at construction, so nested objects must end in reverse order.
DarkPalette::~DarkPalette()
{
    QApplication::setPalette(m_old);
}

} // namespace orv::test
