#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark books and runs every benchmark beside its peer: the reader's own window
# timed from outside against grep -c -i, rg -c -i, sqlite3, one Hyperscan pass, memchr and a
# minimal Qt program, offscreen and then under Xvfb, every bound held on both. Exits non-zero
# when a figure is over its bound or a run failed. The tables go to BUILD/performance.md (and
# -xcb.md); the one in docs/ is committed by hand. Arguments after BUILD go to both passes of
# bench_ratios (e.g. --bound NAME=X).
set -euo pipefail
build=${1:-build}
shift || true
data="$build/bench-data"
mkdir -p "$data"
book() { # name scale
    [ -f "$data/$1.mdb" ] || "$build/tools/orv-mkbook" --scale "$2" --text "$data/$1.txt" "$data/$1.mdb"
}
book orv 1
book orv100 100
# Just under and just over 16 MiB.
book orv15 11
book orv17 12
echo "Books: $(stat -c %s "$data/orv.mdb") bytes (demo), $(stat -c %s "$data/orv15.mdb"), $(stat -c %s "$data/orv17.mdb"), $(stat -c %s "$data/orv100.mdb") (x100)"
status=0
# The reader's pieces in-process (Google Benchmark), for finding where time goes.
ORVANE_BENCH_BOOK="$data/orv.mdb" ORVANE_BENCH_TEXT="$data/orv.txt" \
ORVANE_BENCH_BOOK100="$data/orv100.mdb" ORVANE_BENCH_TEXT100="$data/orv100.txt" \
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$data/config" XDG_CACHE_HOME="$data/cache-pieces" \
    "$build/bench/bench_reader" --benchmark_counters_tabular=true || status=1
"$build/bench/bench_like" --benchmark_counters_tabular=true || status=1
"$build/bench/bench_longnote" --benchmark_counters_tabular=true || status=1
QT_QPA_PLATFORM=offscreen "$build/bench/bench_ratios" --data "$data" --runs "${RUNS:-7}" \
    --markdown "$build/performance.md" "$@" || status=1
# The same figures in a real X server, the display a reader has.
xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$build/bench/bench_ratios" --data "$data" \
    --runs "${RUNS:-7}" --suffix _xcb --markdown "$build/performance-xcb.md" "$@" || status=1
echo "Tables: $build/performance.md, $build/performance-xcb.md"
exit $status
