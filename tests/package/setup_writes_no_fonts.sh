#!/usr/bin/env bash
# Set-up and the fetch of the panel's face write nothing into the user's font folders: both run for a user
# whose HOME is empty, after which the face is in the folder asked for and no font folder exists in HOME.
#   setup_writes_no_fonts.sh SOURCE_DIR
set -uo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/home"
# npm's download cache stays where it was, so that a face fetched before is not fetched again.
npm_cache=$(npm config get cache 2>/dev/null || true)
as_new_user() {
  env -u XDG_DATA_HOME HOME="$work/home" ${npm_cache:+npm_config_cache="$npm_cache"} "$@"
}
failures=0
check() {
  local name=$1; shift
  if "$@"; then echo "ok   $name"; else echo "FAIL $name"; failures=$((failures + 1)); return 1; fi
}

as_new_user bash "$source/tools/setup.sh"
check "set-up runs" [ $? -eq 0 ]
as_new_user bash "$source/tools/fetch-panel-font.sh" "$work/fonts"
check "the face is fetched into the folder asked for" test -s "$work/fonts/ComicRelief-Bold.ttf"
check "with its licence" test -s "$work/fonts/LICENSE-ComicRelief.txt"
for folder in .local/share/fonts .fonts; do
  check "no font folder ~/$folder" [ ! -e "$work/home/$folder" ]
done
exit $((failures > 0))
