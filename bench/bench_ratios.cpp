// SPDX-License-Identifier: GPL-3.0-or-later
// Every figure of the reader beside its peer doing the same work, measured in the same run, the
// two interleaved, reported as the ratio of their medians. The figures that have a bound are held
// to it, on whichever display the run is on; the others (other words and peers) are reported
// beside them.
//
//   bench_ratios --data FOLDER [--runs N] [--markdown FILE] [--only NAME,...] [--suffix S]
//                [--bound NAME=X]...
//
// FOLDER holds the books run-benchmarks.sh makes: orv.mdb (the demo book), orv100.mdb (a
// hundred times larger), orv15.mdb and orv17.mdb (just under and just over 16 MiB), and each
// one's text as NAME.txt, one section a line. The reader's side is bench_program, the program's
// own main window timed from outside; whole processes are timed here. Before any figure, runs
// of the same work that wait for the program to keep what it read leave the kept entries of
// FOLDER/cache written, so that a first bench in a new folder measures what its second does.
// --bound sets a figure's bound for this run.
//
// Exits 1 when a figure is over its bound, a run failed, the program's answer on the timed path
// differs from its peer's, or a timed run kept something the preparing runs had not.

#include <QDir>
#include <QDirIterator>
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

// Every file under folder with its size: what the kept entries are.
std::map<std::string, qint64> listing(const std::string &folder)
{
    std::map<std::string, qint64> files;
    const QDir root(QString::fromStdString(folder));
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files[root.relativeFilePath(it.filePath()).toStdString()] = it.fileInfo().size();
    }
    return files;
}

// Where a find forward from the line after after lands in a text of one section a line: the
// first line whose text, case folded, holds the word; -1 for none. Read a line at a time: a
// program started from here counts this process's peak memory as its own (posix_spawn starts it
// in this one's memory), which would hide what the program itself takes.
long firstLineHolding(const std::string &textFile, const std::string &word, long after)
{
    QFile file(QString::fromStdString(textFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return -2;
    }
    const QString needle = QString::fromStdString(word).toCaseFolded();
    for (long line = 0; !file.atEnd(); ++line) {
        const QByteArray text = file.readLine();
        if (line > after && QString::fromUtf8(text).toCaseFolded().contains(needle)) {
            return line;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    std::string data, markdown, suffix;
    std::vector<std::string> only;
    std::map<std::string, double> boundOverrides;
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
        } else if (key == "--bound" && value.find('=') != std::string::npos) {
            boundOverrides[value.substr(0, value.find('='))] = std::atof(value.substr(value.find('=') + 1).c_str());
        }
    }
    if (data.empty()) {
        std::fprintf(stderr, "usage: bench_ratios --data FOLDER [--runs N] [--markdown FILE] [--only NAME,...] "
                             "[--suffix S] [--bound NAME=X]...\n");
        return 2;
    }
    const std::string program = BENCH_PROGRAM, textPage = TEXTPAGE_PROGRAM;
    const std::string demo = data + "/orv.mdb", x100 = data + "/orv100.mdb";
    const std::string x100Text = data + "/orv100.txt";
    const std::string book15 = data + "/orv15.mdb", book17 = data + "/orv17.mdb";
    // What earlier runs kept in the cache folder serves the cold runs, as it serves a reader's
    // second start; the runs below that prepare it are not timed.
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
    // measure fills in what it finds wrong (a count that differs) beside the two medians.
    using Measure = std::function<std::pair<std::optional<double>, std::optional<double>>(std::string &problem)>;
    const auto add = [&](const std::string &name, std::optional<double> bound, const std::string &unit,
                         const std::string &peerName, const Measure &measure) {
        if (!wanted(name)) {
            return;
        }
        std::fprintf(stderr, "measuring %s%s\n", name.c_str(), suffix.c_str());
        if (boundOverrides.count(name)) {
            bound = boundOverrides[name];
        }
        Figure f{name + suffix, {}, {}, bound, unit, peerName, {}};
        const auto r = measure(f.problem);
        f.ours = r.first;
        f.peer = r.second;
        figures.push_back(f);
    };
    const auto note = [](std::string &problem, const std::string &what) {
        if (problem.empty()) {
            problem = what;
        }
    };

    std::string terms, sqlite = "SELECT count(*) FROM tblMain WHERE ";
    for (int i = 0; i < 7; ++i) {
        terms += std::string(i ? "," : "") + kSeven[i];
        sqlite += std::string(i ? " OR " : "") + "body LIKE '%" + kSeven[i] + "%'";
    }

    // Each cold figure's kept entries, left written by a run of the same work that waits for
    // them; the same runs give a fresh settings file its first start. Afterwards no timed run
    // may keep anything new, or a first bench would not measure what its second does.
    std::string prepareProblem;
    {
        std::vector<std::vector<std::string>> prepare;
        for (const std::string &book : {demo, book15, book17, x100}) {
            prepare.push_back({program, "find", book, kNeedles[0].word});
        }
        for (const Needle &n : kNeedles) {
            prepare.push_back({program, "find", x100, n.word});
        }
        prepare.push_back({program, "query", x100, terms});
        prepare.push_back({program, "headers-mid", x100});
        setenv("ORVANE_BENCH_KEEP", "1", 1);
        for (const auto &args : prepare) {
            if (runProcess(args).ms < 0) {
                prepareProblem = "a run preparing the kept entries failed";
            }
        }
        unsetenv("ORVANE_BENCH_KEEP");
    }
    const std::map<std::string, qint64> prepared = listing(cache);
    std::fprintf(stderr, "kept entries prepared: %zu files in %s\n", prepared.size(), cache.c_str());

    // Start-up, to the first painted page. A start is some 40 ms, in which this machine's noise
    // moves a median of seven by a tenth: three times the pairs.
    const int startRuns = 3 * runs;
    add("startup_demo_vs_qt_textpage", 1.35, "ms", "(Qt program painting the first page in a QPlainTextEdit)",
        [&](std::string &) {
            return paired(
                startRuns, [&] { return timed({program, "first-page", demo}); },
                [&] { return timed({textPage, demo}); });
        });
    add("startup_17mb_vs_15mb", std::nullopt, "ms", "(a book of 15 MiB)", [&](std::string &) {
        return paired(
            startRuns, [&] { return timed({program, "first-page", book17}); },
            [&] { return timed({program, "first-page", book15}); });
    });
    add("startup_x100_vs_demo", 1.1, "ms", "(the demo book)", [&](std::string &) {
        return paired(
            startRuns, [&] { return timed({program, "first-page", x100}); },
            [&] { return timed({program, "first-page", demo}); });
    });

    // Finds: the whole program typing the needle and pressing Enter. Each timed run prints where
    // it started and what it found, which must be the first section after it that holds the
    // word (-1: the box said none does), as a scan of the text finds it.
    std::map<std::string, long> expectedIds;
    const auto expectedId = [&](const std::string &word, long startId) {
        const std::string key = word + ' ' + std::to_string(startId);
        if (!expectedIds.count(key)) {
            const std::string byId = "SELECT count(*) FROM tblMain WHERE rowid < (SELECT rowid FROM tblMain WHERE ID = " +
                                     std::to_string(startId) + ")";
            const long startLine = firstNumber(runProcess({"sqlite3", x100, byId}));
            const long line = firstLineHolding(x100Text, word, startLine);
            expectedIds[key] =
                line < 0 ? line
                         : firstNumber(runProcess({"sqlite3", x100,
                                                   "SELECT ID FROM tblMain ORDER BY rowid LIMIT 1 OFFSET " +
                                                       std::to_string(line)}));
        }
        return expectedIds[key];
    };
    const auto checkFound = [&](std::string &problem, const std::string &word, double startId, double foundId) {
        const long expected = expectedId(word, long(startId));
        if (long(foundId) != expected || expected < -1) {
            note(problem, "found section " + std::to_string(long(foundId)) + " where the scan finds " +
                              std::to_string(expected));
        }
    };
    // A find in a new process: its time from Enter to the answer on screen in ms, or -1 for a run
    // that failed or answered wrongly; whole is the process's time.
    const auto findOnce = [&](std::string &problem, const std::string &word, double *whole = nullptr) {
        const Run r = runProcess({program, "find", x100, word});
        const std::vector<double> v = numbers(r.out);
        if (r.ms < 0 || v.size() < 3) {
            note(problem, "a find printed no answer");
            return -1.0;
        }
        checkFound(problem, word, v[1], v[2]);
        if (whole) {
            *whole = r.ms;
        }
        return v[0];
    };
    const auto wholeFind = [&](std::string &problem, const std::string &word) {
        double whole = -1;
        findOnce(problem, word, &whole);
        return whole;
    };
    // A peer that counts the lines holding a word no section holds: 0, as the program's answer.
    const auto countsNone = [&](std::string &problem, const std::vector<std::string> &peer) {
        const Run r = runProcess(peer, 1);
        if (firstNumber(r) != 0) {
            note(problem, peer[0] + " counted " + std::to_string(firstNumber(r)) + " lines, the program none");
        }
        return r.ms;
    };
    const double frameMs = 1000.0 / 60;
    for (const Needle &n : kNeedles) {
        const std::string kind = n.kind, word = n.word;
        const bool absent = kind == "absent";
        // The absent word's find reads everything, as grep and rg do; a word that is there is
        // found at its first section, and what the reader waits for is the page drawn again.
        if (absent) {
            const std::vector<std::string> grep{"grep", "-c", "-i", word, x100Text};
            const std::vector<std::string> rg{"rg", "-c", "-i", word, x100Text};
            // The floor under every cold figure: a whole start of the minimal Qt program, which
            // does less than any start of the program, beside the same peers. A cold bound below
            // this figure is one no program with a Qt window can meet on this display.
            add("floor_qt_textpage_vs_grep", std::nullopt, "ms", "(grep -c -i)", [&](std::string &problem) {
                return paired(
                    runs, [&] { return timed({textPage, demo}); }, [&] { return countsNone(problem, grep); });
            });
            add("floor_qt_textpage_vs_rg", std::nullopt, "ms", "(rg -c -i)", [&](std::string &problem) {
                return paired(
                    runs, [&] { return timed({textPage, demo}); }, [&] { return countsNone(problem, rg); });
            });
            add("find_cold_absent_x100_vs_grep", 0.7, "ms", "(grep -c -i)", [&](std::string &problem) {
                return paired(
                    runs, [&] { return wholeFind(problem, word); }, [&] { return countsNone(problem, grep); });
            });
            add("find_cold_absent_x100_vs_rg", 1.8, "ms", "(rg -c -i)", [&](std::string &problem) {
                return paired(
                    runs, [&] { return wholeFind(problem, word); }, [&] { return countsNone(problem, rg); });
            });
        } else {
            add("find_cold_" + kind + "_x100_vs_60hz_frame", std::nullopt, "ms",
                "(one frame at 60 Hz, from Enter to the page drawn)", [&](std::string &problem) {
                    std::vector<double> ms;
                    for (int i = 0; i < runs; ++i) {
                        ms.push_back(findOnce(problem, word));
                    }
                    return std::make_pair(median(ms), std::optional<double>(frameMs));
                });
        }
        // The warm find, timed in the process, with both memchr figures of the same run.
        std::vector<double> warm, sameThreads, oneCore;
        const auto measureWarm = [&, word](std::string &problem) {
            if (!warm.empty()) {
                return;
            }
            for (int i = 0; i < runs; ++i) {
                const Run r = runProcess({program, "find-warm", x100, word, x100Text});
                const std::vector<double> v = numbers(r.out);
                const bool ok = r.ms >= 0 && v.size() >= 5;
                warm.push_back(ok ? v[0] : -1);
                sameThreads.push_back(ok ? v[1] : -1);
                oneCore.push_back(ok ? v[2] : -1);
                if (ok) {
                    checkFound(problem, word, v[3], v[4]);
                } else {
                    note(problem, "a warm find failed or landed elsewhere than the first");
                }
            }
        };
        if (absent) {
            add("find_warm_absent_x100_vs_memchr_same_threads", 2.0, "ms",
                "(memchr over the same folded text on the find's 4 threads, same process)",
                [&](std::string &problem) {
                    measureWarm(problem);
                    return std::make_pair(median(warm), median(sameThreads));
                });
            add("find_warm_absent_x100_vs_memchr_one_core", std::nullopt, "ms",
                "(one memchr pass over the same folded text on one core, same process)", [&](std::string &problem) {
                    measureWarm(problem);
                    return std::make_pair(median(warm), median(oneCore));
                });
        } else {
            add("find_warm_" + kind + "_x100_vs_60hz_frame",
                kind == "common" ? std::optional<double>(1.0) : std::nullopt, "ms",
                "(one frame at 60 Hz, from Enter to the page drawn)", [&](std::string &problem) {
                    measureWarm(problem);
                    return std::make_pair(median(warm), std::optional<double>(frameMs));
                });
        }
    }
    add("find_first_ever_x100_vs_grep", 1.6, "ms", "(grep -c -i)", [&](std::string &problem) {
        const std::string word = kNeedles[0].word;
        return paired(
            runs,
            [&] {
                // No entry of this book anywhere: a new cache folder each time.
                const std::string fresh = data + "/cache-first";
                QDir(QString::fromStdString(fresh)).removeRecursively();
                setenv("XDG_CACHE_HOME", fresh.c_str(), 1);
                const double ms = wholeFind(problem, word);
                setenv("XDG_CACHE_HOME", cache.c_str(), 1);
                return ms;
            },
            [&] { return countsNone(problem, {"grep", "-c", "-i", word, x100Text}); });
    });
    // The floor under the first find ever: SQLite alone handing every body of the book over once
    // (its length counts each character), before anything is folded, searched or drawn.
    add("floor_sqlite_every_body_vs_grep", std::nullopt, "ms", "(grep -c -i)", [&](std::string &problem) {
        const std::string word = kNeedles[0].word;
        return paired(
            runs,
            [&] {
                const Run r = runProcess({"sqlite3", x100, "SELECT sum(length(body)) FROM tblMain"});
                if (firstNumber(r) <= 0) {
                    note(problem, "sqlite3 read no text");
                }
                return r.ms;
            },
            [&] { return countsNone(problem, {"grep", "-c", "-i", word, x100Text}); });
    });

    // The seven-term OR query; each timed run's number found must be sqlite3's.
    long sqliteCount = -2;
    const auto sqliteSeven = [&] {
        const Run r = runProcess({"sqlite3", x100, sqlite});
        sqliteCount = firstNumber(r);
        return r.ms;
    };
    const auto checkQueryCount = [&](std::string &problem, long ours) {
        if (sqliteCount < 0) {
            sqliteSeven();
        }
        if (ours < 0 || ours != sqliteCount) {
            note(problem, "count " + std::to_string(ours) + " against sqlite3's " + std::to_string(sqliteCount));
        }
    };
    add("query7_cold_x100_vs_sqlite", 0.3, "ms", "(sqlite3, the same seven LIKE terms)", [&](std::string &problem) {
        return paired(
            runs,
            [&] {
                const Run r = runProcess({program, "query", x100, terms});
                checkQueryCount(problem, firstNumber(r));
                return r.ms;
            },
            sqliteSeven);
    });
    // The warm query is timed inside the program; both sides of the Hyperscan figure are.
    std::vector<double> warmQuery, hsPass;
    const auto measureWarmQuery = [&](std::string &problem) {
        if (!warmQuery.empty()) {
            return;
        }
        for (int i = 0; i < runs; ++i) {
            const Run r = runProcess({program, "query-warm", x100, terms, x100Text});
            const std::vector<double> v = numbers(r.out);
            const bool ok = r.ms >= 0 && v.size() >= 4;
            warmQuery.push_back(ok ? v[0] : -1);
            hsPass.push_back(ok ? v[1] : -1);
            if (ok && v[2] != v[3]) {
                note(problem, "count " + std::to_string(long(v[2])) + " against the pass's " + std::to_string(long(v[3])));
            }
            checkQueryCount(problem, ok ? long(v[2]) : -1);
        }
    };
    add("query7_warm_x100_vs_sqlite", std::nullopt, "ms", "(sqlite3, the same seven LIKE terms)",
        [&](std::string &problem) {
            measureWarmQuery(problem);
            std::vector<double> peer;
            for (int i = 0; i < runs; ++i) {
                peer.push_back(sqliteSeven());
            }
            return std::make_pair(median(warmQuery), median(peer));
        });
    add("query7_warm_x100_vs_hyperscan_pass", 1.4, "ms", "(one Hyperscan pass over the folded text, same process)",
        [&](std::string &problem) {
            measureWarmQuery(problem);
            return std::make_pair(median(warmQuery), median(hsPass));
        });

    add("headers500_mid_x100_vs_60hz_frame", 0.6, "ms", "(one frame at 60 Hz)", [&](std::string &problem) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            const Run r = runProcess({program, "headers-mid", x100});
            const std::vector<double> v = numbers(r.out);
            ms.push_back(r.ms < 0 || v.size() < 2 ? -1 : v[0]);
            if (r.ms >= 0 && (v.size() < 2 || v[1] != 500)) {
                note(problem, "the headers index did not list 500 lines");
            }
        }
        return std::make_pair(median(ms), std::optional<double>(frameMs));
    });
    // What the book costs: the peak after a find in the large book over that of the program at
    // its first page of the demo book. Not over its own first page, which what is read ahead
    // for the first find may already have grown.
    add("memory_after_find_x100_vs_text", 1.15, "MiB", "(the book's body text)", [&](std::string &) {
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

    // What a timed run kept that the preparing runs had not: the figures of a first bench were
    // then not those of its second.
    std::string keptLater;
    for (const auto &[file, size] : listing(cache)) {
        const auto was = prepared.find(file);
        if (was == prepared.end() || was->second != size) {
            keptLater += (keptLater.empty() ? "" : ", ") + file;
        }
    }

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
    if (!prepareProblem.empty() || !keptLater.empty()) {
        std::printf("\nbench: %s\n", !prepareProblem.empty()
                                          ? prepareProblem.c_str()
                                          : ("a timed run kept what the preparing runs had not: " + keptLater).c_str());
        allOk = false;
    }
    if (!allOk) {
        std::printf("\nbench: a figure is over its bound or failed\n");
    }
    return allOk ? 0 : 1;
}
