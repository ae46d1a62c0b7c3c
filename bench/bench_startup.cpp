// Start to first page drawn, beside the start of an empty Qt main window, in one run; the peak
// memory of each is reported as a counter (kB).

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// Runs the program to its end; returns its peak resident memory in kB, or -1.
long runOnce(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &a : args) {
        argv.push_back(const_cast<char *>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return usage.ru_maxrss;
}

void runProgram(benchmark::State &state, const std::vector<std::string> &args)
{
    long peak = 0;
    for (auto _ : state) {
        const long rss = runOnce(args);
        if (rss < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        peak = std::max(peak, rss);
    }
    state.counters["maxrss_kB"] = double(peak);
}

std::string book()
{
    const char *path = std::getenv("ORVANE_BENCH_BOOK");
    return path ? path : "orv.mdb";
}

void BM_StartEmptyWindow(benchmark::State &state)
{
    runProgram(state, {EMPTYWINDOW_PROGRAM});
}

void BM_StartWindowWithText(benchmark::State &state)
{
    runProgram(state, {EMPTYWINDOW_PROGRAM, "--text"});
}

void BM_StartToFirstPage(benchmark::State &state)
{
    runProgram(state, {FIRSTPAGE_PROGRAM, book()});
}

// Run with --benchmark_enable_random_interleaving, so that a noisy moment hits both alike.
BENCHMARK(BM_StartEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(15)->Repetitions(3);
BENCHMARK(BM_StartWindowWithText)->Unit(benchmark::kMillisecond)->Iterations(15)->Repetitions(3);
BENCHMARK(BM_StartToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(15)->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
