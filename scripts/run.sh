#!/usr/bin/env bash
# Installs what is missing, builds, and runs kdctl with the arguments given
# (without arguments: its help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build >/dev/null
if [ $# -eq 0 ]; then
  set -- --help
fi
exec build/cli/kdctl "$@"
