#!/usr/bin/env bash
# The installed game runs from anywhere: installed into a folder of its own, started from another one with a home of
# its own, it opens its window, keeps its saves in that home and quits cleanly. The desktop entry names the program
# and the icon that were installed.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/display.bash"

DESTDIR=$work/root cmake --install "$bin/.." --prefix /opt/lindwood >/dev/null
prefix=$work/root/opt/lindwood
entry=$prefix/share/applications/lindwood.desktop
[[ -x $prefix/bin/$(sed -n 's/^Exec=//p' "$entry") ]] || fail "The desktop entry names no installed program"
[[ -s $prefix/share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' "$entry").png ]] || fail "The icon is missing"
[[ -s $prefix/share/doc/lindwood/NOTICE.md ]] || fail "The notice is missing"

start_display
mkdir -p "$work/home" "$work/elsewhere"
cd "$work/elsewhere"
HOME=$work/home XDG_DATA_HOME='' XDG_CONFIG_HOME='' ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=1 \
  "$prefix/bin/lindwood" --lang en 2>"$work/log" &
game=$!
pids+=($game)
timeout 30 xdotool search --sync --name '^Lindwood$' >/dev/null || fail "No window opened"
sleep 3
kill -0 $game 2>/dev/null || fail "The installed game ended by itself"
! grep -q '^error: ' "$work/log" || fail "The installed game logged an error"
kill -TERM $game
status=0
wait $game || status=$?
((status == 0)) || fail "The installed game quit with status $status"
[[ -s $work/home/.local/share/lindwood/prefs.db ]] || fail "The installed game kept nothing in its home"
echo "The installed game ran from elsewhere and kept its saves at home"
