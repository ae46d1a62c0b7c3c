// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a book whose first section has a note of 1 MiB in one word: showing that
// section, and coming back to it, must each finish within the bound, or the benchmark fails.
// Laid out word by word, such a note froze the window for about a minute.

#include "app/Composition.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/FrmMain.h"
#include "core/Startup.h"
#include "files/SettingsStore.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"
#include "widgets/CommonDialogs.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace orv;

namespace {

// Milliseconds allowed for the slowest single iteration, not for the mean, in both benchmarks.
constexpr double kBoundMs = 3000;
// 1 << 20 is 1,048,576 characters. The note is all ASCII, so its size in UTF-8 bytes equals the
// QString length that openOnLongNote compares.
const qsizetype kNoteSize = qsizetype(1) << 20;
// Set on a failure and not cleared again, so one slow or wrong run in either benchmark decides the
// exit code of main.
bool g_overBound = false;

// Writes three sections, of which only the first has a note. The statement and then the database
// are destroyed on return, before the caller opens the book; dir must outlive every use of the
// path.
QString makeBook(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(u"orv.mdb"_qs);
    sql::Database db(path, sql::Database::Mode::Create);
    db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT)");
    sql::Statement st(db, "INSERT INTO tblMain VALUES (?1, ?1, ?2, ?3, 'H')");
    for (int id = 1; id <= 3; ++id) {
        st.reset();
        st.bind(1, id);
        st.bind(2, u"Section %1 body."_qs.arg(id));
        if (id == 1) {
            st.bind(3, QString(kNoteSize, u'x'));
        } else {
            // SQLite keeps bindings across a reset, so without this sections 2 and 3 could inherit
            // the long note of section 1.
            st.bindNull(3);
        }
        st.step();
    }
    return path;
}

// The counters are set first, so a run over the bound still has its figures recorded; a time equal
// to the bound passes.
void check(benchmark::State &state, double worst)
{
    state.counters["worst_ms"] = worst;
    state.counters["bound_ms"] = kBoundMs;
    if (worst > kBoundMs) {
        g_overBound = true;
        state.SkipWithError(("slower than the bound: " + std::to_string(worst) + " ms").c_str());
    }
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Opening the window on the section with the note, as start-up does.
void openOnLongNote(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString book = makeBook(dir);
    double worst = 0;
    // Each iteration builds a new session and window. The library's own time also covers set-up
    // and teardown, so the bound is held against the span measured by hand.
    for (auto _ : state) {
        QtMessageService messages;
        QtCommonDialogs dialogs;
        SettingsStore store(dir.filePath(u"orv.ini"_qs), u"Settings"_qs);
        AppContext ctx(messages, dialogs, store);
        InitTables(ctx.state);
        const auto start = Clock::now();
        BookSession session(ctx.state, messages);
        OpenBookAtStart(ctx, session, book);
        auto composition = std::make_unique<Composition>(ctx, session);
        FrmMain *form = &composition->form();
        form->Load();
        form->show();
        form->ShowFirstPage();
        auto *note = form->findChild<QPlainTextEdit *>(u"txtNote"_qs);
        // repaint paints at once instead of queueing the work, and processEvents then runs what is
        // pending, so layout and drawing fall inside the measured time.
        note->repaint();
        QCoreApplication::processEvents();
        worst = std::max(worst, msSince(start));
        // A shortened note would be quick to show and pass the bound for the wrong reason.
        if (note->toPlainText().size() != kNoteSize) {
            g_overBound = true;
            state.SkipWithError("the note pane does not show the whole note");
            return;
        }
    }
    check(state, worst);
}

// Leaving the section and coming back to it.
void returnToLongNote(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString book = makeBook(dir);
    QtMessageService messages;
    QtCommonDialogs dialogs;
    SettingsStore store(dir.filePath(u"orv.ini"_qs), u"Settings"_qs);
    AppContext ctx(messages, dialogs, store);
    InitTables(ctx.state);
    BookSession session(ctx.state, messages);
    OpenBookAtStart(ctx, session, book);
    Composition composition(ctx, session);
    FrmMain &form = composition.form();
    form.Load();
    form.show();
    form.ShowFirstPage();
    auto *note = form.findChild<QPlainTextEdit *>(u"txtNote"_qs);
    double worst = 0;
    for (auto _ : state) {
        // The last section has no note. Its pending events are handled before the clock starts, so
        // only the way back is timed.
        form.cursor().moveLast();
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        form.cursor().moveFirst();
        note->repaint();
        QCoreApplication::processEvents();
        worst = std::max(worst, msSince(start));
    }
    check(state, worst);
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede QApplication, which picks its platform when constructed; a platform already set
    // in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The fixed count stops the library from repeating the benchmark until it has gathered enough
    // time.
    benchmark::RegisterBenchmark("OpenOnLongNote", openOnLongNote)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("ReturnToLongNote", returnToLongNote)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_overBound ? 1 : 0;
}
