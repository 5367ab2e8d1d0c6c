#!/usr/bin/env bash
# Builds the Windows Installer package with Debian's wixl and stamps it with the Cyrillic code page.
#   msi.sh KRAVIOLOGY.EXE KRAVIOLOGY.ICO VERSION OUT.msi
# wixl writes table strings in the code page of WINDOWS_LANGUAGE (without it, Cyrillic comes out empty) but
# leaves the database's code page neutral, so Windows would read them in the user's own; the _ForceCodepage
# table sets it to 1251, imported under the same language so that the strings are carried over unchanged.
set -euo pipefail
program=$1 icon=$2 version=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# wixl finds the package's files by names relative to its source.
cp "$here/kraviology.wxs" "$program" "$icon" "$work/"
cd "$work"
export WINDOWS_LANGUAGE=ru
wixl --arch x64 -D Version="$version" -o package.msi kraviology.wxs
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >_ForceCodepage.idt
msibuild package.msi -i _ForceCodepage.idt
cd - >/dev/null
mv "$work/package.msi" "$out"
