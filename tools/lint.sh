#!/usr/bin/env bash
# clang-tidy over the program's own sources with the checks of .clang-tidy, any finding an error: the core
# and the Qt program as the default build compiles them, the Win32 program as the windows build does (parsed
# for the MinGW target, with MinGW's C++ library). Configures either build where it is missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clang_version=$(cat "$root/tools/clang-version")
tidy=(run-clang-tidy-"$clang_version" -quiet -j "$(nproc)")

for preset in default windows; do
  [ -f "$root/build/$preset/compile_commands.json" ] || cmake --preset "$preset" -S "$root" >/dev/null
done

"${tidy[@]}" -p "$root/build/default" "^$root/(core|qt|tools|tests/core|tests/qt|bench)/"

# MinGW's own compiler headers (intrinsics) are GCC's; clang brings its own, so only the C++ library's and
# the Windows headers' folders are passed.
mingw=(-extra-arg=--target=x86_64-w64-mingw32)
while read -r dir; do
  case "$dir" in
    */c++*|/usr/x86_64-w64-mingw32/include) mingw+=("-extra-arg=-isystem$(realpath "$dir")") ;;
  esac
done < <(x86_64-w64-mingw32-g++-win32 -E -x c++ -v - </dev/null 2>&1 |
         sed -n '/#include <...> search starts here/,/End of search list/p' | sed -n 's/^ //p')
"${tidy[@]}" -p "$root/build/windows" "${mingw[@]}" "^$root/(win32|tests/win32|bench)/"
