#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds kdconfig, kdctl and kdsim (showing the
# build's progress), and starts the desktop window. Without arguments it
# runs on the simulated keypad (kdconfig --simulate); other arguments are
# passed to kdconfig (a project, --port DEV) and are taken from the folder
# this script is called from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh" run
KDCONFIG_TARGETS="kdconfig kdctl kdsim" bash "$root/scripts/build.sh" build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "kdconfig needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "The command-line tool is built: $root/build/cli/kdctl --help" >&2
  exit 1
fi
if [ $# -eq 0 ]; then
  set -- --simulate
fi
exec "$root/build/app/kdconfig" "$@"
