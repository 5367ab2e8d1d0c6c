# Sourced by the end-to-end runners: start_xvfb SIZE LOG starts an X server of our own on a free display,
# exports DISPLAY, waits until it answers, and leaves its process id in xvfb_pid.
start_xvfb() {
  local size=$1 log=$2 display="" n
  for n in $(seq $((100 + RANDOM % 400)) 600); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "no free display"; return 1; }
  Xvfb "$display" -screen 0 "$size" -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start"
  cat "$log"
  return 1
}
