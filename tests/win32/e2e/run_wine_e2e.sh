#!/usr/bin/env bash
# Runs the end-to-end test of the Windows program: starts its own X server (Xvfb), makes a fresh wine prefix
# for this run (wine's fonts and the panel's comic face copied in, the settings of prefix.reg), runs the
# driver, then stops the prefix's wine server and the X server by their ids and removes the prefix.
#   run_wine_e2e.sh KRAVIOLOGY.EXE FORM1-PROBE.EXE APHORISM-DUMP.EXE ARTIFACT_DIR
# The panel's face: $KRAVI_PANEL_FONT (the build sets it to the face it fetched), else the "Comic Relief"
# that fontconfig knows.
set -uo pipefail
program=$1 probe=$2 dump=$3 artifacts=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kravi-e2e-wine.XXXXXX")
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$prefix"
}
trap cleanup EXIT

. "$here/../../e2e/start_xvfb.sh"
# Room for the window at 144 dpi, too.
start_xvfb 1600x1200x24 "$artifacts/xvfb.log" || exit 1
xvfb=$xvfb_pid

font=${KRAVI_PANEL_FONT:-$(fc-list ':family=Comic Relief:style=Bold' file | head -n 1 | sed 's/: *$//')}
[ -f "$font" ] || { echo "the panel's comic face is missing: the build fetches it at configure time"; exit 1; }

wineboot -i >"$artifacts/wineboot.log" 2>&1
wineserver -w  # the first start's own settings are written before ours
wineserver -p  # kept for the whole run: each start after it is quicker
fonts="$prefix/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$font" "$fonts/"
wine reg import "$here/prefix.reg" >>"$artifacts/wineboot.log" 2>&1 || { echo "the prefix's settings failed"; exit 1; }

/usr/bin/python3 "$here/e2e_wine.py" --program "$program" --probe "$probe" --dump "$dump" --artifacts "$artifacts"
