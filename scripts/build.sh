#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds kdconfig into build/ (or the folder given as $1; further arguments
# go to cmake). KDCONFIG_TARGETS, when set, names the only targets to build
# (for example "kdconfig kdctl kdsim").
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
targets=()
for t in ${KDCONFIG_TARGETS:-}; do
  targets+=(--target "$t")
done
cmake --build "$dir" --parallel "${targets[@]}"
