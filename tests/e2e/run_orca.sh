#!/usr/bin/env bash
# Runs the screen-reader test: the real program heard through orca, with speech-dispatcher writing what it
# would say to a file. orca and speech-dispatcher get a home and configuration folders of their own in a
# temporary folder; the session (X server, buses, window manager) is run_e2e.sh's, and the driver stops
# orca and speech-dispatcher by their process ids. Usage: run_orca.sh PROGRAM ARTIFACT_DIR
set -uo pipefail
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"

# orca refuses to start while another orca of this user runs, on any display.
for _ in $(seq 120); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 1; done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "FAIL another orca of this user is running (pid $(pgrep -u "$(id -u)" -x orca | tr '\n' ' ')); orca would not start"
  exit 1
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
bash "$here/run_e2e.sh" "$program" "$artifacts" "$here/e2e_screen_reader.py" --home "$home"
