#!/usr/bin/env bash
# Installs the .deb with apt-get, runs the installed program through a short pass in its own X session, then
# removes and purges the package and checks that nothing of it is left on the machine. Installing needs
# root, as in CI; elsewhere the test is skipped.
#   install_remove.sh DEB ARTIFACT_DIR APHORISM_DUMP
set -uo pipefail
deb=$(realpath "$1")
artifacts=$2
dump=$3
here=$(cd "$(dirname "$0")" && pwd)
skip=77

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing the package needs root; CI runs this test as root on a fresh Debian 12."
  exit $skip
fi
if dpkg-query -W -f='${Status}' kraviology 2>/dev/null | grep -q "ok installed"; then
  echo "SKIPPED: kraviology is already installed on this machine, and this test leaves it alone (apt-get purge kraviology lets it run)."
  exit $skip
fi

work=$(mktemp -d)
installed=""
cleanup() {
  [ -n "$installed" ] && dpkg --purge kraviology >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
check() {  # check NAME CONDITION...
  local name=$1; shift
  if "$@"; then echo "ok   $name"; else echo "FAIL $name"; failures=$((failures + 1)); return 1; fi
}

# Every path where a package or a program can leave files, but for what changes by itself (temporary files,
# logs, the package manager's own state, caches, the users' caches) and the trees this test runs from.
snapshot() {
  find /etc /usr /opt /srv /var /home /root -xdev \( -path /var/tmp -o -path /var/log -o -path /var/cache \
    -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path '/home/*/.cache' -o -path /root/.cache \
    -o -path '/home/*/.npm' -o -path /root/.npm \
    -o -path "$(realpath "$here/../..")" -o -path "$(realpath "$(dirname "$dump")/..")" \) -prune -o -print 2>/dev/null | sort
}
snapshot >"$work/before"

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt-install.log" 2>&1
status=$?
check "apt-get install ./$(basename "$deb")" [ $status -eq 0 ] || { cat "$work/apt-install.log"; exit 1; }
installed=yes
dpkg -L kraviology >"$work/listed"
while read -r path; do [ -d "$path" ] || echo "$path"; done <"$work/listed" >"$work/files"
check "the package lists the program and the carried face" \
  bash -c 'grep -qx /usr/bin/kraviology "$1" && grep -qx /usr/share/kraviology/fonts/ComicRelief-Bold.ttf "$1"' _ "$work/files"

# The installed program, under a user whose folders are empty.
home="$work/home"
mkdir -m 700 "$home"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$home" \
  bash "$here/../e2e/run_e2e.sh" /usr/bin/kraviology "$artifacts" "$here/installed_pass.py" --dump "$dump"
check "the installed program passes" [ $? -eq 0 ]
# The X session's window manager and bus keep files of their own under HOME; the program keeps none.
left=$(cd "$home" && find . -type f ! -path './.cache/openbox/*' ! -path './.dbus/*')
check "the program wrote nothing under HOME" [ -z "$left" ] || echo "$left"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q kraviology >"$work/apt-remove.log" 2>&1
check "apt-get remove" [ $? -eq 0 ] || cat "$work/apt-remove.log"
remaining=$(while read -r path; do [ -e "$path" ] && echo "$path"; done <"$work/files")
check "after remove, no file of the package is left" [ -z "$remaining" ] || echo "$remaining"
# apt-get no longer knows a removed package that came from a file; dpkg purges what is left of it.
dpkg --purge kraviology >"$work/purge.log" 2>&1
check "purge" [ $? -eq 0 ] || cat "$work/purge.log"
installed=""
check "the package is gone from dpkg's list" bash -c "! dpkg-query -W -f='\${Status}' kraviology 2>/dev/null | grep -q installed"

snapshot >"$work/after"
new=$(comm -13 "$work/before" "$work/after")
check "nothing new on the machine after purge" [ -z "$new" ] || echo "$new"
gone=$(comm -23 "$work/before" "$work/after")
check "nothing that was there before is gone" [ -z "$gone" ] || echo "$gone"
exit $((failures > 0))
