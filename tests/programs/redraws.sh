#!/usr/bin/env bash
# The real window draws a picture again only where it changed. Each picture so drawn, on the title and on the map of a
# player who has won the first level, is drawn whole too and must be the same to the pixel.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/display.bash"
start_display

printf 'level 1\nautoplay\nwait 5\n' | "$bin/lindwood-driver" --data-dir "$work/data" >/dev/null 2>"$work/driver.log" ||
  { cat "$work/driver.log" >&2 && exit 1; }

ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=1 LINDWOOD_CHECK_REDRAWS=1 \
  "$bin/lindwood-dev" --data-dir "$work/data" --size 1280x720 --lang en 2>"$work/log" &
game=$!
pids+=($game)
window=$(timeout 30 xdotool search --sync --name '^Lindwood$' | head -1) || fail "No window opened"

# The number of pictures drawn in part and checked so far.
checked() { grep -o 'Redraws checked: [0-9]*' "$work/log" | tail -1 | grep -o '[0-9]*$' || echo 0; }
# Gives up at the first that differs.
more_checked_than() {
  ! grep -m 1 "differs from the whole" "$work/log" || fail "A picture drawn in part was not the same as drawn whole"
  (($(checked) > $1))
}

within 60 grep -q "Scene StartScene" "$work/log" || fail "The title never came"
within 120 more_checked_than 240 || fail "The title was not drawn in part"
clicked() {
  xdotool mousemove --window "$window" 640 648 click 1
  sleep 0.5
  grep -q "Scene MapScene" "$work/log"
}
within 60 clicked || fail "Clicking the title's Play button did not lead to the map"
on_title=$(checked)
within 120 more_checked_than $((on_title + 240)) || fail "The map was not drawn in part"
echo "$(checked) pictures drawn in part were the same as drawn whole"
