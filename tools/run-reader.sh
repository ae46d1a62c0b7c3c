#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the reader on a book. Without a display it runs the reader under Xvfb with folders of its
# own for settings, cache and data, saves a screenshot of the first page, ends the reader and says
# where the screenshot is.
set -euo pipefail
program=${1:?usage: run-reader.sh PROGRAM BOOK [SCREENSHOT]}
book=${2:?usage: run-reader.sh PROGRAM BOOK [SCREENSHOT]}
shot=${3:-first-page.png}

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$book"
fi

for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
private=$(mktemp -d)
reader=
trap 'kill $reader "$xvfb" 2>/dev/null || true; rm -rf "$private"' EXIT
export DISPLAY=":$n" XDG_CONFIG_HOME="$private/config" XDG_CACHE_HOME="$private/cache" XDG_DATA_HOME="$private/data"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
"$program" "$book" &
reader=$!
sleep 4
mkdir -p "$(dirname "$shot")"
import -window root "$shot"
kill "$reader"
wait "$reader" 2>/dev/null || true
echo "No display: the reader ran under Xvfb. Screenshot of its first page: $shot"
