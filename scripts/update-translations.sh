#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings translations/*.ts up to date with the texts of the window and of
# the core's messages: new texts come in unfinished, texts no longer in the
# code are dropped. Translate the unfinished ones (Qt Linguist, or by hand)
# and build: CMake compiles the .ts files into the program.
#   bash scripts/update-translations.sh [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."
# Qt 6's lupdate; a lupdate on the PATH may be Qt 5's.
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate)
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h -I . \
  ui actions app model protocol library review serial \
  -ts translations/*.ts
# What is left to translate.
grep -c 'type="unfinished"' translations/*.ts || true
