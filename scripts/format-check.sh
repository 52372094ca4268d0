#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every tracked C++ source file is formatted as .clang-format
# says. Lists the files that are not and exits 1; exits 0 when all are.
#   bash scripts/format-check.sh
# To format them: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "format-check.sh: clang-format is not installed (Debian package clang-format)" >&2
  exit 2
fi
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (clang-format -i FILE... formats them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
