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
  # JSON from aphorism-dump and from the Windows tests' probe
  nlohmann-json3-dev
  # running the window
  libqt6gui6 libqt6widgets6 fontconfig fonts-dejavu-core qt6-translations-l10n
  # the panel's face: merging the font's subsets
  python3-fonttools
  # the package: its dependencies, and the checks of the package, its menu entry and its software-centre entry
  dpkg-dev lintian desktop-file-utils appstream
  # end-to-end tests in a real X server, read through the accessibility bus
  xvfb xauth openbox xdotool x11-utils imagemagick dbus-x11 at-spi2-core python3-pyatspi wmctrl gir1.2-pango-1.0
  # the end-to-end test in a Wayland session: weston with Xwayland, and Qt's Wayland platform
  weston xwayland qt6-wayland
  # the screen-reader test: orca speaking through speech-dispatcher (its generic module writes to a file)
  orca speech-dispatcher
  # the Windows program: cross-compiled, its tests under wine, its resources read back
  g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64 googletest wine wine64 fonts-wine icoutils
  # the start-up benchmark: instructions, system calls
  valgrind strace
)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# Another install may hold the package manager's locks (other builds on the machine set up too): wait for it.
lock_wait=600
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get waits for dpkg's locks when told to, but not for the package lists' lock that update takes: while
# another update holds that one, update is run again until lock_wait has passed.
update_lists() {
  local deadline=$((SECONDS + lock_wait)) log
  log=$(mktemp)
  until LC_ALL=C $sudo apt-get -o DPkg::Lock::Timeout=$lock_wait update -q 2>&1 | tee "$log"; do
    if ! grep -q "Could not get lock" "$log" || [ $SECONDS -ge $deadline ]; then
      rm -f "$log"
      return 1
    fi
    echo "Waiting for the package lists' lock"
    sleep 5
  done
  rm -f "$log"
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  update_lists
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=$lock_wait install -y -q --no-install-recommends \
    "${missing[@]}"
fi
