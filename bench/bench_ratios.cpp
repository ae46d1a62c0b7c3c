// Every figure of the reader beside its peer doing the same work, measured in the same run, the
// two interleaved, reported as the ratio of their medians. The figures that have a bound are held
// to it; the others (other words and peers, and every figure under X) are reported beside them.
//
//   bench_ratios --data FOLDER [--runs N] [--markdown FILE] [--only NAME,...] [--suffix S]
//
// FOLDER holds the books run-benchmarks.sh makes: orv.mdb (the demo book), orv100.mdb (a
// hundred times larger), orv15.mdb and orv17.mdb (just under and just over 16 MiB), and each
// one's text as NAME.txt, one section a line. The reader's side is bench_program, the program's
// own main window timed from outside; whole processes are timed here.
//
// Exits 1 when a figure is over its bound, a run failed, or the program's count of matching
// sections differs from its peer's.

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// The needles: a word of the language absent from the text (all its letters common, so no
// single rare byte finds it), a word in about a quarter of the sections, one with a letter
// beyond ASCII.
struct Needle {
    const char *kind;
    const char *word;
};
const Needle kNeedles[] = {{"absent", "morning"}, {"common", "garden"}, {"nonascii", "tölvar"}};
const char *const kSeven[] = {"zzqx", "unity", "garden", "quiet", "morning", "river", "light"};

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Run {
    double ms = -1; // -1: the run failed
    long maxrssKb = -1;
    std::string out;
};

// Runs a program to its end with its standard output captured; exit codes up to okCode count as
// done (grep says 1 for no line found).
Run runProcess(const std::vector<std::string> &args, int okCode = 0)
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
    if (spawned && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) <= okCode) {
        run.ms = nowMs() - start;
        run.maxrssKb = usage.ru_maxrss;
        QFile out(QString::fromLocal8Bit(outName));
        if (out.open(QIODevice::ReadOnly)) {
            run.out = out.readAll().trimmed().toStdString();
        }
    } else {
        std::string line;
        for (const std::string &a : args) {
            line += a + ' ';
        }
        std::fprintf(stderr, "run failed (%s): %s\n",
                     !spawned ? "not started" : WIFEXITED(status) ? "exit code" : "signal", line.c_str());
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(fd);
    ::unlink(outName);
    return run;
}

// The median of the runs that worked; nothing when any failed, so that a failure never hides in
// a median.
std::optional<double> median(std::vector<double> v)
{
    if (v.empty() || std::any_of(v.begin(), v.end(), [](double x) { return x < 0; })) {
        return std::nullopt;
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figure {
    std::string name;
    std::optional<double> ours;
    std::optional<double> peer;
    std::optional<double> bound; // none: reported beside the bounded figures, held to nothing
    std::string unit;
    std::string peerName;
    std::string problem; // a count that differs, and the like
    std::optional<double> ratio() const
    {
        if (!ours || !peer || *peer <= 0) {
            return std::nullopt;
        }
        return *ours / *peer;
    }
    bool ok() const { return problem.empty() && ratio() && (!bound || *ratio() <= *bound); }
};

using Timed = std::function<double()>;

// a and b alternately, runs times each after one of each not counted (both then meet the same
// file cache); each side's median.
std::pair<std::optional<double>, std::optional<double>> paired(int runs, const Timed &a, const Timed &b)
{
    std::vector<double> as, bs;
    a();
    b();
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

std::string fmt(std::optional<double> v, const std::string &unit)
{
    if (!v) {
        return "failed";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %s", *v, unit.c_str());
    return buf;
}

// The first number a run printed; nothing printed is 0 (rg -c prints no line for no match); -1
// for a failed run.
long firstNumber(const Run &r)
{
    return r.ms < 0 ? -1 : r.out.empty() ? 0 : std::atol(r.out.c_str());
}

std::vector<double> numbers(const std::string &s)
{
    std::vector<double> out;
    std::istringstream in(s);
    double x;
    while (in >> x) {
        out.push_back(x);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    std::string data, markdown, suffix;
    std::vector<std::string> only;
    int runs = 7;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--data") {
            data = value;
        } else if (key == "--runs") {
            runs = std::max(1, std::atoi(value.c_str()));
        } else if (key == "--markdown") {
            markdown = value;
        } else if (key == "--suffix") {
            suffix = value;
        } else if (key == "--only") {
            std::istringstream in(value);
            for (std::string name; std::getline(in, name, ',');) {
                only.push_back(name);
            }
        }
    }
    if (data.empty()) {
        std::fprintf(stderr, "usage: bench_ratios --data FOLDER [--runs N] [--markdown FILE] [--only NAME,...] "
                             "[--suffix S]\n");
        return 2;
    }
    const std::string program = BENCH_PROGRAM, textPage = TEXTPAGE_PROGRAM;
    const std::string demo = data + "/orv.mdb", x100 = data + "/orv100.mdb";
    const std::string demoText = data + "/orv.txt", x100Text = data + "/orv100.txt";
    const std::string book15 = data + "/orv15.mdb", book17 = data + "/orv17.mdb";
    // The kept folded text of earlier runs serves the cold runs, as it serves a reader's.
    const std::string cache = data + "/cache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::string config = data + "/config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    const auto wanted = [&](const std::string &name) {
        return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
    };
    std::vector<Figure> figures;
    const auto timed = [](const std::vector<std::string> &args, int okCode = 0) -> double {
        return runProcess(args, okCode).ms;
    };
    const auto add = [&](const std::string &name, std::optional<double> bound, const std::string &unit,
                         const std::string &peerName,
                         const std::function<std::pair<std::optional<double>, std::optional<double>>()> &measure,
                         const std::function<std::string()> &check = {}) {
        if (!wanted(name)) {
            return;
        }
        std::fprintf(stderr, "measuring %s%s\n", name.c_str(), suffix.c_str());
        // Under X the figures are reported beside the offscreen ones, which hold the bounds.
        Figure f{name + suffix, {}, {}, suffix.empty() ? bound : std::nullopt, unit, peerName, {}};
        const auto r = measure();
        f.ours = r.first;
        f.peer = r.second;
        if (check) {
            f.problem = check();
        }
        figures.push_back(f);
    };

    // Start-up, to the first painted page. A start is some 40 ms, in which this machine's noise
    // moves a median of seven by a tenth: three times the pairs.
    const int startRuns = 3 * runs;
    add("startup_demo_vs_qt_textpage", 1.3, "ms", "(Qt program painting the first page in a QPlainTextEdit)", [&] {
        return paired(
            startRuns, [&] { return timed({program, "first-page", demo}); }, [&] { return timed({textPage, demo}); });
    });
    add("startup_17mb_vs_15mb", 1.1, "ms", "(a book of 15 MiB)", [&] {
        return paired(
            startRuns, [&] { return timed({program, "first-page", book17}); },
            [&] { return timed({program, "first-page", book15}); });
    });
    add("startup_x100_vs_demo", 1.1, "ms", "(the demo book)", [&] {
        return paired(
            startRuns, [&] { return timed({program, "first-page", x100}); },
            [&] { return timed({program, "first-page", demo}); });
    });

    // Finds: the whole program typing the needle and pressing Enter, against grep and rg whole.
    std::map<std::string, long> programCounts;
    const auto programCount = [&](const std::string &word) {
        if (!programCounts.count(word)) {
            programCounts[word] = firstNumber(runProcess({program, "query", x100, word}));
        }
        return programCounts[word];
    };
    const auto countCheck = [&](const std::string &word, const std::vector<std::string> &peer) {
        return [&, word, peer] {
            const long ours = programCount(word);
            const long theirs = firstNumber(runProcess(peer, 1));
            if (ours < 0 || theirs < 0 || ours != theirs) {
                return "count " + std::to_string(ours) + " against the peer's " + std::to_string(theirs);
            }
            return std::string();
        };
    };
    for (const Needle &n : kNeedles) {
        const std::string kind = n.kind, word = n.word;
        const std::vector<std::string> grep{"grep", "-c", "-i", word, x100Text};
        const std::vector<std::string> rg{"rg", "-c", "-i", word, x100Text};
        const auto grepCount = std::vector<std::string>{"grep", "-c", "-i", word, x100Text};
        const auto findCold = [&, word] { return timed({program, "find", x100, word}); };
        // The bounds are for the absent word against grep and the common word against rg and
        // memchr; the other words and peers are measured beside them.
        const auto boundFor = [&](double bound, const char *boundedKind) {
            return kind == boundedKind ? std::optional<double>(bound) : std::nullopt;
        };
        add("find_cold_" + kind + "_x100_vs_grep", boundFor(0.8, "absent"), "ms", "(grep -c -i)",
            [&] { return paired(runs, findCold, [&] { return timed(grep, 1); }); }, countCheck(word, grep));
        add("find_cold_" + kind + "_x100_vs_rg", boundFor(1.0, "common"), "ms", "(rg -c -i)",
            [&] { return paired(runs, findCold, [&] { return timed(rg, 1); }); }, countCheck(word, rg));
        add("find_warm_" + kind + "_x100_vs_memchr_scan", boundFor(1.5, "common"), "ms",
            "(one memchr pass over the same folded text, same process)", [&, word] {
                std::vector<double> ours, scans;
                for (int i = 0; i < runs; ++i) {
                    const Run r = runProcess({program, "find-warm", x100, word, x100Text});
                    const std::vector<double> v = numbers(r.out);
                    ours.push_back(r.ms < 0 || v.size() < 2 ? -1 : v[0]);
                    scans.push_back(r.ms < 0 || v.size() < 2 ? -1 : v[1]);
                }
                return std::make_pair(median(ours), median(scans));
            });
    }
    add("find_first_ever_x100_vs_grep", 2.5, "ms", "(grep -c -i)", [&] {
        const std::string word = kNeedles[0].word;
        return paired(
            runs,
            [&] {
                // No entry of this book anywhere: a new cache folder each time.
                const std::string fresh = data + "/cache-first";
                QDir(QString::fromStdString(fresh)).removeRecursively();
                setenv("XDG_CACHE_HOME", fresh.c_str(), 1);
                const double ms = timed({program, "find", x100, word});
                setenv("XDG_CACHE_HOME", cache.c_str(), 1);
                return ms;
            },
            [&] { return timed({"grep", "-c", "-i", word, x100Text}, 1); });
    });

    // The seven-term OR query.
    std::string terms, sqlite = "SELECT count(*) FROM tblMain WHERE ";
    for (int i = 0; i < 7; ++i) {
        terms += std::string(i ? "," : "") + kSeven[i];
        sqlite += std::string(i ? " OR " : "") + "body LIKE '%" + kSeven[i] + "%'";
    }
    const auto sqliteSeven = [&] { return timed({"sqlite3", x100, sqlite}); };
    const auto sqliteCheck = [&] {
        const long ours = firstNumber(runProcess({program, "query", x100, terms}));
        const long theirs = firstNumber(runProcess({"sqlite3", x100, sqlite}));
        return ours >= 0 && ours == theirs
                   ? std::string()
                   : "count " + std::to_string(ours) + " against sqlite3's " + std::to_string(theirs);
    };
    add("query7_cold_x100_vs_sqlite", 0.4, "ms", "(sqlite3, the same seven LIKE terms)",
        [&] { return paired(runs, [&] { return timed({program, "query", x100, terms}); }, sqliteSeven); },
        sqliteCheck);
    // The warm query is timed inside the program; both sides of the Hyperscan figure are.
    std::vector<double> warmQuery, hsPass;
    std::string warmProblem;
    const auto measureWarm = [&] {
        if (!warmQuery.empty()) {
            return;
        }
        for (int i = 0; i < runs; ++i) {
            const Run r = runProcess({program, "query-warm", x100, terms, x100Text});
            const std::vector<double> v = numbers(r.out);
            warmQuery.push_back(r.ms < 0 || v.size() < 4 ? -1 : v[0]);
            hsPass.push_back(r.ms < 0 || v.size() < 4 ? -1 : v[1]);
            if (v.size() >= 4 && v[2] != v[3]) {
                warmProblem = "count " + std::to_string(long(v[2])) + " against the pass's " + std::to_string(long(v[3]));
            }
        }
    };
    add("query7_warm_x100_vs_sqlite", 0.2, "ms", "(sqlite3, the same seven LIKE terms)", [&] {
        measureWarm();
        std::vector<double> peer;
        for (int i = 0; i < runs; ++i) {
            peer.push_back(sqliteSeven());
        }
        return std::make_pair(median(warmQuery), median(peer));
    }, sqliteCheck);
    add("query7_warm_x100_vs_hyperscan_pass", 1.5, "ms", "(one Hyperscan pass over the folded text, same process)",
        [&] {
            measureWarm();
            return std::make_pair(median(warmQuery), median(hsPass));
        },
        [&] { return warmProblem; });

    add("headers500_mid_x100_vs_60hz_frame", 1.0, "ms", "(one frame at 60 Hz)", [&] {
        std::vector<double> ms;
        std::string problem;
        for (int i = 0; i < runs; ++i) {
            const Run r = runProcess({program, "headers-mid", x100});
            const std::vector<double> v = numbers(r.out);
            ms.push_back(r.ms < 0 || v.size() < 2 || v[1] != 500 ? -1 : v[0]);
        }
        return std::make_pair(median(ms), std::optional<double>(1000.0 / 60));
    });
    // What the book costs: the peak after a find in the large book over that of the program at
    // its first page of the demo book. Not over its own first page, which what is read ahead
    // for the first find may already have grown.
    add("memory_after_find_x100_vs_text", 1.15, "MiB", "(the book's body text)", [&] {
        const Run r = runProcess({program, "memory", x100, kNeedles[0].word});
        const Run base = runProcess({program, "memory", demo, kNeedles[0].word});
        const std::vector<double> v = numbers(r.out);
        const std::vector<double> b = numbers(base.out);
        const double text = double(QFile(QString::fromStdString(x100Text)).size()) / 1048576;
        if (r.ms < 0 || base.ms < 0 || v.size() < 2 || b.size() < 2) {
            return std::make_pair(std::optional<double>(), std::optional<double>(text));
        }
        return std::make_pair(std::optional<double>((v[1] - b[0]) / 1024), std::optional<double>(text));
    });

    std::string table = "| figure | this program | peer | ratio | bound | |\n|---|---|---|---|---|---|\n";
    bool allOk = true;
    for (const Figure &f : figures) {
        char line[1024];
        const auto ratio = f.ratio();
        char ratioText[32];
        std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio ? *ratio : -1.0);
        char boundText[32] = "none";
        if (f.bound) {
            std::snprintf(boundText, sizeof boundText, "%.2f", *f.bound);
        }
        std::snprintf(line, sizeof line, "| %s | %s | %s %s | %s | %s | %s |\n", f.name.c_str(),
                      fmt(f.ours, f.unit).c_str(), fmt(f.peer, f.unit).c_str(), f.peerName.c_str(),
                      ratio ? ratioText : "failed", boundText,
                      !f.ok() ? (f.problem.empty() ? "OVER" : ("FAILED: " + f.problem).c_str())
                      : f.bound ? "ok" : "");
        table += line;
        allOk = allOk && f.ok();
    }
    std::printf("\n%s\n", table.c_str());
    for (const Figure &f : figures) {
        const auto ratio = f.ratio();
        std::printf("ratio %s: %.2f%s\n", f.name.c_str(), ratio ? *ratio : -1.0,
                    !f.ok()   ? (f.problem.empty() ? (ratio ? "  over its bound" : "  a run failed")
                                                   : ("  " + f.problem).c_str())
                    : f.bound ? ""
                              : "  (no bound)");
    }
    if (!markdown.empty()) {
        QFile out(QString::fromStdString(markdown));
        const std::string doc = "Each figure is the median of " + std::to_string(runs) + " runs (the start-up figures " +
                                std::to_string(startRuns) +
                                "), the program's interleaved with its peer's, after one of each not counted.\n\n" +
                                table;
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(doc.c_str()) != qint64(doc.size()) ||
            !out.flush()) {
            std::fprintf(stderr, "could not write %s\n", markdown.c_str());
            return 1;
        }
    }
    if (!allOk) {
        std::printf("\nbench: a figure is over its bound or failed\n");
    }
    return allOk ? 0 : 1;
}
