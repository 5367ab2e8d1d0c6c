#!/usr/bin/env bash
# Checks the .deb as Debian and the desktops read it: lintian finds no error and no warning; its menu entry
# passes desktop-file-validate and its software-centre entry appstreamcli; it carries the panel's face with
# its licence; and `cmake --install` to another prefix installs the same files.
#   check_package.sh DEB BUILD_DIR
set -euo pipefail
deb=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check NAME COMMAND...: runs the command, reports it, counts a failure
  local name=$1; shift
  if "$@" >"$work/out" 2>&1; then echo "ok   $name"; else echo "FAIL $name"; cat "$work/out"; failures=$((failures + 1)); fi
}

# Infos are left on purpose: see the README's Install section.
check "lintian: no error, no warning" lintian --fail-on error,warning "$deb"
dpkg-deb -x "$deb" "$work/deb"
check "desktop-file-validate" desktop-file-validate "$work"/deb/usr/share/applications/*.desktop
check "appstreamcli validate-tree" appstreamcli validate-tree --no-net "$work/deb"
for file in ComicRelief-Bold.ttf LICENSE-ComicRelief.txt; do
  check "the package carries fonts/$file" test -s "$work/deb/usr/share/kraviology/fonts/$file"
done

cmake --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$work/deb/usr" && find . -type f | sort) >"$work/deb.list"
(cd "$work/prefix" && find . -type f | sort) >"$work/prefix.list"
check "cmake --install to another prefix installs what the package holds" diff "$work/deb.list" "$work/prefix.list"
exit $((failures > 0))
