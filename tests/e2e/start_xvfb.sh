# Sourced by the end-to-end runners: start_xvfb SIZE LOG starts an X server of our own on a display that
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
