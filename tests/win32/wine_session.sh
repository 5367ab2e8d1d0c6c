# Sourced by the Windows program's end-to-end runners: an X server of the runner's own and a fresh wine prefix
# in it, both gone when the runner exits.
#   start_wine_session SIZE ARTIFACT_DIR   starts Xvfb (DISPLAY), makes the prefix (WINEPREFIX) and keeps its
#                                          wine server running for the whole run, so that each start is quick
#   set_window_prefix FONT ARTIFACT_DIR    gives the prefix what the window's pictures are judged in: wine's
#                                          fonts and the panel's comic face FONT, and the settings of
#                                          e2e/prefix.reg
# winemenubuilder is off: it would copy the prefix's Start-menu shortcuts into this machine's own menus.
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/start_xvfb.sh"

wine_session_xvfb="" wine_session_prefix=""
end_wine_session() {
  wineserver -k 2>/dev/null
  [ -n "$wine_session_xvfb" ] && kill "$wine_session_xvfb" 2>/dev/null
  wait 2>/dev/null
  [ -n "$wine_session_prefix" ] && rm -rf "$wine_session_prefix"
}

start_wine_session() {
  local size=$1 artifacts=$2
  trap end_wine_session EXIT
  wine_session_prefix=$(mktemp -d "${TMPDIR:-/tmp}/kravi-wine.XXXXXX")
  export WINEPREFIX=$wine_session_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
  start_xvfb "$size" "$artifacts/xvfb.log" || return 1
  wine_session_xvfb=$xvfb_pid
  wineboot -i >"$artifacts/wineboot.log" 2>&1
  wineserver -w  # the first start's own settings are written before the runner's
  wineserver -p
}

set_window_prefix() {
  local font=$1 artifacts=$2
  cp /usr/share/wine/fonts/*.ttf "$font" "$WINEPREFIX/drive_c/windows/Fonts/" &&
    wine reg import "$(dirname "${BASH_SOURCE[0]}")/e2e/prefix.reg" >>"$artifacts/wineboot.log" 2>&1
}
