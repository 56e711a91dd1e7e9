# Helpers for scripts that run the program in a real X window under Xvfb.
# Source this file; it sets DISPLAY and stops Xvfb when the script exits.

start_xvfb() {
  local number
  for number in $(seq 90 99); do
    [ -e "/tmp/.X11-unix/X$number" ] || break
  done
  Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
  export DISPLAY=":$number"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start" >&2
  return 1
}

# Prints the id of the window with that exact title once it is shown.
wait_for_window() {
  local window
  for _ in $(seq 150); do
    window=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  echo "no window titled '$1'" >&2
  return 1
}
