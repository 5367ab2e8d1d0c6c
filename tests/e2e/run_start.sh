#!/usr/bin/env bash
# Runs the end-to-end test of the program's start where the desktop lacks something (e2e_start.py): an X
# server of its own (Xvfb) with openbox, and no session bus. Stops each by its process id.
#   Usage: run_start.sh PROGRAM ARTIFACT_DIR
set -uo pipefail
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"

pids=()
trap 'for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null; done; wait 2>/dev/null' EXIT
. "$here/start_xvfb.sh"
start_xvfb 1024x768x24 "$artifacts/xvfb.log" || exit 1
pids+=("$xvfb_pid")
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR QT_QPA_PLATFORM WAYLAND_DISPLAY
start_openbox "$artifacts/openbox.log"
pids+=("$openbox_pid")
/usr/bin/python3 "$here/e2e_start.py" --program "$program" --artifacts "$artifacts"
