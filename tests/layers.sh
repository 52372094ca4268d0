#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a source file includes a folder that its layer may not use,
# and lists each such include. Run by CTest with the source folder as $1.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The core: model/, protocol/, library/, serial/ and review/ (all in kdcore).
core="model protocol library serial review"
declare -A allowed=(
  [app]="ui actions ui/libedit ui/widgets $core"
  [ui]="actions ui/libedit ui/widgets $core"
  [actions]="ui/libedit ui/widgets $core"
  [ui/libedit]="ui/widgets $core"
  [ui/widgets]="$core"
  [cli]="$core"
  [sim]="$core"
  [model]=""
  [protocol]="model"
  [library]="model"
  [serial]="model protocol"
  [review]="model protocol library"
)

# The layer a path belongs to: ui/widgets and ui/libedit are layers of their
# own inside ui/.
layer_of() {
  case $1 in
    ui/widgets/*) echo ui/widgets ;;
    ui/libedit/*) echo ui/libedit ;;
    *) echo "${1%%/*}" ;;
  esac
}

bad=0
while IFS= read -r -d '' file; do
  from=$(layer_of "$file")
  [[ -v allowed[$from] ]] || continue
  while IFS=: read -r line path; do
    to=$(layer_of "$path")
    [[ $to == "$from" || $path != */* ]] && continue
    [[ " ${allowed[$from]} " == *" $to "* ]] && continue
    echo "$file:$line: includes \"$path\" ($from/ may not use $to/)"
    bad=1
  done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" |
           sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/')
done < <(find app ui actions cli sim model protocol library serial review \
           -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null | sort -z)

if (( bad )); then
  echo "Includes against the layer order (see README, Source tree)."
  exit 1
fi
echo "Every include keeps to the layer order."
