#!/usr/bin/env bash
# Installs what building, running and testing kraviology needs on Debian 12: Debian's packages (skipping
# those already present; with sudo where not root). It writes nothing into the user's folders: the panel's
# comic face is fetched by the build into its own tree and travels with the program.
set -euo pipefail
clang_version=$(cat "$(dirname "$0")/clang-version")

packages=(
  # building
  cmake make g++ python3 qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev pkgconf
  # the sanitizers, the fuzzer and clang-tidy, at one version
  "clang-$clang_version" "libclang-rt-$clang_version-dev" "clang-tidy-$clang_version"
  # running the window
  libqt6gui6 libqt6widgets6 fontconfig fonts-dejavu-core qt6-translations-l10n
  # the panel's face: merging the font's subsets
  python3-fonttools
  # the package: its dependencies, and the checks of the package, its menu entry and its software-centre entry
  dpkg-dev lintian desktop-file-utils appstream
  # end-to-end tests in a real X server, read through the accessibility bus
  xvfb xauth openbox xdotool x11-utils imagemagick dbus-x11 at-spi2-core python3-pyatspi wmctrl gir1.2-pango-1.0
  # the Windows program: cross-compiled, its tests under wine, its resources read back
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 fonts-wine icoutils
  # the start-up benchmark: instructions, system calls
  valgrind strace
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
