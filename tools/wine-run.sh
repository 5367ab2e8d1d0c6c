#!/usr/bin/env bash
# Runs one Windows program under wine in a fresh prefix made for this run, and removes the prefix after.
# The test runner's emulator for the windows preset.  Usage: wine-run.sh PROGRAM.exe [ARGS...]
set -uo pipefail
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kravi-wine.XXXXXX")
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree=;mshtml="
cleanup() {
  wineserver -k 2>/dev/null
  rm -rf "$prefix"
}
trap cleanup EXIT
wine "$@"
