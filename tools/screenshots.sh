#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the main window on the demo book, under Xvfb: at 1024x768 and 1920x1080, each
# with the note pane on and off, plus one taken while the page scroll bar's thumb is held down
# (the floating page button showing). Nothing is installed; Xvfb and ImageMagick's import must be
# there.
#
#   tools/screenshots.sh BUILD_DIR [OUT_DIR]    (OUT_DIR defaults to docs/ of the source tree)
set -euo pipefail

build=$(cd "${1:?usage: screenshots.sh BUILD_DIR [OUT_DIR]}" && pwd)
out=${2:-$(dirname "$0")/../docs}
mkdir -p "$out"
out=$(cd "$out" && pwd)

program=$build/src/orvane
mkbook=$build/tools/orv-mkbook
dragtest=$build/tests/test_navigation
for f in "$program" "$mkbook" "$dragtest"; do
    [ -x "$f" ] || { echo "missing $f: build the targets orvane, orv-mkbook and test_navigation" >&2; exit 1; }
done
for tool in Xvfb import xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
reader=
cleanup() {
    [ -n "$reader" ] && kill "$reader" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$mkbook" "$work/orv.mdb" >/dev/null

# Starts Xvfb with one screen of the given size on a free display number.
start_display() {
    local size=$1 n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
        xwininfo -root >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not start" >&2
    exit 1
}

stop_display() {
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
}

# A settings file of its own for each run, so the reader's own settings are never touched.
settings_home() {
    local viewnote=$1 home
    home=$(mktemp -d -p "$work")
    mkdir -p "$home/orv"
    printf '[Settings]\nViewNote=%s\n' "$viewnote" >"$home/orv/orv.ini"
    echo "$home"
}

shoot_program() {
    local size=$1 viewnote=$2 file=$3
    start_display "$size"
    XDG_CONFIG_HOME=$(settings_home "$viewnote") QT_QPA_PLATFORM=xcb "$program" "$work/orv.mdb" &
    reader=$!
    # The caption names the printed page once the first page is drawn.
    for _ in $(seq 100); do
        xwininfo -root -tree 2>/dev/null | grep -q '"Orvane.* p\{1,2\}\.[0-9]' && break
        sleep 0.1
    done
    sleep 1
    import -window root "$out/$file"
    kill "$reader" 2>/dev/null || true
    wait "$reader" 2>/dev/null || true
    reader=
    stop_display
    echo "$out/$file"
}

shoot_program 1024x768 True screenshot-1024x768.png
shoot_program 1024x768 False screenshot-1024x768-nonote.png
shoot_program 1920x1080 True screenshot-1920x1080.png
shoot_program 1920x1080 False screenshot-1920x1080-nonote.png

# A shell cannot hold the mouse button down; the navigation test drags the thumb and grabs the
# window while it is held.
start_display 1024x768
ORVANE_SCREENSHOT_DIR=$out QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$(settings_home True) \
    "$dragtest" thumbDragShowsPageButton >"$work/drag.log" 2>&1 || { cat "$work/drag.log" >&2; exit 1; }
stop_display
echo "$out/screenshot-drag.png"
