#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Screenshots of the real kdconfig window: starts it under Xvfb with the
# demonstration project of each machine type (samples/demo-typeN.kdp) and
# saves docs/screenshot-typeN.png; then attaches it to the simulated keypad
# (kdsim), connects through Connection > USB and saves
# docs/screenshot-connected.png, and starts Connection > Upload and saves
# docs/screenshot-uploading.png with the "Uploading" dialog over the window.
# For the checking section: Connection > "Check Program" on a copy of the
# type 1 demonstration with faults put in (docs/screenshot-check.png), and
# the first page of the demonstration's program sheet as PDF, rendered by
# pdftoppm (docs/sheet-page1.png).
# The menus are driven from the keyboard with xdotool.
# First, without the X server, window_shots (tools/screenshots) draws the
# window maximised on a 1920x1080 screen with the type 1 demonstration
# open (docs/screenshots/window.png) and with its Edit menu open
# (docs/screenshots/edit-menu.png).
#   bash scripts/screenshots.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}
bash scripts/deps.sh screenshots
bash scripts/build.sh "$build" >/dev/null
program="$root/$build/app/kdconfig"

"$root/$build/tools/screenshots/window_shots" "$root/samples/demo-type1.kdp" "$root/docs/screenshots" \
  "$root/samples/Beamer.rss" "$root/samples/Meeting TV.irr" | sed "s|^$root/||"

# A free display number.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
work=$(mktemp -d)
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
sim=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$sim" ] && kill "$sim" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done

# The id of the first window named $1, waiting for it to appear; empty when
# it does not within 10 s.
window_id() {
  local id=""
  for _ in $(seq 100); do
    id=$(xwininfo -name "$1" 2>/dev/null | awk '/Window id:/ {print $4}') || true
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# Starts kdconfig on a project ($1) with a log name ($2) and further
# arguments; sets app and id (its window: the title is the project's path
# once it is open).
start_kdconfig() {
  local project=$1 name=$2
  shift 2
  mkdir -p "$work/home-$name"
  KDCONFIG_HOME="$work/home-$name" QT_QPA_PLATFORM=xcb "$program" "$@" "$project" >"$work/$name.log" 2>&1 &
  app=$!
  id=$(window_id "$project")
  if [ -z "$id" ]; then
    echo "kdconfig did not show its window for $project" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
  sleep 1  # let it finish painting
}

for type in 0 1 2; do
  start_kdconfig "$root/samples/demo-type$type.kdp" "type$type"
  import -window "$id" "$root/docs/screenshot-type$type.png"
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=""
  echo "docs/screenshot-type$type.png"
done

# The check list. The faults go in through the JSON text: an unknown type
# word, a delay without its fields and an IR library that is not there.
mkdir -p "$work/home-check/Library"
cp "$root/samples/Beamer.rss" "$root/samples/Meeting TV.irr" "$work/home-check/Library/"
"$root/$build/cli/kdctl" export "$root/samples/demo-type1.kdp" \
  | sed -e '0,/"RELY : 1 : 0 : 0"/s//"BEEP : 1 : 0 : 0"/' \
        -e '0,/"DELY : 0 : 0 : 30 : 0 : 0000300"/s//"DELY : 0 : 0 : 30"/' \
        -e '0,/"INFR : Meeting TV : Volume up/s//"INFR : Hall TV : Volume up/' >"$work/review.json"
"$root/$build/cli/kdctl" import "$work/review.json" -o "$work/review.kdp"
start_kdconfig "$work/review.kdp" check
xdotool windowfocus --sync "$id"
xdotool key --delay 150 alt+c k  # Connection > "Chec&k Program"
check=$(window_id "Check Program")
if [ -z "$check" ]; then
  echo "the Check Program dialog did not open" >&2
  cat "$work/check.log" >&2
  exit 1
fi
sleep 1
import -window "$check" "$root/docs/screenshot-check.png"
echo "docs/screenshot-check.png"
kill "$app"
wait "$app" 2>/dev/null || true
app=""

# The first page of the program sheet.
QT_QPA_PLATFORM=offscreen "$root/$build/cli/kdctl" sheet "$root/samples/demo-type1.kdp" --pdf "$work/sheet.pdf"
pdftoppm -png -r 70 -f 1 -l 1 -singlefile "$work/sheet.pdf" "$root/docs/sheet-page1"
echo "docs/sheet-page1.png"

# Connected to the simulated keypad. kdsim answers 150 ms late, so that the
# upload lasts long enough to be seen.
"$root/$build/sim/kdsim" --delay 150 --received "$work/received.txt" >"$work/kdsim.out" 2>"$work/kdsim.err" &
sim=$!
for _ in $(seq 50); do
  [ -s "$work/kdsim.out" ] && break
  sleep 0.1
done
device=$(head -n 1 "$work/kdsim.out")
start_kdconfig "$root/samples/demo-type1.kdp" connected --port "$device"
xdotool windowfocus --sync "$id"
xdotool key --delay 150 alt+c u  # Connection > "&USB"
for _ in $(seq 50); do
  [ -s "$work/received.txt" ] && break  # the handshake has reached kdsim
  sleep 0.1
done
sleep 1  # the answer, and "Connect SUCCESS"
import -window "$id" "$root/docs/screenshot-connected.png"
echo "docs/screenshot-connected.png"

xdotool key --delay 150 alt+c p  # Connection > "U&pload"
sleep 0.5
xdotool key Return  # OK to "Clear all data?"
if [ -z "$(window_id Uploading)" ]; then
  echo "the Uploading dialog did not open" >&2
  cat "$work/connected.log" >&2
  exit 1
fi
sleep 2
# The dialog stands over the main window: the screen within the window's frame.
geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
  /Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+" x "+" y}')
import -window root -crop "$geometry" +repage "$root/docs/screenshot-uploading.png"
echo "docs/screenshot-uploading.png"
