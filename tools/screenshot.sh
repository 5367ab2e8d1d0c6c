#!/usr/bin/env bash
# Takes the README's pictures of the window: the built program in its own Xvfb with openbox.
#   tools/screenshot.sh [ENTRY] [OUTPUT.png]     defaults: 292, docs/kraviology.png
# ENTRY is a number (shown by the go-to prompt) or "welcome": the window cropped with its frame; or "dialog":
# the lower-limit message over the window, cropped to both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
entry=${1:-292}
output=${2:-$root/docs/kraviology.png}
program=$root/build/default/bin/kraviology
[ -x "$program" ] || { echo "build first: cmake --preset default && cmake --build --preset default" >&2; exit 1; }
mkdir -p "$(dirname "$output")"

app="" wm="" xvfb_pid=""
trap 'kill $app $wm $xvfb_pid 2>/dev/null' EXIT
. "$root/tests/e2e/start_xvfb.sh"
start_xvfb 1024x768x24 /dev/null
start_openbox /dev/null
wm=$openbox_pid
xdotool mousemove 1000 760
"$program" >/dev/null 2>&1 &
app=$!
window=$(xdotool search --sync --name '^Zudedezazovar' | head -1)
sleep 0.5

# A window's frame as X Y W H: its client area and the borders the window manager tells of.
frame() {
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  xwininfo -id "$1" | awk -v l="$l" -v r="$r" -v t="$t" -v b="$b" '/Absolute upper-left X/{x=$NF}
    /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print x - l, y - t, w + l + r, h + t + b}'
}

case "$entry" in
  welcome) ;;
  dialog)
    xdotool mousemove $((158 + 192)) $((168 + 396)) click 1 mousemove 1000 760
    dialog=$(xdotool search --sync --name 'молодости' | head -1)
    sleep 0.7
    read -r ax ay aw ah < <(frame "$window")
    read -r bx by bw bh < <(frame "$dialog")
    left=$((ax < bx ? ax : bx)); top=$((ay < by ? ay : by))
    right=$((ax + aw > bx + bw ? ax + aw : bx + bw)); bottom=$((ay + ah > by + bh ? ay + ah : by + bh))
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$output"
    echo "$output"
    exit 0
    ;;
  *)
    xdotool mousemove $((158 + 316)) $((168 + 396)) click 1
    sleep 0.5
    xdotool type --delay 30 "$entry"
    xdotool key Return
    ;;
esac
xdotool mousemove 1000 760
sleep 0.7
import -frame -window "$window" "$output"
echo "$output"
