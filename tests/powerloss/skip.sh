# A test that cannot run here says why and exits 77, which CTest reports as
# skipped; where CI runs (CI=true) everything it needs must be there, so
# there the same is a failure.
skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $(basename "$0") needs $1, which CI must have." >&2
    exit 1
  fi
  echo "SKIPPED: $(basename "$0") needs $1." >&2
  exit 77
}
