# Wine for the Windows build's tests, the one way every script here starts
# it: 64-bit Windows in a prefix of the project's own, made once in the
# cache outside the clone, with no prompts for Mono or Gecko and nothing
# written into the user's own desktop; programs find
# Qt's DLLs and MinGW's runtime on the path Wine gives them. Source this file.
#
#   prepare_wine        exports WINE, WINEPREFIX and what Wine reads, and
#                       makes the prefix if the cache has none
#   windows_path PATH   the Windows form of a Linux path (Z:\...)
#   keep_wine_running   starts Wine once for many programs in a row (end it
#                       with "wineserver -k")

# shellcheck source=scripts/lib/cache.sh
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

WINE=/usr/lib/wine/wine64

windows_path() {
  local path
  path=$(realpath -m "$1")
  echo "Z:${path//\//\\}"
}

# Wine ends when its last program has ended, and the next program starts it
# again, services and all: some two seconds, and a moment in which a program
# that starts as Wine ends gets no Wine. One Wine for a whole run of tests,
# started with no test's output, so that its services hold none of them.
keep_wine_running() {
  /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
  "$WINE" wineboot </dev/null >/dev/null 2>&1
}

prepare_wine() {
  # No prompts for Mono or Gecko; and no menu builder, which would write a
  # desktop entry, a menu and icons for every Start menu entry an installer
  # makes into the user's own desktop.
  export WINE WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEPREFIX=${WINEPREFIX:-$(quorvane_cache)/wineprefix}
  export QUORVANE_WINDOWS_QT
  QUORVANE_WINDOWS_QT=${QUORVANE_WINDOWS_QT:-$("$(dirname "${BASH_SOURCE[0]}")/../windows-qt")}
  local qt=$QUORVANE_WINDOWS_QT
  export WINEPATH
  WINEPATH="$(windows_path "$qt/bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(windows_path /usr/x86_64-w64-mingw32/lib)"
  export QT_PLUGIN_PATH
  QT_PLUGIN_PATH=$(windows_path "$qt/plugins")
  # The prefix as this file makes it; one made otherwise is made again.
  local made=4
  [ "$(cat "$WINEPREFIX/.quorvane-ready" 2>/dev/null)" = "$made" ] && return 0
  (
    # One maker at a time: tests may start together.
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    [ "$(cat "$WINEPREFIX/.quorvane-ready" 2>/dev/null)" = "$made" ] && exit 0
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    echo "Making a Wine prefix in $WINEPREFIX (about half a minute, once)" >&2
    "$WINE" wineboot --init >/dev/null 2>&1
    # Like the Linux tests' desktop, this one has no application for text
    # files, so that opening one is reported; help files keep theirs.
    "$WINE" reg delete 'HKCR\.txt' /f >/dev/null 2>&1 || true
    "$WINE" reg delete 'HKCR\txtfile' /f >/dev/null 2>&1 || true
    # The window program runs on a desktop of Wine's own, where Wine manages
    # its windows, their activation and the keyboard as Windows does, not
    # the X server's window manager; so does what starts it from a Start
    # menu entry (start.exe), whose programs stay on its desktop; and the
    # tests' program that tells of the windows there looks at that desktop.
    local program
    for program in quorvane.exe start.exe desktopwindows.exe; do
      "$WINE" reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\Explorer" /v Desktop /d Quorvane /f >/dev/null 2>&1
    done
    "$WINE" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Quorvane /d 1280x800 /f >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    echo "$made" >"$WINEPREFIX/.quorvane-ready"
  )
}
