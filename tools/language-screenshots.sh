#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the main window, the Options dialog and the feast wizard's first step in English,
# German and French, drawn under Xvfb by the language test: docs/lang/ by default.
#
#   tools/language-screenshots.sh BUILD_DIR [OUT_DIR]
set -euo pipefail
build=$(cd "${1:?usage: language-screenshots.sh BUILD_DIR [OUT_DIR]}" && pwd)
out=${2:-$(dirname "$0")/../docs/lang}
mkdir -p "$out"
out=$(cd "$out" && pwd)
for locale in C.UTF-8 de_DE.UTF-8 fr_FR.UTF-8; do
    LANG=$locale LC_ALL=$locale LANGUAGE= ORVANE_LANGUAGE_SHOTS=$out QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/test_language" screenshots
done
ls "$out"
