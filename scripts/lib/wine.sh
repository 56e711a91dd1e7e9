# Wine for the Windows build's tests, the one way every script here starts
# it: 64-bit Windows in a prefix of the project's own, made once in the
# cache outside the clone, with no prompts for Mono or Gecko; programs find
# Qt's DLLs and MinGW's runtime on the path Wine gives them. Source this file.
#
#   prepare_wine        exports WINE, WINEPREFIX and what Wine reads, and
#                       makes the prefix if the cache has none
#   windows_path PATH   the Windows form of a Linux path (Z:\...)

# shellcheck source=scripts/lib/cache.sh
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

WINE=/usr/lib/wine/wine64

windows_path() {
  local path
  path=$(realpath -m "$1")
  echo "Z:${path//\//\\}"
}

prepare_wine() {
  export WINE WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX=${WINEPREFIX:-$(quorvane_cache)/wineprefix}
  export QUORVANE_WINDOWS_QT
  QUORVANE_WINDOWS_QT=${QUORVANE_WINDOWS_QT:-$("$(dirname "${BASH_SOURCE[0]}")/../windows-qt")}
  local qt=$QUORVANE_WINDOWS_QT
  export WINEPATH
  WINEPATH="$(windows_path "$qt/bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(windows_path /usr/x86_64-w64-mingw32/lib)"
  export QT_PLUGIN_PATH
  QT_PLUGIN_PATH=$(windows_path "$qt/plugins")
  [ -f "$WINEPREFIX/.quorvane-ready" ] && return 0
  (
    # One maker at a time: tests may start together.
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    [ -f "$WINEPREFIX/.quorvane-ready" ] && exit 0
    rm -rf "$WINEPREFIX"
    echo "Making a Wine prefix in $WINEPREFIX (about half a minute, once)" >&2
    "$WINE" wineboot --init >/dev/null 2>&1
    # Like the Linux tests' desktop, this one has no application for text
    # files, so that opening one is reported; help files keep theirs.
    "$WINE" reg delete 'HKCR\.txt' /f >/dev/null 2>&1 || true
    "$WINE" reg delete 'HKCR\txtfile' /f >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -w
    touch "$WINEPREFIX/.quorvane-ready"
  )
}
