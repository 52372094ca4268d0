#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the file readers, the action-string parser and the frame checks
# for the given number of seconds (default 60). Fails on a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/deps.sh test
CXX=clang++ bash scripts/build.sh build-fuzz -DKDCONFIG_FUZZ=ON -DKDCONFIG_GUI=OFF -DKDCONFIG_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
corpus=build-fuzz/corpus
mkdir -p "$corpus" build-fuzz/artifacts
build-fuzz/fuzz/fuzz_make_seeds "$corpus"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-fuzz/fuzz/fuzz_readers -max_total_time="$seconds" -max_len=20000 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
exit "${PIPESTATUS[0]}"
