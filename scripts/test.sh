#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the tests, the sanitizer build and the fuzzer need, then
# builds and runs every test twice: in the normal build and in the
# AddressSanitizer + UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# KDCONFIG_WERROR=ON (as CI sets it) makes every warning an error.
werror=-DKDCONFIG_WERROR=${KDCONFIG_WERROR:-OFF}

bash scripts/build.sh build "$werror"
ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"

bash scripts/build.sh build-asan "$werror" -DKDCONFIG_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-asan --output-on-failure --timeout 900 -j "$(nproc)"
