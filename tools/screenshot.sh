#!/usr/bin/env bash
# Takes the README's picture of the window: the built program in its own Xvfb with openbox, showing the
# entry given (by the go-to prompt), cropped to the window with its frame.
#   tools/screenshot.sh [ENTRY] [OUTPUT.png]     defaults: 292, docs/kraviology.png
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
entry=${1:-292}
output=${2:-$root/docs/kraviology.png}
program=$root/build/default/app/kraviology
[ -x "$program" ] || { echo "build first: cmake --preset default && cmake --build --preset default" >&2; exit 1; }
mkdir -p "$(dirname "$output")"

display=:$((700 + RANDOM % 200))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
"$program" >/dev/null 2>&1 &
app=$!
window=$(xdotool search --sync --name '^Zudedezazovar' | head -1)
sleep 0.5
if [ "$entry" != welcome ]; then
  xdotool mousemove $((158 + 316)) $((168 + 396)) click 1
  sleep 0.5
  xdotool type --delay 30 "$entry"
  xdotool key Return
fi
xdotool mousemove 1000 760
sleep 0.7
import -frame -window "$window" "$output"
echo "$output"
