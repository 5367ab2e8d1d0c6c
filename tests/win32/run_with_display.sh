#!/usr/bin/env bash
# Runs one Windows test program under wine (tools/wine-run.sh) in an X server of its own, which wine needs to
# make windows, and stops that server by its id after.  Usage: run_with_display.sh PROGRAM.exe [ARGS...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp "${TMPDIR:-/tmp}/kravi-xvfb.XXXXXX")
. "$here/../e2e/start_xvfb.sh"
start_xvfb 1024x768x24 "$log" || exit 1
bash "$here/../../tools/wine-run.sh" "$@"
status=$?
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
rm -f "$log"
exit $status
