# Sourced by the end-to-end runners: an X server and a window manager of their own.
# start_xvfb SIZE LOG starts an X server of our own on a display that
# the server itself picks free (-displayfd), exports DISPLAY, and leaves its process id in xvfb_pid.
start_xvfb() {
  local size=$1 log=$2 number
  exec {displayfd}<> <(:)
  Xvfb -displayfd "$displayfd" -screen 0 "$size" -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  if ! read -r -t 20 number <&"$displayfd" || [ -z "$number" ]; then
    exec {displayfd}>&-
    echo "Xvfb did not start"
    cat "$log"
    return 1
  fi
  exec {displayfd}>&-
  export DISPLAY=:$number
}

# start_openbox LOG starts openbox on that display with its stock settings, waits until it names its check
# window on the root (on a busy machine that takes a while), and leaves its process id in openbox_pid.
start_openbox() {
  openbox --config-file /etc/xdg/openbox/rc.xml >"$1" 2>&1 &
  openbox_pid=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0; sleep 0.1; done
}
