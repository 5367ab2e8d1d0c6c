#!/usr/bin/env bash
# Takes the README's picture of the Windows program: the built kraviology.exe under wine, in its own Xvfb and
# a fresh prefix set as the end-to-end test sets its own (wine's fonts and the panel's comic face, prefix.reg).
#   tools/screenshot_wine.sh [ENTRY] [OUTPUT.png]     defaults: 2, docs/kraviology-wine.png
# ENTRY is a number, shown by the go-to prompt, or "welcome".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
entry=${1:-2}
output=${2:-$root/docs/kraviology-wine.png}
program=$root/build/windows/bin/kraviology.exe
font=$root/build/default/share/kraviology/fonts/ComicRelief-Bold.ttf
[ -f "$program" ] && [ -f "$font" ] || {
  echo "build first: cmake --preset default && cmake --build --preset default, the same for --preset windows" >&2
  exit 1
}
mkdir -p "$(dirname "$output")"
logs=$(mktemp -d)

. "$root/tests/win32/wine_session.sh"
start_wine_session 1024x768x24 "$logs"
set_window_prefix "$font" "$logs"
xdotool mousemove 1000 760
wine "$program" >/dev/null 2>&1 &
window=$(xdotool search --sync --onlyvisible --name '^Zudedezazovar' | head -1)
sleep 1
read -r x y w h < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
  /Width/{w=$NF} /Height/{h=$NF} END{print x, y, w, h}')

if [ "$entry" != welcome ]; then
  # Command3, the go-to button, in wine's own frame.
  xdotool mousemove $((x + 320)) $((y + 395)) click 1
  sleep 1
  xdotool type --delay 40 "$entry"
  xdotool key Return
fi
xdotool mousemove 1000 760
sleep 1
import -window root -crop "${w}x${h}+$x+$y" +repage "$output"
rm -rf "$logs"
echo "$output"
