#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a user gets, in a temporary folder:
#   check-package.sh tree BUILD     the installed tree: desktop entry, metainfo, icons, man page
#   check-package.sh deb BUILD      the Debian package: its dependencies, and that the program in
#                                   it starts (--version) once extracted
set -euo pipefail
what=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
id=org.orvane.StudyTool
component=org.orvane.studytool

fail() { echo "FAIL: $*" >&2; exit 1; }
# A check whose tool is not installed is skipped, and says so.
have() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; return 1; }; }

case $what in
tree)
    DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
    share="$work/root/usr/share"
    [ -x "$work/root/usr/bin/orvane" ] || fail "no program in usr/bin"
    if have desktop-file-validate; then
        desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
    fi
    grep -qx 'Name=Orvane Study Tool' "$share/applications/$id.desktop" || fail "the entry's name"
    # The German and French name and comment, in the menu entry and the software centre's page.
    for language in de fr; do
        grep -q "^Name\[$language\]=" "$share/applications/$id.desktop" || fail "no Name[$language]"
        grep -q "^Comment\[$language\]=" "$share/applications/$id.desktop" || fail "no Comment[$language]"
        grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/$component.metainfo.xml" ||
            fail "no summary in $language"
    done
    # "Open with" offers the program for a book, Access's or SQLite's, and hands it the file.
    grep -Eqx 'Exec=orvane( .*)? %f' "$share/applications/$id.desktop" || fail "the entry's Exec takes no file"
    if have update-desktop-database; then
        update-desktop-database "$share/applications"
        for type in application/vnd.ms-access application/x-msaccess application/vnd.sqlite3 application/x-sqlite3; do
            grep -qx "$type=\(.*;\)\?$id.desktop;.*" "$share/applications/mimeinfo.cache" ||
                fail "the menu's MIME cache does not offer the program for $type"
        done
    fi
    if have appstreamcli; then
        # Clean means not a single remark, down to the pedantic ones.
        report=$(appstreamcli validate --pedantic --no-net "$share/metainfo/$component.metainfo.xml") ||
            fail "appstreamcli validate: $report"
        ! grep -E '^[EWIP]: ' <<<"$report" || fail "appstreamcli validate --pedantic: $report"
        appstreamcli validate-tree --no-net "$work/root" || fail "appstreamcli validate-tree"
    fi
    for guide in guide.html guide_de.html guide_fr.html; do
        [ -s "$share/orvane/$guide" ] || fail "no reader's guide $guide"
    done
    # The demo book: a book, and nobody's to write but root's.
    demo="$share/orvane/demo/orv.mdb"
    [ "$(head -c 15 "$demo")" = "SQLite format 3" ] || fail "no demo book at $demo"
    [ "$(stat -c %a "$demo")" = 644 ] || fail "the demo book is mode $(stat -c %a "$demo")"
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$share/doc/orvane/copyright" || fail "the copyright file is not machine-readable"
    zcat "$share/doc/orvane/changelog.gz" | head -1 | grep -q '^orvane (' || fail "no changelog"
    [ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no SVG icon"
    png="$share/icons/hicolor/256x256/apps/$id.png"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    size=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$size" = 256x256 ] || fail "the PNG icon is $size, not 256x256"
    zcat "$share/man/man1/orvane.1.gz" | grep -q '^\.TH ORVANE 1' || fail "the man page"
    echo "installed tree: 1 passed, 0 failed"
    ;;
deb)
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
    deb=$(ls "$work"/out/orvane_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libsqlite3-0 libxxhash0 libmdb3 qt6-qpa-plugins; do
        [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed: $depends"
    done
    # Qt's own dialogs and buttons in the reader's language, where the package is there.
    [[ ", $(dpkg-deb -f "$deb" Recommends)," == *", qt6-translations-l10n,"* ]] ||
        fail "Recommends lacks qt6-translations-l10n"
    dpkg-deb -x "$deb" "$work/root"
    version=$(QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/orvane" --version)
    expected="orvane $(dpkg-deb -f "$deb" Version)"
    [ "$version" = "$expected" ] || fail "--version said '$version', not '$expected'"
    # The installed program converts an Access file in a child of itself: this one has no book table.
    # In English whatever the locale of the one who runs the check.
    monitor=/usr/share/doc/mrtg-contrib/examples/contrib/monitor/Monitor.mdb
    if LC_ALL=C.UTF-8 LANGUAGE= "$work/root/usr/bin/orvane" --convert "$monitor" "$work/monitor.mdb" 2>"$work/convert.err"; then
        fail "--convert took a file without tblMain"
    fi
    grep -q "It has no table tblMain." "$work/convert.err" || fail "--convert said: $(cat "$work/convert.err")"
    [ ! -e "$work/monitor.mdb" ] || fail "--convert left a file"
    # What apt show prints: the summary, then the paragraphs of the description.
    description=$(dpkg-deb -f "$deb" Description)
    [ "$(head -1 <<<"$description")" = "reader for studying and annotating the book Orvane" ] ||
        fail "the description's summary: $description"
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "$(sed -n 's/^Upstream-Contact: //p' "$work/root/usr/share/doc/orvane/copyright")" ] ||
        fail "the maintainer differs between the control file and the copyright file"
    if have lintian; then
        lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian: $(cat "$work/lintian.txt")"
        ! grep '^E: ' "$work/lintian.txt" || fail "lintian found errors"
    fi
    echo "Debian package: 1 passed, 0 failed"
    ;;
*)
    fail "usage: check-package.sh tree|deb BUILD"
    ;;
esac
