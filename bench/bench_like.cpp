// SPDX-License-Identifier: GPL-3.0-or-later
// The LIKE matcher on a 5 MB text against patterns that a backtracking matcher needs minutes
// for: '?' repeated 10,000 times before "zzz", and the same run between two letters. Each
// match must finish within its bound, or the benchmark fails.

#include "criteria/Fold.h"
#include "criteria/JetLike.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <string>

using namespace orv::jet;

namespace {

bool g_overBound = false; // a match too slow, or a wrong answer

// Words of the book's kind, without "zzz" anywhere, as one folded body of about 5 MB.
const std::string &body()
{
    static const std::string text = [] {
        static const char *const words[] = {"the", "light", "of", "unity", "garden", "morning", "river", "quiet",
                                            "and", "is",    "a",  "zeal",  "prize",  "élan",    "über"};
        std::mt19937 random(5);
        std::string raw;
        raw.reserve(5'300'000);
        while (raw.size() < 5'000'000) {
            raw += words[random() % std::size(words)];
            raw += random() % 12 == 0 ? ". " : " ";
        }
        std::string folded;
        appendFolded(raw, folded);
        return folded;
    }();
    return text;
}

void matchWithin(benchmark::State &state, const QString &pattern, double boundMs)
{
    const std::string &text = body();
    const LikePattern compiled = LikePattern::compile(pattern);
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool matched = compiled.matches(text);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
        if (matched) {
            g_overBound = true;
            state.SkipWithError("matched a text that holds no zzz");
            return;
        }
    }
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["worst_ms"] = worst;
    state.counters["bound_ms"] = boundMs;
    if (worst > boundMs) {
        g_overBound = true;
        state.SkipWithError(("slower than the bound: " + std::to_string(worst) + " ms").c_str());
    }
}

void questionMarksThenZzz(benchmark::State &state)
{
    matchWithin(state, u'*' + QString(10000, u'?') + u"zzz*", 100);
}

void questionMarksBetweenLetters(benchmark::State &state)
{
    matchWithin(state, u"*z" + QString(10000, u'?') + u"zzz*", 1500);
}

void listsThenZzz(benchmark::State &state)
{
    matchWithin(state, u"*z" + QString(2000, u'?') + u"[a-z][!x]#zzz*", 500);
}

} // namespace

BENCHMARK(questionMarksThenZzz)->Unit(benchmark::kMillisecond);
BENCHMARK(questionMarksBetweenLetters)->Unit(benchmark::kMillisecond);
BENCHMARK(listsThenZzz)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_overBound ? 1 : 0;
}
