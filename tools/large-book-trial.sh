#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reader on the 100-times book in a real X server, as a new reader would use it: start, find
# a common word, a seven-term OR query, the headers index from the middle of the book. Each step
# is the program's own window driven by bench_program (keys and clicks, timed to the answer on
# screen); prints the times and leaves a screenshot of each answer in OUT.
set -euo pipefail
build=${1:-build}
out=${2:-docs/large-book-trial}
data="$build/bench-data"
[ -f "$data/orv100.mdb" ] || "$build/tools/orv-mkbook" --scale 100 --text "$data/orv100.txt" "$data/orv100.mdb"
mkdir -p "$out"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$out"
fi
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
export XDG_CONFIG_HOME="$private/config" XDG_CACHE_HOME="$private/cache" QT_QPA_PLATFORM=xcb
step() { # name, then bench_program's arguments: timed once, then again for its screenshot
    local name=$1
    shift
    local start end answer
    start=$(date +%s%N)
    answer=$("$build/bench/bench_program" "$@" 2>/dev/null | tr '\n' ' ')
    end=$(date +%s%N)
    printf '%-24s whole run %5d ms   printed (ms after the first page, counts): %s\n' "$name" \
        $(( (end - start) / 1000000 )) "$answer"
    ORVANE_BENCH_SHOT="$out/$name.png" "$build/bench/bench_program" "$@" >/dev/null 2>&1
}
# The cache folder is new: the first find reads the whole book.
step first-find-ever find "$data/orv100.mdb" garden
step start first-page "$data/orv100.mdb"
step find-garden find "$data/orv100.mdb" garden
step query-seven-terms query "$data/orv100.mdb" zzqx,unity,garden,quiet,morning,river,light
step headers-from-page-200 headers-mid "$data/orv100.mdb"
echo "Screenshots: $out"
