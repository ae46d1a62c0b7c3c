// SPDX-License-Identifier: GPL-3.0-or-later
// The reader as a reader meets it, timed from the outside: the program's own main window with
// every feature, made as main() makes it, and measured here through an event filter on the
// application, not through anything inside the program.
//
//   bench_program first-page BOOK            ends once the page view has painted its first page
//   bench_program find BOOK NEEDLE           then types NEEDLE in the find box and presses Enter;
//                                            ends once the answer is on screen (the page painted
//                                            again, or the box shown); prints ms from Enter, the
//                                            ID of the section it started from and of the one
//                                            found (-1: the box said none holds it)
//   bench_program find-warm BOOK NEEDLE TEXT the same find again after a pause, timed in the
//                                            process; beside it memchr over the folded TEXT (one
//                                            section a line), the limit of a scan: on as many
//                                            threads as the find scans with, and on one; then
//                                            the IDs as find prints them
//   bench_program query BOOK T1,T2,..        the terms joined by OR in the query dialog, OK; ends
//                                            when the number found is shown (prints it)
//   bench_program query-warm BOOK T1,.. TEXT the same query again after UnQuery and a pause,
//                                            timed, beside one Hyperscan pass over the folded TEXT
//                                            (prints both and both counts)
//   bench_program headers-mid BOOK           once page 200 is painted, the headers index: from the
//                                            click until its list is painted (prints ms and lines)
//   bench_program memory BOOK NEEDLE         peak memory after the first page and after two finds
//   bench_program memory-idle BOOK           peak memory after the first page and two seconds on
//
// Times printed are milliseconds; whole-process times are taken by the caller. With
// ORVANE_BENCH_KEEP set, a run waits before it ends until the program has kept what it read of
// the book in the cache folder (which the program itself gives up at its end): a run that
// prepares the next run's kept entries.

#include "app/Program.h"
#include "core/FrmMain.h"
#include "criteria/Fold.h"
#include "storage/DataCursor.h"
#include "textsearch/MultiLiteral.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

QWidget *findWidget(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) {
            return top;
        }
        if (auto *w = top->findChild<QWidget *>(name)) {
            return w;
        }
    }
    return nullptr;
}

template <typename T> T *widget(const QString &name)
{
    return qobject_cast<T *>(findWidget(name));
}

// A click and a key as the window system delivers them; the benchmark links no test library,
// which the program a reader runs does not load either.
void click(QWidget *target)
{
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void pressReturn(QWidget *target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A reader's pause after a first search: what the program reads ahead is in memory by then.
constexpr int kWarmAfterMs = 1000;
// And between two finds after it: what the answer left to draw (the page written again once a
// box has gone) is drawn by then, as it is before a reader has typed the next word. Without it
// the next timed find paid for the last one's page.
constexpr int kBetweenFindsMs = 100;

// The threads a find through text in memory scans a large book with (firstRowHolding).
constexpr int kFindThreads = 4;

// The first place of byte in [data, data + size), split into threads parts scanned at once, each
// on a thread of its own but the first; nullptr when none holds it.
const void *memchrOnThreads(const char *data, size_t size, char byte, int threads)
{
    std::vector<const void *> hits(size_t(threads), nullptr);
    const size_t part = (size + size_t(threads) - 1) / size_t(threads);
    const auto scan = [&](int k) {
        const size_t from = std::min(size, size_t(k) * part);
        hits[size_t(k)] = std::memchr(data + from, byte, std::min(size, from + part) - from);
    };
    std::vector<std::thread> helpers;
    for (int k = 1; k < threads; ++k) {
        helpers.emplace_back(scan, k);
    }
    scan(0);
    for (std::thread &t : helpers) {
        t.join();
    }
    const auto hit = std::find_if(hits.begin(), hits.end(), [](const void *h) { return h != nullptr; });
    return hit == hits.end() ? nullptr : *hit;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// The book's text folded as the program folds it for searching, each section followed by a NUL.
struct FoldedText {
    std::string text;
    std::vector<size_t> offsets{0};
    bool read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QByteArray all = file.readAll();
        text.reserve(size_t(all.size()) + size_t(all.size()) / 8);
        qsizetype at = 0;
        while (at < all.size()) {
            qsizetype end = all.indexOf('\n', at);
            if (end < 0) {
                end = all.size();
            }
            orv::jet::appendFolded(std::string_view(all.constData() + at, size_t(end - at)), text);
            text.push_back('\0');
            offsets.push_back(text.size());
            at = end + 1;
        }
        return true;
    }
};

// What the benchmark waits for: the page view's next paint, a message box painted, the headers'
// list painted. The time is taken once that paint is done; then runs after a box has gone again.
class Watcher : public QObject {
public:
    enum class Await { Nothing, PagePaint, Box, HeadersPaint };

    Await await = Await::Nothing;
    QWidget *pageViewport = nullptr;
    const QElapsedTimer *clock = nullptr;
    double answerMs = -1;
    std::function<void()> then;
    QString boxText;

    void expect(Await what, std::function<void()> next)
    {
        await = what;
        answerMs = -1;
        boxText.clear();
        then = std::move(next);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w) {
            return false;
        }
        // A box after the answer (a find that found nothing says so twice) is dismissed, as the
        // reader would before the next find.
        if (auto *box = qobject_cast<QMessageBox *>(w->window()); box && await == Await::Nothing) {
            QTimer::singleShot(0, box, [box] { box->accept(); });
            return false;
        }
        if (await == Await::Nothing) {
            return false;
        }
        if (auto *box = qobject_cast<QMessageBox *>(w->window());
            box && (await == Await::Box || await == Await::PagePaint)) {
            await = Await::Nothing;
            boxText = box->text();
            QTimer::singleShot(0, box, [this, box] {
                answerMs = clock->nsecsElapsed() / 1e6;
                // Once the box's own loop has ended, the program is back where a reader would be.
                connect(box, &QDialog::finished, this, [this] { QTimer::singleShot(0, this, [this] { goOnceNoBox(); }); });
                box->accept();
            });
            return false;
        }
        // A page painted under a box (the page put back before the box says none was found) is
        // not the answer yet: the box is.
        const bool page = await == Await::PagePaint && w == pageViewport && !boxShown();
        const bool headers = await == Await::HeadersPaint && w->parentWidget() &&
                             w->parentWidget()->objectName() == u"lstAll"_qs;
        if (page || headers) {
            await = Await::Nothing;
            QTimer::singleShot(0, this, [this] {
                answerMs = clock->nsecsElapsed() / 1e6;
                go();
            });
        }
        return false;
    }

private:
    static bool boxShown()
    {
        const QWidgetList tops = QApplication::topLevelWidgets();
        return std::any_of(tops.begin(), tops.end(),
                           [](QWidget *w) { return w->isVisible() && qobject_cast<QMessageBox *>(w); });
    }

    // Once every box has gone: the program is back where a reader would be.
    void goOnceNoBox()
    {
        if (boxShown()) {
            QTimer::singleShot(1, this, [this] { goOnceNoBox(); });
            return;
        }
        go();
    }

    void go()
    {
        auto next = std::move(then);
        if (next) {
            next();
        }
    }
};

struct Bench {
    QString mode;
    QString book;
    QString arg;
    QString textFile;
    Watcher watcher;
    QElapsedTimer clock;
    std::vector<double> times;
    int rounds = 0;

    // With ORVANE_BENCH_SHOT=FILE the screen as it stands is saved there first.
    void finish(int code = 0)
    {
        if (code == 0 && qEnvironmentVariableIsSet("ORVANE_BENCH_KEEP")) {
            if (auto *form = widget<orv::FrmMain>(u"frmMain"_qs)) {
                form->cursor().finishKeeping();
            }
        }
        const QString shot = qEnvironmentVariable("ORVANE_BENCH_SHOT");
        if (!shot.isEmpty() && code == 0) {
            // Once the windows that went have been painted over.
            QTimer::singleShot(500, qApp, [shot] {
                if (QScreen *screen = QGuiApplication::primaryScreen()) {
                    screen->grabWindow(0).save(shot);
                }
                QCoreApplication::exit(0);
            });
            return;
        }
        QCoreApplication::exit(code);
    }

    // Types the needle in the find box and presses Enter; done runs once the answer is on screen.
    void typeFind(const QString &needle, std::function<void()> done)
    {
        auto *box = widget<QLineEdit>(u"txtFind"_qs);
        if (!box) {
            finish(3);
            return;
        }
        box->setFocus();
        box->selectAll();
        // Character by character as a keyboard sends them.
        for (const QChar c : needle) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
        watcher.expect(Watcher::Await::PagePaint, std::move(done));
        clock.start();
        pressReturn(box);
    }

    // The query dialog: the terms joined by OR, then OK; done runs once the number found shows.
    void runQuery(const QStringList &terms, std::function<void()> done)
    {
        auto *button = widget<QPushButton>(u"cmdQuery(0)"_qs);
        if (!button || terms.size() > 7) {
            finish(3);
            return;
        }
        click(button);
        QWidget *dialog = findWidget(u"frmQuery"_qs);
        if (!dialog) {
            finish(3);
            return;
        }
        for (int k = 0; k < 7; ++k) {
            auto *term = dialog->findChild<QLineEdit *>(u"txtQuery(%1)"_qs.arg(k));
            term->setText(terms.value(k));
            if (k > 0) {
                dialog->findChild<QComboBox *>(u"cboAndOr(%1)"_qs.arg(k - 1))->setCurrentIndex(1);
            }
        }
        auto *ok = dialog->findChild<QPushButton *>(u"cmdQuery(0)"_qs);
        watcher.expect(Watcher::Await::Box, std::move(done));
        clock.start();
        click(ok);
    }

    int foundInBox() const
    {
        const QRegularExpressionMatch m = QRegularExpression(u"There were (\\d+) paragraph"_qs).match(watcher.boxText);
        if (m.hasMatch()) {
            return m.captured(1).toInt();
        }
        // An empty result, from the query or from a find.
        return watcher.boxText.contains(u"There were no paragraphs"_qs) || watcher.boxText.contains(u"no more"_qs)
                   ? 0
                   : -1;
    }

    double elapsedMs() const { return watcher.answerMs; }

    // The ID of the section the find stands on; -1 when its answer was that none holds the word,
    // -2 for any other box.
    qint64 startId = -2;
    qint64 currentId() const
    {
        auto *form = widget<orv::FrmMain>(u"frmMain"_qs);
        if (!form || !form->cursor().hasCurrentRow()) {
            return -2;
        }
        bool ok = false;
        const qint64 id = form->cursor().field(u"ID").toLongLong(&ok);
        return ok ? id : -2;
    }
    qint64 foundId() const
    {
        if (watcher.boxText.isEmpty()) {
            return currentId();
        }
        // The first of the boxes a find that found nothing shows.
        return watcher.boxText == u"No more text found with your attributes."_qs ||
                       watcher.boxText.startsWith(u"There were no more paragraphs found"_qs)
                   ? -1
                   : -2;
    }

    void afterFirstPage()
    {
        if (mode == u"first-page") {
            finish();
        } else if (mode == u"find") {
            startId = currentId();
            typeFind(arg, [this] {
                std::printf("%.3f %lld %lld\n", elapsedMs(), startId, foundId());
                finish();
            });
        } else if (mode == u"find-warm") {
            warmFind();
        } else if (mode == u"query") {
            runQuery(arg.split(u','), [this] {
                std::printf("%d %.3f\n", foundInBox(), elapsedMs());
                finish();
            });
        } else if (mode == u"query-warm") {
            runQuery(arg.split(u','), [this] { warmQuery(); });
        } else if (mode == u"headers-mid") {
            // The reader clicks once page 200 is on screen: its painting is the seek's, not the
            // headers index's.
            watcher.expect(Watcher::Await::PagePaint, [this] {
                watcher.expect(Watcher::Await::HeadersPaint, [this] {
                    const double ms = elapsedMs();
                    auto *list = widget<QListWidget>(u"lstAll"_qs);
                    std::printf("%.3f %d\n", ms, list ? list->count() : -1);
                    finish();
                });
                clock.start();
                click(widget<QPushButton>(u"cmdGoTo"_qs)); // Headers
            });
            widget<QScrollBar>(u"hsbMain"_qs)->setValue(200);
        } else if (mode == u"memory-idle") {
            // The same start with no find: what is read ahead of the kept entries must cost no
            // more than a find through them does.
            const long atStart = peakKb();
            QTimer::singleShot(2 * kWarmAfterMs, qApp, [this, atStart] {
                std::printf("%ld %ld\n", atStart, peakKb());
                finish();
            });
        } else if (mode == u"memory") {
            // Twice: the first find may go through what is kept of the book before it is read
            // ahead; after a pause the program holds the whole text in memory, as every find
            // after it does.
            const long atStart = peakKb();
            typeFind(arg, [this, atStart] {
                QTimer::singleShot(kWarmAfterMs, qApp, [this, atStart] {
                    typeFind(arg, [this, atStart] {
                        std::printf("%ld %ld\n", atStart, peakKb());
                        finish();
                    });
                });
            });
        } else {
            finish(2);
        }
    }

    // The first find reads and folds; each after it is timed, beside memchr over the same folded
    // text in this process, on the find's threads and on one. Each find must land where the first
    // did.
    FoldedText folded;
    std::vector<double> scans, oneCoreScans;
    qint64 firstFound = -2;
    void warmFind()
    {
        if (rounds == 0) {
            startId = currentId();
        }
        typeFind(arg, [this] {
            const qint64 found = foundId();
            if (rounds == 0) {
                firstFound = found;
                if (!folded.read(textFile)) {
                    finish(3);
                    return;
                }
            } else {
                times.push_back(elapsedMs());
                if (found != firstFound) {
                    finish(3);
                    return;
                }
            }
            // A byte no text holds: the pass reads everything, as a find of an absent word must.
            QElapsedTimer t;
            t.start();
            const void *hit = memchrOnThreads(folded.text.data(), folded.text.size(), '\x01', kFindThreads);
            scans.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            const void *oneCoreHit = std::memchr(folded.text.data(), '\x01', folded.text.size());
            oneCoreScans.push_back(t.nsecsElapsed() / 1e6);
            if (hit || oneCoreHit) {
                finish(3);
                return;
            }
            if (++rounds <= 5) {
                // From the first page again, nothing selected in it, so that each find does the
                // same work: a selection would have the find look through the page's own text
                // first, and a word found there moves nothing.
                if (auto *form = widget<orv::FrmMain>(u"frmMain"_qs)) {
                    form->cursor().moveFirst();
                }
                if (auto *page = widget<QPlainTextEdit>(u"txtMain"_qs)) {
                    QTextCursor start = page->textCursor();
                    start.setPosition(0);
                    page->setTextCursor(start);
                }
                // Warm: after a second's pause, by which the program holds the text in memory.
                QTimer::singleShot(rounds == 1 ? kWarmAfterMs : kBetweenFindsMs, qApp, [this] { warmFind(); });
                return;
            }
            std::printf("%.3f %.3f %.3f %lld %lld\n", median(times), median(scans), median(oneCoreScans), startId,
                        firstFound);
            finish();
        });
    }

    // The same query after UnQuery, and one Hyperscan pass over the folded text with its terms.
    int firstCount = -1;
    void warmQuery()
    {
        if (rounds == 0) {
            firstCount = foundInBox();
            if (!folded.read(textFile)) {
                finish(3);
                return;
            }
        } else {
            times.push_back(elapsedMs());
            if (foundInBox() != firstCount) {
                finish(3);
                return;
            }
        }
        std::vector<std::string> terms;
        for (const QString &t : arg.split(u',')) {
            terms.push_back(orv::jet::folded(t));
        }
        QElapsedTimer t;
        t.start();
        const orv::MultiLiteral pass(terms);
        const std::vector<uint64_t> masks = pass.scan(folded.text.data(), folded.offsets, 0, folded.offsets.size() - 1);
        const auto passCount = std::count_if(masks.begin(), masks.end(), [](uint64_t m) { return m != 0; });
        scans.push_back(t.nsecsElapsed() / 1e6);
        if (++rounds <= 5) {
            click(widget<QPushButton>(u"cmdQuery(1)"_qs)); // UnQuery
            QTimer::singleShot(rounds == 1 ? kWarmAfterMs : kBetweenFindsMs, qApp,
                               [this] { runQuery(arg.split(u','), [this] { warmQuery(); }); });
            return;
        }
        std::printf("%.3f %.3f %d %ld\n", median(times), median(scans), firstCount,
                    masks.empty() ? -1L : long(passCount));
        finish();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_program MODE BOOK [ARG] [TEXT]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"orvane"_qs);
    orv::SetDesktopIdentity();
    QApplication::setStyle(u"Fusion"_qs);
    Bench bench;
    bench.watcher.clock = &bench.clock;
    bench.mode = QString::fromLocal8Bit(argv[1]);
    bench.book = QString::fromLocal8Bit(argv[2]);
    bench.arg = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    bench.textFile = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    // The first paint of the page view, whenever the program gets to it.
    struct FirstPage : QObject {
        Bench *bench = nullptr;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Paint) {
                return false;
            }
            auto *page = qobject_cast<QPlainTextEdit *>(watched->parent());
            if (!page || page->viewport() != watched || page->objectName() != u"txtMain"_qs ||
                page->document()->isEmpty()) {
                return false;
            }
            qApp->removeEventFilter(this);
            bench->watcher.pageViewport = page->viewport();
            QTimer::singleShot(0, qApp, [b = bench] { b->afterFirstPage(); });
            return false;
        }
    } firstPage;
    firstPage.bench = &bench;
    app.installEventFilter(&firstPage);
    app.installEventFilter(&bench.watcher);
    return orv::StartMain(bench.book);
}
