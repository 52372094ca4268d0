#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Gives every tracked source file the MIT licence line as its first line:
# "// SPDX-License-Identifier: MIT" in *.cpp and *.h, and
# "# SPDX-License-Identifier: MIT" in CMakeLists.txt, *.cmake and *.sh
# (after the "#!" line of a script). Files that have it already are left
# alone, so running it again changes nothing. Prints the files it changed.
#   bash scripts/add-spdx.sh
set -euo pipefail
cd "$(dirname "$0")/.."
tag="SPDX-License-Identifier: MIT"

# Inserts line $2 into file $1 after its first $3 lines (0 or 1).
insert_line() {
  local file=$1 line=$2 after=$3 tmp
  tmp=$(mktemp "$file.XXXXXX")
  { head -n "$after" "$file"; printf '%s\n' "$line"; tail -n "+$((after + 1))" "$file"; } >"$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "$file"
}

while IFS= read -r -d '' file; do
  [ "$(head -n 1 "$file")" = "// $tag" ] || insert_line "$file" "// $tag" 0
done < <(git ls-files -z -- '*.cpp' '*.h')

while IFS= read -r -d '' file; do
  after=0
  [ "$(head -c 2 "$file")" = "#!" ] && after=1
  [ "$(sed -n "$((after + 1))p" "$file")" = "# $tag" ] || insert_line "$file" "# $tag" "$after"
done < <(git ls-files -z -- 'CMakeLists.txt' '*/CMakeLists.txt' '*.cmake' '*.sh')
