#!/usr/bin/env bash
# Fetches "Comic Relief" Bold (SIL Open Font License) for the panel into the folder given, with its licence
# beside it: the build runs this at configure time and installs the folder with the program, which loads
# the face for itself. The face comes from the npm registry in subsets, merged here into one font so that
# Latin, digits and Cyrillic of an entry render in one face. Nothing is written outside that folder but
# npm's own download cache.   Usage: fetch-panel-font.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=5.3.0
dest=$1
font="$dest/ComicRelief-Bold.ttf"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent --prefer-offline --fetch-timeout=30000 --fetch-retries=1 "@fontsource/comic-relief@$version" >/dev/null && tar xzf ./*.tgz)
files="$work/package/files"
# Merged in the work folder first, so that an interrupted run never leaves half a font where the build looks.
/usr/bin/python3 "$here/merge_font_subsets.py" "$work/merged.ttf" \
  "$files/comic-relief-latin-700-normal.woff" \
  "$files/comic-relief-latin-ext-700-normal.woff" \
  "$files/comic-relief-cyrillic-700-normal.woff"
mkdir -p "$dest"
cp "$work/package/LICENSE" "$dest/LICENSE-ComicRelief.txt"
mv "$work/merged.ttf" "$font"
echo "Fetched $font"
