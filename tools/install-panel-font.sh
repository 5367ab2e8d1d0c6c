#!/usr/bin/env bash
# Installs "Comic Relief" Bold (SIL Open Font License) for the panel, unless Comic Sans MS or an earlier
# install is present. The face comes from the npm registry in subsets; they are merged into one font so
# that Latin, digits and Cyrillic of an entry render in one face. Installed for the current user only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=5.3.0
dest="${XDG_DATA_HOME:-$HOME/.local/share}/fonts/kraviology"
font="$dest/ComicRelief-Bold.ttf"

if fc-list : family | grep -qi "comic sans ms"; then exit 0; fi
if [ -f "$font" ]; then exit 0; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@fontsource/comic-relief@$version" >/dev/null && tar xzf ./*.tgz)
mkdir -p "$dest"
files="$work/package/files"
/usr/bin/python3 "$here/merge_font_subsets.py" "$font" \
  "$files/comic-relief-latin-700-normal.woff" \
  "$files/comic-relief-latin-ext-700-normal.woff" \
  "$files/comic-relief-cyrillic-700-normal.woff"
cp "$work/package/LICENSE" "$dest/LICENSE-ComicRelief.txt"
fc-cache -f "$dest" >/dev/null
echo "Installed $font"
