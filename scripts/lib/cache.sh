# Where the project keeps what takes long to make and is the same for every
# clone (Qt for Windows, a Wine prefix): outside the clone, in the user's
# cache (QUORVANE_CACHE, else $XDG_CACHE_HOME/quorvane or ~/.cache/quorvane).
quorvane_cache() {
  local cache=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}
  mkdir -p "$cache"
  echo "$cache"
}
