#!/usr/bin/env bash
# Builds kdconfig into build/ (or the folder given as $1; further arguments
# go to cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" --parallel
