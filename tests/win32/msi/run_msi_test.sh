#!/usr/bin/env bash
# The Windows Installer package as a Windows user meets it, under wine in a fresh prefix and an X server of
# its own: installed silently, its files, shortcut and Apps & features entry checked, the installed program
# started and its window seen, replaced by a later version, removed silently, nothing left behind.
#   run_msi_test.sh PACKAGE.msi KRAVIOLOGY.EXE ARTIFACT_DIR
set -uo pipefail
package=$1 program=$2 artifacts=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kravi-msi-wine.XXXXXX")
# winemenubuilder would copy the Start-menu shortcut into this machine's own menus.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$prefix"
}
trap cleanup EXIT

. "$here/../../e2e/start_xvfb.sh"
start_xvfb 1280x1024x24 "$artifacts/xvfb.log" || exit 1
xvfb=$xvfb_pid

wineboot -i >"$artifacts/wineboot.log" 2>&1
wineserver -w
wineserver -p  # kept for the whole run

/usr/bin/python3 "$here/msi_install_remove.py" --package "$package" --program "$program" \
  --wxs-builder "$here/../../../packaging/msi.sh" --artifacts "$artifacts"
