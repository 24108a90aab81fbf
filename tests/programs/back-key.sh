#!/usr/bin/env bash
# The back key in the real window, as a new player meets it in the first level: over the settings it asks whether to
# leave; playing on brings the settings back, whose close button gives back a board that takes the lesson's swap; it
# asks again while the swap's gems fall, and playing on gives the board back; then it asks once more, and leaving
# takes the player to the map.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/display.bash"
start_display

start_game "$bin"
within 60 grep -q "Scene StartScene" "$work/log" || fail "The title never came"

clicked_into() {
  xdotool mousemove --window "$window" 640 648 click 1
  sleep 0.5
  grep -q "Scene $1" "$work/log"
}
within 60 clicked_into LevelScene || fail "The title's Play button led into no level"

# Which layers take touches: "UI" is the board and its interface, "Windows" the windows over it.
layers() { grep "Layer for input" "$work/log" | tail -1; }
count() { grep -c "$1" "$work/log" || true; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The lesson's first words are up once the level has settled under its veil.
sleep 5
click 72 664
within 10 eval '[[ $(layers) == *"Layer for input: Windows; "* ]]' || fail "The gear opened no settings"
asked=$(count "Layer for input: Windows")
xdotool key --window "$window" Escape
sleep 1
click 760 500
sleep 1
click 918 101
within 10 eval '[[ $(layers) == "Layer for input: UI; " ]]' || fail "The settings did not close"

# The lesson's swap, the two gems under its arrow.
xdotool mousemove --window "$window" 900 236 mousedown 1 sleep 0.1 mousemove --window "$window" 900 280 sleep 0.1 \
  mousemove --window "$window" 900 318 sleep 0.1 mouseup 1
# At once, while the swap's gems still fall: the board waits under the question, and after "Play on" it goes on.
xdotool key --window "$window" Escape
within 10 eval '(($(count "Layer for input: Windows") > asked))' || fail "The back key asked nothing during the swap"
asked=$(count "Layer for input: Windows")
sleep 3
click 760 500
within 10 eval '[[ $(layers) == "Layer for input: UI; " ]]' || fail "Playing on did not give the board back"
sleep 2

xdotool key --window "$window" Escape
within 10 eval '(($(count "Layer for input: Windows") > asked))' || fail "The back key asked nothing again"
sleep 1
click 520 500
within 20 grep -q "Scene MapScene" "$work/log" || fail "Leaving the level did not lead to the map"

kill -TERM $game
status=0
wait $game || status=$?
((status == 0)) || fail "The game quit with status $status"
# The row of the level that was left counts the move that the board took.
grep -q '"status":"Fail"' "$work/log" || fail "No row tells of the level that was left"
grep -o '"turns":"[0-9]*","status":"Fail"' "$work/log" | grep -q '"turns":"1"' || fail "The board took no swap"
echo "The back key asked over the settings, the board took a swap after them, and the back key left the level"
