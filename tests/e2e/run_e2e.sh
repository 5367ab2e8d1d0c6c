#!/usr/bin/env bash
# Runs the end-to-end test of the real program: starts its own X server (Xvfb), a session bus, the
# accessibility bus and a window manager (openbox), runs the driver, then stops each of them by its
# process id.  Usage: run_e2e.sh PROGRAM ARTIFACT_DIR [DRIVER [DRIVER_ARGUMENTS...]]
# The driver is e2e_window.py unless another is given; it is called with --program and --artifacts.
set -uo pipefail
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

. "$here/start_xvfb.sh"
start_xvfb 1024x768x24 "$artifacts/xvfb.log" || exit 1
pids+=("$xvfb_pid")

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
eval "$(dbus-launch --sh-syntax)"
export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$artifacts/at-spi.log" 2>&1 &
pids+=($!)
start_openbox "$artifacts/openbox.log"
pids+=("$openbox_pid")
# The accessibility bus is up once its launcher gives its address.
for _ in $(seq 100); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | grep -q unix && break
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
/usr/bin/python3 "${3:-$here/e2e_window.py}" --program "$program" --artifacts "$artifacts" "${@:4}"
