#!/usr/bin/env bash
# clang-tidy over the program's own sources, with the checks of .clang-tidy; needs a configured default build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$root/build/default/compile_commands.json" ] || cmake --preset default >/dev/null
run-clang-tidy-14 -p "$root/build/default" -quiet "^$root/(core|content|qt|win32|tools|tests|bench)/"
