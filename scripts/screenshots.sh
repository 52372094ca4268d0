#!/usr/bin/env bash
# Screenshots of the real kdconfig window: starts it under Xvfb with the
# demonstration project of each machine type (samples/demo-typeN.kdp) and
# saves docs/screenshot-typeN.png.
#   bash scripts/screenshots.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
bash scripts/deps.sh
bash scripts/build.sh "$build" >/dev/null
program="$root/$build/app/kdconfig"

# A free display number.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
work=$(mktemp -d)
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done

for type in 0 1 2; do
  project="$root/samples/demo-type$type.kdp"
  home="$work/home$type"
  mkdir -p "$home"
  KDCONFIG_HOME="$home" QT_QPA_PLATFORM=xcb "$program" "$project" >"$work/kdconfig$type.log" 2>&1 &
  app=$!
  # The window's title is the project's path once it is open.
  id=""
  for _ in $(seq 100); do
    id=$(xwininfo -name "$project" 2>/dev/null | awk '/Window id:/ {print $4}') || true
    [ -n "$id" ] && break
    sleep 0.1
  done
  if [ -z "$id" ]; then
    echo "kdconfig did not show its window for $project" >&2
    cat "$work/kdconfig$type.log" >&2
    exit 1
  fi
  sleep 1  # let it finish painting
  import -window "$id" "$root/docs/screenshot-type$type.png"
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=""
  echo "docs/screenshot-type$type.png"
done
