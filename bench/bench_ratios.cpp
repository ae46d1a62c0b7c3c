// Whole processes against whole processes: each figure of the reader is measured in the same run
// as its peer doing the same work, runs interleaved, and reported as the ratio of the medians.
//
//   bench_ratios DEMO.mdb X100.mdb X100.txt [--runs N] [--markdown FILE]
//
// The reader's side runs as children of this program (bench_ratios --child MODE BOOK), so the
// cold figures include starting the process and opening the book, as a reader meets them.

#include "app/MainWindow.h"
#include "core/AppContext.h"
#include "core/BookSession.h"
#include "core/FrmMain.h"
#include "core/MainActions.h"
#include "platform/CommonDialogs.h"
#include "platform/DataCursor.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/SnapshotCache.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <vector>

extern char **environ;

using namespace orv;

namespace {

const QString kNowhere = u"zzqx"_qs;
const char *const kSeven[] = {"zzqx", "unity", "garden", "quiet", "morning", "river", "light"};

QString sevenTermQuery()
{
    QString sql =
        u"SELECT * FROM tblMain WHERE body like " + BookSession::likeTermQuoted(QString::fromLatin1(kSeven[0]));
    for (int i = 1; i < 7; ++i) {
        sql += u" OR BODY LIKE " + BookSession::likeTermQuoted(QString::fromLatin1(kSeven[i]));
    }
    return sql;
}

std::string sevenTermSqlite()
{
    std::string sql = "SELECT count(*) FROM tblMain WHERE body LIKE '%zzqx%'";
    for (int i = 1; i < 7; ++i) {
        sql += std::string(" OR body LIKE '%") + kSeven[i] + "%'";
    }
    return sql;
}

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Run {
    double ms = -1;
    long maxrssKb = -1;
    std::string out; // what the child printed (its own in-process figure)
};

// Runs a program to its end, its standard output captured; exit codes up to okCodes count as done.
Run runProcess(const std::vector<std::string> &args, int okCodes = 0)
{
    std::vector<char *> argv;
    for (const std::string &a : args) {
        argv.push_back(const_cast<char *>(a.c_str()));
    }
    argv.push_back(nullptr);
    char outName[] = "/tmp/orv-bench-XXXXXX";
    const int fd = mkstemp(outName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0x1, 0);
    Run run;
    const double start = nowMs();
    pid_t pid = 0;
    int status = 0;
    rusage usage{};
    const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    if (spawned && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) <= okCodes) {
        run.ms = nowMs() - start;
        run.maxrssKb = usage.ru_maxrss;
        QFile out(QString::fromLocal8Bit(outName));
        if (out.open(QIODevice::ReadOnly)) {
            run.out = out.readAll().trimmed().toStdString();
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(fd);
    ::unlink(outName);
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// ---------------------------------------------------------------------------------------------
// The children: each does one piece of the reader's work and ends.

// The boxes a reader would answer ("No more text found") must not wait for one here.
class SilentMessages : public MessageService {
public:
    bool isShowing() const override { return false; }
    MsgAnswer show(MsgIcon, const QString &, const QString &, MsgButtons buttons) override
    {
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
};

std::unique_ptr<DataCursor> openBook(const QString &path)
{
    auto cursor = std::make_unique<DataCursor>();
    cursor->setDatabaseName(path);
    cursor->setCacheFolder(SnapshotCache::defaultFolder()); // as the reader's book session does
    cursor->setRecordSource(BookSession::kTable);
    cursor->refresh();
    return cursor;
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int child(const std::string &mode, const QString &book)
{
    if (mode == "find") { // open and one find that matches nowhere
        auto cursor = openBook(book);
        cursor->findFirst(BookSession::bodyLike(kNowhere));
        return cursor->noMatch() ? 0 : 3;
    }
    if (mode == "find-warm") { // a second find in the same run, timed in the process
        auto cursor = openBook(book);
        cursor->findFirst(BookSession::bodyLike(kNowhere));
        QElapsedTimer t;
        t.start();
        cursor->moveFirst();
        cursor->findNext(BookSession::bodyLike(kNowhere));
        std::printf("%.3f\n", t.nsecsElapsed() / 1e6);
        return cursor->noMatch() ? 0 : 3;
    }
    if (mode == "query7") {
        auto cursor = openBook(book);
        cursor->setRecordSource(sevenTermQuery());
        cursor->refresh();
        std::printf("%d\n", cursor->recordCount());
        return 0;
    }
    if (mode == "query7-warm") {
        auto cursor = openBook(book);
        cursor->setRecordSource(sevenTermQuery());
        cursor->refresh();
        QElapsedTimer t;
        t.start();
        cursor->setRecordSource(BookSession::kTable);
        cursor->refresh();
        cursor->setRecordSource(sevenTermQuery());
        cursor->refresh();
        std::printf("%.3f\n", t.nsecsElapsed() / 1e6);
        return 0;
    }
    // The rest needs the main window.
    int argc = 1;
    char name[] = "bench_ratios";
    char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    SilentMessages messages;
    QtCommonDialogs dialogs;
    SettingsStore store(folder.filePath(u"orv.ini"_qs), u"Settings"_qs);
    AppContext ctx(messages, dialogs, store);
    MainWindow window(ctx);
    FrmMain &form = window.form();
    if (!form.Load(book)) {
        return 2;
    }
    form.show();
    if (!form.OpenBook()) {
        return 2;
    }
    if (mode == "headers-mid") { // from the middle of the book, 500 lines
        DataCursor &cursor = form.book().cursor();
        cursor.findFirst(BookSession::pageIsSigned(200));
        QElapsedTimer t;
        t.start();
        form.actions().headersIndex->trigger();
        const double ms = t.nsecsElapsed() / 1e6;
        int lines = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *list = w->findChild<QListWidget *>(u"lstAll"_qs)) {
                lines = list->count();
            }
        }
        std::printf("%.3f %d\n", ms, lines);
        return lines == 500 ? 0 : 3;
    }
    if (mode == "memory") { // peak memory after the first page, then after a find
        QCoreApplication::processEvents();
        const long atStart = peakKb();
        form.book().cursor().findFirst(BookSession::bodyLike(kNowhere));
        std::printf("%ld %ld\n", atStart, peakKb());
        return 0;
    }
    return 2;
}

// ---------------------------------------------------------------------------------------------

struct Figure {
    std::string name;
    double ours = 0;
    double peer = 0;
    double bound = 0;
    std::string oursText;
    std::string peerText;
};

// Runs a and b alternately runs times; the medians of their times.
std::pair<double, double> paired(int runs, const std::function<double()> &a, const std::function<double()> &b)
{
    std::vector<double> as, bs;
    a();
    b(); // one of each first, so both meet the same warm file cache
    for (int i = 0; i < runs; ++i) {
        if (i % 2) {
            bs.push_back(b());
            as.push_back(a());
        } else {
            as.push_back(a());
            bs.push_back(b());
        }
    }
    return {median(as), median(bs)};
}

double timed(const std::vector<std::string> &args, int okCodes = 0)
{
    const Run r = runProcess(args, okCodes);
    if (r.ms < 0) {
        std::fprintf(stderr, "failed: %s\n", args[0].c_str());
    }
    return r.ms;
}

double childFigure(const std::string &self, const std::string &mode, const std::string &book)
{
    const Run r = runProcess({self, "--child", mode, book});
    return r.ms < 0 ? -1 : std::atof(r.out.c_str());
}

std::string fmt(double v, const char *unit)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %s", v, unit);
    return buf;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && std::string(argv[1]) == "--child") {
        return child(argv[2], QString::fromLocal8Bit(argv[3]));
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_ratios DEMO.mdb X100.mdb X100.txt [--runs N] [--markdown FILE]\n");
        return 2;
    }
    const std::string self = argv[0];
    const std::string demo = argv[1], x100 = argv[2], text = argv[3];
    int runs = 7;
    std::string markdown;
    for (int i = 4; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::string(argv[i]) == "--markdown") {
            markdown = argv[i + 1];
        }
    }
    const std::string firstPage = FIRSTPAGE_PROGRAM, emptyWindow = EMPTYWINDOW_PROGRAM;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const double textBytes = double(QFile(QString::fromStdString(text)).size());
    const std::string cacheBase = QDir::tempPath().toStdString() + "/orv-bench-cache";
    setenv("XDG_CACHE_HOME", cacheBase.c_str(), 1);

    std::vector<Figure> figures;
    const auto add = [&figures](const std::string &name, std::pair<double, double> r, double bound, const char *unit,
                                const std::string &peerName) {
        figures.push_back({name, r.first, r.second, bound, fmt(r.first, unit), fmt(r.second, unit) + " " + peerName});
    };

    add("startup_demo_vs_empty_window",
        paired(
            runs,
            [&] {
                return timed({firstPage, demo});
            },
            [&] { return timed({emptyWindow}); }),
        1.5, "ms", "(empty Qt main window)");
    add("startup_x100_vs_demo",
        paired(
            runs,
            [&] {
                return timed({firstPage, x100});
            },
            [&] {
                return timed({firstPage, demo});
            }),
        1.2, "ms", "(demo book)");

    const auto grep = [&] { return timed({"grep", "-c", "-i", kNowhere.toStdString(), text}, 1); };
    const auto rg = [&] { return timed({"rg", "-c", "-i", kNowhere.toStdString(), text}, 1); };
    const auto sqliteLike = [&] {
        return timed({"sqlite3", x100, "SELECT count(*) FROM tblMain WHERE body LIKE '%zzqx%'"});
    };
    const auto findCold = [&] { return timed({self, "--child", "find", x100}); };
    add("find_cold_x100_vs_grep", paired(runs, findCold, grep), 1.0, "ms", "(grep -c -i)");
    add("find_cold_x100_vs_sqlite", paired(runs, findCold, sqliteLike), 0, "ms", "(sqlite3 LIKE)");
    add("find_first_ever_x100_vs_grep",
        paired(
            runs,
            [&] {
                // No cache of this book anywhere: a fresh cache folder each time.
                const std::string fresh = cacheBase + "-first";
                QDir(QString::fromStdString(fresh)).removeRecursively();
                setenv("XDG_CACHE_HOME", fresh.c_str(), 1);
                const double ms = findCold();
                setenv("XDG_CACHE_HOME", cacheBase.c_str(), 1);
                return ms;
            },
            grep),
        3.0, "ms", "(grep -c -i)");
    add("find_warm_x100_vs_rg",
        paired(
            runs, [&] { return childFigure(self, "find-warm", x100); }, rg),
        1.0, "ms", "(rg -c -i)");
    const std::string seven = sevenTermSqlite();
    const auto sqliteSeven = [&] { return timed({"sqlite3", x100, seven}); };
    add("query7_cold_x100_vs_sqlite",
        paired(
            runs,
            [&] {
                return timed({self, "--child", "query7", x100});
            },
            sqliteSeven),
        1.0, "ms", "(sqlite3, the same seven LIKE terms)");
    add("query7_warm_x100_vs_sqlite",
        paired(
            runs, [&] { return childFigure(self, "query7-warm", x100); }, sqliteSeven),
        0.5, "ms", "(sqlite3, the same seven LIKE terms)");
    {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            ms.push_back(childFigure(self, "headers-mid", x100));
        }
        figures.push_back({"headers500_mid_x100_vs_100ms", median(ms), 100, 1.0, fmt(median(ms), "ms"), "100 ms"});
    }
    {
        const Run r = runProcess({self, "--child", "memory", x100});
        long atStart = 0, after = 0;
        std::sscanf(r.out.c_str(), "%ld %ld", &atStart, &after);
        const double beyond = double(after - atStart) * 1024;
        figures.push_back({"memory_after_find_x100_vs_text", beyond, textBytes, 1.5, fmt(beyond / 1048576, "MiB"),
                           fmt(textBytes / 1048576, "MiB") + " (body text)"});
    }

    std::string table = "| figure | this program | peer | ratio | bound |\n|---|---|---|---|---|\n";
    for (const Figure &f : figures) {
        const double ratio = f.peer > 0 && f.ours >= 0 ? f.ours / f.peer : -1;
        char line[512];
        std::snprintf(line, sizeof line, "| %s | %s | %s | %.2f | %s |\n", f.name.c_str(), f.oursText.c_str(),
                      f.peerText.c_str(), ratio, f.bound > 0 ? fmt(f.bound, "").c_str() : "-");
        table += line;
    }
    std::printf("\n%s\n", table.c_str());
    for (const Figure &f : figures) {
        std::printf("ratio %s: %.2f\n", f.name.c_str(), f.peer > 0 && f.ours >= 0 ? f.ours / f.peer : -1.0);
    }
    if (!markdown.empty()) {
        QFile out(QString::fromStdString(markdown));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const std::string doc =
                "# Performance\n\nWritten by `make bench` (bench/bench_ratios.cpp). Each figure is the median of " +
                std::to_string(runs) +
                " runs of whole processes, the program's runs interleaved with its peer's in the same run, after one "
                "run of each so both meet the same file cache. Books: the demo book and the one `orv-mkbook --scale "
                "100` makes. A ratio is the program's figure over its peer's; the bound is the most it may be.\n\n" +
                table;
            out.write(doc.c_str());
        }
    }
    return 0;
}
