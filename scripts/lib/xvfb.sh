# Starting a private X server (Xvfb) the one way every script here does: the
# server picks a free display itself and says which once it accepts clients
# (-displayfd), so parallel runs never race for one; it keeps running when its
# last client leaves (-noreset), so a client that only checks it is up cannot
# end it for the next; and when anything fails, what the server itself said
# is printed. Optionally a window manager (openbox) runs on it, as on every
# user's desktop. Source this file.
#
#   start_xvfb                 sets DISPLAY and a private XDG_RUNTIME_DIR; when
#                              the shell exits, stops the server, and if it
#                              exits with a failure, prints what the server
#                              said and the logs named in XVFB_LOGS
#   start_window_manager       starts openbox on it and waits until it manages
#   print_xvfb_log             what the server (and the window manager) said
#   wait_for_window TITLE      prints the id of the window with that exact title

# shellcheck source=scripts/lib/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

start_xvfb() {
  XVFB_WORK=$(mktemp -d)
  XVFB_PID=
  WM_PID=
  XVFB_LOGS=()
  trap 'xvfb_exit $?' EXIT
  Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$XVFB_WORK/display" 2>"$XVFB_WORK/log" &
  XVFB_PID=$!
  wait_until_ready Xvfb "$XVFB_PID" print_xvfb_log test -s "$XVFB_WORK/display" || return 1
  export DISPLAY=":$(head -1 "$XVFB_WORK/display")"
  mkdir -m 700 "$XVFB_WORK/runtime"
  export XDG_RUNTIME_DIR="$XVFB_WORK/runtime"
}

start_window_manager() {
  openbox --sm-disable >"$XVFB_WORK/wm.log" 2>&1 &
  WM_PID=$!
  wait_until_ready openbox "$WM_PID" print_xvfb_log window_manager_runs
}

# A window manager that manages the screen names itself on the root window.
window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

print_xvfb_log() {
  print_log "the X server (Xvfb) said" "$XVFB_WORK/log"
  if [ -n "${WM_PID:-}" ]; then
    print_log "the window manager (openbox) said" "$XVFB_WORK/wm.log"
  fi
}

xvfb_exit() {
  if [ "$1" -ne 0 ]; then
    print_xvfb_log
    local log
    for log in "${XVFB_LOGS[@]}"; do
      print_log "$log" "$log"
    done
  fi
  stop_xvfb
}

stop_xvfb() {
  if [ -n "${WM_PID:-}" ]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
  fi
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  [ -z "${XVFB_WORK:-}" ] || rm -rf "$XVFB_WORK"
}

wait_for_window() {
  local window candidate pattern _
  # $1 is an extended regular expression for the whole title. xdotool
  # compares names in the C locale: each run of bytes beyond ASCII is any
  # bytes there, and the names found are matched again here.
  pattern=$(printf '%s' "$1" | LC_ALL=C sed 's/[\x80-\xff]\+/.+/g')
  for _ in $(seq 150); do
    # --classname leaves out a window manager's frame around the window.
    # (A search that finds nothing fails, which only means "not yet".)
    window=""
    for candidate in $(xdotool search --classname --name "^$pattern\$" 2>/dev/null); do
      if [[ "$(LC_ALL=C.UTF-8 xdotool getwindowname "$candidate")" =~ ^$1$ ]]; then
        window=$candidate
        break
      fi
    done
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  echo "no window titled '$1'" >&2
  print_xvfb_log
  return 1
}
