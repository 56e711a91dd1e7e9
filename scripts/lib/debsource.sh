# Debian's own source packages, for what the project builds itself for
# Windows (Qt, Google Benchmark): a deb-src entry for the same archive and
# suites as the machine's deb entries, added once (root, or sudo). Source
# this file.
#
#   ensure_deb_src      adds the entry where the machine has none

ensure_deb_src() {
  local as_root=() sources=/etc/apt/sources.list.d/quorvane-debian-src.sources
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  if [ ! -e "$sources" ] && ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /Types: deb/ { sub(/Types: deb/, "Types: deb-src"); print }' \
      /etc/apt/sources.list.d/debian.sources | "${as_root[@]}" tee "$sources" >/dev/null
    "${as_root[@]}" apt-get update -qq
  fi
}
