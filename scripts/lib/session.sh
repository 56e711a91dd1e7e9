# What starting a display session for a test shares, whichever the server:
# waiting until it is ready while it runs, and printing what it said. Sourced
# by xvfb.sh and sway.sh.
#
#   wait_until_ready NAME PID PRINT_LOGS COMMAND [ARGUMENT...]
#                        waits up to 10 s until COMMAND succeeds while the
#                        process PID (NAME) runs; otherwise says what
#                        happened and runs PRINT_LOGS
#   print_log TITLE FILE what FILE holds, indented, under "-- TITLE:"

wait_until_ready() {
  local name=$1 pid=$2 print_logs=$3 _
  shift 3
  for _ in $(seq 200); do
    "$@" && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$name ended before it was ready." >&2
      "$print_logs"
      return 1
    fi
    sleep 0.05
  done
  echo "$name was not ready within 10 s." >&2
  "$print_logs"
  return 1
}

print_log() {
  echo "-- $1:" >&2
  sed 's/^/   /' "$2" >&2
}
