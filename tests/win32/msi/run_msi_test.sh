#!/usr/bin/env bash
# The Windows Installer package as a Windows user meets it, under wine in a fresh prefix and an X server of
# its own: installed silently, its files, shortcut and Apps & features entry checked, the installed program
# started and its window seen, replaced by a later version, removed silently, nothing left behind.
#   run_msi_test.sh PACKAGE.msi KRAVIOLOGY.EXE ARTIFACT_DIR
set -uo pipefail
package=$1 program=$2 artifacts=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$artifacts"

. "$here/../wine_session.sh"
start_wine_session 1280x1024x24 "$artifacts" || exit 1

/usr/bin/python3 "$here/msi_install_remove.py" --package "$package" --program "$program" \
  --wxs-builder "$here/../../../packaging/msi.sh" --artifacts "$artifacts"
