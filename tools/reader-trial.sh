#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A reader's trial through the screen reader's view: the program on the demo book under Xvfb with
# a private AT-SPI bus; tools/reader-trial.py opens every window from its menu entry or button,
# walks its AT-SPI tree, tabs round it, presses Enter on each button Tab reaches and keeps a
# picture of each window. Needs Xvfb (xvfb-run), at-spi2-core, python3-pyatspi, ImageMagick's
# import and xwininfo.
#
#   tools/reader-trial.sh BUILD_DIR OUT_DIR > report.md
set -euo pipefail

build=$(cd "${1:?usage: reader-trial.sh BUILD_DIR OUT_DIR}" && pwd)
out=${2:?usage: reader-trial.sh BUILD_DIR OUT_DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/orv-mkbook" "$work/orv.mdb" >/dev/null
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/orv"
chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1/src/orvane" "$2/orv.mdb" 2>/dev/null & reader=$!
    sleep 3
    /usr/bin/python3 "$3/reader-trial.py" "$4"
    kill $reader $bus
' trial "$build" "$work" "$here" "$out" 2> >(grep -v -e dbus-daemon -e SpiRegistry >&2)
