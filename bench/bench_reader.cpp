// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's hot paths on the demo book and on a book a hundred times larger, each beside the
// peer it is measured against: SQLite's own LIKE scan and grep over the same text.

#include "app/Composition.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/FrmMain.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "core/Startup.h"
#include "files/SettingsStore.h"
#include "storage/DataCursor.h"
#include "storage/Sqlite.h"
#include "widgets/CommonDialogs.h"
#include "widgets/Messages.h"
#include "search/FrmHeaders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

// Registers Google Benchmark cases at run time and runs them in one process. main takes the books
// from environment variables and registers each case once per book. The cursor cases drive a
// DataCursor directly, while the page, headers and long-note cases build a whole main window
// around one. In most cases setup and a first warming call come before the state loop, so only the
// repeated step is timed. Counters carry row, line or character counts beside the times, to show
// how much work a case covered.
extern char **environ;

using namespace orv;

namespace {

// The cursor's criteria use * as the wildcard. The SQLite and grep cases look for the same word in
// their own syntax, so all of them have to go through the whole text without a hit.
const QString kNowhere = u"body like '*zyzzyva*'"_qs;

struct Book {
    // Becomes the suffix of each benchmark's name, as in "Refresh/x100", and main compares it with
    // "demo" to pick the book that gets the page case.
    std::string name;
    QString path; // the book database
    QString text; // its bodies, one per line
};

// A book is listed when its database variable is set. With neither set the list is empty, and main
// registers the long-note case alone.
std::vector<Book> books()
{
    std::vector<Book> list;
    for (const auto &[name, db, text] : {std::tuple{"demo", "ORVANE_BENCH_BOOK", "ORVANE_BENCH_TEXT"},
                                         std::tuple{"x100", "ORVANE_BENCH_BOOK100", "ORVANE_BENCH_TEXT100"}}) {
        if (std::getenv(db)) {
            list.push_back({name, QString::fromLocal8Bit(std::getenv(db)), QString::fromLocal8Bit(std::getenv(text))});
        }
    }
    return list;
}

// The database and record source are set before refresh, which needs both. The caller owns the
// cursor, so its lifetime decides whether opening and closing fall inside the timed part.
std::unique_ptr<DataCursor> openCursor(const Book &book)
{
    auto cursor = std::make_unique<DataCursor>();
    cursor->setDatabaseName(book.path);
    cursor->setRecordSource(u"tblMain"_qs);
    cursor->refresh();
    return cursor;
}

void refresh(benchmark::State &state, const Book &book)
{
    // openCursor has already refreshed once, so the loop times repeated refreshes of an open
    // cursor and not the opening.
    auto cursor = openCursor(book);
    for (auto _ : state) {
        cursor->refresh();
    }
    state.counters["rows"] = cursor->recordCount();
}

void findNextNowhere(benchmark::State &state, const Book &book)
{
    auto cursor = openCursor(book);
    cursor->findNext(kNowhere); // the first search reads and folds the text once
    for (auto _ : state) {
        // Puts each round at the same starting row, so every search has the same stretch to cover.
        cursor->moveFirst();
        cursor->findNext(kNowhere);
        if (!cursor->noMatch()) {
            state.SkipWithError("found text that should be nowhere");
        }
    }
}

// A fresh cursor each time: opening, reading and folding the text, and one whole scan.
void coldFindNowhere(benchmark::State &state, const Book &book)
{
    for (auto _ : state) {
        // The cursor belongs to the loop body, so its destruction is timed along with its opening
        // and search.
        auto cursor = openCursor(book);
        cursor->findNext(kNowhere);
    }
}

void findFirstCommon(benchmark::State &state, const Book &book)
{
    auto cursor = openCursor(book);
    // An untimed search for the absent word comes first, so that the timed rounds don't include
    // the first reading of the text.
    cursor->findFirst(kNowhere);
    for (auto _ : state) {
        // Moves away from the match found by the previous round, so that findFirst has to move the
        // cursor back each time.
        cursor->moveLast();
        cursor->findFirst(u"body like '*unity*'"_qs);
    }
}

void sqliteLikeNowhere(benchmark::State &state, const Book &book)
{
    sql::Database db(book.path, sql::Database::Mode::ReadOnly);
    // The statement is prepared once, outside the loop, so the rounds time the scan and not the
    // SQL parsing.
    sql::Statement count(db, "SELECT count(*) FROM tblMain WHERE body LIKE '%zyzzyva%'");
    for (auto _ : state) {
        // A stepped statement must be reset before it can run from the start again.
        count.reset();
        count.step();
        benchmark::DoNotOptimize(count.integer(0));
    }
}

void grepNowhere(benchmark::State &state, const Book &book)
{
    const QByteArray file = book.text.toLocal8Bit();
    // posix_spawn wants an array of non-const char pointers ending in a null, hence the casts. The
    // last argument points into file, which must outlive the loop.
    char *argv[] = {const_cast<char *>("/usr/bin/grep"),
                    const_cast<char *>("-c"),
                    const_cast<char *>("-i"),
                    const_cast<char *>("zyzzyva"),
                    const_cast<char *>(file.constData()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends grep's count, written to descriptor 1, to /dev/null so that it doesn't mix with the
    // benchmark's own report.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0x1 /* O_WRONLY */, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        // grep says 1 for "no line matched", which is the expected answer here.
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            state.SkipWithError("grep failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

// Builds the same seven-term OR in two dialects: % and single quotes for SQLite, * and double
// quotes for the cursor. The SQLite form selects a count, the other the rows themselves, so both
// cases can report the number of rows found.
QString sevenTerms(bool forSqlite)
{
    const char *terms[] = {"zyzzyva", "unity", "garden", "quiet", "morning", "river", "light"};
    QString sqlText = forSqlite ? u"SELECT count(*) FROM tblMain WHERE body like '%zyzzyva%'"_qs
                                : u"SELECT * FROM tblMain WHERE body like \"*zyzzyva*\""_qs;
    // Starts at 1 because terms[0] is already in the opening text. For SQLite, i = 1 appends " OR
    // body LIKE '%unity%'".
    for (int i = 1; i < 7; ++i) {
        const QString term = QString::fromLatin1(terms[i]);
        sqlText += forSqlite ? u" OR body LIKE '%" + term + u"%'" : u" OR BODY LIKE \"*" + term + u"*\"";
    }
    return sqlText;
}

void querySevenOr(benchmark::State &state, const Book &book)
{
    auto cursor = openCursor(book);
    cursor->setRecordSource(sevenTerms(false));
    // Runs the new query once untimed, so the loop measures only its repetition.
    cursor->refresh();
    for (auto _ : state) {
        cursor->refresh();
    }
    state.counters["rows"] = cursor->recordCount();
}

void sqliteSevenOr(benchmark::State &state, const Book &book)
{
    sql::Database db(book.path, sql::Database::Mode::ReadOnly);
    sql::Statement count(db, sevenTerms(true));
    qint64 rows = 0;
    for (auto _ : state) {
        count.reset();
        count.step();
        rows = count.integer(0);
    }
    state.counters["rows"] = double(rows);
}

// The main window on a book, for the page view and the windows opened over it.
struct Window {
    // Follows a start in order: tables, book, composition, then the form is loaded and shown and
    // its first page written. The cases can use the form as soon as this returns.
    explicit Window(const Book &book)
        : store(folder.filePath(u"orv.ini"_qs), u"Settings"_qs), ctx(messages, dialogs, store),
          session(ctx.state, messages)
    {
        InitTables(ctx.state);
        OpenBookAtStart(ctx, session, book.path);
        composition = std::make_unique<Composition>(ctx, session);
        form = &composition->form();
        form->Load();
        form->show();
        form->ShowFirstPage();
    }
    // Members are built in this order and destroyed in reverse. The store needs the folder, ctx
    // needs the three services above it, and session needs ctx.state, so reordering them would
    // hand out objects not yet built. The composition goes before the ctx and session it was
    // given.
    QTemporaryDir folder;
    QtMessageService messages;
    QtCommonDialogs dialogs;
    SettingsStore store;
    AppContext ctx;
    BookSession session;
    std::unique_ptr<Composition> composition;
    // Borrowed from composition, so it must not be used after that is gone.
    FrmMain *form = nullptr;
};

void pageRebuild(benchmark::State &state, const Book &book)
{
    Window w(book);
    DisplaySettings display = w.ctx.prefs.get();
    display.ParagraphsPerPage = 10;
    w.ctx.prefs.set(display);
    // Moves to a page inside the book before timing, so the loop measures only the writing of that
    // page's text.
    w.form->cursor().findFirst(u"page = 120"_qs);
    for (auto _ : state) {
        w.form->pageView().WriteTextToScreen();
    }
    state.counters["chars"] = double(w.form->pageView().page().text().size());
}

// Opening the headers index from the first page: a walk over 500 rows and their lines.
void headersIndex(benchmark::State &state, const Book &book)
{
    Window w(book);
    int lines = 0;
    for (auto _ : state) {
        w.form->actions().headersIndex->trigger();
        auto *window = w.form->findChild<FrmHeaders *>(u"frmHeaders"_qs);
        lines = window->findChild<QListWidget *>(u"lstAll"_qs)->count();
        window->close();
        state.PauseTiming();
        // Runs pending deferred deletions while the clock is paused. No event loop runs here to do
        // it, and a closed window still waiting for deletion could be the one the next findChild
        // returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}

// A book of two sections, the second with a note of 1 MiB in one line without a space.
void writeLongNoteBook(const QString &path)
{
    sql::Database db(path, sql::Database::Mode::Create);
    db.exec("CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT)");
    // ?1 is used twice, so ID and page are equal in each row.
    sql::Statement st(db, "INSERT INTO tblMain (ID, page, body, note, roman) VALUES (?1, ?1, ?2, ?3, 'H')");
    for (int id : {1, 2}) {
        st.reset();
        st.bind(1, id);
        st.bind(2, u"Section %1 body."_qs.arg(id));
        if (id == 2) {
            // 1 << 20 is 1,048,576 characters, the length longNotePage checks for and reports.
            st.bind(3, QString(1 << 20, u'x'));
        } else {
            st.bindNull(3);
        }
        st.step();
    }
}

// Turning onto the page whose note is that line and off it again, the note drawn each time.
// Before the note pane wrapped long words anywhere this took over twenty seconds.
constexpr double kLongNoteBoundMs = 1000;

void longNotePage(benchmark::State &state)
{
    QTemporaryDir folder;
    const Book book{"longnote", folder.filePath(u"orv.mdb"_qs), QString()};
    writeLongNoteBook(book.path);
    Window w(book);
    DisplaySettings display = w.ctx.prefs.get();
    // With one paragraph a page, the two sections fall on separate pages, so moveLast and
    // moveFirst switch between the long note and the empty one.
    display.ParagraphsPerPage = 1;
    w.ctx.prefs.set(display);
    auto *note = w.form->findChild<QPlainTextEdit *>(u"txtNote"_qs);
    qint64 worst = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        w.form->cursor().moveLast();
        // repaint draws at once, where update would wait for an event loop that isn't running
        // here, so the drawing falls inside the timer.
        note->repaint();
        // A QTextDocument counts its final paragraph separator as a character, so the full note
        // gives 1,048,577. This stops a note that was cut short or not loaded from passing as a
        // fast one.
        if (note->document()->characterCount() != (1 << 20) + 1) {
            state.SkipWithError("the long note was not shown");
            break;
        }
        w.form->cursor().moveFirst();
        note->repaint();
        // Keeps the slowest round, because an average could hide a single slow one. Each round
        // covers the turn in both directions, in whole milliseconds.
        worst = std::max(worst, timer.elapsed());
    }
    state.counters["note_chars"] = 1 << 20;
    state.counters["worst_ms"] = double(worst);
    state.counters["bound_ms"] = kLongNoteBoundMs;
    // Exactly 1000 ms still passes; 1001 marks the benchmark as failed, with the measured time in
    // the message.
    if (double(worst) > kLongNoteBoundMs) {
        static std::string why;
        why = "showing the long note took " + std::to_string(worst) + " ms, over its bound of " +
              std::to_string(int(kLongNoteBoundMs)) + " ms";
        state.SkipWithError(why.c_str());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. An unset or
    // empty variable becomes "offscreen", so the run needs no display; any other value is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    for (const Book &book : books()) {
        const auto add = [&](const char *name, void (*fn)(benchmark::State &, const Book &)) {
            // The book is copied into the registered benchmark, which runs after this loop and its
            // temporary list have ended.
            return benchmark::RegisterBenchmark((std::string(name) + "/" + book.name).c_str(), fn, book)
                ->Unit(benchmark::kMillisecond);
        };
        add("Refresh", refresh);
        add("FindNextNowhere", findNextNowhere);
        add("ColdFindNowhere", coldFindNowhere);
        add("SqliteLikeNowhere", sqliteLikeNowhere);
        add("GrepCountNowhere", grepNowhere);
        add("FindFirstCommon", findFirstCommon);
        add("QuerySevenOr", querySevenOr);
        add("SqliteSevenOr", sqliteSevenOr);
        add("HeadersIndex500", headersIndex);
        if (book.name == "demo") {
            // The later Unit call replaces the milliseconds set inside add.
            add("PageRebuild10", pageRebuild)->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RegisterBenchmark("LongNotePage1MiB", longNotePage)->Unit(benchmark::kMillisecond);
    // QApplication has already removed the arguments it knows from argv, so this reads the
    // benchmark flags from what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
