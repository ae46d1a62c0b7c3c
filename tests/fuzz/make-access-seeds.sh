#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seeds of the Access conversion's fuzz target: a small book of our own form turned into
# Jet 3 and Jet 4 files by the test-only writer, one with a password and one cut short.
# Usage: make-access-seeds.sh OUT_FOLDER ORV_JETWRITE
set -euo pipefail
out=$1
jetwrite=$2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
memo=$(printf 'memo %.0s' $(seq 1 900))
sqlite3 "$work/book.mdb" <<SQL
CREATE TABLE tblMain (ID INTEGER, page INTEGER, body TEXT, note TEXT, roman TEXT);
INSERT INTO tblMain VALUES (2, 1, 'Première section.', NULL, 'I. DÉBUT');
INSERT INTO tblMain VALUES (1, 1, 'Seconde', 'une note' || char(13, 10) || 'ligne 2', '');
INSERT INTO tblMain VALUES (3, 2, '$memo', NULL, NULL);
SQL
"$jetwrite" "$work/book.mdb" "$out/jet4-book.mdb"
"$jetwrite" --jet3 "$work/book.mdb" "$out/jet3-book.mdb"
"$jetwrite" --password secret "$work/book.mdb" "$out/jet4-password.mdb"
head -c 10000 "$out/jet4-book.mdb" >"$out/jet4-cut.mdb"
