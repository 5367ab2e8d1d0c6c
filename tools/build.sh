#!/usr/bin/env bash
# The two entry points of a fresh checkout on Debian 12.
#   tools/build.sh run    set up, build, and start the program
#   tools/build.sh test   set up, build with and without the sanitizers and for Windows, warnings as errors,
#                         and run every test in each build
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash tools/setup.sh

configure_and_build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    configure_and_build default
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No desktop here: start it as  xvfb-run -a build/default/bin/kraviology" >&2
      exit 1
    fi
    exec build/default/bin/kraviology
    ;;
  test)
    for preset in ci-default ci-asan ci-windows; do
      echo "== $preset"
      configure_and_build "$preset"
      ctest --preset "$preset"
    done
    ;;
  *)
    echo "usage: tools/build.sh run|test" >&2
    exit 2
    ;;
esac
