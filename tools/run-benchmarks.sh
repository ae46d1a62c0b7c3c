#!/usr/bin/env bash
# Builds the benchmark books (the demo book and one a hundred times larger) and runs every
# benchmark beside its peer in one run: sqlite3's LIKE, grep -c -i, an empty Qt main window.
set -euo pipefail
build=${1:-build}
shift || true
data="$build/bench-data"
mkdir -p "$data"
[ -f "$data/orv.mdb" ] || "$build/tools/orv-mkbook" --text "$data/orv.txt" "$data/orv.mdb"
[ -f "$data/orv100.mdb" ] || "$build/tools/orv-mkbook" --scale 100 --text "$data/orv100.txt" "$data/orv100.mdb"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$data/config"
export ORVANE_BENCH_BOOK="$data/orv.mdb" ORVANE_BENCH_TEXT="$data/orv.txt"
export ORVANE_BENCH_BOOK100="$data/orv100.mdb" ORVANE_BENCH_TEXT100="$data/orv100.txt"
echo "Book text: $(stat -c %s "$data/orv.txt") bytes (demo), $(stat -c %s "$data/orv100.txt") bytes (x100)"
"$build/bench/bench_reader" --benchmark_counters_tabular=true "$@"
"$build/bench/bench_startup" --benchmark_enable_random_interleaving=true --benchmark_counters_tabular=true
"$build/bench/bench_like" --benchmark_counters_tabular=true
"$build/bench/bench_longnote" --benchmark_counters_tabular=true
# Last, every figure beside its peer as a ratio; the same table goes to docs/performance.md.
"$build/bench/bench_ratios" "$data/orv.mdb" "$data/orv100.mdb" "$data/orv100.txt" --runs "${RUNS:-7}" \
    --markdown "$(dirname "$0")/../docs/performance.md"
