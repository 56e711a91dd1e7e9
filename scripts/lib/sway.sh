# Starting a private Wayland compositor (sway, headless) the one way every
# script here does: wlroots' headless backend with one 1280x800 output, no
# input devices and no GPU, every window floating as on a desktop (a tiling
# layout would stretch the main window over the whole output), requests to
# activate a window honoured as KDE Plasma's compositor honours them for the
# application that has the keyboard (sway's default only marks the window
# urgent), no Xwayland, so nothing can fall back to X. sway refuses to run as root: under root it
# runs as the unprivileged user nobody. One virtual keyboard is held open for
# the whole session, so that no key of a later wtype run is lost while the
# seat gains a keyboard. When anything fails, what the compositor said is
# printed. Source this file.
#
#   start_sway              sets WAYLAND_DISPLAY (an absolute path), SWAYSOCK
#                           and a private XDG_RUNTIME_DIR for clients, and
#                           unsets DISPLAY; when the shell exits, stops the
#                           compositor, and if it exits with a failure, prints
#                           what the compositor said and the logs named in
#                           SWAY_LOGS
#   print_sway_log          what the compositor said
#   wait_for_sway_window TITLE
#                           prints the id of the window with that exact title

# shellcheck source=scripts/lib/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

start_sway() {
  SWAY_WORK=$(mktemp -d)
  SWAY_PID=
  KEYBOARD_PID=
  SWAY_LOGS=()
  trap 'sway_exit $?' EXIT
  chmod 755 "$SWAY_WORK"
  local runtime="$SWAY_WORK/compositor" as=()
  mkdir -m 700 "$runtime"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody: "$runtime"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  fi
  cat >"$SWAY_WORK/config" <<'EOF'
output HEADLESS-1 resolution 1280x800
xwayland disable
for_window [app_id=".*"] floating enable
focus_on_window_activation focus
EOF
  chmod 644 "$SWAY_WORK/config"
  "${as[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" SWAYSOCK="$runtime/sway.sock" \
    WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$SWAY_WORK/config" >"$SWAY_WORK/log" 2>&1 &
  SWAY_PID=$!
  wait_until_ready sway "$SWAY_PID" print_sway_log sway_answers "$runtime" || return 1

  mkdir -m 700 "$SWAY_WORK/runtime"
  export XDG_RUNTIME_DIR="$SWAY_WORK/runtime"
  export WAYLAND_DISPLAY SWAYSOCK="$runtime/sway.sock"
  unset DISPLAY
  # wtype sleeps its milliseconds as 32-bit microseconds: 4,294,000 ms (71
  # minutes, longer than any suite may run) is the longest hold it keeps.
  wtype -s 4294000 -- '' >"$SWAY_WORK/keyboard.log" 2>&1 &
  KEYBOARD_PID=$!
  wait_until_ready "the virtual keyboard" "$KEYBOARD_PID" print_sway_log seat_has_keyboard || return 1
}

# The compositor answers on its IPC socket; its Wayland socket is named.
sway_answers() {
  local socket
  socket=$(find "$1" -maxdepth 1 -type s -name 'wayland-*' | head -1)
  [ -n "$socket" ] && [ -S "$1/sway.sock" ] && SWAYSOCK="$1/sway.sock" swaymsg -t get_version >/dev/null 2>&1 \
    && WAYLAND_DISPLAY=$socket
}

seat_has_keyboard() {
  swaymsg -r -t get_inputs 2>/dev/null | jq -e 'any(.[]; .type == "keyboard")' >/dev/null
}

print_sway_log() {
  print_log "the compositor (sway) said" "$SWAY_WORK/log"
  if [ -s "$SWAY_WORK/keyboard.log" ]; then
    print_log "the virtual keyboard (wtype) said" "$SWAY_WORK/keyboard.log"
  fi
}

sway_exit() {
  if [ "$1" -ne 0 ]; then
    print_sway_log
    local log
    for log in "${SWAY_LOGS[@]}"; do
      print_log "$log" "$log"
    done
  fi
  stop_sway
}

stop_sway() {
  local pid
  for pid in "${KEYBOARD_PID:-}" "${SWAY_PID:-}"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -z "${SWAY_WORK:-}" ] || rm -rf "$SWAY_WORK"
}

wait_for_sway_window() {
  local window _
  for _ in $(seq 150); do
    window=$(swaymsg -r -t get_tree 2>/dev/null |
      jq -r --arg title "$1" 'first(.. | objects | select(.type? == "floating_con" and .name == $title) | .id) // empty')
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  echo "no window titled '$1'" >&2
  print_sway_log
  return 1
}
