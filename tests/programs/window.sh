#!/usr/bin/env bash
# The real window, on a virtual display: it opens at the size asked for, a mouse click on the title's Play button takes
# the game to another scene, it turns upright when made tall, and closing it quits the game cleanly.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/display.bash"
start_display

start_game "$bin"
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 1280x720"* ]] || fail "The window has the wrong size"
within 60 grep -q "Scene StartScene" "$work/log" || fail "The title never came"

# The veil and the title's entrance take the first clicks; go on clicking until one of them lands.
clicked() {
  xdotool mousemove --window "$window" 640 648 click 1
  sleep 0.5
  grep "Scene " "$work/log" | tail -1 | grep -qv "Scene StartScene"
}
within 60 clicked || fail "Clicking the title's Play button led nowhere"

xdotool windowsize "$window" 720 1280
within 10 eval '[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 720x1280"* ]]' || fail "The window did not turn"
sleep 1
kill -0 $game 2>/dev/null || fail "The game ended when its window turned"

# Closing the window reaches the game as a request to quit, which it honours with its quit steps.
kill -TERM $game
status=0
wait $game || status=$?
((status == 0)) || fail "The game quit with status $status"
[[ -s $work/data/prefs.db ]] || fail "The game kept nothing of its run"
echo "The window opened, took a click, turned and closed"
