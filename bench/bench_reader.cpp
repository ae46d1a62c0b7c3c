// The reader's hot paths on the demo book and on a book a hundred times larger, each beside the
// peer it is measured against: SQLite's own LIKE scan and grep over the same text.

#include "app/MainWindow.h"
#include "core/AppContext.h"
#include "core/FrmMain.h"
#include "core/MainActions.h"
#include "core/PageView.h"
#include "platform/CommonDialogs.h"
#include "platform/DataCursor.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/Sqlite.h"
#include "search/FrmHeaders.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

using namespace orv;

namespace {

const QString kNowhere = u"body like '*zyzzyva*'"_qs;

struct Book {
    std::string name;
    QString path; // the book database
    QString text; // its bodies, one per line
};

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
        auto cursor = openCursor(book);
        cursor->findNext(kNowhere);
    }
}

void findFirstCommon(benchmark::State &state, const Book &book)
{
    auto cursor = openCursor(book);
    cursor->findFirst(kNowhere);
    for (auto _ : state) {
        cursor->moveLast();
        cursor->findFirst(u"body like '*unity*'"_qs);
    }
}

void sqliteLikeNowhere(benchmark::State &state, const Book &book)
{
    sql::Database db(book.path, sql::Database::Mode::ReadOnly);
    sql::Statement count(db, "SELECT count(*) FROM tblMain WHERE body LIKE '%zyzzyva%'");
    for (auto _ : state) {
        count.reset();
        count.step();
        benchmark::DoNotOptimize(count.integer(0));
    }
}

void grepNowhere(benchmark::State &state, const Book &book)
{
    const QByteArray file = book.text.toLocal8Bit();
    char *argv[] = {const_cast<char *>("/usr/bin/grep"),
                    const_cast<char *>("-c"),
                    const_cast<char *>("-i"),
                    const_cast<char *>("zyzzyva"),
                    const_cast<char *>(file.constData()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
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

QString sevenTerms(bool forSqlite)
{
    const char *terms[] = {"zyzzyva", "unity", "garden", "quiet", "morning", "river", "light"};
    QString sqlText = forSqlite ? u"SELECT count(*) FROM tblMain WHERE body like '%zyzzyva%'"_qs
                                : u"SELECT * FROM tblMain WHERE body like \"*zyzzyva*\""_qs;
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
    explicit Window(const Book &book)
        : store(folder.filePath(u"orv.ini"_qs), u"Settings"_qs), ctx(messages, dialogs, store)
    {
        window = std::make_unique<MainWindow>(ctx);
        form = &window->form();
        form->Load(book.path);
        form->show();
        form->OpenBook();
    }
    QTemporaryDir folder;
    QtMessageService messages;
    QtCommonDialogs dialogs;
    SettingsStore store;
    AppContext ctx;
    std::unique_ptr<MainWindow> window;
    FrmMain *form = nullptr;
};

void pageRebuild(benchmark::State &state, const Book &book)
{
    Window w(book);
    DisplaySettings display = w.ctx.prefs.get();
    display.ParagraphsPerPage = 10;
    w.ctx.prefs.set(display);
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
        lines = window->lstAll->count();
        window->close();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    for (const Book &book : books()) {
        const auto add = [&](const char *name, void (*fn)(benchmark::State &, const Book &)) {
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
            add("PageRebuild10", pageRebuild)->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
