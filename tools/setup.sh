#!/usr/bin/env bash
# Installs what building, running and testing kraviology needs on Debian 12: Debian's packages (skipping
# those already present; with sudo where not root), and the panel's comic face where Comic Sans MS is absent.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
  # building
  cmake make g++ clang libclang-rt-14-dev python3 qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  # running the window
  libqt6gui6 libqt6widgets6 fontconfig fonts-dejavu-core
  # the panel's face: merging the font's subsets
  python3-fonttools
  # end-to-end tests in a real X server, read through the accessibility bus
  xvfb xauth openbox xdotool x11-utils imagemagick dbus-x11 at-spi2-core python3-pyatspi
  # the start-up benchmark: its probe talks to the X server; instructions, system calls
  libxcb1-dev valgrind strace
)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

bash "$here/install-panel-font.sh" || echo "The comic face could not be installed; the panel falls back to DejaVu Sans Bold." >&2
