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

. "$here/../wine_session.sh"
# Room for the window at 144 dpi, too.
start_wine_session 1600x1200x24 "$artifacts" || exit 1

font=${KRAVI_PANEL_FONT:-$(fc-list ':family=Comic Relief:style=Bold' file | head -n 1 | sed 's/: *$//')}
[ -f "$font" ] || { echo "the panel's comic face is missing: the build fetches it at configure time"; exit 1; }

set_window_prefix "$font" "$artifacts" || { echo "the prefix's settings failed"; exit 1; }

/usr/bin/python3 "$here/e2e_wine.py" --program "$program" --probe "$probe" --dump "$dump" --artifacts "$artifacts"
