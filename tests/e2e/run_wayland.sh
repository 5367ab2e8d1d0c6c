#!/usr/bin/env bash
# Runs the Wayland end-to-end test: starts weston of its own on its headless back end with Xwayland, runs
# the driver (e2e_wayland.py) with the session's WAYLAND_DISPLAY and DISPLAY, then stops weston by its
# process id.  Usage: run_wayland.sh PROGRAM ARTIFACT_DIR
set -uo pipefail
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

log=$artifacts/weston.log
rm -f "$log"  # the display is read from this run's log alone
socket=wayland-kravi
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --xwayland --socket=$socket --width=1024 \
  --height=768 --idle-time=0 --log="$log" >/dev/null 2>&1 &
weston_pid=$!
# Weston names the X display that Xwayland will serve once it listens on it.
number=""
for _ in $(seq 200); do
  number=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$log" 2>/dev/null | head -1)
  [ -n "$number" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$number" ]; then
  echo "weston did not start with Xwayland"
  cat "$log"
  exit 1
fi

# A Wayland session as a desktop starts it; no session bus, no platform named for Qt.
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket DISPLAY=:$number XDG_SESSION_TYPE=wayland
/usr/bin/python3 "$here/e2e_wayland.py" --program "$program" --artifacts "$artifacts"
