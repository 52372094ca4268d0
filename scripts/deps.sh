#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what kdconfig needs on Debian 12, skipping packages that are
# already there. Uses sudo when not run as root.
#   bash scripts/deps.sh [GROUP...]   (default: run)
# Groups:
#   run          building kdconfig, kdctl and kdsim (with the translations)
#                and running the window (with Qt's translations)
#   test         the tests, the sanitizer build and the fuzzer (with run)
#   screenshots  scripts/screenshots.sh (with run)
#   package      building and checking the Debian package (with run)
set -euo pipefail

run=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev libgl-dev libudev-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-qpa-plugins fonts-dejavu-core
)
test=(clang libclang-rt-14-dev desktop-file-utils appstream poppler-utils clang-format)
screenshots=(xvfb xauth x11-utils xdotool imagemagick poppler-utils)
package=(file dpkg-dev fakeroot lintian desktop-file-utils appstream)

[ $# -eq 0 ] && set -- run
packages=("${run[@]}")
for group in "$@"; do
  case "$group" in
    run) ;;
    test) packages+=("${test[@]}") ;;
    screenshots) packages+=("${screenshots[@]}") ;;
    package) packages+=("${package[@]}") ;;
    *) echo "deps.sh: unknown group $group (run, test, screenshots, package)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
