#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop window. Without
# arguments it runs on the simulated keypad (kdconfig --simulate); other
# arguments are passed to kdconfig (a project, --port DEV).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "kdconfig needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
  echo "The command-line tool is built: build/cli/kdctl --help" >&2
  exit 1
fi
if [ $# -eq 0 ]; then
  set -- --simulate
fi
exec build/app/kdconfig "$@"
